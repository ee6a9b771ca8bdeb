#pragma once
#include <windows.h>
#include <string>
#include "ScratchClaim.h"

// Redirects HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of this process to fresh
// scratch keys, so test programs can run side by side and leave nothing behind.
class IsolatedRegistry {
public:
    IsolatedRegistry();
    ~IsolatedRegistry();
    IsolatedRegistry(const IsolatedRegistry&) = delete;
    IsolatedRegistry& operator=(const IsolatedRegistry&) = delete;

    // Empties both scratch hives, for a test that needs a clean registry.
    void Clear();

    // The scratch key that stands in for HKEY_LOCAL_MACHINE.
    HKEY MachineScratch() const { return m_machine; }

    // The one instance that the test main installs.
    static IsolatedRegistry& Instance();

private:
    ScratchClaim m_claim;  // first in, last out: held while the keys exist
    std::string m_root;
    HKEY m_machine = nullptr;
    HKEY m_user = nullptr;
};
