// The combined tray menu as the tray window builds it while it is created:
// the host's requests, the tree a user then sees, the two counts left in the
// coexistence object, and the removal of "WiFi and WiMAX On" on a combined
// adapter.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CombinedTrayFixture.h"
#include "TrayRequests.h"

namespace {
using namespace tray_test;

// The 24 steps are 19 items and 5 submenu headers; the five requests after them are the refresh.
// Item's first argument is the label of the parent submenu, empty for the top level, so a submenu
// has to be requested before the items that name it. An entry with empty text and id 0 is a
// separator.
TEST(CombinedMenu, AllThreeSubPlugInsGiveTheTwentyFourStepsThenTheFirstRefresh) {
    CombinedTray fixture;
    fixture.AddContext(WIFI);
    fixture.AddContext(WIMAX);
    fixture.AddContext(PAN);
    ASSERT_TRUE(fixture.Create());
    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(), {
        Item("", "Configure Wi&Fi", 34786),
        Item("", "Configure Wi&MAX", 36010),
        Item("", "Configure &Ostrel Technology", 38010),
        Item("", "", 0),
        SubMenu("&Turn Wireless On/Off"),
        Item("&Turn Wireless On/Off", "Wi&Fi On", 34787),
        Item("&Turn Wireless On/Off", "Wi&MAX On", 36101),
        Item("&Turn Wireless On/Off", "WiFi and WiMAX &On", 40110),
        Item("&Turn Wireless On/Off", "", 0),
        Item("&Turn Wireless On/Off", "WiFi and WiMAX O&ff", 40111),
        Item("", "", 0),
        SubMenu("&Show Status"),
        Item("&Show Status", "Wi&Fi Status Only", 40112),
        Item("&Show Status", "Wi&MAX Status Only", 40113),
        Item("&Show Status", "&Ostrel Status Only", 40114),
        Item("&Show Status", "", 0),
        Item("&Show Status", "&Automatic", 40115),
        Item("", "", 0),
        SubMenu("&Connect WiFi"),
        SubMenu("Connect WiMA&X"),
        Item("", "", 0),
        SubMenu("Ostrel &Technology"),
        Item("Ostrel &Technology", "&Enable", 38101),
        Item("Ostrel &Technology", "&Disable", 38102),
        // No sub-plug-in has a window yet: check marks and the default item only.
        Check(40115, 1),
        Check(40112, 0),
        Check(40113, 0),
        Check(40114, 0),
        Default(34786),
    }));
    // Twelve top-level entries: 3 Configure items, 4 separators and 5 submenu headers. Items
    // inside a submenu do not count here.
    EXPECT_EQ(fixture.Coexistence().GetTopMenuPos(), 12u);
    // The radio submenu's own entries: three On items, a separator and the Off item.
    EXPECT_EQ(fixture.Coexistence().GetRadioMenuPos(), 5u);
}

// One list of sub-plug-in kinds and what it must lead to. Both counts include separators;
// topLevelCount also includes submenu headers but not what is inside them.
struct MenuCase {
    const char* what;
    std::vector<UINT> kinds;
    UINT topLevelCount;
    UINT radioCount;
    const char* menu;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MenuCase; without it a failing case would be reported as raw bytes instead of its
// description.
void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.what; }

class CombinedMenuTree : public testing::TestWithParam<MenuCase> {};

// The contexts carry a kind but no window, so the expected text is the state before a status is
// known: Automatic is checked and the first Configure item is the default.
TEST_P(CombinedMenuTree, AsTheUserSeesItWithBothCounts) {
    const MenuCase& c = GetParam();
    CombinedTray fixture;
    for (UINT kind : c.kinds) fixture.AddContext(kind);
    ASSERT_TRUE(fixture.Create());
    EXPECT_EQ(fixture.Menu(), c.menu);
    EXPECT_EQ(fixture.Coexistence().GetTopMenuPos(), c.topLevelCount);
    EXPECT_EQ(fixture.Coexistence().GetRadioMenuPos(), c.radioCount);
}

