/*
 * Sweeps stale folders of the same prefix from the temporary folder, then makes one under the
 * claimed name; the destructor's body removes it while m_claim, destroyed after it, still holds
 * the name.
 */
#include "ScratchFolder.h"
#include <windows.h>
#include <stdexcept>
#include "InstalledFile.h"

namespace {
std::string TempFolder() {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    return temp;
}
}  // namespace

CScratchFolder::CScratchFolder(const char* prefix) : m_claim(prefix) {
    const std::string temp = TempFolder();
    CScratchClaim::RemoveStaleFolders(temp, prefix);
    m_path = temp + m_claim.Name() + "\\";
    if (!::CreateDirectoryA(m_path.c_str(), nullptr)) {
        throw std::runtime_error("cannot make the folder " + m_path + ": error " + std::to_string(::GetLastError()));
    }
}

CScratchFolder::~CScratchFolder() {
    RemoveFolder(m_path);
}
