#pragma once
#include <windows.h>

class CWnd;

// What DoDataExchange is given: the direction of the exchange and the window
// whose controls take part.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;          // borrowed: the dialog
};
