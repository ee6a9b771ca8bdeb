#pragma once
#include <windows.h>
#include <vector>
#include "PluginType.h"
#include "SampleObserver.h"

// Watches the sample sub-plug-ins' windows through the observer that each
// sample DLL exports: which window is whose, and the menu commands
// (WM_COMMAND) that reached them, in the order they came, since the last
// Clear. One watch at a time; it must go before the samples' DLLs do.
class CSampleWatch {
public:
    // A menu command: id is the whole wParam, so a notification code other
    // than 0 shows.
    struct Command {
        PluginType kind;
        UINT id;
        bool operator==(const Command& other) const { return kind == other.kind && id == other.id; }
    };

    // Hooks the samples of these kinds, whose DLLs the process has loaded.
    // Throws std::runtime_error when one is not loaded or has no observer.
    explicit CSampleWatch(const std::vector<PluginType>& kinds);
    ~CSampleWatch();
    CSampleWatch(const CSampleWatch&) = delete;
    CSampleWatch& operator=(const CSampleWatch&) = delete;

    // The sample's window, NULL until a message reached it.
    HWND Window(PluginType kind) const;
    const std::vector<Command>& Commands() const { return m_commands; }
    void Clear() { m_commands.clear(); }

private:
    struct Hook {
        PluginType kind;
        SetSampleObserverFunc setObserver;
        HWND window;
    };

    template <PluginType kind>
    static void Observe(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static SampleObserverFunc ObserverOf(PluginType kind);
    void Seen(PluginType kind, HWND window, UINT message, WPARAM wParam);

    static CSampleWatch* s_watch;
    std::vector<Hook> m_hooks;
    std::vector<Command> m_commands;
};
