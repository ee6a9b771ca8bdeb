// A registry key that everyone may read but nobody may write to or create
// under, until the guard goes: how a test makes a store in it fail.
#pragma once
#include <windows.h>
#include <sddl.h>
#include <gtest/gtest.h>

class DeniedWrites {
public:
    DeniedWrites(HKEY hive, const char* key) : m_hive(hive), m_key(key) {
        HKEY handle = nullptr;
        EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyExA(hive, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr));
        ApplySecurity(handle, "D:(D;;0x6;;;WD)(A;;KA;;;WD)");  // deny KEY_SET_VALUE | KEY_CREATE_SUB_KEY
        RegCloseKey(handle);
    }
    ~DeniedWrites() {
        HKEY handle = nullptr;
        if (RegOpenKeyExA(m_hive, m_key, 0, WRITE_DAC, &handle) != ERROR_SUCCESS) return;
        ApplySecurity(handle, "D:(A;;KA;;;WD)");
        RegCloseKey(handle);
    }
    DeniedWrites(const DeniedWrites&) = delete;
    DeniedWrites& operator=(const DeniedWrites&) = delete;

private:
    static void ApplySecurity(HKEY key, const char* descriptor) {
        PSECURITY_DESCRIPTOR security = nullptr;
        ASSERT_TRUE(
            ConvertStringSecurityDescriptorToSecurityDescriptorA(descriptor, SDDL_REVISION_1, &security, nullptr));
        EXPECT_EQ(ERROR_SUCCESS, RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, security));
        LocalFree(security);
    }

    HKEY m_hive;
    const char* m_key;
};
