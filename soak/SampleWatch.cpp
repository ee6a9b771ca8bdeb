/*
 * Records which window each sample has and which menu commands reach it. The constructor looks up
 * each DLL's SetSampleObserver and hands it a static function for that kind; what the sample
 * reports to that function goes through s_watch to the one live watch and its lists.
 */
#include "SampleWatch.h"
#include <stdexcept>
#include <string>
#include "SampleInstallation.h"

namespace {
// Commands seen in one step: kept allocated, so a step allocates nothing.
constexpr size_t kCommandsKept = 64;
}  // namespace

CSampleWatch* CSampleWatch::s_watch = nullptr;

CSampleWatch::CSampleWatch(const std::vector<PluginType>& kinds) {
    m_commands.reserve(kCommandsKept);
    for (PluginType kind : kinds) {
        const char* file = FindSampleSubPlugin(kind)->file;
        const HMODULE library = ::GetModuleHandleA(file);
        const auto setObserver = library == nullptr ? nullptr
                                                    : reinterpret_cast<SetSampleObserverFunc>(reinterpret_cast<void*>(
                                                          ::GetProcAddress(library, "SetSampleObserver")));
        // Thrown before the first observer is set: the destructor does not run for a watch whose
        // constructor failed, so nothing would unhook it.
        if (setObserver == nullptr) {
            throw std::runtime_error(std::string(file) + " is not loaded or has no SetSampleObserver");
        }
        m_hooks.push_back({kind, setObserver, nullptr});
    }
    // Set before the hooks, since a message may arrive as soon as an observer is in place.
    s_watch = this;
    for (const Hook& hook : m_hooks) hook.setObserver(ObserverOf(hook.kind));
}

CSampleWatch::~CSampleWatch() {
    // The observers go first, so none is left in a sample once s_watch is NULL.
    for (const Hook& hook : m_hooks) hook.setObserver(nullptr);
    s_watch = nullptr;
}

HWND CSampleWatch::Window(PluginType kind) const {
    for (const Hook& hook : m_hooks) {
        if (hook.kind == kind) return hook.window;
    }
    return nullptr;
}

template <PluginType kind>
void CSampleWatch::Observe(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (s_watch != nullptr) s_watch->Seen(kind, window, message, wParam);
}

// The observer has no context argument: one function per kind tells them apart.
SampleObserverFunc CSampleWatch::ObserverOf(PluginType kind) {
    switch (kind) {
        case PLUGIN_TYPE_WIFI: return &Observe<PLUGIN_TYPE_WIFI>;
        case PLUGIN_TYPE_WIMAX: return &Observe<PLUGIN_TYPE_WIMAX>;
        case PLUGIN_TYPE_PAN: return &Observe<PLUGIN_TYPE_PAN>;
        default: return nullptr;
    }
}

void CSampleWatch::Seen(PluginType kind, HWND window, UINT message, WPARAM wParam) {
    for (Hook& hook : m_hooks) {
        // The first window seen for a kind stays its window; commands to a later one are still
        // recorded.
        if (hook.kind == kind && hook.window == nullptr) hook.window = window;
    }
    if (message == WM_COMMAND) m_commands.push_back({kind, static_cast<UINT>(wParam)});
}
