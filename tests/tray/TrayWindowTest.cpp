// The combined tray window between the host and the sub-plug-in windows:
// how it files its contexts, its table and map as a module built apart sees
// them, and its four relays, watched at the sample sub-plug-ins' windows and
// at probe windows that answer as a test needs.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CoexistSettingsMessage.h"
#include "CombinedTrayFixture.h"
#include "FrameworkTypes.h"
#include "MessagePump.h"
#include "TrayRequests.h"

namespace {
using namespace tray_test;

// These types spell out the object as an ordinary first parameter. That matches how x64 Windows
// passes it to a member function, so a table entry can be called through them. On 32-bit x86
// members expect the object in a register and the types would not fit.
typedef BOOL (*OnCmdMsgFn)(void*, UINT, int, void*, AFX_CMDHANDLERINFO*);
typedef const AFX_MSGMAP* (*GetMessageMapFn)(const void*);
typedef BOOL (*PreTranslateMessageFn)(void*, MSG*);
typedef LRESULT (*WindowProcFn)(void*, UINT, WPARAM, LPARAM);
typedef BOOL (*OnInitDialogFn)(void*);

// Reads the table pointer at the very start of the object and returns entry n, counted from 0. The
// object must therefore have virtual functions and keep its table pointer first.
void* Slot(const void* object, int n) { return (*static_cast<void* const* const*>(object))[n]; }

// Makes plain text of the requests, so that a list survives ClearRequests, compares with == and
// prints readably when two lists differ.
std::vector<std::string> Described(const std::vector<HostRequest>& requests) {
    std::vector<std::string> lines;
    for (const HostRequest& r : requests) lines.push_back(DescribeRequest(r.command, r.fields, r.result));
    return lines;
}

// Feeds the constructor a duplicate kind, a null entry and an unknown kind 7. The second WiFi
// context must replace the first, and the last two must be passed over without disturbing the
// rest.
TEST(TrayWindowConstruction, FilesEachContextByKindTheLaterOfAKindWinning) {
    CPluginContext firstWiFi, wiMax, secondWiFi, pan, unknown;
    firstWiFi.m_nType = WIFI;
    wiMax.m_nType = WIMAX;
    secondWiFi.m_nType = WIFI;
    pan.m_nType = PAN;
    unknown.m_nType = 7;
    CArray<CPluginContext*, CPluginContext*> list;
    // The null needs its cast because every element of a braced list must have the same type for
    // the loop to deduce it.
    for (CPluginContext* context : {&firstWiFi, &wiMax, static_cast<CPluginContext*>(nullptr), &secondWiFi, &unknown,
                                    &pan}) {
        list.Add(context);
    }
    CWnd parent;
    CRuvoTrayDlg tray(&parent, &list);
    EXPECT_EQ(tray.m_pWiFiPlugin, &secondWiFi);
    EXPECT_EQ(tray.m_pWiMaxPlugin, &wiMax);
    EXPECT_EQ(tray.m_pPanPlugin, &pan);
    // The window keeps a pointer to the caller's list and not a copy, so the list must outlive it.
    EXPECT_EQ(tray.m_pPlugins, &list);
    EXPECT_EQ(tray.m_pFrameworkAccess, nullptr);
    EXPECT_EQ(tray.m_pCoexistence, nullptr);
    EXPECT_EQ(tray.m_hWnd, nullptr) << "no window before Create";

    // With nothing to file, the three pointers have to be null and not indeterminate.
    CArray<CPluginContext*, CPluginContext*> empty;
    CRuvoTrayDlg lone(nullptr, &empty);
    EXPECT_EQ(lone.m_pWiFiPlugin, nullptr);
    EXPECT_EQ(lone.m_pWiMaxPlugin, nullptr);
    EXPECT_EQ(lone.m_pPanPlugin, nullptr);
}

// The map, read through slot 6: the eight entries in order, then the
// dialog's map behind it.
TEST(TrayWindowTable, MessageMapHoldsTheEightEntriesInOrder) {
    CArray<CPluginContext*, CPluginContext*> empty;
    CRuvoTrayDlg tray(nullptr, &empty);
    const AFX_MSGMAP* map = reinterpret_cast<GetMessageMapFn>(Slot(&tray, 6))(&tray);
    ASSERT_NE(map, nullptr);
    // Seven commands in map order; the eighth entry is the registered message, checked after the
    // loop.
    const UINT commands[] = {40110, 40111, 40112, 40113, 40114, 40115, 40120};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(map->lpEntries[i].nMessage, static_cast<UINT>(WM_COMMAND));
        EXPECT_EQ(map->lpEntries[i].nCode, 0);
        EXPECT_EQ(map->lpEntries[i].nID, commands[i]);
        EXPECT_EQ(map->lpEntries[i].nLastID, commands[i]);
    }
    // A registered id is known only at run time, so the entry carries the marker 0xC000 and the
    // address of the variable that holds the id. Comparing addresses shows that a later value of
    // the variable would be seen.
    EXPECT_EQ(map->lpEntries[7].nMessage, 0xC000u) << "a registered message";
    EXPECT_EQ(map->lpEntries[7].pnMessage, &WM_COEXIST_SETTINGS_CHANGED) << "the variable, not its value";
    EXPECT_EQ(map->lpEntries[8].nMessage, 0u) << "the map ends there";
    // A plain dialog supplies the expected base map, read through the same slot 6, so the
    // comparison does not depend on the tray's own table.
    CDialog base(103);
    EXPECT_EQ(map->pfnGetBaseMap(), reinterpret_cast<GetMessageMapFn>(Slot(&base, 6))(&base));
}

