/*
 * Checks that string loads follow the current resource handle: the program's own module at first,
 * the test library's while a ScopedResourceLibrary lives, and the program's again once that scope
 * ends. It also covers strings built straight from a resource id and one too long for a small
 * fixed buffer.
 */
#include <gtest/gtest.h>
#include <string>
#include "CString.h"
#include "ModuleState.h"
#include "ResourceLibrary.h"
#include "TestResourceIds.h"

namespace {
CString Load(UINT id, BOOL* loaded = nullptr) {
    // The starting text tells a load that empties the string from one that leaves it untouched.
    CString text("not loaded");
    const BOOL result = text.LoadString(id);
    if (loaded != nullptr) *loaded = result;
    return text;
}

TEST(ResourceHandle, StartsAsTheModuleItselfAndStringsFollowItsSwitch) {
    EXPECT_EQ(AfxGetResourceHandle(), ::GetModuleHandleA(nullptr));
    EXPECT_EQ(AfxGetInstanceHandle(), ::GetModuleHandleA(nullptr));
    EXPECT_STREQ(Load(IDS_TEST_TEXT), "Text of the program");
    {
        ScopedResourceLibrary library;
        ASSERT_NE(library.Handle(), nullptr);
        EXPECT_EQ(AfxGetResourceHandle(), library.Handle());
        EXPECT_STREQ(Load(IDS_TEST_TEXT), "Text of the resource library");
        // The instance handle stays the module's own.
        EXPECT_EQ(AfxGetInstanceHandle(), ::GetModuleHandleA(nullptr));

        BOOL loaded = TRUE;
        EXPECT_STREQ(Load(IDS_TEST_PROGRAM_ONLY, &loaded), "");
        EXPECT_FALSE(loaded);
    }
    EXPECT_STREQ(Load(IDS_TEST_TEXT), "Text of the program");
}

TEST(ResourceHandle, StringBuiltFromAResourceIdLoadsIt) {
    EXPECT_STREQ(CString(MAKEINTRESOURCEA(IDS_TEST_TEXT)), "Text of the program");
    EXPECT_STREQ(CString(MAKEINTRESOURCEA(IDS_TEST_TEXT + 900)), "");
    EXPECT_STREQ(CString(static_cast<const char*>(nullptr)), "");
}

TEST(ResourceHandle, LongStringLoadsWhole) {
    const std::string text = Load(IDS_TEST_LONG_TEXT).GetString();
    // The text is 2000 characters followed by the five of the end marker, so a cut anywhere loses
    // the marker.
    ASSERT_EQ(text.size(), 2005u);
    EXPECT_EQ(text.substr(0, 10), "0123456789");
    EXPECT_EQ(text.substr(2000), "<end>");
}
}  // namespace
