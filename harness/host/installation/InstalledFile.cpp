#include "InstalledFile.h"
#include <windows.h>
#include <stdexcept>

namespace {
std::string WithoutTrailingSeparator(const std::string& folder) {
    return !folder.empty() && folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder;
}

bool SameFile(const std::string& first, const std::string& second) {
    WIN32_FILE_ATTRIBUTE_DATA a = {};
    WIN32_FILE_ATTRIBUTE_DATA b = {};
    return ::GetFileAttributesExA(first.c_str(), GetFileExInfoStandard, &a) &&
           ::GetFileAttributesExA(second.c_str(), GetFileExInfoStandard, &b) && a.nFileSizeLow == b.nFileSizeLow &&
           a.nFileSizeHigh == b.nFileSizeHigh && ::CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}
}  // namespace

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program = path;
    return program.substr(0, program.find_last_of('\\'));
}

void MakeFolders(const std::string& folder) {
    const std::string path = WithoutTrailingSeparator(folder);
    if (path.empty() || ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    const size_t separator = path.find_last_of('\\');
    if (separator != std::string::npos) MakeFolders(path.substr(0, separator));
    if (!::CreateDirectoryA(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        throw std::runtime_error("cannot make the folder " + path + ": error " + std::to_string(::GetLastError()));
    }
}

void RemoveFolder(const std::string& folder) {
    WIN32_FIND_DATAA found = {};
    const HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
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

std::string InstallFile(const std::string& builtFolder, const std::string& file, const std::string& folder) {
    MakeFolders(folder);
    const std::string source = WithoutTrailingSeparator(builtFolder) + "\\" + file;
    const std::string target = WithoutTrailingSeparator(folder) + "\\" + file;
    if (SameFile(source, target)) return target;
    if (!::CopyFileA(source.c_str(), target.c_str(), FALSE)) {
        throw std::runtime_error("cannot install " + target + ": error " + std::to_string(::GetLastError()));
    }
    return target;
}
