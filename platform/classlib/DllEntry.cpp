// The entry point of a DLL that links the library. It sits alone in its
// object file: the linker takes it from the archive only for a DLL, whose
// start-up code asks for DllMain before the runtime's default one is seen;
// a program never asks, so it never gets it.
#include <windows.h>
#include "CWinApp.h"
#include "ModuleState.h"

// The C++ runtime's pool for exceptions thrown while memory runs out: taken
// from the heap when the module starts, given back only by this call.
namespace __gnu_cxx {
void __freeres();
}

namespace {
// Set once InitInstance succeeded: only then is there an instance to exit.
bool g_instanceRunning = false;

BOOL AttachProcess(HINSTANCE instance) {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentInstanceHandle = instance;
    state->m_hCurrentResourceHandle = instance;
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return TRUE;
    if (!app->InitInstance()) {
        app->ExitInstance();
        return FALSE;
    }
    g_instanceRunning = true;
    return TRUE;
}

void DetachProcess(bool processEnding) {
    if (g_instanceRunning) {
        g_instanceRunning = false;
        if (CWinApp* app = AfxGetApp()) app->ExitInstance();
    }
    if (processEnding) return;
    // Unloaded while the process goes on: no window may keep a procedure
    // inside the module that is going away, and the runtime's pool goes back
    // to the heap. Nothing of the module throws any more.
    AfxGetModuleState()->m_mapHWND.DetachAll();
    __gnu_cxx::__freeres();
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return AttachProcess(instance);
        case DLL_PROCESS_DETACH:
            DetachProcess(reserved != nullptr);
            return TRUE;
        default:
            return TRUE;
    }
}
