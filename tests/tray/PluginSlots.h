// The plug-in interface's slots of the host's life as a host built apart
// calls them: through the raw table, the object as the first argument.
#pragma once
#include <windows.h>
#include "RawSlot.h"

class CFrameworkAccess;
class CWnd;

namespace plugin_slots {
inline bool Initialize(void* plugin, CFrameworkAccess* access, UINT* out) {
    return CallSlot<bool>(plugin, 1, access, out);
}
inline CWnd* Create(void* plugin, CFrameworkAccess* access, UINT* out) {
    return CallSlot<CWnd*>(plugin, 2, access, out);
}
// The reserved word is 0.
inline bool Shutdown(void* plugin, CFrameworkAccess* access) { return CallSlot<bool>(plugin, 5, access, 0u); }
// Slot 0 with flag 1: destroyed and freed by the plug-in's own module.
inline void Delete(void* plugin) { CallSlot<void*>(plugin, 0, 1u); }
}  // namespace plugin_slots
