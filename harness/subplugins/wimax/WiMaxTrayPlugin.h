#pragma once
#include "SampleTrayPlugin.h"
#include "WiMaxTrayWnd.h"

// The sample WiMAX tray plug-in. It also names its adapter, by which the
// combined tray tells a combined WiFi/WiMAX adapter.
class CWiMaxTrayPlugin : public CSampleTrayPlugin {
public:
    CWiMaxTrayPlugin();

    // infoId 1: the adapter text (its setting), when it fits into *size bytes.
    bool GetPluginInfo(UINT infoId, char* buf, UINT* size) override;

protected:
    CSampleTrayWnd& Window() override { return m_wnd; }

private:
    CWiMaxTrayWnd m_wnd;
};
