#include "SampleInstallation.h"
#include <shlobj.h>
#include <stdexcept>
#include "InstalledFile.h"
#include "SamplePluginSettings.h"

const SampleSubPlugin kSampleSubPlugins[3] = {
    {PLUGIN_TYPE_WIFI, "TalvexTray.dll", "Talvex WiFi Tray", "WiFi"},
    {PLUGIN_TYPE_WIMAX, "WiMAXTray.dll", "WiMAX Tray", "WiMAX"},
    {PLUGIN_TYPE_PAN, "PANTray.dll", "Ostrel PAN Tray", "PAN"},
};

namespace {
const char kBaseKey[] = "SOFTWARE\\KOVRA\\Cordavel";
const char kWirelessKey[] = "SOFTWARE\\Kovra\\Wireless";
const char kPluginFolder[] = "FrameworkPlugins\\";
const char kGermanModuleFolder[] = "LangResources\\DEU\\";
const char kGermanModule[] = "OznyDEU.dll";
const char kRegistryLibrary[] = "Halvorn.dll";
// The bit value that the combined tray's discovery asks for.
constexpr DWORD kSupportedFramework = 2;

void SetValue(const std::string& key, const char* name, DWORD type, const void* data, DWORD size) {
    if (::RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, type, data, size) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot write HKLM\\" + key + " \"" + name + "\"");
    }
}

void SetText(const std::string& key, const char* name, const std::string& text) {
    SetValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void SetNumber(const std::string& key, const char* name, DWORD number) {
    SetValue(key, name, REG_DWORD, &number, sizeof number);
}

const SampleSubPlugin& SampleOf(PluginType kind) {
    const SampleSubPlugin* sample = FindSampleSubPlugin(kind);
    if (sample == nullptr) throw std::runtime_error("no sample sub-plug-in of kind " + std::to_string(kind));
    return *sample;
}

void RegisterSample(UINT n, const SampleSubPlugin& sample, const std::string& commonDir) {
    const std::string entry = std::string(kBaseKey) + "\\AppFramework\\Plugin-" + std::to_string(n);
    SetText(entry, "PluginName", sample.registryName);
    SetNumber(entry, "SupportedFramework", kSupportedFramework);
    SetText(entry, "FullyQualifiedDllName", SampleLibraryPath(commonDir, sample));
    SetNumber(entry, "TaskTrayInstances", 1);
}
}  // namespace

const SampleSubPlugin* FindSampleSubPlugin(PluginType kind) {
    for (const SampleSubPlugin& sample : kSampleSubPlugins) {
        if (sample.kind == kind) return &sample;
    }
    return nullptr;
}

std::string SampleLibraryPath(const std::string& commonDir, const SampleSubPlugin& sample) {
    return commonDir + kPluginFolder + sample.file;
}

std::string KovraCommonFolder() {
    char folder[MAX_PATH] = {};
    if (!::SHGetSpecialFolderPathA(nullptr, folder, CSIDL_PROGRAM_FILES_COMMON, FALSE)) {
        throw std::runtime_error("no common program files folder");
    }
    return std::string(folder) + "\\Kovra\\Cordavel\\";
}

void LayOutSampleInstallation(const SampleInstallationChoice& choice, const std::string& commonDir,
                              const std::string& builtFolder, const std::string& binFolder) {
    for (const SampleSubPlugin& sample : kSampleSubPlugins) InstallFile(builtFolder, sample.file, commonDir + kPluginFolder);
    InstallFile(builtFolder, kGermanModule, commonDir + kGermanModuleFolder);
    InstallFile(builtFolder, kRegistryLibrary, KovraCommonFolder());

    SetText(kBaseKey, "CommonDir", commonDir);
    SetNumber(std::string(kBaseKey) + "\\AppFramework\\Settings", "AvailablePlugins",
              static_cast<DWORD>(choice.samples.size()));
    UINT n = 0;
    for (PluginType kind : choice.samples) RegisterSample(++n, SampleOf(kind), commonDir);
    SetText(kWirelessKey, "TalvexBinDir", binFolder + "\\");
    if (!choice.adapterText.empty()) {
        SetText(std::string(kSamplePluginsKey) + "\\" + SampleOf(PLUGIN_TYPE_WIMAX).settingsName, "AdapterText",
                choice.adapterText);
    }
}
