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
#include "ModuleResources.h"
#include "RuvoTrayFwkPlugin.h"
#include "TestInstallation.h"

namespace {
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
