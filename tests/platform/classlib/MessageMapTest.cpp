/*
 * Tests how commands, update queries, control notifications and registered messages find their
 * handlers through two linked message maps. The handlers write a word into m_calls, and the
 * derived class also records each id and code that passes through its OnCmdMsg. One group of tests
 * calls OnCmdMsg directly; the other sends messages to a real window and so covers the step from
 * WM_COMMAND to routing as well. Both compare the answers with the recorded calls.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "CCmdUI.h"
#include "CWnd.h"

namespace {
constexpr UINT kBaseCommand = 1001;
constexpr UINT kDerivedCommand = 1002;
constexpr UINT kSharedCommand = 1003;  // in both maps: the derived one wins
constexpr UINT kUnknownCommand = 1999;
constexpr int kEditChange = 0x300;     // a control notification code

// Assigned at run time, long after the maps below exist.
UINT g_probeMessage = 0;

class CBaseTarget : public CWnd {
public:
    std::vector<std::string> m_calls;

protected:
    void OnBaseCommand() { m_calls.push_back("base"); }
    void OnSharedInBase() { m_calls.push_back("shared in base"); }

    DECLARE_MESSAGE_MAP()
};

// The second name links this map to its parent's, where the search goes on when no entry here
// fits.
BEGIN_MESSAGE_MAP(CBaseTarget, CWnd)
    ON_COMMAND(kBaseCommand, &CBaseTarget::OnBaseCommand)
    ON_COMMAND(kSharedCommand, &CBaseTarget::OnSharedInBase)
END_MESSAGE_MAP()

// Routes through its own OnCmdMsg, as the tray window does, and can disable a
// command through the update query.
class CDerivedTarget : public CBaseTarget {
public:
    // Holds each pass through OnCmdMsg in order, including those that no handler takes.
    std::vector<std::pair<UINT, int>> m_routed;
    UINT m_disabledCommand = 0;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        m_routed.emplace_back(nID, nCode);
        // The code is tested before the cast, because pExtra is a CCmdUI just for an update query.
        // The direct tests pass a null pExtra, which is not touched since m_disabledCommand stays
        // 0 and matches none of their ids.
        if (nCode == CN_UPDATE_COMMAND_UI && nID == m_disabledCommand) static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        return CBaseTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    void OnDerivedCommand() { m_calls.push_back("derived"); }
    void OnSharedInDerived() { m_calls.push_back("shared in derived"); }
    // The sum shows that both parameters arrive and that the handler's result gets back to the
    // sender.
    LRESULT OnProbe(WPARAM wParam, LPARAM lParam) {
        m_calls.push_back("probe");
        return static_cast<LRESULT>(wParam) + lParam;
    }

    DECLARE_MESSAGE_MAP()
};

// The registered entry refers to the variable and not to a fixed number, so the message it catches
// can change while the program runs.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(kDerivedCommand, &CDerivedTarget::OnDerivedCommand)
    ON_COMMAND(kSharedCommand, &CDerivedTarget::OnSharedInDerived)
    ON_REGISTERED_MESSAGE(g_probeMessage, &CDerivedTarget::OnProbe)
END_MESSAGE_MAP()

typedef std::vector<std::string> Calls;
typedef std::vector<std::pair<UINT, int>> Routes;

TEST(CommandRouting, OnCmdMsgWalksTheDerivedMapThenTheBaseMap) {
    struct Case {
        UINT id;
        int code;
        BOOL handled;
        Calls calls;
    };
    // The shared id stands in both maps and must log one call, from the derived class. The last
    // two rows use an id that has a command handler but another code, so they show that id and
    // code must both match.
    const Case cases[] = {
        {kDerivedCommand, CN_COMMAND, TRUE, {"derived"}},
        {kBaseCommand, CN_COMMAND, TRUE, {"base"}},
        {kSharedCommand, CN_COMMAND, TRUE, {"shared in derived"}},
        {kUnknownCommand, CN_COMMAND, FALSE, {}},
        // An update query is not a command: no command handler runs for it.
        {kBaseCommand, CN_UPDATE_COMMAND_UI, FALSE, {}},
        {kBaseCommand, kEditChange, FALSE, {}},
    };
    for (const Case& c : cases) {
        // A new target for each case keeps its log free of earlier calls.
        CDerivedTarget target;
        EXPECT_EQ(target.OnCmdMsg(c.id, c.code, nullptr, nullptr), c.handled) << c.id << " code " << c.code;
        EXPECT_EQ(target.m_calls, c.calls) << c.id << " code " << c.code;
    }
}

TEST(CommandRouting, HandlerInfoReportsTheHandlerWithoutCallingIt) {
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info = {};
    // With a handler info passed in, the search fills it and stops short of the call. The entry
    // lies in the base map, yet the target is the derived object itself.
    EXPECT_TRUE(target.OnCmdMsg(kBaseCommand, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_NE(info.pmf, nullptr);
    EXPECT_TRUE(target.m_calls.empty());
}

class WindowMessageMap : public testing::Test {
protected:
    void SetUp() override {
        // A real window is needed because these tests go through SendMessage. Without WS_VISIBLE
        // it stays hidden.
        ASSERT_TRUE(m_target.CreateEx(0, nullptr, "map test", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::SendMessageA(m_target.m_hWnd, message, wParam, lParam);
    }

    CDerivedTarget m_target;
};

TEST_F(WindowMessageMap, CommandMessagesAskTheUpdateQueryFirstThenRouteTheCommand) {
    struct Case {
        const char* what;
        WPARAM wParam;
        bool fromControl;
        UINT disabled;
        LRESULT answer;
        Calls calls;
        Routes routed;
    };
    // The low word of wParam is the id. Menu and accelerator commands have no control handle, so
    // they are queried first and then routed, even though the accelerator puts 1 in the high word.
    // A notification takes its code from the high word and is routed once, without a query. A
    // disabled command ends after the query with the answer 0.
    const Case cases[] = {
        {"menu command", kBaseCommand, false, 0, 1, {"base"},
         {{kBaseCommand, CN_UPDATE_COMMAND_UI}, {kBaseCommand, CN_COMMAND}}},
        {"accelerator", MAKEWPARAM(kDerivedCommand, 1), false, 0, 1, {"derived"},
         {{kDerivedCommand, CN_UPDATE_COMMAND_UI}, {kDerivedCommand, CN_COMMAND}}},
        {"unhandled command", kUnknownCommand, false, 0, 0, {},
         {{kUnknownCommand, CN_UPDATE_COMMAND_UI}, {kUnknownCommand, CN_COMMAND}}},
        {"disabled command", kBaseCommand, false, kBaseCommand, 0, {}, {{kBaseCommand, CN_UPDATE_COMMAND_UI}}},
        {"control notification", MAKEWPARAM(kBaseCommand, kEditChange), true, 0, 0, {}, {{kBaseCommand, kEditChange}}},
    };
    for (const Case& c : cases) {
        // One window serves all the cases, so the logs and the disabled id are set anew each time.
        m_target.m_calls.clear();
        m_target.m_routed.clear();
        m_target.m_disabledCommand = c.disabled;
        // A control handle in lParam marks the message as a notification. The window's own handle
        // serves as that control here.
        const LPARAM control = c.fromControl ? reinterpret_cast<LPARAM>(m_target.m_hWnd) : 0;
        EXPECT_EQ(Send(WM_COMMAND, c.wParam, control), c.answer) << c.what;
        EXPECT_EQ(m_target.m_calls, c.calls) << c.what;
        EXPECT_EQ(m_target.m_routed, c.routed) << c.what;
    }
}

TEST_F(WindowMessageMap, RegisteredMessageEntryDispatchesTheVariablesCurrentValue) {
    const UINT first = ::RegisterWindowMessageA("CLASSLIB_TEST_FIRST_MESSAGE");
    const UINT second = ::RegisterWindowMessageA("CLASSLIB_TEST_SECOND_MESSAGE");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);

    // The value is set after the maps were built; 20 + 22 must come back as 42 through the
    // handler.
    g_probeMessage = first;
    EXPECT_EQ(Send(first, 20, 22), 42);
    EXPECT_EQ(m_target.m_calls, Calls({"probe"}));

    g_probeMessage = second;
    // The entry now follows the second message, so the first reaches no handler and gets the
    // answer 0.
    EXPECT_EQ(Send(first, 20, 22), 0);
    EXPECT_EQ(Send(second, 1, 2), 3);
    EXPECT_EQ(m_target.m_calls, Calls({"probe", "probe"}));

    // A failed registration leaves 0, which must not catch WM_NULL.
    g_probeMessage = 0;
    EXPECT_EQ(Send(WM_NULL, 1, 2), 0);
    // The count is still 2 from the sends above, so WM_NULL called no handler.
    EXPECT_EQ(m_target.m_calls.size(), 2u);
}
}  // namespace
