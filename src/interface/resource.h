// Identifiers shared by the module's resource script, its code, the
// sub-plug-ins' windows and the language resource module.
#pragma once

// Dialog template of the combined tray window.
#define IDD_COMBINED_TRAY 103

// Tray menu templates carried in the module (not loaded by it).
#define IDR_TRAYMENU_XP 1001
#define IDR_TRAYMENU_VISTA 1002

// String table.
#define IDS_CONFIGURE_WIFI 1003
#define IDS_CONFIGURE_WIMAX 1004
#define IDS_CONFIGURE_PAN 1005
#define IDS_TURN_WIRELESS_ON_OFF 1006
#define IDS_WIFI_ON 1007
#define IDS_WIMAX_ON 1008
#define IDS_WIFI_WIMAX_ON 1009
#define IDS_WIFI_WIMAX_OFF 1010
#define IDS_SHOW_STATUS 1011
#define IDS_WIFI_STATUS_ONLY 1012
#define IDS_WIMAX_STATUS_ONLY 1013
#define IDS_PAN_STATUS_ONLY 1014
#define IDS_AUTOMATIC 1015
#define IDS_CONNECT_WIFI 1016
#define IDS_CONNECT_WIMAX 1017
#define IDS_PAN_SUBMENU 1018
#define IDS_PAN_ENABLE 1019
#define IDS_PAN_DISABLE 1020
#define IDS_WIFI_ON_11A_OFF 1021
#define IDS_DISCONNECT_WIMAX 1022
#define IDS_ACTIVATE_WIMAX 1023
#define IDS_WIFI_CONNECT_LABEL 1024
#define IDS_WIMAX_CONNECT_LABEL 1025
#define IDS_WIMAX_DISCONNECT_LABEL 1026
#define IDS_WIFI_11A_LABEL 1027
#define IDS_WIMAX_ACTIVATE_LABEL 1028

// Menu commands handled by the sub-plug-ins' windows.
#define ID_CONFIGURE_WIFI 34786
#define ID_WIFI_ON 34787
#define ID_WIFI_OFF 34788
#define ID_WIFI_ON_11A_OFF 34789
#define ID_WIFI_ITEM_34792 34792
#define ID_WIFI_ITEM_34827 34827
#define ID_CONFIGURE_WIMAX 36010
#define ID_WIMAX_ON 36101
#define ID_WIMAX_OFF 36102
#define ID_WIMAX_ITEM_36110 36110
#define ID_CONFIGURE_PAN 38010
#define ID_PAN_ENABLE 38101
#define ID_PAN_DISABLE 38102

// Menu commands handled by the combined tray window.
#define ID_WIFI_WIMAX_ON 40110
#define ID_WIFI_WIMAX_OFF 40111
#define ID_SHOW_WIFI_STATUS 40112
#define ID_SHOW_WIMAX_STATUS 40113
#define ID_SHOW_PAN_STATUS 40114
#define ID_SHOW_STATUS_AUTO 40115
#define ID_ACTIVE_RADIO_CHANGED 40120

// Private message that the tray window relays to every sub-plug-in window.
#define WM_FRAMEWORK_NOTIFY (WM_APP + 0x4CE)
