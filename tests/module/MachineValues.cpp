/*
 * Writes and reads single HKEY_LOCAL_MACHINE values for the tests. The setters return the
 * registry's own error code, which callers compare with ERROR_SUCCESS.
 */
#include "MachineValues.h"

LONG SetMachineText(const char* key, const char* value, const std::string& text) {
    // The size of a REG_SZ value includes the terminator: "abc" is stored as 4 bytes.
    return RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, value, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

LONG SetMachineNumber(const char* key, const char* value, DWORD number) {
    return RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, value, REG_DWORD, &number, sizeof number);
}

// The wide return type keeps a stored 0xFFFFFFFF, returned as 4294967295, apart from -1.
long long MachineNumber(const char* key, const char* value) {
    DWORD number = 0;
    DWORD size = sizeof number;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key, value, RRF_RT_REG_DWORD, nullptr, &number, &size) != ERROR_SUCCESS)
        return -1;
    return number;
}

bool MachineKeyExists(const char* key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}
