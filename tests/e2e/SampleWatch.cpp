/*
 * Collects the window messages that the sample DLLs report into one list. WatchLoaded hands each
 * loaded sample a plain function pointer, one instance of Observe per kind. Such a pointer carries
 * no object, so Observe finds its watch through g_watch, which the constructor sets and the
 * destructor clears.
 */
#include "SampleWatch.h"
#include "SampleInstallation.h"
#include "SampleObserver.h"
#include "TestInstallation.h"

namespace {
// The watch that the observers report to; one at a time.
SampleWatch* g_watch = nullptr;

SetSampleObserverFunc ObserverSetterOf(HMODULE sample) {
    return reinterpret_cast<SetSampleObserverFunc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(sample, "SetSampleObserver")));
}
}  // namespace

const char* SampleName(PluginType kind) { return FindSampleSubPlugin(kind)->settingsName; }

SampleWatch::SampleWatch() { g_watch = this; }

SampleWatch::~SampleWatch() {
    // Null until WatchLoaded has run, and then there is no sample to detach.
    if (m_installation != nullptr) {
        for (const SampleSubPlugin& sample : kSampleSubPlugins) {
            const HMODULE loaded = ::GetModuleHandleA(m_installation->SamplePath(sample.kind).c_str());
            if (loaded != nullptr) ObserverSetterOf(loaded)(nullptr);
        }
    }
    g_watch = nullptr;
}

bool SampleWatch::WatchLoaded(const TestInstallation& installation) {
    // Only the address is kept, and the destructor uses it again: the installation must outlive
    // this watch.
    m_installation = &installation;
    // By kind: each sample's reports name their sample.
    const SampleObserverFunc observers[] = {nullptr, &Observe<PLUGIN_TYPE_WIFI>, &Observe<PLUGIN_TYPE_WIMAX>,
                                            &Observe<PLUGIN_TYPE_PAN>};
    bool watching = true;
    for (const SampleSubPlugin& sample : kSampleSubPlugins) {
        const HMODULE loaded = ::GetModuleHandleA(installation.SamplePath(sample.kind).c_str());
        // The lookup loads nothing. A sample that is not loaded is passed over and does not make
        // the result false.
        if (loaded == nullptr) continue;
        const SetSampleObserverFunc setObserver = ObserverSetterOf(loaded);
        if (setObserver == nullptr) {
            watching = false;
            continue;
        }
        // The kind's number is the index, so the table above must follow the values of PluginType.
        setObserver(observers[sample.kind]);
    }
    return watching;
}

std::vector<std::string> SampleWatch::Commands() const {
    std::vector<std::string> commands;
    for (const SampleMessage& message : m_messages) {
        if (message.message == WM_COMMAND) {
            // The low word of a WM_COMMAND wParam is the command id; the high word is left out.
            commands.push_back(std::string(SampleName(message.sample)) + " " + std::to_string(LOWORD(message.wParam)));
        }
    }
    return commands;
}

template <PluginType kind>
void SampleWatch::Observe(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (g_watch == nullptr) return;
    const SampleMessage arrived{kind, message, wParam};
    g_watch->m_messages.push_back(arrived);
    if (g_watch->onMessage) g_watch->onMessage(arrived);
}
