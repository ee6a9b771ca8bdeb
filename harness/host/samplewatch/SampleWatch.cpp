/*
 * Records the window messages that the sample DLLs report. WatchLoaded installs an observer in
 * each loaded sample that exports the setter; a message then passes through the Observe instance
 * of its kind to g_watch, where Seen stores it and calls onMessage. Since the observers reach the
 * watch through that one global, a second watch would take over the reports of the first.
 */
#include "SampleWatch.h"
#include "SampleInstallation.h"
#include "SampleObserver.h"

namespace {
// Records of one step: kept allocated, so a step allocates nothing.
constexpr size_t kRecordsKept = 64;

// The watch that the observers report to; one at a time.
CSampleWatch* g_watch = nullptr;

// NULL both for a library that is not loaded and for one without the export; WatchLoaded tests for
// the first case beforehand to tell them apart.
SetSampleObserverFunc ObserverSetterOf(const std::string& library) {
    const HMODULE loaded = ::GetModuleHandleA(library.c_str());
    if (loaded == nullptr) return nullptr;
    return reinterpret_cast<SetSampleObserverFunc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(loaded, "SetSampleObserver")));
}
}  // namespace

// The kind must be one of the three samples: the lookup gives NULL for others, and the result is
// used unchecked.
std::string SampleName(PluginType kind) { return FindSampleSubPlugin(kind)->settingsName; }

std::string DescribeCommand(const CSampleWatch::Command& command) {
    return SampleName(command.kind) + " " + std::to_string(command.id);
}

std::string CSampleWatch::FileName(PluginType kind) { return FindSampleSubPlugin(kind)->file; }

CSampleWatch::CSampleWatch() {
    // Clearing keeps this capacity; more than 64 records between two clears make the vector grow.
    m_messages.reserve(kRecordsKept);
    m_commands.reserve(kRecordsKept);
    g_watch = this;
}

CSampleWatch::~CSampleWatch() {
    // Looked up again: a sample unloaded since takes its observer with it.
    for (const Hook& hook : m_hooks) {
        if (const SetSampleObserverFunc setObserver = ObserverSetterOf(hook.library)) setObserver(nullptr);
    }
    g_watch = nullptr;
}

bool CSampleWatch::WatchLoaded(const LibraryOf& libraryOf) {
    // The observer has no context argument: one function per kind tells them apart.
    const SampleObserverFunc observers[] = {nullptr, &Observe<PLUGIN_TYPE_WIFI>, &Observe<PLUGIN_TYPE_WIMAX>,
                                            &Observe<PLUGIN_TYPE_PAN>};
    bool watching = true;
    for (const SampleSubPlugin& sample : kSampleSubPlugins) {
        const std::string library = libraryOf(sample.kind);
        // Samples already watched are skipped, so a repeated call after further libraries are
        // loaded adds only the new ones.
        if (::GetModuleHandleA(library.c_str()) == nullptr || Watching(sample.kind)) continue;
        const SetSampleObserverFunc setObserver = ObserverSetterOf(library);
        if (setObserver == nullptr) {
            watching = false;
            continue;
        }
        // Indexed by the enum value: the table's order relies on WiFi, WiMAX and PAN being 1, 2
        // and 3.
        setObserver(observers[sample.kind]);
        m_hooks.push_back({sample.kind, library, nullptr});
    }
    return watching;
}

bool CSampleWatch::Watching(PluginType kind) const {
    for (const Hook& hook : m_hooks) {
        if (hook.kind == kind) return true;
    }
    return false;
}

std::vector<std::string> CSampleWatch::CommandTexts() const {
    std::vector<std::string> texts;
    for (const Command& command : m_commands) texts.push_back(DescribeCommand(command));
    return texts;
}

HWND CSampleWatch::Window(PluginType kind) const {
    for (const Hook& hook : m_hooks) {
        if (hook.kind == kind) return hook.window;
    }
    return nullptr;
}

void CSampleWatch::Clear() {
    m_messages.clear();
    m_commands.clear();
}

template <PluginType kind>
void CSampleWatch::Observe(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (g_watch != nullptr) g_watch->Seen(kind, window, message, wParam);
}

void CSampleWatch::Seen(PluginType kind, HWND window, UINT message, WPARAM wParam) {
    for (Hook& hook : m_hooks) {
        // The first message fixes the window; later ones from another window of that kind don't
        // replace it.
        if (hook.kind == kind && hook.window == nullptr) hook.window = window;
    }
    // A local copy, so that onMessage may call Clear without losing the message it was given.
    const SampleMessage arrived{kind, message, wParam};
    m_messages.push_back(arrived);
    // The whole wParam is kept: item 36101 with notification code 1 is recorded as 101637 (65536 +
    // 36101).
    if (message == WM_COMMAND) m_commands.push_back({kind, static_cast<UINT>(wParam)});
    if (onMessage) onMessage(arrived);
}
