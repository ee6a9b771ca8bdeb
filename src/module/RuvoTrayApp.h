#pragma once
#include "CWinApp.h"

// The module's application object. The class library's DLL entry runs its
// InitInstance at load, before the host can call into the module.
class CRuvoTrayApp : public CWinApp {
public:
    CRuvoTrayApp();
    ~CRuvoTrayApp() override;

    // Loads the registry library from the common folder, sets the DLL
    // directory and switches the module's resources to the language library.
    // Every step is best effort: it always returns TRUE.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CRuvoTrayApp theApp;
