// The combined tray plug-in object lived through its table as a host lives
// it, over installations whose sub-plug-ins fail in every way a module built
// apart can, or make requests from their own Create, Shutdown and radio
// commands: every life ends with a defined answer, no crash, and leaves no
// allocation of the module and no handle behind.
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include "DiscoveryFixture.h"
#include "HostedLife.h"
#include "LoadedPluginModule.h"
#include "MessagePump.h"
#include "PluginInstallation.h"
#include "RequestSequence.h"
#include "ResourceModule.h"
#include "SubPluginDoubleProtocol.h"

namespace {
namespace sd = subplugin_double;
constexpr FrameworkResult OK = FWK_S_SUCCESS;
constexpr FrameworkResult FAIL = FWK_E_FAIL;

// The life of a double that is listed, started and shut down.
std::vector<std::string> ListedLife(const std::string& file, const std::vector<std::string>& inShutdown = {}) {
    std::vector<std::string> events = {file + ":CreatePlugin", file + ":GetPluginName(80)", file + ":Initialize(null)",
                                       file + ":Create(access)", file + ":Shutdown(access,0)"};
    for (const std::string& event : inShutdown) events.push_back(file + ":" + event);
    events.push_back(file + ":delete(1)");
    events.push_back(file + ":unload");
    return events;
}

// The sample sub-plug-ins as their installer registers them.
PluginEntry Sample(UINT n, const char* registryName, const char* file) {
    return PluginEntry(n, registryName, file).Library(file);
}
PluginEntry WiFiSample(UINT n) { return Sample(n, "Talvex WiFi Tray", "TalvexTray.dll"); }
PluginEntry WiMaxSample(UINT n) { return Sample(n, "WiMAX Tray", "WiMAXTray.dll"); }
PluginEntry PanSample(UINT n) { return Sample(n, "Ostrel PAN Tray", "PANTray.dll"); }

struct LifeCase {
    const char* title;
    std::vector<PluginEntry> entries;
    bool initialized;
    bool created;
    // The commands the host receives up to the end of Create, when given.
    std::optional<std::vector<UINT>> createCommands;
    std::vector<std::string> events;
    std::vector<ExpectedRequest> shutdownRequests;
    std::function<void(CHostFramework&)> whileCreated = {};
};

void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.title; }

// The user's picks of the combined tray, after each all that it posted. The
// sub-plug-ins' radio commands make their own requests first: the radio check
// in the shared submenu by the new radio state, the tooltip when they own the
// tray; the refreshes that a change of the active radio brings follow.
void PickEveryCombinedItem(CHostFramework& host) {
    const auto radioCheck = [](int position) {
        const std::string fields = "menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=5 checkPosition=" + std::to_string(position);
        return ExpectedRequest{33047, fields, OK};
    };
    const auto tooltip = [](const char* text) {
        return ExpectedRequest{33018, std::string("tooltip=\"") + text + "\"", OK};
    };
    const struct {
        UINT id;
        std::vector<ExpectedRequest> first;
    } picks[] = {
        {40110, {radioCheck(2), tooltip("WiMAX: radio on"), radioCheck(3), tooltip("WiFi: radio on")}},
        {40111, {radioCheck(5), radioCheck(5), tooltip("WiFi: radio off")}},
        {34787, {radioCheck(0), tooltip("WiFi: radio on")}},
        {36101, {radioCheck(3), tooltip("WiMAX: radio on")}},
        {38101, {{33039, "id=38101 check=1", OK}}},
        {38102, {{33039, "id=38101 check=0", OK}}},
        {40112, {}}, {40113, {}}, {40114, {}}, {40115, {}},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(testing::Message() << "pick " << pick.id);
        host.ClearRequests();
        EXPECT_TRUE(host.PickTrayMenuItem(pick.id));
        PumpMessages();
        const std::vector<HostRequest>& requests = host.Requests();
        ASSERT_GE(requests.size(), pick.first.size());
        EXPECT_TRUE(RequestsMatch({requests.begin(), requests.begin() + pick.first.size()}, pick.first));
    }
}

const std::vector<std::string> kShutdownAnswersLast = {
    "request InsertTrayMenuItem=0x462ca", "request SetTrayText=0x462ca",     "request CheckTrayMenuItem=0x462ca",
    "request DeleteTrayMenuItem=0x462ca", "request GetPlginCmdlineString=0x462ca", "request ParentWindow=0x1",
    "request GetInterface=0x1"};

