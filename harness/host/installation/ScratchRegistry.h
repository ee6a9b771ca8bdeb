#pragma once
#include <windows.h>
#include <string>
#include "ScratchClaim.h"
#include "ScratchFolder.h"

// Redirects HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of this process to fresh
// scratch keys under HKEY_CURRENT_USER\Software\<owner>\<claimed name>, so
// that what a run writes stays apart from the machine's registry and from
// other runs. The machine's common program files folder is named in that
// hive, so the scratch machine names a scratch folder of its own: what a run
// installs there ("Kovra\Cordavel\" among it) no other run sees. The scratch
// keys and folder go with the object; those of crashed runs go with the next
// one. Throws std::runtime_error when they cannot be made.
class CScratchRegistry {
public:
    explicit CScratchRegistry(const char* owner);
    ~CScratchRegistry();
    CScratchRegistry(const CScratchRegistry&) = delete;
    CScratchRegistry& operator=(const CScratchRegistry&) = delete;

    // Empties both scratch hives; the common program files folder stays named.
    void Clear();

    // The scratch folder that stands in for the common program files folder,
    // ending in '\'.
    const std::string& CommonFilesFolder() const { return m_commonFiles.Path(); }

    // The scratch key that stands in for HKEY_LOCAL_MACHINE.
    HKEY MachineScratch() const { return m_machine; }

private:
    void NameCommonFilesFolder();

    CScratchClaim m_claim;  // first in, last out: held while the keys exist
    CScratchFolder m_commonFiles{"ruvo-common"};
    std::string m_root;
    HKEY m_machine = nullptr;
    HKEY m_user = nullptr;
};
