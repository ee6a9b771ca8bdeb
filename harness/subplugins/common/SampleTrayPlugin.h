#pragma once
#include <windows.h>
#include "IFrameworkPlugin.h"
#include "SamplePluginSettings.h"
#include "SampleTrayWnd.h"

// The plug-in object of a sample sub-plug-in: speaks the plug-in interface
// and hands its driver the kind's hidden window, made with the DLL's own copy
// of the class library. Each kind names itself and owns its window.
class CSampleTrayPlugin : public IFrameworkPlugin {
public:
    bool Initialize(CFrameworkAccess* access, UINT* out) override;
    // Creates the window once, building the tray through access; later calls
    // answer the same window. NULL when it cannot be created.
    CWnd* Create(CFrameworkAccess* access, UINT* out) override;
    void Notify(void* data) override;
    bool QueryFlagA() override;
    // Destroys the window.
    bool Shutdown(CFrameworkAccess* access, UINT reserved) override;
    void GetPluginName(char* buf, int size) override;
    void GetPluginVersion(char* buf, int size) override;
    UINT GetSupportedFramework() override;
    void GetNumberPair(UINT* first, UINT* second) override;

protected:
    explicit CSampleTrayPlugin(const char* name);

    virtual CSampleTrayWnd& Window() = 0;

    CSamplePluginSettings Settings() { return CSamplePluginSettings(Window().Radio().label); }

    // The interface's rule for text slots: the whole text with its
    // terminator when it fits into size bytes, else nothing. True when written.
    static bool CopyIfFits(const char* text, char* buf, long long size);

private:
    const char* m_name;  // borrowed: static text
};
