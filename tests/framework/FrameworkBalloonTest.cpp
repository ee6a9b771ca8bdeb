// The balloon request: a deep copy of the arguments in a record that the
// receiving side owns once the message is delivered.
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include "AllocationCounter.h"
#include "BalloonDataObject.h"
#include "RawSlot.h"
#include "RecordingWindow.h"

namespace {
// One row of the layout table: the offset and size that the compiler gave a field, then the fixed
// numbers they must equal.
struct FieldLayout {
    const char* name;
    size_t offset;
    size_t size;
    size_t expectedOffset;
    size_t expectedSize;
};

// base turns an offset within the structure into one within the enclosing object. BalloonRecord
// starts 8 bytes into CBalloonDataObject, so text2, at 256 in the record, is compared with 264.
#define FIELD_AT(type, field, base, offset, size) \
    {#field, offsetof(type, field) + base, sizeof(type::field), offset, size}

// Padding has rows of its own, so no gap goes unnoticed: flagG ends at 539, five padding bytes
// lead to valueH at 544, and extra ends at 560, the size of the whole object. Pointers count as 8
// bytes, so the numbers hold for a 64-bit build.
const FieldLayout RECORD_FIELDS[] = {
    FIELD_AT(BalloonRecord, text1, 8, 8, 256),   FIELD_AT(BalloonRecord, text2, 8, 264, 256),
    FIELD_AT(BalloonRecord, valueA, 8, 520, 4),  FIELD_AT(BalloonRecord, valueB, 8, 524, 4),
    FIELD_AT(BalloonRecord, valueC, 8, 528, 4),  FIELD_AT(BalloonRecord, valueD, 8, 532, 4),
    FIELD_AT(BalloonRecord, flagE, 8, 536, 1),   FIELD_AT(BalloonRecord, flagF, 8, 537, 1),
    FIELD_AT(BalloonRecord, flagG, 8, 538, 1),   FIELD_AT(BalloonRecord, padding539, 8, 539, 5),
    FIELD_AT(BalloonRecord, valueH, 8, 544, 8),  FIELD_AT(BalloonRecord, extra, 8, 552, 8),
    FIELD_AT(BalloonExtraData, value0, 0, 0, 8), FIELD_AT(BalloonExtraData, strings, 0, 8, 8),
    FIELD_AT(BalloonExtraData, value16, 0, 16, 8), FIELD_AT(BalloonExtraData, dataBlock, 0, 24, 8),
    FIELD_AT(BalloonExtraData, dataBlockSize, 0, 32, 4), FIELD_AT(BalloonExtraData, padding36, 0, 36, 4),
    FIELD_AT(BalloonExtraData, value40, 0, 40, 8), FIELD_AT(BalloonExtraData, value48, 0, 48, 8),
    FIELD_AT(BalloonExtraData, value56, 0, 56, 8), FIELD_AT(BalloonStringList, unused, 0, 0, 8),
    FIELD_AT(BalloonStringList, first, 0, 8, 8), FIELD_AT(BalloonStringList, last, 0, 16, 8),
    FIELD_AT(BalloonStringList, storageEnd, 0, 24, 8),
};

// A receiving window that keeps each record it is given; the test then
// inspects it and releases it through slot 1, as the host does.
struct BalloonReceiver {
    // Must stay declared before access, whose initialiser takes this window's handle.
    RecordingWindow window;
    CFrameworkAccess access{window.Handle()};
    // Owned here from delivery until Release. The procedure overwrites the pointer without
    // freeing, so call Release before a second successful Send.
    CBalloonDataObject* record = nullptr;
    FrameworkResult answer = FWK_S_SUCCESS;
    bool throwFromProcedure = false;

    BalloonReceiver() {
        window.Attach(&access);
        // The lambda holds this, so the receiver must stay where it was built.
        window.SetAnswer([this](CFrameworkAccess& a, UINT, WPARAM wParam) {
            // Thrown before the record is taken, so record stays null and Release will not free
            // what the sender still owns.
            if (throwFromProcedure) throw std::runtime_error("receiving side failed");
            record = reinterpret_cast<CBalloonDataObject*>(wParam);
            a.SetResult(answer);
        });
    }
    void Release() {
        // Slot 1 is the destructor, and flag 1 makes it free the memory as well.
        if (record != nullptr) CallSlot<void*>(record, 1, 1u);
        // Makes a repeated Release harmless; the destructor calls it again after a test has.
        record = nullptr;
    }
    ~BalloonReceiver() { Release(); }

    FrameworkResult Send(const BalloonExtraData* extra, const char* text1 = "title") {
        // The numbers 1 to 7 all differ, so arguments that change places show up in the record.
        return access.SetTrayBalloon(text1, "text", 1, 2, 3, 4, 5, 6, 7, 0x0808080808080808ull, extra);
    }
};

// A caller's string list and data block on the heap, freeable at once.
struct CallerExtra {
    // extra points to list, and list points into the storage of strings. A copied CallerExtra
    // would still point into the original, and growing strings later would leave list dangling.
    BalloonStringList list{};
    BalloonExtraData extra{};
    std::vector<char*> strings;

    explicit CallerExtra(std::initializer_list<const char*> texts, BYTE* block = nullptr, UINT blockSize = 0) {
        for (const char* text : texts) strings.push_back(text ? std::strcpy(new char[std::strlen(text) + 1], text) : nullptr);
        // Nonzero on purpose: the deep copy is expected to hold 0 here, so a plain copy of the
        // list would be noticed.
        list.unused = 0xFEED;
        list.first = strings.empty() ? nullptr : strings.data();
        // With no strings, first is null and all three pointers end up null, which is how an empty
        // list looks.
        list.last = list.storageEnd = list.first + strings.size();
        // Filled by position, in the order of the structure's fields. padding36 gets a value too,
        // so that a test can tell whether the padding is carried over.
        extra = {0x10, &list, 0x20, block, blockSize, 0x36, 0x40, 0x48, 0x56};
    }
    void FreeStrings() {
        for (char*& text : strings) {
            // Overwritten before it is freed, so a record that kept the caller's pointer would not
            // go on showing the right text by luck.
            if (text != nullptr) std::memset(text, '#', std::strlen(text));
            delete[] text;
            text = nullptr;
        }
    }
    // Frees the strings only; the data block remains with whoever passed it in.
    ~CallerExtra() { FreeStrings(); }
};
}  // namespace

TEST(FrameworkBalloon, RecordLayout) {
    for (const FieldLayout& field : RECORD_FIELDS) {
        EXPECT_EQ(field.offset, field.expectedOffset) << field.name;
        EXPECT_EQ(field.size, field.expectedSize) << field.name;
    }
    EXPECT_EQ(sizeof(CBalloonDataObject), 560u);
    CBalloonDataObject record;
    // The table pointer takes these first 8 bytes, the same distance that the layout table adds as
    // its base.
    EXPECT_EQ(reinterpret_cast<BYTE*>(&record.m_data) - reinterpret_cast<BYTE*>(&record), 8);
    EXPECT_EQ(sizeof(BalloonExtraData), 64u);
    EXPECT_EQ(sizeof(BalloonStringList), 32u);
}

TEST(FrameworkBalloon, RecordHasCObjectsTableAndNoRunTimeClassOfItsOwn) {
    CBalloonDataObject record;
    EXPECT_EQ(CallSlot<CRuntimeClass*>(&record, 0), &CObject::classCObject);
    EXPECT_STREQ(record.GetRuntimeClass()->m_lpszClassName, "CObject");
    const BYTE before = record.m_data.flagE;
    // The archive is null, so a Serialize that used it would crash here.
    CallSlot<void>(&record, 2, static_cast<void*>(nullptr));  // Serialize does nothing
    EXPECT_EQ(record.m_data.flagE, before);
}

TEST(FrameworkBalloon, ValuesAndTextsArriveInTheRecord) {
    BalloonReceiver receiver;
    // Longer than the 256-byte field: 255 bytes and the terminator fit, and the other 45 are cut.
    const std::string longText(300, 't');
    EXPECT_EQ(receiver.Send(nullptr, longText.c_str()), FWK_S_SUCCESS);
    ASSERT_NE(receiver.record, nullptr);
    const BalloonRecord& data = receiver.record->m_data;
    EXPECT_EQ(std::string(data.text1), longText.substr(0, 255));
    EXPECT_STREQ(data.text2, "text");
    // Each value has its own decimal digit: 1 + 20 + 300 + 4000 = 4321. Two swapped values would
    // change the sum. The flags work the same way: 5 + 60 + 700 = 765.
    EXPECT_EQ(data.valueA + data.valueB * 10 + data.valueC * 100 + data.valueD * 1000, 4321u);
    EXPECT_EQ(data.flagE + data.flagF * 10 + data.flagG * 100, 765);
    EXPECT_EQ(data.valueH, 0x0808080808080808ull);
    EXPECT_EQ(data.extra, nullptr) << "no extra data, no list, no block";
}

TEST(FrameworkBalloon, ExtraDataIsCopiedDeep) {
    BYTE callerBlock[BALLOON_DATA_BLOCK_SIZE];
    for (size_t i = 0; i < sizeof callerBlock; ++i) callerBlock[i] = BYTE(i);
    // On the heap, so that the caller's data can be gone before the record is inspected.
    auto* caller = new CallerExtra({"one", "two", "three"}, new BYTE[BALLOON_DATA_BLOCK_SIZE], BALLOON_DATA_BLOCK_SIZE);
    std::memcpy(caller->extra.dataBlock, callerBlock, sizeof callerBlock);
    BalloonReceiver receiver;
    ASSERT_EQ(receiver.Send(&caller->extra), FWK_S_SUCCESS);
    // The caller frees everything of its own right after the call.
    delete[] caller->extra.dataBlock;
    // Saved by value before the delete. Its pointers are dangling from then on, so only its plain
    // numbers may be compared below.
    const BalloonExtraData callerExtra = caller->extra;
    delete caller;

    const BalloonExtraData* copy = receiver.record->m_data.extra;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value0, callerExtra.value0);
    EXPECT_EQ(copy->value16, callerExtra.value16);
    EXPECT_EQ(copy->padding36, callerExtra.padding36);
    EXPECT_EQ(copy->value40 + copy->value48 + copy->value56, 0x40u + 0x48 + 0x56);
    ASSERT_NE(copy->strings, nullptr);
    EXPECT_EQ(copy->strings->unused, 0u);
    ASSERT_EQ(copy->strings->last - copy->strings->first, 3);
    // The copied list has no spare capacity behind its last element.
    EXPECT_EQ(copy->strings->storageEnd, copy->strings->last);
    EXPECT_STREQ(copy->strings->first[0], "one");
    EXPECT_STREQ(copy->strings->first[1], "two");
    EXPECT_STREQ(copy->strings->first[2], "three");
    EXPECT_EQ(copy->dataBlockSize, BALLOON_DATA_BLOCK_SIZE);
    EXPECT_EQ(std::memcmp(copy->dataBlock, callerBlock, sizeof callerBlock), 0);
}

