/*
 * Joins the shared plug-in behaviour to a WiFi window that lives inside the plug-in object.
 */
#pragma once
#include "SampleTrayPlugin.h"
#include "WiFiTrayWnd.h"

// The sample WiFi tray plug-in.
class CWiFiTrayPlugin : public CSampleTrayPlugin {
public:
    CWiFiTrayPlugin();

protected:
    CSampleTrayWnd& Window() override { return m_wnd; }

private:
    CWiFiTrayWnd m_wnd;
};
