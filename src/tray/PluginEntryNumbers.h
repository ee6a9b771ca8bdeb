#pragma once
#include <windows.h>
#include <vector>

// The numbers n from 1 to count whose entry key "Plugin-<n>" (as "%u" spells
// n) exists below the HKEY_LOCAL_MACHINE key appFrameworkKey, ascending.
// Every other number names a missing key, which discovery rejects unread:
// visiting only these gives the same list, and a damaged count near 2^32
// does not keep the host's thread busy for days. Empty when the key cannot
// be listed. Throws std::bad_alloc when memory runs out.
std::vector<UINT> ExistingPluginEntryNumbers(const char* appFrameworkKey, UINT count);