// What the copy holds depends on the block. One of BALLOON_DATA_BLOCK_SIZE bytes is duplicated, a
// missing one is replaced by a zeroed block of that size, and one of another size is passed on by
// pointer and never owned by the record.
TEST(FrameworkBalloon, ListAndBlockCases) {
    struct Row {
        const char* name;
        bool withList;
        std::initializer_list<const char*> strings;
        bool withBlock;
        UINT blockSize;
    } rows[] = {
        {"no list, no block", false, {}, false, 0},
        {"empty list", true, {}, false, 0},
        {"NULL element", true, {"a", nullptr, "c"}, false, 0},
        {"block of another size", false, {}, true, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BYTE block[100];
        std::memset(block, 0x5B, sizeof block);
        CallerExtra caller(row.strings, row.withBlock ? block : nullptr, row.blockSize);
        // CallerExtra always links its list, so the rows without one unlink it here.
        if (!row.withList) caller.extra.strings = nullptr;
        BalloonReceiver receiver;
        // Read after the caller and the receiver are built, so that only what Send allocates
        // counts against it.
        const long long live = AllocationCounter::Live();
        ASSERT_EQ(receiver.Send(&caller.extra), FWK_S_SUCCESS);
        const BalloonExtraData* copy = receiver.record->m_data.extra;
        ASSERT_NE(copy, nullptr);
        if (!row.withList) {
            EXPECT_EQ(copy->strings, nullptr);
        } else {
            ASSERT_NE(copy->strings, nullptr);
            ASSERT_EQ(size_t(copy->strings->last - copy->strings->first), row.strings.size());
            size_t i = 0;
            for (const char* text : row.strings) {
                const char* copied = copy->strings->first[i++];
                if (text == nullptr) {
                    EXPECT_EQ(copied, nullptr);
                } else {
                    EXPECT_STREQ(copied, text);
                }
            }
            if (row.strings.size() == 0) {
                // An empty list still gets a list structure of its own, but no storage for
                // elements.
                EXPECT_EQ(copy->strings->first, nullptr);
            }
        }
        if (row.withBlock) {
            EXPECT_EQ(copy->dataBlock, block) << "the caller's block, not a copy";
            EXPECT_EQ(copy->dataBlockSize, 100u);
        } else {
            ASSERT_NE(copy->dataBlock, nullptr);
            EXPECT_EQ(copy->dataBlockSize, BALLOON_DATA_BLOCK_SIZE);
            for (UINT i = 0; i < BALLOON_DATA_BLOCK_SIZE; ++i) ASSERT_EQ(copy->dataBlock[i], 0) << "byte " << i;
        }
        // Released before counting; the receiver's destructor then finds nothing left to free.
        receiver.Release();
        EXPECT_EQ(AllocationCounter::Live(), live);
        for (BYTE b : block) ASSERT_EQ(b, 0x5B) << "a block of another size stays the caller's";
    }
}

TEST(FrameworkBalloon, ReceiverReleasingTheRecordFreesEverythingItOwns) {
    CallerExtra caller({"one", "two"});
    BalloonReceiver receiver;
    const long long live = AllocationCounter::Live();
    ASSERT_EQ(receiver.Send(&caller.extra), FWK_S_SUCCESS);
    // 1 + 1 + 1 + 1 + 2 + 1 = 7. The caller passed no block, so the last one is the zeroed block
    // that the copy makes for itself.
    EXPECT_EQ(AllocationCounter::Live(), live + 7) << "record, extra, list, storage, two strings, block";
    receiver.Release();
    EXPECT_EQ(AllocationCounter::Live(), live);
}

TEST(FrameworkBalloon, FailedAnswerLeavesTheRecordWithTheReceiver) {
    BalloonReceiver receiver;
    receiver.answer = FWK_E_FAIL;
    const long long live = AllocationCounter::Live();
    // Delivery decides who owns the record, not the answer: a failed result that came from the
    // receiver must not make the sender free it, or Release would free it twice.
    EXPECT_EQ(receiver.Send(nullptr), FWK_E_FAIL);
    ASSERT_NE(receiver.record, nullptr);
    // Without extra data the record itself is the only allocation.
    EXPECT_EQ(AllocationCounter::Live(), live + 1) << "the sender did not free it";
    receiver.Release();
    EXPECT_EQ(AllocationCounter::Live(), live);
}

// Under Wine the exception of a window procedure comes back through
// SendMessageA; the sender then still owns the record and frees it.
TEST(FrameworkBalloon, ExceptionFromTheReceivingProcedureMakesTheSenderFreeTheRecord) {
    CallerExtra caller({"one"});
    BalloonReceiver receiver;
    receiver.throwFromProcedure = true;
    const long long live = AllocationCounter::Live();
    EXPECT_EQ(receiver.Send(&caller.extra), FWK_E_FAIL);
    EXPECT_EQ(receiver.record, nullptr);
    // Tells this failure from one before sending, which returns the same result but leaves
    // deliveries empty.
    EXPECT_EQ(receiver.window.deliveries.size(), 1u) << "the message was delivered";
    EXPECT_EQ(AllocationCounter::Live(), live) << "record and copies freed";
    receiver.throwFromProcedure = false;
    EXPECT_EQ(receiver.Send(nullptr), FWK_S_SUCCESS) << "the lock was released";
}

TEST(FrameworkBalloon, AllocationFailureAnywhereInTheCopyFreesWhatWasCopied) {
    BYTE block[BALLOON_DATA_BLOCK_SIZE] = {1, 2, 3};
    CallerExtra caller({"one", "two"}, block, BALLOON_DATA_BLOCK_SIZE);
    BalloonReceiver receiver;
    // record, extra, list, storage, "one", "two", block
    for (int failing = 1; failing <= 7; ++failing) {
        // The numbers follow the order in which Send allocates: at 1 not even the record exists,
        // while at 7 everything but the block has been copied and must be undone.
        SCOPED_TRACE(testing::Message() << "allocation " << failing << " fails");
        const long long live = AllocationCounter::Live();
        AllocationCounter::FailAllocation(failing);
        const FrameworkResult result = receiver.Send(&caller.extra);
        // Switched off before the checks, since the test framework may allocate as well.
        AllocationCounter::FailAllocation(0);
        EXPECT_EQ(result, FWK_E_FAIL);
        EXPECT_TRUE(receiver.window.deliveries.empty()) << "nothing sent";
        EXPECT_EQ(AllocationCounter::Live(), live);
        EXPECT_EQ(block[2], 3) << "the caller's block is intact";
    }
    // The same arguments now go through, so the seven failures left neither the access object nor
    // the caller's data unusable.
    EXPECT_EQ(receiver.Send(&caller.extra), FWK_S_SUCCESS);
}

TEST(FrameworkBalloon, RefillingARecordFreesItsEarlierCopy) {
    CallerExtra caller({"one"});
    const long long live = AllocationCounter::Live();
    {
        // The record is on the stack and does not count. The first fill allocates five pieces:
        // extra, list, storage, "one" and the zeroed block.
        CBalloonDataObject record;
        record.SetBalloonData("a", "b", 0, 0, 0, 0, 0, 0, 0, 0, &caller.extra);
        record.SetBalloonData("a", "b", 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
        EXPECT_EQ(record.m_data.extra, nullptr);
        // Checked inside the scope, so the second fill must have freed those five; the destructor
        // has not run yet.
        EXPECT_EQ(AllocationCounter::Live(), live);
    }
}
