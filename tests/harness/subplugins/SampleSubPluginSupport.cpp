/*
 * Loads a sample module, creates its plug-in through the exported factory and gives tests a host
 * access that serves the coexistence interface and resolves string-id labels. CoexistenceHost ties
 * its plug-in list, coexistence object and host together, while LoadedSamplePlugin owns one module
 * and its object. The remaining helpers write sample settings and format icons for comparison.
 */
#include "SampleSubPluginSupport.h"
#include <cstdio>
#include <cstring>
#include "SamplePluginSettings.h"
#include "TestWindows.h"
#include "resource.h"

namespace {
typedef void* (*DeletingDestructorFn)(void*, UINT);

std::string SettingsKey(const char* kind) { return std::string(kSamplePluginsKey) + "\\" + kind; }
}  // namespace

CoexistenceHostAccess::CoexistenceHostAccess(HWND host, CCoexistence* coexistence)
    : CFrameworkAccess(host), m_coexistence(coexistence) {}

void* CoexistenceHostAccess::GetInterface(const char* name, const char* version) {
    // A null or empty version accepts whatever version is served.
    const bool served = name != nullptr && std::strcmp(name, COEXISTENCE_INTERFACE_NAME) == 0 &&
                        (version == nullptr || version[0] == '\0' ||
                         std::strcmp(version, COEXISTENCE_INTERFACE_VERSION) == 0);
    return served ? m_coexistence : nullptr;
}

FrameworkResult CoexistenceHostAccess::InsertTrayMenuItem(const char* submenu, const char* text, UINT id,
                                                          int position) {
    return CFrameworkAccess::InsertTrayMenuItem(ResolveLabel(submenu), ResolveLabel(text), id, position);
}

const char* CoexistenceHostAccess::ResolveLabel(const char* label) {
    const auto value = reinterpret_cast<UINT_PTR>(label);
    // An id passed as a label is a pointer value of at most 0xFFFF, which must never be read as
    // text.
    if (value == 0 || value > 0xFFFF) return label;
    labelIds.push_back(static_cast<UINT>(value));
    return value == IDS_WIFI_CONNECT_LABEL ? "Co&nnect to Profile" : "";
}

CoexistenceHost::CoexistenceHost()
    : m_coexistence(&m_plugins), m_host([this](HWND window) {
          // The factory captures this, so the host object must stay where it was built.
          return std::make_unique<CoexistenceHostAccess>(window, &m_coexistence);
      }) {}

LoadedSamplePlugin::LoadedSamplePlugin(const char* dll) : m_module(::LoadLibraryA(dll)) {
    const auto createPlugin = ExportOf<CreatePluginFunc>(m_module, "CreatePlugin");
    if (createPlugin != nullptr) m_plugin = createPlugin();
}

LoadedSamplePlugin::~LoadedSamplePlugin() { Release(); }

std::string LoadedSamplePlugin::Name() {
    char name[80] = {};
    // The buffer starts zeroed, so a name that is not written reads as empty.
    m_plugin->GetPluginName(name, sizeof name);
    return name;
}

void LoadedSamplePlugin::Release() {
    // The destructor's code lies in the module, so the object goes before FreeLibrary. The 1 asks
    // it to free the memory too. Clearing both members makes a second Release harmless.
    if (m_plugin != nullptr) reinterpret_cast<DeletingDestructorFn>(VirtualSlot(m_plugin, 0))(m_plugin, 1);
    m_plugin = nullptr;
    if (m_module != nullptr) ::FreeLibrary(m_module);
    m_module = nullptr;
}

void SetSampleNumber(const char* kind, const char* name, DWORD value) {
    ::RegSetKeyValueA(HKEY_LOCAL_MACHINE, SettingsKey(kind).c_str(), name, REG_DWORD, &value, sizeof value);
}

void SetSampleText(const char* kind, const char* name, const char* text) {
    ::RegSetKeyValueA(HKEY_LOCAL_MACHINE, SettingsKey(kind).c_str(), name, REG_SZ, text,
                      static_cast<DWORD>(std::strlen(text) + 1));
}

std::string IconField(LPCSTR icon) {
    // At most 7 characters, 16 hex digits and a terminator: 24 bytes.
    char field[40];
    std::snprintf(field, sizeof field, "icon=0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(::LoadIconA(nullptr, icon))));
    return field;
}
