#include "PluginEntryNumbers.h"
#include <algorithm>

namespace {
const char kEntryPrefix[] = "Plugin-";
constexpr size_t kEntryPrefixLength = sizeof kEntryPrefix - 1;
// A key name has at most 255 characters.
constexpr DWORD kKeyNameSize = 256;

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Registry names ignore letter case: "plugin-3" opens as "Plugin-3" does.
bool HasEntryPrefix(const char* name) {
    for (size_t i = 0; i < kEntryPrefixLength; ++i) {
        if (AsciiLower(name[i]) != AsciiLower(kEntryPrefix[i])) return false;
    }
    return true;
}

// The n of a key named "Plugin-<n>" with n written as "%u" writes it: digits
// only, no leading zero, within 32 bits. False for any other name.
bool EntryNumberOf(const char* name, UINT* n) {
    if (!HasEntryPrefix(name)) return false;
    const char* digits = name + kEntryPrefixLength;
    if (digits[0] < '1' || digits[0] > '9') return false;
    unsigned long long value = 0;
    for (const char* p = digits; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + static_cast<unsigned>(*p - '0');
        if (value > MAXDWORD) return false;
    }
    *n = static_cast<UINT>(value);
    return true;
}
}  // namespace

std::vector<UINT> ExistingPluginEntryNumbers(const char* appFrameworkKey, UINT count) {
    std::vector<UINT> numbers;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, appFrameworkKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return numbers;
    // Closed however the listing ends, running out of memory included.
    struct OpenKey {
        HKEY handle;
        ~OpenKey() { ::RegCloseKey(handle); }
    } open{key};
    char name[kKeyNameSize];
    for (DWORD index = 0;; ++index) {
        DWORD size = kKeyNameSize;
        if (::RegEnumKeyExA(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        UINT n = 0;
        if (EntryNumberOf(name, &n) && n <= count) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
