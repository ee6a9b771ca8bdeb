/*
 * Builds a tray window over a list of sub-plug-in contexts and records the relayed messages that
 * reach the sub-plug-in windows. Contexts are added first, then Create makes the coexistence
 * object and the tray over that same list. Probe windows write to the log themselves, while the
 * samples report through an observer set in their DLL, which finds the fixture through one global
 * pointer, so two fixtures must not overlap. The constructor clears the registry, so user choices
 * have to be set after it, and before Create if the coexistence object is to start from them.
 */
#include "CombinedTrayFixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include "IFrameworkPlugin.h"
#include "IsolatedRegistry.h"
#include "ModuleState.h"
#include "SampleObserver.h"

namespace {
constexpr UINT kTrayTemplate = 103;

// The fixture whose log the samples' observer writes to.
CombinedTray* g_current = nullptr;

// Looks the setter up by name in the context's module, so the DLL must still be loaded. A null
// observer ends the reports.
void SetObserverOf(const CPluginContext& context, SampleObserverFunc observer) {
    const auto setObserver = reinterpret_cast<SetSampleObserverFunc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(context.m_hModule, "SetSampleObserver")));
    ASSERT_NE(setObserver, nullptr) << "the sample exports SetSampleObserver";
    setObserver(observer);
}
}  // namespace

void PrintTo(const Relay& relay, std::ostream* out) {
    char values[64];
    std::snprintf(values, sizeof values, " 0x%04X %llu %lld", relay.message, static_cast<unsigned long long>(relay.wParam),
                  static_cast<long long>(relay.lParam));
    *out << relay.window << values;
}

bool IsRelayedMessage(UINT message) {
    // Commands, the framework notification, the session and power messages.
    const UINT kRelayed[] = {0x0111, 0x84CE, 0x0011, 0x0016, 0x0218};
    return std::find(std::begin(kRelayed), std::end(kRelayed), message) != std::end(kRelayed) ||
           (message >= 0xC000 && message <= 0xFFFF);
}

bool CProbeWnd::Create(HWND owner) {
    return CreateEx(0, nullptr, m_label.c_str(), WS_POPUP, 0, 0, 10, 10, owner, nullptr) != FALSE;
}

BOOL CProbeWnd::PreTranslateMessage(MSG*) {
    ++m_preTranslateCalls;
    return m_preTranslateAnswer;
}

LRESULT CProbeWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsRelayedMessage(message)) return CWnd::WindowProc(message, wParam, lParam);
    // Logged before the callback runs, so whatever the callback causes is logged after this
    // message.
    m_log.push_back({m_label, message, wParam, lParam});
    if (m_onRelay) m_onRelay();
    if (message == WM_COMMAND) return m_handledCommands.count(LOWORD(wParam)) != 0 ? 1 : 0;
    return m_relayAnswer;
}

CombinedTray::CombinedTray(const char* resources, const CHostFramework::AccessMaker& makeAccess)
    : m_resources(resources), m_host(makeAccess) {
    IsolatedRegistry::Instance().Clear();
    EXPECT_TRUE(m_resources.Loaded()) << resources << " beside the test";
    // The plug-in object's wrapper of the host's parent window.
    m_parent.Attach(m_host.Window());
    g_current = this;
}

CombinedTray::~CombinedTray() {
    // The plug-in object's Shutdown order: the sub-plug-ins, then the window.
    ReleasePlugins();
    if (m_tray != nullptr) m_tray->DestroyWindow();
    m_tray.reset();
    m_coexistence.reset();
    m_probes.clear();
    m_parent.Detach();
    g_current = nullptr;
}

void CombinedTray::ReleasePlugins() {
    for (INT_PTR i = 0; i < m_plugins.GetSize(); ++i) {
        CPluginContext* context = m_plugins.GetAt(i);
        if (context->m_pPlugin != nullptr) {
            context->ShutdownPlugin();
            // Cleared after the shutdown, so messages that arrive during it can still be logged,
            // but before the context is deleted.
            SetObserverOf(*context, nullptr);
        }
        delete context;
    }
    m_plugins.RemoveAll();
}

CPluginContext& CombinedTray::AddContext(UINT type) {
    auto* context = new CPluginContext;
    context->m_nType = type;
    m_plugins.Add(context);
    return *context;
}

CProbeWnd& CombinedTray::AddProbe(UINT type, const char* label) {
    // Held by pointer, so the window keeps its address when the vector grows; the context and the
    // returned reference rely on that.
    m_probes.push_back(std::make_unique<CProbeWnd>(m_log, label));
    CProbeWnd& probe = *m_probes.back();
    EXPECT_TRUE(probe.Create()) << label;
    AddContext(type).m_pWnd = &probe;
    return probe;
}

CPluginContext& CombinedTray::AddSample(const char* dll, const char* label) {
    CPluginContext& context = AddContext(PLUGIN_TYPE_NONE);
    context.SetDllPath(dll);
    if (!context.LoadPlugin()) {
        ADD_FAILURE() << dll << " does not load";
        return context;
    }
    // Set before the window is made, so messages during its creation can be logged too. Its handle
    // has no label yet, so those are logged under "?".
    SetObserverOf(context, &Observe);
    UINT out = 0;
    context.m_pWnd = context.m_pPlugin->Create(nullptr, &out);
    if (context.m_pWnd == nullptr) {
        ADD_FAILURE() << dll << " makes no window";
        return context;
    }
    Watch(context.m_pWnd->m_hWnd, label);
    return context;
}

bool CombinedTray::Create() {
    m_coexistence = std::make_unique<CCoexistence>(&m_plugins);
    m_coexistence->Initialize();
    m_tray = std::make_unique<CRuvoTrayDlg>(&m_parent, &m_plugins);
    // The access and coexistence objects have to be in place before the tray's Create, since the
    // menu is built while the window is created.
    m_tray->SetFrameworkAccess(m_host.Access());
    m_tray->SetCoexistence(m_coexistence.get());
    m_coexistence->SetNotifyWindow(m_tray.get());
    if (!m_tray->Create(kTrayTemplate, &m_parent)) return false;
    m_host.SetPluginWindow(m_tray->m_hWnd);
    return true;
}

std::string CombinedTray::Menu() const {
    const std::string tray = m_host.RenderTray();
    // Skips the six characters of the heading itself, which the rendered text has to contain; with
    // nothing after it the result is empty.
    return tray.substr(tray.find("menu:\n") + 6);
}

void CombinedTray::Observe(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_current == nullptr || !IsRelayedMessage(message)) return;
    const auto label = g_current->m_labels.find(window);
    g_current->m_log.push_back({label != g_current->m_labels.end() ? label->second : "?", message, wParam, lParam});
}

void SetUserChoice(const char* name, DWORD value) {
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeyValueA(HKEY_CURRENT_USER, kUserChoicesKey, name, REG_DWORD, &value,
                                               sizeof value));
}

// The type filter makes this false for a value that exists but is not a REG_DWORD, as well as for
// a missing one.
bool ReadUserChoice(const char* name, DWORD* value) {
    DWORD size = sizeof *value;
    return ::RegGetValueA(HKEY_CURRENT_USER, kUserChoicesKey, name, RRF_RT_REG_DWORD, nullptr, value, &size) ==
           ERROR_SUCCESS;
}
