#pragma once
#include <memory>

class CFrameworkAccess;

// The access object that the combined tray gives its WiMAX sub-plug-in,
// beside a WiFi one, wired to the host's access object; with whatever it
// needs kept alive.
class SubPluginAccess {
public:
    virtual ~SubPluginAccess() = default;
    virtual CFrameworkAccess* Access() = 0;
};

using SubPluginAccessMaker = std::unique_ptr<SubPluginAccess> (*)(CFrameworkAccess* host);
