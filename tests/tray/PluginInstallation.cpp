#include "PluginInstallation.h"
#include <stdexcept>
#include "SubPluginDoubleProtocol.h"

namespace {
constexpr char kFolderPrefix[] = "ruvo";

std::string TempFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

std::string FolderOf(const std::string& path) {
    // The extra 1 drops the separator: "C:\a\b.dll" gives "C:\a". The path must contain a folder.
    return path.substr(0, path.size() - subplugin_double::FileNameOf(path).size() - 1);
}

std::string BuiltFile(const char* fileName) {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return FolderOf(exe) + "\\" + fileName;
}
}  // namespace

PluginInstallation::PluginInstallation() : m_claim(kFolderPrefix) {
    const std::string temp = TempFolder();
    CScratchClaim::RemoveStaleFolders(temp, kFolderPrefix);
    m_root = temp + m_claim.Name();
    if (!CreateDirectoryA(m_root.c_str(), nullptr)) throw std::runtime_error("cannot create " + m_root);
    m_folders.push_back(m_root);
}

PluginInstallation::~PluginInstallation() {
    for (const std::string& file : m_files) DeleteFileA(file.c_str());
    // Newest first, since RemoveDirectoryA removes only empty folders and the root was recorded
    // first.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder) RemoveDirectoryA(folder->c_str());
}

std::string PluginInstallation::InstallDouble(const std::string& relativePath, const char* behaviour,
                                              const char* name) {
    const std::string path = InstallLibrary("subplugin_double.dll", relativePath);
    subplugin_double::Configure(path, behaviour, name);
    return path;
}

std::string PluginInstallation::InstallNoFactory(const std::string& relativePath) {
    return InstallLibrary("subplugin_nofactory.dll", relativePath);
}

std::string PluginInstallation::InstallLibrary(const char* builtFile, const std::string& relativePath) {
    const std::string path = m_root + "\\" + relativePath;
    const std::string folder = FolderOf(path);
    // Fails harmlessly if the folder exists, so each is recorded once. Only one level is made; a
    // missing parent surfaces as a failed copy.
    if (CreateDirectoryA(folder.c_str(), nullptr)) m_folders.push_back(folder);
    // TRUE refuses to overwrite, so installing twice under one name throws.
    if (!CopyFileA(BuiltFile(builtFile).c_str(), path.c_str(), TRUE)) {
        throw std::runtime_error("cannot install " + path + ": error " + std::to_string(GetLastError()));
    }
    m_files.push_back(path);
    return path;
}

bool IsLoaded(const std::string& path) { return GetModuleHandleA(path.c_str()) != nullptr; }
