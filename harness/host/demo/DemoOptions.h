#pragma once
#include <string>
#include <vector>
#include "PluginType.h"

// What the demo host is asked to do.
struct DemoOptions {
    bool help = false;
    // The samples installed and registered, in registry order.
    std::vector<PluginType> samples{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN};
    // The WiMAX sample names a combined WiFi/WiMAX adapter.
    bool combinedAdapter = false;
    // "en" or "de": the user-interface language the run must have; empty
    // takes the one it has.
    std::string language;
    // The user's picks, in order: labels or ids.
    std::vector<std::string> picks;
};

// The short usage that --help prints.
extern const char kDemoUsage[];

// Reads the command line after the program name. False with a one-line
// error (no program name, no newline) when an option is bad.
bool ParseDemoOptions(const std::vector<std::string>& arguments, DemoOptions* options, std::string* error);
