// The host stand-in's tray menu, driven through the host's access object as
// a plug-in drives it: each family of requests is checked as the sequence
// the host recorded and as the menu a user then sees.
#include <gtest/gtest.h>
#include "HostFramework.h"
#include "RequestSequence.h"

namespace {
constexpr FrameworkResult OK = 0x462CA;
// Expected when a request names an id, position or menu that is not there. Such a request is
// recorded but leaves the menu as it was.
constexpr FrameworkResult FAIL = 0x800462CB;

// Returns what follows the heading; the 6 is the length of "menu:\n". The rendering must contain
// that heading, since the result of find is used unchecked.
std::string MenuOf(const CHostFramework& host) {
    const std::string tray = host.RenderTray();
    return tray.substr(tray.find("menu:\n") + 6);
}

// A small tray: two items, a separator, a submenu with three radio
// candidates around a separator, and an exit item.
void BuildSampleTray(CFrameworkAccess& access) {
    // Position -1 appends. The top level becomes Open 0, Status 1, separator 2, Radios 3 and Exit
    // 4, and the tests below address entries by these positions.
    access.InsertTrayMenuItem("", "&Open", 100, -1);
    access.InsertTrayMenuItem("", "Status", 101, -1);
    access.InsertTrayMenuItem("", "", 0, -1);
    // The submenu has to exist before the items that name it, since a request for an unknown menu
    // fails. Its name is matched with the ampersand in it.
    access.InsertTraySubMenu("", "&Radios", -1);
    access.InsertTrayMenuItem("&Radios", "WiFi On", 200, -1);
    access.InsertTrayMenuItem("&Radios", "WiMAX On", 201, -1);
    // A separator takes a position like an item does, so "All Off" is at 3 and not at 2.
    access.InsertTrayMenuItem("&Radios", "", 0, -1);
    access.InsertTrayMenuItem("&Radios", "All Off", 202, -1);
    access.InsertTrayExitMenuItem("E&xit", 900, -1, 7);
}
}  // namespace

TEST(HostTrayMenu, InsertsItemsSeparatorsAndSubmenusByNameAndPosition) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    // The top level grows step by step: Second; First, Second; then Last at the end, because 99 is
    // past it. "&Connect" at 2 lands between Second and Last.
    a.InsertTrayMenuItem("", "Second", 2, -1);
    a.InsertTrayMenuItem("", "First", 1, 0);
    a.InsertTrayMenuItem("", "Last", 9, 99);
    a.InsertTraySubMenu("", "&Connect", 2);
    a.InsertTraySubMenu("&Connect", "Profiles", -1);
    // The menu is found by its name alone, although "Profiles" sits one level down inside
    // "&Connect".
    a.InsertTrayMenuItem("Profiles", "Home", 30, -1);
    // The name is already in use one level down, so no second "Profiles" appears at the top.
    a.InsertTraySubMenu("", "Profiles", 0);
    // A null text arrives as an empty one and makes a separator, here between First and Second.
    a.InsertTrayMenuItem("", nullptr, 0, 1);
    a.InsertTrayMenuItem("Nowhere", "Lost", 40, -1);
    a.InsertTraySubMenu("Nowhere", "Lost", -1);
    // This overload takes only a text and an id, goes out as its own command 33016, and adds to
    // the end of the top level.
    a.InsertTrayMenuItem("Appended", 50);
    // Inserted at 1, the exit item pushes the separator that was there to 2.
    a.InsertTrayExitMenuItem("E&xit", 900, 1, 7);

    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33024, "menu=\"\" text=\"Second\" id=2 position=-1", OK},
        {33024, "menu=\"\" text=\"First\" id=1 position=0", OK},
        {33024, "menu=\"\" text=\"Last\" id=9 position=99", OK},
        {33023, "menu=\"\" submenu=\"&Connect\" position=2", OK},
        {33023, "menu=\"&Connect\" submenu=\"Profiles\" position=-1", OK},
        {33024, "menu=\"Profiles\" text=\"Home\" id=30 position=-1", OK},
        // An existing name is reused: success, nothing inserted.
        {33023, "menu=\"\" submenu=\"Profiles\" position=0", OK},
        {33024, "menu=\"\" text=\"\" id=0 position=1", OK},
        {33024, "menu=\"Nowhere\" text=\"Lost\" id=40 position=-1", FAIL},
        {33023, "menu=\"Nowhere\" submenu=\"Lost\" position=-1", FAIL},
        {33016, "id=50 text=\"Appended\"", OK},
        {33028, "text=\"E&xit\" id=900 position=1 value=7", OK},
    }));
    EXPECT_EQ(MenuOf(host),
              "    First\n"
              "    Exit\n"
              "    ----\n"
              "    Second\n"
              "    Connect >\n"
              "        Profiles >\n"
              "            Home\n"
              "    Last\n"
              "    Appended\n");
}

