#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "FrameworkAccess.h"
#include "HostRequest.h"
#include "HostTray.h"

// Plays the host application framework for a plug-in: it owns a host window
// of its own class and the host's access object built on that window, and
// answers every framework request during the message. The host's rules:
// - Tray menu requests act on the tray menu (rules in HostTrayMenu.h) and
//   answer FWK_E_FAIL when they name no menu, entry or item.
// - The tray icon, its hidden flag and the tooltip are kept as sent; a
//   balloon record is taken over (rules in HostTray.h); a balloon request
//   without a record fails; a hide-balloon request with the flag set hides
//   the balloon.
// - GetTrayMenuItemText answers the item's text, FWK_E_FAIL with no text
//   for an unknown id.
// - ParentWindow answers the parent window (the host window unless set),
//   GetAdapter the last SetAdapter value (0 at first), the task-tray mode
//   is true unless set, the command line is empty unless set. The host
//   context value is written into the access object when set.
// - ExitFramework notes the wish to exit.
// - Main-window requests (menu, status bar, toolbar, resize, foreground,
//   resize controls, home plug-in) are recorded and answered with success.
// - Any other command answers FWK_E_FAIL.
// Every request is recorded with its fields and the result given.
class CHostFramework {
public:
    // Makes the host's access object on the host window: a test's maker can
    // hand the plug-in a subclass that answers more (such as GetInterface).
    using AccessMaker = std::function<std::unique_ptr<CFrameworkAccess>(HWND window)>;

    CHostFramework();
    explicit CHostFramework(const AccessMaker& makeAccess);
    ~CHostFramework();
    CHostFramework(const CHostFramework&) = delete;
    CHostFramework& operator=(const CHostFramework&) = delete;

    // The access object that the host hands to the plug-in.
    CFrameworkAccess* Access() { return m_access.get(); }
    HWND Window() const { return m_window; }

    void SetParentWindow(HWND parent) { m_parentWindow = parent; }
    void SetTaskTrayMode(bool mode) { m_taskTrayMode = mode; }
    void SetCommandLine(const char* text) { m_commandLine = text != nullptr ? text : ""; }
    void SetHostContext(uint64_t value) { m_access->SetHostContext(value); }

    const std::vector<HostRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }
    const CHostTray& Tray() const { return m_tray; }
    bool ExitRequested() const { return m_exitRequested; }
    std::string RenderTray() const;

    // The window that the plug-in's Create returned: user picks go there.
    void SetPluginWindow(HWND window) { m_pluginWindow = window; }
    // A user's pick of a tray menu item: WM_COMMAND with its id to the
    // plug-in's window. False, with nothing sent, when no such item can be
    // picked (unknown, disabled, inside a disabled submenu) or there is no
    // plug-in window.
    bool PickTrayMenuItem(UINT id);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Receive(UINT command, WPARAM wParam);
    FrameworkResult Answer(UINT command, WPARAM wParam);
    FrameworkResult AnswerTrayMenu(UINT command);
    FrameworkResult AnswerItemText();
    FrameworkResult AnswerCommandLine();

    HWND m_window = nullptr;  // owned: destroyed by the destructor, before the access object
    UINT m_frameworkMessage = 0;
    std::unique_ptr<CFrameworkAccess> m_access;
    CHostTray m_tray;
    std::vector<HostRequest> m_requests;
    HWND m_parentWindow = nullptr;  // borrowed: the answer to ParentWindow
    HWND m_pluginWindow = nullptr;  // borrowed: the plug-in's window, given picks
    UINT m_adapter = 0;
    bool m_taskTrayMode = true;
    std::string m_commandLine;
    bool m_exitRequested = false;
};
