// What a user's pick names in the tray menu, and the tray as the demo shows
// it: ids to pick by, and whose icon is shown.
#include <gtest/gtest.h>
#include <string>
#include "DemoTrayView.h"
#include "HostFramework.h"
#include "TrayPick.h"

namespace {
// Two submenus, a separator, a checked radio item, a disabled one, and two
// items that share a label.
void BuildTray(CFrameworkAccess& access) {
    // An ampersand marks the access key and is not shown, so this label reads "WiFi On" on screen.
    access.InsertTrayMenuItem("", "Wi&Fi On", 34787, -1);
    // An empty text with id 0 makes a separator, which the demo shows as "----".
    access.InsertTrayMenuItem("", "", 0, -1);
    access.InsertTraySubMenu("", "&Show Status", -1);
    // The parent submenu is named by its label as inserted, ampersand included.
    access.InsertTrayMenuItem("&Show Status", "A&utomatic", 40115, -1);
    // A doubled ampersand stands for one that is shown: "Tom & Jerry".
    access.InsertTrayMenuItem("&Show Status", "Tom && Jerry", 40116, -1);
    access.InsertTraySubMenu("", "&Connect WiFi", -1);
    access.InsertTrayMenuItem("&Connect WiFi", "Home", 34800, -1);
    // Same label as the item in the submenu but another id, which makes a pick by "Home"
    // ambiguous.
    access.InsertTrayMenuItem("", "Home", 36120, -1);
    access.InsertTrayMenuItem("", "Disabled", 34827, -1);
    access.EnableTrayMenuItem(34827, FALSE);
}

TEST(TrayPick, NamesAnItemByIdOrByLabelShownOrAsGiven) {
    CHostFramework host;
    BuildTray(*host.Access());
    struct Row {
        const char* pick;
        UINT id;
    };
    // Ids are read as decimal, so "034800" with its leading zero is 34800 and not an octal number.
    // "Disabled" is found as well: the lookup does not judge whether an item can be picked; the
    // pick loop refuses it afterwards.
    const Row rows[] = {
        {"WiFi On", 34787},      {"Wi&Fi On", 34787},  {"34787", 34787}, {"Automatic", 40115},
        {"A&utomatic", 40115},   {"40115", 40115},     {"Tom & Jerry", 40116}, {"Tom && Jerry", 40116},
        {"36120", 36120},        {"Disabled", 34827},  {"034800", 34800},
    };
    for (const Row& row : rows) {
        UINT id = 0;
        std::string error;
        EXPECT_TRUE(FindPickedItem(host.Tray().Menu(), row.pick, &id, &error)) << row.pick << ": " << error;
        EXPECT_EQ(id, row.id) << row.pick;
    }
}

TEST(TrayPick, UnknownAmbiguousAndSubmenuPicksAreErrors) {
    CHostFramework host;
    BuildTray(*host.Access());
    struct Row {
        const char* pick;
        const char* error;
    };
    // Case and trailing spaces count. A pick made of digits is reported as an unknown id, other
    // text as an unknown label. Neither "----" nor "0" reaches the separator, though it was
    // inserted with id 0. 4294967296 is 2 to the 32nd and would wrap to 0 in a 32-bit id; the
    // longer number does not fit 64 bits either. Both must be unknown instead of wrapping.
    const Row rows[] = {
        {"wifi on", "unknown pick \"wifi on\": no item of the tray menu has that label"},
        {"WiFi On ", "unknown pick \"WiFi On \": no item of the tray menu has that label"},
        {"Nope", "unknown pick \"Nope\": no item of the tray menu has that label"},
        {"", "unknown pick \"\": no item of the tray menu has that label"},
        {"----", "unknown pick \"----\": no item of the tray menu has that label"},
        {"12345", "unknown pick \"12345\": no item of the tray menu has that id"},
        {"0", "unknown pick \"0\": no item of the tray menu has that id"},
        {"4294967296", "unknown pick \"4294967296\": no item of the tray menu has that id"},
        {"99999999999999999999999", "unknown pick \"99999999999999999999999\": no item of the tray menu has that id"},
        {"Home", "pick \"Home\" names 2 items: pick one by its id"},
        {"Show Status", "pick \"Show Status\" opens a submenu: pick one of its items"},
        {"&Connect WiFi", "pick \"&Connect WiFi\" opens a submenu: pick one of its items"},
    };
    for (const Row& row : rows) {
        // A value that no item has, so the check below shows that a failed lookup leaves the
        // caller's id alone.
        UINT id = 7;
        std::string error;
        EXPECT_FALSE(FindPickedItem(host.Tray().Menu(), row.pick, &id, &error)) << row.pick;
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(id, 7u) << row.pick;
    }
}

TEST(DemoTrayView, ShowsIdsMarksAndWhoseIconItIs) {
    CHostFramework host;
    CFrameworkAccess& access = *host.Access();
    BuildTray(access);
    // The first two arguments are the range of the radio group, the third is the item to mark:
    // 40115 gets "(*)" and 40116 stays plain.
    access.CheckTrayMenuRadioItem(40115, 40116, 40115);
    access.SetDefaultTrayMenuItem(34787);
    // A stock system icon that the demo view attributes to the WiMAX sample.
    access.SetTrayIcon(::LoadIconA(nullptr, IDI_WARNING));
    access.SetTrayText("WiMAX: radio off");

    const std::string tray = ShowDemoTray(host.Tray());
    // The first line holds the icon's handle value, which is not fixed, so it is cut off and
    // checked apart; all the other lines are compared exactly.
    const std::string menu = tray.substr(tray.find('\n') + 1);
    EXPECT_EQ(menu,
              "tooltip: \"WiMAX: radio off\"\n"
              "menu:\n"
              "    WiFi On [34787] (default)\n"
              "    ----\n"
              "    Show Status >\n"
              "(*)     Automatic [40115]\n"
              "        Tom & Jerry [40116]\n"
              "    Connect WiFi >\n"
              "        Home [34800]\n"
              "    Home [36120]\n"
              "    Disabled [34827] (disabled)\n");
    EXPECT_EQ(tray.substr(0, tray.find('\n')).rfind("icon: 0x", 0), 0u);
    EXPECT_NE(tray.find(" (WiMAX)\n"), std::string::npos) << tray;

    // A stock icon that the view attributes to none of the samples.
    access.SetTrayIcon(::LoadIconA(nullptr, IDI_ERROR));
    access.HideTrayIcon(TRUE);
    const std::string unknown = ShowDemoTray(host.Tray());
    EXPECT_NE(unknown.find("icon: 0x"), std::string::npos);
    // The first " (" in the text must be the one that opens "(hidden)", so no owner stands between
    // the handle and that mark. The default item also has a " (", so a missing "(hidden)" cannot
    // pass by both searches failing.
    EXPECT_EQ(unknown.find(" ("), unknown.find(" (hidden)\n")) << "no owner for a foreign icon: " << unknown;
    EXPECT_EQ(host.RenderTray().find('['), std::string::npos) << "the plain rendering shows no ids";
}
}  // namespace
