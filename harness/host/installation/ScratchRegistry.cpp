/*
 * Points the two predefined hives of the process at fresh keys and undoes this at the end. The
 * constructor sweeps stale roots, creates both keys, redirects the hives and registers the scratch
 * common files folder, which Clear has to register again.
 */
#include "ScratchRegistry.h"
#include <stdexcept>

namespace {
HKEY CreateScratchKey(const std::string& path) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &key, nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot create the scratch registry key " + path);
    }
    return key;
}

// Where the shell finds the common program files folder.
const char kWindowsVersionKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
}  // namespace

CScratchRegistry::CScratchRegistry(const char* owner) : m_claim("registry") {
    const std::string parent = std::string("Software\\") + owner;
    CScratchClaim::RemoveStaleKeys(HKEY_CURRENT_USER, parent);
    m_root = parent + "\\" + m_claim.Name();
    // Both keys are created before the redirection: after it, the same path would resolve inside
    // the scratch user hive.
    m_machine = CreateScratchKey(m_root + "\\HKLM");
    m_user = CreateScratchKey(m_root + "\\HKCU");
    ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine);
    ::RegOverridePredefKey(HKEY_CURRENT_USER, m_user);
    NameCommonFilesFolder();
}

// The redirections are lifted first, so that m_root names the real key again when its tree is
// deleted.
CScratchRegistry::~CScratchRegistry() {
    ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegCloseKey(m_machine);
    ::RegCloseKey(m_user);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_root.c_str());
}

// With a null subkey RegDeleteTreeA empties the key but keeps it, so the handles and redirections
// stay valid.
void CScratchRegistry::Clear() {
    ::RegDeleteTreeA(m_machine, nullptr);
    ::RegDeleteTreeA(m_user, nullptr);
    NameCommonFilesFolder();
}

void CScratchRegistry::NameCommonFilesFolder() {
    const std::string& path = m_commonFiles.Path();
    // The value is written without the trailing backslash: "C:\Temp\x\" becomes "C:\Temp\x".
    const std::string folder = path.substr(0, path.size() - 1);
    if (::RegSetKeyValueA(m_machine, kWindowsVersionKey, "CommonFilesDir", REG_SZ, folder.c_str(),
                          static_cast<DWORD>(folder.size() + 1)) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot name the scratch common program files folder " + folder);
    }
}
