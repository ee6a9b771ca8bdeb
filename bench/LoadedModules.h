#pragma once
#include <string>
#include <vector>

// The full paths of the libraries loaded in this process, in load order.
std::vector<std::string> LoadedModulePaths();

// Whether a library of that path is loaded (case does not count).
bool IsLoaded(const std::string& path);
