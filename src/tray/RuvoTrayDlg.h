#pragma once
#include <windows.h>
#include "CArray.h"
#include "CDialog.h"

class CCoexistence;
class CFrameworkAccess;
class CPluginContext;

// The combined tray's hidden window: a modeless dialog from template 103 on
// the host's parent window. It relays messages and commands to the
// sub-plug-in windows, builds the combined tray menu and refreshes the tray.
class CRuvoTrayDlg : public CDialog {
public:
    typedef CArray<CPluginContext*, CPluginContext*> PluginList;

    // Files each listed context by its kind; a later context of a kind
    // replaces an earlier one. No window exists yet.
    CRuvoTrayDlg(CWnd* pParent, PluginList* plugins);
    ~CRuvoTrayDlg() override;

    void SetFrameworkAccess(CFrameworkAccess* access);
    void SetCoexistence(CCoexistence* coexistence);

    CFrameworkAccess* m_pFrameworkAccess;  // borrowed: the host's access object
    CCoexistence* m_pCoexistence;          // borrowed: owned by the plug-in object
    PluginList* m_pPlugins;                // borrowed: the plug-in object's list
    CPluginContext* m_pWiFiPlugin;         // borrowed: an entry of m_pPlugins, or NULL
    CPluginContext* m_pWiMaxPlugin;        // borrowed: an entry of m_pPlugins, or NULL
    CPluginContext* m_pPanPlugin;          // borrowed: an entry of m_pPlugins, or NULL
};
