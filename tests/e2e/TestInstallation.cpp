/*
 * Empties the isolated registry before laying out the chosen samples, so that no entry of an
 * earlier installation is discovered with them.
 */
#include "TestInstallation.h"
#include "InstalledFile.h"
#include "IsolatedRegistry.h"

TestInstallation::TestInstallation(const SampleInstallationChoice& choice) {
    IsolatedRegistry::Instance().Clear();
    LayOutSampleInstallation(choice, CommonDir(), ProgramFolder(), ProgramFolder());
}

std::string TestInstallation::SamplePath(PluginType kind) const {
    return CommonDir() + "FrameworkPlugins\\" + FindSampleSubPlugin(kind)->file;
}
