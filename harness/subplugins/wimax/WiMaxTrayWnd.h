#pragma once
#include "SampleTrayWnd.h"

// The WiMAX sample's window: a "Connect" submenu with a network and
// "Disconnect", "Activate" and a network information item; acts on WiMAX on
// and off.
class CWiMaxTrayWnd : public CSampleTrayWnd {
public:
    CWiMaxTrayWnd();

protected:
    void BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings& settings) override;

    DECLARE_MESSAGE_MAP()
};
