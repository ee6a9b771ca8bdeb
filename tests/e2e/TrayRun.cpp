/*
 * Chains the start-up steps, stopping at the first failure; watching comes last because
 * WatchLoaded covers only samples already loaded.
 */
#include "TrayRun.h"

bool TrayRun::Initialize() {
    UINT out = 0;
    return tray.Load() && tray.Initialize(host.Access(), &out) && watch.WatchLoaded([this](PluginType kind) { return installation.SamplePath(kind); });
}

bool TrayRun::Create() {
    UINT out = 0;
    if (tray.Create(host.Access(), &out) == nullptr) return false;
    host.SetPluginWindow(tray.Window());
    return true;
}
