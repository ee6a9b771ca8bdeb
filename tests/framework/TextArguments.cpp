/*
 * Lists text parameters of the requests, each with its field size, a call that passes a text there
 * and a function that reads back what was stored. Menu, item, status, plugin and tooltip texts are
 * read from the access object itself. Balloon texts travel in a separate record, so
 * KeepBalloonTexts must be installed on the window before a balloon row runs; otherwise its
 * readers return what the globals held before.
 */
#include "TextArguments.h"
#include <cstring>
#include "BalloonDataObject.h"
#include "RawSlot.h"

namespace {
// The readers receive only the access object, which does not hold the balloon texts, so the copies
// are kept here between the message and the read. They stay until the next balloon overwrites
// them.
char g_balloonText1[FWK_LONG_TEXT];
char g_balloonText2[FWK_LONG_TEXT];

using A = CFrameworkAccess;
const char* MenuName(A& a) { return a.GetMenuName(); }
const char* SubMenuName(A& a) { return a.GetSubMenuName(); }
const char* ItemText(A& a) { return a.GetItemText(); }
const char* StatusText(A& a) { return a.GetStatusText(); }
const char* HomePluginName(A& a) { return a.GetHomePluginName(); }
const char* TooltipText(A& a) { return a.GetTooltipText(); }
// Takes the access object just to match the other readers' signature.
const char* BalloonText1(A&) { return g_balloonText1; }
const char* BalloonText2(A&) { return g_balloonText2; }
}  // namespace

// A request with two texts has a row for each, with the other text held short and fixed:
// InsertMenuItem is called with (t, "x") for the menu and ("m", t) for the item. A mix-up of the
// two fields therefore shows in the text read back. The size is that of the whole field,
// terminator included, so 80 leaves room for 79 characters.
const std::vector<TextArgument>& TextArguments() {
    static const std::vector<TextArgument> arguments = {
        {"InsertMenuItem, menu", 80, [](A& a, const char* t) { return a.InsertMenuItem(t, "x", 1, 0); }, MenuName},
        {"InsertMenuItem, text", 80, [](A& a, const char* t) { return a.InsertMenuItem("m", t, 1, 0); }, ItemText},
        {"DeleteMenuItem 2", 80, [](A& a, const char* t) { return a.DeleteMenuItem(t, 0); }, MenuName},
        {"RenameMenuItem", 80, [](A& a, const char* t) { return a.RenameMenuItem(1, t); }, ItemText},
        {"DisplayStatus", 80, [](A& a, const char* t) { return a.DisplayStatus(t); }, StatusText},
        {"InsertSubMenu, parent", 80, [](A& a, const char* t) { return a.InsertSubMenu(t, "s", 0); }, MenuName},
        {"InsertSubMenu, name", 80, [](A& a, const char* t) { return a.InsertSubMenu("", t, 0); }, SubMenuName},
        {"DeleteSubMenu, parent", 80, [](A& a, const char* t) { return a.DeleteSubMenu(t, "s"); }, MenuName},
        {"DeleteSubMenu, name", 80, [](A& a, const char* t) { return a.DeleteSubMenu("", t); }, SubMenuName},
        {"EnableSubMenu, parent", 80, [](A& a, const char* t) { return a.EnableSubMenu(t, "s", 1); }, MenuName},
        {"EnableSubMenu, name", 80, [](A& a, const char* t) { return a.EnableSubMenu("", t, 1); }, SubMenuName},
        {"SetHomePlugin", 80, [](A& a, const char* t) { return a.SetHomePlugin(t); }, HomePluginName},
        {"InsertTrayMenuItem 4, submenu", 80, [](A& a, const char* t) { return a.InsertTrayMenuItem(t, "x", 1, -1); },
         MenuName},
        {"InsertTrayMenuItem 4, text", 80, [](A& a, const char* t) { return a.InsertTrayMenuItem("", t, 1, -1); },
         ItemText},
        {"InsertTrayMenuItem 2", 80, [](A& a, const char* t) { return a.InsertTrayMenuItem(t, 1); }, ItemText},
        {"InsertTraySubMenu, parent", 80, [](A& a, const char* t) { return a.InsertTraySubMenu(t, "s", -1); },
         MenuName},
        {"InsertTraySubMenu, name", 80, [](A& a, const char* t) { return a.InsertTraySubMenu("", t, -1); },
         SubMenuName},
        {"DeleteTraySubMenu, parent", 80, [](A& a, const char* t) { return a.DeleteTraySubMenu(t, "s"); }, MenuName},
        {"DeleteTraySubMenu, name", 80, [](A& a, const char* t) { return a.DeleteTraySubMenu("", t); }, SubMenuName},
        {"EnableTraySubMenu, parent", 80, [](A& a, const char* t) { return a.EnableTraySubMenu(t, "s", 0); },
         MenuName},
        {"EnableTraySubMenu, name", 80, [](A& a, const char* t) { return a.EnableTraySubMenu("", t, 0); },
         SubMenuName},
        {"EnableTrayMenuItem 3", 80, [](A& a, const char* t) { return a.EnableTrayMenuItem(t, 0, 1); }, MenuName},
        {"DeleteTrayMenuItem 2", 80, [](A& a, const char* t) { return a.DeleteTrayMenuItem(t, 0); }, MenuName},
        {"RenameTrayMenuItem", 80, [](A& a, const char* t) { return a.RenameTrayMenuItem(1, t); }, ItemText},
        {"InsertTrayExitMenuItem", 80, [](A& a, const char* t) { return a.InsertTrayExitMenuItem(t, 1, -1, 0); },
         ItemText},
        {"CheckTrayMenuRadioItem 4", 80, [](A& a, const char* t) { return a.CheckTrayMenuRadioItem(t, 0, 1, 0); },
         MenuName},
        {"SetTrayText", 256, [](A& a, const char* t) { return a.SetTrayText(t); }, TooltipText},
        {"SetTrayBalloon, text 1", 256,
         [](A& a, const char* t) { return a.SetTrayBalloon(t, "x", 0, 0, 0, 0, 0, 0, 0, 0, nullptr); }, BalloonText1},
        {"SetTrayBalloon, text 2", 256,
         [](A& a, const char* t) { return a.SetTrayBalloon("x", t, 0, 0, 0, 0, 0, 0, 0, 0, nullptr); }, BalloonText2},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return arguments;
}

void KeepBalloonTexts(RecordingWindow& window) {
    // This replaces any answer set on the window before, so other requests then return their
    // preset values.
    window.SetAnswer([](CFrameworkAccess&, UINT command, WPARAM wParam) {
        // For other commands wParam does not point to a balloon record and must not be read as
        // one.
        if (command != 33019) return;
        auto* record = reinterpret_cast<CBalloonDataObject*>(wParam);
        // Copies the whole array, so bytes after the terminator are kept too. Both copies come
        // before the slot call, after which the record is not touched again.
        std::memcpy(g_balloonText1, record->m_data.text1, sizeof g_balloonText1);
        std::memcpy(g_balloonText2, record->m_data.text2, sizeof g_balloonText2);
        CallSlot<void*>(record, 1, 1u);
    });
}
