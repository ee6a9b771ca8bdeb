#pragma once
#include <windows.h>

// Positions in the combined tray menu that the sub-plug-ins' access objects
// give to the sub-plug-ins' own entries; one copy for the whole module.

// Where ID_WIMAX_ON stands in the "&Turn Wireless On/Off" submenu: right
// after ID_WIFI_ON, or one further down while the WiFi sub-plug-in's
// ID_WIFI_ON_11A_OFF stands between them. Nothing resets it at shutdown, so
// a second combined tray in the same process starts from what is left.
extern UINT g_nWiMaxOnItemPos;
constexpr UINT WIMAX_ON_ITEM_POS_ALONE = 1;
constexpr UINT WIMAX_ON_ITEM_POS_AFTER_11A = 2;

// Top-level positions of the connect submenus; WiMAX's moves up by one when
// no WiFi sub-plug-in is loaded.
constexpr UINT g_nConnectWiFiMenuPos = 7;
constexpr UINT g_nConnectWiMaxMenuPos = 8;
