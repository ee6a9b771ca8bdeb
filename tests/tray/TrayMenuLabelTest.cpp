// Label resolution and relabelling of the sub-plug-ins' tray menu texts,
// under the module's English strings and under the German language module.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "TrayAccessRig.h"

namespace {
const char* const ENGLISH = "RuvoTray.dll";
const char* const GERMAN = "OznyDEU.dll";

const char* Id(UINT id) { return MAKEINTRESOURCEA(id); }

std::string Show(const char* label) {
    if (label == nullptr) return "(NULL)";
    if (IS_INTRESOURCE(label)) return "string " + std::to_string(reinterpret_cast<UINT_PTR>(label));
    return "\"" + std::string(label) + "\"";
}

// Two sub-plug-ins: the one of `kind` and another.
std::vector<UINT> CombinedWith(UINT kind) { return kind == 1 ? std::vector<UINT>{1, 2} : std::vector<UINT>{kind, 1}; }

// The fields of the one request that the host received.
std::string OnlyRequestFields(TrayRig& rig) {
    const auto& requests = rig.Host().Requests();
    EXPECT_EQ(1u, requests.size());
    return requests.empty() ? "(none)" : requests[0].fields;
}

TEST(TrayMenuLabels, RelabellingIsExactAndByKind) {
    const struct {
        const char* module;
        UINT kind;
        const char* label;
        const char* sent;
    } rows[] = {
        {ENGLISH, 1, "Co&nnect to Profile", "&Connect WiFi"},
        {ENGLISH, 1, Id(1024), "&Connect WiFi"},
        {ENGLISH, 1, "WiFi On, 802.11&a Off", "WiFi On, 802.11&a Off"},
        {ENGLISH, 1, Id(1027), "WiFi On, 802.11&a Off"},
        {ENGLISH, 1, "co&nnect to profile", "co&nnect to profile"},
        {ENGLISH, 1, "Co&nnect to Profile ", "Co&nnect to Profile "},
        {ENGLISH, 1, "Connect to Profile", "Connect to Profile"},
        {ENGLISH, 1, "Connect", "Connect"},
        {ENGLISH, 1, "Activate", "Activate"},
        {ENGLISH, 2, "Connect", "Connect WiMA&X"},
        {ENGLISH, 2, Id(1025), "Connect WiMA&X"},
        {ENGLISH, 2, "Disconnect", "Disconnect WiMAX"},
        {ENGLISH, 2, "Activate", "&Activate WiMAX"},
        {ENGLISH, 2, Id(1028), "&Activate WiMAX"},
        {ENGLISH, 2, "connect", "connect"},
        {ENGLISH, 2, "CONNECT", "CONNECT"},
        {ENGLISH, 2, "Connect ", "Connect "},
        {ENGLISH, 2, " Connect", " Connect"},
        {ENGLISH, 2, "Connect WiMA&X", "Connect WiMA&X"},
        {ENGLISH, 2, "Co&nnect to Profile", "Co&nnect to Profile"},
        {ENGLISH, 3, "Connect", "Connect"},
        {ENGLISH, 3, "Co&nnect to Profile", "Co&nnect to Profile"},
        {ENGLISH, 3, "Disconnect", "Disconnect"},
        {ENGLISH, 3, "Activate", "Activate"},
        {ENGLISH, 2, "", ""},
        {ENGLISH, 1, nullptr, ""},
        // Both sides of every comparison come from the language module.
        {GERMAN, 1, "Mit &Profil verbinden", "WiFi &verbinden"},
        {GERMAN, 1, Id(1024), "WiFi &verbinden"},
        {GERMAN, 1, "WiFi ein, 802.11&a aus", "WiFi ein, 802.11&a aus"},
        {GERMAN, 1, "Co&nnect to Profile", "Co&nnect to Profile"},
        {GERMAN, 1, "mit &Profil verbinden", "mit &Profil verbinden"},
        {GERMAN, 1, "Verbinden", "Verbinden"},
        {GERMAN, 2, "Verbinden", "WiMA&X verbinden"},
        {GERMAN, 2, Id(1025), "WiMA&X verbinden"},
        {GERMAN, 2, "Trennen", "WiMAX trennen"},
        {GERMAN, 2, "Aktivieren", "WiMAX &aktivieren"},
        {GERMAN, 2, "verbinden", "verbinden"},
        {GERMAN, 2, "Verbinden ", "Verbinden "},
        {GERMAN, 2, "Connect", "Connect"},
        {GERMAN, 2, "Disconnect", "Disconnect"},
        {GERMAN, 2, "Activate", "Activate"},
        {GERMAN, 3, "Verbinden", "Verbinden"},
        {GERMAN, 3, "Aktivieren", "Aktivieren"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.module << ", kind " << row.kind << ", " << Show(row.label));
        ResourceModule strings(row.module);
        TrayRig rig(CombinedWith(row.kind));

        rig.Access().InsertTrayMenuItem(row.label, 500u);

        EXPECT_EQ("id=500 text=\"" + std::string(row.sent) + "\"", OnlyRequestFields(rig));
    }
}

// Every label argument of every operation is resolved, and relabelled only
// while combined; no label is relabelled for a lone sub-plug-in.
TEST(TrayMenuLabels, EveryLabelArgumentIsResolvedThenRelabelledWhileCombined) {
    using Call = std::function<FrameworkResult(CRuvoTrayFwkAccess&, const char*)>;
    using Fields = std::function<std::string(const std::string&)>;
    const struct {
        const char* operation;
        Call call;
        Fields fields;
    } operations[] = {
        {"InsertTrayMenuItem 4, submenu", [](CRuvoTrayFwkAccess& a, const char* l) { return a.InsertTrayMenuItem(l, "Item", 501u, -1); },
         [](const std::string& t) { return "menu=\"" + t + "\" text=\"Item\" id=501 position=-1"; }},
        {"InsertTrayMenuItem 4, text", [](CRuvoTrayFwkAccess& a, const char* l) { return a.InsertTrayMenuItem("", l, 501u, -1); },
         [](const std::string& t) { return "menu=\"\" text=\"" + t + "\" id=501 position=-1"; }},
        {"InsertTrayMenuItem 2", [](CRuvoTrayFwkAccess& a, const char* l) { return a.InsertTrayMenuItem(l, 502u); },
         [](const std::string& t) { return "id=502 text=\"" + t + "\""; }},
        {"InsertTraySubMenu", [](CRuvoTrayFwkAccess& a, const char* l) { return a.InsertTraySubMenu("", l, 3); },
         [](const std::string& t) { return "menu=\"\" submenu=\"" + t + "\" position=3"; }},
        {"DeleteTraySubMenu", [](CRuvoTrayFwkAccess& a, const char* l) { return a.DeleteTraySubMenu("", l); },
         [](const std::string& t) { return "menu=\"\" submenu=\"" + t + "\""; }},
        {"EnableTraySubMenu", [](CRuvoTrayFwkAccess& a, const char* l) { return a.EnableTraySubMenu("", l, 1); },
         [](const std::string& t) { return "menu=\"\" submenu=\"" + t + "\" enable=1"; }},
        {"RenameTrayMenuItem", [](CRuvoTrayFwkAccess& a, const char* l) { return a.RenameTrayMenuItem(503u, l); },
         [](const std::string& t) { return "id=503 text=\"" + t + "\""; }},
        {"InsertTrayExitMenuItem", [](CRuvoTrayFwkAccess& a, const char* l) { return a.InsertTrayExitMenuItem(l, 504u, 2, 9u); },
         [](const std::string& t) { return "text=\"" + t + "\" id=504 position=2 value=9"; }},
    };
    const struct {
        const char* module;
        std::vector<UINT> kinds;  // the caller is the first, a WiMAX sub-plug-in
        const char* label;
        const char* sent;
    } labels[] = {
        {ENGLISH, {2, 1}, "Disconnect", "Disconnect WiMAX"},
        {ENGLISH, {2, 1}, Id(1026), "Disconnect WiMAX"},
        {ENGLISH, {2}, "Disconnect", "Disconnect"},
        {ENGLISH, {2}, Id(1026), "Disconnect"},
        {ENGLISH, {2}, Id(1016), "&Connect WiFi"},
        {ENGLISH, {2, 1}, Id(999), ""},
        {ENGLISH, {2}, Id(0xFFFF), ""},
        {ENGLISH, {2, 1}, nullptr, ""},
        {ENGLISH, {2, 1}, "", ""},
        {GERMAN, {2}, Id(1016), "WiFi &verbinden"},
        {GERMAN, {2, 1}, Id(1026), "WiMAX trennen"},
    };
    for (const auto& operation : operations) {
        for (const auto& label : labels) {
            SCOPED_TRACE(testing::Message() << operation.operation << ", " << label.module << ", "
                                            << label.kinds.size() << " loaded, " << Show(label.label));
            ResourceModule strings(label.module);
            TrayRig rig(label.kinds);

            const FrameworkResult result = operation.call(rig.Access(), label.label);

            EXPECT_EQ(operation.fields(label.sent), OnlyRequestFields(rig));
            if (!rig.Host().Requests().empty()) {
                EXPECT_EQ(rig.Host().Requests()[0].result, result);
            }
        }
    }
}

// Only the top level may be a parent; a value in the range of string ids is
// refused without being read, and NULL counts as the top level.
TEST(TrayMenuLabels, SubmenuParentMustBeTheTopLevel) {
    using Call = std::function<FrameworkResult(CRuvoTrayFwkAccess&, const char*)>;
    const struct {
        const char* operation;
        Call call;
        ExpectedRequest forwarded;
    } operations[] = {
        {"InsertTraySubMenu", [](CRuvoTrayFwkAccess& a, const char* p) { return a.InsertTraySubMenu(p, "More", 1); },
         {33023, "menu=\"\" submenu=\"More\" position=1", FWK_S_SUCCESS}},
        {"DeleteTraySubMenu", [](CRuvoTrayFwkAccess& a, const char* p) { return a.DeleteTraySubMenu(p, "Extras"); },
         {33025, "menu=\"\" submenu=\"Extras\"", FWK_S_SUCCESS}},
        {"EnableTraySubMenu", [](CRuvoTrayFwkAccess& a, const char* p) { return a.EnableTraySubMenu(p, "Extras", 0); },
         {33043, "menu=\"\" submenu=\"Extras\" enable=0", FWK_S_SUCCESS}},
    };
    const struct {
        const char* parent;
        bool accepted;
    } parents[] = {
        {"", true},           {nullptr, true},       {"Extras", false},    {" ", false},
        {Id(1), false},       {Id(1006), false},     {Id(0xFFFF), false},
    };
    ResourceModule strings(ENGLISH);
    for (const auto& operation : operations) {
        for (const auto& parent : parents) {
            for (const std::vector<UINT>& kinds : {std::vector<UINT>{1}, std::vector<UINT>{1, 2}}) {
                SCOPED_TRACE(testing::Message() << operation.operation << ", parent " << Show(parent.parent) << ", "
                                                << kinds.size() << " loaded");
                TrayRig rig(kinds);
                rig.SeedTrayMenu();

                const FrameworkResult result = operation.call(rig.Access(), parent.parent);

                EXPECT_EQ(parent.accepted ? FWK_S_SUCCESS : FWK_E_FAIL, result);
                EXPECT_TRUE(rig.HostReceived(parent.accepted ? std::vector<ExpectedRequest>{operation.forwarded}
                                                             : std::vector<ExpectedRequest>{}));
            }
        }
    }
}

}  // namespace
