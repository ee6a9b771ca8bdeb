// The receiving side reads and answers the block by layout through the
// accessors; the operations without a message work on the object alone.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include "RecordingWindow.h"

namespace {
// Offsets used in these tests count from the start of the object, table pointer included, so byte
// 8 is the first one after that pointer.
BYTE* Bytes(CFrameworkAccess& access) { return reinterpret_cast<BYTE*>(&access); }

// One field as its getter sees it: where the field starts, how many bytes it takes, and a call
// that widens the getter's answer to 64 bits.
struct GetterCase {
    const char* name;
    size_t offset;
    size_t width;
    std::function<uint64_t(CFrameworkAccess&)> get;
};

// The inner cast to uintptr_t lets pointer getters such as GetResizeWindow share one expression
// with the number getters. A getter returning a signed int is sign-extended by it, which the test
// masks off again.
#define GETTER(getter, offset, width) \
    {#getter, offset, width, [](CFrameworkAccess& a) { return uint64_t(uintptr_t(a.getter())); }}

// The offsets are literal numbers and not taken from the struct, so a field that moves fails here
// instead of moving the expectation with it.
const GetterCase VALUE_GETTERS[] = {
    GETTER(GetAdapterValue, 356, 4),      GETTER(GetItemId, 440, 4),
    GETTER(GetRadioFirstId, 444, 4),      GETTER(GetRadioLastId, 448, 4),
    GETTER(GetPosition, 452, 4),          GETTER(GetRadioCheckPosition, 456, 4),
    GETTER(GetRadioFirstPosition, 460, 4), GETTER(GetRadioLastPosition, 464, 4),
    GETTER(GetResizeWindow, 472, 8),      GETTER(GetWidth, 480, 4),
    GETTER(GetHeight, 484, 4),            GETTER(GetShowFlag, 488, 1),
    GETTER(GetEnableFlag, 489, 1),        GETTER(GetReservedByte1, 490, 1),
    GETTER(GetCheckFlag, 491, 1),         GETTER(GetTrayIcon, 496, 8),
    GETTER(GetReservedValue1, 1272, 4),   GETTER(GetReservedValue2, 1276, 4),
    GETTER(GetReservedByte2, 1280, 1),    GETTER(GetReservedByte3, 1281, 1),
    GETTER(GetHostContextValue, 1288, 8), GETTER(GetReservedValue3, 1300, 4),
    GETTER(GetReservedValue4, 1304, 4),   GETTER(GetExitItemValue, 1308, 4),
    GETTER(GetHideTrayIconFlag, 1312, 1), GETTER(GetHideBalloonFlag, 1320, 1),
    GETTER(GetResizeControlFlag, 1321, 1), GETTER(GetResizeControlId, 1324, 4),
    GETTER(GetForegroundValue1, 1584, 4), GETTER(GetForegroundValue2, 1588, 4),
};

struct TextGetterCase {
    const char* name;
    size_t offset;
    char* (CFrameworkAccess::*get)();
};

const TextGetterCase TEXT_GETTERS[] = {
    {"GetMenuName", 36, &CFrameworkAccess::GetMenuName},
    {"GetSubMenuName", 116, &CFrameworkAccess::GetSubMenuName},
    {"GetItemText", 196, &CFrameworkAccess::GetItemText},
    {"GetHomePluginName", 276, &CFrameworkAccess::GetHomePluginName},
    {"GetStatusText", 360, &CFrameworkAccess::GetStatusText},
    {"GetTooltipText", 504, &CFrameworkAccess::GetTooltipText},
    {"GetReservedText1", 760, &CFrameworkAccess::GetReservedText1},
    {"GetReservedText2", 1016, &CFrameworkAccess::GetReservedText2},
};

// The low width bytes of value are what the field must hold afterwards, so a row's value has to
// fit its width.
struct SetterCase {
    const char* name;
    size_t offset;
    size_t width;
    uint64_t value;
    std::function<void(CFrameworkAccess&, uint64_t)> set;
};

const SetterCase SETTERS[] = {
    {"SetResult", 8, 4, 0x87654321, [](CFrameworkAccess& a, uint64_t v) { a.SetResult(FrameworkResult(v)); }},
    {"SetAdapterValue", 356, 4, 0x35635600, [](CFrameworkAccess& a, uint64_t v) { a.SetAdapterValue(UINT(v)); }},
    {"SetHostContext", 1288, 8, 0x1288128812881288,
     [](CFrameworkAccess& a, uint64_t v) { a.SetHostContext(v); }},
    {"SetTaskTrayMode", 1296, 1, 0x96, [](CFrameworkAccess& a, uint64_t v) { a.SetTaskTrayMode(BYTE(v)); }},
    {"SetParentWindow", 1592, 8, 0x15921592,
     [](CFrameworkAccess& a, uint64_t v) { a.SetParentWindow(reinterpret_cast<HWND>(v)); }},
};
}  // namespace

TEST(FrameworkReceiver, ValueGettersReadTheirOwnField) {
    CFrameworkAccess access(nullptr);
    for (const GetterCase& row : VALUE_GETTERS) {
        SCOPED_TRACE(row.name);
        // Clearing starts at 36 to spare the table pointer, target window (16), mutex handle (24)
        // and message id (32), which the object still needs.
        std::memset(Bytes(access) + 36, 0, 1624 - 36);  // no value left from an earlier row
        // Keeps the top width bytes of the constant: width 4 shifts by 32 and gives 0x88776655,
        // width 1 shifts by 56 and gives 0x88. Its bytes all differ, so a read at a shifted offset
        // shows.
        const uint64_t value = 0x8877665544332211ull >> (8 * (8 - row.width));
        std::memcpy(Bytes(access) + row.offset, &value, row.width);
        uint64_t got = row.get(access);
        // A signed 4-byte getter gives 0xFFFFFFFF88776655 here, and the mask 0xFFFFFFFF brings it
        // back to 0x88776655. Width 8 is left out because shifting a 64-bit value by 64 is
        // undefined.
        if (row.width < 8) got &= (1ull << (8 * row.width)) - 1;
        EXPECT_EQ(got, value);
    }
}

TEST(FrameworkReceiver, TextGettersHandOutTheFieldItself) {
    CFrameworkAccess access(nullptr);
    for (const TextGetterCase& row : TEXT_GETTERS) {
        // Compares addresses, not contents: a getter that returned a copy of the text would fail.
        EXPECT_EQ(reinterpret_cast<BYTE*>((access.*row.get)()), Bytes(access) + row.offset) << row.name;
    }
}

TEST(FrameworkReceiver, SettersWriteTheirOwnField) {
    for (const SetterCase& row : SETTERS) {
        SCOPED_TRACE(row.name);
        CFrameworkAccess access(nullptr);
        // The expectation is the whole object before the call with one field replaced, so a setter
        // that writes too wide or touches a neighbour fails as well.
        AccessBytes expected = BytesOf(access);
        std::memcpy(expected.data() + row.offset, &row.value, row.width);
        row.set(access, row.value);
        EXPECT_TRUE(BytesOf(access) == expected);
    }
}

TEST(FrameworkReceiver, NewObjectStartsWithItsDocumentedValues) {
    CFrameworkAccess access(reinterpret_cast<HWND>(0x1616));
    // The 9 is a value the object does not start with, so each 0 or -1 below must have been
    // written by the call.
    int a = 9, b = 9, c = 9, d = 9;
    access.GetResizeControlAnchors(&a, &b, &c, &d);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, -1);
    b = d = 9;
    access.GetResizeControlAnchors(nullptr, &b, nullptr, &d);  // a receiver may want only some
    EXPECT_EQ(b, -1);
    EXPECT_EQ(d, -1);
    uint64_t context = 5;
    EXPECT_EQ(access.GetHostContext(&context), FWK_S_SUCCESS);
    EXPECT_EQ(context, 0u);
    EXPECT_EQ(access.GetResizeWindow(), nullptr);
    const BYTE* bytes = Bytes(access);
    EXPECT_EQ(*reinterpret_cast<const HWND*>(bytes + 16), reinterpret_cast<HWND>(0x1616));
    EXPECT_NE(*reinterpret_cast<const HANDLE*>(bytes + 24), nullptr);
    // Registering the same name again returns the same id, so the test needs no fixed number.
    EXPECT_EQ(*reinterpret_cast<const UINT*>(bytes + 32), ::RegisterWindowMessageA("KOVRA_WLAN_APP_FRAMEWORK_MSG_ID"));
    for (size_t i = 1328; i < 1584; ++i) ASSERT_EQ(bytes[i], 0) << "command-line byte " << i;
}

