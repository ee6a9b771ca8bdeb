/*
 * Builds the path of a shared folder under the common program files folder and uses it to load a
 * chosen set of libraries or to set the process's DLL directory. Bits in flags pick entries of one
 * table, which loading and freeing both walk from top to bottom.
 */
#include "CommonFolder.h"
#include <windows.h>
#include <shlobj.h>
#include "TextFit.h"

namespace {
struct CommonDll {
    int flags;  // any of these bits selects the library
    const char* fileName;
};

// In load order; selecting Quistra loads Halvorn before it.
const CommonDll kCommonDlls[] = {
    {0x1, "Sorvik.dll"},
    {0x2 | 0x4, "Halvorn.dll"},
    {0x4, "Quistra.dll"},
    {0x8, "Marbelon.dll"},
};
}  // namespace

bool GetCommonFolder(char* folder, size_t size, bool trailingBackslash) {
    char programFilesCommon[MAX_PATH] = {};
    if (!::SHGetSpecialFolderPathA(nullptr, programFilesCommon, CSIDL_PROGRAM_FILES_COMMON, FALSE)) return false;
    return FormatFits(folder, size, "%s\\Kovra\\Cordavel%s", programFilesCommon, trailingBackslash ? "\\" : "");
}

void LoadCommonDlls(int flags) {
    char folder[MAX_PATH] = {};
    if (!GetCommonFolder(folder, sizeof folder, true)) return;
    for (const CommonDll& dll : kCommonDlls) {
        if ((flags & dll.flags) == 0) continue;
        char path[MAX_PATH] = {};
        if (FormatFits(path, sizeof path, "%s%s", folder, dll.fileName)) ::LoadLibraryA(path);
    }
}

void FreeCommonDlls(int flags) {
    for (const CommonDll& dll : kCommonDlls) {
        if ((flags & dll.flags) == 0) continue;
        // GetModuleHandleA adds no reference, so FreeLibrary gives back one that an earlier load
        // took; a library that is not loaded is skipped.
        if (HMODULE module = ::GetModuleHandleA(dll.fileName)) ::FreeLibrary(module);
    }
}

void SetDllDirectoryToCommonFolder() {
    char folder[MAX_PATH] = {};
    if (GetCommonFolder(folder, sizeof folder, false)) ::SetDllDirectoryA(folder);
}
