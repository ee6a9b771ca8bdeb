// The plug-in object's life as the host drives it: Initialize, Create,
// Shutdown, and the identity answers.
#include <cstring>
#include <new>
#include "Coexistence.h"
#include "FrameworkAccess.h"
#include "ManageState.h"
#include "PluginContext.h"
#include "RuvoTrayDlg.h"
#include "RuvoTrayFwkPlugin.h"
#include "resource.h"

namespace {
// The whole text with its terminator when it is shorter than size, else
// nothing: the host's rule for the identity slots.
void CopyIdentityText(const char* text, char* buf, int size) {
    const int length = static_cast<int>(std::strlen(text));
    if (buf != nullptr && length < size) std::memcpy(buf, text, static_cast<size_t>(length) + 1);
}

void SetWord(UINT* word, UINT value) {
    if (word != nullptr) *word = value;
}
}  // namespace

CRuvoTrayFwkPlugin::CRuvoTrayFwkPlugin()
    : m_pTrayDlg(nullptr),
      m_pParentWnd(nullptr),
      m_pCoexistence(nullptr),
      m_nAvailablePlugins(0),
      m_pWiFiPlugin(nullptr),
      m_pWiMaxPlugin(nullptr),
      m_pPanPlugin(nullptr) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
}

CRuvoTrayFwkPlugin::~CRuvoTrayFwkPlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    ReleaseAll();
}

void* CRuvoTrayFwkPlugin::ScalarDeletingDestructor(UINT flags) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return IFrameworkPlugin::ScalarDeletingDestructor(flags);
}

bool CRuvoTrayFwkPlugin::Initialize(CFrameworkAccess*, UINT* out) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(out, 0);
    // A second Initialize would list the sub-plug-ins twice.
    if (m_pCoexistence != nullptr || !m_arrPlugins.IsEmpty()) return false;
    try {
        return InitializeAll();
    } catch (...) {
        return false;
    }
}

bool CRuvoTrayFwkPlugin::InitializeAll() {
    if (LoadPlugins() == 0) return false;
    m_pCoexistence = new (std::nothrow) CCoexistence(&m_arrPlugins);
    if (m_pCoexistence == nullptr || !m_pCoexistence->Initialize()) return false;
    for (INT_PTR i = 0; i < m_arrPlugins.GetSize(); ++i) {
        if (m_arrPlugins[i] != nullptr) m_arrPlugins[i]->InitializePlugin();
    }
    return true;
}

CWnd* CRuvoTrayFwkPlugin::Create(CFrameworkAccess* access, UINT* out) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(out, 1);
    // Without a coexistence object the tray window would call through NULL;
    // a second Create would leave the first window behind.
    if (access == nullptr || m_pCoexistence == nullptr || m_pParentWnd != nullptr || m_pTrayDlg != nullptr) {
        return nullptr;
    }
    try {
        return CreateAll(access);
    } catch (...) {
        return nullptr;
    }
}

CWnd* CRuvoTrayFwkPlugin::CreateAll(CFrameworkAccess* access) {
    m_pParentWnd = new (std::nothrow) CWnd;
    if (m_pParentWnd == nullptr) return nullptr;
    m_pParentWnd->Attach(access->ParentWindow());

    if (!CreateTrayWindow(access)) return nullptr;

    RECT rect = {};
    ::GetWindowRect(m_pTrayDlg->m_hWnd, &rect);
    access->ResizeWindow(rect.right - rect.left, rect.bottom - rect.top, m_pTrayDlg->m_hWnd);
    access->ShowStatusBar(FALSE);

    StartPlugins(access);
    m_pCoexistence->DetectXORAdapter();
    m_pTrayDlg->RemoveBothRadiosOnItem();
    return m_pTrayDlg;
}

// The window's creation builds the combined menu and refreshes the tray, so
// everything it reads is handed over first.
bool CRuvoTrayFwkPlugin::CreateTrayWindow(CFrameworkAccess* access) {
    m_pTrayDlg = new (std::nothrow) CRuvoTrayDlg(m_pParentWnd, &m_arrPlugins);
    if (m_pTrayDlg == nullptr) return false;
    m_pTrayDlg->SetFrameworkAccess(access);
    m_pTrayDlg->SetCoexistence(m_pCoexistence);
    m_pCoexistence->SetNotifyWindow(m_pTrayDlg);
    if (m_pTrayDlg->Create(IDD_COMBINED_TRAY, m_pParentWnd)) return true;

    m_pTrayDlg->DestroyWindow();
    m_pCoexistence->SetNotifyWindow(nullptr);
    delete m_pTrayDlg;
    m_pTrayDlg = nullptr;
    return false;
}

// Always WiFi, WiMAX, PAN, whatever the registry order.
void CRuvoTrayFwkPlugin::StartPlugins(CFrameworkAccess* access) {
    for (CPluginContext* context : {m_pWiFiPlugin, m_pWiMaxPlugin, m_pPanPlugin}) {
        if (context != nullptr) context->CreatePluginWindow(access, m_pCoexistence, m_pTrayDlg);
    }
}

void CRuvoTrayFwkPlugin::Notify(void*) { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }

bool CRuvoTrayFwkPlugin::QueryFlagA() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return false;
}

bool CRuvoTrayFwkPlugin::Shutdown(CFrameworkAccess*, UINT) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    ReleaseAll();
    return true;
}

// Every sub-plug-in goes while the window, the wrapper and the coexistence
// object it may still call still exist.
void CRuvoTrayFwkPlugin::ReleaseAll() {
    ReleasePlugins();
    if (m_pCoexistence != nullptr) {
        delete m_pCoexistence;
        m_pCoexistence = nullptr;
    }
    if (m_pTrayDlg != nullptr) {
        m_pTrayDlg->DestroyWindow();
        delete m_pTrayDlg;
        m_pTrayDlg = nullptr;
    }
    if (m_pParentWnd != nullptr) {
        m_pParentWnd->Detach();
        delete m_pParentWnd;
        m_pParentWnd = nullptr;
    }
}

void CRuvoTrayFwkPlugin::GetPluginName(char* buf, int size) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CopyIdentityText("Kovra Wireless Tray", buf, size);
}

void CRuvoTrayFwkPlugin::GetWindowClassName(char* buf, int size) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CopyIdentityText("Wireless Tray Class", buf, size);
}

void CRuvoTrayFwkPlugin::GetDisplayName(char* buf, int size) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CopyIdentityText("Kovra(R) Wireless Tray", buf, size);
}

void CRuvoTrayFwkPlugin::GetPluginVersion(char* buf, int size) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CopyIdentityText("1.0.0.0", buf, size);
}

UINT CRuvoTrayFwkPlugin::GetSupportedFramework() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return 2;
}

void CRuvoTrayFwkPlugin::GetNumberPair(UINT* first, UINT* second) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(first, 0);
    SetWord(second, 1);
}

bool CRuvoTrayFwkPlugin::QueryFlagC() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return false;
}
