#pragma once
#include <string>

// The folder that holds the running program, without a trailing backslash.
std::string ProgramFolder();

// Makes the folder and every missing folder above it. Throws
// std::runtime_error when one cannot be made.
void MakeFolders(const std::string& folder);

// Removes folder (ending in '\') with all it holds, as far as it can: a
// file still loaded as a library stays, and so do the folders above it.
void RemoveFolder(const std::string& folder);

// Copies builtFolder\file into folder (made as needed) and answers the new
// path. A copy already there, of the same size and time, is kept: installing
// again is then harmless, also while a process has that copy loaded. Throws
// std::runtime_error when the file cannot be copied.
std::string InstallFile(const std::string& builtFolder, const std::string& file, const std::string& folder);
