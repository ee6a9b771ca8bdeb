// Whose status the one tray icon shows: the refresh for each display mode
// and active radio, the user's display-mode picks, the refresh that a change
// of the active radio brings, and the settings-changed message.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "CoexistSettingsMessage.h"
#include "CombinedTrayFixture.h"
#include "DeniedWrites.h"
#include "MessagePump.h"
#include "TrayRequests.h"

namespace {
using namespace tray_test;

// The kind is the array index, so slot 0 is filler and kinds 1 to 3 give three different icons. A
// null module makes LoadIconA return shared system icons: each call yields the same handle, which
// lets expected rows compare handle values, and nothing has to be destroyed.
HICON IconOf(UINT kind) {
    const LPCSTR icons[] = {nullptr, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION};
    return ::LoadIconA(nullptr, icons[kind]);
}
// Indexed like IconOf, so both arrays must keep the order of the kind constants. Kind 2 gives
// "WiMAX tip". A kind above 3 would read past the end.
std::string TooltipOf(UINT kind) {
    const char* names[] = {"", "WiFi", "WiMAX", "PAN"};
    return std::string(names[kind]) + " tip";
}

// The four check marks, always in the order 40115, 40112, 40113, 40114.
std::vector<ExpectedRequest> Checks(int automatic, int wiFi, int wiMax, int pan, FrameworkResult wiFiResult = OK) {
    // Only the WiFi row takes a result, because the lists without WiFi make item 40112 fail. A
    // test whose list lacks another kind has to write its four rows out.
    return {Check(40115, automatic), Check(40112, wiFi, wiFiResult), Check(40113, wiMax), Check(40114, pan)};
}
// The shown sub-plug-in's tooltip and icon, then the default item.
std::vector<ExpectedRequest> Shows(UINT kind, UINT defaultItem) {
    // All three rows expect success. Cases where the sub-plug-in is absent or blank use a bare
    // Default row instead.
    return {{33018, "tooltip=\"" + TooltipOf(kind) + "\"", OK},
            {33017, IconField(IconOf(kind)), OK},
            Default(defaultItem)};
}

// The first list is taken by value, so the append changes a private copy and the check marks stay
// ahead of what follows them.
std::vector<ExpectedRequest> Join(std::vector<ExpectedRequest> first, const std::vector<ExpectedRequest>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Contexts of these kinds whose sub-plug-ins set a tooltip and an icon of
// their own (or none, when blank).
void AddShowingContexts(CombinedTray& fixture, const std::vector<UINT>& kinds, bool blank = false) {
    // A blank context is still filed under its kind, so its default item exists while there is no
    // tooltip or icon to show. The string from TooltipOf lives until the end of the call's
    // statement, so the pointer is valid for the call only.
    for (UINT kind : kinds) {
        CPluginContext& context = fixture.AddContext(kind);
        context.SetLastTrayText(blank ? "" : TooltipOf(kind).c_str());
        context.SetLastTrayIcon(blank ? nullptr : IconOf(kind));
    }
}

// One row of the refresh table. The kinds become contexts in list order, the mode is stored before
// the window exists, and the radio is set in the arbiter after creation.
struct StatusCase {
    const char* what;
    std::vector<UINT> kinds;
    bool blank;
    // 0 is automatic, and 1, 2 and 3 fix WiFi, WiMAX and PAN. For the values above 3 in the table
    // no check mark is sent and only 34786 is made the default.
    DWORD storedMode;
    // It decides the outcome only in mode 0. The rows with a fixed mode name a different radio on
    // purpose, for example mode 1 with radio 2, to show that it has no influence there.
    UINT activeRadio;
    std::vector<ExpectedRequest> refresh;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.what; }

// An absent WiFi sub-plug-in is treated differently by mode. In automatic mode with radio 1 the
// check of 40112 fails and PAN is shown with default 38010. In mode 1 the same check fails, no
// tooltip or icon follows, and making 34786 the default fails too.
std::vector<StatusCase> StatusCases() {
    const std::vector<UINT> all = {WIFI, WIMAX, PAN};
    const std::vector<UINT> noWiFi = {WIMAX, PAN};
    return {
        {"automatic, WiFi active", all, false, 0, 1, Join(Checks(1, 0, 0, 0), Shows(WIFI, 34786))},
        {"automatic, WiMAX active", all, false, 0, 2, Join(Checks(1, 0, 0, 0), Shows(WIMAX, 36010))},
        // PAN's own radio shows the WiMAX context, not the PAN one.
        {"automatic, PAN active", all, false, 0, 3, Join(Checks(1, 0, 0, 0), Shows(WIMAX, 36010))},
        {"automatic, no active radio", all, false, 0, 0, Join(Checks(1, 0, 0, 0), Shows(WIMAX, 36010))},
        {"automatic, WiFi active without WiFi", noWiFi, false, 0, 1,
         Join(Checks(1, 0, 0, 0, FAIL), Shows(PAN, 38010))},
        {"WiFi only", all, false, 1, 2, Join(Checks(0, 1, 0, 0), Shows(WIFI, 34786))},
        {"WiMAX only", all, false, 2, 1, Join(Checks(0, 0, 1, 0), Shows(WIMAX, 36010))},
        {"PAN only", all, false, 3, 1, Join(Checks(0, 0, 0, 1), Shows(PAN, 38010))},
        // The host has no 34786 to make the default.
        {"WiFi only without WiFi", noWiFi, false, 1, 2, Join(Checks(0, 1, 0, 0, FAIL), {Default(34786, FAIL)})},
        {"a source without tooltip or icon", all, true, 2, 1, Join(Checks(0, 0, 1, 0), {Default(36010)})},
        {"a stored mode of 7", all, false, 7, 2, {Default(34786)}},
        {"a stored mode of 4", all, false, 4, 2, {Default(34786)}},
        {"a stored mode at its highest", all, false, 0xFFFFFFFF, 1, {Default(34786)}},
        {"automatic, active radio at its highest", all, false, 0, 0xFFFFFFFF,
         Join(Checks(1, 0, 0, 0), Shows(WIMAX, 36010))},
    };
}

// Holds no state, since each case builds its own CombinedTray. The instantiated suite is named
// Modes/TrayStatusRefresh, so the plain TEST below can reuse the name.
class TrayStatusRefresh : public testing::TestWithParam<StatusCase> {};

TEST_P(TrayStatusRefresh, ChecksTheModeThenShowsThePickedSubPlugIn) {
    const StatusCase& c = GetParam();
    CombinedTray fixture;
    // Mode and contexts have to be in place before Create. The requests made during creation are
    // then cleared, which leaves only those of the refresh to compare.
    SetUserChoice("ShowTrayStatus", c.storedMode);
    AddShowingContexts(fixture, c.kinds, c.blank);
    ASSERT_TRUE(fixture.Create());
    fixture.Host().ClearRequests();
    // Where the radio reports would have left the arbiter.
    fixture.Coexistence().m_nActiveRadio = c.activeRadio;

    // A sent command runs the refresh before Send returns, so no message pump is needed. The
    // answer 1 means that the command was handled.
    EXPECT_EQ(fixture.Send(WM_COMMAND, 40120), 1);
    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(), c.refresh));
}

