// The plug-in object driven in this program over the sample sub-plug-ins:
// each sample builds its tray menu through its own access object, as it
// would alone, and its entries land in the combined menu; the two counts of
// the combined menu end where the samples' inserts and the removal on a
// combined adapter leave them.
#include <gtest/gtest.h>
#include <windows.h>
#include "CombinedTrayCases.h"
#include "Coexistence.h"
#include "HostFramework.h"
#include "ModuleState.h"
#include "RuvoTrayFwkPlugin.h"
#include "TestInstallation.h"

namespace {
// The module's strings and dialog template, as the module's resource handle.
class ModuleResources {
public:
    ModuleResources()
        : m_module(::LoadLibraryExA("RuvoTray.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE)),
          m_previous(AfxGetResourceHandle()) {
        AfxSetResourceHandle(m_module);
    }
    ~ModuleResources() {
        AfxSetResourceHandle(m_previous);
        ::FreeLibrary(m_module);
    }
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

    bool Loaded() const { return m_module != nullptr; }

private:
    HMODULE m_module;
    HINSTANCE m_previous;
};

class SampleCombinedTray : public testing::TestWithParam<CombinedTrayCase> {};

TEST_P(SampleCombinedTray, SamplesEntriesLandInTheCombinedMenu) {
    const CombinedTrayCase& c = GetParam();
    TestInstallation installation(c.choice);
    ModuleResources resources;
    ASSERT_TRUE(resources.Loaded());
    CHostFramework host;
    CRuvoTrayFwkPlugin plugin;
    UINT out = 0;
    ASSERT_TRUE(plugin.Initialize(host.Access(), &out));
    ASSERT_NE(plugin.Create(host.Access(), &out), nullptr);

    EXPECT_EQ(ShownTray(host.Tray()), c.tray);
    EXPECT_EQ(plugin.m_pCoexistence->GetTopMenuPos(), c.topLevelCount);
    EXPECT_EQ(plugin.m_pCoexistence->GetRadioMenuPos(), c.radioCount);
    EXPECT_TRUE(plugin.Shutdown(host.Access(), 0));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleCombinedTray, testing::ValuesIn(kCombinedTrayCases));
}  // namespace
