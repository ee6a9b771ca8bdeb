#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "ScratchClaim.h"

// A temporary installation folder into which tests copy sub-plug-in
// libraries under the file names they need. Removed with the object; what
// crashed runs left behind is removed when the next one is made.
class PluginInstallation {
public:
    PluginInstallation();
    ~PluginInstallation();
    PluginInstallation(const PluginInstallation&) = delete;
    PluginInstallation& operator=(const PluginInstallation&) = delete;

    const std::string& Root() const { return m_root; }

    // Copies the configurable double to Root\relativePath and sets how it
    // behaves; NULL keeps the double's default. Answers the full path.
    std::string InstallDouble(const std::string& relativePath, const char* behaviour, const char* name);
    // Copies the library without "CreatePlugin" to Root\relativePath.
    std::string InstallNoFactory(const std::string& relativePath);
    // Copies a library built beside the test program to Root\relativePath.
    std::string InstallLibrary(const char* builtFile, const std::string& relativePath);

private:
    CScratchClaim m_claim;  // first in, last out: held while the folder exists
    std::string m_root;
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders;
};

// Whether a library of that path is loaded in this process.
bool IsLoaded(const std::string& path);
