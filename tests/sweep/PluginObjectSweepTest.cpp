// What a host can get wrong with the plug-in object, called through its
// table: buffers and out pointers that are NULL, too small or negative in
// size, arguments it must not read, calls out of order or repeated, an access
// object whose window is gone, and no Shutdown before the object goes. Each
// gets a defined answer and leaves nothing behind.
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include "BadTexts.h"
#include "CWnd.h"
#include "DiscoveryFixture.h"
#include "HandleWatermark.h"
#include "HostedLife.h"
#include "IFrameworkPlugin.h"
#include "MessagePump.h"
#include "PluginInstallation.h"
#include "RawSlot.h"
#include "ResourceModule.h"
#include "SubPluginDoubleProtocol.h"

namespace {
namespace sd = subplugin_double;

// A plug-in object of this module, released through slot 0 with flag 1.
struct Plugin {
    IFrameworkPlugin* object = CreatePlugin();
    ~Plugin() { CallSlot<void*>(object, 0, 1u); }
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    Plugin() = default;

    bool Initialize(CFrameworkAccess* access, UINT* out) { return CallSlot<bool>(object, 1, access, out); }
    CWnd* Create(CFrameworkAccess* access, UINT* out) { return CallSlot<CWnd*>(object, 2, access, out); }
    bool Shutdown(CFrameworkAccess* access, UINT reserved) { return CallSlot<bool>(object, 5, access, reserved); }
};

// One sub-plug-in double, installed and registered.
class PluginObjectWithADouble : public testing::Test {
protected:
    PluginObjectWithADouble() {
        LayOutDiscovery({"OneDouble", 1, std::string(kRoot), {PluginEntry(1, "Talvex 1", "one.dll")}, {}, {}},
                        m_installation);
    }
    // The double's events since the last call.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& event : sd::EventsOf("one.dll")) events.push_back(WithoutPointers(event));
        sd::ClearEvents();
        return events;
    }

    ResourceModule m_resources{"RuvoTray.dll"};
    PluginInstallation m_installation;
};

TEST(PluginObjectSweep, IdentityTextsWithBadBuffersAndSizes) {
    const struct {
        int slot;
        const char* text;
    } texts[] = {{7, "Kovra Wireless Tray"}, {8, "Wireless Tray Class"}, {9, "Kovra(R) Wireless Tray"}, {10, "1.0.0.0"}};
    Plugin plugin;
    for (const auto& row : texts) {
        const int length = static_cast<int>(std::strlen(row.text));
        for (int size : {INT_MIN, -1, 0, length - 1, length, length + 1, 4096}) {
            SCOPED_TRACE(testing::Message() << "slot " << row.slot << ", size " << size);
            char buffer[4096];
            std::memset(buffer, 'x', sizeof buffer);
            CallSlot<void>(plugin.object, row.slot, static_cast<char*>(nullptr), size);
            CallSlot<void>(plugin.object, row.slot, buffer, size);
            if (size > length) {
                EXPECT_STREQ(row.text, buffer);
                EXPECT_EQ('x', buffer[length + 1]) << "nothing written past the terminator";
            } else {
                EXPECT_EQ('x', buffer[0]) << "untouched";
            }
        }
    }
}

TEST(PluginObjectSweep, OtherSlotsWithNullOrUnreadableArguments) {
    const UnreadablePage unreadable;
    Plugin plugin;
    UINT first = 7;
    UINT second = 7;
    CallSlot<void>(plugin.object, 12, static_cast<UINT*>(nullptr), static_cast<UINT*>(nullptr));
    CallSlot<void>(plugin.object, 12, &first, static_cast<UINT*>(nullptr));
    EXPECT_EQ(0u, first);
    CallSlot<void>(plugin.object, 12, static_cast<UINT*>(nullptr), &second);
    EXPECT_EQ(1u, second);
    // Notify does nothing with its data; the interface's info slot writes nothing.
    CallSlot<void>(plugin.object, 3, static_cast<const void*>(unreadable.Text()));
    CallSlot<void>(plugin.object, 3, static_cast<void*>(nullptr));
    EXPECT_FALSE(CallSlot<bool>(plugin.object, 15, 1u, static_cast<char*>(nullptr), static_cast<UINT*>(nullptr)));
    EXPECT_FALSE(CallSlot<bool>(plugin.object, 15, 0xFFFFFFFFu, const_cast<char*>(unreadable.Text()),
                                reinterpret_cast<UINT*>(const_cast<char*>(unreadable.Text()))));
    EXPECT_FALSE(CallSlot<bool>(plugin.object, 4));
    EXPECT_TRUE(CallSlot<bool>(plugin.object, 6));
    EXPECT_EQ(2u, CallSlot<UINT>(plugin.object, 11));
    EXPECT_FALSE(CallSlot<bool>(plugin.object, 13));
    EXPECT_EQ(0u, CallSlot<UINT>(plugin.object, 14));
}

