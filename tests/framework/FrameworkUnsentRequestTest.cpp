// Requests that cannot be delivered (no target window, a destroyed one, a
// failed wait on the lock) answer failure and leave everything as it was,
// but for GetAdapter, which without a target still hands out the cleared
// value; a window that exists but does not answer gives the preset success.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <memory>
#include "AllocationCounter.h"
#include "RecordingWindow.h"

namespace {
// The name can stand beside gtest's FAIL() because that macro takes parentheses and a bare FAIL is
// not expanded.
constexpr uint64_t FAIL = 0x800462CB;

// The caller's out-arguments, each holding a value that a failed request must leave in place. A
// new one is made for every row, so one row cannot hide what another wrote.
struct CallerState {
    UINT adapter = 0x99;
    char buffer[FWK_LONG_TEXT];
    int size = FWK_LONG_TEXT;
    CallerState() { std::strcpy(buffer, "untouched"); }
};

// The failure value differs by return type: FAIL for results, 0 for the window handle and the mode
// byte, which have no error code to give.
struct UnsentCase {
    const char* operation;
    std::function<uint64_t(CFrameworkAccess&, CallerState&)> call;
    uint64_t failure;
    bool clearsAdapter;  // GetAdapter: a missing target still hands out the cleared value
};

const UnsentCase UNSENT_CASES[] = {
    {"SetTrayText", [](CFrameworkAccess& a, CallerState&) { return uint64_t{a.SetTrayText("text")}; }, FAIL, false},
    {"InsertTrayMenuItem 4",
     [](CFrameworkAccess& a, CallerState&) { return uint64_t{a.InsertTrayMenuItem("", "text", 5, -1)}; },
     FAIL, false},
    {"ExitFramework", [](CFrameworkAccess& a, CallerState&) { return uint64_t{a.ExitFramework()}; }, FAIL, false},
    {"ParentWindow",
     [](CFrameworkAccess& a, CallerState&) { return uint64_t{reinterpret_cast<uintptr_t>(a.ParentWindow())}; }, 0,
     false},
    {"IsTaskTrayOperatingMode", [](CFrameworkAccess& a, CallerState&) { return uint64_t{a.IsTaskTrayOperatingMode()}; },
     0, false},
    {"GetAdapter", [](CFrameworkAccess& a, CallerState& s) { return uint64_t{a.GetAdapter(&s.adapter)}; },
     FAIL, true},
    {"GetTrayMenuItemText",
     [](CFrameworkAccess& a, CallerState& s) { return uint64_t{a.GetTrayMenuItemText(1, s.buffer, &s.size)}; },
     FAIL, false},
    {"GetPlginCmdlineString",
     [](CFrameworkAccess& a, CallerState& s) { return uint64_t{a.GetPlginCmdlineString(s.buffer, &s.size)}; },
     FAIL, false},
    {"SetTrayBalloon",
     [](CFrameworkAccess& a, CallerState&) {
         // The balloon request is included because its data travels in a separate object; the
         // allocation count shows whether one was left behind.
         return uint64_t{a.SetTrayBalloon("t1", "t2", 0, 0, 0, 0, 0, 0, 0, 0, nullptr)};
     },
     FAIL, false},
};

// Why the request could not go out. It matters for GetAdapter alone, which clears the caller's
// value when the target is missing but not when the lock was not obtained.
enum class Unsent { TargetMissing, LockNotObtained };

// Pass null for window when there is none that could still receive; the check on deliveries is
// then skipped.
void ExpectNothingHappens(CFrameworkAccess& access, RecordingWindow* window, Unsent why) {
    access.RenameTrayMenuItem(1, "earlier");  // leaves a text that could be handed out
    for (const UnsentCase& row : UNSENT_CASES) {
        SCOPED_TRACE(row.operation);
        CallerState caller;
        const AccessBytes before = BytesOf(access);
        const long long live = AllocationCounter::Live();
        EXPECT_EQ(row.call(access, caller), row.failure);
        EXPECT_EQ(AllocationCounter::Live(), live) << "nothing made, nothing leaked";
        EXPECT_TRUE(BytesOf(access) == before) << "nothing written";
        // The condition covers both tests: 0 is expected for GetAdapter with a missing target,
        // 0x99 in every other case.
        EXPECT_EQ(caller.adapter, row.clearsAdapter && why == Unsent::TargetMissing ? 0u : 0x99u);
        EXPECT_STREQ(caller.buffer, "untouched");
        EXPECT_EQ(caller.size, FWK_LONG_TEXT);
        if (window != nullptr) {
            EXPECT_TRUE(window->deliveries.empty());
        }
    }
}

// Derives from the access class to reach its lock and block, which lets a test make the wait fail
// on a live object.
class NullMutexAccess : public CFrameworkAccess {
public:
    using CFrameworkAccess::CFrameworkAccess;
    // As when CreateMutexA failed at construction: every wait fails.
    void LoseMutex() {
        // Closed first, since nulling the field beforehand would drop the handle the block holds.
        CloseLock();
        m_block.mutex = nullptr;
    }
};
}  // namespace

