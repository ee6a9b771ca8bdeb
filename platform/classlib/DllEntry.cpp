// The entry point of a DLL that links the library. It sits alone in its
// object file: the linker takes it from the archive only for a DLL, whose
// start-up code asks for DllMain before the runtime's default one is seen;
// a program never asks, so it never gets it.
#include <windows.h>
#include "CWinApp.h"
#include "ModuleState.h"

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
    // Unloaded while the process goes on: no window may keep a procedure
    // inside the module that is going away.
    if (!processEnding) AfxGetModuleState()->m_mapHWND.DetachAll();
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
