/*
 * Reads one sample's settings from the registry at construction. A value that is missing or of
 * another type makes its reader fail, and the member keeps its default.
 */
#include "SamplePluginSettings.h"
#include <cstring>

namespace {
bool ReadDword(const std::string& key, const char* name, DWORD* value) {
    DWORD size = sizeof *value;
    return ::RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, value, &size) ==
           ERROR_SUCCESS;
}

bool ReadText(const std::string& key, const char* name, std::string* text) {
    // The first call asks for the size only, the second fetches the text.
    DWORD size = 0;
    if (::RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size == 0) {
        return false;
    }
    std::string value(size, '\0');
    if (::RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, &value[0], &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The size counts the terminator: "abc" is read into 4 characters and cut to 3.
    value.resize(std::strlen(value.c_str()));
    *text = value;
    return true;
}
}  // namespace

CSamplePluginSettings::CSamplePluginSettings(const char* kind) {
    const std::string key = std::string(kSamplePluginsKey) + "\\" + kind;
    DWORD value = 0;
    if (ReadDword(key, "SubmenuById", &value)) m_submenuById = value != 0;
    if (ReadDword(key, "ReportLevels", &value)) m_reportLevels = value;
    // The result can be ignored, because ReadText writes to its target only on success.
    ReadText(key, "AdapterText", &m_adapterText);
}