TEST(TrayWindowTable, HostAndSubPlugInsReachTheOverridesThroughTheTable) {
    CombinedTray fixture;
    fixture.AddProbe(WIFI, "WiFi");
    CProbeWnd& wiMax = fixture.AddProbe(WIMAX, "WiMAX");
    ASSERT_TRUE(fixture.Create());
    CRuvoTrayDlg& tray = fixture.Tray();
    // Kept as text before the clear, to be compared with a second run of the initialisation at the
    // end.
    const std::vector<std::string> initialisation = Described(fixture.Host().Requests());
    fixture.Host().ClearRequests();

    // Both probes are offered the command and neither takes it, so the result is FALSE and the log
    // has one row for each, in list order.
    EXPECT_FALSE(reinterpret_cast<OnCmdMsgFn>(Slot(&tray, 5))(&tray, 34786, 0, nullptr, nullptr));
    EXPECT_EQ(fixture.Log(), (Relays{{"WiFi", 0x0111, 34786, 0}, {"WiMAX", 0x0111, 34786, 0}}));

    // Only the WiMAX probe is set to take the key, so a TRUE result shows that the call through
    // the table went past the WiFi probe to the second one.
    MSG key = {wiMax.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    wiMax.m_preTranslateAnswer = TRUE;
    EXPECT_TRUE(reinterpret_cast<PreTranslateMessageFn>(Slot(&tray, 10))(&tray, &key));
    EXPECT_EQ(wiMax.m_preTranslateCalls, 1);

    fixture.Log().clear();
    EXPECT_NE(reinterpret_cast<WindowProcFn>(Slot(&tray, 11))(&tray, WM_POWERBROADCAST, 10, 0), 77)
        << "not the sub-plug-ins' answer";
    EXPECT_EQ(fixture.Log(), (Relays{{"WiFi", 0x0218, 10, 0}, {"WiMAX", 0x0218, 10, 0}}));

    // Run again, the initialisation sends the same requests as at creation.
    EXPECT_TRUE(reinterpret_cast<OnInitDialogFn>(Slot(&tray, 14))(&tray));
    // Without this check two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(initialisation.empty());
    EXPECT_EQ(Described(fixture.Host().Requests()), initialisation);
}

// A message the tray relays, and where it goes.
struct RelayCase {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool posted;  // queued for the sub-plug-ins rather than handed to them
    bool direct;  // handed to the sub-plug-ins' procedures and posted to the pop-up
};

void PrintTo(const RelayCase& c, std::ostream* out) { *out << c.what; }

// The values 0xBFFF, 0xC000 and 0xFFFF test both ends of the registered range. The settings and
// framework messages are registered as well, so they fall inside it and are handed on directly.
// Only 0x84CE is queued for the sub-plug-ins, and it does not go to the pop-up.
std::vector<RelayCase> RelayCases() {
    // The id is assigned at run time, so the table has to be built by a function that looks it up.
    const UINT framework = ::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME);
    return {
        {"framework notification", 0x84CE, 5, -7, true, false},
        {"query end session", 0x0011, 0, 0x80000000, false, true},
        {"end session", 0x0016, 1, 0, false, true},
        {"power broadcast", 0x0218, 0x12, 0, false, true},
        {"first registered", 0xC000, 3, 4, false, true},
        {"last registered", 0xFFFF, 3, 4, false, true},
        {"settings changed", WM_COEXIST_SETTINGS_CHANGED, 8, 9, false, true},
        {"framework request", framework, 1, 33002, false, true},
        {"below the registered range", 0xBFFF, 3, 4, false, false},
        {"private", WM_APP + 1, 3, 4, false, false},
    };
}

