// RuvoTray.dll driven end to end as a host drives it, from LoadLibraryA to
// FreeLibrary, over the sample sub-plug-ins installed as a product would be:
// the combined tray for each combination of samples, Create as the host sees
// it, the user's picks reaching the samples, the refresh that a change of the
// active radio brings, and what stays loaded after FreeLibrary.
#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>
#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "CombinedTrayCases.h"
#include "MessagePump.h"
#include "TrayRequests.h"
#include "TrayRun.h"

namespace {
using namespace tray_test;

const SampleInstallationChoice kAllThree = {{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN}, ""};

class EndToEndTray : public testing::TestWithParam<CombinedTrayCase> {};

TEST_P(EndToEndTray, ShowsTheSamplesEntriesInTheCombinedTray) {
    const CombinedTrayCase& c = GetParam();
    TrayRun run(c.choice);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(ShownTray(run.host.Tray()), c.tray);
    EXPECT_TRUE(run.End());
}

INSTANTIATE_TEST_SUITE_P(Samples, EndToEndTray, testing::ValuesIn(kCombinedTrayCases));

std::string Handle(HWND window) {
    std::ostringstream text;
    text << "0x" << std::hex << reinterpret_cast<uintptr_t>(window);
    return text.str();
}

// Create as the host receives it: the parent window, the combined menu and
// its first refresh, the tray window's outer size, the status bar, and only
// then the samples' own requests, WiFi's before WiMAX's.
TEST(EndToEnd, CreateAsTheHostSeesIt) {
    TrayRun run({{PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_WIFI}, ""});
    ASSERT_TRUE(run.Start());

    const HWND window = run.tray.Window();
    RECT outer = {};
    ASSERT_TRUE(::GetWindowRect(window, &outer));
    const std::string size = "width=" + std::to_string(outer.right - outer.left) +
                             " height=" + std::to_string(outer.bottom - outer.top) + " window=" + Handle(window);
    const std::string radio = "&Turn Wireless On/Off";
    EXPECT_TRUE(RequestsMatch(run.host.Requests(), {
        {33012, "", OK},
        Item("", "Configure Wi&Fi", 34786),
        Item("", "Configure Wi&MAX", 36010),
        Item("", "", 0),
        SubMenu("&Turn Wireless On/Off"),
        Item("&Turn Wireless On/Off", "Wi&Fi On", 34787),
        Item("&Turn Wireless On/Off", "Wi&MAX On", 36101),
        Item("&Turn Wireless On/Off", "WiFi and WiMAX &On", 40110),
        Item("&Turn Wireless On/Off", "", 0),
        Item("&Turn Wireless On/Off", "WiFi and WiMAX O&ff", 40111),
        Item("", "", 0),
        SubMenu("&Show Status"),
        Item("&Show Status", "Wi&Fi Status Only", 40112),
        Item("&Show Status", "Wi&MAX Status Only", 40113),
        Item("&Show Status", "", 0),
        Item("&Show Status", "&Automatic", 40115),
        Item("", "", 0),
        SubMenu("&Connect WiFi"),
        SubMenu("Connect WiMA&X"),
        Check(40115, 1),
        Check(40112, 0),
        Check(40113, 0),
        Check(40114, 0, FAIL),
        Default(34786),
        {33011, size, OK},
        {33006, "show=0", OK},
        // The WiFi sample, though the registry lists it second.
        {33023, "menu=\"\" submenu=\"&Connect WiFi\" position=7", OK},
        {33024, "menu=\"&Connect WiFi\" text=\"Home Network\" id=34800 position=-1", OK},
        {33024, "menu=\"" + radio + "\" text=\"WiFi On, 802.11&a Off\" id=34789 position=1",
         OK},
        {33024, "menu=\"\" text=\"WiFi &Diagnostics\" id=34827 position=-1", OK},
        {33024, "menu=\"\" text=\"&Manage Profiles...\" id=34792 position=-1", OK},
        {33017, IconField(::LoadIconA(nullptr, IDI_INFORMATION)), OK},
        {33018, "tooltip=\"WiFi: radio off\"", OK},
        // The WiMAX sample: not the tray owner while the WiFi radio is shown.
        {33023, "menu=\"\" submenu=\"Connect WiMA&X\" position=8", OK},
        {33024, "menu=\"Connect WiMA&X\" text=\"Home Operator\" id=36120 position=-1", OK},
        {33024, "menu=\"Connect WiMA&X\" text=\"Disconnect WiMAX\" id=36104 position=-1", OK},
        {33016, "id=36103 text=\"&Activate WiMAX\"", OK},
        {33024, "menu=\"\" text=\"WiMAX &Network Info\" id=36110 position=8", OK},
    }));
    EXPECT_TRUE(run.End());
}

// The tray reduced to what a pick changes: icon, tooltip and the lines with
// a mark or the default, without their indentation.
std::string TrayState(const CHostTray& shownTray) {
    static const std::regex indentation("^(\\(\\*\\) |\\[x\\] )? +");
    std::istringstream lines(ShownTray(shownTray));
    std::string state;
    for (std::string line; std::getline(lines, line);) {
        const bool marked = line.find("(*)") != std::string::npos || line.find("[x]") != std::string::npos ||
                            line.find("(default)") != std::string::npos;
        if (line.rfind("icon:", 0) != 0 && line.rfind("tooltip:", 0) != 0 && !marked) continue;
        state += std::regex_replace(line, indentation, "$1") + "\n";
    }
    return state;
}

std::string StoredTrayStatus() {
    DWORD mode = 0;
    DWORD size = sizeof mode;
    if (::RegGetValueA(HKEY_CURRENT_USER, "SOFTWARE\\KOVRA\\Cordavel", "ShowTrayStatus", RRF_RT_REG_DWORD, nullptr,
                       &mode, &size) != ERROR_SUCCESS) {
        return "missing";
    }
    return std::to_string(mode);
}

struct Pick {
    UINT id;
    std::vector<std::string> commands;  // that reached the samples, in order
    const char* storedMode;             // the user's "ShowTrayStatus" afterwards
    const char* state;                  // once the queue is delivered
};

// One user after another pick, over all three samples: the combined
// commands become the samples' own radio commands, the display modes pick
// whose status the tray shows, and a sample's own command is offered to the
// samples in list order until one takes it.
TEST(EndToEnd, PicksReachTheRightSample) {
    const Pick picks[] = {
        {40110, {"WiMAX 36101", "WiFi 34787"}, "missing",
         "icon: WiFi\n"
         "tooltip: \"WiFi: radio on\"\n"
         "Configure WiFi [34786] (default)\n"
         "(*) WiFi and WiMAX On [40110]\n"
         "[x] Automatic [40115]\n"},
        {40111, {"WiMAX 36102", "WiFi 34788"}, "missing",
         "icon: WiFi\n"
         "tooltip: \"WiFi: radio off\"\n"
         "Configure WiFi [34786] (default)\n"
         "(*) WiFi and WiMAX Off [40111]\n"
         "[x] Automatic [40115]\n"},
        {40113, {}, "2",
         "icon: WiMAX\n"
         "tooltip: \"WiMAX: radio off\"\n"
         "Configure WiMAX [36010] (default)\n"
         "(*) WiFi and WiMAX Off [40111]\n"
         "[x] WiMAX Status Only [40113]\n"},
        {40114, {}, "3",
         "icon: PAN\n"
         "tooltip: \"PAN: radio off\"\n"
         "Configure Ostrel Technology [38010] (default)\n"
         "(*) WiFi and WiMAX Off [40111]\n"
         "[x] Ostrel Status Only [40114]\n"},
        {40112, {}, "1",
         "icon: WiFi\n"
         "tooltip: \"WiFi: radio off\"\n"
         "Configure WiFi [34786] (default)\n"
         "(*) WiFi and WiMAX Off [40111]\n"
         "[x] WiFi Status Only [40112]\n"},
        {40115, {}, "0",
         "icon: WiFi\n"
         "tooltip: \"WiFi: radio off\"\n"
         "Configure WiFi [34786] (default)\n"
         "(*) WiFi and WiMAX Off [40111]\n"
         "[x] Automatic [40115]\n"},
        {36101, {"WiFi 36101", "WiMAX 36101"}, "0",
         "icon: WiMAX\n"
         "tooltip: \"WiMAX: radio on\"\n"
         "Configure WiMAX [36010] (default)\n"
         "(*) WiMAX On [36101]\n"
         "[x] Automatic [40115]\n"},
    };
    TrayRun run(kAllThree);
    ASSERT_TRUE(run.Start());
    for (const Pick& pick : picks) {
        SCOPED_TRACE("pick " + std::to_string(pick.id));
        run.watch.Clear();
        ASSERT_TRUE(run.host.PickTrayMenuItem(pick.id));
        PumpMessages();
        EXPECT_EQ(run.watch.CommandTexts(), pick.commands);
        EXPECT_EQ(StoredTrayStatus(), pick.storedMode);
        EXPECT_EQ(TrayState(run.host.Tray()), pick.state);
    }
    EXPECT_TRUE(run.End());
}

// A sample that switches its radio makes another radio the active one: the
// refresh comes with the queued notice, not before.
TEST(EndToEnd, ActiveRadioChangeRefreshesTheTray) {
    TrayRun run(kAllThree);
    ASSERT_TRUE(run.Start());
    CHostFramework& host = run.host;

    ASSERT_TRUE(host.PickTrayMenuItem(36101));
    EXPECT_EQ(TrayState(host.Tray()),
              "icon: PAN\n"
              "tooltip: \"WiMAX: radio on\"\n"
              "Configure WiFi [34786] (default)\n"
              "(*) WiMAX On [36101]\n"
              "[x] Automatic [40115]\n");
    host.ClearRequests();
    PumpMessages();
    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        Check(40115, 1),
        Check(40112, 0),
        Check(40113, 0),
        Check(40114, 0),
        {33018, "tooltip=\"WiMAX: radio on\"", OK},
        {33017, IconField(::LoadIconA(nullptr, IDI_WARNING)), OK},
        Default(36010),
    }));
    EXPECT_TRUE(run.End());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The paths of the modules loaded in this process, lower case, leaving out
