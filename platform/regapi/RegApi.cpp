/*
 * Wraps one registry key and reads or writes its numbers and texts with type checks. OpenKey or
 * CreateKey must succeed before any value call; otherwise m_hKey is null and the call answers
 * ERROR_INVALID_HANDLE. Texts are read through ReadRaw into a temporary buffer, so the caller's
 * buffer is touched after type and length have passed. Results are Windows error codes, and a
 * value of the wrong type is reported as not found.
 */
#include "RegApi.h"
#include <cstring>
#include <vector>

namespace {
bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

// Reads a value whole, whatever its size; the value may grow between the
// size query and the read, so the read is retried until it fits.
long ReadRaw(HKEY key, const char* name, DWORD& type, std::vector<BYTE>& data) {
    DWORD size = 0;
    long result = ::RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
    while (result == ERROR_SUCCESS) {
        data.resize(size);
        DWORD capacity = size;
        result = ::RegQueryValueExA(key, name, nullptr, &type, data.empty() ? nullptr : data.data(),
                                    &capacity);
        if (result == ERROR_SUCCESS) {
            // The value may also have shrunk since the size query; this drops the unused tail.
            data.resize(capacity);
            return ERROR_SUCCESS;
        }
        if (result == ERROR_MORE_DATA) {
            // On ERROR_MORE_DATA the call has put the size now needed into capacity; resetting
            // result keeps the loop going.
            size = capacity;
            result = ERROR_SUCCESS;
        }
    }
    return result;
}
}  // namespace

CRegApi::CRegApi() : m_hKey(nullptr) {}

CRegApi::~CRegApi() {
    CloseKey();
}

long CRegApi::OpenKey(HKEY root, const char* subKey, unsigned long access) {
    // The old key is given up before the arguments are checked, so after any failure the object
    // holds no key.
    CloseKey();
    if (!subKey) return ERROR_INVALID_PARAMETER;
    HKEY key = nullptr;
    long result = ::RegOpenKeyExA(root, subKey, 0, access, &key);
    if (result == ERROR_SUCCESS) m_hKey = key;
    return result;
}

long CRegApi::CreateKey(HKEY root, const char* subKey, unsigned long options, unsigned long access,
                        unsigned long& disposition) {
    CloseKey();
    if (!subKey) return ERROR_INVALID_PARAMETER;
    HKEY key = nullptr;
    DWORD created = 0;
    long result = ::RegCreateKeyExA(root, subKey, 0, nullptr, options, access, nullptr, &key, &created);
    if (result == ERROR_SUCCESS) {
        m_hKey = key;
        // Written on success alone; after a failure the caller's variable keeps its old value.
        disposition = created;
    }
    return result;
}

long CRegApi::QueryValue(const char* name, long& value) {
    if (!m_hKey) return ERROR_INVALID_HANDLE;
    if (!name) return ERROR_INVALID_PARAMETER;
    DWORD type = REG_NONE;
    DWORD number = 0;
    DWORD size = sizeof number;
    long result = ::RegQueryValueExA(m_hKey, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
    // More than four bytes cannot be a REG_DWORD, so this is a type mismatch and not a buffer
    // problem.
    if (result == ERROR_MORE_DATA) return ERROR_FILE_NOT_FOUND;
    if (result != ERROR_SUCCESS) return result;
    // A short text or binary value fits into four bytes and reads without error, so the type needs
    // its own check.
    if (type != REG_DWORD || size != sizeof number) return ERROR_FILE_NOT_FOUND;
    value = static_cast<long>(number);
    return ERROR_SUCCESS;
}

long CRegApi::QueryValue(const char* name, char* buffer, unsigned long& size) {
    if (!m_hKey) return ERROR_INVALID_HANDLE;
    if (!name || !buffer) return ERROR_INVALID_PARAMETER;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    long result = ReadRaw(m_hKey, name, type, data);
    if (result != ERROR_SUCCESS) return result;
    if (!IsText(type)) return ERROR_FILE_NOT_FOUND;

    // A stored text need not carry its terminator; the caller always gets one.
    // A value without data reports the size 0 the registry gives it, which
    // callers take for a missing text.
    const void* end = data.empty() ? nullptr : std::memchr(data.data(), 0, data.size());
    // The text ends at the first zero byte, or at the end of the data: abc stored in 3 bytes gives
    // length 3, needs a capacity of 4 and reports size 4.
    size_t length = end ? static_cast<const BYTE*>(end) - data.data() : data.size();
    // size is left unchanged here, so it does not tell the caller how much room is needed.
    if (length + 1 > size) return ERROR_MORE_DATA;
    if (length > 0) std::memcpy(buffer, data.data(), length);
    buffer[length] = '\0';
    size = data.empty() ? 0 : static_cast<unsigned long>(length + 1);
    return ERROR_SUCCESS;
}

long CRegApi::SetValue(const char* name, long value) {
    if (!m_hKey) return ERROR_INVALID_HANDLE;
    if (!name) return ERROR_INVALID_PARAMETER;
    // The bits are kept: -1 is stored as 0xFFFFFFFF, and QueryValue casts it back to -1.
    DWORD number = static_cast<DWORD>(value);
    return ::RegSetValueExA(m_hKey, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                            sizeof number);
}

long CRegApi::SetValue(const char* name, unsigned long type, const char* text) {
    if (!m_hKey) return ERROR_INVALID_HANDLE;
    if (!name || !text || !IsText(type)) return ERROR_INVALID_PARAMETER;
    size_t bytes = std::strlen(text) + 1;
    // Guards the cast below, which would cut off a longer length where size_t is wider than DWORD.
    if (bytes > MAXDWORD) return ERROR_INVALID_PARAMETER;
    return ::RegSetValueExA(m_hKey, name, 0, type, reinterpret_cast<const BYTE*>(text),
                            static_cast<DWORD>(bytes));
}

long CRegApi::CloseKey() {
    if (!m_hKey) return ERROR_INVALID_HANDLE;
    long result = ::RegCloseKey(m_hKey);
    // Cleared even when closing failed, so the destructor does not close the handle again.
    m_hKey = nullptr;
    return result;
}
