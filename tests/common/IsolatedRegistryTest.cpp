#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <string>
#include "IsolatedRegistry.h"

namespace {
std::string CommonProgramFiles() {
    char folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_PROGRAM_FILES_COMMON, FALSE)) return "";
    return std::string(folder) + "\\";
}
}  // namespace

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

// No two programs meet in the machine's common program files folder: each
// sees a scratch folder of its own there, also after Clear().
TEST(IsolatedRegistry, NamesACommonProgramFilesFolderOfItsOwn) {
    const std::string own = IsolatedRegistry::Instance().CommonFilesFolder();
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    EXPECT_EQ(0u, own.rfind(std::string(temp) + "ruvo-common-", 0)) << own;
    EXPECT_EQ(own, CommonProgramFiles());
    IsolatedRegistry::Instance().Clear();
    EXPECT_EQ(own, CommonProgramFiles());
}
