/*
 * Constructing an application object registers it in the module state, where AfxGetApp finds it.
 */
#include "CWinApp.h"
#include "ModuleState.h"

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName) { AfxGetModuleState()->m_pCurrentWinApp = this; }

CWinApp::~CWinApp() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // An object constructed later may have taken the place, and its registration must survive.
    if (state->m_pCurrentWinApp == this) state->m_pCurrentWinApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }
