#pragma once
#include <windows.h>

// Module registry locations under HKEY_LOCAL_MACHINE.
extern const char kWirelessKey[];   // "SOFTWARE\Kovra\Wireless"
extern const char kCordavelKey[];   // "SOFTWARE\Kovra\Cordavel"

// Opens key under HKEY_LOCAL_MACHINE for reading, reads the value into data
// (size: capacity in, bytes stored out) and closes the key again. The value's
// type is not looked at.
LONG QueryMachineValue(const char* key, const char* value, void* data, DWORD* size);
