#pragma once
#include <windows.h>
#include "IFrameworkPlugin.h"

// A sub-plug-in object that answers every slot quietly: started, shut down,
// no window, no texts. Tests override the slots they watch.
class QuietPlugin : public IFrameworkPlugin {
public:
    bool Initialize(CFrameworkAccess*, UINT*) override { return true; }
    CWnd* Create(CFrameworkAccess*, UINT*) override { return nullptr; }
    void Notify(void*) override {}
    bool QueryFlagA() override { return false; }
    bool Shutdown(CFrameworkAccess*, UINT) override { return true; }
    void GetPluginName(char*, int) override {}
    void GetPluginVersion(char*, int) override {}
    UINT GetSupportedFramework() override { return 2; }
    void GetNumberPair(UINT*, UINT*) override {}
};
