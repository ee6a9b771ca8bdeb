/*
 * Exports the factory for the PAN plug-in, which answers NULL when memory runs out.
 */
#include "PanTrayPlugin.h"
#include <new>
#include "ManageState.h"

CPanTrayPlugin::CPanTrayPlugin() : CSampleTrayPlugin("PAN Tray") {}

extern "C" IFrameworkPlugin* CreatePlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return new (std::nothrow) CPanTrayPlugin;
}
