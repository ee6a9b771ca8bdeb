#include "PluginObjectRig.h"
#include "DiscoveryFixture.h"
#include "IFrameworkPlugin.h"
#include "PluginSlots.h"
#include "RuvoTrayFwkPlugin.h"
#include "SubPluginDoubleProtocol.h"

extern "C" IFrameworkPlugin* CreatePlugin();

namespace sd = subplugin_double;

namespace {
WNDPROC g_trayProcedure = nullptr;

LRESULT CALLBACK NotingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) sd::AppendEvent("tray", "WM_DESTROY");
    return ::CallWindowProcA(g_trayProcedure, window, message, wParam, lParam);
}
}  // namespace

PluginObjectRig::PluginObjectRig(std::optional<DWORD> availablePlugins, const char* behaviour, const char* resources)
    : m_resources(resources) {
    DiscoveryCase layout{"", availablePlugins, std::string(kRoot),
                         {PluginEntry(1, "PAN Tray", kPanDouble).Behaviour(behaviour),
                          PluginEntry(2, "WiMAX Tray", kWiMaxDouble).Behaviour(behaviour),
                          PluginEntry(3, "Talvex Tray", kWiFiDouble).Behaviour(behaviour)},
                         {},
                         {}};
    LayOutDiscovery(layout, m_installation);
    // Emptied before the object is made, so the log holds nothing of an earlier rig.
    sd::ClearEvents();
    m_plugin = CreatePlugin();
}

PluginObjectRig::~PluginObjectRig() {
    if (m_plugin != nullptr) Delete();
}

CRuvoTrayFwkPlugin& PluginObjectRig::Object() const { return *static_cast<CRuvoTrayFwkPlugin*>(m_plugin); }

CWnd* PluginObjectRig::Start(CFrameworkAccess* access) {
    UINT out = 0;
    if (!plugin_slots::Initialize(m_plugin, access, &out)) return nullptr;
    return plugin_slots::Create(m_plugin, access, &out);
}

void PluginObjectRig::Delete() {
    plugin_slots::Delete(m_plugin);
    // Without this the destructor would delete the object a second time.
    m_plugin = nullptr;
}

bool PluginObjectRig::AnyDoubleLoaded() const {
    for (const char* file : {kPanDouble, kWiMaxDouble, kWiFiDouble}) {
        if (IsLoaded(m_installation.Root() + "\\FrameworkPlugins\\" + file)) return true;
    }
    return false;
}

void NoteDestructionOf(HWND window) {
    // A single global keeps the previous procedure, so one window at a time can be noted.
    g_trayProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotingProcedure)));
}

std::vector<std::string> Released(const char* file, const void* access) {
    const std::string prefix = std::string(file) + ":";
    return {prefix + "Shutdown(" + sd::PointerText(access) + ",0)", prefix + "delete(1)", prefix + "unload"};
}
