#pragma once
#include <cstddef>

// The maker's shared folder: "\Kovra\Cordavel" under the common program files
// folder, which is not created when missing. False when there is no such
// folder or the path does not fit.
bool GetCommonFolder(char* folder, size_t size, bool trailingBackslash);

// Loads the selected shared libraries from that folder by full path, in the
// order Sorvik (0x1), Halvorn (0x2 or 0x4), Quistra (0x4), Marbelon (0x8).
// A library that does not load is passed over.
void LoadCommonDlls(int flags);

// Releases the same selection, each found by its bare file name.
void FreeCommonDlls(int flags);

// Makes the shared folder the process's DLL directory.
void SetDllDirectoryToCommonFolder();
