#pragma once
#include "SampleTrayWnd.h"

// The PAN sample's window: two device items of its own; acts on PAN enable
// and disable, the PAN radio's on and off, and on the WiFi radio's on and
// off, which reach it when no WiFi sub-plug-in is loaded.
class CPanTrayWnd : public CSampleTrayWnd {
public:
    CPanTrayWnd();

protected:
    void BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings& settings) override;

    DECLARE_MESSAGE_MAP()
};