class TrayWindowRelay : public testing::TestWithParam<RelayCase> {};

// Probes answer 77 to everything relayed, so any answer of theirs that
// leaked into the tray's would show; the tray's own answer is that of a
// tray window with no sub-plug-in at all.
TEST_P(TrayWindowRelay, ReachesTheSubPlugInsAndThePopUpButAnswersAsTheTrayAlone) {
    const RelayCase& c = GetParam();
    LRESULT ownAnswer = 0;
    {
        // The bare tray gives the reference answer. Its scope ends, with its queue emptied, before
        // the second tray is built, so none of its messages can reach the probes.
        CombinedTray bare;
        ASSERT_TRUE(bare.Create());
        ownAnswer = bare.Send(c.message, c.wParam, c.lParam);
        PumpMessages();
    }
    CombinedTray fixture;
    // PAN is listed before WiFi so that the expected order can only come from the list and not
    // from the kind numbers.
    fixture.AddProbe(PAN, "PAN");
    fixture.AddContext(WIMAX);  // no window: skipped
    fixture.AddProbe(WIFI, "WiFi");
    ASSERT_TRUE(fixture.Create());
    // The pop-up writes to the same log as the probes, which lets one comparison cover the order
    // between them.
    CProbeWnd popup(fixture.Log(), "popup");
    ASSERT_TRUE(popup.Create(fixture.Window()));
    ::ShowWindow(popup.m_hWnd, SW_SHOW);
    ::SetActiveWindow(popup.m_hWnd);
    // Guards the setup: the relay to the pop-up can be observed only if Windows reports this
    // window as the last active one.
    ASSERT_EQ(::GetLastActivePopup(fixture.Window()), popup.m_hWnd);
    // Showing and activating the pop-up may produce messages of its own; they are drained and the
    // log is cleared before the message under test.
    PumpMessages();
    fixture.Log().clear();

    EXPECT_EQ(fixture.Send(c.message, c.wParam, c.lParam), ownAnswer);
    const Relays toSubPlugIns = {{"PAN", c.message, c.wParam, c.lParam}, {"WiFi", c.message, c.wParam, c.lParam}};
    // Sent messages are in the log as soon as Send returns, and posted ones are not. For end
    // session the log now holds PAN and WiFi; for 0x84CE it is still empty.
    EXPECT_EQ(fixture.Log(), c.direct ? toSubPlugIns : Relays{}) << "while the tray handles it";
    PumpMessages();
    // Works out the final log. End session gives PAN, WiFi, then popup, because the pop-up's copy
    // was queued. 0x84CE gives PAN and WiFi, and the private message gives nothing.
    Relays all = c.direct ? toSubPlugIns : Relays{};
    // Overwriting is enough because no case is both posted and direct.
    if (c.posted) all = toSubPlugIns;
    if (c.direct) all.push_back({"popup", c.message, c.wParam, c.lParam});
    EXPECT_EQ(fixture.Log(), all) << "once the queue is empty";
}

