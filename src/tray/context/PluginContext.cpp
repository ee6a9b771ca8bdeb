#include "PluginContext.h"
#include <cstring>
#include "IFrameworkPlugin.h"
#include "PluginKeywords.h"
// Only the class: the access object's code lives in the tray library above.
#include "../RuvoTrayFwkAccess.h"

namespace {
// GetPluginName's buffer: zero-filled, so a plug-in that writes nothing
// leaves an empty name.
constexpr int kPluginNameSize = 80;
}  // namespace

CPluginContext::CPluginContext()
    : m_hModule(nullptr),
      m_pPlugin(nullptr),
      m_pAccess(nullptr),
      m_pWnd(nullptr),
      m_nType(PLUGIN_TYPE_NONE),
      m_nSupportedFramework(0),
      m_nTaskTrayInstances(0),
      m_hTrayIcon(nullptr) {}

// The plug-in object and the access object are released through their own
// slot 0, so the modules that allocated them free them; the library goes
// last, once nothing of it is in use.
CPluginContext::~CPluginContext() {
    if (m_pPlugin != nullptr) {
        m_pPlugin->ScalarDeletingDestructor(1);
        m_pPlugin = nullptr;
    }
    if (m_pAccess != nullptr) {
        m_pAccess->ScalarDeletingDestructor(1);
        m_pAccess = nullptr;
    }
    if (m_hModule != nullptr) {
        ::FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}

bool CPluginContext::LoadPlugin() {
    m_hModule = ::LoadLibraryA(m_strDllPath);
    if (m_hModule == nullptr) return false;

    // Through a generic function pointer type: FARPROC's own signature is a fiction.
    auto factory = reinterpret_cast<CreatePluginFunc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(m_hModule, "CreatePlugin")));
    m_pPlugin = factory != nullptr ? factory() : nullptr;
    if (m_pPlugin == nullptr) {
        ::FreeLibrary(m_hModule);
        m_hModule = nullptr;
        return false;
    }

    char name[kPluginNameSize] = {};
    m_pPlugin->GetPluginName(name, kPluginNameSize);
    m_strName = CString(name, static_cast<int>(strnlen(name, kPluginNameSize)));
    const PluginType type = PluginTypeFromName(m_strName);
    if (type != PLUGIN_TYPE_NONE) m_nType = type;
    return true;
}

// Sub-plug-ins get their access object only when they are started.
bool CPluginContext::InitializePlugin() {
    if (m_pPlugin == nullptr) return false;
    UINT scratch = 0;
    return m_pPlugin->Initialize(nullptr, &scratch);
}

bool CPluginContext::ShutdownPlugin() {
    if (m_pPlugin == nullptr) return false;
    return m_pPlugin->Shutdown(m_pAccess, 0);
}

void CPluginContext::SetLastTrayText(const char* text) { m_strTrayText = text; }

const char* CPluginContext::GetLastTrayText() const { return m_strTrayText; }

void CPluginContext::SetLastTrayIcon(HICON icon) { m_hTrayIcon = icon; }

HICON CPluginContext::GetLastTrayIcon() const { return m_hTrayIcon; }

UINT CPluginContext::GetPluginType() const { return m_nType; }

CWnd* CPluginContext::GetPluginWnd() const { return m_pWnd; }

CString& CPluginContext::GetName() { return m_strName; }

UINT CPluginContext::GetSupportedFramework() const { return m_nSupportedFramework; }

void CPluginContext::SetSupportedFramework(UINT value) { m_nSupportedFramework = value; }

void CPluginContext::SetTaskTrayInstances(UINT value) { m_nTaskTrayInstances = value; }

void CPluginContext::SetName(const char* name) { m_strName = name; }

void CPluginContext::SetDllPath(const char* path) { m_strDllPath = path; }
