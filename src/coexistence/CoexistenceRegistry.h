#pragma once

// Where the coexistence facts and the user's tray choices live.
namespace CoexistenceRegistry {
constexpr const char* kCordavelKey = "SOFTWARE\\KOVRA\\Cordavel";
// Spelled out whole rather than joined at run time: selecting a key must not
// allocate, since no exception may leave an operation that sub-plug-ins call.
constexpr const char* kCoexistenceKey = "SOFTWARE\\KOVRA\\Cordavel\\Coexistence";

constexpr const char* kXORAdapterFlag = "XORAdapterFlag";
constexpr const char* kXORRadioControl = "XORRadioControl";
constexpr const char* kCoexistCount = "CoexistCount";
constexpr const char* kShowTrayStatus = "ShowTrayStatus";
constexpr const char* kShowTrayIcon = "ShowTrayIcon";
}  // namespace CoexistenceRegistry