INSTANTIATE_TEST_SUITE_P(Messages, TrayWindowRelay, testing::ValuesIn(RelayCases()));

TEST(TrayWindowRelay, WithoutAPopUpNothingIsPostedAndTheSubPlugInsStillComeFirst) {
    CombinedTray fixture;
    CProbeWnd& wiFi = fixture.AddProbe(WIFI, "WiFi");
    fixture.AddProbe(WIMAX, "WiMAX");
    ASSERT_TRUE(fixture.Create());
    // With no pop-up Windows returns the window itself, and the relay must not take that for a
    // target.
    ASSERT_EQ(::GetLastActivePopup(fixture.Window()), fixture.Window());
    // Changes the stored setting only; the arbiter keeps its old value until the message is
    // handled, which makes the order of handling visible.
    SetUserChoice("ShowTrayIcon", 0);
    bool iconShownAtRelay = false;
    // Runs inside the WiFi probe while the message is being relayed. The flag starts as false, so
    // a relay that did not arrive would fail the check as well.
    wiFi.m_onRelay = [&] { iconShownAtRelay = fixture.Coexistence().GetShowTrayIcon(); };

    EXPECT_EQ(fixture.Send(WM_COEXIST_SETTINGS_CHANGED, 1, 2), 0);
    EXPECT_TRUE(iconShownAtRelay) << "the tray's own handler runs after the sub-plug-ins'";
    EXPECT_FALSE(fixture.Coexistence().GetShowTrayIcon());
    // A message the tray had posted to itself would be relayed now and add further rows to the
    // log.
    PumpMessages();
    EXPECT_EQ(fixture.Log(), (Relays{{"WiFi", WM_COEXIST_SETTINGS_CHANGED, 1, 2},
                                     {"WiMAX", WM_COEXIST_SETTINGS_CHANGED, 1, 2}}))
        << "the tray posted nothing to itself";
}

// The samples are listed as PAN, WiFi, WiMAX, which is neither the order of their kind numbers nor
// its reverse.
TEST(TrayWindowRelay, SampleWindowsReceiveTheRelaysInListOrder) {
    CombinedTray fixture;
    fixture.AddSample("PANTray.dll", "PAN");
    fixture.AddSample("TalvexTray.dll", "WiFi");
    fixture.AddSample("WiMAXTray.dll", "WiMAX");
    ASSERT_TRUE(fixture.Create());
    const UINT framework = ::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME);

    fixture.Send(0x84CE, 5, -7);
    EXPECT_TRUE(fixture.Log().empty()) << "queued";
    // The queued notification has to be delivered before the next two are sent, since sent
    // messages would overtake it and change the order of the log.
    PumpMessages();
    fixture.Send(0x0011, 0, 0);
    fixture.Send(framework, 0, 33040);
    EXPECT_EQ(fixture.Log(), (Relays{
                                 {"PAN", 0x84CE, 5, -7},
                                 {"WiFi", 0x84CE, 5, -7},
                                 {"WiMAX", 0x84CE, 5, -7},
                                 {"PAN", 0x0011, 0, 0},
                                 {"WiFi", 0x0011, 0, 0},
                                 {"WiMAX", 0x0011, 0, 0},
                                 {"PAN", framework, 0, 33040},
                                 {"WiFi", framework, 0, 33040},
                                 {"WiMAX", framework, 0, 33040},
                             }));
}

TEST(TrayWindowRelay, QueryEndSessionIsAnsweredByTheTrayAlone) {
    CombinedTray fixture;
    CProbeWnd& wiFi = fixture.AddProbe(WIFI, "WiFi");
    CProbeWnd& wiMax = fixture.AddProbe(WIMAX, "WiMAX");
    // A FALSE answer to this message would refuse the end of the session, so the test would fail
    // if the tray passed a sub-plug-in's answer on.
    wiFi.m_relayAnswer = FALSE;
    wiMax.m_relayAnswer = FALSE;
    ASSERT_TRUE(fixture.Create());
    EXPECT_EQ(fixture.Send(0x0011, 0, 0), TRUE) << "the sub-plug-ins' refusals do not count";
    EXPECT_EQ(fixture.Log(), (Relays{{"WiFi", 0x0011, 0, 0}, {"WiMAX", 0x0011, 0, 0}}));
}

