#include "RuvoTrayDlg.h"
#include "PluginContext.h"
#include "PluginType.h"
#include "resource.h"

CRuvoTrayDlg::CRuvoTrayDlg(CWnd* pParent, PluginList* plugins)
    : CDialog(IDD_COMBINED_TRAY, pParent),
      m_pFrameworkAccess(nullptr),
      m_pCoexistence(nullptr),
      m_pPlugins(plugins),
      m_pWiFiPlugin(nullptr),
      m_pWiMaxPlugin(nullptr),
      m_pPanPlugin(nullptr) {
    if (plugins == nullptr) return;
    for (INT_PTR i = 0; i < plugins->GetSize(); ++i) {
        CPluginContext* context = plugins->GetAt(i);
        if (context == nullptr) continue;
        switch (context->m_nType) {
        case PLUGIN_TYPE_WIFI:
            m_pWiFiPlugin = context;
            break;
        case PLUGIN_TYPE_WIMAX:
            m_pWiMaxPlugin = context;
            break;
        case PLUGIN_TYPE_PAN:
            m_pPanPlugin = context;
            break;
        default:
            break;
        }
    }
}

CRuvoTrayDlg::~CRuvoTrayDlg() = default;

void CRuvoTrayDlg::SetFrameworkAccess(CFrameworkAccess* access) { m_pFrameworkAccess = access; }

void CRuvoTrayDlg::SetCoexistence(CCoexistence* coexistence) { m_pCoexistence = coexistence; }
