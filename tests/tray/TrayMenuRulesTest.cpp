// Where the sub-plug-ins' entries land in the combined tray menu: fixed
// positions, the two item counts of the coexistence object, the WiFi delete
// rules and the shared radio check.
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include "TrayAccessRig.h"
#include "TrayMenuPositions.h"
#include "TrayStringModules.h"

namespace {
using namespace tray_strings;

// Packs a string id into a pointer, as the Win32 resource calls take it. The result is no readable
// text and must not be dereferenced. The id has to fit in 16 bits, because the macro keeps just
// the low word.
const char* Id(UINT id) { return MAKEINTRESOURCEA(id); }

// The WiMAX-On position is a global, so it outlives every rig. The fixture puts it back to 1 on
// both sides of a test, so that a test which moves it changes neither the next one here nor tests
// elsewhere in the same program.
class TrayMenuRules : public testing::Test {
protected:
    void SetUp() override { g_nWiMaxOnItemPos = 1; }
    void TearDown() override { g_nWiMaxOnItemPos = 1; }
};

// A redirect needs three things at once: more than one sub-plug-in loaded, a caller of the right
// kind, and a name that equals that kind's connect label after relabelling. WiFi (kind 1) then
// lands at 7. WiMAX (kind 2) lands at 8 when WiFi is loaded and at 7 when it is not, as in {2, 3}.
// If one condition fails, the requested position goes to the host unchanged.
TEST_F(TrayMenuRules, ConnectSubmenusGoToTheirFixedPositions) {
    const struct {
        const char* module;
        std::vector<UINT> kinds;
        // Index into `kinds`, not a kind itself: caller 0 of {2, 3} is the WiMAX sub-plug-in.
        size_t caller;
        // Given either in its short form or already relabelled. "&Connect WiFi" passed in directly
        // also goes to 7, which shows that the comparison uses the text as it will be sent.
        const char* name;
        // What the caller asks for. The redirected rows ask for 0, 2, 3 or 4 and still get 7 or 8,
        // so the request plays no part in the redirected position.
        int position;
        std::string sent;
    } rows[] = {
        {ENGLISH, {1}, 0, "Co&nnect to Profile", 3, "menu=\"\" submenu=\"Co&nnect to Profile\" position=3"},
        {ENGLISH, {2}, 0, "Connect", 2, "menu=\"\" submenu=\"Connect\" position=2"},
        {ENGLISH, {1, 2}, 0, "Co&nnect to Profile", 2, "menu=\"\" submenu=\"&Connect WiFi\" position=7"},
        {ENGLISH, {1, 2}, 0, Id(1024), 2, "menu=\"\" submenu=\"&Connect WiFi\" position=7"},
        {ENGLISH, {1, 2}, 0, "&Connect WiFi", 0, "menu=\"\" submenu=\"&Connect WiFi\" position=7"},
        {ENGLISH, {1, 2}, 1, "Connect", 2, "menu=\"\" submenu=\"Connect WiMA&X\" position=8"},
        {ENGLISH, {1, 2}, 1, "Connect WiMA&X", 4, "menu=\"\" submenu=\"Connect WiMA&X\" position=8"},
        {ENGLISH, {2, 3}, 0, "Connect", 2, "menu=\"\" submenu=\"Connect WiMA&X\" position=7"},
        {ENGLISH, {1, 2, 3}, 0, "Co&nnect to Profile", 2, "menu=\"\" submenu=\"&Connect WiFi\" position=7"},
        {ENGLISH, {1, 2, 3}, 1, "Connect", 2, "menu=\"\" submenu=\"Connect WiMA&X\" position=8"},
        {ENGLISH, {1, 2}, 1, "Co&nnect to Profile", 2, "menu=\"\" submenu=\"Co&nnect to Profile\" position=2"},
        {ENGLISH, {1, 2}, 0, "Connect", 2, "menu=\"\" submenu=\"Connect\" position=2"},
        {ENGLISH, {1, 3}, 1, "Connect", 2, "menu=\"\" submenu=\"Connect\" position=2"},
        {ENGLISH, {1, 3}, 1, "&Connect WiFi", 2, "menu=\"\" submenu=\"&Connect WiFi\" position=2"},
        {GERMAN, {1, 2}, 0, "Mit &Profil verbinden", 2, "menu=\"\" submenu=\"WiFi &verbinden\" position=7"},
        {GERMAN, {1, 2}, 1, "Verbinden", 2, "menu=\"\" submenu=\"WiMA&X verbinden\" position=8"},
        {GERMAN, {1, 2}, 0, "&Connect WiFi", 2, "menu=\"\" submenu=\"&Connect WiFi\" position=2"},
        {GERMAN, {1, 2}, 1, "Connect WiMA&X", 2, "menu=\"\" submenu=\"Connect WiMA&X\" position=2"},
        // 1016 and 1017 are missing: their names are the empty text, which a
        // name given as a missing string is too.
        {SPARSE, {1, 2}, 0, Id(1016), 3, "menu=\"\" submenu=\"\" position=7"},
        {SPARSE, {1, 2}, 1, nullptr, 2, "menu=\"\" submenu=\"\" position=8"},
        {SPARSE, {1, 2}, 1, "Connect", 2, "menu=\"\" submenu=\"Connect\" position=2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.module << ", " << row.kinds.size() << " loaded, caller kind "
                                        << row.kinds[row.caller] << ", position " << row.position);
        // Must be in force before the call below, since labels and submenu names are looked up in
        // the current string table. It lives for one row, so the next row can use another
        // language.
        ResourceModule strings(row.module);
        TrayRig rig(row.kinds);

        // The parent is the empty text because a submenu is accepted at the top level alone;
        // another parent would be refused before the host received anything.
        const FrameworkResult result = rig.Access(row.caller).InsertTraySubMenu("", row.name, row.position);

        EXPECT_TRUE(rig.HostReceivedOne(33023, row.sent, result));
    }
}

// Three ids are special while combined, each for one kind. 34789 from WiFi goes to position 1 of
// the radio submenu and moves both the radio count and the WiMAX-On position up by one. 34827 from
// WiFi keeps its place and raises the top-level count. 36110 from WiMAX goes to 8, or to 7 without
// WiFi, and moves no count. From another kind or a lone sub-plug-in the same ids pass through
// untouched.
TEST_F(TrayMenuRules, InsertedItemsMoveByKindAndId) {
    const struct {
        const char* module;
        std::vector<UINT> kinds;
        size_t caller;
        // For a redirected 34789 this is replaced by string 1006 of the language module, whatever
        // the caller named: "Anything", "" and "Co&nnect to Profile" all end up as "&Turn Wireless
        // On/Off".
        const char* submenu;
        const char* text;
        UINT id;
        int position;
        std::string sent;
        UINT topCount;    // from 5
        UINT radioCount;  // from 5
        UINT wiMaxOnItemPos;  // from 1
    } rows[] = {
        {ENGLISH, {1, 2}, 0, "Anything", "WiFi On, 802.11&a Off", 34789, 5,
         "menu=\"&Turn Wireless On/Off\" text=\"WiFi On, 802.11&a Off\" id=34789 position=1", 5, 6, 2},
        {ENGLISH, {1, 2}, 0, "", Id(1027), 34789, -1,
         "menu=\"&Turn Wireless On/Off\" text=\"WiFi On, 802.11&a Off\" id=34789 position=1", 5, 6, 2},
        {ENGLISH, {1, 2, 3}, 0, "Co&nnect to Profile", "x", 34789, 5,
         "menu=\"&Turn Wireless On/Off\" text=\"x\" id=34789 position=1", 5, 6, 2},
        {ENGLISH, {1, 2}, 0, "", "WiFi &Diagnostics", 34827, 4,
         "menu=\"\" text=\"WiFi &Diagnostics\" id=34827 position=4", 6, 5, 1},
        {ENGLISH, {1, 2}, 1, "", "Extra", 36110, 0, "menu=\"\" text=\"Extra\" id=36110 position=8", 5, 5, 1},
        {ENGLISH, {1, 2, 3}, 1, "", "Extra", 36110, 0, "menu=\"\" text=\"Extra\" id=36110 position=8", 5, 5, 1},
        {ENGLISH, {2, 3}, 0, "", "Extra", 36110, 0, "menu=\"\" text=\"Extra\" id=36110 position=7", 5, 5, 1},
        // The same ids from another kind, or from a lone sub-plug-in.
        {ENGLISH, {1, 2}, 1, "Anything", "x", 34789, 5, "menu=\"Anything\" text=\"x\" id=34789 position=5", 5, 5, 1},
        {ENGLISH, {1, 3}, 1, "Anything", "x", 34789, 5, "menu=\"Anything\" text=\"x\" id=34789 position=5", 5, 5, 1},
        {ENGLISH, {1, 2}, 1, "", "x", 34827, 4, "menu=\"\" text=\"x\" id=34827 position=4", 5, 5, 1},
        {ENGLISH, {1, 2}, 0, "", "x", 36110, 0, "menu=\"\" text=\"x\" id=36110 position=0", 5, 5, 1},
        {ENGLISH, {1}, 0, "Anything", "x", 34789, 5, "menu=\"Anything\" text=\"x\" id=34789 position=5", 5, 5, 1},
        {ENGLISH, {1}, 0, "", "x", 34827, 4, "menu=\"\" text=\"x\" id=34827 position=4", 5, 5, 1},
        {ENGLISH, {2}, 0, "", "x", 36110, 0, "menu=\"\" text=\"x\" id=36110 position=0", 5, 5, 1},
        // Out of range and unknown to the host: passed on, the host's answer returned.
        {ENGLISH, {1, 2}, 0, "No such submenu", "x", 700, -1, "menu=\"No such submenu\" text=\"x\" id=700 position=-1",
         5, 5, 1},
        {ENGLISH, {1, 2}, 0, "", "x", 701, 9999, "menu=\"\" text=\"x\" id=701 position=9999", 5, 5, 1},
        {ENGLISH, {1, 2}, 0, "", "x", 702, INT_MIN, "menu=\"\" text=\"x\" id=702 position=-2147483648", 5, 5, 1},
        {ENGLISH, {1, 2}, 1, "", "x", 0xFFFFFFFF, 0, "menu=\"\" text=\"x\" id=4294967295 position=0", 5, 5, 1},
        {ENGLISH, {1, 2}, 0, "", "x", 0, -1, "menu=\"\" text=\"x\" id=0 position=-1", 5, 5, 1},
        {ENGLISH, {1, 2}, 1, "", "Extra", 36110, INT_MIN, "menu=\"\" text=\"Extra\" id=36110 position=8", 5, 5, 1},
        {ENGLISH, {1, 2}, 0, "", "x", 34789, INT_MAX,
         "menu=\"&Turn Wireless On/Off\" text=\"x\" id=34789 position=1", 5, 6, 2},
        // Both labels are relabelled, the submenu first.
        {ENGLISH, {1, 2}, 0, "Co&nnect to Profile", "Co&nnect to Profile", 700, -1,
         "menu=\"&Connect WiFi\" text=\"&Connect WiFi\" id=700 position=-1", 5, 5, 1},
        {GERMAN, {1, 2}, 0, "x", "WiFi ein, 802.11&a aus", 34789, 5,
         "menu=\"&Drahtlos ein/aus\" text=\"WiFi ein, 802.11&a aus\" id=34789 position=1", 5, 6, 2},
        // 1006 is missing: the submenu stays the caller's, relabelled.
        {SPARSE, {1, 2}, 0, "Join", "x", 34789, 5, "menu=\"Join over 11a\" text=\"x\" id=34789 position=1", 5, 6, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.module << ", " << row.kinds.size() << " loaded, caller kind "
                                        << row.kinds[row.caller] << ", id " << row.id);
        ResourceModule strings(row.module);
        TrayRig rig(row.kinds);
        CCoexistence& coexistence = rig.Coexistence();
        // Known starting values, so that the expected columns show a move of exactly one: 5
        // becomes 6 for the count that the id belongs to, and the other stays 5.
        coexistence.SetTopMenuPos(5);
        coexistence.SetRadioMenuPos(5);
        // The coexistence object is new for each row but this global is not. Without the reset the
        // fourth row, which expects 1, would still see the 2 left by the third.
        g_nWiMaxOnItemPos = 1;

        const FrameworkResult result = rig.Access(row.caller).InsertTrayMenuItem(row.submenu, row.text, row.id, row.position);

        // Whatever the host answered (it knows no radio submenu here), the counts stay moved.
        EXPECT_TRUE(rig.HostReceivedOne(33024, row.sent, result));
        EXPECT_EQ(row.topCount, coexistence.GetTopMenuPos());
        EXPECT_EQ(row.radioCount, coexistence.GetRadioMenuPos());
        EXPECT_EQ(row.wiMaxOnItemPos, g_nWiMaxOnItemPos);
    }
}

// What the coexistence object and the WiMAX-On position hold when the host
// is asked to delete an item by id.
struct SeenAtDelete {
    UINT radioCount = 0;
    UINT wiMaxOnItemPos = 0;
};
SeenAtDelete g_seen;
// Borrowed from the current row's rig, not owned. It must point to a live coexistence object
// whenever the host deletes by id, since the hook below reads through it without a check.
CCoexistence* g_observed = nullptr;

// Takes the place of the host's own access object and takes a snapshot of the shared state during
// a delete. The using-declaration for DeleteTrayMenuItem keeps the base's other overloads visible,
// which the override would otherwise hide.
class ObservingHostAccess : public CFrameworkAccess {
public:
    using CFrameworkAccess::CFrameworkAccess;
    using CFrameworkAccess::DeleteTrayMenuItem;
    // The snapshot comes before the base call, so it holds what the plug-in side had already
    // changed when the request arrived. Reading the counts after the whole call could not tell a
    // move before the delete from one after it.
    FrameworkResult DeleteTrayMenuItem(UINT id) override {
        g_seen = {g_observed->GetRadioMenuPos(), g_nWiMaxOnItemPos};
        return CFrameworkAccess::DeleteTrayMenuItem(id);
    }
};

// For 34789 a combined WiFi caller lowers the radio count and the WiMAX-On position, 6 to 5 and 2
// to 1, even though the host then fails to find the item. For 34792 it first deletes by position
// at the top-level count and goes on to the id if that succeeds. With four entries at 0 to 3,
// count 2 works and sends two requests; count 4 hits nothing, so one request is sent and its
// failure is returned.
TEST_F(TrayMenuRules, WiFiDeletesMoveTheCombinedMenuFirst) {
    const struct {
        const char* title;
        std::vector<UINT> kinds;
        size_t caller;
        UINT id;
        UINT topCount;  // the top level holds four entries, 34792 last
        // In the order sent; each entry carries the host's own answer, while `result` below is
        // what the sub-plug-in gets back. The list must not be empty, because the last entry is
        // read further down.
        std::vector<ExpectedRequest> sent;
        FrameworkResult result;
        UINT radioCount;  // from radioStart
        UINT wiMaxOnItemPos;  // from 2
        // Placed last with a default, so that rows may leave it out; the wrap-round row alone sets
        // it, to 0.
        UINT radioStart = 6;
    } rows[] = {
        {"WiFi, 34789", {1, 2}, 0, 34789, 2, {{33027, "id=34789", FWK_E_FAIL}}, FWK_E_FAIL, 5, 1},
        {"WiMAX, 34789", {1, 2}, 1, 34789, 2, {{33027, "id=34789", FWK_E_FAIL}}, FWK_E_FAIL, 6, 2},
        {"PAN, 34789", {1, 3}, 1, 34789, 2, {{33027, "id=34789", FWK_E_FAIL}}, FWK_E_FAIL, 6, 2},
        {"lone WiFi, 34789", {1}, 0, 34789, 2, {{33027, "id=34789", FWK_E_FAIL}}, FWK_E_FAIL, 6, 2},
        {"WiFi, 34792", {1, 2}, 0, 34792, 2,
         {{33032, "menu=\"\" position=2", FWK_S_SUCCESS}, {33027, "id=34792", FWK_S_SUCCESS}}, FWK_S_SUCCESS, 6, 2},
        {"WiFi, 34792, nothing at the top-level count", {1, 2}, 0, 34792, 4,
         {{33032, "menu=\"\" position=4", FWK_E_FAIL}}, FWK_E_FAIL, 6, 2},
        {"WiMAX, 34792", {1, 2}, 1, 34792, 2, {{33027, "id=34792", FWK_S_SUCCESS}}, FWK_S_SUCCESS, 6, 2},
        {"lone WiFi, 34792", {1}, 0, 34792, 2, {{33027, "id=34792", FWK_S_SUCCESS}}, FWK_S_SUCCESS, 6, 2},
        // Deleted once more than it was inserted: the count wraps round.
        {"WiFi, 34789, radio count 0", {1, 2}, 0, 34789, 2, {{33027, "id=34789", FWK_E_FAIL}}, FWK_E_FAIL, 0xFFFFFFFF,
         1, 0},
        {"WiFi, 34792, top-level count at its highest", {1, 2}, 0, 34792, 0xFFFFFFFF,
         {{33032, "menu=\"\" position=-1", FWK_E_FAIL}}, FWK_E_FAIL, 6, 2},
        {"WiFi, an id nobody has", {1, 2}, 0, 0xFFFFFFFF, 2, {{33027, "id=4294967295", FWK_E_FAIL}}, FWK_E_FAIL, 6, 2},
    };
    ResourceModule strings(ENGLISH);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // The maker swaps in the observing access object when the rig builds its host, which is
        // the way to get between the plug-in side and the host's delete.
        TrayRig rig(row.kinds, TrayRig::Wired,
                    [](HWND window) { return std::make_unique<ObservingHostAccess>(window); });
        // The menu is filled through the host's own access object, so none of the combined-menu
        // rules move these entries or touch the counts.
        CFrameworkAccess& host = *rig.Host().Access();
        host.InsertTrayMenuItem("", "first", 801, -1);
        host.InsertTrayMenuItem("", "second", 802, -1);
        host.InsertTrayMenuItem("", "third", 803, -1);
        host.InsertTrayMenuItem("", "WiFi item", 34792, -1);
        // Drops the four inserts from the record; otherwise they would come ahead of the requests
        // that the row expects.
        rig.Host().ClearRequests();
        g_observed = &rig.Coexistence();
        rig.Coexistence().SetTopMenuPos(row.topCount);
        rig.Coexistence().SetRadioMenuPos(row.radioStart);
        // Starts at 2, the value after WiFi's item has gone in, so that a move down to 1 can be
        // seen.
        g_nWiMaxOnItemPos = 2;
        g_seen = {};

        EXPECT_EQ(row.result, rig.Access(row.caller).DeleteTrayMenuItem(row.id));

        EXPECT_TRUE(rig.HostReceived(row.sent));
        EXPECT_EQ(row.radioCount, rig.Coexistence().GetRadioMenuPos());
        EXPECT_EQ(row.wiMaxOnItemPos, g_nWiMaxOnItemPos);
        // A row that stops after the failed delete by position (33032) never reaches the hook, so
        // its snapshot is still zero and has nothing to compare.
        if (row.sent.back().command == 33027) {
            EXPECT_EQ(row.radioCount, g_seen.radioCount) << "moved before the host deletes";
            EXPECT_EQ(row.wiMaxOnItemPos, g_seen.wiMaxOnItemPos) << "moved before the host deletes";
        }
        // The rig and its coexistence object are destroyed at the end of this row, so the pointer
        // must not outlive it.
        g_observed = nullptr;
    }
}

