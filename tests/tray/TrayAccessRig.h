#pragma once
#include <windows.h>
#include <memory>
#include <vector>
#include "Coexistence.h"
#include "HostFramework.h"
#include "PluginContext.h"
#include "RecordingWindow.h"
#include "RequestSequence.h"
#include "ResourceModule.h"
#include "RuvoTrayDlg.h"
#include "RuvoTrayFwkAccess.h"

// A combined tray wired as the plug-in object wires it, without sub-plug-in
// libraries: a host stand-in, one context per kind given (in list order),
// the coexistence object over them and the tray window object, whose window
// records the framework messages that reach it. Each context's access
// object comes from CreatePluginWindow, with or without the tray window.
class TrayRig {
public:
    enum Wiring { Wired, Unwired };

    explicit TrayRig(const std::vector<UINT>& kinds, Wiring wiring = Wired,
                     const CHostFramework::AccessMaker& makeHostAccess = DefaultHostAccess());
    ~TrayRig();
    TrayRig(const TrayRig&) = delete;
    TrayRig& operator=(const TrayRig&) = delete;

    static CHostFramework::AccessMaker DefaultHostAccess();

    CRuvoTrayFwkAccess& Access(size_t index = 0) { return *Context(index).m_pAccess; }
    CPluginContext& Context(size_t index = 0) { return *m_contexts.at(index); }
    CCoexistence& Coexistence() { return *m_coexistence; }
    CHostFramework& Host() { return m_host; }
    CRuvoTrayDlg& TrayDlg() { return *m_trayDlg; }
    // The framework messages that reached the tray window; the bytes are
    // those of context 0's access object.
    RecordingWindow& TrayWindow() { return m_trayWindow; }

    // The host's tray menu holds the top-level submenu "Extras" with items
    // 601 "Item" and 602 "Other"; the host's record is emptied.
    void SeedTrayMenu();
    // What the host received, compared with the expected sequence.
    testing::AssertionResult HostReceived(const std::vector<ExpectedRequest>& expected) {
        return RequestsMatch(m_host.Requests(), expected);
    }
    // The host received this one request, and `returned` is its answer.
    testing::AssertionResult HostReceivedOne(UINT command, const std::string& fields, FrameworkResult returned);

private:
    CHostFramework m_host;
    RecordingWindow m_trayWindow;
    std::vector<std::unique_ptr<CPluginContext>> m_contexts;
    CCoexistence::PluginList m_list;
    std::unique_ptr<CCoexistence> m_coexistence;
    std::unique_ptr<CRuvoTrayDlg> m_trayDlg;
};
