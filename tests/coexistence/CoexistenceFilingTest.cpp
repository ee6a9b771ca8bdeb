// A new object over the plug-in object's list: contexts filed by kind.
#include "CoexistenceTestSupport.h"

class CoexistenceFiling : public CoexistenceTest {};

TEST_F(CoexistenceFiling, FilesTheLastContextOfEachKind) {
    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_WIFI, PLUGIN_TYPE_NONE};
    // The null fifth entry must be passed over when the contexts are filed.
    plugins.List()->Add(nullptr);
    CCoexistence c(plugins.List());

    // At(2) is the second WiFi context: it has replaced the one at index 0.
    EXPECT_EQ(&plugins.At(2), c.m_pWiFiPlugin);
    EXPECT_EQ(&plugins.At(1), c.m_pWiMaxPlugin);
    EXPECT_EQ(nullptr, c.m_pPanPlugin);
    // Indexed by kind number: WiFi is 1, WiMAX 2 and PAN 3, which is not listed here; 0 and 4 have
    // no slot, although a context of kind NONE is in the list.
    const bool present[] = {false, true, true, false, false};
    for (UINT type = 0; type < 5; ++type) EXPECT_EQ(present[type], c.IsPluginPresent(type)) << "type " << type;
    EXPECT_TRUE(c.IsCoexistenceActive());
}

TEST_F(CoexistenceFiling, StartsWithTheConstructionValues) {
    // Stored settings wait for Initialize.
    SetDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORAdapterFlag", 0);
    // These values differ from the ones expected below, so a constructor that read the registry
    // would be noticed.
    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus", 2);
    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon", 0);
    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX};
    CCoexistence c(plugins.List());
    EXPECT_EQ(0u, c.GetRadioState());
    EXPECT_EQ(0u, c.GetLevel2State());
    EXPECT_EQ(0u, c.GetLevel3State());
    EXPECT_TRUE(c.IsXORAdapter());
    EXPECT_EQ(0u, c.GetXORRadioControl());
    EXPECT_EQ(0u, c.GetShowTrayStatus());
    EXPECT_TRUE(c.GetShowTrayIcon());
    EXPECT_EQ(0u, c.GetTopMenuPos());
    EXPECT_EQ(0u, c.GetRadioMenuPos());
    EXPECT_EQ(nullptr, c.m_pNotifyWnd);
    EXPECT_EQ(std::nullopt, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "CoexistCount"));
}

TEST_F(CoexistenceFiling, ActiveOnlyWithMoreThanOneContextAtTheTime) {
    PluginList plugins{PLUGIN_TYPE_WIFI};
    CCoexistence c(plugins.List());
    EXPECT_FALSE(c.IsCoexistenceActive());
    // The object was built before this entry joined the list, so a count taken at construction
    // would still answer false.
    plugins.Append(PLUGIN_TYPE_PAN);
    EXPECT_TRUE(c.IsCoexistenceActive()) << "the list is read afresh";
}
