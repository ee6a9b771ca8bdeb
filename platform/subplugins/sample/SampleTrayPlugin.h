#pragma once
#include <windows.h>
#include "IFrameworkPlugin.h"
#include "SampleTrayWnd.h"

// A small tray plug-in built apart from the module: it speaks the plug-in
// interface and hands its driver a window made with its own copy of the class
// library.
class CSampleTrayPlugin : public IFrameworkPlugin {
public:
    bool Initialize(CFrameworkAccess* access, UINT* out) override;
    // The plug-in's hidden window; NULL when it cannot be created.
    CWnd* Create(CFrameworkAccess* access, UINT* out) override;
    void Notify(void* data) override;
    bool QueryFlagA() override;
    // Destroys the window.
    bool Shutdown(CFrameworkAccess* access, UINT reserved) override;
    void GetPluginName(char* buf, int size) override;
    void GetPluginVersion(char* buf, int size) override;
    UINT GetSupportedFramework() override;
    void GetNumberPair(UINT* first, UINT* second) override;
    // How many WiFi-on commands the window has handled.
    UINT QueryNumber() override;

private:
    CSampleTrayWnd m_wnd;
};
