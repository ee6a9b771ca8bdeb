#pragma once
#include <windows.h>
#include "HandleMap.h"

class CWinApp;

// The class library's per-module state. The library is linked statically, so
// each module (DLL or program) has exactly one of its own.
class AFX_MODULE_STATE {
public:
    explicit AFX_MODULE_STATE(HINSTANCE module);
    ~AFX_MODULE_STATE();
    AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
    AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&) = delete;

    HINSTANCE m_hCurrentInstanceHandle;  // borrowed: the module itself
    HINSTANCE m_hCurrentResourceHandle;  // borrowed: whoever sets it frees it
    CWinApp* m_pCurrentWinApp;           // borrowed: the module's application object
    // From the module's own manifest (resource id 2); NULL when it has none.
    HANDLE m_hActCtx;  // owned: released by the destructor
    CHandleMap m_mapHWND;
};

AFX_MODULE_STATE* AfxGetModuleState();
// The state of the module the caller is linked into; with one state per
// module this is the same state as AfxGetModuleState's.
AFX_MODULE_STATE* AfxGetStaticModuleState();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
