// The module's start-up globals come before every global of default
// priority, the trace switch first; the registered message is one of the
// latter.
#include <gtest/gtest.h>
#include "CoexistSettingsMessage.h"
#include "RuvoTrayApp.h"
#include "StartupPriority.h"
#include "TraceSwitch.h"

namespace {
struct StartupSnapshot {
    bool traceSwitchBuilt;
    bool appBuilt;
    bool messageRegistered;
};

// Static storage starts zeroed: an empty name, no application and a message
// id of 0 mean not yet constructed.
struct StartupObserver {
    StartupObserver()
        : seen{g_traceSwitch.ModuleName()[0] != '\0', AfxGetApp() == &theApp, WM_COEXIST_SETTINGS_CHANGED != 0} {}
    StartupSnapshot seen;
};

// Within one priority the link order decides, so the observers take
// priorities of their own. The last one comes after every prioritised global
// and before every global of default priority, whichever object holds it.
StartupObserver g_beforeBoth __attribute__((init_priority(RUVO_TRACE_SWITCH_INIT_PRIORITY - 1)));
StartupObserver g_between __attribute__((init_priority((RUVO_TRACE_SWITCH_INIT_PRIORITY + RUVO_APP_INIT_PRIORITY) / 2)));
StartupObserver g_beforeDefaultPriority __attribute__((init_priority(65534)));
}  // namespace

TEST(StartupOrder, TraceSwitchThenApplicationThenDefaultPriority) {
    static_assert(RUVO_TRACE_SWITCH_INIT_PRIORITY + 1 < RUVO_APP_INIT_PRIORITY, "room for the observer between");
    static_assert(RUVO_APP_INIT_PRIORITY < 65534, "the application comes before the last observer");
    const struct {
        const char* observer;
        const StartupObserver& observed;
        StartupSnapshot expected;
    } cases[] = {
        {"before both", g_beforeBoth, {false, false, false}},
        {"between", g_between, {true, false, false}},
        {"before default priority", g_beforeDefaultPriority, {true, true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected.traceSwitchBuilt, c.observed.seen.traceSwitchBuilt) << c.observer << ": trace switch";
        EXPECT_EQ(c.expected.appBuilt, c.observed.seen.appBuilt) << c.observer << ": application";
        EXPECT_EQ(c.expected.messageRegistered, c.observed.seen.messageRegistered) << c.observer << ": message";
    }
    EXPECT_EQ(::RegisterWindowMessageA("KOVRA_WIRELESS_COEXIST_SETTINGS_CHANGED_MSG"), WM_COEXIST_SETTINGS_CHANGED)
        << "registered among the globals of default priority";
}

TEST(StartupOrder, ApplicationObjectHasNoName) {
    EXPECT_EQ(&theApp, AfxGetApp());
    EXPECT_EQ(nullptr, theApp.m_pszAppName);
}
