// The module's start-up globals come before every global of default
// priority, the trace switch first.
#include <gtest/gtest.h>
#include "RuvoTrayApp.h"
#include "StartupPriority.h"
#include "TraceSwitch.h"

namespace {
struct StartupSnapshot {
    bool traceSwitchBuilt;
    bool appBuilt;
};

// Static storage starts zeroed: an empty name means not yet constructed.
struct StartupObserver {
    StartupObserver() : seen{g_traceSwitch.ModuleName()[0] != '\0', AfxGetApp() == &theApp} {}
    StartupSnapshot seen;
};

StartupObserver g_beforeBoth __attribute__((init_priority(RUVO_TRACE_SWITCH_INIT_PRIORITY - 1)));
StartupObserver g_between __attribute__((init_priority((RUVO_TRACE_SWITCH_INIT_PRIORITY + RUVO_APP_INIT_PRIORITY) / 2)));
StartupObserver g_atDefaultPriority;
}  // namespace

TEST(StartupOrder, TraceSwitchThenApplicationThenDefaultPriority) {
    static_assert(RUVO_TRACE_SWITCH_INIT_PRIORITY + 1 < RUVO_APP_INIT_PRIORITY, "room for the observer between");
    EXPECT_FALSE(g_beforeBoth.seen.traceSwitchBuilt);
    EXPECT_FALSE(g_beforeBoth.seen.appBuilt);
    EXPECT_TRUE(g_between.seen.traceSwitchBuilt);
    EXPECT_FALSE(g_between.seen.appBuilt);
    EXPECT_TRUE(g_atDefaultPriority.seen.traceSwitchBuilt);
    EXPECT_TRUE(g_atDefaultPriority.seen.appBuilt);
}

TEST(StartupOrder, ApplicationObjectHasNoName) {
    EXPECT_EQ(&theApp, AfxGetApp());
    EXPECT_EQ(nullptr, theApp.m_pszAppName);
}
