#pragma once
#include <windows.h>
#include <string>

// The module's HKEY_LOCAL_MACHINE values, set up and read back as its
// installer and the module itself do.
constexpr char kWireless[] = "SOFTWARE\\Kovra\\Wireless";
constexpr char kCordavel[] = "SOFTWARE\\Kovra\\Cordavel";

LONG SetMachineText(const char* key, const char* value, const std::string& text);
LONG SetMachineNumber(const char* key, const char* value, DWORD number);
// The number, or -1 when the value is missing or of another type.
long long MachineNumber(const char* key, const char* value);
bool MachineKeyExists(const char* key);
