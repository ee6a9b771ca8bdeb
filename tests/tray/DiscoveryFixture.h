#pragma once
#include <windows.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class PluginInstallation;

// "%ROOT%" in fixture texts stands for the test installation's folder.
constexpr char kRoot[] = "%ROOT%";

enum class KindSlot { WiFi, WiMax, Pan };

// One registry entry "Plugin-<n>" and the double installed for it. By
// default: all four values present, "SupportedFramework" 2, the library
// named with a folder of its own ("C:\Elsewhere\<file>") and installed as
// FrameworkPlugins\<file>, answering the registry name as its own.
class PluginEntry {
public:
    PluginEntry(UINT n, const std::string& pluginName, const std::string& file);

    PluginEntry& Without(const char* value);
    PluginEntry& Number(const char* value, DWORD number);
    PluginEntry& Text(const char* value, const std::string& text);
    // A REG_SZ value with zero bytes of data.
    PluginEntry& NoData(const char* value);
    // A value of any type, its bytes as given.
    PluginEntry& Raw(const char* value, DWORD type, const std::string& bytes);
    // The entry's key under another name than "Plugin-<n>".
    PluginEntry& KeyName(const std::string& name);
    PluginEntry& OwnName(const std::string& name);
    PluginEntry& Behaviour(const char* behaviour);
    PluginEntry& NoFactory();
    // Installs a library built beside the test (a sample) instead of a double.
    PluginEntry& Library(const char* builtFile);
    PluginEntry& InstalledAt(const std::string& relativePath);
    PluginEntry& NotInstalled();

    // Writes the entry's key and installs its library.
    void Apply(PluginInstallation& installation) const;
    // Where its library is installed; empty when it is not.
    std::string InstalledPath(const std::string& root) const;
    UINT EntryNumber() const { return m_n; }

private:
    struct Value {
        DWORD type;
        std::string data;  // raw bytes as stored
    };

    UINT m_n;
    std::string m_keyName;
    std::map<std::string, Value> m_values;
    std::string m_installedAt;
    bool m_noFactory = false;
    const char* m_library = nullptr;
    const char* m_behaviour = nullptr;
    std::string m_ownName;
};

// A context that discovery must list, in list order.
struct ListedPlugin {
    UINT n;
    KindSlot slot;
    std::string dllPath;
    std::string name;
    UINT type;
    // The registry values that the context keeps: the entry's defaults
    // unless the row says otherwise.
    UINT supportedFramework = 2;
    UINT taskTrayInstances = 1;
};

// A value of the base key ("CommonDir") or of the settings key
// ("AvailablePlugins") stored as it is, whatever its type.
struct StoredSetting {
    enum Key { Base, Settings } key;
    const char* name;
    DWORD type;
    std::string bytes;
};

struct DiscoveryCase {
    const char* title;
    std::optional<DWORD> availablePlugins;  // nullopt: the value is missing
    std::optional<std::string> commonDir;   // nullopt: the value is missing
    std::vector<PluginEntry> entries;
    std::vector<ListedPlugin> listed;
    // Entries whose library the scan loaded (each exactly once); all others
    // must never have been loaded.
    std::vector<UINT> librariesLoaded;
    // Written after the two values above.
    std::vector<StoredSetting> stored = {};
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const DiscoveryCase& test, std::ostream* out) { *out << test.title; }

// Empties the registry, then writes the case's settings and entries and
// installs their libraries.
void LayOutDiscovery(const DiscoveryCase& test, PluginInstallation& installation);

// Lays out the registry and the installation, runs LoadPlugins and then
// ReleasePlugins, and checks the list, the slots, each context, the
// libraries loaded and freed, and that nothing allocated was left behind.
void RunDiscoveryCase(const DiscoveryCase& test);
