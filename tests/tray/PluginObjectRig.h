// The plug-in object of this program's copy of the module, made by its
// CreatePlugin and driven through its raw table (PluginSlots.h), over three
// sub-plug-in doubles registered in the order PAN, WiMAX, WiFi, which log
// every call made on them (SubPluginDoubleProtocol.h). The module's strings
// and dialog template come from RuvoTray.dll unless a test names another
// resource module.
#pragma once
#include <windows.h>
#include <optional>
#include <string>
#include <vector>
#include "ModuleResources.h"
#include "PluginInstallation.h"

class CFrameworkAccess;
class CRuvoTrayFwkPlugin;
class CWnd;
class IFrameworkPlugin;

// The doubles' file names, the keys of their events.
constexpr char kPanDouble[] = "pan.dll";
constexpr char kWiMaxDouble[] = "wimax.dll";
constexpr char kWiFiDouble[] = "talvex.dll";

class PluginObjectRig {
public:
    // availablePlugins: nullopt leaves the value out. behaviour: how every
    // double behaves (NULL: it behaves). Empties the doubles' log.
    explicit PluginObjectRig(std::optional<DWORD> availablePlugins = 3, const char* behaviour = nullptr,
                             const char* resources = "RuvoTray.dll");
    // Deletes an object that a test left.
    ~PluginObjectRig();
    PluginObjectRig(const PluginObjectRig&) = delete;
    PluginObjectRig& operator=(const PluginObjectRig&) = delete;

    // The object from CreatePlugin; NULL once deleted.
    IFrameworkPlugin* Plugin() const { return m_plugin; }
    CRuvoTrayFwkPlugin& Object() const;
    // Initialize, then Create, with that access object: the window, or NULL
    // when either fails.
    CWnd* Start(CFrameworkAccess* access);
    // Slot 0 with flag 1.
    void Delete();

    bool AnyDoubleLoaded() const;

private:
    PluginInstallation m_installation;
    ModuleResources m_resources;
    IFrameworkPlugin* m_plugin = nullptr;
};

// From now on notes "tray:WM_DESTROY" in the doubles' log when the window
// is destroyed, so the log shows it among the sub-plug-ins' events.
void NoteDestructionOf(HWND window);

// What the doubles' log holds for a sub-plug-in released with its context:
// its Shutdown with that access object, its deletion, its unloading.
std::vector<std::string> Released(const char* file, const void* access);
