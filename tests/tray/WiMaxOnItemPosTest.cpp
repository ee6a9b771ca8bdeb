// The WiMAX-On position is one integer for the whole module: it starts at 1
// when the module is loaded and outlives a combined tray, so a second one in
// the same process starts from what the first left. Alone in its program, so
// that nothing has moved it before.
#include <gtest/gtest.h>
#include "TrayAccessRig.h"
#include "TrayMenuPositions.h"

namespace {
// The position that the radio check marks while WiMAX is on.
std::string WiMaxOnMark(TrayRig& rig) {
    rig.Host().ClearRequests();
    rig.Coexistence().SetRadioMenuPos(6);
    rig.Coexistence().m_nRadioState = 2;
    rig.Access(1).CheckTrayMenuItem(36101u, TRUE);
    const auto& requests = rig.Host().Requests();
    return requests.size() == 1 ? requests[0].fields : "(not one request)";
}

TEST(WiMaxOnItemPos, StartsAtOneAndOutlivesTheCombinedTray) {
    ResourceModule strings("RuvoTray.dll");
    EXPECT_EQ(1u, g_nWiMaxOnItemPos);
    {
        TrayRig first({1, 2});
        EXPECT_EQ("menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=5 checkPosition=1", WiMaxOnMark(first));
        first.Access(0).InsertTrayMenuItem("", "WiFi On, 802.11&a Off", 34789u, -1);
        EXPECT_EQ("menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=5 checkPosition=2", WiMaxOnMark(first));
    }
    TrayRig second({1, 2});
    EXPECT_EQ("menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=5 checkPosition=2", WiMaxOnMark(second));
    second.Access(0).DeleteTrayMenuItem(34789u);
    EXPECT_EQ("menu=\"&Turn Wireless On/Off\" firstPosition=0 lastPosition=5 checkPosition=1", WiMaxOnMark(second));
}

}  // namespace
