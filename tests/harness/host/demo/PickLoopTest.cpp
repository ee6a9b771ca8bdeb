// The demo host's driving of a plug-in module and its pick loop, with the
// sample WiFi sub-plug-in as the plug-in: a module built apart, loaded and
// driven through the plug-in interface alone, as the demo drives the module.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include "CWnd.h"
#include "DemoTrayView.h"
#include "HostFramework.h"
#include "HostedPlugin.h"
#include "IsolatedRegistry.h"
#include "PickLoop.h"
#include "SamplePluginSettings.h"
#include "SampleWatch.h"

namespace {
const char kWiFiSample[] = "TalvexTray.dll";

// The key is kSamplePluginsKey, a backslash and the kind. A failed ASSERT here leaves only this
// helper: the failure is recorded, but the caller runs on.
void SetSampleNumber(const char* kind, const char* name, DWORD value) {
    const std::string key = std::string(kSamplePluginsKey) + "\\" + kind;
    ASSERT_EQ(::RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_DWORD, &value, sizeof value),
              ERROR_SUCCESS);
}

// The WiFi sample started on the host as the demo starts a module; the tray
// also holds the radio items that the combined menu would give it.
class DemoPickLoop : public testing::Test {
protected:
    // The registry is cleared first, because clearing later would wipe the setting. The setting
    // and the two radio items are then in place before the module is loaded, initialized and asked
    // for its window.
    void SetUp() override {
        IsolatedRegistry::Instance().Clear();
        // The plain host access resolves no string-id labels.
        SetSampleNumber("WiFi", "SubmenuById", 0);
        m_host.Access()->InsertTrayMenuItem("", "Wi&Fi On", 34787, -1);
        m_host.Access()->InsertTrayMenuItem("", "WiFi O&ff", 34788, -1);
        std::string error;
        ASSERT_TRUE(m_plugin.Load(kWiFiSample, &error)) << error;
        ASSERT_TRUE(m_plugin.Initialize());
        m_window = m_plugin.Create();
        ASSERT_NE(m_window, nullptr);
        // The watch starts once the module is loaded. The pick loop gets it as well, and the tests
        // expect its output to name the module that each WM_COMMAND reached.
        ASSERT_TRUE(m_watch.WatchLoaded());
    }

    // Read from the tooltip that the sample sets, so it shows that the command took effect in the
    // module and not just that it was sent. Any other text, even none, counts as off.
    bool RadioOn() const { return m_host.Tray().Tooltip() == "WiFi: radio on"; }

