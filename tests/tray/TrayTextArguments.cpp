/*
 * Builds a table that pairs each tested text parameter of the access object with the request the
 * host should receive for it. In a row, one lambda passes the tested text in its position and
 * fixed values in the others, and a second lambda formats the host's record for the text as it
 * arrives. Both lambdas repeat the same constants, such as id 501 and position -1, so they must be
 * changed together. Rows for refused operations come from a helper and have command 0 and no
 * formatter, so the role has to be looked at before the formatter is called.
 */
#include "TrayTextArguments.h"

namespace {
using A = CRuvoTrayFwkAccess;
using Fields = std::function<std::string(const std::string&)>;

// Makes a row for an operation that sends nothing to the host. The formatter is an empty
// std::function, and calling it would throw std::bad_function_call.
TrayTextArgument Refused(const char* name, std::function<FrameworkResult(A&, const char*)> call) {
    // The size is 80 in each refused row, whatever the operation. The callable is taken by value
    // and moved on, which saves a second copy.
    return {name, TextRole::Refused, 80, std::move(call), 0, Fields()};
}

// Adds the quotes without escaping, so a quote or backslash inside the text appears unchanged in
// the expected record.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The values that every balloon row passes after its two texts.
const char BALLOON_VALUES[] = " valueA=1 valueB=2 valueC=3 valueD=4 flagE=5 flagF=6 flagG=7 valueH=8 extra=none";
}  // namespace

// The table is built on the first call and not at program start, so code that runs during static
// initialisation, such as the registration of parameterised tests, can use it whatever the order
// of the source files. The reference stays valid after the call.
const std::vector<TrayTextArgument>& TrayTextArguments() {
    // A number in a row's name is the count of arguments, which tells overloads apart. For the
    // text "Scan", the row "InsertTrayMenuItem 4, text" passes an empty menu, "Scan", 501 and -1,
    // and its formatter gives menu="" text="Scan" id=501 position=-1. The balloon rows pass 1 to 8
    // and a null pointer, which the shared suffix records as valueA=1 to valueH=8 and extra=none.
    // Menu texts have size 80, while the tooltip and both balloon texts have 256.
    static const std::vector<TrayTextArgument> arguments = {
        {"InsertTrayMenuItem 4, submenu", TextRole::Label, 80,
         [](A& a, const char* t) { return a.InsertTrayMenuItem(t, "Item", 501u, -1); }, 33024,
         [](const std::string& t) { return "menu=" + Quoted(t) + " text=\"Item\" id=501 position=-1"; }},
        {"InsertTrayMenuItem 4, text", TextRole::Label, 80,
         [](A& a, const char* t) { return a.InsertTrayMenuItem("", t, 501u, -1); }, 33024,
         [](const std::string& t) { return "menu=\"\" text=" + Quoted(t) + " id=501 position=-1"; }},
        {"InsertTrayMenuItem 2", TextRole::Label, 80, [](A& a, const char* t) { return a.InsertTrayMenuItem(t, 502u); },
         33016, [](const std::string& t) { return "id=502 text=" + Quoted(t); }},
        {"InsertTraySubMenu", TextRole::Label, 80, [](A& a, const char* t) { return a.InsertTraySubMenu("", t, 3); },
         33023, [](const std::string& t) { return "menu=\"\" submenu=" + Quoted(t) + " position=3"; }},
        {"DeleteTraySubMenu", TextRole::Label, 80, [](A& a, const char* t) { return a.DeleteTraySubMenu("", t); },
         33025, [](const std::string& t) { return "menu=\"\" submenu=" + Quoted(t); }},
        {"EnableTraySubMenu", TextRole::Label, 80, [](A& a, const char* t) { return a.EnableTraySubMenu("", t, 1); },
         33043, [](const std::string& t) { return "menu=\"\" submenu=" + Quoted(t) + " enable=1"; }},
        {"RenameTrayMenuItem", TextRole::Label, 80, [](A& a, const char* t) { return a.RenameTrayMenuItem(503u, t); },
         33030, [](const std::string& t) { return "id=503 text=" + Quoted(t); }},
        {"InsertTrayExitMenuItem", TextRole::Label, 80,
         [](A& a, const char* t) { return a.InsertTrayExitMenuItem(t, 504u, 2, 9u); }, 33028,
         [](const std::string& t) { return "text=" + Quoted(t) + " id=504 position=2 value=9"; }},

        {"CheckTrayMenuRadioItem 4", TextRole::Text, 80,
         [](A& a, const char* t) { return a.CheckTrayMenuRadioItem(t, 0u, 1u, 1u); }, 33047,
         [](const std::string& t) { return "menu=" + Quoted(t) + " firstPosition=0 lastPosition=1 checkPosition=1"; }},
        {"DeleteTrayMenuItem 2", TextRole::Text, 80, [](A& a, const char* t) { return a.DeleteTrayMenuItem(t, 0); },
         33032, [](const std::string& t) { return "menu=" + Quoted(t) + " position=0"; }},
        {"SetTrayText", TextRole::Text, 256, [](A& a, const char* t) { return a.SetTrayText(t); }, 33018,
         [](const std::string& t) { return "tooltip=" + Quoted(t); }},
        {"SetTrayBalloon, text 1", TextRole::Text, 256,
         [](A& a, const char* t) { return a.SetTrayBalloon(t, "x", 1u, 2u, 3u, 4u, 5, 6, 7, 8u, nullptr); }, 33019,
         [](const std::string& t) { return "text1=" + Quoted(t) + " text2=\"x\"" + BALLOON_VALUES; }},
        {"SetTrayBalloon, text 2", TextRole::Text, 256,
         [](A& a, const char* t) { return a.SetTrayBalloon("x", t, 1u, 2u, 3u, 4u, 5, 6, 7, 8u, nullptr); }, 33019,
         [](const std::string& t) { return "text1=\"x\" text2=" + Quoted(t) + BALLOON_VALUES; }},

        Refused("InsertMenuItem, menu", [](A& a, const char* t) { return a.InsertMenuItem(t, "x", 1u, 0); }),
        Refused("InsertMenuItem, text", [](A& a, const char* t) { return a.InsertMenuItem("m", t, 1u, 0); }),
        Refused("DeleteMenuItem 2", [](A& a, const char* t) { return a.DeleteMenuItem(t, 0); }),
        Refused("RenameMenuItem", [](A& a, const char* t) { return a.RenameMenuItem(1u, t); }),
        Refused("DisplayStatus", [](A& a, const char* t) { return a.DisplayStatus(t); }),
        Refused("InsertSubMenu, parent", [](A& a, const char* t) { return a.InsertSubMenu(t, "s", 0); }),
        Refused("InsertSubMenu, name", [](A& a, const char* t) { return a.InsertSubMenu("", t, 0); }),
        Refused("DeleteSubMenu, parent", [](A& a, const char* t) { return a.DeleteSubMenu(t, "s"); }),
        Refused("DeleteSubMenu, name", [](A& a, const char* t) { return a.DeleteSubMenu("", t); }),
        Refused("EnableSubMenu, parent", [](A& a, const char* t) { return a.EnableSubMenu(t, "s", 1); }),
        Refused("EnableSubMenu, name", [](A& a, const char* t) { return a.EnableSubMenu("", t, 1); }),
        Refused("SetHomePlugin", [](A& a, const char* t) { return a.SetHomePlugin(t); }),
        Refused("EnableTrayMenuItem 3", [](A& a, const char* t) { return a.EnableTrayMenuItem(t, 0, 1); }),
    };
    return arguments;
}