// Initialize and Shutdown do not use their access object: one that may not
// be read is never touched. NULL out pointers are not written.
TEST_F(PluginObjectWithADouble, UnusedArgumentsAreNeverRead) {
    const UnreadablePage unreadable;
    auto* noAccess = reinterpret_cast<CFrameworkAccess*>(const_cast<char*>(unreadable.Text()));
    ExpectLivesLeaveNothing([&] {
        CHostFramework host;
        Plugin plugin;
        EXPECT_TRUE(plugin.Initialize(noAccess, nullptr));
        EXPECT_NE(nullptr, plugin.Create(host.Access(), nullptr));
        EXPECT_TRUE(plugin.Shutdown(noAccess, 0xFFFFFFFF));
        EXPECT_EQ((std::vector<std::string>{"CreatePlugin", "GetPluginName(80)", "Initialize(null)", "Create(access)",
                                            "Shutdown(access,0)", "delete(1)", "unload"}),
                  TakeEvents());
    });
}

// Out of order or twice: refused with nothing sent and nothing started twice.
TEST_F(PluginObjectWithADouble, CallsOutOfOrderOrRepeated) {
    ExpectLivesLeaveNothing([&] {
        CHostFramework host;
        Plugin plugin;
        UINT out = 0xFF;
        EXPECT_EQ(nullptr, plugin.Create(host.Access(), &out)) << "before Initialize";
        EXPECT_EQ(1u, out);
        EXPECT_EQ(nullptr, plugin.Create(nullptr, &out)) << "without an access object";
        EXPECT_TRUE(host.Requests().empty());

        EXPECT_TRUE(plugin.Initialize(host.Access(), &out));
        out = 0xFF;
        EXPECT_FALSE(plugin.Initialize(host.Access(), &out)) << "a second Initialize";
        EXPECT_EQ(0u, out);
        EXPECT_EQ(nullptr, plugin.Create(nullptr, &out));
        EXPECT_TRUE(host.Requests().empty());

        EXPECT_NE(nullptr, plugin.Create(host.Access(), &out));
        host.ClearRequests();
        EXPECT_EQ(nullptr, plugin.Create(host.Access(), &out)) << "a second Create";
        EXPECT_TRUE(host.Requests().empty());

        EXPECT_TRUE(plugin.Shutdown(host.Access(), 0));
        EXPECT_TRUE(plugin.Shutdown(host.Access(), 0)) << "a second Shutdown";
        EXPECT_EQ((std::vector<std::string>{"CreatePlugin", "GetPluginName(80)", "Initialize(null)", "Create(access)",
                                            "Shutdown(access,0)", "delete(1)", "unload"}),
                  TakeEvents());
    });
}

// A host whose window is gone, or that built its access object on none:
// nothing reaches it, and the tray still starts and goes.
TEST_F(PluginObjectWithADouble, AnAccessObjectWithoutAWindow) {
    for (bool builtOnNone : {false, true}) {
        SCOPED_TRACE(builtOnNone ? "built on no window" : "window destroyed");
        ExpectLivesLeaveNothing([&] {
            CHostFramework host;
            CFrameworkAccess onNone(nullptr);
            CFrameworkAccess* access = builtOnNone ? &onNone : host.Access();
            if (!builtOnNone) ::DestroyWindow(host.Window());
            Plugin plugin;
            UINT out = 0;
            EXPECT_TRUE(plugin.Initialize(access, &out));
            CWnd* window = plugin.Create(access, &out);
            ASSERT_NE(nullptr, window);
            EXPECT_EQ(nullptr, ::GetParent(window->m_hWnd));
            EXPECT_TRUE(plugin.Shutdown(access, 0));
            EXPECT_TRUE(host.Requests().empty());
            EXPECT_EQ((std::vector<std::string>{"CreatePlugin", "GetPluginName(80)", "Initialize(null)",
                                                "Create(access)", "Shutdown(access,0)", "delete(1)", "unload"}),
                      TakeEvents());
        });
    }
}

// A host that releases the object without Shutdown: the object shuts down
// what it holds as Shutdown would.
TEST_F(PluginObjectWithADouble, ReleasedWithoutShutdown) {
    ExpectLivesLeaveNothing([&] {
        CHostFramework host;
        const int windowsBefore = HandleWatermark::Now().threadWindows;
        {
            Plugin plugin;
            UINT out = 0;
            EXPECT_TRUE(plugin.Initialize(host.Access(), &out));
            EXPECT_NE(nullptr, plugin.Create(host.Access(), &out));
        }
        PumpMessages();
        EXPECT_EQ(windowsBefore, HandleWatermark::Now().threadWindows);
        EXPECT_EQ((std::vector<std::string>{"CreatePlugin", "GetPluginName(80)", "Initialize(null)", "Create(access)",
                                            "Shutdown(access,0)", "delete(1)", "unload"}),
                  TakeEvents());
    });
}
}  // namespace
