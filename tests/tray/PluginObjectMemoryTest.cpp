// What the plug-in object holds is released, whichever way its life ends
// and whichever allocation fails on the way; and no exception leaves it.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "AllocationCounter.h"
#include "FrameworkAccess.h"
#include "HostFramework.h"
#include "IFrameworkPlugin.h"
#include "OwnResources.h"
#include "PluginObjectRig.h"
#include "PluginSlots.h"
#include "RuvoTrayFwkPlugin.h"

extern "C" IFrameworkPlugin* CreatePlugin();

namespace {
enum class Ending { ShutdownAfterInitialize, ShutdownAfterCreate, DeletionAfterCreate };

// One life in a scope of its own: everything the test makes goes with it.
void Live(Ending ending) {
    PluginObjectRig rig;
    CHostFramework host;
    if (ending == Ending::ShutdownAfterInitialize) {
        UINT out = 0;
        plugin_slots::Initialize(rig.Plugin(), host.Access(), &out);
    } else {
        rig.Start(host.Access());
    }
    if (ending != Ending::DeletionAfterCreate) plugin_slots::Shutdown(rig.Plugin(), host.Access());
    rig.Delete();
}

TEST(PluginObjectMemory, EveryEndingReleasesEverything) {
    Live(Ending::ShutdownAfterCreate);  // what is made once per process is made now
    for (Ending ending : {Ending::ShutdownAfterInitialize, Ending::ShutdownAfterCreate, Ending::DeletionAfterCreate}) {
        SCOPED_TRACE("ending " + std::to_string(static_cast<int>(ending)));
        const long long windows = ThreadWindows();
        const long long live = AllocationCounter::Live();
        Live(ending);
        EXPECT_EQ(AllocationCounter::Live(), live);
        EXPECT_EQ(ThreadWindows(), windows);
    }
}

TEST(PluginObjectMemory, CreatePluginWithoutMemoryAnswersNull) {
    AllocationCounter::FailAllocation(1);
    IFrameworkPlugin* plugin = CreatePlugin();
    AllocationCounter::FailAllocation(0);
    EXPECT_EQ(plugin, nullptr);
}

// A host that answers nothing and allocates nothing in this program, so that
// every failing allocation is the module's.
class SilentHost {
public:
    SilentHost()
        : m_window(::CreateWindowExA(0, "STATIC", "silent host", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                     nullptr)),
          m_access(m_window) {}
    ~SilentHost() { ::DestroyWindow(m_window); }
    CFrameworkAccess* Access() { return &m_access; }

private:
    HWND m_window;
    CFrameworkAccess m_access;
};

// Runs an operation; an exception that leaves it fails the test. The test's
// own code allocates only once the failure is disarmed.
template <class Call>
void Guarded(const char* operation, Call call) {
    try {
        call();
    } catch (...) {
        AllocationCounter::FailAllocation(0);
        ADD_FAILURE() << "an exception left " << operation;
    }
}

// How far Initialize and Create got.
struct Reached {
    bool initialized = false;
    INT_PTR contexts = 0;
    bool coexistence = false;
    bool created = false;
    bool wrapper = false;
    bool trayWindow = false;

    std::string Text() const {
        return std::string("Initialize ") + (initialized ? "true" : "false") + ": " + std::to_string(contexts) +
               " contexts, " + (coexistence ? "coexistence" : "no coexistence") + "; Create " +
               (created ? "window" : "NULL") + ": " + (wrapper ? "wrapper" : "no wrapper") + ", " +
               (trayWindow ? "tray window" : "no tray window");
    }
};

// The whole life with the n-th allocation from Initialize on failing.
Reached LiveFailing(int n, bool* failed) {
    PluginObjectRig rig;
    SilentHost host;
    const CRuvoTrayFwkPlugin& object = rig.Object();
    Reached reached;
    UINT out = 0;
    const long long made = AllocationCounter::Made();
    AllocationCounter::FailAllocation(n);
    Guarded("Initialize", [&] { reached.initialized = plugin_slots::Initialize(rig.Plugin(), host.Access(), &out); });
    reached.contexts = object.m_arrPlugins.GetSize();
    reached.coexistence = object.m_pCoexistence != nullptr;
    Guarded("Create", [&] { reached.created = plugin_slots::Create(rig.Plugin(), host.Access(), &out) != nullptr; });
    reached.wrapper = object.m_pParentWnd != nullptr;
    reached.trayWindow = object.m_pTrayDlg != nullptr;
    Guarded("Shutdown", [&] { plugin_slots::Shutdown(rig.Plugin(), host.Access()); });
    Guarded("slot 0", [&] { rig.Delete(); });
    *failed = AllocationCounter::Made() - made >= n;
    AllocationCounter::FailAllocation(0);
    return reached;
}

// Each allocation of the life fails in turn, until one life passes with
// none failing. Whatever failed, every operation returns, and everything
// is released; the failure paths of Initialize and Create are among them.
TEST(PluginObjectMemory, AnyAllocationFailingLeavesNothingBehind) {
    Live(Ending::ShutdownAfterCreate);
    std::set<std::string> outcomes;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
        const long long windows = ThreadWindows();
        const long long live = AllocationCounter::Live();
        bool failed = false;
        const Reached reached = LiveFailing(n, &failed);
        EXPECT_EQ(AllocationCounter::Live(), live);
        EXPECT_EQ(ThreadWindows(), windows);
        if (!failed) break;
        outcomes.insert(reached.Text());
    }
    for (const char* path : {
             "Initialize false: 3 contexts, no coexistence; Create NULL: no wrapper, no tray window",
             "Initialize true: 3 contexts, coexistence; Create NULL: no wrapper, no tray window",
             "Initialize true: 3 contexts, coexistence; Create NULL: wrapper, no tray window",
         }) {
        EXPECT_EQ(outcomes.count(path), 1u) << path;
    }
}
}  // namespace
