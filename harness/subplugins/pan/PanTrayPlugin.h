/*
 * Joins the shared plug-in behaviour to a PAN window held by value, so both live equally long.
 */
#pragma once
#include "PanTrayWnd.h"
#include "SampleTrayPlugin.h"

// The sample personal-area-network tray plug-in.
class CPanTrayPlugin : public CSampleTrayPlugin {
public:
    CPanTrayPlugin();

protected:
    CSampleTrayWnd& Window() override { return m_wnd; }

private:
    CPanTrayWnd m_wnd;
};
