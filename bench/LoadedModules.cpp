/*
 * Lists the libraries in this process by full path and tells whether a given one is loaded.
 */
#include "LoadedModules.h"
#include <windows.h>
#include <psapi.h>

std::vector<std::string> LoadedModulePaths() {
    std::vector<HMODULE> modules(256);
    DWORD needed = 0;
    // The call reports the bytes needed for all modules: with 8-byte handles, 300 modules need
    // 2400 against the 2048 provided, so the vector grows and the call repeats. It loops because
    // more modules may load in between.
    while (::EnumProcessModules(::GetCurrentProcess(), modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                                &needed) &&
           needed > modules.size() * sizeof(HMODULE)) {
        modules.resize(needed / sizeof(HMODULE));
    }
    // Cuts the unused tail: 40 modules leave 40 of the 256 entries.
    modules.resize(needed / sizeof(HMODULE));
    std::vector<std::string> paths;
    for (HMODULE module : modules) {
        char path[MAX_PATH] = {};
        if (::GetModuleFileNameA(module, path, MAX_PATH) != 0) paths.push_back(path);
    }
    return paths;
}

bool IsLoaded(const std::string& path) { return ::GetModuleHandleA(path.c_str()) != nullptr; }
