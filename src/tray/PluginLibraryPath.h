#pragma once
#include "CString.h"

// Where a sub-plug-in library is loaded from: the last path component of
// dllName (the registry's "FullyQualifiedDllName") in commonDir's
// "FrameworkPlugins" folder. The folder named in dllName counts only when
// that path cannot be built (too long): dllName is then the path, whole.
CString PluginLibraryPath(const char* commonDir, const char* dllName);
