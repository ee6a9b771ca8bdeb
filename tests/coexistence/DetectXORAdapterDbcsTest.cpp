// Run with the double-byte ANSI code page 932: the codename counts only
// where it starts on a character, not on a trail byte.
#include "CoexistenceTestSupport.h"
#include "FakeWiMaxPlugin.h"

class DetectXORAdapterDbcs : public CoexistenceTest {};

TEST_F(DetectXORAdapterDbcs, CodenameStraddlingATrailByteDoesNotCount) {
    ASSERT_EQ(932u, GetACP()) << "run with LC_ALL=ja_JP.UTF-8";
    struct Row {
        const char* text;
        bool xorAdapter;
    };
    const Row rows[] = {
        {"\x81Velquist", false},          // 0x81 leads; 'V' is its trail byte
        {"\x81\x81\x81Velquist", false},  // the third 0x81 leads again
        {"\x81\x81Velquist", true},        // this 0x81 is a trail byte: 'V' starts a character
        {"\x81\x40Velquist", true},
        {"\x81Velquist Velquist", true},  // a later whole occurrence counts
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.xorAdapter, IsXORAdapterAfterAnswer(row.text));
    }
}
