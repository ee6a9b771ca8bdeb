// The sub-plug-in access object slot by slot, called through the raw table
// as a sub-plug-in built apart calls it, and watched where its requests
// arrive: the host stand-in's record and the combined tray window.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <new>
#include <typeinfo>
#include "AllocationCounter.h"
#include "BadTexts.h"
#include "RawSlot.h"
#include "TrayAccessRig.h"
#include "TrayMenuPositions.h"
#include "TrayTextArguments.h"

namespace {
// The four ways the object is met: not wired (no tray window given), alone
// in the tray, one of two as the tray owner, one of two but not the owner.
enum class Situation { Unwired, Alone, Owner, NotOwner };
// The slot test runs each row once per entry here, so a new situation needs an entry, a name in
// NameOf and a rig in RigFor.
const Situation SITUATIONS[] = {Situation::Unwired, Situation::Alone, Situation::Owner, Situation::NotOwner};

const char* NameOf(Situation situation) {
    switch (situation) {
    case Situation::Unwired: return "unwired";
    case Situation::Alone: return "alone";
    case Situation::Owner: return "owner of two";
    case Situation::NotOwner: return "not owner of two";
    }
    return "?";
}

// CarriedOut turns a kind and a situation into yes or no, and the slot test picks a row's
// carriedOut or otherwise answer by it. The kind also tells where a request must show up: at the
// tray window for Inherited, at the host for Forwarded, Alone and Gated.
enum class Answer {
    Refused,    // never carried out
    Forwarded,  // to the host's access object whenever wired
    Alone,      // forwarded only while the sub-plug-in is alone
    Gated,      // forwarded only for the tray owner
    Inherited,  // the base's request, to the tray window, whenever wired
    Local,      // answered by the object; its wired answer differs
};

// Slot 36 is Gated, for example: it counts as carried out alone and as the owner of two, and as
// not carried out unwired or as the other of two. Slot 28 is Alone, so even the owner of two gets
// the refusal.
bool CarriedOut(Answer answer, Situation situation) {
    switch (answer) {
    case Answer::Refused: return false;
    case Answer::Alone: return situation == Situation::Alone;
    case Answer::Gated: return situation == Situation::Alone || situation == Situation::Owner;
    default: return situation != Situation::Unwired;
    }
}

// Stand for values known only once the rig exists.
constexpr uint64_t TRAY_WINDOW = 0x7EA7000000000001ull;
constexpr uint64_t COEXISTENCE_OBJECT = 0xC0E5000000000001ull;
// Wider than 32 bits, so an answer cut to a UINT on its way through slot 42 would come back as
// 0x42424242 and fail the comparison.
constexpr uint64_t HOST_CONTEXT = 0x4242424242ull;
constexpr UINT ADAPTER_SENTINEL = 0xADADADAD;

TrayRig* g_rig;
char g_buffer[256];
int g_size;
UINT g_adapter;
uint64_t g_context;

// One slot's expectation for all four situations. A request whose command is 0 means that the host
// must receive nothing even when the slot is carried out, as for slots 17, 42 to 45 and 48.
struct SlotRow {
    int slot;
    const char* operation;
    Answer answer;
    std::function<uint64_t(void*)> call;
    ExpectedRequest request;  // what the host (Forwarded, Alone, Gated) or the tray window (Inherited) receives
    // Not always a success: slot 30 has FWK_E_FAIL here as well as in otherwise, and there the
    // request in the host's record tells the two cases apart.
    uint64_t carriedOut;      // the answer when carried out
    uint64_t otherwise;       // the answer when not
};

// Built on the first call and kept for the run. Slots 1 to 48 have a row each; slot 0, which
// destroys the object, has a test of its own.
const std::vector<SlotRow>& SlotRows() {
    static const std::vector<SlotRow> rows = {
        {1, "InsertMenuItem", Answer::Refused, SLOT(FrameworkResult, 1, "m", "t", 1u, 2), {}, 0, FWK_E_FAIL},
        {2, "EnableMenuItem", Answer::Refused, SLOT(FrameworkResult, 2, 1u, BYTE{1}), {}, 0, FWK_E_FAIL},
        {3, "DeleteMenuItem 2", Answer::Refused, SLOT(FrameworkResult, 3, "m", 1), {}, 0, FWK_E_FAIL},
        {4, "DeleteMenuItem 1", Answer::Refused, SLOT(FrameworkResult, 4, 1u), {}, 0, FWK_E_FAIL},
        {5, "RenameMenuItem", Answer::Refused, SLOT(FrameworkResult, 5, 1u, "t"), {}, 0, FWK_E_FAIL},
        {6, "CheckMenuItem", Answer::Refused, SLOT(FrameworkResult, 6, 1u, BOOL{1}), {}, 0, FWK_E_FAIL},
        {7, "DisplayStatus", Answer::Refused, SLOT(FrameworkResult, 7, "s"), {}, 0, FWK_E_FAIL},
        {8, "ShowStatusBar", Answer::Refused, SLOT(FrameworkResult, 8, BYTE{1}), {}, 0, FWK_E_FAIL},
        {9, "InsertToolbar", Answer::Refused, SLOT(FrameworkResult, 9), {}, 0, FWK_E_FAIL},
        {10, "ShowToolbar", Answer::Refused, SLOT(FrameworkResult, 10, BYTE{1}), {}, 0, FWK_E_FAIL},
        {11, "InsertSubMenu", Answer::Refused, SLOT(FrameworkResult, 11, "", "s", 1), {}, 0, FWK_E_FAIL},
        {12, "DeleteSubMenu", Answer::Refused, SLOT(FrameworkResult, 12, "", "s"), {}, 0, FWK_E_FAIL},
        {13, "EnableSubMenu", Answer::Refused, SLOT(FrameworkResult, 13, "", "s", BYTE{1}), {}, 0, FWK_E_FAIL},
        {14, "SetWindowInForeground", Answer::Inherited, SLOT(FrameworkResult, 14, 3, 4), {33044, "", 0},
         FWK_S_SUCCESS, FWK_E_FAIL},
        {15, "ResizeWindow", Answer::Refused, SLOT(FrameworkResult, 15, 1, 2, static_cast<HWND>(nullptr)), {}, 0,
         FWK_E_FAIL},
        {16, "AddResizeControl", Answer::Inherited, SLOT(FrameworkResult, 16, 7u, BYTE{1}, 1, 2, 3, 4),
         {33035, "", 0}, FWK_S_SUCCESS, FWK_E_FAIL},
        {17, "ParentWindow", Answer::Local, SLOT(HWND, 17), {}, TRAY_WINDOW, 0},
        {18, "SetAdapter", Answer::Refused, SLOT(FrameworkResult, 18, 5u), {}, 0, FWK_E_FAIL},
        {19, "GetAdapter", Answer::Refused,
         [](void* o) {
             // Preset so that a write by the refused call would show; the return code alone could
             // not tell.
             g_adapter = ADAPTER_SENTINEL;
             const FrameworkResult result = CallSlot<FrameworkResult>(o, 19, &g_adapter);
             EXPECT_EQ(ADAPTER_SENTINEL, g_adapter) << "the out value is not written";
             return Word(result);
         },
         {}, 0, FWK_E_FAIL},
        {20, "SetHomePlugin", Answer::Refused, SLOT(FrameworkResult, 20, "h"), {}, 0, FWK_E_FAIL},
        {21, "InsertTrayMenuItem 4", Answer::Forwarded, SLOT(FrameworkResult, 21, "Extras", "New", 700u, 0),
         {33024, "menu=\"Extras\" text=\"New\" id=700 position=0", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {22, "InsertTrayMenuItem 2", Answer::Forwarded, SLOT(FrameworkResult, 22, "New", 700u),
         {33016, "id=700 text=\"New\"", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {23, "InsertTraySubMenu", Answer::Forwarded, SLOT(FrameworkResult, 23, "", "More", 0),
         {33023, "menu=\"\" submenu=\"More\" position=0", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {24, "DeleteTraySubMenu", Answer::Forwarded, SLOT(FrameworkResult, 24, "", "Extras"),
         {33025, "menu=\"\" submenu=\"Extras\"", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {25, "EnableTraySubMenu", Answer::Forwarded, SLOT(FrameworkResult, 25, "", "Extras", BYTE{0}),
         {33043, "menu=\"\" submenu=\"Extras\" enable=0", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {26, "EnableTrayMenuItem 3", Answer::Refused, SLOT(FrameworkResult, 26, "Extras", 0, BYTE{0}), {}, 0,
         FWK_E_FAIL},
        {27, "EnableTrayMenuItem 2", Answer::Forwarded, SLOT(FrameworkResult, 27, 601u, BYTE{0}),
         {33026, "id=601 enable=0", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {28, "DeleteTrayMenuItem 2", Answer::Alone, SLOT(FrameworkResult, 28, "Extras", 0),
         {33032, "menu=\"Extras\" position=0", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {29, "DeleteTrayMenuItem 1", Answer::Forwarded, SLOT(FrameworkResult, 29, 601u),
         {33027, "id=601", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        // An id the host does not know: its refusal comes back unchanged.
        {30, "RenameTrayMenuItem", Answer::Forwarded, SLOT(FrameworkResult, 30, 699u, "Renamed"),
         {33030, "id=699 text=\"Renamed\"", FWK_E_FAIL}, FWK_E_FAIL, FWK_E_FAIL},
        {31, "InsertTrayExitMenuItem", Answer::Forwarded, SLOT(FrameworkResult, 31, "E&xit", 900u, -1, 7u),
         {33028, "text=\"E&xit\" id=900 position=-1 value=7", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {32, "CheckTrayMenuItem", Answer::Forwarded, SLOT(FrameworkResult, 32, 601u, BOOL{1}),
         {33039, "id=601 check=1", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {33, "CheckTrayMenuRadioItem 4", Answer::Forwarded, SLOT(FrameworkResult, 33, "Extras", 0u, 1u, 1u),
         {33047, "menu=\"Extras\" firstPosition=0 lastPosition=1 checkPosition=1", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {34, "CheckTrayMenuRadioItem 3", Answer::Forwarded, SLOT(FrameworkResult, 34, 601u, 602u, 602u),
         {33046, "firstId=601 lastId=602 checkId=602", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {35, "SetDefaultTrayMenuItem", Answer::Forwarded, SLOT(FrameworkResult, 35, 601u),
         {33045, "id=601", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {36, "SetTrayIcon", Answer::Gated, SLOT(FrameworkResult, 36, reinterpret_cast<HICON>(0x3636)),
         {33017, "icon=0x3636", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {37, "HideTrayIcon", Answer::Forwarded, SLOT(FrameworkResult, 37, BYTE{1}), {33033, "hide=1", FWK_S_SUCCESS},
         FWK_S_SUCCESS, FWK_E_FAIL},
        {38, "SetTrayText", Answer::Gated, SLOT(FrameworkResult, 38, "Tip"), {33018, "tooltip=\"Tip\"", FWK_S_SUCCESS},
         FWK_S_SUCCESS, FWK_E_FAIL},
        {39, "GetTrayMenuItemText", Answer::Forwarded,
         [](void* o) {
             g_size = 80;
             const FrameworkResult result = CallSlot<FrameworkResult>(o, 39, 601u, g_buffer, &g_size);
             // Unwired, the call fails and the buffer may still hold what an earlier call left, so
             // its contents count only after a success.
             if (result == FWK_S_SUCCESS) {
                 EXPECT_STREQ("Item", g_buffer);
             }
             return Word(result);
         },
         {33037, "id=601", FWK_S_SUCCESS}, FWK_S_SUCCESS, FWK_E_FAIL},
        {40, "SetTrayBalloon", Answer::Forwarded,
         SLOT(FrameworkResult, 40, "t1", "t2", 1u, 2u, 3u, 4u, BYTE{5}, BYTE{6}, BYTE{7}, uint64_t{8},
              static_cast<const BalloonExtraData*>(nullptr)),
         {33019, "text1=\"t1\" text2=\"t2\" valueA=1 valueB=2 valueC=3 valueD=4 flagE=5 flagF=6 flagG=7 valueH=8 extra=none", FWK_S_SUCCESS},
         FWK_S_SUCCESS, FWK_E_FAIL},
        {41, "HideTrayBalloon", Answer::Gated, SLOT(FrameworkResult, 41, BYTE{1}), {33034, "hide=1", FWK_S_SUCCESS},
         FWK_S_SUCCESS, FWK_E_FAIL},
        // The three without a message: seen in the host access object.
        {42, "GetHostContext", Answer::Forwarded,
         [](void* o) {
             // A success returns the fetched context instead of the code, so one comparison covers
             // both: the row expects HOST_CONTEXT when wired and FWK_E_FAIL when not. The reset to
             // 0 keeps a value from an earlier pass from counting.
             g_context = 0;
             const FrameworkResult result = CallSlot<FrameworkResult>(o, 42, &g_context);
             return result == FWK_S_SUCCESS ? g_context : Word(result);
         },
         {}, HOST_CONTEXT, FWK_E_FAIL},
        {43, "UpdateErrorCount", Answer::Forwarded,
         [](void* o) {
             // The slot returns nothing, so its effect is read from the host's own access object:
             // five errors counted through the slot take it past its limit and it answers 1.
             // Unwired, they never arrive and the answer stays 0.
             for (int i = 0; i < 5; ++i) CallSlot<void>(o, 43, BYTE{1});
             return Word(g_rig->Host().Access()->IsErrorCountExceeded());
         },
         {}, 1, 0},
        {44, "IsErrorCountExceeded", Answer::Forwarded,
         [](void* o) {
             // The other way round: the five errors go straight to the host's object and the
             // question goes through the slot. Unwired, the slot answers 0 although the host's
             // count is exceeded.
             for (int i = 0; i < 5; ++i) g_rig->Host().Access()->UpdateErrorCount(1);
             return Word(CallSlot<bool>(o, 44));
         },
         {}, 1, 0},
        // The host would answer 0 here.
        {45, "IsTaskTrayOperatingMode", Answer::Local, SLOT(BYTE, 45), {}, 1, 1},
        // Nobody answers at the tray window: the empty command line.
        {46, "GetPlginCmdlineString", Answer::Inherited,
         [](void* o) {
             std::memset(g_buffer, 'x', sizeof g_buffer);
             g_size = 10;
             const FrameworkResult result = CallSlot<FrameworkResult>(o, 46, g_buffer, &g_size);
             if (result == FWK_S_SUCCESS) {
                 EXPECT_STREQ("", g_buffer);
             }
             return Word(result);
         },
         {33036, "", 0}, FWK_S_SUCCESS, FWK_E_FAIL},
        {47, "ExitFramework", Answer::Forwarded, SLOT(FrameworkResult, 47), {33041, "", FWK_S_SUCCESS}, FWK_S_SUCCESS,
         FWK_E_FAIL},
        {48, "GetInterface", Answer::Local, SLOT(void*, 48, "Coexistence", "1.0.0.0"), {}, COEXISTENCE_OBJECT, 0},
    };
    return rows;
}

// One context for the first two situations, two for the others. Owner and NotOwner differ only in
// m_nShowTrayStatus, which is set before the rig is handed out.
std::unique_ptr<TrayRig> RigFor(Situation situation) {
    switch (situation) {
    case Situation::Unwired: return std::make_unique<TrayRig>(std::vector<UINT>{1}, TrayRig::Unwired);
    case Situation::Alone: return std::make_unique<TrayRig>(std::vector<UINT>{1});
    default: break;
    }
    auto rig = std::make_unique<TrayRig>(std::vector<UINT>{1, 2});
    // Context 0 is the WiFi sub-plug-in: WiFi only, or WiMAX only.
    rig->Coexistence().m_nShowTrayStatus = situation == Situation::Owner ? 1 : 2;
    return rig;
}

// The table is shared by all passes while each pass has a rig of its own, so the two constants are
// exchanged for this rig's window and object at comparison time; any other value is compared as it
// stands.
uint64_t Resolve(uint64_t expected, TrayRig& rig) {
    if (expected == TRAY_WINDOW) return Word(rig.TrayWindow().Handle());
    if (expected == COEXISTENCE_OBJECT) return Word(&rig.Coexistence());
    return expected;
}

// Runs 48 rows in four situations, 192 passes with a new rig each, and checks the answer, the
// host's record and the tray window's deliveries, plus the object's own bytes when nothing was due
// at the tray window. Slot 38 as the owner of two, for example, must return FWK_S_SUCCESS and
// leave one 33018 request at the host; as the other of two it must return FWK_E_FAIL and leave
// none.
TEST(TrayAccessSlots, EverySlotAnswersAsItsKindSays) {
    for (const SlotRow& row : SlotRows()) {
        for (Situation situation : SITUATIONS) {
            SCOPED_TRACE(testing::Message() << "slot " << row.slot << " " << row.operation << ", " << NameOf(situation));
            std::unique_ptr<TrayRig> rig = RigFor(situation);
            g_rig = rig.get();
            rig->SeedTrayMenu();
            rig->Host().SetTaskTrayMode(false);
            rig->Host().SetHostContext(HOST_CONTEXT);
            CRuvoTrayFwkAccess& access = rig->Access();
            const AccessBytes before = BytesOf(access);

            const uint64_t returned = row.call(&access);

            const bool carriedOut = CarriedOut(row.answer, situation);
            EXPECT_EQ(Resolve(carriedOut ? row.carriedOut : row.otherwise, *rig), returned);
            const bool toHost = carriedOut && row.answer != Answer::Inherited && row.request.command != 0;
            EXPECT_TRUE(rig->HostReceived(toHost ? std::vector<ExpectedRequest>{row.request}
                                                 : std::vector<ExpectedRequest>{}));
            const bool toTray = carriedOut && row.answer == Answer::Inherited;
            ASSERT_EQ(toTray ? 1u : 0u, rig->TrayWindow().deliveries.size());
            if (toTray) {
                EXPECT_EQ(row.request.command, rig->TrayWindow().deliveries[0].command);
            } else {
                // Its own block is the inherited requests' only: nothing else touches it.
                EXPECT_TRUE(before == BytesOf(access));
            }
            g_rig = nullptr;
        }
    }
}

// The inherited requests fill the object's own fields, not the host's.
TEST(TrayAccessSlots, InheritedRequestsCarryTheirArgumentsInTheObjectsOwnBlock) {
    TrayRig rig({1});
    CRuvoTrayFwkAccess& access = rig.Access();
    const AccessBytes hostBefore = BytesOf(*rig.Host().Access());

    EXPECT_EQ(FWK_S_SUCCESS, CallSlot<FrameworkResult>(&access, 14, -3, 44));
    EXPECT_EQ(FWK_S_SUCCESS, CallSlot<FrameworkResult>(&access, 16, 9u, BYTE{1}, 5, 6, 7, 8));
    // With room for nothing the empty command line does not fit: its terminator needs one
    // character, and that count comes back in size.
    int size = 0;
    EXPECT_EQ(FWK_E_BUFFER_TOO_SMALL, CallSlot<FrameworkResult>(&access, 46, g_buffer, &size));
    EXPECT_EQ(1, size);

    const auto& deliveries = rig.TrayWindow().deliveries;
    ASSERT_EQ(3u, deliveries.size());
    int values[2];
    // Read by offset from the bytes recorded with the delivery, not from the object, whose fields
    // later requests may have changed. The two arguments of slot 14 lie at 1584 and 1588.
    std::memcpy(values, deliveries[0].bytes.data() + 1584, sizeof values);
    EXPECT_EQ(-3, values[0]);
    EXPECT_EQ(44, values[1]);
    UINT controlId = 0;
    int anchors[4];
    std::memcpy(&controlId, deliveries[1].bytes.data() + 1324, sizeof controlId);
    // The four ints fill offsets 1604 to 1619, in the order in which slot 16 took them; the id
    // passed before them lies apart, at 1324.
    std::memcpy(anchors, deliveries[1].bytes.data() + 1604, sizeof anchors);
    EXPECT_EQ(9u, controlId);
    EXPECT_EQ((std::vector<int>{5, 6, 7, 8}), std::vector<int>(anchors, anchors + 4));
    EXPECT_EQ(33036u, deliveries[2].command);
    EXPECT_TRUE(hostBefore == BytesOf(*rig.Host().Access()));
    EXPECT_TRUE(rig.HostReceived({}));
}

TEST(TrayAccessSlots, HostAnswersComeBackUnchanged) {
    TrayRig rig({1, 2});
    rig.SeedTrayMenu();
    CRuvoTrayFwkAccess& access = rig.Access();

    int size = 4;  // "Item" needs 5
    std::memset(g_buffer, 'x', sizeof g_buffer);
    EXPECT_EQ(FWK_E_BUFFER_TOO_SMALL, CallSlot<FrameworkResult>(&access, 39, 601u, g_buffer, &size));
    EXPECT_EQ(5, size);
    EXPECT_EQ('x', g_buffer[0]);
    EXPECT_EQ(FWK_E_FAIL, CallSlot<FrameworkResult>(&access, 29, 699u));
    EXPECT_EQ(FWK_E_FAIL, CallSlot<FrameworkResult>(&access, 42, static_cast<uint64_t*>(nullptr)));
    EXPECT_EQ(FWK_E_FAIL, CallSlot<FrameworkResult>(&access, 39, 601u, g_buffer, static_cast<int*>(nullptr)));
    // Two requests for four calls: those with a null pointer sent nothing. The short read stands
    // as a success in the host's record although its caller got FWK_E_BUFFER_TOO_SMALL.
    EXPECT_TRUE(rig.HostReceived({{33037, "id=601", FWK_S_SUCCESS}, {33027, "id=699", FWK_E_FAIL}}));
}

// The texts of the operations that resolve no label and take no parent: as
// far as they are carried out they reach the host cut by its fields, and
// the refused ones are never read at all. The tooltip is remembered whole.
// A string id, which the host would read as an address, is refused with
// nothing sent and nothing remembered.
TEST(TrayAccessSlots, TextArgumentsArriveCutOrAreNeverRead) {
    const UnreadablePage unreadable;
    for (const TrayTextArgument& argument : TrayTextArguments()) {
        if (argument.role == TextRole::Label) continue;
        std::vector<const BadText*> texts;
        for (const BadText& text : BadTexts()) texts.push_back(&text);
        // Only its address matters: the loop below recognizes it and passes the unreadable page
        // instead of its text. It is added for refused operations alone, since an operation that
        // forwards its text would fault on reading the page.
        const BadText unread{"an unreadable text", false, ""};
        if (argument.role == TextRole::Refused) texts.push_back(&unread);
        for (const BadText* text : texts) {
            SCOPED_TRACE(testing::Message() << argument.name << ", " << text->name);
            TrayRig rig({1});  // alone: the tray owner, the delete by position is forwarded
            const char* pointer = text == &unread ? unreadable.Text() : text->Pointer();
            const long long live = AllocationCounter::Live();

            const FrameworkResult result = argument.call(rig.Access(), pointer);

            if (argument.role == TextRole::Refused) {
                EXPECT_EQ(FWK_E_FAIL, result);
                EXPECT_TRUE(rig.HostReceived({}));
                EXPECT_EQ(live, AllocationCounter::Live());
                continue;
            }
            EXPECT_TRUE(rig.HostReceivedOne(argument.command, argument.fields(Arriving(*text, argument.size)), result));
            if (argument.command == 33018) {
                EXPECT_EQ(text->text, std::string(rig.Context().GetLastTrayText()));
            }
        }
        if (argument.role != TextRole::Text) continue;
        // From the lowest string id to the highest, 0xFFFF, above which a value counts as an
        // address. 0 is left out because it is a null pointer, not an id.
        for (UINT id : {1u, 1006u, 0xFFFFu}) {
            SCOPED_TRACE(testing::Message() << argument.name << ", string " << id);
            TrayRig rig({1});
            rig.Context().SetLastTrayText("before");
            EXPECT_EQ(FWK_E_FAIL, argument.call(rig.Access(), MAKEINTRESOURCEA(id)));
            EXPECT_TRUE(rig.HostReceived({}));
            EXPECT_STREQ("before", rig.Context().GetLastTrayText());
        }
    }
}

// A window that goes between two requests: whatever would reach it fails
// with nothing sent and nothing left behind; the answers given here go on.
TEST(TrayAccessSlots, TheHostWindowDestroyedBetweenTwoRequests) {
    TrayRig rig({1, 2});
    rig.Coexistence().m_nShowTrayStatus = 1;  // WiFi only: context 0 owns the tray
    // Start value for the count checked at the end: the insert of 34789 at position 5 fails for
    // want of a host window and still moves it from 5 to 6.
    rig.Coexistence().SetRadioMenuPos(5);
    CRuvoTrayFwkAccess& access = rig.Access();
    ASSERT_EQ(FWK_S_SUCCESS, access.SetTrayText("first"));
    ::DestroyWindow(rig.Host().Window());
    const long long live = AllocationCounter::Live();

    EXPECT_EQ(FWK_E_FAIL, access.SetTrayText("second"));
    EXPECT_EQ(FWK_E_FAIL, access.InsertTrayMenuItem("", "Item", 700u, -1));
    EXPECT_EQ(FWK_E_FAIL, access.SetTrayBalloon("t1", "t2", 0, 0, 0, 0, 0, 0, 0, 0, nullptr));
    std::memset(g_buffer, 'x', sizeof g_buffer);
    g_size = 80;
    EXPECT_EQ(FWK_E_FAIL, access.GetTrayMenuItemText(601u, g_buffer, &g_size));
    EXPECT_EQ(80, g_size);
    EXPECT_EQ('x', g_buffer[0]);
    // The radio check's own answer never counts.
    EXPECT_EQ(FWK_S_SUCCESS, access.CheckTrayMenuItem(34787u, TRUE));
    EXPECT_EQ(FWK_E_FAIL, access.InsertTrayMenuItem("", "11a", 34789u, 5));

    EXPECT_TRUE(rig.HostReceived({{33018, "tooltip=\"first\"", FWK_S_SUCCESS}}));
    EXPECT_STREQ("second", rig.Context().GetLastTrayText()) << "remembered all the same";
    EXPECT_EQ(6u, rig.Coexistence().GetRadioMenuPos()) << "the count moves whatever the host answers";
    EXPECT_EQ(rig.TrayWindow().Handle(), access.ParentWindow());
    EXPECT_EQ(live, AllocationCounter::Live()) << "no balloon record left behind";
    // A global, not part of the rig, so its value would carry over into tests that run later in
    // the same process.
    g_nWiMaxOnItemPos = 1;
}

TEST(TrayAccessSlots, TheTrayWindowDestroyedBetweenTwoRequests) {
    TrayRig rig({1});
    CRuvoTrayFwkAccess& access = rig.Access();
    ASSERT_EQ(FWK_S_SUCCESS, access.SetWindowInForeground(1, 2));
    rig.TrayDlg().DestroyWindow();

    EXPECT_EQ(FWK_E_FAIL, access.SetWindowInForeground(3, 4));
    EXPECT_EQ(FWK_E_FAIL, access.AddResizeControl(5u, 1, 1, 2, 3, 4));
    std::memset(g_buffer, 'x', sizeof g_buffer);
    g_size = 10;
    EXPECT_EQ(FWK_E_FAIL, access.GetPlginCmdlineString(g_buffer, &g_size));
    EXPECT_EQ(10, g_size);
    EXPECT_EQ('x', g_buffer[0]);
    // After the loss of the host's window this answer stayed the same; here it turns null, so it
    // has to follow the dialog's present handle and not one kept from the wiring.
    EXPECT_EQ(nullptr, access.ParentWindow());
    EXPECT_EQ(1u, rig.TrayWindow().deliveries.size());
    // The host is still there for the rest.
    EXPECT_EQ(FWK_S_SUCCESS, access.SetTrayText("still shown"));
}

TEST(TrayAccessSlots, InterfaceLookupAnswersCoexistenceOnly) {
    const struct {
        const char* name;
        const char* version;
        bool found;
    } rows[] = {
        {"Coexistence", "1.0.0.0", true},  {"Coexistence", "", true},          {"Coexistence", nullptr, true},
        {"coexistence", "1.0.0.0", false}, {"COEXISTENCE", "", false},         {"Coexistence ", "", false},
        {"Coexistenc", "", false},         {"Coexistence", "1.0.0.1", false},  {"Coexistence", "1.0", false},
        {"Coexistence", " ", false},       {"Coexistence", "1.0.0.0 ", false}, {"", "", false},
        {nullptr, "1.0.0.0", false},       {nullptr, nullptr, false},
        // String ids are no texts here.
        {MAKEINTRESOURCEA(1), "1.0.0.0", false}, {"Coexistence", MAKEINTRESOURCEA(0xFFFF), false},
    };
    TrayRig rig({1, 2});
    // An object without a coexistence object answers null to all rows, also to those that the
    // wired one finds.
    TrayRig unwired({1}, TrayRig::Unwired);
    for (const auto& row : rows) {
        // Writing a null pointer or a string id to the trace as text would read from an address
        // that is none, so both are spelled out in words instead.
        const auto show = [](const char* text) {
            if (text == nullptr) return std::string("(NULL)");
            return IS_INTRESOURCE(text) ? "string " + std::to_string(reinterpret_cast<UINT_PTR>(text)) : text;
        };
        SCOPED_TRACE(testing::Message() << show(row.name) << " / " << show(row.version));
        void* found = CallSlot<void*>(&rig.Access(), 48, row.name, row.version);
        EXPECT_EQ(row.found ? static_cast<void*>(&rig.Coexistence()) : nullptr, found);
        EXPECT_EQ(nullptr, CallSlot<void*>(&unwired.Access(), 48, row.name, row.version));
    }
    // No other name, long or short; no other version but the empty one.
    for (const BadText& text : BadTexts()) {
        SCOPED_TRACE(text.name);
        EXPECT_EQ(nullptr, CallSlot<void*>(&rig.Access(), 48, text.Pointer(), "1.0.0.0"));
        // As a version, an empty text is accepted as in the rows above; as a name, checked just
        // before, no text of the list may be.
        const bool accepted = text.text.empty();
        EXPECT_EQ(accepted ? static_cast<void*>(&rig.Coexistence()) : nullptr,
                  CallSlot<void*>(&rig.Access(), 48, "Coexistence", text.Pointer()));
    }
    EXPECT_TRUE(rig.HostReceived({}));
}

TEST(TrayAccessSlots, DestructorEntryReleasesOnlyTheObjectItself) {
    TrayRig rig({1, 2});
    CPluginContext& context = rig.Context(0);
    CRuvoTrayFwkAccess* access = context.m_pAccess;
    // Read out before the release, since the object's memory must not be touched afterwards. The
    // mutex handle lies 24 bytes into the object.
    const HANDLE mutex = *reinterpret_cast<HANDLE*>(reinterpret_cast<BYTE*>(access) + 24);
    const long long live = AllocationCounter::Live();

    EXPECT_EQ(static_cast<void*>(access), CallSlot<void*>(access, 0, 1u));
    // The object is freed already; clearing the context's pointer keeps later code and the rig's
    // teardown from using or freeing it again.
    context.m_pAccess = nullptr;

    EXPECT_LT(AllocationCounter::Live(), live) << "the object was freed";
    DWORD flags;
    // A closed handle's value can be given out again, so nothing that opens a handle may come
    // between the release and this check.
    EXPECT_FALSE(::GetHandleInformation(mutex, &flags)) << "its own mutex is closed";
    // What it pointed to lives on.
    EXPECT_TRUE(rig.Coexistence().IsCoexistenceActive());
    EXPECT_EQ(FWK_S_SUCCESS, rig.Host().Access()->SetTrayText("still here"));
    EXPECT_TRUE(::IsWindow(rig.TrayDlg().m_hWnd));
    EXPECT_EQ(rig.TrayWindow().Handle(), rig.Access(1).ParentWindow());

    alignas(CRuvoTrayFwkAccess) BYTE storage[sizeof(CRuvoTrayFwkAccess)];
    // The object lies in a local array, so it takes flag 0, which runs the destructor without
    // freeing; flag 1 would hand a stack address to the heap.
    auto* placed = new (storage) CRuvoTrayFwkAccess(nullptr);
    EXPECT_EQ(static_cast<void*>(placed), CallSlot<void*>(placed, 0, 0u)) << "destroyed, not freed";
}

TEST(TrayAccessSlots, IsAFrameworkAccessWithItsFourPointersAfterTheBlock) {
    TrayRig rig({1});
    CRuvoTrayFwkAccess& access = rig.Access();
    CFrameworkAccess* base = &access;
    EXPECT_EQ(&access, dynamic_cast<CRuvoTrayFwkAccess*>(base));
    // The text of name() is up to the compiler and may carry a prefix, so the class name is
    // searched for instead of compared whole.
    EXPECT_NE(nullptr, std::strstr(typeid(*base).name(), "CRuvoTrayFwkAccess"));

    const BYTE* start = reinterpret_cast<const BYTE*>(&access);
    // The pointers lie side by side, 8 bytes each: 1624, 1632, 1640 and 1648. A field added to the
    // base or a change in the order of the four makes these checks fail.
    EXPECT_EQ(1624, reinterpret_cast<const BYTE*>(&access.m_pTrayDlg) - start);
    EXPECT_EQ(1632, reinterpret_cast<const BYTE*>(&access.m_pPluginContext) - start);
    EXPECT_EQ(1640, reinterpret_cast<const BYTE*>(&access.m_pFrameworkAccess) - start);
    EXPECT_EQ(1648, reinterpret_cast<const BYTE*>(&access.m_pCoexistence) - start);

    // A new object is wired to nothing; its pointers have to be set afterwards before a forwarded
    // slot can succeed.
    CRuvoTrayFwkAccess fresh(nullptr);
    EXPECT_EQ(nullptr, fresh.m_pTrayDlg);
    EXPECT_EQ(nullptr, fresh.m_pPluginContext);
    EXPECT_EQ(nullptr, fresh.m_pFrameworkAccess);
    EXPECT_EQ(nullptr, fresh.m_pCoexistence);
}

}  // namespace