// The mark in the shared radio submenu, in id order 34787, 34788, 34789,
// 36101, 36102, at radio counts 5 (WiMAX On at 1) and 6 (WiMAX On at 2).
TEST_F(TrayMenuRules, RadioChecksMarkTheSharedRadioSubmenuByState) {
    // The order matters: column i of `marked` belongs to id i here.
    const UINT radioIds[] = {34787, 34788, 34789, 36101, 36102};
    // The unsigned result of a subtraction that goes one below zero, such as 0 - 1 for state 0 at
    // count 0, or 2 - 3 for state 3 at count 2.
    constexpr UINT M = 0xFFFFFFFF;
    const struct {
        UINT count;
        UINT wiMaxOnItemPos;
        UINT state;
        // State 2 marks the WiMAX-On position and state 3 marks count - 3, for every id. State 1
        // marks 0 for 34787, 1 for 34789 and the last entry, count - 1, for the rest. Other states
        // mark the last entry. At count 6 with WiMAX On at 2, states 0 to 3 give 34788 the
        // positions 5, 5, 2 and 3.
        UINT marked[5];
    } rows[] = {
        {5, 1, 0, {4, 4, 4, 4, 4}}, {5, 1, 1, {0, 4, 1, 4, 4}}, {5, 1, 2, {1, 1, 1, 1, 1}},
        {5, 1, 3, {2, 2, 2, 2, 2}}, {6, 2, 0, {5, 5, 5, 5, 5}}, {6, 2, 1, {0, 5, 1, 5, 5}},
        {6, 2, 2, {2, 2, 2, 2, 2}}, {6, 2, 3, {3, 3, 3, 3, 3}}, {6, 2, 4, {5, 5, 5, 5, 5}},
        // Counts that deletes took below the submenu's size: the positions
        // wrap round as unsigned numbers, and the host refuses them.
        {0, 1, 0, {M, M, M, M, M}}, {0, 1, 1, {0, M, 1, M, M}}, {0, 1, 2, {1, 1, 1, 1, 1}},
        {2, 1, 3, {M, M, M, M, M}}, {6, 2, 0xFFFFFFFF, {5, 5, 5, 5, 5}},
    };
    ResourceModule strings(ENGLISH);
    for (const auto& row : rows) {
        for (int i = 0; i < 5; ++i) {
            // Both ways in are tried, each from another caller: the single check from WiFi at
            // index 0, the range check from WiMAX at index 1. They must lead to the same request.
            for (bool byRange : {false, true}) {
                SCOPED_TRACE(testing::Message() << "count " << row.count << ", state " << row.state << ", id "
                                                << radioIds[i] << (byRange ? ", radio range" : ", check item"));
                // A new rig for each combination keeps the host's record to the one request of
                // this call.
                TrayRig rig({1, 2});
                rig.Coexistence().SetRadioMenuPos(row.count);
                rig.Coexistence().m_nRadioState = row.state;
                g_nWiMaxOnItemPos = row.wiMaxOnItemPos;
                CRuvoTrayFwkAccess& access = rig.Access(byRange ? 1 : 0);

                // Neither the check flag nor the range is consulted.
                const FrameworkResult result = byRange ? access.CheckTrayMenuRadioItem(34787, 34789, radioIds[i])
                                                       : access.CheckTrayMenuItem(radioIds[i], FALSE);

                // The host has no radio submenu here and fails the request, as the expected entry
                // below states. The caller still gets success, so the two answers are checked
                // separately.
                EXPECT_EQ(FWK_S_SUCCESS, result) << "whatever the host answers";
                EXPECT_TRUE(rig.HostReceived({{33047,
                                               "menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=" +
                                                   std::to_string(row.count - 1) +
                                                   " checkPosition=" + std::to_string(row.marked[i]),
                                               FWK_E_FAIL}}));
            }
        }
    }
}

