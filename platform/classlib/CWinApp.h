#pragma once
#include <windows.h>
#include "CCmdTarget.h"

// The module's application object: the one global of a class derived from
// CWinApp. In a DLL the library's entry point calls InitInstance at process
// attach (FALSE fails the load) and ExitInstance at detach.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);  // NULL: no name
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    LPCSTR m_pszAppName;  // borrowed: static text
};

// The module's application object, or NULL when the module has none.
CWinApp* AfxGetApp();
