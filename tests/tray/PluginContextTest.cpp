// The sub-plug-in context over the doubles: loading, kind, the calls it
// makes on the sub-plug-in, its release order and the remembered tray state.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "IsolatedRegistry.h"
#include "PluginContext.h"
#include "PluginInstallation.h"
#include "RuvoTrayFwkAccess.h"
#include "SubPluginDoubleProtocol.h"

namespace {
namespace sd = subplugin_double;
using Events = std::vector<std::string>;

// Differs from the name the doubles answer, so a test can tell which of the two a context holds.
const char kRegistryName[] = "Talvex from the registry";

// An access object that logs its release through slot 0 in the doubles' log.
class CLoggingAccess : public CRuvoTrayFwkAccess {
public:
    CLoggingAccess() : CRuvoTrayFwkAccess(nullptr) {}
    void* ScalarDeletingDestructor(UINT flags) override {
        // Logged before the base call, which may free this object.
        sd::AppendEvent("access", "delete(" + std::to_string(flags) + ")");
        return CRuvoTrayFwkAccess::ScalarDeletingDestructor(flags);
    }
};

class PluginContextTest : public testing::Test {
protected:
    // Starts each test from an empty registry, so nothing stored by one can reach the next.
    void SetUp() override { IsolatedRegistry::Instance().Clear(); }

    // A context as discovery leaves it: registry name and library path set.
    static std::unique_ptr<CPluginContext> ContextFor(const std::string& path) {
        auto context = std::make_unique<CPluginContext>();
        context->SetName(kRegistryName);
        context->SetDllPath(path.c_str());
        return context;
    }

    std::unique_ptr<CPluginContext> LoadedContext(const std::string& file) {
        // Loading replaces the registry name with "Talvex own", so these contexts no longer carry
        // the name that ContextFor gave them.
        auto context = ContextFor(m_installation.InstallDouble(file, nullptr, "Talvex own"));
        EXPECT_TRUE(context->LoadPlugin());
        return context;
    }

    // As a fixture member it outlives the contexts, which are locals of the test bodies.
    PluginInstallation m_installation;
};

TEST_F(PluginContextTest, FailedLoadHoldsNothingAndKeepsTheRegistryName) {
    enum Library { Missing, NoFactory, NullFactory };
    const struct {
        const char* title;
        Library library;
        Events events;
    } rows[] = {
        {"library missing", Missing, {}},
        {"no CreatePlugin export", NoFactory, {"unload"}},
        {"factory answers NULL", NullFactory, {"CreatePlugin", "unload"}},
    };
    // Gives each row a file of its own. The event log is not cleared between rows, so a shared
    // name would mix their events.
    int count = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        const std::string file = "failing" + std::to_string(++count) + ".dll";
        // For a missing library the path is only composed and no file is installed. The two others
        // differ in how far loading gets: one lacks the export, the other is called and answers
        // null.
        const std::string path = row.library == Missing     ? m_installation.Root() + "\\" + file
                                 : row.library == NoFactory ? m_installation.InstallNoFactory(file)
                                                            : m_installation.InstallDouble(file, sd::kNullFactory, nullptr);
        auto context = ContextFor(path);

        EXPECT_FALSE(context->LoadPlugin());
        EXPECT_EQ(nullptr, context->m_hModule);
        EXPECT_EQ(nullptr, context->m_pPlugin);
        EXPECT_STREQ(kRegistryName, context->m_strName);
        EXPECT_EQ(0u, context->m_nType);
        // The failed load itself must free the library, without waiting for the context to be
        // destroyed.
        EXPECT_FALSE(IsLoaded(path));
        // With no plug-in object both calls answer false, and the events below show that they
        // reached no library.
        EXPECT_FALSE(context->InitializePlugin());
        EXPECT_FALSE(context->ShutdownPlugin());
        // Destroyed before the log is read, so a second unload by the destructor would show.
        context.reset();
        EXPECT_EQ(row.events, sd::EventsOf(path));
    }
}

TEST_F(PluginContextTest, KindComesFromTheSubPluginsOwnName) {
    // 76 + 3 = 79 characters and a NUL fill the 80-byte buffer that the context offers. With "PAN"
    // at the very end, a name cut short by one character would lose its kind.
    const std::string longName = std::string(76, 'n') + "PAN";  // 79 bytes: the most that fits
    // The rows fix the precedence: "Talvex" gives 1 whatever else the name holds, then "WiMAX"
    // gives 2, then "PAN" gives 3. Matching is case-sensitive, so "TALVEX WIMAX Pan" gives 0.
    const struct {
        const char* ownName;  // NULL: the double writes nothing
        std::string expectedName;
        UINT type;
    } rows[] = {
        {"Ostrel WiMAX PAN", "Ostrel WiMAX PAN", 2},
        {"Talvex WiMAX", "Talvex WiMAX", 1},
        {"Ostrel PAN Talvex", "Ostrel PAN Talvex", 1},
        {"Ostrel PAN", "Ostrel PAN", 3},
        {"pan Wimax talvex", "pan Wimax talvex", 0},
        {"TALVEX WIMAX Pan", "TALVEX WIMAX Pan", 0},
        {"", "", 0},
        {nullptr, "", 0},
        {longName.c_str(), longName, 3},
    };
    int count = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ownName != nullptr ? row.ownName : "(writes nothing)");
        // A null own name selects the double that leaves the buffer untouched, which must read as
        // an empty name.
        const std::string path = m_installation.InstallDouble(
            "kind" + std::to_string(++count) + ".dll", row.ownName != nullptr ? nullptr : sd::kSilentName,
            row.ownName);
        auto context = ContextFor(path);

        EXPECT_TRUE(context->LoadPlugin());
        EXPECT_NE(nullptr, context->m_hModule);
        EXPECT_NE(nullptr, context->m_pPlugin);
        // The library's answer replaces the registry name even when it is empty.
        EXPECT_EQ(row.expectedName, context->m_strName.GetString());
        EXPECT_EQ(row.type, context->m_nType);
        // Loading asks for the name once and does not initialise the sub-plug-in.
        EXPECT_EQ((Events{"CreatePlugin", "GetPluginName(80)"}), sd::EventsOf(path));
    }
}

