#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class CHostFramework;
class CSampleWatch;
class CWnd;

// The user's side of the tray: shows it, and delivers each pick as the host
// does, WM_COMMAND with the item's id to the plug-in's window, then pumps
// the messages that follow (each offered first to the window's message
// pre-translation), shows which commands reached the samples' windows as the
// watch saw them, and shows the tray again. Errors go to err, one line each.
class CPickLoop {
public:
    CPickLoop(CHostFramework& host, CWnd* pluginWindow, CSampleWatch& watch, std::ostream& out, std::ostream& err);

    // Delivers what is queued, then prints the heading and the tray.
    void ShowTray(const std::string& heading);
    // False, with nothing delivered, when the pick names no item that can
    // be picked.
    bool Pick(const std::string& pick);
    // The picks in turn, up to the first that fails; false then.
    bool PickAll(const std::vector<std::string>& picks);
    // Each line of in a pick, as PickAll takes them, until an empty line or
    // the end of input.
    bool PickLines(std::istream& in);
    // Prompts for picks until an empty line or the end of input; a pick that
    // fails is reported and the prompt goes on.
    void Prompt(std::istream& in);

private:
    // The next line, without a '\r' ending it; false at an empty line or the end.
    static bool ReadPick(std::istream& in, std::string* pick);
    // Delivers what is queued, then prints the heading, where the pick went
    // when sentOn is set, and the tray.
    void Show(const std::string& heading, bool sentOn);
    void PumpMessages();

    CHostFramework& m_host;
    CWnd* m_window;
    CSampleWatch& m_watch;
    std::ostream& m_out;
    std::ostream& m_err;
};
