#pragma once
#include <windows.h>
#include "CWnd.h"

// A dialog window made from a dialog template of the current resource
// module. Slots after CWnd's: 14 OnInitDialog, 15 OnOK, 16 OnCancel.
//
// Its map takes the commands IDOK (1) and IDCANCEL (2), so a window that
// routes what its map leaves on to other windows never passes these on.
// The dialog manager turns Escape and WM_CLOSE into IDCANCEL.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Modeless creation from the template found through AfxGetResourceHandle();
    // OnInitDialog runs before it returns. pParentWnd NULL: no owner.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs while the window is created (WM_INITDIALOG); moves the members into
    // the controls. TRUE lets the system set the focus. An exception from it
    // destroys the window, so Create fails.
    virtual BOOL OnInitDialog();

    // FALSE: members to controls; TRUE: controls to members.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Dialog keyboard handling (IsDialogMessage) of keyboard and mouse input.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // A modeless dialog is only hidden: the window and its object stay, and
    // DestroyWindow still ends them.
    void EndDialog(int nResult);

protected:
    // IDOK: the controls to the members, then EndDialog(IDOK).
    virtual void OnOK();
    // IDCANCEL: EndDialog(IDCANCEL); the members keep their values.
    virtual void OnCancel();

    LPCSTR m_lpszTemplateName;  // borrowed: a resource name or id
    CWnd* m_pParentWnd;         // borrowed

    DECLARE_MESSAGE_MAP()
};

// The dialog procedure of every dialog the library creates. The window is
// subclassed at birth, so messages reach it only through the default
// processing (DefWindowProc), after the message map.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