INSTANTIATE_TEST_SUITE_P(Modes, TrayStatusRefresh, testing::ValuesIn(StatusCases()));

TEST(TrayStatusRefresh, AChangeOfTheActiveRadioRefreshesOnceThePostArrives) {
    CombinedTray fixture;
    AddShowingContexts(fixture, {WIFI, WIMAX});
    ASSERT_TRUE(fixture.Create());
    fixture.Host().ClearRequests();

    // The change only queues command 40120, so the host sees nothing until the queue is pumped.
    fixture.Coexistence().SetRadioState(WIMAX, 1);
    EXPECT_TRUE(fixture.Host().Requests().empty()) << "40120 is posted";
    PumpMessages();
    // Without a PAN context item 40114 does not exist and its check fails, while the refresh still
    // goes on to the tooltip and icon. Checks cannot express a PAN failure, hence the rows written
    // out.
    EXPECT_TRUE(RequestsMatch(
        fixture.Host().Requests(),
        Join({Check(40115, 1), Check(40112, 0), Check(40113, 0), Check(40114, 0, FAIL)}, Shows(WIMAX, 36010))));
    EXPECT_EQ(fixture.Host().Tray().Tooltip(), "WiMAX tip");
}

struct PickCase {
    const char* what;
    UINT item;
    DWORD storedBefore;
    DWORD stored;
    std::vector<ExpectedRequest> refresh;
    bool storeFails = false;  // the user's key takes no writes: the choice lives in memory only
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << c.what; }

