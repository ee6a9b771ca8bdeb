// The "Coexistence" interface as a sub-plug-in built apart uses it: every
// slot called through the raw table with plain function-pointer types.
#include <functional>
#include <new>
#include "AllocationCounter.h"
#include "CoexistenceTestSupport.h"

namespace {
// The object travels as an explicit first argument, so these types fit only where a member
// function receives its this pointer the way a plain function receives its first parameter.
typedef void* (*DeletingDestructorSlot)(void*, UINT);
typedef bool (*BoolSlot)(void*);
typedef bool (*BoolOfUintSlot)(void*, UINT);
typedef UINT (*UintSlot)(void*);
typedef void (*SetUintSlot)(void*, UINT);
typedef void (*SetBoolSlot)(void*, bool);
typedef void (*SetWndSlot)(void*, CWnd*);
typedef void (*ReportSlot)(void*, UINT, BYTE);

template <class Slot>
Slot SlotOf(void* object, int index) {
    // The object's first word points to its table of functions, so one dereference gives the table
    // and the index picks the entry. Neither the index nor the cast is checked: a wrong slot
    // number or a Slot type with other parameters still compiles and calls whatever is there.
    return reinterpret_cast<Slot>((*static_cast<void***>(object))[index]);
}

// Distinct values in every field a getter returns, so a getter in the
// wrong slot answers someone else's value.
void PresetFields(CCoexistence& c) {
    c.m_nXORRadioControl = 101;
    c.m_nRadioState = 102;
    c.m_nLevel2State = 103;
    c.m_nLevel3State = 104;
    c.m_nShowTrayStatus = 105;
    c.m_nTopMenuPos = 106;
    c.m_nRadioMenuPos = 107;
    c.m_nActiveRadio = 108;
}

// The object is handed over twice: as the bare pointer the slot is called on, and as a typed
// reference for setting and reading fields around the call. A std::function is needed because some
// rows capture the fixture.
struct SlotRow {
    int slot;
    const char* name;
    std::function<void(void* object, CCoexistence& c)> callAndCheck;
};

class CoexistenceSlots : public CoexistenceTest {
protected:
    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX};
    // One context only, the case in which slot 3 must answer false.
    PluginList single{PLUGIN_TYPE_WIFI};
    NotifyWindow notify;
};
}  // namespace

