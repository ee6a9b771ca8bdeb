// Every slot of the access object, called through the raw table as a module
// built apart calls it, against a window that records what arrived.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <new>
#include <sstream>
#include "AllocationCounter.h"
#include "RawSlot.h"
#include "RecordingWindow.h"

namespace {
// Not zero, so a field that the object clears differs from one that it leaves alone.
constexpr BYTE PATTERN = 0xA5;
// A marker in the table, not a value that a slot returns: the test replaces it with
// ResultFor(row.command).
constexpr uint64_t ANSWERED_RESULT = ~0ull;  // the result that the window answered
const HWND ANSWERED_PARENT = reinterpret_cast<HWND>(0xCAFE);
// A mode other than 0 and 1: the byte must come back as it was written.
constexpr BYTE ANSWERED_TASK_TRAY_MODE = 2;
// The protocol's own numbers, written out: a constant off by one must fail.
constexpr FrameworkResult SUCCESS = 0x462CA;
constexpr UINT SET_TRAY_BALLOON = 33019;
constexpr UINT IS_TASK_TRAY_OPERATING_MODE = 33020;

// Gives each command a result of its own: 33002 is 0x80EA, so its answer is 0x780EA. That also
// differs from SUCCESS, so a slot that returned the preset result instead of the window's answer
// would fail.
FrameworkResult ResultFor(UINT command) { return 0x70000 + command; }

// Pattern in every byte of the block except target window, mutex and
// message id, which the object needs to work.
void FillWithPattern(CFrameworkAccess& access) {
    // Bytes 0 to 7 hold the table pointer that CallSlot reads, so they are left alone as well. The
    // pattern goes into bytes 8 to 15, where the result lies, and from 36 to the end of the
    // object.
    BYTE* bytes = reinterpret_cast<BYTE*>(&access);
    std::memset(bytes + 8, PATTERN, 8);
    std::memset(bytes + 36, PATTERN, ACCESS_OBJECT_SIZE - 36);
}

// The bytes expected at one offset of the access object. Offsets count from the start of the
// object, table pointer included.
struct Field {
    size_t offset;
    std::vector<BYTE> bytes;
};

// Expects the whole field, not just the text: Text(36, 80, "menu") is 4 letters and 76 zero bytes,
// so pattern left behind the text counts as a difference. The text must not be longer than size,
// because the copy is not bounded by it.
Field Text(size_t offset, size_t size, const char* text) {
    std::vector<BYTE> bytes(size, 0);
    std::memcpy(bytes.data(), text, std::strlen(text));
    return {offset, bytes};
}

// The type of the value sets how many bytes are expected. Value(440, 101u) covers four bytes,
// Value<BYTE>(489, 2) just one; with a plain 2 the row would also claim the three bytes behind it,
// which still hold the pattern.
template <class T>
Field Value(size_t offset, T value) {
    std::vector<BYTE> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return {offset, bytes};
}

// Widens to 64 bits so that all eight bytes of a handle field are compared: Handle(472, 0x1515)
// covers bytes 472 to 479, the upper ones zero.
Field Handle(size_t offset, uintptr_t value) { return Value<uint64_t>(offset, value); }

// Works on its own copy of the image, so the caller's snapshot stays as it was. Where fields
// overlap, the later one wins. Each field must end within the image.
AccessBytes Apply(AccessBytes image, const std::vector<Field>& fields) {
    for (const Field& field : fields) std::memcpy(image.data() + field.offset, field.bytes.data(), field.bytes.size());
    return image;
}

// Lists the first eight differing bytes at most, with decimal offsets and hexadecimal values. It
// starts behind the table pointer, whereas the tests compare the whole image, so a change in bytes
// 0 to 7 fails with an empty list. Both images must have the same length.
std::string Differences(const AccessBytes& expected, const AccessBytes& actual) {
    std::ostringstream out;
    int shown = 0;
    for (size_t i = 8; i < expected.size() && shown < 8; ++i) {
        if (expected[i] == actual[i]) continue;
        out << " [" << i << "] expected 0x" << std::hex << int(expected[i]) << " got 0x" << int(actual[i]) << std::dec;
        ++shown;
    }
    return out.str();
}

// One row of the slot table. The fields in written are the only bytes that may differ from the
// patterned object, apart from the result field, which the test adds itself for commands that
// preset it.
struct SlotCase {
    int slot;
    const char* operation;
    std::function<uint64_t(void*)> call;
    UINT command;  // 0: the operation sends nothing
    std::vector<Field> written;
    uint64_t expectedReturn;
};

// Targets for the out arguments. They are globals because the lambdas that SLOT makes capture
// nothing and so cannot reach locals of a test. Rows that pass g_size assign it within the call,
// so the capacity is right each time the row runs.
char g_buffer[FWK_LONG_TEXT];
int g_size;
UINT g_adapter;
uint64_t g_context;

// Row 1 reads: slot 1 called with "menu", "text", 101 and 7 sends 33002 with the texts at 36 and
// 196 and the numbers at 440 and 452, and returns the window's result. Slot 6 turns BOOL 5 into
// the byte 1, while slot 8 passes its byte 3 on unchanged. Slot 40 lists no fields because its
// request leaves the object's own fields alone and travels through wParam.
const std::vector<SlotCase>& SlotCases() {
    static const std::vector<SlotCase> cases = {
        {1, "InsertMenuItem", SLOT(FrameworkResult, 1, "menu", "text", 101u, 7), 33002,
         {Text(36, 80, "menu"), Text(196, 80, "text"), Value(440, 101u), Value(452, 7)}, ANSWERED_RESULT},
        {2, "EnableMenuItem", SLOT(FrameworkResult, 2, 102u, BYTE{2}), 33003,
         {Value(440, 102u), Value<BYTE>(489, 2)}, ANSWERED_RESULT},
        {3, "DeleteMenuItem 2", SLOT(FrameworkResult, 3, "menu3", 8), 33031,
         {Text(36, 80, "menu3"), Value(452, 8)}, ANSWERED_RESULT},
        {4, "DeleteMenuItem 1", SLOT(FrameworkResult, 4, 104u), 33022, {Value(440, 104u)},
         ANSWERED_RESULT},
        {5, "RenameMenuItem", SLOT(FrameworkResult, 5, 105u, "renamed"), 33029,
         {Value(440, 105u), Text(196, 80, "renamed")}, ANSWERED_RESULT},
        {6, "CheckMenuItem", SLOT(FrameworkResult, 6, 106u, BOOL{5}), 33038,
         {Value(440, 106u), Value<BYTE>(491, 1)}, ANSWERED_RESULT},
        {7, "DisplayStatus", SLOT(FrameworkResult, 7, "status"), 33005, {Text(360, 80, "status")},
         ANSWERED_RESULT},
        {8, "ShowStatusBar", SLOT(FrameworkResult, 8, BYTE{3}), 33006, {Value<BYTE>(488, 3)},
         ANSWERED_RESULT},
        {9, "InsertToolbar", SLOT(FrameworkResult, 9), 33007, {}, ANSWERED_RESULT},
        {10, "ShowToolbar", SLOT(FrameworkResult, 10, BYTE{4}), 33008, {Value<BYTE>(488, 4)},
         ANSWERED_RESULT},
        {11, "InsertSubMenu", SLOT(FrameworkResult, 11, "parent", "sub", 9), 33009,
         {Text(36, 80, "parent"), Text(116, 80, "sub"), Value(452, 9)}, ANSWERED_RESULT},
        {12, "DeleteSubMenu", SLOT(FrameworkResult, 12, "parent12", "sub12"), 33021,
         {Text(36, 80, "parent12"), Text(116, 80, "sub12")}, ANSWERED_RESULT},
        {13, "EnableSubMenu", SLOT(FrameworkResult, 13, "p13", "s13", BYTE{1}), 33042,
         {Text(36, 80, "p13"), Text(116, 80, "s13"), Value<BYTE>(489, 1)}, ANSWERED_RESULT},
        {14, "SetWindowInForeground", SLOT(FrameworkResult, 14, -5, 6), 33044,
         {Value(1584, -5), Value(1588, 6)}, ANSWERED_RESULT},
        {15, "ResizeWindow", SLOT(FrameworkResult, 15, 640, 480, reinterpret_cast<HWND>(0x1515)),
         33011, {Value(480, 640), Value(484, 480), Handle(472, 0x1515)}, ANSWERED_RESULT},
        {16, "AddResizeControl", SLOT(FrameworkResult, 16, 116u, BYTE{2}, 11, 12, 13, 14), 33035,
         {Value(1324, 116u), Value<BYTE>(1321, 2), Value(1604, 11), Value(1608, 12), Value(1612, 13),
          Value(1616, 14)},
         ANSWERED_RESULT},
        {17, "ParentWindow", SLOT(HWND, 17), 33012, {Handle(1592, 0)}, Word(ANSWERED_PARENT)},
        {18, "SetAdapter", SLOT(FrameworkResult, 18, 0x1818u), 33013, {Value(356, 0x1818u)},
         ANSWERED_RESULT},
        {19, "GetAdapter", SLOT(FrameworkResult, 19, &g_adapter), 33014, {Value(356, 0u)},
         ANSWERED_RESULT},
        {20, "SetHomePlugin", SLOT(FrameworkResult, 20, "home"), 33015, {Text(276, 80, "home")},
         ANSWERED_RESULT},
        {21, "InsertTrayMenuItem 4", SLOT(FrameworkResult, 21, "tray sub", "tray text", 121u, -1),
         33024,
         {Text(36, 80, "tray sub"), Text(196, 80, "tray text"), Value(440, 121u), Value(452, -1)}, ANSWERED_RESULT},
        {22, "InsertTrayMenuItem 2", SLOT(FrameworkResult, 22, "tray2", 122u), 33016,
         {Text(196, 80, "tray2"), Value(440, 122u)}, ANSWERED_RESULT},
        {23, "InsertTraySubMenu", SLOT(FrameworkResult, 23, "", "traysub", 2), 33023,
         {Text(36, 80, ""), Text(116, 80, "traysub"), Value(452, 2)}, ANSWERED_RESULT},
        {24, "DeleteTraySubMenu", SLOT(FrameworkResult, 24, "p24", "s24"), 33025,
         {Text(36, 80, "p24"), Text(116, 80, "s24")}, ANSWERED_RESULT},
        {25, "EnableTraySubMenu", SLOT(FrameworkResult, 25, "p25", "s25", BYTE{0}), 33043,
         {Text(36, 80, "p25"), Text(116, 80, "s25"), Value<BYTE>(489, 0)}, ANSWERED_RESULT},
        {26, "EnableTrayMenuItem 3", SLOT(FrameworkResult, 26, "s26", 4, BYTE{1}), 33040,
         {Text(36, 80, "s26"), Value(452, 4), Value<BYTE>(489, 1)}, ANSWERED_RESULT},
        {27, "EnableTrayMenuItem 2", SLOT(FrameworkResult, 27, 127u, BYTE{0}), 33026,
         {Value(440, 127u), Value<BYTE>(489, 0)}, ANSWERED_RESULT},
        {28, "DeleteTrayMenuItem 2", SLOT(FrameworkResult, 28, "s28", 5), 33032,
         {Text(36, 80, "s28"), Value(452, 5)}, ANSWERED_RESULT},
        {29, "DeleteTrayMenuItem 1", SLOT(FrameworkResult, 29, 129u), 33027,
         {Value(440, 129u)}, ANSWERED_RESULT},
        {30, "RenameTrayMenuItem", SLOT(FrameworkResult, 30, 130u, "r30"), 33030,
         {Value(440, 130u), Text(196, 80, "r30")}, ANSWERED_RESULT},
        {31, "InsertTrayExitMenuItem", SLOT(FrameworkResult, 31, "exit", 131u, 6, 0x3131u),
         33028,
         {Text(196, 80, "exit"), Value(440, 131u), Value(452, 6), Value(1308, 0x3131u)}, ANSWERED_RESULT},
        {32, "CheckTrayMenuItem", SLOT(FrameworkResult, 32, 132u, BOOL{0}), 33039,
         {Value(440, 132u), Value<BYTE>(491, 0)}, ANSWERED_RESULT},
        {33, "CheckTrayMenuRadioItem 4", SLOT(FrameworkResult, 33, "s33", 1u, 5u, 3u),
         33047,
         {Text(36, 80, "s33"), Value(460, 1u), Value(464, 5u), Value(456, 3u)}, ANSWERED_RESULT},
        {34, "CheckTrayMenuRadioItem 3", SLOT(FrameworkResult, 34, 341u, 345u, 343u),
         33046, {Value(444, 341u), Value(448, 345u), Value(440, 343u)},
         ANSWERED_RESULT},
        {35, "SetDefaultTrayMenuItem", SLOT(FrameworkResult, 35, 135u), 33045,
         {Value(440, 135u)}, ANSWERED_RESULT},
        {36, "SetTrayIcon", SLOT(FrameworkResult, 36, reinterpret_cast<HICON>(0x3636)), 33017,
         {Handle(496, 0x3636)}, ANSWERED_RESULT},
        {37, "HideTrayIcon", SLOT(FrameworkResult, 37, BYTE{1}), 33033, {Value<BYTE>(1312, 1)},
         ANSWERED_RESULT},
        {38, "SetTrayText", SLOT(FrameworkResult, 38, "tooltip"), 33018, {Text(504, 256, "tooltip")},
         ANSWERED_RESULT},
        // The item text field is not cleared: it arrives holding the pattern.
        {39, "GetTrayMenuItemText", SLOT(FrameworkResult, 39, 139u, g_buffer, &(g_size = 80)),
         33037, {Value(440, 139u)}, ANSWERED_RESULT},
        {40, "SetTrayBalloon",
         SLOT(FrameworkResult, 40, "t1", "t2", 1u, 2u, 3u, 4u, BYTE{5}, BYTE{6}, BYTE{7}, uint64_t{8},
              static_cast<const BalloonExtraData*>(nullptr)),
         33019, {}, ANSWERED_RESULT},
        {41, "HideTrayBalloon", SLOT(FrameworkResult, 41, BYTE{1}), 33034, {Value<BYTE>(1320, 1)},
         ANSWERED_RESULT},
        {42, "GetHostContext", SLOT(FrameworkResult, 42, &g_context), 0, {}, SUCCESS},
        {43, "UpdateErrorCount",
         [](void* o) {
             // Written out instead of using SLOT, since Word cannot widen a void result. The count
             // at offset 1316 starts as four pattern bytes, 0xA5A5A5A5, and the argument 1 raises
             // it to 0xA5A5A5A6. The next row relies on the refilled pattern too: a count that
             // high is reported as exceeded.
             CallSlot<void>(o, 43, BYTE{1});
             return uint64_t{0};
         },
         0, {Value(1316, 0xA5A5A5A6u)}, 0},
        {44, "IsErrorCountExceeded", SLOT(bool, 44), 0, {}, 1},
        // The only request whose result field is not preset.
        {45, "IsTaskTrayOperatingMode", SLOT(BYTE, 45), 33020, {Value<BYTE>(1296, 0)},
         ANSWERED_TASK_TRAY_MODE},
        {46, "GetPlginCmdlineString", SLOT(FrameworkResult, 46, g_buffer, &(g_size = 256)),
         33036, {Text(1328, 256, "")}, ANSWERED_RESULT},
        {47, "ExitFramework", SLOT(FrameworkResult, 47), 33041, {}, ANSWERED_RESULT},
        {48, "GetInterface", SLOT(void*, 48, "Coexistence", "1.0.0.0"), 0, {}, 0},
    };
    return cases;
}

// Answers every command at once, each answer field with a value of its own.
void AnswerEverything(CFrameworkAccess& access, UINT command, WPARAM wParam) {
    access.SetResult(ResultFor(command));
    access.SetParentWindow(ANSWERED_PARENT);
    access.SetTaskTrayMode(ANSWERED_TASK_TRAY_MODE);
    access.SetAdapterValue(0x77);
    access.SetItemText("item answer");
    access.SetPlginCmdlineString("cmdline answer");
    // Only this command carries an object in wParam. For the others it is 0, and reading a slot
    // table through it would crash.
    if (command == SET_TRAY_BALLOON) CallSlot<void*>(reinterpret_cast<void*>(wParam), 1, 1u);
}
}  // namespace

