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
//
// A sub-plug-in window is the window object of a listed context that holds
// a window; the relays visit them in list order.
class CRuvoTrayDlg : public CDialog {
public:
    typedef CArray<CPluginContext*, CPluginContext*> PluginList;

    // Files each listed context by its kind; a later context of a kind
    // replaces an earlier one. No window exists yet.
    CRuvoTrayDlg(CWnd* pParent, PluginList* plugins);
    ~CRuvoTrayDlg() override;

    // This window's map and the dialog's behind it (which ends the dialog on
    // IDOK and IDCANCEL) first; then every command but an update query is
    // offered to the sub-plug-in windows.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;
    // The sub-plug-in windows first, then the windows from the message's
    // own up to this one, then the dialog keyboard handling.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Relays the framework notification, the session and power messages
    // and every registered message to the sub-plug-in windows; the answer is
    // always this window's own.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Builds the combined tray menu and refreshes the tray.
    BOOL OnInitDialog() override;

    void SetFrameworkAccess(CFrameworkAccess* access);
    void SetCoexistence(CCoexistence* coexistence);

    // TRUE when a sub-plug-in window answered the command nonzero; the
    // later windows then never see it.
    BOOL ForwardCommandToPlugins(UINT nID, int nCode);

    // Each sends one radio command to one sub-plug-in window, if it has one.
    // The WiFi commands go to the PAN sub-plug-in when no WiFi one is listed.
    void SendWiFiOn();
    void SendWiFiOff();
    void SendWiMaxOn();
    void SendWiMaxOff();

    // Both radios on or off: WiMAX first when a WiFi sub-plug-in is listed.
    void OnWiFiWiMaxOn();
    void OnWiFiWiMaxOff();

    // While more than one sub-plug-in is listed: the combined part of the
    // host's tray menu, and its two counts left in the coexistence object.
    void BuildCombinedMenu();
    // On a combined adapter only one radio can be on.
    void RemoveBothRadiosOnItem();
    // The status submenu's check marks, then the tooltip, icon and default
    // item of the sub-plug-in whose status the display mode picks.
    void UpdateCombinedTray();

    void OnShowWiFiStatusOnly();
    void OnShowWiMaxStatusOnly();
    void OnShowPanStatusOnly();
    void OnShowStatusAutomatic();
    void OnActiveRadioChanged();
    // Re-reads "ShowTrayIcon"; touches neither menu nor tray.
    LRESULT OnCoexistSettingsChanged(WPARAM wParam, LPARAM lParam);

    CFrameworkAccess* m_pFrameworkAccess;  // borrowed: the host's access object
    CCoexistence* m_pCoexistence;          // borrowed: owned by the plug-in object
    PluginList* m_pPlugins;                // borrowed: the plug-in object's list
    CPluginContext* m_pWiFiPlugin;         // borrowed: an entry of m_pPlugins, or NULL
    CPluginContext* m_pWiMaxPlugin;        // borrowed: an entry of m_pPlugins, or NULL
    CPluginContext* m_pPanPlugin;          // borrowed: an entry of m_pPlugins, or NULL

private:
    // Calls visit(window) for each sub-plug-in window in list order until it
    // answers true; true when it did.
    template <class Visit>
    bool VisitPluginWindows(Visit&& visit) const;
    void SendRadioCommand(const CPluginContext* context, UINT nID) const;
    // Where the WiFi radio commands go.
    CPluginContext* WiFiSideContext() const;
    void SendBothRadios(void (CRuvoTrayDlg::*sendWiFi)(), void (CRuvoTrayDlg::*sendWiMax)());
    void ShowStatus(UINT mode);
};
