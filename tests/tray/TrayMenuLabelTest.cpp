// Label resolution and relabelling of the sub-plug-ins' tray menu texts,
// under the module's English strings, under the German language module and
// under one that lacks some strings.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "AllocationCounter.h"
#include "BadTexts.h"
#include "TrayAccessRig.h"
#include "TrayStringModules.h"
#include "TrayTextArguments.h"

namespace {
using namespace tray_strings;

// The id travels in the pointer value itself: Id(1024) is the address 1024, with no text behind
// it, and must never be read as a string.
const char* Id(UINT id) { return MAKEINTRESOURCEA(id); }

// Makes a label printable for the failure trace. NULL is tested first because it also counts as an
// integer resource and would show as "string 0". Ids come next, before std::string would read
// through the pointer: Id(1024) shows as "string 1024".
std::string Show(const char* label) {
    if (label == nullptr) return "(NULL)";
    if (IS_INTRESOURCE(label)) return "string " + std::to_string(reinterpret_cast<UINT_PTR>(label));
    return "\"" + std::string(label) + "\"";
}

// Two sub-plug-ins: the one of `kind` and another.
std::vector<UINT> CombinedWith(UINT kind) { return kind == 1 ? std::vector<UINT>{1, 2} : std::vector<UINT>{kind, 1}; }

// The fields of the one request that the host received.
std::string OnlyRequestFields(TrayRig& rig) {
    // The count is expected, not asserted, because a function that returns a value cannot use
    // ASSERT. With no request the answer is "(none)", which fails the caller's comparison instead
    // of indexing an empty list; with several, the first one's fields are compared as well.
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
        // A replaced text meets the next relabelling: "Disconnect", "Stop", "Stop WiMAX".
        {SPARSE, 2, "Disconnect", "Stop WiMAX"},
        // 1017 is missing: the text stays as it was.
        {SPARSE, 2, "Connect", "Connect"},
        // 1016 and 1027 are missing: "Join" stays, and is the text that 1027's
        // relabelling compares with.
        {SPARSE, 1, "Join", "Join over 11a"},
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
// while combined; no label is relabelled for a lone sub-plug-in. Whatever
// the label, nothing of it stays behind.
TEST(TrayMenuLabels, EveryLabelArgumentIsResolvedThenRelabelledWhileCombined) {
    struct Label {
        const char* module;
        std::vector<UINT> kinds;  // the caller is the first, a WiMAX sub-plug-in
        const char* label;
        std::string sent;
    };
    // The same label appears combined and alone to separate the two steps. Id 1026 is first
    // resolved to "Disconnect"; with {2, 1} it then becomes "Disconnect WiMAX", with {2} it stays.
    // Ids without a string, 999 and 0xFFFF, arrive as empty text, as NULL does.
    std::vector<Label> labels = {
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
    // Long texts are resolved whole and cut only by the host's field.
    for (const BadText& text : BadTexts()) {
        // The fixed rows above already cover the empty label.
        if (text.text.empty()) continue;
        // Combined and alone expect the same text, since none of these texts matches a label that
        // is replaced.
        labels.push_back({ENGLISH, {2, 1}, text.Pointer(), Arriving(text, 80)});
        labels.push_back({ENGLISH, {2}, text.Pointer(), Arriving(text, 80)});
    }
    for (const TrayTextArgument& argument : TrayTextArguments()) {
        if (argument.role != TextRole::Label) continue;
        for (const Label& label : labels) {
            SCOPED_TRACE(testing::Message() << argument.name << ", " << label.module << ", " << label.kinds.size()
                                            << " loaded, " << Show(label.label).substr(0, 40));
            ResourceModule strings(label.module);
            TrayRig rig(label.kinds);
            rig.Host().Access()->SetTrayText("before");  // the host's record now has room for a request
            rig.Host().ClearRequests();
            // Counted after the rig, the strings and the host's record are set up, so a difference
            // can only come from the call and what it leaves.
            const long long live = AllocationCounter::Live();

            const FrameworkResult result = argument.call(rig.Access(), label.label);

            EXPECT_EQ(argument.fields(label.sent), OnlyRequestFields(rig));
            // An empty record has already failed in OnlyRequestFields; the guard only keeps the
            // index valid. The operation must return the host's own answer.
            if (!rig.Host().Requests().empty()) {
                EXPECT_EQ(rig.Host().Requests()[0].result, result);
            }
            // The recorded request holds its fields as text, which would count as live memory, so
            // it goes before the comparison.
            rig.Host().ClearRequests();
            EXPECT_EQ(live, AllocationCounter::Live()) << "nothing of the label stays behind";
        }
    }
}

// Only the top level may be a parent; a value in the range of string ids is
// refused without being read, and NULL counts as the top level.
TEST(TrayMenuLabels, SubmenuParentMustBeTheTopLevel) {
    using Call = std::function<FrameworkResult(CRuvoTrayFwkAccess&, const char*)>;
    // Each call takes the parent as its variable and keeps the rest fixed. "Extras" is in the
    // seeded menu, so deleting and enabling it can succeed. The expected fields show menu="" for
    // NULL too, because both accepted parents reach the host as empty text.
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
    struct Parent {
        const char* parent;
        bool accepted;
    };
    // "Extras" is refused although that submenu exists, and a single blank does not pass for
    // empty. Id(1) and Id(0xFFFF) are the ends of the id range; Id(0) would be NULL, which is
    // accepted.
    std::vector<Parent> parents = {
        {"", true},           {nullptr, true},       {"Extras", false},    {" ", false},
        {Id(1), false},       {Id(1006), false},     {Id(0xFFFF), false},
    };
    for (const BadText& text : BadTexts()) {
        // An empty text is an accepted parent and would be wrong among the refused ones.
        if (!text.text.empty()) parents.push_back({text.Pointer(), false});
    }
    ResourceModule strings(ENGLISH);
    for (const auto& operation : operations) {
        for (const auto& parent : parents) {
            // The rule for parents does not depend on whether sub-plug-ins are combined, so one
            // and two loaded expect the same outcome.
            for (const std::vector<UINT>& kinds : {std::vector<UINT>{1}, std::vector<UINT>{1, 2}}) {
                SCOPED_TRACE(testing::Message() << operation.operation << ", parent "
                                                << Show(parent.parent).substr(0, 40) << ", " << kinds.size()
                                                << " loaded");
                TrayRig rig(kinds);
                // Seeded anew in every case, since an accepted DeleteTraySubMenu takes "Extras"
                // away from the host's menu.
                rig.SeedTrayMenu();

                const FrameworkResult result = operation.call(rig.Access(), parent.parent);

                EXPECT_EQ(parent.accepted ? FWK_S_SUCCESS : FWK_E_FAIL, result);
                // A refusal must happen before anything is sent: the host's record stays empty. An
                // accepted parent gives exactly one request, answered with success.
                EXPECT_TRUE(rig.HostReceived(parent.accepted ? std::vector<ExpectedRequest>{operation.forwarded}
                                                             : std::vector<ExpectedRequest>{}));
            }
        }
    }
}

}  // namespace
