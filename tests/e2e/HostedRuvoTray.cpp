/*
 * Loads the plug-in DLL, gets its object from the exported factory and drives that object through
 * plugin_slots until the library is released. Load must succeed before a slot is called, since the
 * slot methods pass m_plugin on unchecked. The object's code lives in the DLL, so Shutdown and
 * Delete have to come before Free; End and the destructor both keep that order.
 */
#include "HostedRuvoTray.h"
#include "CWnd.h"
#include "HostFramework.h"
#include "PluginSlots.h"

namespace {
const char kModule[] = "RuvoTray.dll";
}  // namespace

HostedRuvoTray::~HostedRuvoTray() {
    if (m_plugin != nullptr) {
        Shutdown(nullptr);
        Delete();
    }
    Free();
}

bool HostedRuvoTray::Load() {
    m_library = ::LoadLibraryA(kModule);
    if (m_library == nullptr) return false;
    typedef void* (*CreatePluginFunction)();
    const auto createPlugin = reinterpret_cast<CreatePluginFunction>(
        reinterpret_cast<void (*)()>(::GetProcAddress(m_library, "CreatePlugin")));
    // The library stays in m_library on this failure, and the destructor's Free then releases it.
    if (createPlugin == nullptr) return false;
    m_plugin = createPlugin();
    return m_plugin != nullptr;
}

bool HostedRuvoTray::Initialize(CFrameworkAccess* access, UINT* out) {
    return plugin_slots::Initialize(m_plugin, access, out);
}

CWnd* HostedRuvoTray::Create(CFrameworkAccess* access, UINT* out) {
    CWnd* window = plugin_slots::Create(m_plugin, access, out);
    if (window != nullptr) {
        m_window = window->m_hWnd;
        m_windowObject = window;
    }
    return window;
}

// Shutdown and slot 0 both delete the window object.
bool HostedRuvoTray::Shutdown(CFrameworkAccess* access) {
    m_windowObject = nullptr;
    return plugin_slots::Shutdown(m_plugin, access);
}

void HostedRuvoTray::Delete() {
    plugin_slots::Delete(m_plugin);
    m_plugin = nullptr;
    m_windowObject = nullptr;
}

bool HostedRuvoTray::Free() {
    if (m_library == nullptr) return false;
    const bool freed = ::FreeLibrary(m_library) != FALSE;
    m_library = nullptr;
    return freed;
}

bool HostedRuvoTray::End(CHostFramework& host) {
    const bool shutDown = Shutdown(host.Access());
    Delete();
    host.SetPluginWindow(nullptr);
    // Free stands first so that the library is released even when Shutdown returned false.
    return Free() && shutDown;
}
