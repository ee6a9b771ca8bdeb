// A sample installation as the product's installer lays it out
// (SampleInstallation.h), in a folder of its own under the temporary folder
// and over this test program's isolated registry, which it empties first.
#pragma once
#include <string>
#include "SampleInstallation.h"
#include "ScratchFolder.h"

class TestInstallation {
public:
    // Throws std::runtime_error when the installation cannot be laid out.
    explicit TestInstallation(const SampleInstallationChoice& choice);
    TestInstallation(const TestInstallation&) = delete;
    TestInstallation& operator=(const TestInstallation&) = delete;

    // "CommonDir", ending in '\'.
    const std::string& CommonDir() const { return m_folder.Path(); }
    // Where the sample of that kind is installed.
    std::string SamplePath(PluginType kind) const;

private:
    CScratchFolder m_folder{"ruvo-e2e"};
};
