#include "PickLoop.h"
#include "CWnd.h"
#include "DemoMessages.h"
#include "DemoTrayView.h"
#include "HostFramework.h"
#include "MenuEntry.h"
#include "SampleWatch.h"
#include "SentOnView.h"
#include "TrayPick.h"

CPickLoop::CPickLoop(CHostFramework& host, CWnd* pluginWindow, CSampleWatch& watch, std::ostream& out,
                     std::ostream& err)
    : m_host(host), m_window(pluginWindow), m_watch(watch), m_out(out), m_err(err) {
    // Modules built apart read the handle straight from the window object.
    m_host.SetPluginWindow(pluginWindow != nullptr ? pluginWindow->m_hWnd : nullptr);
}

void CPickLoop::ShowTray(const std::string& heading) { Show(heading, false); }

bool CPickLoop::Pick(const std::string& pick) {
    UINT id = 0;
    std::string error;
    if (!FindPickedItem(m_host.Tray().Menu(), pick, &id, &error)) {
        ReportDemoError(m_err, error);
        return false;
    }
    // Read first: the pick may relabel or remove its item.
    std::string label;
    m_host.Tray().Menu().GetItemText(id, &label);
    m_watch.Clear();
    if (!m_host.PickTrayMenuItem(id)) {
        ReportDemoError(m_err, "pick \"" + pick + "\": item " + std::to_string(id) + " is disabled");
        return false;
    }
    Show("picked \"" + VisibleMenuText(label) + "\" [" + std::to_string(id) + "]", true);
    return true;
}

bool CPickLoop::PickAll(const std::vector<std::string>& picks) {
    for (const std::string& pick : picks) {
        if (!Pick(pick)) return false;
    }
    return true;
}

bool CPickLoop::PickLines(std::istream& in) {
    std::string pick;
    while (ReadPick(in, &pick)) {
        if (!Pick(pick)) return false;
    }
    return true;
}

void CPickLoop::Prompt(std::istream& in) {
    std::string pick;
    for (;;) {
        m_out << "pick (a label or an id; an empty line ends)> " << std::flush;
        if (!ReadPick(in, &pick)) break;
        Pick(pick);
    }
    // The end of input leaves the cursor after the prompt.
    if (in.eof()) m_out << '\n';
}

bool CPickLoop::ReadPick(std::istream& in, std::string* pick) {
    if (!std::getline(in, *pick)) return false;
    if (!pick->empty() && pick->back() == '\r') pick->pop_back();
    return !pick->empty();
}

void CPickLoop::Show(const std::string& heading, bool sentOn) {
    PumpMessages();
    m_out << "== " << heading << " ==\n";
    if (sentOn) m_out << ShowSentOn(m_watch.Commands());
    m_out << ShowDemoTray(m_host.Tray()) << std::flush;
}

void CPickLoop::PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (m_window != nullptr && m_window->PreTranslateMessage(&msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}