class TrayStatusPick : public testing::TestWithParam<PickCase> {};

TEST_P(TrayStatusPick, StoresTheUsersChoiceAndRefreshes) {
    const PickCase& c = GetParam();
    CombinedTray fixture;
    SetUserChoice("ShowTrayStatus", c.storedBefore);
    AddShowingContexts(fixture, {WIFI, WIMAX, PAN});
    ASSERT_TRUE(fixture.Create());
    fixture.Host().ClearRequests();
    std::optional<DeniedWrites> denied;
    if (c.storeFails) denied.emplace(HKEY_CURRENT_USER, kUserChoicesKey);

    ASSERT_TRUE(fixture.Host().PickTrayMenuItem(c.item));
    DWORD stored = 99;
    ASSERT_TRUE(ReadUserChoice("ShowTrayStatus", &stored));
    EXPECT_EQ(stored, c.storeFails ? c.storedBefore : c.stored);
    EXPECT_EQ(fixture.Coexistence().GetShowTrayStatus(), c.stored);
    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(), c.refresh));
}

INSTANTIATE_TEST_SUITE_P(
    Items, TrayStatusPick,
    testing::Values(PickCase{"WiFi status only", 40112, 0, 1, Join(Checks(0, 1, 0, 0), Shows(WIFI, 34786))},
                    PickCase{"WiMAX status only", 40113, 0, 2, Join(Checks(0, 0, 1, 0), Shows(WIMAX, 36010))},
                    PickCase{"Ostrel status only", 40114, 0, 3, Join(Checks(0, 0, 0, 1), Shows(PAN, 38010))},
                    PickCase{"automatic", 40115, 2, 0, Join(Checks(1, 0, 0, 0), Shows(WIFI, 34786))},
                    PickCase{"WiMAX status only, not stored", 40113, 0, 2,
                             Join(Checks(0, 0, 1, 0), Shows(WIMAX, 36010)), true}));

TEST(TrayStatusSettings, TheMessageIsRegisteredByNameWhenTheModuleLoads) {
    // RegisterWindowMessage returns ids from 0xC000 to 0xFFFF, and 0 on failure, so the lower
    // bound also catches a failed registration. Registering the same string again yields the same
    // id.
    EXPECT_GE(WM_COEXIST_SETTINGS_CHANGED, 0xC000u);
    EXPECT_LE(WM_COEXIST_SETTINGS_CHANGED, 0xFFFFu);
    EXPECT_EQ(WM_COEXIST_SETTINGS_CHANGED, ::RegisterWindowMessageA("KOVRA_WIRELESS_COEXIST_SETTINGS_CHANGED_MSG"));
}

TEST(TrayStatusSettings, SettingsChangedReReadsShowTrayIconAndTouchesNothingElse) {
    CombinedTray fixture;
    AddShowingContexts(fixture, {WIFI, WIMAX});
    ASSERT_TRUE(fixture.Create());
    ASSERT_TRUE(fixture.Coexistence().GetShowTrayIcon());
    // Taken before the messages, so that the comparison at the end shows the tray unchanged after
    // the setting has gone off and on.
    const std::string tray = fixture.Host().RenderTray();
    fixture.Host().ClearRequests();

    SetUserChoice("ShowTrayIcon", 0);
    // The parameters 5 and 6 carry no meaning for the handler: it takes the value from the stored
    // setting, and answers 0 here as it does for 0 and 0.
    EXPECT_EQ(fixture.Send(WM_COEXIST_SETTINGS_CHANGED, 5, 6), 0);
    EXPECT_FALSE(fixture.Coexistence().GetShowTrayIcon());
    SetUserChoice("ShowTrayIcon", 1);
    EXPECT_EQ(fixture.Send(WM_COEXIST_SETTINGS_CHANGED, 0, 0), 0);
    EXPECT_TRUE(fixture.Coexistence().GetShowTrayIcon());

    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(), {}));
    EXPECT_EQ(fixture.Host().RenderTray(), tray);
}
}  // namespace
