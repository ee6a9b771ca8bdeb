#pragma once
// String ids of the WiFi sample's menu labels (TalvexTray.rc).
#define IDS_WIFI_SAMPLE_CONNECT_PROFILE 101
#define IDS_WIFI_SAMPLE_HOME_NETWORK 102
#define IDS_WIFI_SAMPLE_11A_OFF 103
#define IDS_WIFI_SAMPLE_DIAGNOSTICS 104
#define IDS_WIFI_SAMPLE_MANAGE_PROFILES 105
