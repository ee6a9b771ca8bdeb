#pragma once
#include <string>
#include <vector>
#include "ScratchFolder.h"

// The product as installed for the figures, in this process's scratch
// registry and common program files folder (CScratchRegistry), laid out as
// the product's installer does (LayOutSampleInstallation): with the three
// sample sub-plug-ins, or with the quiet double in their places and under
// their file names (SubPluginDoubleProtocol.h), which opens no window and
// makes no request, so that a start-up over it is the module's own. Each has
// a "CommonDir" of its own; the module reads the one laid out last at its
// next Initialize. Throws std::runtime_error when it cannot be laid out.
class BenchInstallation {
public:
    enum class SubPlugins { kSamples, kQuiet };

    // The samples laid out.
    BenchInstallation();
    BenchInstallation(const BenchInstallation&) = delete;
    BenchInstallation& operator=(const BenchInstallation&) = delete;

    void LayOut(SubPlugins subPlugins);

    // The sub-plug-in libraries of the one laid out last, in registry order.
    const std::vector<std::string>& PluginPaths() const { return m_plugins; }

private:
    CScratchFolder m_quietFolder{"ruvo-bench-quiet"};
    std::vector<std::string> m_plugins;
};
