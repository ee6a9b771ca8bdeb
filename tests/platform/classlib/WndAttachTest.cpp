/*
 * Pins down the tie between a CWnd and a window handle. Attach only enters the pair in the
 * module's handle map, while CreateEx also puts AfxWndProc in front of the window's class
 * procedure. Detach undoes either and leaves the window alive, whereas destroying a still attached
 * object takes the window with it.
 */
#include <gtest/gtest.h>
#include "CWnd.h"
#include "TestWindows.h"

namespace {
TEST(WindowAttach, ForeignHandleIsMappedWithoutSubclassingAndSurvivesDetach) {
    const HWND foreign = CreateForeignWindow();
    ASSERT_NE(foreign, nullptr);
    const LONG_PTR procedure = ::GetWindowLongPtrA(foreign, GWLP_WNDPROC);

    CWnd wnd;
    // A null handle is refused and leaves the object free for the Attach that follows.
    EXPECT_FALSE(wnd.Attach(nullptr));
    ASSERT_TRUE(wnd.Attach(foreign));
    EXPECT_EQ(wnd.m_hWnd, foreign);
    EXPECT_EQ(wnd.GetSafeHwnd(), foreign);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), &wnd);
    EXPECT_EQ(::GetWindowLongPtrA(foreign, GWLP_WNDPROC), procedure);

    CWnd second;
    EXPECT_FALSE(second.Attach(foreign)) << "one object per handle in a module";
    const HWND other = CreateForeignWindow();
    EXPECT_FALSE(wnd.Attach(other)) << "one handle per object";
    ::DestroyWindow(other);

    EXPECT_EQ(wnd.Detach(), foreign);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_TRUE(::IsWindow(foreign));
    // With nothing attached any more, a second Detach answers null.
    EXPECT_EQ(wnd.Detach(), nullptr);
    ::DestroyWindow(foreign);
}

TEST(WindowAttach, ObjectStillAttachedDestroysItsWindowWithIt) {
    const HWND foreign = CreateForeignWindow();
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.Attach(foreign));
    }
    EXPECT_FALSE(::IsWindow(foreign));
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
}

TEST(WindowAttach, DetachOfACreatedWindowGivesBackItsOwnProcedure) {
    CWnd wnd;
    // The title has seven letters, the length that the class procedure must report after the
    // detach.
    ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "created", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    const HWND hWnd = wnd.m_hWnd;
    EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)), &AfxWndProc);
    EXPECT_EQ(wnd.Detach(), hWnd);
    EXPECT_NE(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)), &AfxWndProc);
    // Its class procedure still answers.
    EXPECT_EQ(::SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0), 7);
    ::DestroyWindow(hWnd);
}
}  // namespace
