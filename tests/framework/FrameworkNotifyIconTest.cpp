// Shell_NotifyIconA on a thread of its own. Under the headless Wine of the
// tests there is no tray window, so Shell_NotifyIconA always fails.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include "LiveAccessObjects.h"
#include "NotifyIconRequest.h"
#include "RecordingWindow.h"

namespace {
// Marks a result field that no report has written yet.
constexpr FrameworkResult UNTOUCHED = 0x1111;

NOTIFYICONDATAA BogusIcon() {
    NOTIFYICONDATAA data = {};
    data.cbSize = sizeof data;
    data.hWnd = reinterpret_cast<HWND>(0x7777);
    data.uFlags = NIF_TIP;
    std::strcpy(data.szTip, "tip");
    return data;
}

FrameworkResult ResultOf(const CFrameworkAccess& access) {
    FrameworkResult result;
    // Reads the result from the object's bytes: it is the first block field, right behind the
    // 8-byte table pointer.
    std::memcpy(&result, reinterpret_cast<const BYTE*>(&access) + 8, sizeof result);
    return result;
}

// Builds the request by hand so that a test can run the thread procedure directly. The serial goes
// with the address because a later object may live at the same one.
NotifyIconRequest* RequestFor(CFrameworkAccess* owner, uint64_t serial) {
    auto* request = new NotifyIconRequest{};
    request->message = NIM_ADD;
    request->data = BogusIcon();
    request->owner = owner;
    request->ownerSerial = serial;
    return request;
}
}  // namespace

TEST(FrameworkNotifyIcon, FailureReachesALiveOwnerFromItsThread) {
    CFrameworkAccess access(nullptr);
    access.SetResult(UNTOUCHED);
    const NOTIFYICONDATAA data = BogusIcon();
    ASSERT_TRUE(access.ShellNotifyIconAsync(NIM_ADD, &data));
    // The report comes from another thread and the call gives no handle to wait on, hence polling
    // for at least 5 s (500 times 10 ms) before giving up.
    for (int i = 0; i < 500 && ResultOf(access) == UNTOUCHED; ++i) ::Sleep(10);
    EXPECT_EQ(ResultOf(access), FWK_E_FAIL);
}

TEST(FrameworkNotifyIcon, NullDataStartsNoThread) {
    CFrameworkAccess access(nullptr);
    EXPECT_FALSE(access.ShellNotifyIconAsync(NIM_ADD, nullptr));
}

TEST(FrameworkNotifyIcon, ThreadProcedureWithoutBlockAnswersOne) {
    EXPECT_EQ(CFrameworkAccess::NotifyIconThreadProc(nullptr), 1u);
}

TEST(FrameworkNotifyIcon, FailureNeverReachesADestroyedOwnerNorALaterObjectAtItsAddress) {
    // Raw storage lets two objects live at the same address one after the other.
    alignas(CFrameworkAccess) BYTE storage[sizeof(CFrameworkAccess)];
    auto* first = new (storage) CFrameworkAccess(nullptr);
    // Has to be read while the object lives; after destruction the lookup gives 0.
    const uint64_t serial = CLiveAccessObjects::Instance().SerialOf(first);
    // 0 runs the destructor without freeing the memory, which here is on the stack. The heap
    // object in the next test passes 1.
    first->ScalarDeletingDestructor(0);
    // Filled after the destruction, so that any byte written by the late report shows up.
    std::memset(storage, 0xCD, sizeof storage);
    EXPECT_EQ(CFrameworkAccess::NotifyIconThreadProc(RequestFor(first, serial)), 0u);
    for (BYTE b : storage) ASSERT_EQ(b, 0xCD) << "the destroyed owner was written";

    auto* second = new (storage) CFrameworkAccess(nullptr);
    second->SetResult(UNTOUCHED);
    // Same address but the first object's serial: the mismatch must keep the report away from the
    // second object.
    EXPECT_EQ(CFrameworkAccess::NotifyIconThreadProc(RequestFor(second, serial)), 0u);
    EXPECT_EQ(ResultOf(*second), UNTOUCHED);
    second->ScalarDeletingDestructor(0);
}

// While a report holds its owner pinned, destroying the owner on another
// thread waits; it completes once the report lets go.
TEST(FrameworkNotifyIcon, DestructionWaitsForAPinningReport) {
    CLiveAccessObjects& live = CLiveAccessObjects::Instance();
    auto* access = new CFrameworkAccess(nullptr);
    // Stands for a report under way: the pin is taken with the current serial and held by this
    // thread.
    ASSERT_TRUE(live.Pin(access, live.SerialOf(access)));
    HANDLE destroyer = ::CreateThread(
        nullptr, 0,
        [](LPVOID object) -> DWORD {
            static_cast<CFrameworkAccess*>(object)->ScalarDeletingDestructor(1);
            return 0;
        },
        access, 0, nullptr);
    ASSERT_NE(destroyer, nullptr);

    // The timeout is the expected outcome: the destructor must still be waiting after 300 ms.
    EXPECT_EQ(::WaitForSingleObject(destroyer, 300), static_cast<DWORD>(WAIT_TIMEOUT))
        << "destroyed while a report held it";
    live.Unpin(access);
    EXPECT_EQ(::WaitForSingleObject(destroyer, 5000), WAIT_OBJECT_0) << "the destruction went on";
    EXPECT_EQ(live.SerialOf(access), 0u);
    ::CloseHandle(destroyer);
}

TEST(FrameworkNotifyIcon, ReportWaitsForTheOwnersLock) {
    struct LockableAccess : CFrameworkAccess {
        using CFrameworkAccess::AcquireLock;
        using CFrameworkAccess::CFrameworkAccess;
        using CFrameworkAccess::ReleaseLock;
    } access(nullptr);
    access.SetResult(UNTOUCHED);
    // Taken before the thread starts, otherwise the report could get in first.
    ASSERT_TRUE(access.AcquireLock("test"));
    const NOTIFYICONDATAA data = BogusIcon();
    ASSERT_TRUE(access.ShellNotifyIconAsync(NIM_ADD, &data));
    ::Sleep(300);
    // The 300 ms give the thread time to fail and reach the lock. The release below then lets the
    // same report through.
    EXPECT_EQ(ResultOf(access), UNTOUCHED) << "no report while a request holds the lock";
    access.ReleaseLock("test");
    for (int i = 0; i < 500 && ResultOf(access) == UNTOUCHED; ++i) ::Sleep(10);
    EXPECT_EQ(ResultOf(access), FWK_E_FAIL);
}
