#pragma once
#include <windows.h>

// The id of the registered message "KOVRA_WIRELESS_COEXIST_SETTINGS_CHANGED_MSG",
// assigned while the module's statics are initialised; 0 when the
// registration failed. Message maps keep its address, not its value.
extern UINT WM_COEXIST_SETTINGS_CHANGED;
