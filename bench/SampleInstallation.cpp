/*
 * Sets up a throwaway installation: the constructor creates a folder under the temporary path,
 * copies the sample libraries from beside the program into it and writes the registry entries that
 * describe them. m_plugins collects the copied paths, which number the registry entries and tell
 * the destructor which files to delete. The folder takes its name from m_claim, which is
 * constructed before it is needed.
 */
#include "SampleInstallation.h"
#include <windows.h>
#include <iterator>
#include "BenchFigure.h"

namespace {
const char kBaseKey[] = "SOFTWARE\\KOVRA\\Cordavel";

const struct {
    const char* registryName;
    const char* file;
} kSamples[] = {
    {"Talvex WiFi Tray", "TalvexTray.dll"},
    {"WiMAX Tray", "WiMAXTray.dll"},
    {"Ostrel PAN Tray", "PANTray.dll"},
};

void SetValue(const std::string& key, const char* name, DWORD type, const void* data, DWORD size) {
    Require(::RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, type, data, size) == ERROR_SUCCESS,
            "cannot write " + key + "\\" + name);
}

void SetText(const std::string& key, const char* name, const std::string& text) {
    // REG_SZ data includes the terminating null, hence the extra byte.
    SetValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void SetNumber(const std::string& key, const char* name, DWORD number) {
    SetValue(key, name, REG_DWORD, &number, sizeof number);
}

void MakeFolder(const std::string& path) {
    Require(::CreateDirectoryA(path.c_str(), nullptr) != 0, "cannot create " + path);
}
}  // namespace

SampleInstallation::SampleInstallation() : m_claim("ruvo-bench") {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    // GetTempPathA's result ends in a backslash, so the name follows directly.
    m_root = std::string(temp) + m_claim.Name();
    MakeFolder(m_root);
    MakeFolder(m_root + "\\FrameworkPlugins");

    const std::string appFramework = std::string(kBaseKey) + "\\AppFramework";
    SetText(kBaseKey, "CommonDir", m_root + "\\");
    // Taken from the same table as the loop below, so the number matches the Plugin- entries
    // written.
    SetNumber(appFramework + "\\Settings", "AvailablePlugins", static_cast<DWORD>(std::size(kSamples)));
    for (const auto& sample : kSamples) {
        const std::string path = m_root + "\\FrameworkPlugins\\" + sample.file;
        // TRUE makes the copy fail rather than overwrite an existing file.
        Require(::CopyFileA(BesideProgram(sample.file).c_str(), path.c_str(), TRUE) != 0, "cannot install " + path);
        m_plugins.push_back(path);
        // The path was just added, so the size is a number starting at 1: Plugin-1, Plugin-2,
        // Plugin-3.
        const std::string entry = appFramework + "\\Plugin-" + std::to_string(m_plugins.size());
        SetText(entry, "PluginName", sample.registryName);
        SetNumber(entry, "SupportedFramework", 2);
        // The copies are not at this path; they lie under the folder that CommonDir names.
        SetText(entry, "FullyQualifiedDllName", std::string("C:\\Program Files\\Kovra\\") + sample.file);
        SetNumber(entry, "TaskTrayInstances", 1);
    }
}

SampleInstallation::~SampleInstallation() {
    // RemoveDirectoryA removes only empty folders, so the files go first, then the subfolder, then
    // the root.
    for (const std::string& path : m_plugins) ::DeleteFileA(path.c_str());
    ::RemoveDirectoryA((m_root + "\\FrameworkPlugins").c_str());
    ::RemoveDirectoryA(m_root.c_str());
    ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, kBaseKey);
}