TEST_F(CoexistenceSlots, EverySlotThroughTheRawTable) {
    const SlotRow rows[] = {
        {0, "ScalarDeletingDestructor(1)", [](void* o, CCoexistence&) {
             // Flag 1 destroys the object and frees its block. Afterwards o serves only as an
             // address to compare. LastFreed remembers just the latest block, so nothing else may
             // be freed between the call and the second check.
             EXPECT_EQ(o, SlotOf<DeletingDestructorSlot>(o, 0)(o, 1));
             EXPECT_EQ(o, AllocationCounter::LastFreed());
         }},
        {1, "Initialize", [](void* o, CCoexistence& c) {
             EXPECT_TRUE(SlotOf<BoolSlot>(o, 1)(o));
             // The preset 108 must have given way to WiFi, so a slot that does nothing fails here.
             // The count of 2 matches the two contexts in the list.
             EXPECT_EQ(PLUGIN_TYPE_WIFI, c.m_nActiveRadio);
             EXPECT_EQ(PLUGIN_TYPE_WIFI, c.m_nLastChanger);
             EXPECT_EQ(2u, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "CoexistCount"));
         }},
        {2, "SetNotifyWindow", [this](void* o, CCoexistence& c) {
             SlotOf<SetWndSlot>(o, 2)(o, notify.Wnd());
             EXPECT_EQ(notify.Wnd(), c.m_pNotifyWnd);
         }},
        {3, "IsCoexistenceActive", [this](void* o, CCoexistence& c) {
             EXPECT_TRUE(SlotOf<BoolSlot>(o, 3)(o));
             // Swaps the list under the living object, from two contexts to one. The fixture owns
             // both lists, so the swap frees nothing.
             c.m_pPlugins = single.List();
             EXPECT_FALSE(SlotOf<BoolSlot>(o, 3)(o));
         }},
        {4, "IsPluginPresent", [](void* o, CCoexistence&) {
             EXPECT_TRUE(SlotOf<BoolOfUintSlot>(o, 4)(o, PLUGIN_TYPE_WIMAX));
             EXPECT_FALSE(SlotOf<BoolOfUintSlot>(o, 4)(o, PLUGIN_TYPE_PAN));
         }},
        {5, "IsXORAdapter", [](void* o, CCoexistence& c) {
             // Both values are tried, so a slot that answers a constant cannot pass.
             c.m_bXORAdapter = false;
             EXPECT_FALSE(SlotOf<BoolSlot>(o, 5)(o));
             c.m_bXORAdapter = true;
             EXPECT_TRUE(SlotOf<BoolSlot>(o, 5)(o));
         }},
        {6, "SetXORAdapter", [](void* o, CCoexistence& c) {
             SlotOf<SetBoolSlot>(o, 6)(o, false);
             EXPECT_FALSE(c.m_bXORAdapter);
         }},
        {7, "GetXORRadioControl", [](void* o, CCoexistence&) { EXPECT_EQ(101u, SlotOf<UintSlot>(o, 7)(o)); }},
        {8, "SetXORRadioControl", [](void* o, CCoexistence& c) {
             // WiMAX reporting on moves the holder from the preset 101 to 2, and the same value
             // must reach the registry, which was emptied before this row.
             SlotOf<ReportSlot>(o, 8)(o, PLUGIN_TYPE_WIMAX, 1);
             EXPECT_EQ(2u, c.m_nXORRadioControl);
             EXPECT_EQ(2u, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl"));
         }},
        {9, "GetRadioState", [](void* o, CCoexistence&) { EXPECT_EQ(102u, SlotOf<UintSlot>(o, 9)(o)); }},
        {10, "SetRadioState", [](void* o, CCoexistence& c) {
             // The preset 102 is no real state, so the level first goes back to 0; WiFi on then
             // leads from 0 to 1. The other two levels must keep 103 and 104, which shows that the
             // report reached this level alone.
             c.m_nRadioState = 0;
             SlotOf<ReportSlot>(o, 10)(o, PLUGIN_TYPE_WIFI, 1);
             EXPECT_EQ(1u, c.m_nRadioState);
             EXPECT_EQ(103u, c.m_nLevel2State);
             EXPECT_EQ(104u, c.m_nLevel3State);
         }},
        {11, "GetLevel2State", [](void* o, CCoexistence&) { EXPECT_EQ(103u, SlotOf<UintSlot>(o, 11)(o)); }},
        {12, "SetLevel2State", [](void* o, CCoexistence& c) {
             // From 0, WiMAX on leads to 2. Levels 1 and 3 keep their presets, so a mix-up with
             // slot 10 or 14 shows.
             c.m_nLevel2State = 0;
             SlotOf<ReportSlot>(o, 12)(o, PLUGIN_TYPE_WIMAX, 1);
             EXPECT_EQ(2u, c.m_nLevel2State);
             EXPECT_EQ(102u, c.m_nRadioState);
             EXPECT_EQ(104u, c.m_nLevel3State);
         }},
        {13, "GetLevel3State", [](void* o, CCoexistence&) { EXPECT_EQ(104u, SlotOf<UintSlot>(o, 13)(o)); }},
        {14, "SetLevel3State", [](void* o, CCoexistence& c) {
             c.m_nLevel3State = 0;
             SlotOf<ReportSlot>(o, 14)(o, PLUGIN_TYPE_WIMAX, 1);
             EXPECT_EQ(2u, c.m_nLevel3State);
             EXPECT_EQ(102u, c.m_nRadioState);
             EXPECT_EQ(103u, c.m_nLevel2State);
         }},
        {15, "GetShowTrayStatus", [](void* o, CCoexistence&) { EXPECT_EQ(105u, SlotOf<UintSlot>(o, 15)(o)); }},
        {16, "SetShowTrayStatus", [](void* o, CCoexistence& c) {
             // The value 3 replaces the preset 105 and is stored per user, under the parent key,
             // unlike the machine-wide holder of slot 8.
             EXPECT_TRUE(SlotOf<BoolOfUintSlot>(o, 16)(o, TRAY_STATUS_PAN_ONLY));
             EXPECT_EQ(3u, c.m_nShowTrayStatus);
             EXPECT_EQ(3u, QueryDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus"));
         }},
        {17, "GetShowTrayIcon", [](void* o, CCoexistence& c) {
             c.m_bShowTrayIcon = false;
             EXPECT_FALSE(SlotOf<BoolSlot>(o, 17)(o));
             c.m_bShowTrayIcon = true;
             EXPECT_TRUE(SlotOf<BoolSlot>(o, 17)(o));
         }},
        {18, "GetTopMenuPos", [](void* o, CCoexistence&) { EXPECT_EQ(106u, SlotOf<UintSlot>(o, 18)(o)); }},
        {19, "GetRadioMenuPos", [](void* o, CCoexistence&) { EXPECT_EQ(107u, SlotOf<UintSlot>(o, 19)(o)); }},
        {20, "SetTopMenuPos", [](void* o, CCoexistence& c) {
             // The neighbouring position must keep 107; if slots 20 and 21 were exchanged, the 9
             // would land there instead.
             SlotOf<SetUintSlot>(o, 20)(o, 9);
             EXPECT_EQ(9u, c.m_nTopMenuPos);
             EXPECT_EQ(107u, c.m_nRadioMenuPos);
         }},
        {21, "SetRadioMenuPos", [](void* o, CCoexistence& c) {
             SlotOf<SetUintSlot>(o, 21)(o, 8);
             EXPECT_EQ(8u, c.m_nRadioMenuPos);
             EXPECT_EQ(106u, c.m_nTopMenuPos);
         }},
        {22, "GetActiveRadio", [](void* o, CCoexistence&) { EXPECT_EQ(108u, SlotOf<UintSlot>(o, 22)(o)); }},
    };
    for (const SlotRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "slot " << row.slot << " " << row.name);
        // SetUp clears the registry only once per test. Without this, a value stored by an earlier
        // row could satisfy a later row's check.
        IsolatedRegistry::Instance().Clear();
        // Each row gets its own heap object, because rows alter fields freely and row 0 frees the
        // object through its slot.
        auto* coexistence = new CCoexistence(plugins.List());
        PresetFields(*coexistence);
        row.callAndCheck(coexistence, *coexistence);
        // Row 0 has already destroyed and freed its object; deleting it again would be a double
        // free.
        if (row.slot != 0) delete coexistence;
    }
}

// Flag 0 destroys in place and leaves the memory to its owner.
TEST_F(CoexistenceSlots, DeletingDestructorWithoutFreeFlagKeepsMemory) {
    // Stack memory, aligned for the class, that must never reach operator delete.
    alignas(CCoexistence) unsigned char storage[sizeof(CCoexistence)];
    void* object = new (storage) CCoexistence(plugins.List());
    // Taken after construction, so that anything the constructor allocated is already counted and
    // only the slot call can change the number.
    const long long live = AllocationCounter::Live();
    EXPECT_EQ(object, SlotOf<DeletingDestructorSlot>(object, 0)(object, 0));
    EXPECT_EQ(live, AllocationCounter::Live());
    EXPECT_NE(object, AllocationCounter::LastFreed());
}
