// What the tray window's tests share: the sub-plug-in kinds and the host
// requests of the combined menu and the tray refresh, as expected rows.
#pragma once
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include "RequestSequence.h"

namespace tray_test {
constexpr UINT WIFI = 1;
constexpr UINT WIMAX = 2;
constexpr UINT PAN = 3;

constexpr FrameworkResult OK = FWK_S_SUCCESS;
constexpr FrameworkResult FAIL = FWK_E_FAIL;

inline ExpectedRequest Check(UINT id, int check, FrameworkResult result = OK) {
    return {33039, "id=" + std::to_string(id) + " check=" + std::to_string(check), result};
}

inline ExpectedRequest Default(UINT id, FrameworkResult result = OK) {
    return {33045, "id=" + std::to_string(id), result};
}

// An item appended to a menu ("" for the top level) and a submenu appended
// to the top level, as the combined menu inserts them.
inline ExpectedRequest Item(const char* menu, const char* text, UINT id) {
    return {33024,
            std::string("menu=\"") + menu + "\" text=\"" + text + "\" id=" + std::to_string(id) + " position=-1", OK};
}
inline ExpectedRequest SubMenu(const char* name) {
    return {33023, std::string("menu=\"\" submenu=\"") + name + "\" position=-1", OK};
}

// An icon as the host stand-in formats it: "icon=0x...".
inline std::string IconField(HICON icon) {
    char field[40];
    std::snprintf(field, sizeof field, "icon=0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(icon)));
    return field;
}
}  // namespace tray_test
