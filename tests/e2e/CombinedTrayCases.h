// The combined tray over the sample sub-plug-ins once all of them have
// started: one row per combination of samples, with the tray as the host
// stand-in shows it and the two counts that the combined menu leaves in the
// coexistence object. Shared by the tests that drive the plug-in object in
// this program and those that load RuvoTray.dll.
#pragma once
#include <windows.h>
#include <ostream>
#include <string>
#include <vector>
#include "SampleInstallation.h"

class CHostTray;

struct CombinedTrayCase {
    const char* what;
    SampleInstallationChoice choice;
    UINT topLevelCount;
    UINT radioCount;
    const char* tray;
};

inline void PrintTo(const CombinedTrayCase& c, std::ostream* out) { *out << c.what; }

extern const std::vector<CombinedTrayCase> kCombinedTrayCases;

// The adapter text that makes the WiMAX sample name a combined adapter.
extern const char kCombinedAdapterText[];

// The tray as the host stand-in shows it, each item with its id and the icon
// named by the sample that shows it ("none" without an icon, "?" for
// another; "(hidden)" after it while hidden).
std::string ShownTray(const CHostTray& tray);
