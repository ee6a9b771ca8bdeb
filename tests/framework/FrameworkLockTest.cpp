// The object's mutex: 5 s at most, abandoned counts as held, recursive on
// the holding thread.
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include "RecordingWindow.h"

namespace {
// The using-declarations make the lock calls public so that tests can hold the object's lock from
// a thread of their choice.
class LockableAccess : public CFrameworkAccess {
public:
    using CFrameworkAccess::AcquireLock;
    using CFrameworkAccess::CFrameworkAccess;
    using CFrameworkAccess::ReleaseLock;
};

struct Fixture {
    RecordingWindow window;
    LockableAccess access{window.Handle()};
    Fixture() { window.Attach(&access); }
};
}  // namespace

TEST(FrameworkLock, RequestFailsAfterFiveSecondsWhileAnotherThreadHoldsTheLock) {
    Fixture f;
    f.access.SetTrayText("before");
    // Drops the delivery of "before", so that the emptiness check below counts only the refused
    // request.
    f.window.deliveries.clear();
    // held makes sure the lock is taken before the clock starts. done keeps the holder thread
    // alive, as a mutex can be released only by the thread that owns it.
    HANDLE held = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        f.access.AcquireLock("test");
        ::SetEvent(held);
        ::WaitForSingleObject(done, INFINITE);
        f.access.ReleaseLock("test");
    });
    ::WaitForSingleObject(held, INFINITE);

    const ULONGLONG start = ::GetTickCount64();
    EXPECT_EQ(f.access.SetTrayText("after"), FWK_E_FAIL);
    // Half a second below the 5 s limit leaves room for the coarse tick count.
    EXPECT_GE(::GetTickCount64() - start, 4500u);
    EXPECT_TRUE(f.window.deliveries.empty());
    EXPECT_STREQ(f.access.GetTooltipText(), "before") << "nothing written";

    ::SetEvent(done);
    // Only after the join is the lock certain to be free again.
    holder.join();
    EXPECT_EQ(f.access.SetTrayText("after"), FWK_S_SUCCESS);
    ::CloseHandle(held);
    ::CloseHandle(done);
}

TEST(FrameworkLock, LockAbandonedByAnEndedThreadIsTaken) {
    Fixture f;
    std::thread([&] { f.access.AcquireLock("test"); }).join();
    EXPECT_EQ(f.access.SetTrayText("after"), FWK_S_SUCCESS);
    EXPECT_EQ(f.window.deliveries.size(), 1u);
}

TEST(FrameworkLock, RequestFromInsideTheReceivingProcedureGoesThrough) {
    Fixture f;
    FrameworkResult inner = 0;
    f.window.SetAnswer([&](CFrameworkAccess& access, UINT command, WPARAM) {
        // The inner request arrives as another command and takes the else branch, which ends the
        // nesting. Both share one result field, so the outer result must be set after the inner
        // call returns.
        if (command == 33024) {
            inner = access.SetTrayText("inner");
            access.SetResult(0x4444);
        } else {
            access.SetResult(0x5555);
        }
    });
    EXPECT_EQ(f.access.InsertTrayMenuItem("", "outer", 1, -1), 0x4444u);
    EXPECT_EQ(inner, 0x5555u);
    ASSERT_EQ(f.window.deliveries.size(), 2u);
    EXPECT_EQ(f.window.deliveries[1].command, UINT{33018});
    EXPECT_STREQ(f.access.GetTooltipText(), "inner");
}

TEST(FrameworkLock, ExceptionFromTheReceivingProcedureReleasesTheLock) {
    Fixture f;
    f.window.SetAnswer([](CFrameworkAccess&, UINT, WPARAM) { throw std::runtime_error("receiving side failed"); });
    EXPECT_THROW(f.access.SetTrayText("text"), std::runtime_error);
    bool taken = false;
    // The mutex is recursive, so this thread would get it even if it were still held. Only another
    // thread can tell.
    std::thread([&] {
        taken = f.access.AcquireLock("test");
        if (taken) f.access.ReleaseLock("test");
    }).join();
    EXPECT_TRUE(taken) << "another thread gets the lock at once";
}
