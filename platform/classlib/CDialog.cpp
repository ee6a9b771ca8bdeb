/*
 * Creates a dialog from a template and ties it to its C++ object. Create sets up a hook for the
 * object, AfxDlgProc finds the object again at WM_INITDIALOG, and OnInitDialog fills the controls
 * through DoDataExchange. OnOK runs the same exchange in the other direction before it ends the
 * dialog.
 */
#include "CDialog.h"
#include "CDataExchange.h"
#include "ModuleState.h"
#include "WndCreateHook.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_pParentWnd(pParentWnd) {}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (m_hWnd != nullptr) return FALSE;
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_pParentWnd = pParentWnd;
    // Must exist before the call below and outlast it, since WM_INITDIALOG arrives while that call
    // is still running.
    CWndCreateHook hook(this);
    if (!hook.IsInstalled()) return FALSE;
    ::CreateDialogParamA(AfxGetResourceHandle(), m_lpszTemplateName, AfxGetSafeHwnd(pParentWnd), &AfxDlgProc, 0);
    // A dialog that failed during creation was destroyed and detached again.
    return m_hWnd != nullptr;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (m_hWnd == nullptr) return FALSE;
    const bool keyboard = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    const bool mouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    // Other messages, such as WM_PAINT or WM_TIMER, are left to the caller's normal dispatch.
    if (!keyboard && !mouse) return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    // FALSE leaves the message to the dialog manager's default handling.
    if (message != WM_INITDIALOG) return FALSE;
    CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (dialog == nullptr) return TRUE;
    // No exception may unwind through the dialog manager: a dialog that
    // cannot initialise itself is destroyed, so its creation fails.
    try {
        // The answer decides the focus: TRUE lets the dialog manager set it, FALSE keeps what
        // OnInitDialog chose.
        return dialog->OnInitDialog();
    } catch (...) {
        ::DestroyWindow(hWnd);
        return FALSE;
    }
}
