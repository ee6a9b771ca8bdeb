#pragma once
#include <windows.h>
#include "PluginType.h"

// The values of "ShowTrayStatus": whose tray state the combined tray shows.
// Stored without a range test, so readers also meet values above 3.
enum TrayStatusMode : UINT {
    TRAY_STATUS_AUTOMATIC = 0,
    TRAY_STATUS_WIFI_ONLY = 1,
    TRAY_STATUS_WIMAX_ONLY = 2,
    TRAY_STATUS_PAN_ONLY = 3,
};

// Radio state values shared by the three levels; "both" differs per level.
constexpr UINT RADIO_STATE_NONE = 0;
constexpr UINT RADIO_STATE_WIFI = 1;
constexpr UINT RADIO_STATE_WIMAX = 2;
constexpr UINT RADIO_STATE_BOTH_LEVEL1 = 3;
constexpr UINT RADIO_STATE_BOTH_LEVEL23 = 4;

// The interface name and version under which sub-plug-ins obtain the object.
constexpr const char* COEXISTENCE_INTERFACE_NAME = "Coexistence";
constexpr const char* COEXISTENCE_INTERFACE_VERSION = "1.0.0.0";
