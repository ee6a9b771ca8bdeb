// The tray window between the host and the sub-plug-in windows: its
// construction and its four relays (messages, pre-translation, commands,
// the combined radio commands).
#include "RuvoTrayDlg.h"
#include "ContextsByKind.h"
#include "ManageState.h"
#include "PluginContext.h"
#include "resource.h"

namespace {
// The window of a context, or NULL when there is none to reach.
HWND PluginWindowOf(const CPluginContext* context) {
    return context != nullptr ? AfxGetSafeHwnd(context->m_pWnd) : nullptr;
}

// The messages handed straight to the sub-plug-in windows' procedures (and
// posted to this window's last active pop-up): the session and power
// messages and every registered window message.
bool IsBroadcastMessage(UINT message) {
    switch (message) {
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
    case WM_POWERBROADCAST:
        return true;
    default:
        return message >= 0xC000 && message <= 0xFFFF;
    }
}
}  // namespace

CRuvoTrayDlg::CRuvoTrayDlg(CWnd* pParent, PluginList* plugins)
    : CDialog(IDD_COMBINED_TRAY, pParent),
      m_pFrameworkAccess(nullptr),
      m_pCoexistence(nullptr),
      m_pPlugins(plugins),
      m_pWiFiPlugin(nullptr),
      m_pWiMaxPlugin(nullptr),
      m_pPanPlugin(nullptr) {
    if (plugins != nullptr) FileContextsByKind(*plugins, m_pWiFiPlugin, m_pWiMaxPlugin, m_pPanPlugin);
}

CRuvoTrayDlg::~CRuvoTrayDlg() = default;

void CRuvoTrayDlg::SetFrameworkAccess(CFrameworkAccess* access) { m_pFrameworkAccess = access; }

void CRuvoTrayDlg::SetCoexistence(CCoexistence* coexistence) { m_pCoexistence = coexistence; }

void CRuvoTrayDlg::DoDataExchange(CDataExchange*) {}

// The length is read again at each step: a sub-plug-in's window procedure
// runs inside the walk.
template <class Visit>
bool CRuvoTrayDlg::VisitPluginWindows(Visit&& visit) const {
    if (m_pPlugins == nullptr) return false;
    for (INT_PTR i = 0; i < m_pPlugins->GetSize(); ++i) {
        const CPluginContext* context = m_pPlugins->GetAt(i);
        if (PluginWindowOf(context) != nullptr && visit(*context->m_pWnd)) return true;
    }
    return false;
}

LRESULT CRuvoTrayDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_FRAMEWORK_NOTIFY) {
        VisitPluginWindows([&](CWnd& wnd) {
            ::PostMessageA(wnd.m_hWnd, message, wParam, lParam);
            return false;
        });
    } else if (IsBroadcastMessage(message)) {
        const HWND popup = ::GetLastActivePopup(m_hWnd);
        if (popup != nullptr && popup != m_hWnd) ::PostMessageA(popup, message, wParam, lParam);
        VisitPluginWindows([&](CWnd& wnd) {
            const auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(wnd.m_hWnd, GWLP_WNDPROC));
            if (procedure != nullptr) ::CallWindowProcA(procedure, wnd.m_hWnd, message, wParam, lParam);
            return false;
        });
    }
    // Whatever the sub-plug-ins answered, the answer is this window's own.
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CRuvoTrayDlg::PreTranslateMessage(MSG* pMsg) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (VisitPluginWindows([&](CWnd& wnd) { return wnd.PreTranslateMessage(pMsg) != FALSE; })) return TRUE;
    if (m_hWnd == nullptr) return FALSE;
    // This window's own turn is the dialog handling below, so the walk stops
    // short of it.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr && hWnd != m_hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(pMsg)) return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg) ? TRUE : FALSE;
}

BOOL CRuvoTrayDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Whether a command is enabled is not the sub-plug-ins' question.
    if (nCode == CN_UPDATE_COMMAND_UI) return FALSE;
    return ForwardCommandToPlugins(nID, nCode);
}

BOOL CRuvoTrayDlg::ForwardCommandToPlugins(UINT nID, int nCode) {
    const bool handled = VisitPluginWindows([&](CWnd& wnd) {
        return ::SendMessageA(wnd.m_hWnd, WM_COMMAND, nID, static_cast<LPARAM>(nCode)) != 0;
    });
    return handled ? TRUE : FALSE;
}

void CRuvoTrayDlg::SendRadioCommand(const CPluginContext* context, UINT nID) const {
    const HWND hWnd = PluginWindowOf(context);
    if (hWnd != nullptr) ::SendMessageA(hWnd, WM_COMMAND, nID, 0);
}

// Chosen by the context alone: a WiFi sub-plug-in without a window gets
// nothing, and the PAN one is not asked in its place.
CPluginContext* CRuvoTrayDlg::WiFiSideContext() const {
    return m_pWiFiPlugin != nullptr ? m_pWiFiPlugin : m_pPanPlugin;
}

void CRuvoTrayDlg::SendWiFiOn() { SendRadioCommand(WiFiSideContext(), ID_WIFI_ON); }

void CRuvoTrayDlg::SendWiFiOff() { SendRadioCommand(WiFiSideContext(), ID_WIFI_OFF); }

void CRuvoTrayDlg::SendWiMaxOn() { SendRadioCommand(m_pWiMaxPlugin, ID_WIMAX_ON); }

void CRuvoTrayDlg::SendWiMaxOff() { SendRadioCommand(m_pWiMaxPlugin, ID_WIMAX_OFF); }

void CRuvoTrayDlg::SendBothRadios(void (CRuvoTrayDlg::*sendWiFi)(), void (CRuvoTrayDlg::*sendWiMax)()) {
    if (m_pWiFiPlugin != nullptr) {
        (this->*sendWiMax)();
        (this->*sendWiFi)();
    } else {
        (this->*sendWiFi)();
        (this->*sendWiMax)();
    }
}

void CRuvoTrayDlg::OnWiFiWiMaxOn() { SendBothRadios(&CRuvoTrayDlg::SendWiFiOn, &CRuvoTrayDlg::SendWiMaxOn); }

void CRuvoTrayDlg::OnWiFiWiMaxOff() { SendBothRadios(&CRuvoTrayDlg::SendWiFiOff, &CRuvoTrayDlg::SendWiMaxOff); }
