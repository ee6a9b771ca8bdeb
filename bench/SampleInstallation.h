#pragma once
#include <string>
#include <vector>
#include "ScratchClaim.h"

// The product as installed, in the process's (redirected) registry and a
// temporary folder: "CommonDir" names the folder, whose "FrameworkPlugins"
// holds the three sample sub-plug-ins, listed in "AppFramework" as WiFi,
// WiMAX and PAN. Removed with the object.
class SampleInstallation {
public:
    SampleInstallation();
    ~SampleInstallation();
    SampleInstallation(const SampleInstallation&) = delete;
    SampleInstallation& operator=(const SampleInstallation&) = delete;

    // The installed sub-plug-in libraries, in registry order.
    const std::vector<std::string>& PluginPaths() const { return m_plugins; }

private:
    CScratchClaim m_claim;  // first in, last out: keeps the folder from being swept as stale
    std::string m_root;
    std::vector<std::string> m_plugins;
};
