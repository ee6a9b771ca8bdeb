/*
 * Turns a described discovery case into registry values and installed libraries, runs the
 * plug-in's discovery over them and compares the outcome with the case. Each PluginEntry gathers
 * its values in memory through chained setters, and nothing is written until Apply. The
 * placeholder for the installation folder is replaced at that late point because the folder is
 * known only once an installation exists. RunDiscoveryCase checks the list while the libraries are
 * loaded, then releases it and reads the doubles' event log, whose expected entries include the
 * final unload.
 */
#include "DiscoveryFixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include "AllocationCounter.h"
#include "IsolatedRegistry.h"
#include "PluginContext.h"
#include "PluginInstallation.h"
#include "RuvoTrayFwkPlugin.h"
#include "SubPluginDoubleProtocol.h"

namespace sd = subplugin_double;

namespace {
const char kBaseKey[] = "SOFTWARE\\KOVRA\\Cordavel";
const char kSettingsKey[] = "SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Settings";

// Takes a copy, so the case's own text keeps its placeholder. With root "C:\T", "%ROOT%\a.dll"
// becomes "C:\T\a.dll". The search restarts at the beginning after each replacement, so the root
// itself must not contain the placeholder.
std::string WithRoot(std::string text, const std::string& root) {
    for (size_t at; (at = text.find(kRoot)) != std::string::npos;) text.replace(at, sizeof kRoot - 1, root);
    return text;
}

void WriteValue(const std::string& key, const char* name, DWORD type, const void* data, DWORD size) {
    // A failed write ends this helper alone; the caller goes on to its next value.
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, type, data, size));
}

void WriteSettings(const DiscoveryCase& test, const std::string& root) {
    // A missing optional leaves the value out of the registry, which is a different case from
    // storing 0.
    if (test.availablePlugins) {
        const DWORD count = *test.availablePlugins;
        WriteValue(kSettingsKey, "AvailablePlugins", REG_DWORD, &count, sizeof count);
    }
    if (test.commonDir) {
        const std::string dir = WithRoot(*test.commonDir, root);
        // The size counts the terminating NUL, as a REG_SZ value should.
        WriteValue(kBaseKey, "CommonDir", REG_SZ, dir.c_str(), static_cast<DWORD>(dir.size() + 1));
    }
    for (const StoredSetting& setting : test.stored) {
        // Written exactly as given, with no NUL added, so a case can store unterminated text or a
        // wrong type. Coming last, it replaces a value of the same name written above.
        const std::string bytes = WithRoot(setting.bytes, root);
        WriteValue(setting.key == StoredSetting::Base ? kBaseKey : kSettingsKey, setting.name, setting.type,
                   bytes.empty() ? nullptr : bytes.data(), static_cast<DWORD>(bytes.size()));
    }
}

CPluginContext* SlotOf(const CRuvoTrayFwkPlugin& plugin, KindSlot slot) {
    switch (slot) {
    case KindSlot::WiFi:
        return plugin.m_pWiFiPlugin;
    case KindSlot::WiMax:
        return plugin.m_pWiMaxPlugin;
    default:
        return plugin.m_pPanPlugin;
    }
}

void ExpectListed(CRuvoTrayFwkPlugin& plugin, const DiscoveryCase& test, const std::string& root) {
    // Fatal, because the loops below index the plug-in's list by the expected positions.
    ASSERT_EQ(static_cast<INT_PTR>(test.listed.size()), plugin.m_arrPlugins.GetSize());
    for (KindSlot slot : {KindSlot::WiFi, KindSlot::WiMax, KindSlot::Pan}) {
        CPluginContext* expected = nullptr;
        for (size_t i = 0; i < test.listed.size(); ++i) {
            // No break: the last listed entry of a kind wins. With WiFi entries at positions 0 and
            // 2, the slot must point to position 2; with none it must be null.
            if (test.listed[i].slot == slot) expected = plugin.m_arrPlugins[i];
        }
        EXPECT_EQ(expected, SlotOf(plugin, slot)) << "kind slot " << static_cast<int>(slot);
    }
    for (size_t i = 0; i < test.listed.size(); ++i) {
        const ListedPlugin& listed = test.listed[i];
        const CPluginContext* context = plugin.m_arrPlugins[i];
        SCOPED_TRACE("listed entry " + std::to_string(listed.n));
        EXPECT_STREQ(WithRoot(listed.dllPath, root).c_str(), context->m_strDllPath);
        EXPECT_STREQ(listed.name.c_str(), context->m_strName);
        EXPECT_EQ(listed.type, context->m_nType);
        EXPECT_EQ(listed.supportedFramework, context->m_nSupportedFramework);
        EXPECT_EQ(listed.taskTrayInstances, context->m_nTaskTrayInstances);
        EXPECT_NE(nullptr, context->m_hModule);
        EXPECT_NE(nullptr, context->m_pPlugin);
    }
}