// Pre-translation of one message, with the answers of two sub-plug-in
// windows and of the window object of the tray's Close button (id 8).
struct PreTranslateCase {
    const char* what;
    // The enumerators index the array of target windows in the test, so both must keep the same
    // order.
    enum Target { Button, Tray, Foreign } target;
    UINT message;
    BOOL wiFiAnswer, wiMaxAnswer, buttonAnswer;
    BOOL result;
    // The counts show where the message stopped: 1, 0, 0 means that the first sub-plug-in took it,
    // and 1, 1, 1 that it passed both and the button's object.
    int wiFiCalls, wiMaxCalls, buttonCalls;
    bool dialogPressedClose;  // the dialog handling turned Enter into the Close command
};

void PrintTo(const PreTranslateCase& c, std::ostream* out) { *out << c.what; }

class TrayWindowPreTranslate : public testing::TestWithParam<PreTranslateCase> {};

// With Enter aimed at the button and no takers, the probes are asked once each, then the button's
// object, and then the dialog handling presses Close. Aimed at the tray, the walk has no child to
// ask, so the button's object is skipped even though it would answer TRUE. Aimed at a foreign
// window, the probes are still asked, but the result is FALSE.
TEST_P(TrayWindowPreTranslate, SubPlugInsThenTheWindowsUpToTheTrayThenTheDialog) {
    const PreTranslateCase& c = GetParam();
    CombinedTray fixture;
    CProbeWnd& wiFi = fixture.AddProbe(WIFI, "WiFi");
    CProbeWnd& wiMax = fixture.AddProbe(WIMAX, "WiMAX");
    ASSERT_TRUE(fixture.Create());
    CProbeWnd button(fixture.Log(), "button");
    // Ties a probe object to the dialog's real Close button, so that the walk up from the button
    // finds an object to ask.
    ASSERT_TRUE(button.Attach(::GetDlgItem(fixture.Window(), 8)));
    // Has neither parent nor owner, so walking up from it does not lead to the tray. The test
    // destroys it itself.
    const HWND foreign = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    wiFi.m_preTranslateAnswer = c.wiFiAnswer;
    wiMax.m_preTranslateAnswer = c.wiMaxAnswer;
    button.m_preTranslateAnswer = c.buttonAnswer;
    const HWND targets[] = {button.m_hWnd, fixture.Window(), foreign};

    // The key is Enter in each case; with WM_NULL it means nothing, so the dialog handling has
    // nothing to take.
    MSG msg = {targets[c.target], c.message, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_EQ(fixture.Tray().PreTranslateMessage(&msg), c.result);
    EXPECT_EQ(wiFi.m_preTranslateCalls, c.wiFiCalls);
    EXPECT_EQ(wiMax.m_preTranslateCalls, c.wiMaxCalls);
    EXPECT_EQ(button.m_preTranslateCalls, c.buttonCalls);
    // The tray's map has no entry for command 8, so pressing Close shows up as an offer to both
    // probes.
    const Relays pressed = {{"WiFi", 0x0111, 8, 0}, {"WiMAX", 0x0111, 8, 0}};
    EXPECT_EQ(fixture.Log(), c.dialogPressedClose ? pressed : Relays{});
    // The button belongs to the dialog, so the object lets go of the window before it goes out of
    // scope.
    button.Detach();
    ::DestroyWindow(foreign);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, TrayWindowPreTranslate,
    testing::Values(
        PreTranslateCase{"first sub-plug-in takes it", PreTranslateCase::Button, WM_KEYDOWN, TRUE, FALSE, FALSE,
                         TRUE, 1, 0, 0, false},
        PreTranslateCase{"second sub-plug-in takes it", PreTranslateCase::Button, WM_KEYDOWN, FALSE, TRUE, FALSE,
                         TRUE, 1, 1, 0, false},
        PreTranslateCase{"the child's object takes it", PreTranslateCase::Button, WM_KEYDOWN, FALSE, FALSE, TRUE,
                         TRUE, 1, 1, 1, false},
        PreTranslateCase{"the dialog handling takes Enter", PreTranslateCase::Button, WM_KEYDOWN, FALSE, FALSE,
                         FALSE, TRUE, 1, 1, 1, true},
        PreTranslateCase{"the tray itself is not asked in the walk", PreTranslateCase::Tray, WM_KEYDOWN, FALSE,
                         FALSE, TRUE, TRUE, 1, 1, 0, true},
        PreTranslateCase{"a window outside the tray", PreTranslateCase::Foreign, WM_KEYDOWN, FALSE, FALSE, TRUE,
                         FALSE, 1, 1, 0, false},
        PreTranslateCase{"no keyboard input for the dialog", PreTranslateCase::Button, WM_NULL, FALSE, FALSE, FALSE,
                         FALSE, 1, 1, 1, false}));

TEST(TrayWindowPreTranslate, ASampleWindowStopsTheKeysAimedAtIt) {
    CombinedTray fixture;
    // The sample is listed first, so the probe behind it reveals whether the sample let a key
    // through.
    CPluginContext& wiFi = fixture.AddSample("TalvexTray.dll", "WiFi");
    CProbeWnd& probe = fixture.AddProbe(WIMAX, "WiMAX");
    ASSERT_TRUE(fixture.Create());

    MSG toSample = {wiFi.m_pWnd->m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(fixture.Tray().PreTranslateMessage(&toSample));
    EXPECT_EQ(probe.m_preTranslateCalls, 0) << "the sample stopped it";

    // The same key aimed at the tray itself passes the sample, reaches the probe and ends in the
    // dialog handling.
    MSG toTray = {fixture.Window(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(fixture.Tray().PreTranslateMessage(&toTray));
    EXPECT_EQ(probe.m_preTranslateCalls, 1);
    EXPECT_EQ(fixture.Log(), (Relays{{"WiFi", 0x0111, 8, 0}, {"WiMAX", 0x0111, 8, 0}}))
        << "the dialog handling pressed Close";
}

// Commands that the tray's map does not handle, offered with a
// notification code; the probes handle 36101 (WiMAX and PAN).
struct CommandCase {
    const char* what;
    UINT id;
    // MFC uses -1 to ask for the state of a command's user interface, and such a query must not be
    // offered as if it were a pick. Other codes, -2 included, are offered and logged with their
    // sign kept.
    int code;
    BOOL handled;
    Relays offered;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.what; }

class TrayWindowCommand : public testing::TestWithParam<CommandCase> {};

// For 36101 the WiFi probe declines and the WiMAX probe accepts, so PAN, which would accept too,
// is not asked. For 40120 the tray's own map answers first and the log stays empty.
TEST_P(TrayWindowCommand, OfferedToEachSubPlugInUntilOneAnswers) {
    const CommandCase& c = GetParam();
    CombinedTray fixture;
    fixture.AddProbe(WIFI, "WiFi");
    fixture.AddProbe(WIMAX, "WiMAX").m_handledCommands = {36101};
    // Placed between two probes, so that stopping at a context without a window would leave PAN
    // out of the log.
    fixture.AddContext(WIFI);  // no window: skipped
    fixture.AddProbe(PAN, "PAN").m_handledCommands = {36101};
    ASSERT_TRUE(fixture.Create());
    fixture.Host().ClearRequests();

    EXPECT_EQ(fixture.Tray().OnCmdMsg(c.id, c.code, nullptr, nullptr), c.handled);
    EXPECT_EQ(fixture.Log(), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TrayWindowCommand,
    testing::Values(
        CommandCase{"nobody handles it", 34786, 0, FALSE,
                    {{"WiFi", 0x0111, 34786, 0}, {"WiMAX", 0x0111, 34786, 0}, {"PAN", 0x0111, 34786, 0}}},
        CommandCase{"the first answer wins", 36101, 0, TRUE, {{"WiFi", 0x0111, 36101, 0}, {"WiMAX", 0x0111, 36101, 0}}},
        CommandCase{"an update query stays here", 34786, -1, FALSE, {}},
        CommandCase{"a notification code", 34786, 0x300, FALSE,
                    {{"WiFi", 0x0111, 34786, 0x300}, {"WiMAX", 0x0111, 34786, 0x300}, {"PAN", 0x0111, 34786, 0x300}}},
        CommandCase{"a negative code widened with its sign", 34786, -2, FALSE,
                    {{"WiFi", 0x0111, 34786, -2}, {"WiMAX", 0x0111, 34786, -2}, {"PAN", 0x0111, 34786, -2}}},
        CommandCase{"the tray's own command", 40120, 0, TRUE, {}}));

TEST(TrayWindowCommand, AnUnhandledPickIsOfferedToEachSampleInTurn) {
    CombinedTray fixture;
    fixture.AddSample("TalvexTray.dll", "WiFi");
    fixture.AddSample("WiMAXTray.dll", "WiMAX");
    fixture.AddSample("PANTray.dll", "PAN");
    ASSERT_TRUE(fixture.Create());

    // The result tells only that the host could pick the item: it is true for 34786 although no
    // sample handles that command.
    EXPECT_TRUE(fixture.Host().PickTrayMenuItem(34786));
    EXPECT_TRUE(fixture.Host().PickTrayMenuItem(36101));
    EXPECT_EQ(fixture.Log(), (Relays{
                                 {"WiFi", 0x0111, 34786, 0},
                                 {"WiMAX", 0x0111, 34786, 0},
                                 {"PAN", 0x0111, 34786, 0},
                                 // The WiMAX sample switches its radio on: PAN never sees it.
                                 {"WiFi", 0x0111, 36101, 0},
                                 {"WiMAX", 0x0111, 36101, 0},
                             }));
    EXPECT_EQ(fixture.Send(WM_COMMAND, 34786), 0) << "nobody handled it";
}

// What the dialog base takes before any forwarding: the commands 1 and 2,
// and WM_CLOSE, which the dialog manager posts on as command 2.
struct DialogEndCase {
    const char* what;
    UINT message;
    WPARAM wParam;
};

void PrintTo(const DialogEndCase& c, std::ostream* out) { *out << c.what; }

class TrayWindowDialogEnd : public testing::TestWithParam<DialogEndCase> {};

TEST_P(TrayWindowDialogEnd, ReachesNoSubPlugInAndTheTrayKeepsWorking) {
    const DialogEndCase& c = GetParam();
    CombinedTray fixture;
    fixture.AddSample("TalvexTray.dll", "WiFi");
    fixture.AddSample("WiMAXTray.dll", "WiMAX");
    fixture.AddProbe(PAN, "PAN");
    ASSERT_TRUE(fixture.Create());

    fixture.Send(c.message, c.wParam);
    PumpMessages();
    EXPECT_EQ(fixture.Log(), Relays{});
    ASSERT_TRUE(::IsWindow(fixture.Window()));

    // A display-mode pick is still the tray's own.
    fixture.Host().ClearRequests();
    ASSERT_TRUE(fixture.Host().PickTrayMenuItem(40112));
    DWORD stored = 99;
    ASSERT_TRUE(ReadUserChoice("ShowTrayStatus", &stored));
    EXPECT_EQ(stored, 1u);
    EXPECT_EQ(fixture.Coexistence().GetShowTrayStatus(), 1u);
    EXPECT_TRUE(RequestsMatch(fixture.Host().Requests(),
                              {Check(40115, 0), Check(40112, 1), Check(40113, 0), Check(40114, 0), Default(34786)}));
    EXPECT_EQ(fixture.Log(), Relays{});
}

INSTANTIATE_TEST_SUITE_P(Messages, TrayWindowDialogEnd,
                         testing::Values(DialogEndCase{"close", 0x0010, 0}, DialogEndCase{"OK", 0x0111, 1},
                                         DialogEndCase{"cancel", 0x0111, 2}));

// The combined radio commands over a list of samples; a name with "-" is a
// context of that kind without a window.
struct RadioCase {
    const char* what;
    // The names also serve as log names, which keeps two samples of the same module apart.
    std::vector<std::string> list;
    UINT command;
    Relays sent;
};

void PrintTo(const RadioCase& c, std::ostream* out) { *out << c.what; }

class TrayWindowRadio : public testing::TestWithParam<RadioCase> {};

// With a WiFi context listed, WiMAX gets its command first and WiFi second, whatever their places
// in the list, and PAN gets none. Without one, PAN comes first and receives the same ids as WiFi
// would, 34787 for on and 34788 for off, followed by WiMAX with 36101 or 36102.
TEST_P(TrayWindowRadio, BothRadiosWiMaxFirstWhenAWiFiSubPlugInIsListed) {
    const RadioCase& c = GetParam();
    CombinedTray fixture;
    // A name that matches none of these tests adds nothing, so a misspelt entry would silently
    // shorten the list.
    for (const std::string& name : c.list) {
        if (name == "WiFi" || name == "WiFi 2") fixture.AddSample("TalvexTray.dll", name.c_str());
        if (name == "WiMAX") fixture.AddSample("WiMAXTray.dll", name.c_str());
        if (name == "PAN") fixture.AddSample("PANTray.dll", name.c_str());
        // A context without a window still counts as listed: it receives no command, yet it keeps
        // PAN from standing in for WiFi.
        if (name == "-WiFi") fixture.AddContext(WIFI);
        if (name == "-WiMAX") fixture.AddContext(WIMAX);
    }
    ASSERT_TRUE(fixture.Create());
    fixture.Send(WM_COMMAND, c.command);
    EXPECT_EQ(fixture.Log(), c.sent);
}

// In the last case both WiFi samples are listed, but only "WiFi 2" receives 34788, because the
// later context of a kind replaces the earlier one when the contexts are filed.
INSTANTIATE_TEST_SUITE_P(
    Lists, TrayWindowRadio,
    testing::Values(
        RadioCase{"on, WiFi and WiMAX", {"WiFi", "WiMAX"}, 40110,
                  {{"WiMAX", 0x0111, 36101, 0}, {"WiFi", 0x0111, 34787, 0}}},
        RadioCase{"on, PAN and WiMAX", {"PAN", "WiMAX"}, 40110,
                  {{"PAN", 0x0111, 34787, 0}, {"WiMAX", 0x0111, 36101, 0}}},
        RadioCase{"off, all three", {"PAN", "WiMAX", "WiFi"}, 40111,
                  {{"WiMAX", 0x0111, 36102, 0}, {"WiFi", 0x0111, 34788, 0}}},
        RadioCase{"off, WiMAX and PAN", {"WiMAX", "PAN"}, 40111,
                  {{"PAN", 0x0111, 34788, 0}, {"WiMAX", 0x0111, 36102, 0}}},
        RadioCase{"off, WiFi alone", {"WiFi"}, 40111, {{"WiFi", 0x0111, 34788, 0}}},
        RadioCase{"on, WiFi without a window: PAN is not asked in its place", {"-WiFi", "PAN", "WiMAX"}, 40110,
                  {{"WiMAX", 0x0111, 36101, 0}}},
        RadioCase{"on, WiMAX without a window", {"-WiMAX", "WiFi"}, 40110, {{"WiFi", 0x0111, 34787, 0}}},
        RadioCase{"off, the later of two WiFi sub-plug-ins", {"WiFi", "WiFi 2", "WiMAX"}, 40111,
                  {{"WiMAX", 0x0111, 36102, 0}, {"WiFi 2", 0x0111, 34788, 0}}}));
}  // namespace
