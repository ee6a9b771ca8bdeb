/*
 * Hands out names that no live process holds and clears away what is left under names nobody holds
 * any more. The constructor keeps a named mutex open and the destructor closes it; Windows drops a
 * mutex with its last handle, so a crash ends the claim too. The sweeps collect the entries of a
 * folder or key, ask IsStale about each and then remove those without a mutex.
 */
#include "ScratchClaim.h"
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "InstalledFile.h"

namespace {
std::string MutexName(const std::string& name) { return "RuvoTrayScratch-" + name; }
}  // namespace

CScratchClaim::CScratchClaim(const char* prefix) {
    // Both statics are shared by claims of any prefix: the tick stays that of the first claim and
    // the count tells later ones apart, "-1", then "-2".
    static const ULONGLONG start = ::GetTickCount64();
    static unsigned count = 0;
    for (;;) {
        char name[96];
        std::snprintf(name, sizeof name, "%s-%lu-%llu-%u", prefix, ::GetCurrentProcessId(), start, ++count);
        HANDLE mutex = ::CreateMutexA(nullptr, FALSE, MutexName(name).c_str());
        if (mutex == nullptr) {
            std::fprintf(stderr, "cannot claim the scratch name %s: error %lu\n", name, ::GetLastError());
            std::abort();
        }
        // CreateMutexA also succeeds on a mutex that exists, so only the last error shows that the
        // name is taken; the next count is then tried.
        if (::GetLastError() != ERROR_ALREADY_EXISTS) {
            m_name = name;
            m_mutex = mutex;
            return;
        }
        ::CloseHandle(mutex);
    }
}

CScratchClaim::~CScratchClaim() { ::CloseHandle(m_mutex); }

bool CScratchClaim::IsStale(const std::string& name) {
    HANDLE mutex = ::OpenMutexA(SYNCHRONIZE, FALSE, MutexName(name).c_str());
    if (mutex != nullptr) {
        ::CloseHandle(mutex);
        return false;
    }
    // Any other error, such as denied access, may mean that the mutex exists, so the name counts
    // as claimed.
    return ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

// Listed first, removed after: a folder that cannot go entirely (a library
// in it still loaded by a process on its way out) is left as it is.
void CScratchClaim::RemoveStaleFolders(const std::string& parent, const char* prefix) {
    const std::string folder = parent.empty() || parent.back() == '\\' ? parent : parent + "\\";
    std::vector<std::string> stale;
    WIN32_FIND_DATAA found = {};
    const HANDLE search = ::FindFirstFileA((folder + prefix + "-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsStale(found.cFileName)) {
            stale.push_back(folder + found.cFileName + "\\");
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    for (const std::string& path : stale) RemoveFolder(path);
}

// Takes no prefix: a subkey of any name without a mutex goes, so root must hold claimed names
// only.
void CScratchClaim::RemoveStaleKeys(HKEY hive, const std::string& root) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(hive, root.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    std::vector<std::string> stale;
    char name[256];
    // RegEnumKeyExA overwrites size with the name's length, hence the reset in each round.
    DWORD size = sizeof name;
    for (DWORD i = 0; ::RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++i, size = sizeof name) {
        if (IsStale(name)) stale.push_back(name);
    }
    ::RegCloseKey(key);
    // Deleting during the enumeration would shift the indexes and skip subkeys.
    for (const std::string& subkey : stale) ::RegDeleteTreeA(hive, (root + "\\" + subkey).c_str());
}