// Runs each table row on one shared object and compares the complete block, so a field that is
// missing, misplaced or written without need fails alike.
TEST(FrameworkSlots, EverySlotSendsItsCommandWithExactlyItsFields) {
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    window.SetAnswer(AnswerEverything);

    for (const SlotCase& row : SlotCases()) {
        SCOPED_TRACE(testing::Message() << "slot " << row.slot << " " << row.operation);
        // Wipes what the previous row and its answer left in the object. The snapshot has to
        // follow the refill, because the expected image is built from it.
        FillWithPattern(access);
        window.deliveries.clear();
        const AccessBytes before = BytesOf(access);

        const uint64_t returned = row.call(&access);

        // Slots 17 and 45 return an answered field instead of the result, so their rows give the
        // expected value directly.
        const uint64_t expectedReturn = row.expectedReturn == ANSWERED_RESULT ? ResultFor(row.command) : row.expectedReturn;
        EXPECT_EQ(returned, expectedReturn);
        // Nothing was delivered for these rows, so the object itself is examined after the call.
        // For the others the copy taken on delivery is used, since by then the answers have
        // overwritten fields of the object.
        if (row.command == 0) {
            EXPECT_TRUE(window.deliveries.empty());
            const AccessBytes expected = Apply(before, row.written);
            EXPECT_TRUE(BytesOf(access) == expected) << Differences(expected, BytesOf(access));
            continue;
        }
        // Stops the test here on a wrong count, because the next line reads the first delivery.
        ASSERT_EQ(window.deliveries.size(), 1u);
        const RecordingWindow::Delivery& delivery = window.deliveries[0];
        EXPECT_EQ(delivery.command, row.command);
        EXPECT_EQ(delivery.wParam != 0, row.command == SET_TRAY_BALLOON);
        AccessBytes expected = Apply(before, row.written);
        if (row.command != IS_TASK_TRAY_OPERATING_MODE) {
            // The copy is taken before the window answers, so offset 8 still holds the preset
            // SUCCESS and not ResultFor(command).
            expected = Apply(expected, {Value(8, SUCCESS)});
        }
        EXPECT_TRUE(delivery.bytes == expected) << Differences(expected, delivery.bytes);
    }
}

