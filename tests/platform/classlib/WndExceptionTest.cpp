// An exception from a window object's handling ends in the library's window
// procedure, dialog procedure or creation hook: it never unwinds through the
// system's frames, and a window whose creation threw is not created.
#include <gtest/gtest.h>
#include <stdexcept>
#include "AllocationCounter.h"
#include "CDialog.h"
#include "CWnd.h"
#include "OwnResources.h"
#include "TestResourceIds.h"

namespace {
class CThrowingWnd : public CWnd {
public:
    explicit CThrowingWnd(UINT throwOn) : m_throwOn(throwOn) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only the chosen message throws; the others reach CWnd, so creation runs normally up to
        // that point.
        if (message == m_throwOn) throw std::runtime_error("the handler fails");
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    UINT m_throwOn;
};

TEST(WindowExceptions, AWindowWhoseCreationThrowsIsNotCreated) {
    for (UINT message : {WM_NCCREATE, WM_CREATE}) {
        SCOPED_TRACE(message == WM_NCCREATE ? "WM_NCCREATE" : "WM_CREATE");
        const long long windows = ThreadWindows();
        CThrowingWnd wnd(message);
        EXPECT_FALSE(wnd.CreateEx(0, nullptr, "throws", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        EXPECT_EQ(wnd.m_hWnd, nullptr);
        EXPECT_EQ(ThreadWindows(), windows);
    }
}

TEST(WindowExceptions, AMessageWhoseHandlingThrowsAnswersZero) {
    // This message plays no part in creation, so the window comes up before its handler can throw.
    CThrowingWnd wnd(WM_USER + 1);
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "throws later", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(::SendMessageA(wnd.m_hWnd, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd) << "the window lives on";
    EXPECT_TRUE(wnd.DestroyWindow());
}

TEST(WindowExceptions, ADialogWhoseInitialisationThrowsIsNotCreated) {
    class CThrowingDialog : public CDialog {
    public:
        CThrowingDialog() : CDialog(IDD_TEST_DIALOG) {}
        BOOL OnInitDialog() override { throw std::runtime_error("the initialisation fails"); }
    };
    const long long windows = ThreadWindows();
    CThrowingDialog dialog;
    EXPECT_FALSE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(ThreadWindows(), windows);
}

// The first allocation is the map's entry for the new window.
TEST(WindowExceptions, AWindowTheMapCannotTakeIsNotCreated) {
    const long long windows = ThreadWindows();
    CWnd wnd;
    AllocationCounter::FailAllocation(1);
    const BOOL created = wnd.CreateEx(0, "STATIC", "unmapped", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    AllocationCounter::FailAllocation(0);
    EXPECT_FALSE(created);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(ThreadWindows(), windows);
}
}  // namespace
