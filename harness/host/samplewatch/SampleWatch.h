// What reaches the sample sub-plug-ins' windows, in the order it arrives,
// through the observer that each sample DLL exports (SampleObserver.h).
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "PluginType.h"

struct SampleMessage {
    PluginType sample;
    UINT message;
    WPARAM wParam;
};

// One watch at a time. Its records are kept allocated across Clear, so a
// run that clears them after each step allocates nothing for them.
class CSampleWatch {
public:
    // A menu command: id is the whole wParam, so a notification code other
    // than 0 shows.
    struct Command {
        PluginType kind;
        UINT id;
        bool operator==(const Command& other) const { return kind == other.kind && id == other.id; }
    };

    // Where the library of a sample is, as GetModuleHandle takes it: a path,
    // or the file name of a library loaded once.
    using LibraryOf = std::function<std::string(PluginType kind)>;
    static std::string FileName(PluginType kind);

    CSampleWatch();
    // Stops watching the samples still loaded.
    ~CSampleWatch();
    CSampleWatch(const CSampleWatch&) = delete;
    CSampleWatch& operator=(const CSampleWatch&) = delete;

    // Watches every sample whose library the process has loaded now; false
    // when one of them exports no observer.
    bool WatchLoaded(const LibraryOf& libraryOf = FileName);
    bool Watching(PluginType kind) const;

    const std::vector<SampleMessage>& Messages() const { return m_messages; }
    // The menu commands (WM_COMMAND) among them.
    const std::vector<Command>& Commands() const { return m_commands; }
    // The same, "WiMAX 36101" each.
    std::vector<std::string> CommandTexts() const;
    // The sample's window, NULL until a message reached it.
    HWND Window(PluginType kind) const;
    void Clear();

    // Runs as each message arrives, before the sample acts on it.
    std::function<void(const SampleMessage&)> onMessage;

private:
    struct Hook {
        PluginType kind;
        std::string library;
        HWND window;
    };

    template <PluginType kind>
    static void Observe(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Seen(PluginType kind, HWND window, UINT message, WPARAM wParam);

    std::vector<Hook> m_hooks;
    std::vector<SampleMessage> m_messages;
    std::vector<Command> m_commands;
};

// "WiFi", "WiMAX" or "PAN".
std::string SampleName(PluginType kind);
// "WiMAX 36101".
std::string DescribeCommand(const CSampleWatch::Command& command);
