#include "DllDirectory.h"
#include <windows.h>
#include "MachineRegistry.h"

void SetDllDirectoryFromBinDir() {
    char folder[MAX_PATH] = {};
    // One byte short of the buffer: the text always stays terminated.
    DWORD size = sizeof folder - 1;
    if (QueryMachineValue(kWirelessKey, "TalvexBinDir", folder, &size) != ERROR_SUCCESS) folder[0] = '\0';
    ::SetDllDirectoryA(folder);
}
