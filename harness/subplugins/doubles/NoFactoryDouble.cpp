// A library that is no plug-in: it lacks the "CreatePlugin" export. It only
// records its unload in the doubles' event log (SubPluginDoubleProtocol.h).
#include <windows.h>
#include "SubPluginDoubleProtocol.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(instance, path, MAX_PATH);
        subplugin_double::AppendEvent(path, "unload");
    }
    return TRUE;
}
