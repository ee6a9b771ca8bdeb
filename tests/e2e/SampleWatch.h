// What reaches the sample sub-plug-ins' windows, in the order it arrives,
// through the observer that each sample DLL exports (SampleObserver.h).
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "PluginType.h"

class TestInstallation;

struct SampleMessage {
    PluginType sample;
    UINT message;
    WPARAM wParam;
};

class SampleWatch {
public:
    SampleWatch();
    // Stops watching the samples still loaded.
    ~SampleWatch();
    SampleWatch(const SampleWatch&) = delete;
    SampleWatch& operator=(const SampleWatch&) = delete;

    // Watches every sample of the installation that is loaded now; false
    // when one of them exports no observer.
    bool WatchLoaded(const TestInstallation& installation);

    const std::vector<SampleMessage>& Messages() const { return m_messages; }
    // The commands that reached the samples, "WiMAX 36101" each.
    std::vector<std::string> Commands() const;
    void Clear() { m_messages.clear(); }

    // Runs as each message arrives, before the sample acts on it.
    std::function<void(const SampleMessage&)> onMessage;

private:
    template <PluginType kind>
    static void Observe(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const TestInstallation* m_installation = nullptr;
    std::vector<SampleMessage> m_messages;
};

// "WiFi", "WiMAX" or "PAN".
const char* SampleName(PluginType kind);
