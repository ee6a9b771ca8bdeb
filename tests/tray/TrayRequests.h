// What the tray window's tests share: the sub-plug-in kinds and the host
// requests of the combined menu and the tray refresh, as expected rows.
#pragma once
#include <string>
#include "RequestSequence.h"

namespace tray_test {
constexpr UINT WIFI = 1;
constexpr UINT WIMAX = 2;
constexpr UINT PAN = 3;

constexpr FrameworkResult OK = FWK_S_SUCCESS;
constexpr FrameworkResult FAIL = FWK_E_FAIL;

inline ExpectedRequest Check(UINT id, int check, FrameworkResult result = OK) {
    return {FWK_CMD_CHECK_TRAY_MENU_ITEM, "id=" + std::to_string(id) + " check=" + std::to_string(check), result};
}

inline ExpectedRequest Default(UINT id, FrameworkResult result = OK) {
    return {FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM, "id=" + std::to_string(id), result};
}
}  // namespace tray_test
