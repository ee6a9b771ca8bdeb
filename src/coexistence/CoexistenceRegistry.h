#pragma once

// Where the coexistence facts and the user's tray choices live.
namespace CoexistenceRegistry {
constexpr const char* kCordavelKey = "SOFTWARE\\KOVRA\\Cordavel";
constexpr const char* kCoexistenceSubkey = "Coexistence";

constexpr const char* kXORAdapterFlag = "XORAdapterFlag";
constexpr const char* kXORRadioControl = "XORRadioControl";
constexpr const char* kCoexistCount = "CoexistCount";
constexpr const char* kShowTrayStatus = "ShowTrayStatus";
constexpr const char* kShowTrayIcon = "ShowTrayIcon";
}  // namespace CoexistenceRegistry
