// Running out of memory while an operation builds its texts: the sub-plug-in
// gets FWK_E_FAIL, nothing is sent, no count moves, nothing leaks.
#include <gtest/gtest.h>
#include <functional>
#include "AllocationCounter.h"
#include "TrayAccessRig.h"
#include "TrayMenuPositions.h"

namespace {
// Runs ahead of the host window's own procedure: once a request arrives no
// allocation may fail any more (the host stand-in records with its own), and
// it is counted.
class HostWindowWatch {
public:
    // RegisterWindowMessageA gives the same number for the same name throughout the session, so
    // m_message matches the number the sender of the request gets for FRAMEWORK_MESSAGE_NAME.
    explicit HostWindowWatch(HWND host)
        : m_host(host), m_message(::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME)) {
        // Set before the procedure is installed: Procedure is static and reaches the object
        // through this pointer. One pointer means one watch at a time.
        s_watch = this;
        m_previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HostWindowWatch::Procedure)));
    }
    // Puts the old procedure back before clearing s_watch, because Procedure dereferences s_watch
    // on each message. The watch must go before the window does; the test declares it after the
    // rig, so it is destroyed first.
    ~HostWindowWatch() {
        ::SetWindowLongPtrA(m_host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
        s_watch = nullptr;
    }
    HostWindowWatch(const HostWindowWatch&) = delete;
    HostWindowWatch& operator=(const HostWindowWatch&) = delete;

    int arrived = 0;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == s_watch->m_message) {
            AllocationCounter::FailAllocation(0);
            ++s_watch->arrived;
        }
        return ::CallWindowProcA(s_watch->m_previous, window, message, wParam, lParam);
    }

    static HostWindowWatch* s_watch;
    HWND m_host;
    UINT m_message;
    WNDPROC m_previous = nullptr;
};
HostWindowWatch* HostWindowWatch::s_watch = nullptr;

// The id travels in the pointer value itself (1024 becomes 0x400), so the result must not be read
// as text.
const char* Id(UINT id) { return MAKEINTRESOURCEA(id); }

// Each operation is repeated with its first, second, third allocation failing, until a request
// reaches the host. With three allocations before sending, n = 1 to 3 are checked as failures and
// n = 4 ends the loop.
TEST(TrayMenuMemory, NoOperationLetsAnAllocationFailureOut) {
    using Call = std::function<FrameworkResult(CRuvoTrayFwkAccess&)>;
    const struct {
        const char* operation;
        Call call;
    } operations[] = {
        {"InsertTrayMenuItem 4, 34789",
         [](CRuvoTrayFwkAccess& a) { return a.InsertTrayMenuItem(Id(1024), "WiFi On, 802.11&a Off", 34789u, 5); }},
        {"InsertTrayMenuItem 4, 34827",
         [](CRuvoTrayFwkAccess& a) { return a.InsertTrayMenuItem("", "WiFi &Diagnostics and Repair", 34827u, 4); }},
        {"InsertTrayMenuItem 2", [](CRuvoTrayFwkAccess& a) { return a.InsertTrayMenuItem("Co&nnect to Profile", 700u); }},
        {"InsertTraySubMenu", [](CRuvoTrayFwkAccess& a) { return a.InsertTraySubMenu("", "Co&nnect to Profile", 2); }},
        {"DeleteTraySubMenu", [](CRuvoTrayFwkAccess& a) { return a.DeleteTraySubMenu("", Id(1024)); }},
        {"EnableTraySubMenu", [](CRuvoTrayFwkAccess& a) { return a.EnableTraySubMenu(nullptr, Id(1024), 1); }},
        {"RenameTrayMenuItem", [](CRuvoTrayFwkAccess& a) { return a.RenameTrayMenuItem(700u, Id(1027)); }},
        {"InsertTrayExitMenuItem",
         [](CRuvoTrayFwkAccess& a) { return a.InsertTrayExitMenuItem("E&xit the combined tray", 900u, -1, 1u); }},
        {"CheckTrayMenuItem", [](CRuvoTrayFwkAccess& a) { return a.CheckTrayMenuItem(34787u, TRUE); }},
        {"CheckTrayMenuRadioItem 3", [](CRuvoTrayFwkAccess& a) { return a.CheckTrayMenuRadioItem(1u, 2u, 36101u); }},
        {"SetTrayText", [](CRuvoTrayFwkAccess& a) { return a.SetTrayText("WiFi: connected to Harbour Office"); }},
    };
    ResourceModule strings("RuvoTray.dll");
    for (const auto& operation : operations) {
        int failures = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << operation.operation << ", allocation " << n << " fails");
            // Stops an operation that fails for some other reason from looping for ever.
            ASSERT_LT(n, 100) << "never sent";
            // A new rig for each n, so that no run starts from counts or texts left by the one
            // before.
            TrayRig rig({1, 2});
            rig.Coexistence().SetTopMenuPos(5);
            rig.Coexistence().SetRadioMenuPos(5);
            rig.Coexistence().m_nShowTrayStatus = 1;  // WiFi only: context 0 owns the tray
            rig.Context().SetLastTrayText("before");
            g_nWiMaxOnItemPos = 1;
            HostWindowWatch watch(rig.Host().Window());
            // Taken after the set-up, so the difference shows just what the call leaves behind.
            const long long live = AllocationCounter::Live();

            // Armed last and disarmed straight after the call: the set-up must not use up the
            // countdown, and the checks below may allocate themselves.
            AllocationCounter::FailAllocation(n);
            const FrameworkResult result = operation.call(rig.Access());
            AllocationCounter::FailAllocation(0);

            if (watch.arrived > 0) break;  // every allocation before the request succeeded
            ++failures;
            EXPECT_EQ(FWK_E_FAIL, result);
            EXPECT_EQ(live, AllocationCounter::Live()) << "the temporary texts are released";
            EXPECT_TRUE(rig.HostReceived({}));
            EXPECT_EQ(5u, rig.Coexistence().GetTopMenuPos());
            EXPECT_EQ(5u, rig.Coexistence().GetRadioMenuPos());
            EXPECT_EQ(1u, g_nWiMaxOnItemPos);
            EXPECT_STREQ("before", rig.Context().GetLastTrayText());
        }
        // With no failure at all the loop would have checked nothing, and the test would pass
        // without proving anything.
        EXPECT_GT(failures, 0) << operation.operation << " builds its texts on the heap";
    }
    g_nWiMaxOnItemPos = 1;
}

}  // namespace
