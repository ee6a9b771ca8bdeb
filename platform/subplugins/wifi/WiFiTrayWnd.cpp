#include "WiFiTrayWnd.h"
#include "FrameworkAccess.h"
#include "SamplePluginSettings.h"
#include "resource.h"

namespace {
// The base class keeps a reference to this, not a copy, so it must outlive the window; static
// storage ensures that.
const SampleRadio kWiFiRadio = {PLUGIN_TYPE_WIFI, ID_WIFI_ON, "WiFi", IDI_INFORMATION};

// The label that the combined tray relabels as its "&Connect WiFi" submenu.
const char kConnectSubmenu[] = "Co&nnect to Profile";
constexpr UINT ID_WIFI_PROFILE_HOME = 34800;

// The submenu named by its string id: only the combined tray's access
// object resolves it.
const char* ConnectSubmenuLabel(const CSamplePluginSettings& settings) {
    if (settings.SubmenuById()) return reinterpret_cast<const char*>(static_cast<UINT_PTR>(IDS_WIFI_CONNECT_LABEL));
    return kConnectSubmenu;
}
}  // namespace

BEGIN_MESSAGE_MAP(CWiFiTrayWnd, CSampleTrayWnd)
    ON_COMMAND(ID_WIFI_ON, &CWiFiTrayWnd::OnRadioOn)
    ON_COMMAND(ID_WIFI_OFF, &CWiFiTrayWnd::OnRadioOff)
END_MESSAGE_MAP()

CWiFiTrayWnd::CWiFiTrayWnd() : CSampleTrayWnd(kWiFiRadio) {}

void CWiFiTrayWnd::BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings& settings) {
    access.InsertTraySubMenu("", kConnectSubmenu, 0);
    access.InsertTrayMenuItem(ConnectSubmenuLabel(settings), "Home Network", ID_WIFI_PROFILE_HOME, -1);
    access.InsertTrayMenuItem("", "WiFi On, 802.11&a Off", ID_WIFI_ON_11A_OFF, -1);
    access.InsertTrayMenuItem("", "WiFi &Diagnostics", ID_WIFI_ITEM_34827, -1);
    access.InsertTrayMenuItem("", "&Manage Profiles...", ID_WIFI_ITEM_34792, -1);
}