// The counts follow from the text: WiMAX and PAN gives 2 Configure items, 4 separators and 4
// submenu headers, hence 10. WiFi and PAN has no WiMAX On item, so its radio count is 4 instead of
// 5. The second case lists PAN first, yet its entries still follow those of WiFi and WiMAX, so the
// menu order does not depend on the order of the list.
INSTANTIATE_TEST_SUITE_P(
    Lists, CombinedMenuTree,
    testing::Values(
        MenuCase{"WiFi and WiMAX", {WIFI, WIMAX}, 9, 5,
                 "    Configure WiFi (default)\n"
                 "    Configure WiMAX\n"
                 "    ----\n"
                 "    Turn Wireless On/Off >\n"
                 "        WiFi On\n"
                 "        WiMAX On\n"
                 "        WiFi and WiMAX On\n"
                 "        ----\n"
                 "        WiFi and WiMAX Off\n"
                 "    ----\n"
                 "    Show Status >\n"
                 "        WiFi Status Only\n"
                 "        WiMAX Status Only\n"
                 "        ----\n"
                 "[x]     Automatic\n"
                 "    ----\n"
                 "    Connect WiFi >\n"
                 "    Connect WiMAX >\n"},
        MenuCase{"WiFi, WiMAX and PAN", {PAN, WIFI, WIMAX}, 12, 5,
                 "    Configure WiFi (default)\n"
                 "    Configure WiMAX\n"
                 "    Configure Ostrel Technology\n"
                 "    ----\n"
                 "    Turn Wireless On/Off >\n"
                 "        WiFi On\n"
                 "        WiMAX On\n"
                 "        WiFi and WiMAX On\n"
                 "        ----\n"
                 "        WiFi and WiMAX Off\n"
                 "    ----\n"
                 "    Show Status >\n"
                 "        WiFi Status Only\n"
                 "        WiMAX Status Only\n"
                 "        Ostrel Status Only\n"
                 "        ----\n"
                 "[x]     Automatic\n"
                 "    ----\n"
                 "    Connect WiFi >\n"
                 "    Connect WiMAX >\n"
                 "    ----\n"
                 "    Ostrel Technology >\n"
                 "        Enable\n"
                 "        Disable\n"},
        // No WiFi: PAN's radio is switched by the WiFi item, and the WiMAX
        // radio is the one shown at first.
        MenuCase{"WiMAX and PAN", {WIMAX, PAN}, 10, 5,
                 "    Configure WiMAX (default)\n"
                 "    Configure Ostrel Technology\n"
                 "    ----\n"
                 "    Turn Wireless On/Off >\n"
                 "        WiFi On\n"
                 "        WiMAX On\n"
                 "        WiFi and WiMAX On\n"
                 "        ----\n"
                 "        WiFi and WiMAX Off\n"
                 "    ----\n"
                 "    Show Status >\n"
                 "        WiMAX Status Only\n"
                 "        Ostrel Status Only\n"
                 "        ----\n"
                 "[x]     Automatic\n"
                 "    ----\n"
                 "    Connect WiMAX >\n"
                 "    ----\n"
                 "    Ostrel Technology >\n"
                 "        Enable\n"
                 "        Disable\n"},
        MenuCase{"WiFi and PAN", {WIFI, PAN}, 10, 4,
                 "    Configure WiFi (default)\n"
                 "    Configure Ostrel Technology\n"
                 "    ----\n"
                 "    Turn Wireless On/Off >\n"
                 "        WiFi On\n"
                 "        WiFi and WiMAX On\n"
                 "        ----\n"
                 "        WiFi and WiMAX Off\n"
                 "    ----\n"
                 "    Show Status >\n"
                 "        WiFi Status Only\n"
                 "        Ostrel Status Only\n"
                 "        ----\n"
                 "[x]     Automatic\n"
                 "    ----\n"
                 "    Connect WiFi >\n"
                 "    ----\n"
                 "    Ostrel Technology >\n"
                 "        Enable\n"
                 "        Disable\n"},
        // Not combined: the sub-plug-in's tray is its own.
        MenuCase{"a single sub-plug-in", {WIMAX}, 0, 0, ""}));

// No submenu can be made through it, so the items meant for the submenus
// fail at the host too.
class NoSubMenuAccess : public CFrameworkAccess {
public:
    using CFrameworkAccess::CFrameworkAccess;
    // Answers without calling the base class, so the submenu request does not reach the host. The
    // item insertions are inherited unchanged and do reach it, naming a submenu the host does not
    // have.
    FrameworkResult InsertTraySubMenu(const char*, const char*, int) override { return FWK_E_FAIL; }
};

TEST(CombinedMenu, FailedInsertionsChangeNeitherTheSequenceNorTheCounts) {
    CombinedTray fixture("RuvoTray.dll", [](HWND window) { return std::make_unique<NoSubMenuAccess>(window); });
    fixture.AddContext(WIFI);
    fixture.AddContext(WIMAX);
    fixture.AddContext(PAN);
    ASSERT_TRUE(fixture.Create());
    int items = 0, failed = 0;
    for (const HostRequest& request : fixture.Host().Requests()) {
        // Skips check marks, the default item and whatever else is not an item insertion.
        if (request.command != 33024) continue;
        ++items;
        if (request.result == FAIL) ++failed;
    }
    EXPECT_EQ(items, 19) << "every item was still asked for";
    // 5 radio entries, 5 status entries and 2 PAN entries name a missing submenu. The other 7,
    // three Configure items and four separators, sit at the top level and succeed.
    EXPECT_EQ(failed, 12) << "those of the radio, status and PAN submenus";
    // The same 12 and 5 as with a working host: the counts record the steps taken, not the
    // insertions that succeeded.
    EXPECT_EQ(fixture.Coexistence().GetTopMenuPos(), 12u);
    EXPECT_EQ(fixture.Coexistence().GetRadioMenuPos(), 5u);
}

