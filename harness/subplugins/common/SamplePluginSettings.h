#pragma once
#include <windows.h>
#include <string>

// How a test or a demo chooses the sample sub-plug-ins' behaviour: values
// under HKEY_LOCAL_MACHINE kSamplePluginsKey "\<kind>", <kind> being "WiFi",
// "WiMAX" or "PAN". Read afresh at each use; a missing value keeps the default.
//
//   "SubmenuById"  DWORD   WiFi: nonzero (default) names the submenu
//                          "Co&nnect to Profile" by its string id 1024 when
//                          inserting the profile item into it, as under the
//                          combined tray, whose access object resolves it; 0
//                          names it by its text, for a plain host access
//                          object, to which 1024 would be a bad pointer.
//   "ReportLevels" DWORD   the radio state levels a radio command reports to
//                          "Coexistence": level 1 always, level 2 too from 2
//                          on, level 3 too from 3 on; default 1.
//   "AdapterText"  REG_SZ  WiMAX: the adapter text of GetPluginInfo(1);
//                          default kDefaultAdapterText.
constexpr char kSamplePluginsKey[] = "SOFTWARE\\KOVRA\\Cordavel\\SamplePlugins";
constexpr char kDefaultAdapterText[] = "Sample WiMAX Adapter";

class CSamplePluginSettings {
public:
    explicit CSamplePluginSettings(const char* kind);

    bool SubmenuById() const { return m_submenuById; }
    UINT ReportLevels() const { return m_reportLevels; }
    const std::string& AdapterText() const { return m_adapterText; }

private:
    bool m_submenuById = true;
    UINT m_reportLevels = 1;
    std::string m_adapterText = kDefaultAdapterText;
};