TEST(FrameworkUnsentRequest, NullTargetAnswersFailureAndWritesNothing) {
    CFrameworkAccess access(nullptr);
    ExpectNothingHappens(access, nullptr, Unsent::TargetMissing);
}

TEST(FrameworkUnsentRequest, DestroyedTargetAnswersFailureAndWritesNothing) {
    HWND gone = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(gone, nullptr);
    // The object is built while the window still exists, so it keeps a handle that is not null but
    // stale. A null check alone would not catch this case.
    CFrameworkAccess access(gone);
    ::DestroyWindow(gone);
    ExpectNothingHappens(access, nullptr, Unsent::TargetMissing);
}

// Between two requests: what the first wrote stays, the second sends nothing.
TEST(FrameworkUnsentRequest, TargetDestroyedAfterARequestAnswersFailureAndWritesNothing) {
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    ASSERT_EQ(access.SetTrayText("while it lives"), FWK_S_SUCCESS);
    ::DestroyWindow(window.Handle());
    ExpectNothingHappens(access, nullptr, Unsent::TargetMissing);
    EXPECT_STREQ(access.GetTooltipText(), "while it lives");
    // The recorder outlives its window, so its list can still be read: one delivery, from the
    // request made while the window existed.
    EXPECT_EQ(window.deliveries.size(), 1u);
}

TEST(FrameworkUnsentRequest, FailedLockWaitAnswersFailureAndSendsNothing) {
    RecordingWindow window;
    NullMutexAccess access(window.Handle());
    window.Attach(&access);
    access.LoseMutex();
    // The window is alive and attached here, so an empty list of deliveries shows that the failed
    // wait stopped the request, not a missing target.
    ExpectNothingHappens(access, &window, Unsent::LockNotObtained);
}

TEST(FrameworkUnsentRequest, SilentWindowGivesThePresetSuccessAndClearedAnswers) {
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    // Old values are planted in the answer fields so that the empty answers below can come only
    // from the request clearing them before it sends.
    access.SetParentWindow(reinterpret_cast<HWND>(0x1234));
    access.SetTaskTrayMode(1);
    access.SetAdapterValue(7);
    access.SetPlginCmdlineString("stale");

    UINT adapter = 0x99;
    char buffer[FWK_LONG_TEXT] = "untouched";
    int size = sizeof buffer;
    EXPECT_EQ(access.SetTrayText("text"), FWK_S_SUCCESS);
    EXPECT_EQ(access.ParentWindow(), nullptr);
    EXPECT_FALSE(access.IsTaskTrayOperatingMode());
    EXPECT_EQ(access.GetAdapter(&adapter), FWK_S_SUCCESS);
    EXPECT_EQ(adapter, 0u);
    EXPECT_EQ(access.GetPlginCmdlineString(buffer, &size), FWK_S_SUCCESS);
    EXPECT_STREQ(buffer, "");
    // One each for SetTrayText, ParentWindow, IsTaskTrayOperatingMode, GetAdapter and
    // GetPlginCmdlineString; the setters above send nothing.
    EXPECT_EQ(window.deliveries.size(), 5u);
}
