// The plug-in object in this program over sub-plug-in doubles that log every
// call: its table of bodies, its life (Initialize, Create, Shutdown) as the
// sub-plug-ins see it, the failure paths of Initialize and Create, second
// calls, and its deletion without Shutdown.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "Coexistence.h"
#include "HostFramework.h"
#include "IFrameworkPlugin.h"
#include "OwnResources.h"
#include "PluginContext.h"
#include "PluginObjectRig.h"
#include "PluginSlots.h"
#include "QuietPlugin.h"
#include "RuvoTrayDlg.h"
#include "RuvoTrayFwkAccess.h"
#include "RuvoTrayFwkPlugin.h"
#include "SubPluginDoubleProtocol.h"

namespace {
namespace sd = subplugin_double;
using Events = std::vector<std::string>;

Events Join(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Takes every body that the interface has.
class CInterfaceBodies : public QuietPlugin {};

// Slots 6, 14 and 15 are the interface's own entries; every other slot,
// those with a body in the interface (8, 9, 13) included, is the object's.
TEST(PluginObject, OwnBodiesInEverySlotButSixFourteenAndFifteen) {
    CRuvoTrayFwkPlugin plugin;
    CInterfaceBodies bodies;
    void** own = *reinterpret_cast<void***>(static_cast<IFrameworkPlugin*>(&plugin));
    void** interfaces = *reinterpret_cast<void***>(static_cast<IFrameworkPlugin*>(&bodies));
    for (int slot = 0; slot < 16; ++slot) {
        const bool interfaceBody = slot == 6 || slot == 14 || slot == 15;
        EXPECT_EQ(own[slot] == interfaces[slot], interfaceBody) << "slot " << slot;
    }
}

std::string Pointer(const void* pointer) { return sd::PointerText(pointer); }

// Registered PAN, WiMAX, WiFi: loaded and initialised in that order with no
// access object, started WiFi, WiMAX, PAN each with its own, and released in
// list order before the tray window goes.
TEST(PluginObject, LifeAsTheSubPluginsSeeIt) {
    PluginObjectRig rig;
    CHostFramework host;
    UINT out = 7;
    ASSERT_TRUE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
    EXPECT_EQ(out, 0u);
    EXPECT_EQ(sd::Events(), (Events{"pan.dll:CreatePlugin", "pan.dll:GetPluginName(80)", "wimax.dll:CreatePlugin",
                                    "wimax.dll:GetPluginName(80)", "talvex.dll:CreatePlugin",
                                    "talvex.dll:GetPluginName(80)", "pan.dll:Initialize(null)",
                                    "wimax.dll:Initialize(null)", "talvex.dll:Initialize(null)"}));
    sd::ClearEvents();

    CWnd* window = plugin_slots::Create(rig.Plugin(), host.Access(), &out);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(out, 1u);
    const CRuvoTrayFwkPlugin& object = rig.Object();
    EXPECT_EQ(window, object.m_pTrayDlg);
    const CFrameworkAccess* wiFi = object.m_pWiFiPlugin->m_pAccess;
    const CFrameworkAccess* wiMax = object.m_pWiMaxPlugin->m_pAccess;
    const CFrameworkAccess* pan = object.m_pPanPlugin->m_pAccess;
    for (const CFrameworkAccess* access : {wiFi, wiMax, pan}) {
        EXPECT_NE(access, nullptr);
        EXPECT_NE(access, host.Access()) << "each sub-plug-in has its own";
    }
    EXPECT_EQ(sd::Events(), (Events{"talvex.dll:Create(" + Pointer(wiFi) + ")",
                                    "wimax.dll:Create(" + Pointer(wiMax) + ")",
                                    "pan.dll:Create(" + Pointer(pan) + ")"}));
    sd::ClearEvents();

    NoteDestructionOf(window->m_hWnd);
    EXPECT_TRUE(plugin_slots::Shutdown(rig.Plugin(), host.Access()));
    EXPECT_EQ(sd::Events(), Join({Released(kPanDouble, pan), Released(kWiMaxDouble, wiMax),
                                  Released(kWiFiDouble, wiFi), {"tray:WM_DESTROY"}}));
    EXPECT_EQ(object.m_arrPlugins.GetSize(), 0);
    for (const void* released : {static_cast<const void*>(object.m_pWiFiPlugin), static_cast<const void*>(object.m_pWiMaxPlugin),
                                  static_cast<const void*>(object.m_pPanPlugin), static_cast<const void*>(object.m_pCoexistence),
                                  static_cast<const void*>(object.m_pTrayDlg), static_cast<const void*>(object.m_pParentWnd)}) {
        EXPECT_EQ(released, nullptr);
    }
    EXPECT_TRUE(::IsWindow(host.Window())) << "the host's window is the host's";
}

// On a combined adapter: every sub-plug-in starts on the whole radio
// submenu, and only then is the adapter asked about and "WiFi and WiMAX &On"
// (40110) removed from the submenu.
TEST(PluginObject, CreateDetectsTheAdapterOnceTheSubPluginsRun) {
    PluginObjectRig rig(3, sd::kCombinedAdapter);
    CHostFramework host;
    UINT out = 0;
    ASSERT_TRUE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
    sd::ClearEvents();

    ASSERT_NE(plugin_slots::Create(rig.Plugin(), host.Access(), &out), nullptr);

    const CRuvoTrayFwkPlugin& object = rig.Object();
    EXPECT_EQ(sd::Events(), (Events{"talvex.dll:Create(" + Pointer(object.m_pWiFiPlugin->m_pAccess) + ")",
                                    "talvex.dll:radio count 5",
                                    "wimax.dll:Create(" + Pointer(object.m_pWiMaxPlugin->m_pAccess) + ")",
                                    "wimax.dll:radio count 5",
                                    "pan.dll:Create(" + Pointer(object.m_pPanPlugin->m_pAccess) + ")",
                                    "pan.dll:radio count 5", "wimax.dll:GetPluginInfo(1)"}));
    EXPECT_EQ(object.m_pCoexistence->GetRadioMenuPos(), 4u);
    ASSERT_FALSE(host.Requests().empty());
    EXPECT_EQ(host.Requests().back().command, 33027u);
    EXPECT_EQ(host.Requests().back().fields, "id=40110");
}

TEST(PluginObject, ShutdownAfterInitializeAloneGivesNoAccessObject) {
    PluginObjectRig rig;
    CHostFramework host;
    UINT out = 0;
    ASSERT_TRUE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
    sd::ClearEvents();
    EXPECT_TRUE(plugin_slots::Shutdown(rig.Plugin(), host.Access()));
    EXPECT_EQ(sd::Events(), Join({Released(kPanDouble, nullptr), Released(kWiMaxDouble, nullptr),
                                  Released(kWiFiDouble, nullptr)}));
    EXPECT_TRUE(host.Requests().empty());
}

// When nothing loads, Initialize answers false and makes no coexistence
// object; Create then has nothing to build on, and Shutdown nothing to do.
TEST(PluginObject, NoSubPluginLoadedNothingIsMade) {
    const struct {
        const char* what;
        std::optional<DWORD> availablePlugins;
        const char* behaviour;
        Events initializeEvents;
    } cases[] = {
        {"no \"AvailablePlugins\"", std::nullopt, nullptr, {}},
        {"every factory answers NULL", 3, sd::kNullFactory,
         {"pan.dll:CreatePlugin", "pan.dll:unload", "wimax.dll:CreatePlugin", "wimax.dll:unload",
          "talvex.dll:CreatePlugin", "talvex.dll:unload"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PluginObjectRig rig(c.availablePlugins, c.behaviour);
        CHostFramework host;
        UINT out = 7;
        EXPECT_FALSE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
        EXPECT_EQ(out, 0u);
        EXPECT_EQ(rig.Object().m_pCoexistence, nullptr);
        EXPECT_EQ(rig.Object().m_arrPlugins.GetSize(), 0);
        EXPECT_EQ(sd::Events(), c.initializeEvents);

        out = 7;
        EXPECT_EQ(plugin_slots::Create(rig.Plugin(), host.Access(), &out), nullptr);
        EXPECT_EQ(out, 1u);
        EXPECT_EQ(rig.Object().m_pParentWnd, nullptr);
        EXPECT_TRUE(plugin_slots::Shutdown(rig.Plugin(), host.Access()));
        EXPECT_TRUE(host.Requests().empty());
        EXPECT_EQ(sd::Events(), c.initializeEvents);
    }
}

// Create with no access object, or before any Initialize: NULL, the out word
// 1, nothing made, nothing sent to the host, no sub-plug-in started.
TEST(PluginObject, CreateWithoutAccessOrCoexistenceMakesNothing) {
    for (bool initialized : {true, false}) {
        SCOPED_TRACE(initialized ? "NULL access after Initialize" : "no Initialize");
        PluginObjectRig rig;
        CHostFramework host;
        UINT out = 7;
        if (initialized) {
            ASSERT_TRUE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
        }
        sd::ClearEvents();
        out = 7;
        EXPECT_EQ(plugin_slots::Create(rig.Plugin(), initialized ? nullptr : host.Access(), &out), nullptr);
        EXPECT_EQ(out, 1u);
        EXPECT_EQ(rig.Object().m_pParentWnd, nullptr);
        EXPECT_EQ(rig.Object().m_pTrayDlg, nullptr);
        EXPECT_TRUE(host.Requests().empty());
        EXPECT_TRUE(sd::Events().empty());
    }
}

// The tray window cannot be made (the resources hold no template 103): the
// window object goes, the coexistence object forgets it, nothing more is
// sent and no sub-plug-in starts; the wrapper stays for Shutdown.
TEST(PluginObject, TrayWindowThatCannotBeCreated) {
    PluginObjectRig rig(3, nullptr, "Halvorn.dll");
    CHostFramework host;
    UINT out = 0;
    ASSERT_TRUE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
    sd::ClearEvents();
    const long long windows = ThreadWindows();

    EXPECT_EQ(plugin_slots::Create(rig.Plugin(), host.Access(), &out), nullptr);
    EXPECT_EQ(out, 1u);
    const CRuvoTrayFwkPlugin& object = rig.Object();
    EXPECT_EQ(object.m_pTrayDlg, nullptr);
    ASSERT_NE(object.m_pParentWnd, nullptr);
    EXPECT_EQ(object.m_pParentWnd->m_hWnd, host.Window());
    ASSERT_NE(object.m_pCoexistence, nullptr);
    EXPECT_EQ(object.m_pCoexistence->m_pNotifyWnd, nullptr);
    ASSERT_EQ(host.Requests().size(), 1u);
    EXPECT_EQ(host.Requests()[0].command, 33012u);
    EXPECT_TRUE(sd::Events().empty()) << "no sub-plug-in started";
    EXPECT_EQ(ThreadWindows(), windows);

    EXPECT_TRUE(plugin_slots::Shutdown(rig.Plugin(), host.Access()));
    EXPECT_EQ(object.m_pParentWnd, nullptr);
    EXPECT_EQ(sd::Events(), Join({Released(kPanDouble, nullptr), Released(kWiMaxDouble, nullptr),
                                  Released(kWiFiDouble, nullptr)}));
    EXPECT_TRUE(::IsWindow(host.Window()));
}

// A second Initialize or Create answers false or NULL and changes nothing.
TEST(PluginObject, SecondInitializeOrCreateChangesNothing) {
    PluginObjectRig rig;
    CHostFramework host;
    CWnd* window = rig.Start(host.Access());
    ASSERT_NE(window, nullptr);
    const CRuvoTrayFwkPlugin& object = rig.Object();
    const auto made = [&object] {
        std::vector<const void*> pointers = {object.m_pCoexistence, object.m_pTrayDlg, object.m_pParentWnd};
        for (INT_PTR i = 0; i < object.m_arrPlugins.GetSize(); ++i) pointers.push_back(object.m_arrPlugins[i]);
        return pointers;
    };
    const std::vector<const void*> first = made();
    const size_t requests = host.Requests().size();
    sd::ClearEvents();

    UINT out = 7;
    EXPECT_FALSE(plugin_slots::Initialize(rig.Plugin(), host.Access(), &out));
    EXPECT_EQ(out, 0u);
    out = 7;
    EXPECT_EQ(plugin_slots::Create(rig.Plugin(), host.Access(), &out), nullptr);
    EXPECT_EQ(out, 1u);

    EXPECT_EQ(made(), first);
    EXPECT_TRUE(::IsWindow(window->m_hWnd));
    EXPECT_EQ(host.Requests().size(), requests);
    EXPECT_TRUE(sd::Events().empty());
}

// A host that deletes the object without Shutdown: the object releases what
// exists in Shutdown's order.
TEST(PluginObject, DeletionWithoutShutdownReleasesAsShutdownWould) {
    PluginObjectRig rig;
    CHostFramework host;
    CWnd* window = rig.Start(host.Access());
    ASSERT_NE(window, nullptr);
    const CRuvoTrayFwkPlugin& object = rig.Object();
    const Events released = Join({Released(kPanDouble, object.m_pPanPlugin->m_pAccess),
                                  Released(kWiMaxDouble, object.m_pWiMaxPlugin->m_pAccess),
                                  Released(kWiFiDouble, object.m_pWiFiPlugin->m_pAccess), {"tray:WM_DESTROY"}});
    NoteDestructionOf(window->m_hWnd);
    sd::ClearEvents();

    rig.Delete();
    EXPECT_EQ(sd::Events(), released);
    EXPECT_FALSE(rig.AnyDoubleLoaded());
    EXPECT_TRUE(::IsWindow(host.Window()));
}
}  // namespace