TEST(HostTrayMenu, ItemRequestsByIdAndByPosition) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    BuildSampleTray(a);
    // Drops the nine requests that built the tray, so the expected sequence starts with this
    // test's first call.
    host.ClearRequests();

    a.EnableTrayMenuItem(101, 0);
    // Position 3 in "&Radios" is "All Off", as the separator before it counts.
    a.EnableTrayMenuItem("&Radios", 3, 0);
    a.RenameTrayMenuItem(100, "&Open Manager");
    // A check value of 5 is recorded as check=1.
    a.CheckTrayMenuItem(101, 5);
    // Takes out the top-level separator, which is why the menu below shows Status directly
    // followed by Radios.
    a.DeleteTrayMenuItem("", 2);
    a.DeleteTrayMenuItem(900);
    a.SetDefaultTrayMenuItem(101);
    // The default mark moves: Status had it after the call before, and the final menu shows it on
    // Open alone.
    a.SetDefaultTrayMenuItem(100);
    // Unknown ids and positions change nothing.
    a.EnableTrayMenuItem(555, 1);
    a.RenameTrayMenuItem(555, "x");
    a.CheckTrayMenuItem(555, 1);
    a.DeleteTrayMenuItem(555);
    // The submenu has four entries at 0 to 3, so 4 is the first position past its end.
    a.DeleteTrayMenuItem("&Radios", 4);
    a.SetDefaultTrayMenuItem(555);

    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33026, "id=101 enable=0", OK},
        {33040, "menu=\"&Radios\" position=3 enable=0", OK},
        {33030, "id=100 text=\"&Open Manager\"", OK},
        {33039, "id=101 check=1", OK},
        {33032, "menu=\"\" position=2", OK},
        {33027, "id=900", OK},
        {33045, "id=101", OK},
        {33045, "id=100", OK},
        {33026, "id=555 enable=1", FAIL},
        {33030, "id=555 text=\"x\"", FAIL},
        {33039, "id=555 check=1", FAIL},
        {33027, "id=555", FAIL},
        {33032, "menu=\"&Radios\" position=4", FAIL},
        {33045, "id=555", FAIL},
    }));
    EXPECT_EQ(MenuOf(host),
              "    Open Manager (default)\n"
              "[x] Status (disabled)\n"
              "    Radios >\n"
              "        WiFi On\n"
              "        WiMAX On\n"
              "        ----\n"
              "        All Off (disabled)\n");
}

TEST(HostTrayMenu, RadioChecksByIdsAndByPositions) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    BuildSampleTray(a);
    host.ClearRequests();

    a.CheckTrayMenuRadioItem(200, 202, 201);
    // The mark stands in the first column, ahead of the submenu's indentation, so the searched
    // text has "(*)" followed by five spaces.
    EXPECT_EQ(MenuOf(host).find("(*)     WiMAX On\n") != std::string::npos, true) << host.RenderTray();
    // Over the whole submenu, separator included, by positions.
    a.CheckTrayMenuRadioItem("&Radios", 0, 3, 3);
    a.CheckTrayMenuRadioItem("&Radios", 0, 3, 2);  // a separator cannot be marked
    a.CheckTrayMenuRadioItem("&Radios", 0, 4, 3);  // past the end
    a.CheckTrayMenuRadioItem("&Radios", 1, 3, 0);  // outside its range
    a.CheckTrayMenuRadioItem("Nowhere", 0, 1, 0);
    // Both ids exist, but 100 is at the top level and 202 in "&Radios". A range has to lie within
    // one menu.
    a.CheckTrayMenuRadioItem(100, 202, 200);  // ids of two menus
    a.CheckTrayMenuRadioItem(200, 202, 555);

    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33046, "firstId=200 lastId=202 checkId=201", OK},
        {33047, "menu=\"&Radios\" firstPosition=0 lastPosition=3 checkPosition=3", OK},
        {33047, "menu=\"&Radios\" firstPosition=0 lastPosition=3 checkPosition=2", FAIL},
        {33047, "menu=\"&Radios\" firstPosition=0 lastPosition=4 checkPosition=3", FAIL},
        {33047, "menu=\"&Radios\" firstPosition=1 lastPosition=3 checkPosition=0", FAIL},
        {33047, "menu=\"Nowhere\" firstPosition=0 lastPosition=1 checkPosition=0", FAIL},
        {33046, "firstId=100 lastId=202 checkId=200", FAIL},
        {33046, "firstId=200 lastId=202 checkId=555", FAIL},
    }));
    // The mark has moved from WiMAX On to All Off, since the range 0 to 3 also covers position 1
    // and clears it. The six refused requests after that change nothing.
    EXPECT_EQ(MenuOf(host),
              "    Open\n"
              "    Status\n"
              "    ----\n"
              "    Radios >\n"
              "        WiFi On\n"
              "        WiMAX On\n"
              "        ----\n"
              "(*)     All Off\n"
              "    Exit\n");
}

