// The sample sub-plug-ins installed as a product would be: found in the
// registry, loaded from the installation's plug-in folder, classified by
// their own names, initialised, and judged by the coexistence object.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "Coexistence.h"
#include "PluginContext.h"
#include "RuvoTrayFwkPlugin.h"
#include "TestInstallation.h"

namespace {
const char kCoexistenceKey[] = "SOFTWARE\\KOVRA\\Cordavel\\Coexistence";

DWORD ReadNumber(const char* key, const char* name) {
    DWORD number = 0;
    DWORD size = sizeof number;
    RegGetValueA(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_DWORD, nullptr, &number, &size);
    return number;
}

bool IsLoaded(const std::string& path) { return GetModuleHandleA(path.c_str()) != nullptr; }

// Registered in the order PAN, WiMAX, WiFi: the list keeps registry order.
const SampleInstallationChoice kPanWiMaxWiFi = {{PLUGIN_TYPE_PAN, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_WIFI}, ""};

TEST(SampleInstallation, DiscoveryLoadsEachSampleFromThePluginFolder) {
    TestInstallation installation(kPanWiMaxWiFi);
    CRuvoTrayFwkPlugin plugin;
    ASSERT_EQ(3, plugin.LoadPlugins());

    for (INT_PTR i = 0; i < plugin.m_arrPlugins.GetSize(); ++i) {
        const CPluginContext* context = plugin.m_arrPlugins[i];
        const PluginType kind = kPanWiMaxWiFi.samples[i];
        EXPECT_EQ(kind, context->m_nType) << i;
        EXPECT_STREQ(installation.SamplePath(kind).c_str(), context->m_strDllPath);
        EXPECT_TRUE(IsLoaded(installation.SamplePath(kind)));
    }
    EXPECT_EQ(PLUGIN_TYPE_WIFI, plugin.m_pWiFiPlugin->m_nType);
    EXPECT_EQ(PLUGIN_TYPE_WIMAX, plugin.m_pWiMaxPlugin->m_nType);
    EXPECT_EQ(PLUGIN_TYPE_PAN, plugin.m_pPanPlugin->m_nType);
    for (INT_PTR i = 0; i < plugin.m_arrPlugins.GetSize(); ++i) EXPECT_TRUE(plugin.m_arrPlugins[i]->InitializePlugin());

    plugin.ReleasePlugins();
    for (PluginType kind : kPanWiMaxWiFi.samples) EXPECT_FALSE(IsLoaded(installation.SamplePath(kind))) << kind;
}

// The WiMAX sample's adapter text decides whether the adapter is a combined one.
TEST(SampleInstallation, CoexistenceJudgesTheAdapterByTheWiMaxSample) {
    const struct {
        const char* adapterText;
        bool xorAdapter;
    } cases[] = {
        {"Kovra Velquist 6250 Combo", true},
        {"Kovra 5150 Single Radio", false},
    };
    for (const auto& c : cases) {
        TestInstallation installation({kPanWiMaxWiFi.samples, c.adapterText});
        CRuvoTrayFwkPlugin plugin;
        ASSERT_EQ(3, plugin.LoadPlugins());
        CCoexistence coexistence(&plugin.m_arrPlugins);
        ASSERT_TRUE(coexistence.Initialize());

        EXPECT_TRUE(coexistence.IsCoexistenceActive());
        EXPECT_EQ(PLUGIN_TYPE_WIFI, coexistence.GetActiveRadio());
        EXPECT_EQ(3u, ReadNumber(kCoexistenceKey, "CoexistCount"));
        coexistence.DetectXORAdapter();
        EXPECT_EQ(c.xorAdapter, coexistence.IsXORAdapter()) << c.adapterText;
        EXPECT_EQ(c.xorAdapter ? 1u : 0u, coexistence.GetXORRadioControl()) << c.adapterText;

        plugin.ReleasePlugins();
    }
}
}  // namespace
