/*
 * Copies files into folders for a test and takes them away again, with helpers for paths, loaded
 * modules and the process's current and DLL directories. Place makes the missing folders, copies
 * the file and notes what it created; RemoveAll works from those notes, files first and then
 * folders, and the destructor calls it as well. Libraries loaded from placed files must be
 * unloaded before that, which is what Unload is for.
 */
#include "FileLayout.h"
#include <windows.h>
#include <shlobj.h>
#include <algorithm>

FileLayout::FileLayout(std::string root) : m_root(std::move(root)) {}

FileLayout::~FileLayout() { RemoveAll(); }

// The folder must end in a backslash; the search starts before it, so "C:\A\B\" yields the parent
// "C:\A\". Recursion stops at a folder that exists, which is not noted and so is never removed.
// Parents are noted before their children.
bool FileLayout::MakeFolder(const std::string& folder) {
    if (GetFileAttributesA(folder.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const size_t parentEnd = folder.find_last_of('\\', folder.size() - 2);
    if (parentEnd != std::string::npos && !MakeFolder(folder.substr(0, parentEnd + 1))) return false;
    if (!CreateDirectoryA(folder.c_str(), nullptr)) return false;
    m_folders.push_back(folder);
    return true;
}

bool FileLayout::Place(const std::string& source, const std::string& relative) {
    const std::string target = m_root + relative;
    if (!MakeFolder(target.substr(0, target.find_last_of('\\') + 1))) return false;
    if (!CopyFileA(source.c_str(), target.c_str(), FALSE)) return false;
    m_files.push_back(target);
    return true;
}

bool FileLayout::RemoveAll() {
    bool removed = true;
    // DeleteFileA stands left of && so that it still runs for the remaining files after one has
    // failed.
    for (const std::string& file : m_files) removed = DeleteFileA(file.c_str()) && removed;
    m_files.clear();
    // Deepest first; a folder someone else filled meanwhile stays.
    std::for_each(m_folders.rbegin(), m_folders.rend(),
                  [](const std::string& folder) { RemoveDirectoryA(folder.c_str()); });
    m_folders.clear();
    return removed;
}

std::string ScratchRoot(const char* tag) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + tag + "-" + std::to_string(GetCurrentProcessId()) + "\\";
}

std::string TestFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string CommonFolder() {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAM_FILES_COMMON, FALSE);
    return std::string(path) + "\\Kovra\\Cordavel\\";
}

std::string LoadedFrom(const char* moduleName) {
    HMODULE module = GetModuleHandleA(moduleName);
    char path[MAX_PATH] = {};
    if (module) GetModuleFileNameA(module, path, MAX_PATH);
    return path;
}

std::string DllDirectory() {
    char folder[1024] = {};
    GetDllDirectoryA(sizeof folder, folder);
    return folder;
}

bool SamePath(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

void Unload(const char* moduleName) {
    // Each FreeLibrary drops one reference, and a module may hold several. The limit ends the loop
    // for a module that never leaves the process.
    for (int i = 0; i < 100; ++i) {
        HMODULE module = GetModuleHandleA(moduleName);
        if (!module || !FreeLibrary(module)) return;
    }
}

CurrentFolder::CurrentFolder(const std::string& folder) {
    GetCurrentDirectoryA(sizeof m_previous, m_previous);
    SetCurrentDirectoryA(folder.c_str());
}

CurrentFolder::~CurrentFolder() { SetCurrentDirectoryA(m_previous); }
