#pragma once
#include <windows.h>

// The kind of a sub-plug-in; also the source of a radio report, the active
// radio and the last changer. PAN counts as the WiFi side in radio states.
enum PluginType : UINT {
    PLUGIN_TYPE_NONE = 0,
    PLUGIN_TYPE_WIFI = 1,
    PLUGIN_TYPE_WIMAX = 2,
    PLUGIN_TYPE_PAN = 3,
};
