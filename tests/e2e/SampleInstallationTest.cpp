// The sample sub-plug-ins installed as a product would be: found in the
// registry, loaded from the installation's plug-in folder, classified by
// their own names, initialised, and judged by the coexistence object.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "Coexistence.h"
#include "IsolatedRegistry.h"
#include "PluginContext.h"
#include "PluginInstallation.h"
#include "RuvoTrayFwkPlugin.h"
#include "SamplePluginSettings.h"

namespace {
const char kBaseKey[] = "SOFTWARE\\KOVRA\\Cordavel";

struct SampleEntry {
    const char* registryName;
    const char* file;
    UINT kind;
};

// Registered in the order PAN, WiMAX, WiFi: the list keeps registry order.
const SampleEntry kSamples[] = {
    {"Ostrel PAN Tray", "PANTray.dll", PLUGIN_TYPE_PAN},
    {"WiMAX Tray", "WiMAXTray.dll", PLUGIN_TYPE_WIMAX},
    {"Talvex WiFi Tray", "TalvexTray.dll", PLUGIN_TYPE_WIFI},
};

void SetText(const std::string& key, const char* name, const std::string& text) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, text.c_str(),
                                             static_cast<DWORD>(text.size() + 1)));
}

void SetNumber(const std::string& key, const char* name, DWORD number) {
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_DWORD, &number, sizeof number));
}

DWORD ReadNumber(const std::string& key, const char* name) {
    DWORD number = 0;
    DWORD size = sizeof number;
    RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &number, &size);
    return number;
}

class SampleInstallation : public testing::Test {
protected:
    void SetUp() override {
        IsolatedRegistry::Instance().Clear();
        SetText(kBaseKey, "CommonDir", m_installation.Root() + "\\");
        SetNumber(std::string(kBaseKey) + "\\AppFramework\\Settings", "AvailablePlugins", 3);
        UINT n = 0;
        for (const SampleEntry& sample : kSamples) {
            const std::string entry = std::string(kBaseKey) + "\\AppFramework\\Plugin-" + std::to_string(++n);
            SetText(entry, "PluginName", sample.registryName);
            SetNumber(entry, "SupportedFramework", 2);
            SetText(entry, "FullyQualifiedDllName", std::string("C:\\Program Files\\Kovra\\") + sample.file);
            SetNumber(entry, "TaskTrayInstances", 1);
            m_paths.push_back(m_installation.InstallLibrary(sample.file, std::string("FrameworkPlugins\\") + sample.file));
        }
    }

    PluginInstallation m_installation;
    std::vector<std::string> m_paths;
};

TEST_F(SampleInstallation, DiscoveryLoadsEachSampleFromThePluginFolder) {
    CRuvoTrayFwkPlugin plugin;
    ASSERT_EQ(3, plugin.LoadPlugins());

    for (INT_PTR i = 0; i < plugin.m_arrPlugins.GetSize(); ++i) {
        const CPluginContext* context = plugin.m_arrPlugins[i];
        EXPECT_EQ(kSamples[i].kind, context->m_nType) << kSamples[i].file;
        EXPECT_STREQ(m_paths[i].c_str(), context->m_strDllPath) << "the registry's folder plays no part";
        EXPECT_TRUE(IsLoaded(m_paths[i]));
    }
    EXPECT_EQ(PLUGIN_TYPE_WIFI, plugin.m_pWiFiPlugin->m_nType);
    EXPECT_EQ(PLUGIN_TYPE_WIMAX, plugin.m_pWiMaxPlugin->m_nType);
    EXPECT_EQ(PLUGIN_TYPE_PAN, plugin.m_pPanPlugin->m_nType);
    for (INT_PTR i = 0; i < plugin.m_arrPlugins.GetSize(); ++i) EXPECT_TRUE(plugin.m_arrPlugins[i]->InitializePlugin());

    plugin.ReleasePlugins();
    for (const std::string& path : m_paths) EXPECT_FALSE(IsLoaded(path)) << path;
}

// The WiMAX sample's adapter text decides whether the adapter is a combined one.
TEST_F(SampleInstallation, CoexistenceJudgesTheAdapterByTheWiMaxSample) {
    const struct {
        const char* adapterText;
        bool xorAdapter;
    } cases[] = {
        {"Kovra Velquist 6250 Combo", true},
        {"Kovra 5150 Single Radio", false},
    };
    for (const auto& c : cases) {
        SetText(std::string(kSamplePluginsKey) + "\\WiMAX", "AdapterText", c.adapterText);
        CRuvoTrayFwkPlugin plugin;
        ASSERT_EQ(3, plugin.LoadPlugins());
        CCoexistence coexistence(&plugin.m_arrPlugins);
        ASSERT_TRUE(coexistence.Initialize());

        EXPECT_TRUE(coexistence.IsCoexistenceActive());
        EXPECT_EQ(PLUGIN_TYPE_WIFI, coexistence.GetActiveRadio());
        EXPECT_EQ(3u, ReadNumber(std::string(kBaseKey) + "\\Coexistence", "CoexistCount"));
        coexistence.DetectXORAdapter();
        EXPECT_EQ(c.xorAdapter, coexistence.IsXORAdapter()) << c.adapterText;
        EXPECT_EQ(c.xorAdapter ? 1u : 0u, coexistence.GetXORRadioControl()) << c.adapterText;

        plugin.ReleasePlugins();
    }
}
}  // namespace