TEST(FrameworkReceiver, ObjectsHaveMutexesOfTheirOwn) {
    // Both objects are alive at the same time, so the second cannot have been given a handle value
    // that the first had already released.
    CFrameworkAccess first(nullptr), second(nullptr);
    EXPECT_NE(*reinterpret_cast<HANDLE*>(Bytes(first) + 24), *reinterpret_cast<HANDLE*>(Bytes(second) + 24));
}

TEST(FrameworkReceiver, ErrorCounterIsExceededFromTheFifthFailureInARow) {
    CFrameworkAccess access(nullptr);
    // Four failures leave the counter under the limit, the fifth crosses it, and a single success
    // then takes it back under.
    for (int i = 0; i < 4; ++i) access.UpdateErrorCount(true);
    EXPECT_FALSE(access.IsErrorCountExceeded());
    access.UpdateErrorCount(true);
    EXPECT_TRUE(access.IsErrorCountExceeded());
    access.UpdateErrorCount(false);
    EXPECT_FALSE(access.IsErrorCountExceeded());
}

TEST(FrameworkReceiver, HostContextAndInterfaceLookup) {
    CFrameworkAccess access(nullptr);
    EXPECT_EQ(access.GetHostContext(nullptr), FWK_E_FAIL);
    access.SetHostContext(0xABCDEF);
    uint64_t context = 0;
    EXPECT_EQ(access.GetHostContext(&context), FWK_S_SUCCESS);
    EXPECT_EQ(context, 0xABCDEFu);
    // The lookup answers null whatever the name, and the null name below must be accepted too.
    for (const char* name : {"Coexistence", "", "anything"}) EXPECT_EQ(access.GetInterface(name, "1.0.0.0"), nullptr);
    EXPECT_EQ(access.GetInterface(nullptr, nullptr), nullptr);
}