// those of the system folder.
std::set<std::string> LoadedNonSystemModules() {
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, MAX_PATH);
    const std::string systemFolder = Lower(system) + "\\";
    HMODULE modules[1024];
    DWORD needed = 0;
    ::EnumProcessModules(::GetCurrentProcess(), modules, sizeof modules, &needed);
    std::set<std::string> paths;
    for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 1024; ++i) {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(modules[i], path, MAX_PATH);
        const std::string lower = Lower(path);
        if (lower.rfind(systemFolder, 0) != 0) paths.insert(lower);
    }
    return paths;
}

std::string ModulePath(HMODULE module) {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(module, path, MAX_PATH);
    return Lower(path);
}

// Nothing of the sub-plug-ins outlives the module; what the module loaded
// for itself (the registry library, the language library) stays.
TEST(EndToEnd, FreeLibraryLeavesNoSubPlugInLoaded) {
    TrayRun run(kAllThree);
    ASSERT_TRUE(run.Start());
    const HWND window = run.tray.Window();
    std::set<std::string> staying = LoadedNonSystemModules();
    ASSERT_EQ(staying.erase(ModulePath(run.tray.Library())), 1u);
    for (PluginType kind : kAllThree.samples) {
        EXPECT_EQ(staying.erase(Lower(run.installation.SamplePath(kind))), 1u) << SampleName(kind) << " was loaded";
    }
    ASSERT_NE(::GetModuleHandleA("Halvorn.dll"), nullptr);

    EXPECT_TRUE(run.End());
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(LoadedNonSystemModules(), staying);
    EXPECT_NE(::GetModuleHandleA("Halvorn.dll"), nullptr);
}
}  // namespace