bool Contains(const std::vector<UINT>& numbers, UINT n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

bool IsListed(const DiscoveryCase& test, UINT n) {
    return std::any_of(test.listed.begin(), test.listed.end(), [n](const ListedPlugin& l) { return l.n == n; });
}

std::string LibraryOfEntry(const DiscoveryCase& test, UINT n, const std::string& root) {
    for (const PluginEntry& entry : test.entries) {
        if (entry.EntryNumber() == n) return entry.InstalledPath(root);
    }
    // An unknown number gives the same empty path as an entry that is not installed.
    return std::string();
}

// What happened to each entry's library, seen from the doubles' own log.
void ExpectLibraryEvents(const DiscoveryCase& test, const std::string& root) {
    for (const PluginEntry& entry : test.entries) {
        const std::string path = entry.InstalledPath(root);
        // Without an installed file there is no library whose events could be looked up.
        if (path.empty()) continue;
        SCOPED_TRACE("library of entry " + std::to_string(entry.EntryNumber()));
        const std::vector<std::string> events = sd::EventsOf(path);
        // A library logs "unload" once per life, so the count also tells whether it was ever
        // loaded: 1 for those the scan had to load, 0 for the rest.
        EXPECT_EQ(Contains(test.librariesLoaded, entry.EntryNumber()) ? 1 : 0,
                  std::count(events.begin(), events.end(), "unload"));
        EXPECT_FALSE(IsLoaded(path));
    }
    // The whole life of a listed sub-plug-in here. Discovery does not start it, so there is no
    // Initialize and Shutdown gets a null access object.
    const std::vector<std::string> listedLife = {"CreatePlugin", "GetPluginName(80)", "Shutdown(null,0)",
                                                 "delete(1)", "unload"};
    std::vector<std::string> listOrder;
    for (const ListedPlugin& listed : test.listed) {
        const std::string path = LibraryOfEntry(test, listed.n, root);
        EXPECT_EQ(listedLife, sd::EventsOf(path)) << "listed entry " << listed.n;
        // Reduced to a lower-case file name to match the prefix of the log's events.
        listOrder.push_back(sd::Lower(sd::FileNameOf(path)));
    }
    std::vector<std::string> shutdownOrder;
    for (const std::string& event : sd::Events()) {
        const size_t colon = event.find(':');
        // Events read "file:call". In "a.dll:Shutdown(null,0)" the colon is at 5, the 9 characters
        // after it are "Shutdown(", and "a.dll" is kept.
        if (event.compare(colon + 1, 9, "Shutdown(") == 0) shutdownOrder.push_back(event.substr(0, colon));
    }
    // Comparing whole lists also catches a shutdown of a library that was not listed, or a second
    // one.
    EXPECT_EQ(listOrder, shutdownOrder) << "sub-plug-ins are shut down in list order";
}
}  // namespace

// The registry name and the library's own name start out equal but are stored apart, so changing
// one later leaves the other as it was.
PluginEntry::PluginEntry(UINT n, const std::string& pluginName, const std::string& file)
    : m_n(n),
      m_keyName("Plugin-" + std::to_string(n)),
      m_installedAt("FrameworkPlugins\\" + file),
      m_ownName(pluginName) {
    Text("PluginName", pluginName);
    Number("SupportedFramework", 2);
    Text("FullyQualifiedDllName", "C:\\Elsewhere\\" + file);
    Number("TaskTrayInstances", 1);
}

PluginEntry& PluginEntry::Without(const char* value) {
    // Erasing a value that is not there does nothing.
    m_values.erase(value);
    return *this;
}

PluginEntry& PluginEntry::Number(const char* value, DWORD number) {
    // Stored as the bytes lie in memory: 2 becomes 02 00 00 00 on little-endian Windows.
    return Raw(value, REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number));
}

PluginEntry& PluginEntry::Text(const char* value, const std::string& text) {
    // One more than the length takes in the terminating NUL, so "ab" is stored as three bytes.
    return Raw(value, REG_SZ, std::string(text.c_str(), text.size() + 1));
}

// Not the same as Text with an empty string, which still stores one NUL byte.
PluginEntry& PluginEntry::NoData(const char* value) { return Raw(value, REG_SZ, std::string()); }

