#pragma once
#include <string>
#include <vector>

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
    std::string m_root;
    std::vector<std::string> m_plugins;
};
