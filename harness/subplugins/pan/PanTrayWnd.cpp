#include "PanTrayWnd.h"
#include "FrameworkAccess.h"
#include "PanLabels.h"
#include "SampleLabels.h"
#include "resource.h"

namespace {
const SampleRadio kPanRadio = {PLUGIN_TYPE_PAN, ID_PAN_ENABLE, "PAN", IDI_QUESTION};

constexpr UINT ID_PAN_DEVICES = 38020;
constexpr UINT ID_PAN_PAIR_DEVICE = 38021;
}  // namespace

// PAN is the WiFi side of the radios: without a WiFi sub-plug-in the
// combined tray sends the WiFi radio's commands here.
BEGIN_MESSAGE_MAP(CPanTrayWnd, CSampleTrayWnd)
    ON_COMMAND(ID_PAN_ENABLE, &CPanTrayWnd::OnRadioOn)
    ON_COMMAND(ID_PAN_DISABLE, &CPanTrayWnd::OnRadioOff)
    ON_COMMAND(ID_WIFI_ON, &CPanTrayWnd::OnRadioOn)
    ON_COMMAND(ID_WIFI_OFF, &CPanTrayWnd::OnRadioOff)
END_MESSAGE_MAP()

CPanTrayWnd::CPanTrayWnd() : CSampleTrayWnd(kPanRadio) {}

void CPanTrayWnd::BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings&) {
    access.InsertTrayMenuItem("", SampleLabel(IDS_PAN_SAMPLE_DEVICES).c_str(), ID_PAN_DEVICES, -1);
    access.InsertTrayMenuItem("", SampleLabel(IDS_PAN_SAMPLE_PAIR_DEVICE).c_str(), ID_PAN_PAIR_DEVICE, -1);
}
