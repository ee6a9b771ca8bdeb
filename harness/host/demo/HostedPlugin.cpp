#include "HostedPlugin.h"
#include "IFrameworkPlugin.h"
#include "SystemErrorText.h"

namespace {
// Text slots write nothing when the text does not fit: the buffer starts zeroed.
constexpr int kTextSize = 80;
}  // namespace

CHostedPlugin::~CHostedPlugin() { End(); }

bool CHostedPlugin::Load(const char* library, std::string* error) {
    m_library = ::LoadLibraryA(library);
    if (m_library == nullptr) {
        *error = std::string("cannot load ") + library + ": " + SystemErrorText(::GetLastError());
        return false;
    }
    const auto createPlugin =
        reinterpret_cast<CreatePluginFunc>(reinterpret_cast<void*>(::GetProcAddress(m_library, "CreatePlugin")));
    if (createPlugin == nullptr) {
        *error = std::string(library) + " exports no CreatePlugin";
        return false;
    }
    m_plugin = createPlugin();
    if (m_plugin == nullptr) *error = std::string("CreatePlugin of ") + library + " made no plug-in";
    return m_plugin != nullptr;
}

std::string CHostedPlugin::Identity() {
    char name[kTextSize] = {};
    char version[kTextSize] = {};
    m_plugin->GetPluginName(name, kTextSize);
    m_plugin->GetPluginVersion(version, kTextSize);
    return std::string("\"") + name + "\" " + version;
}

bool CHostedPlugin::Initialize() {
    UINT out = 0;
    return m_plugin->Initialize(m_access, &out);
}

CWnd* CHostedPlugin::Create() {
    UINT out = 0;
    return m_plugin->Create(m_access, &out);
}

void CHostedPlugin::End() {
    if (m_plugin != nullptr) {
        m_plugin->Shutdown(m_access, 0);
        m_plugin->ScalarDeletingDestructor(1);
        m_plugin = nullptr;
    }
    if (m_library != nullptr) ::FreeLibrary(m_library);
    m_library = nullptr;
}
