// RuvoTray.dll in this program as a host runs it: LoadLibraryA, the
// factory found by its name, the plug-in object's slots called through its
// raw table (as a host built apart calls them), slot 0 with flag 1 and only
// then FreeLibrary.
#pragma once
#include <windows.h>

class CFrameworkAccess;
class CHostFramework;
class CWnd;

class HostedRuvoTray {
public:
    HostedRuvoTray() = default;
    // Ends what a test left: Shutdown, slot 0, FreeLibrary.
    ~HostedRuvoTray();
    HostedRuvoTray(const HostedRuvoTray&) = delete;
    HostedRuvoTray& operator=(const HostedRuvoTray&) = delete;

    // LoadLibraryA and CreatePlugin; false when either fails.
    bool Load();
    bool Initialize(CFrameworkAccess* access, UINT* out);  // slot 1
    CWnd* Create(CFrameworkAccess* access, UINT* out);     // slot 2
    bool Shutdown(CFrameworkAccess* access);               // slot 5, reserved 0
    void Delete();                                         // slot 0, flag 1
    // FreeLibrary, after Delete.
    bool Free();
    // Shutdown with the host's access object, Delete and Free.
    bool End(CHostFramework& host);

    void* Plugin() const { return m_plugin; }
    HMODULE Library() const { return m_library; }
    // The window that Create returned, NULL before.
    HWND Window() const { return m_window; }
    // Its window object, which the host hands the messages to pre-translate.
    CWnd* WindowObject() const { return m_windowObject; }

private:
    HMODULE m_library = nullptr;
    void* m_plugin = nullptr;
    HWND m_window = nullptr;
    CWnd* m_windowObject = nullptr;
};
