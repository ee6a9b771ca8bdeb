// Under a German user interface (this program runs under LC_ALL=de_DE.UTF-8)
// the samples label their menus and tooltips from their German string sets,
// and the labels that the combined tray relabels are exactly the German
// language module's strings that it compares them with.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "CWnd.h"
#include "HostFramework.h"
#include "IsolatedRegistry.h"
#include "RequestSequence.h"
#include "SampleSubPluginSupport.h"

namespace {
constexpr FrameworkResult OK = FWK_S_SUCCESS;

struct GermanSample {
    const char* dll;
    std::vector<ExpectedRequest> menu;  // the tray menu requests of Create
};

const GermanSample kSamples[] = {
    {"TalvexTray.dll",
     {
         {33023, "menu=\"\" submenu=\"Mit &Profil verbinden\" position=0", OK},
         {33024, "menu=\"Mit &Profil verbinden\" text=\"Heimnetz\" id=34800 position=-1", OK},
         {33024, "menu=\"\" text=\"WiFi ein, 802.11&a aus\" id=34789 position=-1", OK},
         {33024, "menu=\"\" text=\"WiFi-&Diagnose\" id=34827 position=-1", OK},
         {33024, "menu=\"\" text=\"Profile &verwalten...\" id=34792 position=-1", OK},
     }},
    {"WiMAXTray.dll",
     {
         {33023, "menu=\"\" submenu=\"Verbinden\" position=0", OK},
         {33024, "menu=\"Verbinden\" text=\"Heimanbieter\" id=36120 position=-1", OK},
         {33024, "menu=\"Verbinden\" text=\"Trennen\" id=36104 position=-1", OK},
         {33016, "id=36103 text=\"Aktivieren\"", OK},
         {33024, "menu=\"\" text=\"WiMAX-&Netzinfo\" id=36110 position=0", OK},
     }},
    {"PANTray.dll",
     {
         {33024, "menu=\"\" text=\"Ostrel-&Verbindungen...\" id=38020 position=-1", OK},
         {33024, "menu=\"\" text=\"&Koppeln...\" id=38021 position=-1", OK},
     }},
};

// The samples' menus as a plain host records them (the WiFi profile submenu
// named by its text).
std::vector<HostRequest> CreateOnHost(const char* dll) {
    IsolatedRegistry::Instance().Clear();
    SetSampleNumber("WiFi", "SubmenuById", 0);
    CHostFramework host;
    LoadedSamplePlugin sample(dll);
    EXPECT_TRUE(sample.IsLoaded()) << dll;
    if (!sample.IsLoaded()) return {};
    EXPECT_NE(sample.Plugin().Create(host.Access(), nullptr), nullptr) << dll;
    std::vector<HostRequest> requests = host.Requests();
    sample.Plugin().Shutdown(host.Access(), 0);
    return requests;
}

TEST(SampleGermanLabels, RunUnderTheGermanUserInterface) {
    ASSERT_EQ(::GetUserDefaultUILanguage(), 0x0407);
    ASSERT_EQ(::GetSystemDefaultLangID(), 0x0407);
}

TEST(SampleGermanLabels, MenusAreBuiltFromTheGermanSets) {
    for (const GermanSample& sample : kSamples) {
        SCOPED_TRACE(sample.dll);
        const std::vector<HostRequest> requests = CreateOnHost(sample.dll);
        const size_t menuRequests = std::min(requests.size(), sample.menu.size());
        EXPECT_TRUE(RequestsMatch({requests.begin(), requests.begin() + menuRequests}, sample.menu));
    }
}

// The radio's tooltip, off at the start and on after the radio's on-command.
TEST(SampleGermanLabels, TooltipsAreFromTheGermanSets) {
    const struct {
        const char* dll;
        UINT onCommand;
        const char* off;
        const char* on;
    } rows[] = {
        {"TalvexTray.dll", 34787, "WiFi: Funk aus", "WiFi: Funk ein"},
        {"WiMAXTray.dll", 36101, "WiMAX: Funk aus", "WiMAX: Funk ein"},
        {"PANTray.dll", 38101, "PAN: Funk aus", "PAN: Funk ein"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dll);
        IsolatedRegistry::Instance().Clear();
        SetSampleNumber("WiFi", "SubmenuById", 0);
        CHostFramework host;
        LoadedSamplePlugin sample(row.dll);
        ASSERT_TRUE(sample.IsLoaded());
        CWnd* window = sample.Plugin().Create(host.Access(), nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(host.Tray().Tooltip(), row.off);
        ::SendMessageA(window->m_hWnd, WM_COMMAND, row.onCommand, 0);
        EXPECT_EQ(host.Tray().Tooltip(), row.on);
        sample.Plugin().Shutdown(host.Access(), 0);
    }
}

// Both sides of the combined tray's comparison come from its German module.
TEST(SampleGermanLabels, RelabelledOnesAreTheGermanModulesStrings) {
    HMODULE german = ::LoadLibraryExA("OznyDEU.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(german, nullptr);
    auto moduleString = [german](UINT id) {
        char text[256] = {};
        EXPECT_GT(::LoadStringA(german, id, text, sizeof text), 0) << id;
        return std::string(text);
    };
    const struct {
        const char* dll;
        size_t request;  // its index among the sample's requests
        std::string fields;
    } rows[] = {
        {"TalvexTray.dll", 0, "menu=\"\" submenu=\"" + moduleString(1024) + "\" position=0"},
        {"TalvexTray.dll", 2, "menu=\"\" text=\"" + moduleString(1027) + "\" id=34789 position=-1"},
        {"WiMAXTray.dll", 0, "menu=\"\" submenu=\"" + moduleString(1025) + "\" position=0"},
        {"WiMAXTray.dll", 2,
         "menu=\"" + moduleString(1025) + "\" text=\"" + moduleString(1026) + "\" id=36104 position=-1"},
        {"WiMAXTray.dll", 3, "id=36103 text=\"" + moduleString(1028) + "\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fields);
        const std::vector<HostRequest> requests = CreateOnHost(row.dll);
        ASSERT_GT(requests.size(), row.request);
        EXPECT_EQ(requests[row.request].fields, row.fields);
    }
    ::FreeLibrary(german);
}
}  // namespace
