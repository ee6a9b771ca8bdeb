#pragma once
#include <windows.h>
#include "CString.h"
#include "FrameworkAccess.h"

class CCoexistence;
class CPluginContext;
class CRuvoTrayDlg;

// The access object that each sub-plug-in receives in place of the host's.
// To the sub-plug-in it is a whole CFrameworkAccess; behind that face it
// refuses main-window requests, hands most tray requests on to the host's
// own access object, lets only the tray owner set the shared icon, tooltip
// and balloon state, folds the sub-plug-in's tray menu into the combined one
// and offers the coexistence object as the interface "Coexistence".
//
// Tray menu texts may be string resource ids (1 to 0xFFFF); they are looked
// up through the module's current resource handle, whoever calls. An
// operation that hands its text on as it is refuses an id instead.
//
// SetWindowInForeground, AddResizeControl and GetPlginCmdlineString are not
// overridden: they run on this object's own block and go to the window it
// was built on, the combined tray window.
class CRuvoTrayFwkAccess : public CFrameworkAccess {
public:
    explicit CRuvoTrayFwkAccess(HWND trayWindow);

    // None of the four objects is owned; NULL is stored like any other value.
    void SetTrayDialog(CRuvoTrayDlg* trayDlg);
    void SetPluginContext(CPluginContext* context);
    void SetFrameworkAccess(CFrameworkAccess* access);
    void SetCoexistence(CCoexistence* coexistence);

    // Whether this sub-plug-in may drive the shared tray icon, tooltip and
    // balloon hiding now: always while it is alone, else by display mode.
    bool IsTrayOwner();

    // Main-window requests: refused.
    FrameworkResult InsertMenuItem(const char* menu, const char* text, UINT id, int position) override;
    FrameworkResult EnableMenuItem(UINT id, BYTE enable) override;
    FrameworkResult DeleteMenuItem(const char* menu, int position) override;
    FrameworkResult DeleteMenuItem(UINT id) override;
    FrameworkResult RenameMenuItem(UINT id, const char* text) override;
    FrameworkResult CheckMenuItem(UINT id, BOOL check) override;
    FrameworkResult DisplayStatus(const char* text) override;
    FrameworkResult ShowStatusBar(BYTE show) override;
    FrameworkResult InsertToolbar() override;
    FrameworkResult ShowToolbar(BYTE show) override;
    FrameworkResult InsertSubMenu(const char* parent, const char* name, int position) override;
    FrameworkResult DeleteSubMenu(const char* parent, const char* name) override;
    FrameworkResult EnableSubMenu(const char* parent, const char* name, BYTE enable) override;
    FrameworkResult ResizeWindow(int width, int height, HWND window) override;
    FrameworkResult SetAdapter(UINT adapter) override;
    FrameworkResult GetAdapter(UINT* adapter) override;
    FrameworkResult SetHomePlugin(const char* name) override;
    FrameworkResult EnableTrayMenuItem(const char* submenu, int position, BYTE enable) override;

    // Answered here: the combined tray window, always true, "Coexistence".
    HWND ParentWindow() override;
    BYTE IsTaskTrayOperatingMode() override;
    void* GetInterface(const char* name, const char* version) override;

    // Menu merging (RuvoTrayFwkAccessMenu.cpp).
    FrameworkResult InsertTrayMenuItem(const char* submenu, const char* text, UINT id, int position) override;
    FrameworkResult DeleteTrayMenuItem(UINT id) override;
    FrameworkResult InsertTrayMenuItem(const char* text, UINT id) override;
    FrameworkResult InsertTraySubMenu(const char* parent, const char* name, int position) override;
    FrameworkResult DeleteTraySubMenu(const char* parent, const char* name) override;
    FrameworkResult EnableTraySubMenu(const char* parent, const char* name, BYTE enable) override;
    FrameworkResult RenameTrayMenuItem(UINT id, const char* text) override;
    FrameworkResult InsertTrayExitMenuItem(const char* text, UINT id, int position, UINT value) override;
    FrameworkResult CheckTrayMenuItem(UINT id, BOOL check) override;
    FrameworkResult CheckTrayMenuRadioItem(UINT first, UINT last, UINT check) override;

    // Handed on to the host's access object; the delete by position is
    // refused while combined.
    FrameworkResult EnableTrayMenuItem(UINT id, BYTE enable) override;
    FrameworkResult DeleteTrayMenuItem(const char* submenu, int position) override;
    FrameworkResult CheckTrayMenuRadioItem(const char* submenu, UINT first, UINT last, UINT check) override;
    FrameworkResult SetDefaultTrayMenuItem(UINT id) override;
    FrameworkResult HideTrayIcon(BYTE hide) override;
    FrameworkResult GetTrayMenuItemText(UINT id, char* buffer, int* size) override;
    FrameworkResult SetTrayBalloon(const char* text1, const char* text2, UINT a, UINT b, UINT c, UINT d, BYTE e,
                                   BYTE f, BYTE g, uint64_t h, const BalloonExtraData* extra) override;
    FrameworkResult GetHostContext(uint64_t* value) override;
    void UpdateErrorCount(BYTE failed) override;
    bool IsErrorCountExceeded() override;
    FrameworkResult ExitFramework() override;

    // Remembered in the context, then passed on only by the tray owner.
    FrameworkResult SetTrayIcon(HICON icon) override;
    FrameworkResult SetTrayText(const char* text) override;
    FrameworkResult HideTrayBalloon(BYTE hide) override;

    CRuvoTrayDlg* m_pTrayDlg;
    CPluginContext* m_pPluginContext;
    CFrameworkAccess* m_pFrameworkAccess;
    CCoexistence* m_pCoexistence;

private:
    // A string id (1 to 0xFFFF) given for a text: only the menu merging
    // resolves ids; passed on, the host would read one as an address.
    static bool IsStringId(const char* text);
    // Only the top level may be a submenu's parent.
    static bool IsTopLevel(const char* parent);
    // Relabels a sub-plug-in's text with the combined menu's name for it.
    void TranslateMenuText(CString& text);
    // For the five radio ids: one radio check over the shared radio submenu,
    // chosen by the level-1 radio state; true when sent.
    bool CheckWirelessRadioItem(UINT id);
    // More than one sub-plug-in is loaded; asked afresh on every call.
    bool IsCombined();
    UINT Kind() const;
    // A label argument as text, relabelled while combined.
    CString Label(const char* argument, bool combined);
    // Where a submenu of this name goes in the combined menu.
    int SubMenuPosition(const CString& name, int position);
    int ConnectWiMaxPosition();
};