// With one context there is no combined menu, so neither creation, nor the removal, nor a menu
// command may produce a request. The log is read after all three, so one comparison covers them.
TEST(CombinedMenu, ASingleSubPlugInSendsTheHostNothing) {
    CombinedTray fixture;
    fixture.AddContext(WIFI);
    ASSERT_TRUE(fixture.Create());
    fixture.Tray().RemoveBothRadiosOnItem();
    fixture.Send(WM_COMMAND, 40120);
    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(), {}));
}

TEST(CombinedMenu, LabelsComeFromTheCurrentResources) {
    CombinedTray fixture("OznyDEU.dll");
    fixture.AddContext(WIFI);
    fixture.AddContext(WIMAX);
    ASSERT_TRUE(fixture.Create());
    const std::vector<HostRequest>& requests = fixture.Host().Requests();
    // A fatal check, because the lines below index the vector; with too few requests they would
    // read past its end.
    ASSERT_GE(requests.size(), 6u);
    EXPECT_EQ(requests[0].fields, "menu=\"\" text=\"Wi&Fi konfigurieren\" id=34786 position=-1");
    EXPECT_EQ(requests[3].fields, "menu=\"\" submenu=\"&Drahtlos ein/aus\" position=-1");
    // The translated label is also the key that ties an item to its submenu, so both requests must
    // carry the same text. The command id stays 34787 in either language.
    EXPECT_EQ(requests[4].fields, "menu=\"&Drahtlos ein/aus\" text=\"Wi&Fi ein\" id=34787 position=-1");
}

// RemoveBothRadiosOnItem after the sub-plug-ins started, with the radio
// count they left.
struct RemovalCase {
    const char* what;
    bool xorAdapter;
    // Written over the count that Create left, to stand for entries the sub-plug-ins added since:
    // 7 means two more than the 5 built.
    UINT radioCountBefore;
    int calls;
    std::vector<ExpectedRequest> requests;
    UINT radioCountAfter;
    bool itemShown;
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.what; }

class CombinedMenuRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(CombinedMenuRemoval, OnACombinedAdapterBothRadiosOnGoes) {
    const RemovalCase& c = GetParam();
    CombinedTray fixture;
    fixture.AddContext(WIFI);
    fixture.AddContext(WIMAX);
    ASSERT_TRUE(fixture.Create());
    fixture.Host().ClearRequests();
    // Set after Create, so the item is already in the menu whichever adapter the case has.
    fixture.Coexistence().SetXORAdapter(c.xorAdapter);
    fixture.Coexistence().SetRadioMenuPos(c.radioCountBefore);

    for (int i = 0; i < c.calls; ++i) fixture.Tray().RemoveBothRadiosOnItem();
    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(), c.requests));
    EXPECT_EQ(fixture.Coexistence().GetRadioMenuPos(), c.radioCountAfter);
    // The label is searched without its ampersand, as Menu renders it. The Off item differs in its
    // last word and does not match.
    EXPECT_EQ(fixture.Menu().find("WiFi and WiMAX On") != std::string::npos, c.itemShown);
    EXPECT_EQ(fixture.Coexistence().GetTopMenuPos(), 9u) << "the top level is untouched";
}

// A removal takes one off the count it finds, so 7 becomes 6 and is not reset to 4. In the third
// case the second call asks for an item that is already gone: the host answers FAIL, yet the count
// falls again, from 5 to 4 to 3. Separate adapters send nothing and keep 5.
INSTANTIATE_TEST_SUITE_P(
    Adapters, CombinedMenuRemoval,
    testing::Values(
        RemovalCase{"combined adapter", true, 5, 1, {{33027, "id=40110", OK}}, 4, false},
        RemovalCase{"the count the sub-plug-ins left", true, 7, 1, {{33027, "id=40110", OK}},
                    6, false},
        RemovalCase{"whatever the host answered", true, 5, 2,
                    {{33027, "id=40110", OK},
                     {33027, "id=40110", FAIL}},
                    3, false},
        RemovalCase{"separate adapters", false, 5, 1, {}, 5, true}));

TEST(CombinedMenu, TheRemovalLeavesTheRestOfTheRadioSubmenu) {
    CombinedTray fixture;
    fixture.AddContext(WIFI);
    fixture.AddContext(WIMAX);
    ASSERT_TRUE(fixture.Create());
    fixture.Tray().RemoveBothRadiosOnItem();
    const std::string menu = fixture.Menu();
    // One contiguous block, so the separator must survive between the On items and Off, with
    // nothing left in the removed item's place.
    EXPECT_NE(menu.find("    Turn Wireless On/Off >\n"
                        "        WiFi On\n"
                        "        WiMAX On\n"
                        "        ----\n"
                        "        WiFi and WiMAX Off\n"),
              std::string::npos)
        << menu;
}
}  // namespace