// An id outside the shared radio set, or a lone sub-plug-in, gets its check sent on by id with the
// host's answer returned. The last two rows are the contrast: a combined caller's 34787 becomes a
// check by position and reports success although the host fails it.
TEST_F(TrayMenuRules, OtherChecksAreForwardedUnchanged) {
    const struct {
        const char* module;
        std::vector<UINT> kinds;
        bool byRange;
        // Used by the range rows alone; the others leave the first two at 0. The WiMAX row checks
        // 36101 against 34787 to 34789, and the range goes out as given even though the id lies
        // outside it.
        UINT first, last, id;
        ExpectedRequest sent;
        FrameworkResult result;
    } rows[] = {
        {ENGLISH, {1, 2}, false, 0, 0, 40113, {33039, "id=40113 check=1", FWK_E_FAIL}, FWK_E_FAIL},
        {ENGLISH, {1, 2}, true, 40112, 40115, 40113, {33046, "firstId=40112 lastId=40115 checkId=40113", FWK_E_FAIL},
         FWK_E_FAIL},
        {ENGLISH, {1}, false, 0, 0, 34787, {33039, "id=34787 check=1", FWK_E_FAIL}, FWK_E_FAIL},
        {ENGLISH, {2}, true, 34787, 34789, 36101, {33046, "firstId=34787 lastId=34789 checkId=36101", FWK_E_FAIL},
         FWK_E_FAIL},
        // The submenu's name comes from the language module.
        {GERMAN, {1, 2}, false, 0, 0, 34787, {33047, "menu=\"&Drahtlos ein/aus\" firstPosition=0 lastPosition=4 checkPosition=4", FWK_E_FAIL},
         FWK_S_SUCCESS},
        // Without 1006 the radio check names the empty submenu.
        {SPARSE, {1, 2}, false, 0, 0, 34787, {33047, "menu=\"\" firstPosition=0 lastPosition=4 checkPosition=4", FWK_E_FAIL},
         FWK_S_SUCCESS},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.module << ", " << row.kinds.size() << " loaded, id " << row.id);
        ResourceModule strings(row.module);
        TrayRig rig(row.kinds);
        // Fixes the positions expected in the radio rows: the last one is 5 - 1 = 4, and with the
        // state left as a new rig has it, the mark falls there too.
        rig.Coexistence().SetRadioMenuPos(5);

        // Here the flag is TRUE and shows up as check=1 in the forwarded requests, whereas the
        // radio request has no field for it.
        const FrameworkResult result = row.byRange ? rig.Access().CheckTrayMenuRadioItem(row.first, row.last, row.id)
                                                   : rig.Access().CheckTrayMenuItem(row.id, TRUE);

        EXPECT_EQ(row.result, result);
        EXPECT_TRUE(rig.HostReceived({row.sent}));
    }
}

}  // namespace
