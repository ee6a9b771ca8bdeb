#include "RuvoTrayApp.h"
#include "CommonFolder.h"
#include "DllDirectory.h"
#include "LoadResourceDLL.h"
#include "StartupPriority.h"

namespace {
constexpr int kRegistryLibrary = 0x2;  // Halvorn.dll alone
}

BEGIN_MESSAGE_MAP(CRuvoTrayApp, CWinApp)
END_MESSAGE_MAP()

CRuvoTrayApp::CRuvoTrayApp() : CWinApp(nullptr) {}

CRuvoTrayApp::~CRuvoTrayApp() {}

BOOL CRuvoTrayApp::InitInstance() {
    // Before the first registry call binds the library by its file name, so
    // that the copy in the common folder is the one bound.
    LoadCommonDlls(kRegistryLibrary);
    SetDllDirectoryFromBinDir();
    // The object may go; the library stays loaded as the resource handle.
    CLoadResourceDLL resources;
    resources.LoadResourceDLL("Ozny", TRUE);
    return TRUE;
}

CRuvoTrayApp theApp __attribute__((init_priority(RUVO_APP_INIT_PRIORITY)));
