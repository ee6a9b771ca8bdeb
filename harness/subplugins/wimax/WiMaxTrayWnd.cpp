/*
 * Supplies the WiMAX sample's radio description, command routing and tray items. The base window
 * calls BuildTrayMenu while it is being created, and the message map sends the radio's on and off
 * commands to the base's handlers, which do the switching.
 */
#include "WiMaxTrayWnd.h"
#include "FrameworkAccess.h"
#include "SampleLabels.h"
#include "WiMaxLabels.h"
#include "resource.h"

namespace {
const SampleRadio kWiMaxRadio = {PLUGIN_TYPE_WIMAX, ID_WIMAX_ON, "WiMAX", IDI_WARNING};

constexpr UINT ID_WIMAX_ACTIVATE = 36103;
constexpr UINT ID_WIMAX_DISCONNECT = 36104;
constexpr UINT ID_WIMAX_NETWORK_HOME = 36120;
}  // namespace

BEGIN_MESSAGE_MAP(CWiMaxTrayWnd, CSampleTrayWnd)
    ON_COMMAND(ID_WIMAX_ON, &CWiMaxTrayWnd::OnRadioOn)
    ON_COMMAND(ID_WIMAX_OFF, &CWiMaxTrayWnd::OnRadioOff)
END_MESSAGE_MAP()

CWiMaxTrayWnd::CWiMaxTrayWnd() : CSampleTrayWnd(kWiMaxRadio) {}

// The settings go unused: unlike the WiFi sample, this one names its submenu by text in every
// case.
void CWiMaxTrayWnd::BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings&) {
    // Labels that the combined tray relabels: "Connect" becomes its
    // "Connect WiMA&X" submenu, "Disconnect" and "Activate" name their radio.
    const std::string connect = SampleLabel(IDS_WIMAX_SAMPLE_CONNECT);
    // The label is kept in a variable because the two items below must name their parent by
    // exactly the text inserted here.
    access.InsertTraySubMenu("", connect.c_str(), 0);
    access.InsertTrayMenuItem(connect.c_str(), SampleLabel(IDS_WIMAX_SAMPLE_HOME_OPERATOR).c_str(),
                              ID_WIMAX_NETWORK_HOME, -1);
    access.InsertTrayMenuItem(connect.c_str(), SampleLabel(IDS_WIMAX_SAMPLE_DISCONNECT).c_str(), ID_WIMAX_DISCONNECT,
                              -1);
    access.InsertTrayMenuItem(SampleLabel(IDS_WIMAX_SAMPLE_ACTIVATE).c_str(), ID_WIMAX_ACTIVATE);
    access.InsertTrayMenuItem("", SampleLabel(IDS_WIMAX_SAMPLE_NETWORK_INFO).c_str(), ID_WIMAX_ITEM_36110, 0);
}
