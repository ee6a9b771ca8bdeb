/*
 * Adds the WiMAX sample's entries to the tray menu and routes its two radio commands to the on and
 * off handlers. BuildTrayMenu does nothing but call the access object, and the settings it is
 * passed play no part.
 */
#include "WiMaxTrayWnd.h"
#include "FrameworkAccess.h"
#include "resource.h"

namespace {
const SampleRadio kWiMaxRadio = {PLUGIN_TYPE_WIMAX, ID_WIMAX_ON, "WiMAX", IDI_WARNING};

// Labels that the combined tray relabels: "Connect" becomes its
// "Connect WiMA&X" submenu, the other two name their radio.
const char kConnectSubmenu[] = "Connect";
const char kDisconnect[] = "Disconnect";
const char kActivate[] = "Activate";

constexpr UINT ID_WIMAX_ACTIVATE = 36103;
constexpr UINT ID_WIMAX_DISCONNECT = 36104;
constexpr UINT ID_WIMAX_NETWORK_HOME = 36120;
}  // namespace

BEGIN_MESSAGE_MAP(CWiMaxTrayWnd, CSampleTrayWnd)
    ON_COMMAND(ID_WIMAX_ON, &CWiMaxTrayWnd::OnRadioOn)
    ON_COMMAND(ID_WIMAX_OFF, &CWiMaxTrayWnd::OnRadioOff)
END_MESSAGE_MAP()

CWiMaxTrayWnd::CWiMaxTrayWnd() : CSampleTrayWnd(kWiMaxRadio) {}

void CWiMaxTrayWnd::BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings&) {
    // The submenu is inserted before the two items below, which name it by this same label as the
    // place they belong.
    access.InsertTraySubMenu("", kConnectSubmenu, 0);
    access.InsertTrayMenuItem(kConnectSubmenu, "Home Operator", ID_WIMAX_NETWORK_HOME, -1);
    access.InsertTrayMenuItem(kConnectSubmenu, kDisconnect, ID_WIMAX_DISCONNECT, -1);
    access.InsertTrayMenuItem(kActivate, ID_WIMAX_ACTIVATE);
    access.InsertTrayMenuItem("", "WiMAX &Network Info", ID_WIMAX_ITEM_36110, 0);
}
