// The three sample sub-plug-ins, loaded and driven as the combined tray
// drives them, against the host stand-in: the tray each one builds, how it
// switches its radio, and that nothing of it stays behind.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "CWnd.h"
#include "IsolatedRegistry.h"
#include "RequestSequence.h"
#include "SampleSubPluginSupport.h"

namespace {
constexpr FrameworkResult OK = 0x462CA;

struct SampleKind {
    const char* dll;
    const char* settings;  // its settings key, and its radio's name in the tooltip
    const char* name;
    // The on and off commands of each radio that it acts on: its own first.
    std::vector<std::pair<UINT, UINT>> radioCommands;
    UINT onItem;  // checked while on; the test puts it into the tray first
    const char* onItemLabel;
    UINT radioState;  // the level-1 state that its report of "on" gives
    LPCSTR icon;
    std::vector<ExpectedRequest> menu;  // the tray menu requests of Create
};

const SampleKind kKinds[] = {
    {"TalvexTray.dll", "WiFi", "Talvex WiFi Tray", {{34787, 34788}}, 34787, "Wi&Fi On",
     RADIO_STATE_WIFI, IDI_INFORMATION,
     {
         {33023, "menu=\"\" submenu=\"Co&nnect to Profile\" position=0", OK},
         {33024, "menu=\"Co&nnect to Profile\" text=\"Home Network\" id=34800 position=-1", OK},
         {33024, "menu=\"\" text=\"WiFi On, 802.11&a Off\" id=34789 position=-1", OK},
         {33024, "menu=\"\" text=\"WiFi &Diagnostics\" id=34827 position=-1", OK},
         {33024, "menu=\"\" text=\"&Manage Profiles...\" id=34792 position=-1", OK},
     }},
    {"WiMAXTray.dll", "WiMAX", "WiMAX Tray", {{36101, 36102}}, 36101, "Wi&MAX On",
     RADIO_STATE_WIMAX, IDI_WARNING,
     {
         {33023, "menu=\"\" submenu=\"Connect\" position=0", OK},
         {33024, "menu=\"Connect\" text=\"Home Operator\" id=36120 position=-1", OK},
         {33024, "menu=\"Connect\" text=\"Disconnect\" id=36104 position=-1", OK},
         {33016, "id=36103 text=\"Activate\"", OK},
         {33024, "menu=\"\" text=\"WiMAX &Network Info\" id=36110 position=0", OK},
     }},
    // Without a WiFi sub-plug-in the combined tray sends it the WiFi radio's commands.
    {"PANTray.dll", "PAN", "PAN Tray", {{38101, 38102}, {34787, 34788}}, 38101, "&Enable",
     RADIO_STATE_WIFI, IDI_QUESTION,
     {
         {33024, "menu=\"\" text=\"Ostrel &Devices...\" id=38020 position=-1", OK},
         {33024, "menu=\"\" text=\"&Pair a Device...\" id=38021 position=-1", OK},
     }},
};

// Names the row in test output.
void PrintTo(const SampleKind& kind, std::ostream* out) { *out << kind.settings; }

// Commands that no sample window handles, besides the other kinds' radio ones.
const UINT kForeignCommands[] = {34789, 36010, 38010, 40110, 40120};

bool ActsOn(const SampleKind& kind, UINT command) {
    for (const auto& [on, off] : kind.radioCommands) {
        if (command == on || command == off) return true;
    }
    return false;
}

// The combined tray's commands and the other kinds' radio commands that the
// kind does not act on.
std::vector<UINT> ForeignCommands(const SampleKind& kind) {
    std::vector<UINT> foreign(std::begin(kForeignCommands), std::end(kForeignCommands));
    for (const SampleKind& other : kKinds) {
        for (const auto& [on, off] : other.radioCommands) {
            for (UINT command : {on, off}) {
                if (!ActsOn(kind, command)) foreign.push_back(command);
            }
        }
    }
    return foreign;
}

std::string Visible(const char* label) {
    std::string text;
    for (const char* p = label; *p != '\0'; ++p) {
        if (*p != '&') text += *p;
    }
    return text;
}

ExpectedRequest Tooltip(const SampleKind& kind, const char* state) {
    return {33018, std::string("tooltip=\"") + kind.settings + ": radio " + state + "\"", OK};
}

ExpectedRequest CheckMark(const SampleKind& kind, int check) {
    return {33039, "id=" + std::to_string(kind.onItem) + " check=" + std::to_string(check), OK};
}

bool IsChecked(CHostFramework& host, const SampleKind& kind) {
    return host.RenderTray().find("[x] " + Visible(kind.onItemLabel) + "\n") != std::string::npos;
}

LRESULT Command(HWND window, UINT id) { return ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

class SampleSubPlugin : public ::testing::TestWithParam<SampleKind> {
protected:
    void SetUp() override { IsolatedRegistry::Instance().Clear(); }

    // Loads the sample, puts its on-item into the host's tray as the combined
    // menu would, and creates it on the host's access object.
    HWND Start(LoadedSamplePlugin& sample, CHostFramework& host) {
        const SampleKind& kind = GetParam();
        if (!sample.IsLoaded()) return nullptr;
        UINT word = 7;
        EXPECT_TRUE(sample.Plugin().Initialize(nullptr, &word));
        EXPECT_EQ(word, 0u);
        host.Access()->InsertTrayMenuItem("", kind.onItemLabel, kind.onItem, -1);
        host.ClearRequests();
        CWnd* wnd = sample.Plugin().Create(host.Access(), &word);
        EXPECT_EQ(word, 1u);
        return wnd != nullptr ? wnd->m_hWnd : nullptr;
    }
};

TEST_P(SampleSubPlugin, BuildsItsTrayAndLeavesNothingBehind) {
    const SampleKind& kind = GetParam();
    CoexistenceHost fixture;
    CHostFramework& host = fixture.Host();
    LoadedSamplePlugin sample(kind.dll);
    ASSERT_TRUE(sample.IsLoaded());
    EXPECT_EQ(sample.Name(), kind.name);

    const HWND window = Start(sample, host);
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_FALSE(::IsWindowVisible(window));
    std::vector<ExpectedRequest> expected = kind.menu;
    expected.push_back({33017, IconField(kind.icon), OK});
    expected.push_back(Tooltip(kind, "off"));
    EXPECT_TRUE(RequestsMatch(host.Requests(), expected));

    host.ClearRequests();
    EXPECT_TRUE(sample.Plugin().Shutdown(host.Access(), 0));
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(RequestsMatch(host.Requests(), {}));
    sample.Release();
    EXPECT_EQ(::GetModuleHandleA(kind.dll), nullptr);
}

TEST_P(SampleSubPlugin, RadioCommandsAreReportedCheckedAndShown) {
    const SampleKind& kind = GetParam();
    CoexistenceHost fixture;
    CHostFramework& host = fixture.Host();
    CCoexistence& coexistence = fixture.Coexistence();
    LoadedSamplePlugin sample(kind.dll);
    const HWND window = Start(sample, host);
    ASSERT_NE(window, nullptr);

    for (const auto& [on, off] : kind.radioCommands) {
        SCOPED_TRACE(testing::Message() << "commands " << on << " and " << off);
        host.ClearRequests();
        EXPECT_NE(Command(window, on), 0);
        EXPECT_EQ(coexistence.GetRadioState(), kind.radioState);
        EXPECT_EQ(coexistence.GetLevel2State(), RADIO_STATE_NONE) << "levels 2 and 3 only when asked for";
        EXPECT_EQ(coexistence.GetLevel3State(), RADIO_STATE_NONE);
        EXPECT_TRUE(RequestsMatch(host.Requests(), {CheckMark(kind, 1), Tooltip(kind, "on")}));
        EXPECT_TRUE(IsChecked(host, kind));

        host.ClearRequests();
        EXPECT_NE(Command(window, off), 0);
        EXPECT_EQ(coexistence.GetRadioState(), RADIO_STATE_NONE);
        EXPECT_TRUE(RequestsMatch(host.Requests(), {CheckMark(kind, 0), Tooltip(kind, "off")}));
        EXPECT_FALSE(IsChecked(host, kind));
    }

    // Commands of other kinds and of the combined tray are not its own.
    EXPECT_NE(Command(window, kind.radioCommands[0].first), 0);
    host.ClearRequests();
    for (UINT id : ForeignCommands(kind)) EXPECT_EQ(Command(window, id), 0) << id;
    EXPECT_EQ(coexistence.GetRadioState(), kind.radioState);
    EXPECT_TRUE(RequestsMatch(host.Requests(), {}));
    EXPECT_TRUE(sample.Plugin().Shutdown(host.Access(), 0));
}

TEST_P(SampleSubPlugin, WithoutCoexistenceTheRadioStillSwitches) {
    const SampleKind& kind = GetParam();
    // The plain host access: no interface, and no string-id labels.
    SetSampleNumber(kind.settings, "SubmenuById", 0);
    CHostFramework host;
    LoadedSamplePlugin sample(kind.dll);
    const HWND window = Start(sample, host);
    ASSERT_NE(window, nullptr);

    host.ClearRequests();
    EXPECT_NE(Command(window, kind.radioCommands[0].first), 0);
    EXPECT_TRUE(RequestsMatch(host.Requests(), {CheckMark(kind, 1), Tooltip(kind, "on")}));
    EXPECT_TRUE(sample.Plugin().Shutdown(host.Access(), 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SampleSubPlugin, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<SampleKind>& info) {
                             return std::string(info.param.settings);
                         });

TEST(SampleRadioLevels, ReportTheLevelsTheirSettingAsksFor) {
    struct Row {
        DWORD setting;
        UINT level2;
        UINT level3;
    };
    const Row rows[] = {
        {1, RADIO_STATE_NONE, RADIO_STATE_NONE},
        {2, RADIO_STATE_WIMAX, RADIO_STATE_NONE},
        {3, RADIO_STATE_WIMAX, RADIO_STATE_WIMAX},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setting);
        IsolatedRegistry::Instance().Clear();
        SetSampleNumber("WiMAX", "ReportLevels", row.setting);
        CoexistenceHost fixture;
        CCoexistence& coexistence = fixture.Coexistence();
        LoadedSamplePlugin sample("WiMAXTray.dll");
        ASSERT_TRUE(sample.IsLoaded());
        CWnd* wnd = sample.Plugin().Create(fixture.Host().Access(), nullptr);
        ASSERT_NE(wnd, nullptr);

        Command(wnd->m_hWnd, 36101);
        EXPECT_EQ(coexistence.GetRadioState(), RADIO_STATE_WIMAX);
        EXPECT_EQ(coexistence.GetLevel2State(), row.level2);
        EXPECT_EQ(coexistence.GetLevel3State(), row.level3);
        Command(wnd->m_hWnd, 36102);
        EXPECT_EQ(coexistence.GetRadioState(), RADIO_STATE_NONE);
        EXPECT_EQ(coexistence.GetLevel2State(), RADIO_STATE_NONE);
        EXPECT_EQ(coexistence.GetLevel3State(), RADIO_STATE_NONE);
        EXPECT_TRUE(sample.Plugin().Shutdown(fixture.Host().Access(), 0));
    }
}

// By default the profile item names its submenu by string id, as under the
// combined tray; switched off, by text. The host sees the same tray.
TEST(WiFiSample, NamesItsProfileSubmenuByStringIdUnlessSwitchedOff) {
    struct Row {
        bool switchedOff;
        std::vector<UINT> labelIds;
    };
    const Row rows[] = {{false, {1024}}, {true, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.switchedOff ? "by text" : "by string id");
        IsolatedRegistry::Instance().Clear();
        if (row.switchedOff) SetSampleNumber("WiFi", "SubmenuById", 0);
        CoexistenceHost fixture;
        LoadedSamplePlugin sample("TalvexTray.dll");
        ASSERT_TRUE(sample.IsLoaded());
        ASSERT_NE(sample.Plugin().Create(fixture.Host().Access(), nullptr), nullptr);

        EXPECT_EQ(fixture.Access().labelIds, row.labelIds);
        const std::vector<HostRequest>& requests = fixture.Host().Requests();
        ASSERT_GE(requests.size(), 2u);
        EXPECT_EQ(requests[1].fields, "menu=\"Co&nnect to Profile\" text=\"Home Network\" id=34800 position=-1");
        EXPECT_EQ(requests[1].result, OK);
        EXPECT_TRUE(sample.Plugin().Shutdown(fixture.Host().Access(), 0));
    }
}
}  // namespace
