#include "PluginLibraryPath.h"
#include <shlwapi.h>
#include <cstring>

namespace {
// "D:" at the start of a path; a colon anywhere else is part of a name.
bool StartsWithDrive(const char* path) {
    const char letter = path[0];
    return ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && path[1] == ':';
}

// What follows the last backslash, slash or drive colon. Walks whole
// characters: in a double-byte code page a trail byte can equal '\\'.
const char* LastPathComponent(const char* path) {
    const char* component = StartsWithDrive(path) ? path + 2 : path;
    for (const char* p = component; *p != '\0';) {
        if (::IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0') {
            p += 2;
            continue;
        }
        if (*p == '\\' || *p == '/') component = p + 1;
        ++p;
    }
    return component;
}
}  // namespace

CString PluginLibraryPath(const char* commonDir, const char* dllName) {
    const char* fileName = LastPathComponent(dllName);
    char path[MAX_PATH] = {};
    if (std::strlen(commonDir) >= MAX_PATH || std::strlen(fileName) >= MAX_PATH) return dllName;
    std::strcpy(path, commonDir);
    if (!::PathAppendA(path, "FrameworkPlugins") || !::PathAppendA(path, fileName)) return dllName;
    return path;
}
