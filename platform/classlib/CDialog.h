#pragma once
#include <windows.h>
#include "CWnd.h"

// A dialog window made from a dialog template of the current resource
// module. Slot after CWnd's: 14 OnInitDialog.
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

protected:
    LPCSTR m_lpszTemplateName;  // borrowed: a resource name or id
    CWnd* m_pParentWnd;         // borrowed
};

// The dialog procedure of every dialog the library creates. The window is
// subclassed at birth, so messages reach it only through the default
// processing (DefWindowProc), after the message map.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
