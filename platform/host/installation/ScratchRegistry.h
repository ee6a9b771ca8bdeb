#pragma once
#include <windows.h>
#include <string>
#include "ScratchClaim.h"

// Redirects HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of this process to fresh
// scratch keys under HKEY_CURRENT_USER\Software\<owner>\<claimed name>, so
// that what a run writes stays apart from the machine's registry and from
// other runs. The scratch keys go with the object; those of crashed runs go
// with the next one. Throws std::runtime_error when they cannot be made.
class CScratchRegistry {
public:
    explicit CScratchRegistry(const char* owner);
    ~CScratchRegistry();
    CScratchRegistry(const CScratchRegistry&) = delete;
    CScratchRegistry& operator=(const CScratchRegistry&) = delete;

    // Empties both scratch hives.
    void Clear();

    // The scratch key that stands in for HKEY_LOCAL_MACHINE.
    HKEY MachineScratch() const { return m_machine; }

private:
    ScratchClaim m_claim;  // first in, last out: held while the keys exist
    std::string m_root;
    HKEY m_machine = nullptr;
    HKEY m_user = nullptr;
};
