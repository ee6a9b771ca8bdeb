/*
 * Gives the WiFi sample its radio description, its command routing and its tray items. The base
 * window's Create calls BuildTrayMenu after it has stored the access object; later on and off
 * commands come in through the message map and run the base's handlers.
 */
#include "WiFiTrayWnd.h"
#include "FrameworkAccess.h"
#include "SampleLabels.h"
#include "SamplePluginSettings.h"
#include "WiFiLabels.h"
#include "resource.h"

namespace {
const SampleRadio kWiFiRadio = {PLUGIN_TYPE_WIFI, ID_WIFI_ON, "WiFi", IDI_INFORMATION};

constexpr UINT ID_WIFI_PROFILE_HOME = 34800;

// The submenu named by its string id: only the combined tray's access
// object resolves it.
const char* ConnectSubmenuLabel(const CSamplePluginSettings& settings, const std::string& connectSubmenu) {
    // The id travels in the pointer's value, as with MAKEINTRESOURCE, so this result must not be
    // read as text.
    if (settings.SubmenuById()) return reinterpret_cast<const char*>(static_cast<UINT_PTR>(IDS_WIFI_CONNECT_LABEL));
    // Points into the caller's string, which must stay alive and unchanged while the result is
    // used.
    return connectSubmenu.c_str();
}
}  // namespace

BEGIN_MESSAGE_MAP(CWiFiTrayWnd, CSampleTrayWnd)
    ON_COMMAND(ID_WIFI_ON, &CWiFiTrayWnd::OnRadioOn)
    ON_COMMAND(ID_WIFI_OFF, &CWiFiTrayWnd::OnRadioOff)
END_MESSAGE_MAP()

CWiFiTrayWnd::CWiFiTrayWnd() : CSampleTrayWnd(kWiFiRadio) {}

void CWiFiTrayWnd::BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings& settings) {
    // The combined tray relabels it as its "&Connect WiFi" submenu.
    const std::string connectSubmenu = SampleLabel(IDS_WIFI_SAMPLE_CONNECT_PROFILE);
    access.InsertTraySubMenu("", connectSubmenu.c_str(), 0);
    // Goes under the submenu inserted above, named by that same text or, if the settings say so,
    // by IDS_WIFI_CONNECT_LABEL.
    access.InsertTrayMenuItem(ConnectSubmenuLabel(settings, connectSubmenu),
                              SampleLabel(IDS_WIFI_SAMPLE_HOME_NETWORK).c_str(), ID_WIFI_PROFILE_HOME, -1);
    access.InsertTrayMenuItem("", SampleLabel(IDS_WIFI_SAMPLE_11A_OFF).c_str(), ID_WIFI_ON_11A_OFF, -1);
    access.InsertTrayMenuItem("", SampleLabel(IDS_WIFI_SAMPLE_DIAGNOSTICS).c_str(), ID_WIFI_ITEM_34827, -1);
    access.InsertTrayMenuItem("", SampleLabel(IDS_WIFI_SAMPLE_MANAGE_PROFILES).c_str(), ID_WIFI_ITEM_34792, -1);
}
