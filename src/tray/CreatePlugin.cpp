#include <new>
#include "ManageState.h"
#include "RuvoTrayFwkPlugin.h"

// The module's one export: the host's way to the plug-in object.
extern "C" IFrameworkPlugin* CreatePlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        return new (std::nothrow) CRuvoTrayFwkPlugin;
    } catch (...) {
        return nullptr;
    }
}
