/*
 * Creates the WiMAX plug-in and answers its adapter query from the settings.
 */
#include "WiMaxTrayPlugin.h"
#include <new>
#include "ManageState.h"

namespace {
constexpr UINT kAdapterInfo = 1;
}  // namespace

CWiMaxTrayPlugin::CWiMaxTrayPlugin() : CSampleTrayPlugin("WiMAX Tray") {}

bool CWiMaxTrayPlugin::GetPluginInfo(UINT infoId, char* buf, UINT* size) {
    if (infoId != kAdapterInfo || size == nullptr) return false;
    // *size is passed by value and stays unchanged; widened to long long, no UINT turns negative.
    return CopyIfFits(Settings().AdapterText().c_str(), buf, *size);
}

extern "C" IFrameworkPlugin* CreatePlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return new (std::nothrow) CWiMaxTrayPlugin;
}
