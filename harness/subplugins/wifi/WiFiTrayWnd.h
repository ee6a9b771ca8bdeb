#pragma once
#include "SampleTrayWnd.h"

// The WiFi sample's window: a profile submenu, the 802.11a item and two
// items of its own; acts on WiFi on and off.
class CWiFiTrayWnd : public CSampleTrayWnd {
public:
    CWiFiTrayWnd();

protected:
    void BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings& settings) override;

    DECLARE_MESSAGE_MAP()
};
