// CPluginContext::CreatePluginWindow lives with the access object that it
// creates, above the context's own library.
#include "PluginContext.h"
#include "IFrameworkPlugin.h"
#include "RuvoTrayDlg.h"
#include "RuvoTrayFwkAccess.h"

bool CPluginContext::CreatePluginWindow(CFrameworkAccess* access, CCoexistence* coexistence, CRuvoTrayDlg* trayDlg) {
    // One access object for the context's whole life. Built on the tray
    // window, which then receives the requests the object keeps for itself.
    if (m_pAccess == nullptr) {
        try {
            m_pAccess = new CRuvoTrayFwkAccess(AfxGetSafeHwnd(trayDlg));
        } catch (...) {
            return false;
        }
    }
    if (trayDlg != nullptr) {
        m_pAccess->SetPluginContext(this);
        m_pAccess->SetFrameworkAccess(access);
        m_pAccess->SetCoexistence(coexistence);
        m_pAccess->SetTrayDialog(trayDlg);
    }
    if (m_pPlugin == nullptr) return false;

    UINT ignored = 0;
    CWnd* window = m_pPlugin->Create(m_pAccess, &ignored);
    if (window == nullptr) return false;
    m_pWnd = window;
    return true;
}
