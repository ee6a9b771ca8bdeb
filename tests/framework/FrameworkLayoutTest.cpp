/*
 * Pins the memory layout of the access object to fixed byte positions. One table pairs the offset
 * and size the compiler gives each block field with the expected literals, and two tests read it:
 * one compares the pairs, the other walks the rows to show that each field touches the next up to
 * the object's end. Both count the block as starting at byte 8, which the last test measures
 * through a derived probe. The walk needs the rows in ascending order, so a new field belongs at
 * its place in the table, not at the end.
 */
#include <gtest/gtest.h>
#include <cstddef>
#include "FrameworkAccess.h"

namespace {
struct FieldLayout {
    const char* name;
    size_t offset;  // in the object: the block's offset plus the table pointer
    size_t size;
    size_t expectedOffset;
    size_t expectedSize;
};

// The 8 is the table pointer in front of the block. For result, offset 0 in the block becomes 8 in
// the object. The last two arguments are the expected numbers.
#define BLOCK_FIELD(field, offset, size) \
    {#field, offsetof(FrameworkRequestBlock, field) + 8, sizeof(FrameworkRequestBlock::field), offset, size}

// Padding is listed like any other field: padding12 covers bytes 12 to 15, so that the 8-byte
// targetWindow starts at 16.
const FieldLayout BLOCK_FIELDS[] = {
    BLOCK_FIELD(result, 8, 4),
    BLOCK_FIELD(padding12, 12, 4),
    BLOCK_FIELD(targetWindow, 16, 8),
    BLOCK_FIELD(mutex, 24, 8),
    BLOCK_FIELD(messageId, 32, 4),
    BLOCK_FIELD(menuName, 36, 80),
    BLOCK_FIELD(subMenuName, 116, 80),
    BLOCK_FIELD(itemText, 196, 80),
    BLOCK_FIELD(homePluginName, 276, 80),
    BLOCK_FIELD(adapter, 356, 4),
    BLOCK_FIELD(statusText, 360, 80),
    BLOCK_FIELD(itemId, 440, 4),
    BLOCK_FIELD(radioFirstId, 444, 4),
    BLOCK_FIELD(radioLastId, 448, 4),
    BLOCK_FIELD(position, 452, 4),
    BLOCK_FIELD(radioCheckPosition, 456, 4),
    BLOCK_FIELD(radioFirstPosition, 460, 4),
    BLOCK_FIELD(radioLastPosition, 464, 4),
    BLOCK_FIELD(padding468, 468, 4),
    BLOCK_FIELD(resizeWindow, 472, 8),
    BLOCK_FIELD(width, 480, 4),
    BLOCK_FIELD(height, 484, 4),
    BLOCK_FIELD(showFlag, 488, 1),
    BLOCK_FIELD(enableFlag, 489, 1),
    BLOCK_FIELD(reservedByte490, 490, 1),
    BLOCK_FIELD(checkFlag, 491, 1),
    BLOCK_FIELD(padding492, 492, 4),
    BLOCK_FIELD(trayIcon, 496, 8),
    BLOCK_FIELD(tooltipText, 504, 256),
    BLOCK_FIELD(reservedText760, 760, 256),
    BLOCK_FIELD(reservedText1016, 1016, 256),
    BLOCK_FIELD(reserved1272, 1272, 4),
    BLOCK_FIELD(reserved1276, 1276, 4),
    BLOCK_FIELD(reservedByte1280, 1280, 1),
    BLOCK_FIELD(reservedByte1281, 1281, 1),
    BLOCK_FIELD(padding1282, 1282, 6),
    BLOCK_FIELD(hostContext, 1288, 8),
    BLOCK_FIELD(taskTrayMode, 1296, 1),
    BLOCK_FIELD(padding1297, 1297, 3),
    BLOCK_FIELD(reserved1300, 1300, 4),
    BLOCK_FIELD(reserved1304, 1304, 4),
    BLOCK_FIELD(exitItemValue, 1308, 4),
    BLOCK_FIELD(hideTrayIconFlag, 1312, 1),
    BLOCK_FIELD(padding1313, 1313, 3),
    BLOCK_FIELD(errorCount, 1316, 4),
    BLOCK_FIELD(hideBalloonFlag, 1320, 1),
    BLOCK_FIELD(resizeControlFlag, 1321, 1),
    BLOCK_FIELD(padding1322, 1322, 2),
    BLOCK_FIELD(resizeControlId, 1324, 4),
    BLOCK_FIELD(cmdlineText, 1328, 256),
    BLOCK_FIELD(foregroundValue1, 1584, 4),
    BLOCK_FIELD(foregroundValue2, 1588, 4),
    BLOCK_FIELD(parentWindow, 1592, 8),
    BLOCK_FIELD(reserved1600, 1600, 4),
    BLOCK_FIELD(resizeAnchors, 1604, 16),
    BLOCK_FIELD(padding1620, 1620, 4),
};
}  // namespace

TEST(FrameworkLayout, EveryBlockFieldSitsAtItsOffset) {
    for (const FieldLayout& field : BLOCK_FIELDS) {
        EXPECT_EQ(field.offset, field.expectedOffset) << field.name;
        EXPECT_EQ(field.size, field.expectedSize) << field.name;
    }
}

// As compiled: each listed member begins where the one before it ends and
// the last ends the object, so the block holds no member that the table
// leaves out and the compiler put no padding of its own between them.
TEST(FrameworkLayout, FieldsTileTheObjectWithoutGaps) {
    // The walk begins just behind the table pointer.
    size_t next = 8;
    for (const FieldLayout& field : BLOCK_FIELDS) {
        EXPECT_EQ(field.offset, next) << field.name;
        // Built from the measured values, not the expected ones. menuName at 36 with 80 bytes
        // gives 116, where subMenuName must begin.
        next = field.offset + field.size;
    }
    // The last row ends at 1620 + 4 = 1624, so no tail padding follows it.
    EXPECT_EQ(next, sizeof(CFrameworkAccess));
    EXPECT_EQ(sizeof(CFrameworkAccess), 1624u);
}

TEST(FrameworkLayout, TablePointerComesFirstAndBlockFollows) {
    // The probe adds no data and no virtual function, so its layout stays that of the base class.
    struct Probe : CFrameworkAccess {
        Probe() : CFrameworkAccess(nullptr) {}
        size_t BlockOffset() const {
            return reinterpret_cast<const BYTE*>(&m_block) - reinterpret_cast<const BYTE*>(this);
        }
    } probe;
    EXPECT_EQ(probe.BlockOffset(), 8u);
    EXPECT_NE(*reinterpret_cast<void**>(&probe), nullptr);
}