    // The order of these members matters: m_plugin is built from m_host.Access(), so the host must
    // be constructed before it and destroyed after it.
    CHostFramework m_host;
    CHostedPlugin m_plugin{m_host.Access()};
    CWnd* m_window = nullptr;
    CSampleWatch m_watch;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(DemoPickLoop, DeliversEachPickToThePluginWindowAndShowsTheTray) {
    EXPECT_EQ(m_plugin.Identity(), "\"Talvex WiFi Tray\" 1.0.0.0");
    CPickLoop loop(m_host, m_window, m_watch, m_out, m_err);
    loop.ShowTray("tray");
    // rfind with position 0 tests for a prefix. The icon's handle value after "0x" is not
    // compared, as it is not fixed.
    EXPECT_EQ(m_out.str().rfind("== tray ==\nicon: 0x", 0), 0u) << m_out.str();
    EXPECT_NE(m_out.str().find(" (WiFi)\ntooltip: \"WiFi: radio off\"\n"), std::string::npos) << m_out.str();

    // The picks go on, off, on from a radio that starts off, so each row has to change the state
    // and a pick without effect fails. They name the item by its shown label, by its id and by its
    // label with the ampersand.
    const struct {
        const char* pick;
        bool on;
        const char* heading;
        const char* sentOn;
    } rows[] = {
        {"WiFi On", true, "== picked \"WiFi On\" [34787] ==\n",
         "to the sub-plug-in windows:\n    TalvexTray.dll: WM_COMMAND 34787\n"},
        {"34788", false, "== picked \"WiFi Off\" [34788] ==\n",
         "to the sub-plug-in windows:\n    TalvexTray.dll: WM_COMMAND 34788\n"},
        {"Wi&Fi On", true, "== picked \"WiFi On\" [34787] ==\n",
         "to the sub-plug-in windows:\n    TalvexTray.dll: WM_COMMAND 34787\n"},
    };
    for (const auto& row : rows) {
        // Emptied for each row, so that the exact comparison below sees the output of one pick.
        m_out.str("");
        EXPECT_TRUE(loop.Pick(row.pick)) << row.pick;
        EXPECT_EQ(RadioOn(), row.on) << row.pick;
        // The expected tray is rendered after the pick, so the loop must show the menu as the
        // command left it, not as it was before.
        EXPECT_EQ(m_out.str(), row.heading + std::string(row.sentOn) + ShowDemoTray(m_host.Tray())) << row.pick;
        // The comparison above has ShowDemoTray on both sides and could not notice a wrong mark;
        // this checks the mark against literal text.
        EXPECT_NE(m_out.str().find(row.on ? "[x] WiFi On [34787]\n" : "    WiFi On [34787]\n"), std::string::npos);
    }
    EXPECT_EQ(m_err.str(), "");
}

TEST_F(DemoPickLoop, UnknownOrDisabledPickIsAnErrorLineAndStopsThePicks) {
    CPickLoop loop(m_host, m_window, m_watch, m_out, m_err);
    // PickAll gives up at the first pick that fails, so the valid "WiFi On" behind it is never
    // sent.
    EXPECT_FALSE(loop.PickAll({"Nope", "WiFi On"}));
    EXPECT_EQ(m_err.str(), "RuvoTrayDemo: unknown pick \"Nope\": no item of the tray menu has that label\n");
    EXPECT_FALSE(RadioOn()) << "nothing after the failing pick";

    m_err.str("");
    // The label is still found, but the loop refuses to send the command of a disabled item and
    // names its id in the error.
    m_host.Access()->EnableTrayMenuItem(34787, FALSE);
    EXPECT_FALSE(loop.PickAll({"WiFi On"}));
    EXPECT_EQ(m_err.str(), "RuvoTrayDemo: pick \"WiFi On\": item 34787 is disabled\n");
    EXPECT_FALSE(RadioOn());
    EXPECT_EQ(m_out.str(), "") << "no tray shown for a pick that failed";

    m_host.Access()->EnableTrayMenuItem(34787, TRUE);
    // Both picks are carried out in order, so the last one decides the state.
    EXPECT_TRUE(loop.PickAll({"WiFi Off", "WiFi On"}));
    EXPECT_TRUE(RadioOn());
}

TEST_F(DemoPickLoop, PromptGoesOnAfterAnErrorAndEndsAtAnEmptyLine) {
    CPickLoop loop(m_host, m_window, m_watch, m_out, m_err);
    // The first line ends in a carriage return as well, which must be stripped: the error below
    // quotes "Nope" without it. The third line is empty and ends the prompt, leaving "WiFi Off" in
    // the stream.
    std::istringstream in("Nope\r\nWiFi On\n\nWiFi Off\n");
    loop.Prompt(in);
    EXPECT_TRUE(RadioOn()) << "the pick after the empty line is not read";
    EXPECT_EQ(m_err.str(), "RuvoTrayDemo: unknown pick \"Nope\": no item of the tray menu has that label\n");
    const std::string prompt = "pick (a label or an id; an empty line ends)> ";
    // Two prompts stand side by side because the error for "Nope" goes to m_err. The third prompt
    // is the one answered by the empty line.
    EXPECT_EQ(m_out.str(), prompt + prompt + "== picked \"WiFi On\" [34787] ==\n" +
                               "to the sub-plug-in windows:\n    TalvexTray.dll: WM_COMMAND 34787\n" +
                               ShowDemoTray(m_host.Tray()) + prompt);

    m_out.str("");
    // A last line without a line break still counts as a pick. The next read meets the end of
    // input, and the loop then writes a line break after its open prompt.
    std::istringstream ended("WiFi Off");
    loop.Prompt(ended);
    EXPECT_FALSE(RadioOn());
    EXPECT_EQ(m_out.str().substr(m_out.str().size() - prompt.size() - 1), prompt + "\n") << "the end of input ends";
}

TEST_F(DemoPickLoop, EndShutsDownDeletesAndThenFreesTheModule) {
    // The handle is copied beforehand, since m_window must not be used once End has run.
    const HWND window = m_window->m_hWnd;
    ASSERT_TRUE(::IsWindow(window));
    m_plugin.End();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(::GetModuleHandleA(kWiFiSample), nullptr);
    // Ending twice must be harmless.
    m_plugin.End();
}

TEST(DemoHostedPlugin, LoadReportsWhatIsMissing) {
    struct Row {
        const char* library;
        const char* error;
    };
    // Load can fail at two stages: the library is not found at all, or it loads but lacks the
    // factory function.
    const Row rows[] = {
        {"NoSuchModule.dll", "cannot load NoSuchModule.dll: error 126 (Module not found.)"},
        {"subplugin_nofactory.dll", "subplugin_nofactory.dll exports no CreatePlugin"},
    };
    for (const Row& row : rows) {
        CHostFramework host;
        CHostedPlugin plugin(host.Access());
        std::string error;
        EXPECT_FALSE(plugin.Load(row.library, &error));
        EXPECT_EQ(error, row.error);
        // End must also cope with a Load that failed. In the second row the library did get
        // loaded, so by now it must have been freed again.
        plugin.End();
        EXPECT_EQ(::GetModuleHandleA(row.library), nullptr);
    }
}

// The demo names the icon by the sample that shows it.
TEST(DemoTrayView, NamesEachSamplesIcon) {
    const struct {
        const char* library;
        const char* owner;
    } rows[] = {{"TalvexTray.dll", "WiFi"}, {"WiMAXTray.dll", "WiMAX"}, {"PANTray.dll", "PAN"}};
    for (const auto& row : rows) {
        IsolatedRegistry::Instance().Clear();
        SetSampleNumber("WiFi", "SubmenuById", 0);
        CHostFramework host;
        CHostedPlugin plugin(host.Access());
        std::string error;
        ASSERT_TRUE(plugin.Load(row.library, &error)) << error;
        // The icon is looked at after Create, when the sample has shown it on the host.
        ASSERT_NE(plugin.Create(), nullptr);
        EXPECT_EQ(SampleIconOwner(host.Tray().Icon()), row.owner);
    }
}
}  // namespace
