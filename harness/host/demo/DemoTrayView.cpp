#include "DemoTrayView.h"
#include "TrayRenderer.h"

namespace {
struct SampleIcon {
    LPCSTR icon;
    const char* owner;
};
// The stock icons the samples show.
const SampleIcon kSampleIcons[] = {
    {IDI_INFORMATION, "WiFi"},
    {IDI_WARNING, "WiMAX"},
    {IDI_QUESTION, "PAN"},
};
}  // namespace

std::string SampleIconOwner(HICON icon) {
    for (const SampleIcon& sample : kSampleIcons) {
        if (icon == ::LoadIconA(nullptr, sample.icon)) return sample.owner;
    }
    return {};
}

std::string ShowDemoTray(const CHostTray& tray) {
    TrayRenderOptions options;
    options.showIds = true;
    options.nameIcon = SampleIconOwner;
    return RenderTray(tray, options);
}