TEST(HostTrayMenu, SubmenuRequestsAddressTheParentAndTheName) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    BuildSampleTray(a);
    a.InsertTraySubMenu("&Radios", "More", -1);
    host.ClearRequests();

    // Disabling a submenu does not lock its contents: "More" is still deleted from it two calls
    // later.
    a.EnableTraySubMenu("", "&Radios", 0);
    a.EnableTraySubMenu("", "More", 0);  // not a submenu of the top level
    a.DeleteTraySubMenu("&Radios", "More");
    a.DeleteTraySubMenu("&Radios", "More");
    // "&Radios" exists, but the request fails because the parent it names does not.
    a.DeleteTraySubMenu("Nowhere", "&Radios");
    // Once deleted, a submenu's name no longer finds a menu, so nothing can be added under it.
    a.InsertTrayMenuItem("More", "Gone", 60, -1);

    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33043, "menu=\"\" submenu=\"&Radios\" enable=0", OK},
        {33043, "menu=\"\" submenu=\"More\" enable=0", FAIL},
        {33025, "menu=\"&Radios\" submenu=\"More\"", OK},
        {33025, "menu=\"&Radios\" submenu=\"More\"", FAIL},
        {33025, "menu=\"Nowhere\" submenu=\"&Radios\"", FAIL},
        {33024, "menu=\"More\" text=\"Gone\" id=60 position=-1", FAIL},
    }));
    EXPECT_NE(MenuOf(host).find("    Radios > (disabled)\n"), std::string::npos) << host.RenderTray();
    EXPECT_EQ(MenuOf(host).find("More"), std::string::npos);
}

TEST(HostTrayMenu, ItemTextAnswers) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    BuildSampleTray(a);
    host.ClearRequests();

    char text[80] = {};
    int size = sizeof text;
    EXPECT_EQ(a.GetTrayMenuItemText(201, text, &size), OK);
    EXPECT_STREQ(text, "WiMAX On");
    // The size is passed by address, so it is set back to the full 80 bytes before the next call.
    size = sizeof text;
    EXPECT_EQ(a.GetTrayMenuItemText(555, text, &size), FAIL);
    // The record holds the id asked for and the result, not the text given back.
    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33037, "id=201", OK},
        {33037, "id=555", FAIL},
    }));
}

TEST(HostTrayMenu, UserPickGoesToThePluginWindowAsItsCommand) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    BuildSampleTray(a);
    a.EnableTrayMenuItem(101, 0);

    // Static, because a lambda used as a window procedure cannot capture, while a static local can
    // be reached without capturing.
    static std::vector<WPARAM> commands;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_COMMAND) commands.push_back(wp);
        return ::DefWindowProcA(w, m, wp, lp);
    };
    windowClass.lpszClassName = "HostTestPluginWindow";
    ::RegisterClassA(&windowClass);
    // Created without WS_VISIBLE, so the window receives messages but is not shown.
    HWND plugin = ::CreateWindowExA(0, "HostTestPluginWindow", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);

    EXPECT_FALSE(host.PickTrayMenuItem(100)) << "no plug-in window yet";
    host.SetPluginWindow(plugin);
    EXPECT_TRUE(host.PickTrayMenuItem(100));
    EXPECT_TRUE(host.PickTrayMenuItem(202));
    EXPECT_FALSE(host.PickTrayMenuItem(101)) << "disabled";
    EXPECT_FALSE(host.PickTrayMenuItem(555)) << "unknown";
    // Item 202 is itself still enabled and was picked a moment ago; only the state of the submenu
    // around it has changed.
    a.EnableTraySubMenu("", "&Radios", 0);
    EXPECT_FALSE(host.PickTrayMenuItem(202)) << "inside a disabled submenu";
    // The test runs no message loop of its own, so both commands must have arrived by the time the
    // picks return. The refused picks must have sent nothing.
    EXPECT_EQ(commands, (std::vector<WPARAM>{100, 202}));
    ::DestroyWindow(plugin);
}
