/*
 * Lays out a sample installation in a temporary folder named after the scratch claim, and deletes
 * that folder at the end. The claim has to be constructed before m_commonDir, which takes its
 * name, and the registry is emptied before the new layout.
 */
#include "TestInstallation.h"
#include <windows.h>
#include "InstalledFile.h"
#include "IsolatedRegistry.h"

namespace {
std::string TempFolder(const std::string& name) {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its path with a backslash, so the name follows directly.
    return std::string(temp) + name + "\\";
}

// folder ends in '\'.
void RemoveFolder(const std::string& folder) {
    WIN32_FIND_DATAA found = {};
    const HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        // The contents go first, because RemoveDirectoryA takes only an empty folder.
        do {
            const std::string name = found.cFileName;
            // Following these two entries would revisit this folder or climb into its parent.
            if (name == "." || name == "..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolder(folder + name + "\\");
            } else {
                ::DeleteFileA((folder + name).c_str());
            }
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(folder.c_str());
}
}  // namespace

TestInstallation::TestInstallation(const SampleInstallationChoice& choice)
    : m_claim("ruvo-e2e"), m_commonDir(TempFolder(m_claim.Name())) {
    IsolatedRegistry::Instance().Clear();
    LayOutSampleInstallation(choice, m_commonDir, ProgramFolder(), ProgramFolder());
}

TestInstallation::~TestInstallation() { RemoveFolder(m_commonDir); }

std::string TestInstallation::SamplePath(PluginType kind) const {
    return m_commonDir + "FrameworkPlugins\\" + FindSampleSubPlugin(kind)->file;
}
