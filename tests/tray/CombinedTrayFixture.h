// The combined tray window made as the plug-in object makes it, against the
// host stand-in and a real coexistence object, over contexts whose windows
// are the real sample sub-plug-ins' or probe windows of the test's own.
// Whatever reaches those windows is written to one log, in arrival order.
#pragma once
#include <windows.h>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>
#include "CArray.h"
#include "CWnd.h"
#include "Coexistence.h"
#include "HostFramework.h"
#include "ModuleResources.h"
#include "PluginContext.h"
#include "RuvoTrayDlg.h"

// One message that reached a watched window: the window's label, the message
// and its two values.
struct Relay {
    std::string window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Relay& other) const {
        return window == other.window && message == other.message && wParam == other.wParam &&
               lParam == other.lParam;
    }
};
void PrintTo(const Relay& relay, std::ostream* out);
typedef std::vector<Relay> Relays;

// A sub-plug-in window of the test's own. Like the samples it logs what a
// driver relays to it; it answers as the test sets.
class CProbeWnd : public CWnd {
public:
    CProbeWnd(Relays& log, const char* label) : m_log(log), m_label(label) {}
    // A hidden pop-up; owner NULL for none.
    bool Create(HWND owner = nullptr);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT m_relayAnswer = 77;        // to every relayed message but WM_COMMAND
    std::set<UINT> m_handledCommands;  // answered 1; other commands 0
    BOOL m_preTranslateAnswer = FALSE;
    int m_preTranslateCalls = 0;
    std::function<void()> m_onRelay;   // runs as a relayed message arrives

private:
    Relays& m_log;
    std::string m_label;
};

// The session and power messages, the framework notification, commands and
// registered messages: what a driver relays to a sub-plug-in window.
bool IsRelayedMessage(UINT message);

class CombinedTray {
public:
    // Starts from an empty registry, with the resources of the given module
    // (the module's own by default) as the resource handle, and a host that
    // hands the tray the access object that makeAccess makes.
    explicit CombinedTray(const char* resources = "RuvoTray.dll",
                          const CHostFramework::AccessMaker& makeAccess = &PlainAccess);
    ~CombinedTray();
    CombinedTray(const CombinedTray&) = delete;
    CombinedTray& operator=(const CombinedTray&) = delete;

    // A context of that kind without a window.
    CPluginContext& AddContext(UINT type);
    // A context with a probe window, logged under label.
    CProbeWnd& AddProbe(UINT type, const char* label);
    // A sample sub-plug-in loaded from its DLL as discovery loads it, started
    // with no access object; its window is logged under label.
    CPluginContext& AddSample(const char* dll, const char* label);

    // The coexistence object over the list (initialised from the registry),
    // then the tray window in the plug-in object's calling order. The host's
    // requests are kept; user picks go to the tray window.
    bool Create();

    CRuvoTrayDlg& Tray() { return *m_tray; }
    HWND Window() const { return m_tray->m_hWnd; }
    CHostFramework& Host() { return m_host; }
    CCoexistence& Coexistence() { return *m_coexistence; }
    Relays& Log() { return m_log; }
    // A window of the test's own, logged under label.
    void Watch(HWND window, const char* label) { m_labels[window] = label; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageA(Window(), message, wParam, lParam);
    }
    // The host's tray menu as a user sees it, one entry a line.
    std::string Menu() const;

private:
    static std::unique_ptr<CFrameworkAccess> PlainAccess(HWND window) {
        return std::make_unique<CFrameworkAccess>(window);
    }
    static void Observe(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void ReleasePlugins();

    ModuleResources m_resources;  // first in, last out: the module's strings and template
    CHostFramework m_host;
    CWnd m_parent;
    CArray<CPluginContext*, CPluginContext*> m_plugins;
    std::vector<std::unique_ptr<CProbeWnd>> m_probes;
    std::unique_ptr<CCoexistence> m_coexistence;
    std::unique_ptr<CRuvoTrayDlg> m_tray;
    Relays m_log;
    std::map<HWND, std::string> m_labels;
};

// Where the user's tray choices live, under HKEY_CURRENT_USER.
constexpr char kUserChoicesKey[] = "SOFTWARE\\KOVRA\\Cordavel";
void SetUserChoice(const char* name, DWORD value);
bool ReadUserChoice(const char* name, DWORD* value);