// Covers what the table test leaves open: that the answered values reach the caller's variables,
// not just that the slot returns the right result.
TEST(FrameworkSlots, AnswersComeBackThroughTheOutArguments) {
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    window.SetAnswer(AnswerEverything);
    // Wider than 32 bits on purpose of the check: a context cut to 32 bits would come back as
    // 0x34567890.
    access.SetHostContext(0x1234567890ull);

    // The table test fills the same global with 0x77, so without this reset a slot that wrote
    // nothing could still pass.
    g_adapter = 0;
    CallSlot<FrameworkResult>(&access, 19, &g_adapter);
    EXPECT_EQ(g_adapter, 0x77u);
    g_size = 80;
    CallSlot<FrameworkResult>(&access, 39, 1u, g_buffer, &g_size);
    EXPECT_STREQ(g_buffer, "item answer");
    g_size = 256;
    CallSlot<FrameworkResult>(&access, 46, g_buffer, &g_size);
    EXPECT_STREQ(g_buffer, "cmdline answer");
    EXPECT_EQ(CallSlot<FrameworkResult>(&access, 42, &g_context), SUCCESS);
    EXPECT_EQ(g_context, 0x1234567890ull);
}

TEST(FrameworkSlots, DestructorEntryDestroysAndFreesOnlyWithFlagBit0) {
    // The object lives in stack storage, so entry 0 called with flag 0 must run the destructor
    // without freeing the memory.
    alignas(CFrameworkAccess) BYTE storage[sizeof(CFrameworkAccess)];
    auto* placed = new (storage) CFrameworkAccess(nullptr);
    // The handle at offset 24 is read while the object is alive; afterwards it serves to ask
    // Windows whether the destructor closed it.
    const HANDLE mutex = *reinterpret_cast<HANDLE*>(storage + 24);
    EXPECT_EQ(CallSlot<void*>(placed, 0, 0u), placed);
    DWORD flags;
    EXPECT_FALSE(::GetHandleInformation(mutex, &flags)) << "the mutex is closed";

    // Counted before the allocation, so the final comparison holds only if flag 1 frees the
    // object's memory as well as destroying it.
    const long long live = AllocationCounter::Live();

    auto* allocated = new CFrameworkAccess(nullptr);
    EXPECT_EQ(CallSlot<void*>(allocated, 0, 1u), allocated);
    EXPECT_EQ(AllocationCounter::Live(), live);
}