PluginEntry& PluginEntry::Raw(const char* value, DWORD type, const std::string& bytes) {
    // A later call for the same value name replaces the earlier one, which is how a case overrides
    // the constructor's defaults.
    m_values[value] = {type, bytes};
    return *this;
}

PluginEntry& PluginEntry::KeyName(const std::string& name) {
    m_keyName = name;
    return *this;
}

PluginEntry& PluginEntry::OwnName(const std::string& name) {
    m_ownName = name;
    return *this;
}

PluginEntry& PluginEntry::Behaviour(const char* behaviour) {
    // Keeps the pointer, not a copy, so the text must outlive the entry, as a literal does.
    // Library does the same.
    m_behaviour = behaviour;
    return *this;
}

PluginEntry& PluginEntry::NoFactory() {
    m_noFactory = true;
    return *this;
}

PluginEntry& PluginEntry::Library(const char* builtFile) {
    m_library = builtFile;
    return *this;
}

PluginEntry& PluginEntry::InstalledAt(const std::string& relativePath) {
    m_installedAt = relativePath;
    return *this;
}

PluginEntry& PluginEntry::NotInstalled() {
    // An empty path is the mark for "not installed" that Apply and InstalledPath test. The
    // registry values are still written.
    m_installedAt.clear();
    return *this;
}

void PluginEntry::Apply(PluginInstallation& installation) const {
    const std::string key = std::string(kBaseKey) + "\\AppFramework\\" + m_keyName;
    // The key comes into being through its values, so an entry stripped of all of them writes no
    // key.
    for (const auto& [name, value] : m_values) {
        const std::string data = WithRoot(value.data, installation.Root());
        WriteValue(key, name.c_str(), value.type, data.empty() ? nullptr : data.data(),
                   static_cast<DWORD>(data.size()));
    }
    if (m_installedAt.empty()) return;
    // A real library takes precedence over the one without a factory, and that over a double.
    // Behaviour and own name matter for the double alone.
    if (m_library != nullptr) {
        installation.InstallLibrary(m_library, m_installedAt);
    } else if (m_noFactory) {
        installation.InstallNoFactory(m_installedAt);
    } else {
        installation.InstallDouble(m_installedAt, m_behaviour, m_ownName.c_str());
    }
}

std::string PluginEntry::InstalledPath(const std::string& root) const {
    return m_installedAt.empty() ? std::string() : root + "\\" + m_installedAt;
}

void LayOutDiscovery(const DiscoveryCase& test, PluginInstallation& installation) {
    // Removes what an earlier case wrote, so its entries cannot be discovered again.
    IsolatedRegistry::Instance().Clear();
    WriteSettings(test, installation.Root());
    for (const PluginEntry& entry : test.entries) entry.Apply(installation);
}

void RunDiscoveryCase(const DiscoveryCase& test) {
    PluginInstallation installation;
    const std::string& root = installation.Root();
    LayOutDiscovery(test, installation);

    // Declared after the installation and therefore destroyed before it.
    CRuvoTrayFwkPlugin plugin;
    // Counted around the two calls only: the checks between them allocate too.
    const long long beforeLoad = AllocationCounter::Live();
    EXPECT_EQ(static_cast<int>(test.listed.size()), plugin.LoadPlugins());
    // Kept as a difference and added to the change during release. If loading leaves 12 blocks and
    // releasing changes the count by -12, the sum is 0; a positive sum means a leak.
    const long long heldAfterLoad = AllocationCounter::Live() - beforeLoad;

    // A missing count must read as 0.
    EXPECT_EQ(test.availablePlugins.value_or(0), plugin.m_nAvailablePlugins);
    ExpectListed(plugin, test, root);
    for (const PluginEntry& entry : test.entries) {
        // Must run before the release: listed libraries are still loaded at this point, while
        // rejected ones must already have been freed.
        if (!IsListed(test, entry.EntryNumber()) && !entry.InstalledPath(root).empty()) {
            EXPECT_FALSE(IsLoaded(entry.InstalledPath(root))) << "rejected entry " << entry.EntryNumber();
        }
    }

    const long long beforeRelease = AllocationCounter::Live();
    plugin.ReleasePlugins();
    EXPECT_EQ(0, heldAfterLoad + AllocationCounter::Live() - beforeRelease) << "contexts left behind";
    EXPECT_EQ(0, plugin.m_arrPlugins.GetSize());
    EXPECT_EQ(nullptr, plugin.m_pWiFiPlugin);
    EXPECT_EQ(nullptr, plugin.m_pWiMaxPlugin);
    EXPECT_EQ(nullptr, plugin.m_pPanPlugin);
    // Only after the release, since the expected events include Shutdown and unload.
    ExpectLibraryEvents(test, root);
}
