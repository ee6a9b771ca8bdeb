/*
 * Drives one plug-in object through its table from factory to release and records what the host
 * saw, then checks that repeated lives leave nothing behind. LiveOnce fills a LifeRecord step by
 * step and cuts the host's request log between the phases; ExpectLivesLeaveNothing repeats a life
 * given by its caller and compares the figures after the first with those after the last.
 */
#include "HostedLife.h"
#include <gtest/gtest.h>
#include <cctype>
#include "AllocationCounter.h"
#include "CWnd.h"
#include "HandleWatermark.h"
#include "IFrameworkPlugin.h"
#include "MessagePump.h"
#include "RawSlot.h"
#include "SubPluginDoubleProtocol.h"

namespace {
constexpr size_t kPointerDigits = 16;

std::vector<UINT> CommandsOf(const std::vector<HostRequest>& requests) {
    std::vector<UINT> commands;
    for (const HostRequest& request : requests) commands.push_back(request.command);
    return commands;
}
}  // namespace

std::string WithoutPointers(std::string event) {
    for (size_t i = 0; i + kPointerDigits <= event.size(); ++i) {
        size_t digits = 0;
        while (digits < kPointerDigits && std::isxdigit(static_cast<unsigned char>(event[i + digits]))) ++digits;
        // The scan goes on one character later, inside "access"; its s is no hex digit, so no new
        // run of 16 can start within the word.
        if (digits == kPointerDigits) event.replace(i, kPointerDigits, "access");
    }
    return event;
}

LifeRecord LiveOnce(const std::function<void(CHostFramework& host)>& whileCreated, CreatePluginFunc factory) {
    subplugin_double::ClearEvents();
    LifeRecord record;
    CHostFramework host;
    CFrameworkAccess* access = host.Access();
    record.windowsBefore = HandleWatermark::Now().threadWindows;
    IFrameworkPlugin* plugin = factory();
    if (plugin == nullptr) return record;

    // Preset so that a call that leaves its out value unwritten shows.
    record.initializeOut = 0xFF;
    record.initialized = CallSlot<bool>(plugin, 1, access, &record.initializeOut);
    record.createOut = 0xFF;
    record.window = CallSlot<CWnd*>(plugin, 2, access, &record.createOut);
    PumpMessages();
    record.createCommands = CommandsOf(host.Requests());
    if (record.window != nullptr) host.SetPluginWindow(record.window->m_hWnd);
    if (whileCreated) whileCreated(host);
    PumpMessages();

    // Cleared only after the pump, so that late messages of the phase before do not count as
    // Shutdown's; the copy below is taken before slot 0 for the same reason.
    host.ClearRequests();
    record.shutDown = CallSlot<bool>(plugin, 5, access, 0u);
    record.shutdownRequests = host.Requests();
    CallSlot<void*>(plugin, 0, 1u);
    PumpMessages();
    record.windowsAfter = HandleWatermark::Now().threadWindows;
    for (const std::string& event : subplugin_double::Events()) record.events.push_back(WithoutPointers(event));
    return record;
}

void ExpectLivesLeaveNothing(const std::function<void()>& life) {
    long long live = 0;
    HandleWatermark handles = {};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << "life " << n);
        life();
        if (n > 1) continue;
        live = AllocationCounter::Live();
        handles = HandleWatermark::Now();
    }
    EXPECT_EQ(live, AllocationCounter::Live()) << "allocations of the module left behind";
    EXPECT_EQ(handles, HandleWatermark::Now()) << "handles left behind";
}
