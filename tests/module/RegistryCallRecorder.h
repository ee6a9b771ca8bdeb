#pragma once
#include <string>
#include <vector>

// The registry library calls of this program that open or close a key or
// read or write a number, one line each, in order ("OpenKey HKLM\<key>
// <access> ok", "QueryValue <name> ok <number>", "SetValue <name> <number>
// ok", "CloseKey"). The library itself still answers every call.
std::vector<std::string> RecordedRegistryCalls();
void ForgetRegistryCalls();
