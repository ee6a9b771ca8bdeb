// Runs beside Halvorn.dll: the program starts without the library, and the
// first CRegApi call binds it by name, with every operation.
#include <gtest/gtest.h>
#include <windows.h>
#include "RegApi.h"

namespace {
const char kKey[] = "SOFTWARE\\KOVRA\\BindingTest";
}

TEST(RegistryLibraryBinding, BindsTheLibraryAtTheFirstCall) {
    // Must stand before the first CRegApi object. Any earlier use in the same process would
    // already have bound the library.
    ASSERT_EQ(nullptr, GetModuleHandleA("Halvorn.dll")) << "nothing binds the library before its first call";
    const DWORD stored = 41;
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Number", REG_DWORD, &stored, sizeof stored));

    // The constructor is itself a call into the library, so declaring the object is enough to load
    // it.
    CRegApi registry;
    EXPECT_NE(nullptr, GetModuleHandleA("Halvorn.dll"));

    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    long number = 0;
    EXPECT_EQ(0, registry.QueryValue("Number", number));
    EXPECT_EQ(41, number);
    EXPECT_EQ(0, registry.CloseKey());

    unsigned long disposition = 0;
    ASSERT_EQ(0, registry.CreateKey(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, disposition));
    // Writing "Number" above created the key, so CreateKey finds it and reports an existing one.
    EXPECT_EQ(static_cast<unsigned long>(REG_OPENED_EXISTING_KEY), disposition);
    EXPECT_EQ(0, registry.SetValue("Number", 42L));
    EXPECT_EQ(0, registry.SetValue("Text", REG_SZ, "Cordavel"));
    char text[16] = {};
    // Offering 15 of the 16 bytes keeps the last one zero, so the comparison finds a terminator.
    // "Cordavel" needs 9.
    unsigned long size = sizeof text - 1;
    EXPECT_EQ(0, registry.QueryValue("Text", text, size));
    EXPECT_STREQ("Cordavel", text);
    // 42 in place of 41 shows that SetValue reached the registry.
    EXPECT_EQ(0, registry.QueryValue("Number", number));
    EXPECT_EQ(42, number);
}
