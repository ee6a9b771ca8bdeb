// Who may set the shared tray icon, tooltip and balloon state, and what is
// remembered for the combined tray whoever owns it.
#include <gtest/gtest.h>
#include <algorithm>
#include "TrayAccessRig.h"

namespace {
// Made from a number, not loaded, so it serves for comparison and must not be destroyed as an
// icon.
const HICON ICON = reinterpret_cast<HICON>(0x1C0);

// A partner of another kind, so that two sub-plug-ins are loaded.
UINT PartnerOf(UINT kind) { return kind == 1 ? 2 : 1; }

// A sub-plug-in on its own is the owner in each mode. With two loaded, modes 1 to 3 name the
// owning kind and ignore the active radio, mode 0 follows the active radio, and other modes leave
// no owner. In mode 0 with radio 1, kinds 1 and 3 both own the tray, so kind 3 may set the icon
// even beside kind 1.
TEST(TrayOwner, DisplayModeAndActiveRadioPickTheOwners) {
    const struct {
        UINT mode;
        UINT activeRadio;
        std::vector<UINT> owners;  // kinds that own the tray while two are loaded
    } rows[] = {
        {0, 1, {1, 3}}, {0, 2, {2}}, {0, 3, {3}},
        {1, 1, {1}},    {1, 2, {1}}, {1, 3, {1}},
        {2, 1, {2}},    {2, 2, {2}}, {2, 3, {2}},
        {3, 1, {3}},    {3, 2, {3}}, {3, 3, {3}},
        {7, 1, {}},     {7, 2, {}},  {7, 3, {}},
        {4, 1, {}},     {0xFFFFFFFF, 1, {}},         {0xFFFFFFFF, 3, {}},
        // An active radio that names no kind makes nobody the owner.
        {0, 0, {}},     {0, 4, {}},  {0, 0xFFFFFFFF, {}},
    };
    for (const auto& row : rows) {
        for (UINT kind : {1u, 2u, 3u}) {
            for (bool alone : {true, false}) {
                SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", active radio " << row.activeRadio
                                                << ", kind " << kind << (alone ? ", alone" : ", one of two"));
                // The kind under test comes first, so rig.Access() is its access object in both
                // cases.
                TrayRig rig(alone ? std::vector<UINT>{kind} : std::vector<UINT>{kind, PartnerOf(kind)});
                rig.Coexistence().m_nShowTrayStatus = row.mode;
                rig.Coexistence().m_nActiveRadio = row.activeRadio;
                const bool owner =
                    alone || std::find(row.owners.begin(), row.owners.end(), kind) != row.owners.end();

                EXPECT_EQ(owner, rig.Access().IsTrayOwner());
                EXPECT_EQ(owner ? FWK_S_SUCCESS : FWK_E_FAIL, rig.Access().SetTrayIcon(ICON));
                // A refused icon must not reach the host at all, so the request count is checked
                // as well as the result.
                EXPECT_EQ(owner ? 1u : 0u, rig.Host().Requests().size());
            }
        }
    }
}

// Being refused and being remembered are separate: WiMAX gets FWK_E_FAIL and nothing is sent, but
// its own context keeps the text and icon. The WiFi context stays empty, so the values are held
// per sub-plug-in.
TEST(TrayOwner, IconAndTooltipAreRememberedWhoeverOwnsTheTray) {
    TrayRig rig({1, 2});
    rig.Coexistence().m_nShowTrayStatus = 1;  // WiFi only
    CRuvoTrayFwkAccess& wimax = rig.Access(1);

    EXPECT_EQ(FWK_E_FAIL, wimax.SetTrayText("WiMAX: connected"));
    EXPECT_EQ(FWK_E_FAIL, wimax.SetTrayIcon(ICON));
    EXPECT_EQ(FWK_E_FAIL, wimax.HideTrayBalloon(1));

    EXPECT_TRUE(rig.HostReceived({}));
    EXPECT_STREQ("WiMAX: connected", rig.Context(1).GetLastTrayText());
    EXPECT_EQ(ICON, rig.Context(1).GetLastTrayIcon());
    EXPECT_STREQ("", rig.Context(0).GetLastTrayText());
}

TEST(TrayOwner, NullTooltipIsRememberedAsEmptyAndSentAsEmpty) {
    TrayRig rig({2});
    CRuvoTrayFwkAccess& access = rig.Access();
    // Gives the context a text first, so the empty one below is seen to replace it and not just to
    // be the starting value.
    access.SetTrayText("first");

    EXPECT_EQ(FWK_S_SUCCESS, access.SetTrayText(nullptr));

    EXPECT_STREQ("", rig.Context().GetLastTrayText());
    EXPECT_TRUE(rig.HostReceived({{33018, "tooltip=\"first\"", FWK_S_SUCCESS}, {33018, "tooltip=\"\"", FWK_S_SUCCESS}}));
}

// The opposite of a refusal for lack of ownership: without a host the call fails before anything
// is stored. The single sub-plug-in would own the tray, so ownership cannot be the cause of the
// failure.
TEST(TrayOwner, WithoutHostAccessNothingIsRemembered) {
    TrayRig rig({1}, TrayRig::Unwired);
    CPluginContext& context = rig.Context();
    context.SetLastTrayText("before");
    context.SetLastTrayIcon(ICON);
    // Wired to everything but the host.
    rig.Access().SetPluginContext(&context);
    rig.Access().SetCoexistence(&rig.Coexistence());

    EXPECT_EQ(FWK_E_FAIL, rig.Access().SetTrayText("after"));
    // A handle other than ICON, so an overwrite would show in the check below.
    EXPECT_EQ(FWK_E_FAIL, rig.Access().SetTrayIcon(reinterpret_cast<HICON>(0x2C0)));
    EXPECT_EQ(FWK_E_FAIL, rig.Access().HideTrayBalloon(1));

    EXPECT_STREQ("before", context.GetLastTrayText());
    EXPECT_EQ(ICON, context.GetLastTrayIcon());
    EXPECT_TRUE(rig.HostReceived({}));
}

}  // namespace
