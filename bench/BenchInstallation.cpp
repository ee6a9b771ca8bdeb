/*
 * Lays out the product's common folder and records the sub-plug-in paths in the order of
 * kSampleSubPlugins. Both layouts begin with the samples; the quiet one then puts the double at
 * each sample's path.
 */
#include "BenchInstallation.h"
#include <windows.h>
#include "BenchFigure.h"
#include "InstalledFile.h"
#include "SampleInstallation.h"
#include "SubPluginDoubleProtocol.h"

namespace {
const char kDouble[] = "subplugin_double.dll";

// FALSE lets the copy replace a library already at that path.
void PutQuietDoubleAt(const std::string& path) {
    Require(::CopyFileA(BesideProgram(kDouble).c_str(), path.c_str(), FALSE) != 0, "cannot install " + path);
    subplugin_double::Configure(path, subplugin_double::kQuiet, nullptr);
}
}  // namespace

BenchInstallation::BenchInstallation() { LayOut(SubPlugins::kSamples); }

void BenchInstallation::LayOut(SubPlugins subPlugins) {
    const bool quiet = subPlugins == SubPlugins::kQuiet;
    const std::string commonDir = quiet ? m_quietFolder.Path() : KovraCommonFolder();
    SampleInstallationChoice choice;
    for (const SampleSubPlugin& sample : kSampleSubPlugins) choice.samples.push_back(sample.kind);
    LayOutSampleInstallation(choice, commonDir, ProgramFolder(), ProgramFolder());
    // Without this, a second layout would append its paths to those of the first.
    m_plugins.clear();
    for (const SampleSubPlugin& sample : kSampleSubPlugins) {
        m_plugins.push_back(SampleLibraryPath(commonDir, sample));
        if (quiet) PutQuietDoubleAt(m_plugins.back());
    }
}
