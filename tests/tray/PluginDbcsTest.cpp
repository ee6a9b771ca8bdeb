// Keywords and library paths in a double-byte ANSI code page (932): a
// keyword whose first byte is the trail byte of a character does not occur,
// and a trail byte equal to '\' does not end a folder.
#include <gtest/gtest.h>
#include "DiscoveryFixture.h"
#include "PluginKeywords.h"
#include "PluginLibraryPath.h"

namespace {

TEST(DoubleByteCodePage, RunsUnderCodePage932) { ASSERT_EQ(932u, GetACP()); }

TEST(DoubleByteCodePage, KeywordsNeverStartOnATrailByte) {
    ASSERT_EQ(932u, GetACP());
    const struct {
        const char* name;
        PluginType type;
    } rows[] = {
        {"\x83PAN", PLUGIN_TYPE_NONE},            // 0x83 0x50 is one character
        {"\x83\x83PAN", PLUGIN_TYPE_PAN},         // a whole character, then PAN
        {"\x83Talvex PAN", PLUGIN_TYPE_PAN},      // Talvex starts on a trail byte
        {"\x83WiMAX Talvex", PLUGIN_TYPE_WIFI},
        {"\x83TalvexWiMAX", PLUGIN_TYPE_WIMAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.type, PluginTypeFromName(row.name));
    }
}

TEST(DoubleByteCodePage, DiscoveryChoosesSlotsByWholeCharacters) {
    ASSERT_EQ(932u, GetACP());
    RunDiscoveryCase({"DoubleByte", 2, std::string(kRoot),
                      {PluginEntry(1, "\x83Talvex WiMAX", "one.dll"), PluginEntry(2, "Talvex 2", "two.dll")},
                      {{1, KindSlot::WiMax, "%ROOT%\\FrameworkPlugins\\one.dll", "\x83Talvex WiMAX", 2},
                       {2, KindSlot::WiFi, "%ROOT%\\FrameworkPlugins\\two.dll", "Talvex 2", 1}},
                      {1, 2}});
}

// 0x95 0x5C is one character whose trail byte is a backslash.
TEST(DoubleByteCodePage, TrailByteBackslashEndsNoFolder) {
    ASSERT_EQ(932u, GetACP());
    const struct {
        const char* dllName;
        const char* path;
    } rows[] = {
        {"D:\\Elsewhere\\\x95\x5Cpan.dll", "C:\\Common\\FrameworkPlugins\\\x95\x5Cpan.dll"},
        {"D:\\\x95\x5C\\pan.dll", "C:\\Common\\FrameworkPlugins\\pan.dll"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dllName);
        EXPECT_STREQ(row.path, PluginLibraryPath("C:\\Common", row.dllName));
    }
}

}  // namespace
