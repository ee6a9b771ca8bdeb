/*
 * Reads one machine-wide registry value per call and hands the failing status back unchanged. When
 * the key does not open, data and size stay untouched.
 */
#include "MachineRegistry.h"

const char kWirelessKey[] = "SOFTWARE\\Kovra\\Wireless";
const char kCordavelKey[] = "SOFTWARE\\Kovra\\Cordavel";

LONG QueryMachineValue(const char* key, const char* value, void* data, DWORD* size) {
    HKEY opened = nullptr;
    LONG status = ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened);
    if (status != ERROR_SUCCESS) return status;
    status = ::RegQueryValueExA(opened, value, nullptr, nullptr, static_cast<BYTE*>(data), size);
    ::RegCloseKey(opened);
    return status;
}
