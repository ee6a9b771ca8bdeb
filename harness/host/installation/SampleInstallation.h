#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "PluginType.h"

// One sample sub-plug-in as the product's installer puts it in place.
struct SampleSubPlugin {
    PluginType kind;
    const char* file;          // its library in "FrameworkPlugins"
    const char* registryName;  // its "PluginName"
    const char* settingsName;  // its settings key under the samples' key
};

// The three samples: WiFi, WiMAX, PAN.
extern const SampleSubPlugin kSampleSubPlugins[3];
// The sample of that kind, or NULL.
const SampleSubPlugin* FindSampleSubPlugin(PluginType kind);

// Where an installation with that "CommonDir" (ending in '\') holds the
// sample's library.
std::string SampleLibraryPath(const std::string& commonDir, const SampleSubPlugin& sample);

// What a sample installation registers.
struct SampleInstallationChoice {
    // Registered as "Plugin-1" upwards, in this order.
    std::vector<PluginType> samples;
    // The WiMAX sample's adapter text ("Velquist" in it makes the adapter a
    // combined one); empty keeps the sample's default.
    std::string adapterText;
};

// The folder from which the module loads its registry library: the common
// program files folder and "\Kovra\Cordavel\".
std::string KovraCommonFolder();

// Lays out an installation as the product's installer does, with the files
// taken from builtFolder:
// - commonDir (ending in '\') becomes "CommonDir": the three sample
//   libraries in "FrameworkPlugins\", the German language module in
//   "LangResources\DEU\";
// - Halvorn.dll in KovraCommonFolder();
// - under HKEY_LOCAL_MACHINE (as this process sees it: callers redirect it):
//   "SOFTWARE\KOVRA\Cordavel" "CommonDir"; "AppFramework\Settings"
//   "AvailablePlugins" and one "AppFramework\Plugin-<n>" per chosen sample
//   ("PluginName", "SupportedFramework" 2, "FullyQualifiedDllName" its path,
//   "TaskTrayInstances" 1); "SOFTWARE\Kovra\Wireless" "TalvexBinDir" the
//   host program's folder binFolder; the WiMAX sample's adapter text when
//   one is chosen.
// Throws std::runtime_error naming what could not be laid out.
void LayOutSampleInstallation(const SampleInstallationChoice& choice, const std::string& commonDir,
                              const std::string& builtFolder, const std::string& binFolder);
