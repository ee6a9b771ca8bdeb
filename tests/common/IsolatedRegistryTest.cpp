#include <gtest/gtest.h>
#include <windows.h>
#include "IsolatedRegistry.h"

// The harness itself: HKEY_LOCAL_MACHINE writes land in this process's
// scratch key, and Clear() empties the scratch hives.
TEST(IsolatedRegistry, RedirectsMachineHiveAndClears) {
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\KOVRA\\Cordavel", 0, nullptr,
                                             0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    RegCloseKey(key);
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExA(IsolatedRegistry::Instance().MachineScratch(),
                                           "SOFTWARE\\KOVRA\\Cordavel", 0, KEY_READ, &key));
    RegCloseKey(key);

    IsolatedRegistry::Instance().Clear();
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\KOVRA", 0, KEY_READ, &key));
}
