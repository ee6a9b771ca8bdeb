// The resource modules whose strings the tray menu tests make current.
#pragma once

namespace tray_strings {
// The module's own English strings and its German language module.
constexpr const char* ENGLISH = "RuvoTray.dll";
constexpr const char* GERMAN = "OznyDEU.dll";
// Some strings missing, two relabellings that chain (SparseTrayStrings.rc).
constexpr const char* SPARSE = "SparseTrayStrings.dll";
}  // namespace tray_strings