std::vector<LifeCase> LifeCases() {
    return {
        {"NoSubPlugInLoads",
         {PluginEntry(1, "Talvex 1", "one.dll").NoFactory(),
          PluginEntry(2, "WiMAX 2", "two.dll").Behaviour(sd::kNullFactory),
          PluginEntry(3, "PAN 3", "three.dll").NotInstalled()},
         false, false, std::vector<UINT>{}, {"one.dll:unload", "two.dll:CreatePlugin", "two.dll:unload"}, {}},
        {"ALoneSubPlugInWithoutAWindow",
         {PluginEntry(1, "Talvex 1", "one.dll")},
         true, true, std::vector<UINT>{33012, 33011, 33006}, ListedLife("one.dll"), {}},
        {"ANamelessSubPlugInBesideTheWiFiSample",
         {WiFiSample(1), PluginEntry(2, "WiMAX 2", "two.dll").Behaviour(sd::kSilentName)},
         true, true, std::nullopt, ListedLife("two.dll"), {}},
        // Shut down last: the other sub-plug-ins are gone, the window and the
        // coexistence object are not.
        {"RequestsFromShutdownAfterTheOthersWent",
         {WiFiSample(1), WiMaxSample(2), PluginEntry(3, "PAN 3", "three.dll").Behaviour(sd::kRequestsInShutdown)},
         true, true, std::nullopt, ListedLife("three.dll", kShutdownAnswersLast),
         {{33024, "menu=\"\" text=\"Leaving\" id=39990 position=-1", OK},
          {33018, "tooltip=\"Leaving\"", OK},
          {33047, "menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=5 checkPosition=5", OK},
          {33027, "id=34789", OK}}},
        // Shut down first, as the WiFi sub-plug-in: its delete moves the
        // radio count, and the host has no such item of it.
        {"RequestsFromShutdownBeforeTheOthersGo",
         {PluginEntry(1, "Talvex 1", "one.dll").Behaviour(sd::kRequestsInShutdown), WiMaxSample(2), PanSample(3)},
         true, true, std::nullopt,
         ListedLife("one.dll", {"request InsertTrayMenuItem=0x462ca", "request SetTrayText=0x462ca",
                                "request CheckTrayMenuItem=0x462ca", "request DeleteTrayMenuItem=0x800462cb",
                                "request GetPlginCmdlineString=0x462ca", "request ParentWindow=0x1",
                                "request GetInterface=0x1"}),
         {{33024, "menu=\"\" text=\"Leaving\" id=39990 position=-1", OK},
          {33018, "tooltip=\"Leaving\"", OK},
          {33047, "menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=4 checkPosition=4", OK},
          {33027, "id=34789", FAIL}}},
        {"TheSamplesRadioCommands",
         {WiFiSample(1), WiMaxSample(2), PanSample(3)},
         true, true, std::nullopt, {}, {}, PickEveryCombinedItem},
    };
}

void ExpectLife(const LifeCase& c, const LifeRecord& life) {
    EXPECT_EQ(c.initialized, life.initialized);
    EXPECT_EQ(0u, life.initializeOut);
    EXPECT_EQ(c.created, life.window != nullptr);
    EXPECT_EQ(1u, life.createOut);
    if (c.createCommands) {
        EXPECT_EQ(*c.createCommands, life.createCommands);
    }
    EXPECT_TRUE(life.shutDown);
    EXPECT_TRUE(RequestsMatch(life.shutdownRequests, c.shutdownRequests));
    EXPECT_EQ(c.events, life.events);
    EXPECT_EQ(life.windowsBefore, life.windowsAfter) << "windows left behind";
}

class PluginLifeSweep : public testing::TestWithParam<LifeCase> {
protected:
    void SetUp() override {
        const LifeCase& c = GetParam();
        LayOutDiscovery({c.title, static_cast<DWORD>(c.entries.size()), std::string(kRoot), c.entries, {}, {}},
                        m_installation);
    }

    PluginInstallation m_installation;
};

// The module's code linked here: its allocations are counted.
TEST_P(PluginLifeSweep, EndsDefinedAndLeavesNothingBehind) {
    const LifeCase& c = GetParam();
    ResourceModule resources("RuvoTray.dll");
    ExpectLivesLeaveNothing([&] { ExpectLife(c, LiveOnce(c.whileCreated)); });
}

// RuvoTray.dll as the host loads it, with its own resources and module
// state. Its heap is not counted here; the process's committed memory is no
// measure either, since every load and unload of a sub-plug-in library costs
// the loader memory of its own.
TEST_P(PluginLifeSweep, EndsTheSameThroughTheLoadedModule) {
    const LifeCase& c = GetParam();
    const LoadedPluginModule module("RuvoTray.dll");
    ASSERT_NE(nullptr, module.Factory());
    ExpectLivesLeaveNothing([&] { ExpectLife(c, LiveOnce(c.whileCreated, module.Factory())); });
}

INSTANTIATE_TEST_SUITE_P(Installations, PluginLifeSweep, testing::ValuesIn(LifeCases()),
                         [](const testing::TestParamInfo<LifeCase>& info) { return info.param.title; });
}  // namespace
