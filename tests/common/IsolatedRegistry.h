#pragma once
#include <windows.h>
#include "ScratchRegistry.h"

// Redirects HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of this process to fresh
// scratch keys, so test programs can run side by side and leave nothing behind.
class IsolatedRegistry : public CScratchRegistry {
public:
    IsolatedRegistry();
    ~IsolatedRegistry();

    // The one instance that the test main installs.
    static IsolatedRegistry& Instance();
};