TEST_F(PluginContextTest, SubPluginsGetNoAccessObjectBeforeTheyAreStarted) {
    auto context = LoadedContext("unstarted.dll");

    // m_pAccess is still null here, and the call passes it on as it is instead of making an access
    // object.
    EXPECT_TRUE(context->InitializePlugin());
    EXPECT_TRUE(context->ShutdownPlugin());

    EXPECT_EQ((Events{"CreatePlugin", "GetPluginName(80)", "Initialize(null)", "Shutdown(null,0)"}),
              sd::EventsOf(context->m_strDllPath.GetString()));
}

TEST_F(PluginContextTest, PassesUpTheSubPluginsFalseAnswers) {
    auto context = ContextFor(m_installation.InstallDouble("refusing.dll", sd::kRefuses, "Talvex own"));
    ASSERT_TRUE(context->LoadPlugin());

    // The false has to come from the sub-plug-in itself; the events below prove that both calls
    // reached it.
    EXPECT_FALSE(context->InitializePlugin());
    EXPECT_FALSE(context->ShutdownPlugin());

    EXPECT_EQ((Events{"CreatePlugin", "GetPluginName(80)", "Initialize(null)", "Shutdown(null,0)"}),
              sd::EventsOf(context->m_strDllPath.GetString()));
}

TEST_F(PluginContextTest, ReleasesPluginObjectThenAccessObjectThenLibrary) {
    auto context = LoadedContext("started.dll");
    // Copied now, because the context that holds the path is gone when it is checked.
    const std::string path = context->m_strDllPath.GetString();
    // The context owns this object and releases it through slot 0, where the override logs the
    // moment.
    context->m_pAccess = new CLoggingAccess;
    // Neither belongs to the context: it must not touch them.
    context->m_pWnd = reinterpret_cast<CWnd*>(0xBAD0);
    context->SetLastTrayIcon(reinterpret_cast<HICON>(0xBAD1));
    // Taken while the object exists, to compare with the pointer that Shutdown logs.
    const std::string access = sd::PointerText(context->m_pAccess);
    // Drops the events of loading, so the comparison below covers the release alone.
    sd::ClearEvents();

    EXPECT_TRUE(context->ShutdownPlugin());
    context.reset();

    // The plug-in object goes before the access object it was handed, and the library last,
    // because the plug-in's code lives in it.
    EXPECT_EQ((Events{"started.dll:Shutdown(" + access + ",0)", "started.dll:delete(1)", "access:delete(1)",
                      "started.dll:unload"}),
              sd::Events());
    EXPECT_FALSE(IsLoaded(path));
}

TEST_F(PluginContextTest, RemembersTheLastTrayTextAndIcon) {
    CPluginContext context;
    EXPECT_STREQ("", context.GetLastTrayText());
    EXPECT_EQ(nullptr, context.GetLastTrayIcon());

    context.SetLastTrayText("Connected to Harbour");
    // Just a number in the shape of a handle: the context has to hand it back unchanged, not draw
    // with it.
    context.SetLastTrayIcon(reinterpret_cast<HICON>(0x1234));
    EXPECT_STREQ("Connected to Harbour", context.GetLastTrayText());
    EXPECT_EQ(reinterpret_cast<HICON>(0x1234), context.GetLastTrayIcon());

    // Null clears the remembered text to an empty string; the getter must not start answering
    // null.
    context.SetLastTrayText(nullptr);
    ASSERT_NE(nullptr, context.GetLastTrayText());
    EXPECT_STREQ("", context.GetLastTrayText());
}

TEST_F(PluginContextTest, NullTextsEmptyTheRegistryFields) {
    CPluginContext context;
    context.SetName("Talvex");
    context.SetDllPath("C:\\plugin.dll");
    // Set to real texts first, so that the null has something to clear.
    context.SetName(nullptr);
    context.SetDllPath(nullptr);
    EXPECT_STREQ("", context.GetName());
    EXPECT_STREQ("", context.m_strDllPath);
}

}  // namespace
