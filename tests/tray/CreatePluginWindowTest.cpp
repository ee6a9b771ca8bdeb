// Starting a sub-plug-in: its context makes one access object for life,
// wires it when a tray window is given and keeps the window it answers.
#include <gtest/gtest.h>
#include <vector>
#include "AllocationCounter.h"
#include "QuietPlugin.h"
#include "TrayAccessRig.h"

namespace {
// A sub-plug-in object that notes the access objects it was started with
// and answers the window it was given.
class CStartedPlugin : public QuietPlugin {
public:
    // Both pointers are borrowed: the test's window and vector must outlive this object.
    CStartedPlugin(CWnd* window, std::vector<CFrameworkAccess*>* starts) : m_window(window), m_starts(starts) {}
    CWnd* Create(CFrameworkAccess* access, UINT* out) override {
        AllocationCounter::FailAllocation(0);  // a test's failure is meant for the module, not for us
        // The vector may allocate here, which is why the failure counter is switched off first.
        m_starts->push_back(access);
        *out = 0xBAD;
        return m_window;
    }

private:
    CWnd* m_window;
    std::vector<CFrameworkAccess*>* m_starts;
};

void ExpectWiring(CRuvoTrayFwkAccess& access, CPluginContext* context, CFrameworkAccess* host,
                  CCoexistence* coexistence, CRuvoTrayDlg* trayDlg) {
    EXPECT_EQ(context, access.m_pPluginContext);
    EXPECT_EQ(host, access.m_pFrameworkAccess);
    EXPECT_EQ(coexistence, access.m_pCoexistence);
    EXPECT_EQ(trayDlg, access.m_pTrayDlg);
}

TEST(CreatePluginWindow, WithoutSubPluginObjectTheAccessObjectIsStillMadeAndWired) {
    // The rig's contexts have no sub-plug-in object, yet the start still has to build and wire
    // their access objects before it gives up.
    TrayRig rig({1, 2});  // CreatePluginWindow answered false for both
    for (size_t i = 0; i < 2; ++i) {
        CPluginContext& context = rig.Context(i);
        ASSERT_NE(nullptr, context.m_pAccess);
        ExpectWiring(*context.m_pAccess, &context, rig.Host().Access(), &rig.Coexistence(), &rig.TrayDlg());
        EXPECT_EQ(nullptr, context.m_pWnd);
    }
    // Each context gets an access object of its own; sharing one would leave the first context's
    // back pointer aimed at the second.
    EXPECT_NE(rig.Context(0).m_pAccess, rig.Context(1).m_pAccess);
}

TEST(CreatePluginWindow, OneAccessObjectForLifeWiredOnlyWithATrayWindow) {
    TrayRig rig({1, 2});
    std::vector<CFrameworkAccess*> starts;
    CWnd window;
    CPluginContext context;
    context.m_nType = 2;
    // The context takes ownership and deletes the object when it goes.
    context.m_pPlugin = new CStartedPlugin(&window, &starts);

    // Without a tray window the start still succeeds, but all four links of the new access object
    // stay null, even though a host and a coexistence object were passed.
    EXPECT_TRUE(context.CreatePluginWindow(rig.Host().Access(), &rig.Coexistence(), nullptr));
    CRuvoTrayFwkAccess* access = context.m_pAccess;
    ASSERT_NE(nullptr, access);
    ExpectWiring(*access, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, access->ParentWindow());
    EXPECT_EQ(&window, context.m_pWnd);

    // A later start wires the same object with what it is given now.
    CCoexistence::PluginList otherList;
    // A coexistence object other than the rig's, so a link kept from an earlier wiring would show
    // up in the comparison.
    CCoexistence otherCoexistence(&otherList);
    EXPECT_TRUE(context.CreatePluginWindow(rig.Host().Access(), &otherCoexistence, &rig.TrayDlg()));
    EXPECT_EQ(access, context.m_pAccess);
    ExpectWiring(*access, &context, rig.Host().Access(), &otherCoexistence, &rig.TrayDlg());
    EXPECT_EQ(rig.TrayWindow().Handle(), access->ParentWindow());

    // Both starts received the same pointer: the second rewired the object instead of replacing
    // it.
    EXPECT_EQ((std::vector<CFrameworkAccess*>{access, access}), starts);
}

TEST(CreatePluginWindow, ANullWindowKeepsThePreviousOne) {
    TrayRig rig({1});
    std::vector<CFrameworkAccess*> starts;
    CWnd previous;
    CPluginContext& context = rig.Context();
    // Stands for the window of an earlier start. The null answer below must make the call return
    // false without overwriting it.
    context.m_pWnd = &previous;
    context.m_pPlugin = new CStartedPlugin(nullptr, &starts);

    EXPECT_FALSE(context.CreatePluginWindow(rig.Host().Access(), &rig.Coexistence(), &rig.TrayDlg()));

    EXPECT_EQ(&previous, context.m_pWnd);
    // The sub-plug-in was started with the access object all the same; only its window was
    // missing.
    EXPECT_EQ((std::vector<CFrameworkAccess*>{context.m_pAccess}), starts);
}

TEST(CreatePluginWindow, WithoutMemoryForTheAccessObjectTheSubPluginIsNotStarted) {
    TrayRig rig({1});
    CWnd window;
    int failures = 0;
    // Each pass fails a later allocation until the start needs fewer than n. If it makes one
    // allocation, n = 1 fails, n = 2 starts and ends the loop, and failures is 1.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " fails");
        // Stops a start that keeps failing from looping without end.
        ASSERT_LT(n, 20) << "never started";
        std::vector<CFrameworkAccess*> starts;
        // Reserved before the count is taken and the failure armed, so noting a start needs no
        // memory of its own.
        starts.reserve(4);
        CPluginContext context;
        context.m_pPlugin = new CStartedPlugin(&window, &starts);
        // Taken once the context and plug-in exist, so a difference afterwards can come only from
        // the failed start.
        const long long live = AllocationCounter::Live();

        AllocationCounter::FailAllocation(n);
        const bool started = context.CreatePluginWindow(rig.Host().Access(), &rig.Coexistence(), &rig.TrayDlg());
        AllocationCounter::FailAllocation(0);

        if (started) break;
        ++failures;
        EXPECT_EQ(nullptr, context.m_pAccess);
        EXPECT_EQ(nullptr, context.m_pWnd);
        EXPECT_TRUE(starts.empty());
        EXPECT_EQ(live, AllocationCounter::Live());
    }
    // Shows that at least one failure was really injected; a start at n = 1 would have skipped
    // every check in the loop.
    EXPECT_GT(failures, 0);
}

}  // namespace
