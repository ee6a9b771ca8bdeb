/*
 * Exports the factory for the WiFi plug-in, which answers NULL when memory runs out.
 */
#include "WiFiTrayPlugin.h"
#include <new>
#include "ManageState.h"

CWiFiTrayPlugin::CWiFiTrayPlugin() : CSampleTrayPlugin("Talvex WiFi Tray") {}

extern "C" IFrameworkPlugin* CreatePlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return new (std::nothrow) CWiFiTrayPlugin;
}
