// The library's DLL entry point runs the application object of the DLL that
// links it; the module-state guard activates that DLL's own context.
#include <gtest/gtest.h>
#include <string>
#include "ManageState.h"
#include "TestWindows.h"

namespace {
const char kProbe[] = "ClasslibAppProbe.dll";

// The environment belongs to the process, so the events can still be read after the DLL is gone.
// Taking them also clears them, and no variable at all gives "".
std::string TakeProbeEvents() {
    char events[512] = {};
    ::GetEnvironmentVariableA("CLASSLIB_PROBE_EVENTS", events, sizeof events);
    ::SetEnvironmentVariableA("CLASSLIB_PROBE_EVENTS", nullptr);
    return events;
}

// GetCurrentActCtx adds a reference, which is given back at once. The handle returned is therefore
// for comparison and does not keep the context alive.
HANDLE CurrentActCtx() {
    HANDLE context = nullptr;
    ::GetCurrentActCtx(&context);
    if (context != nullptr) ::ReleaseActCtx(context);
    return context;
}

TEST(DllApplication, InitInstanceRunsAtLoadAndExitInstanceBeforeTheObjectDies) {
    // Drops events left by an earlier load, so that the exact comparison below sees this load
    // alone.
    TakeProbeEvents();
    const HMODULE probe = ::LoadLibraryA(kProbe);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(TakeProbeEvents(), "construct;init;");
    EXPECT_TRUE(::FreeLibrary(probe));
    EXPECT_EQ(TakeProbeEvents(), "exit;destroy;");
}

TEST(DllApplication, FalseFromInitInstanceFailsTheLoad) {
    TakeProbeEvents();
    ::SetEnvironmentVariableA("CLASSLIB_PROBE_FAIL_INIT", "1");
    // The variable must be set before this call, because InitInstance runs inside it.
    const HMODULE probe = ::LoadLibraryA(kProbe);
    ::SetEnvironmentVariableA("CLASSLIB_PROBE_FAIL_INIT", nullptr);
    EXPECT_EQ(probe, nullptr);
    EXPECT_EQ(::GetModuleHandleA(kProbe), nullptr);
    // A refused start still goes through ExitInstance and the destructor, in the same order as a
    // normal unload.
    EXPECT_EQ(TakeProbeEvents(), "construct;init;exit;destroy;");
}

// A driver that frees the DLL while a dialog of it lives on: neither the
// window procedure nor the dialog procedure may still point into the image.
TEST(DllApplication, DialogOutlivingTheDllCallsNothingInsideIt) {
    const HMODULE probe = ::LoadLibraryA(kProbe);
    ASSERT_NE(probe, nullptr);
    // Taken while the DLL is loaded, since the addresses are compared with it again after the DLL
    // has been freed.
    const ModuleImage image(probe);
    ASSERT_TRUE(image.IsKnown());
    const auto createDialog = ExportOf<HWND (*)()>(probe, "ProbeCreateDialog");
    ASSERT_NE(createDialog, nullptr);
    const HWND dialog = createDialog();
    ASSERT_TRUE(::IsWindow(dialog));
    // The procedure must lie inside the image at first, or the check after the unload would prove
    // nothing.
    ASSERT_TRUE(image.Contains(::GetWindowLongPtrA(dialog, DWLP_DLGPROC)));

    EXPECT_TRUE(::FreeLibrary(probe));
    ASSERT_TRUE(::IsWindow(dialog));
    EXPECT_FALSE(image.Contains(::GetWindowLongPtrA(dialog, GWLP_WNDPROC)));
    EXPECT_FALSE(image.Contains(::GetWindowLongPtrA(dialog, DWLP_DLGPROC)));
    // Sends a real message through both procedures; a pointer into the freed image would crash
    // here. The answer 0 means that nothing handled the command.
    EXPECT_EQ(::SendMessageA(dialog, WM_COMMAND, IDOK, 0), 0);
    ::DestroyWindow(dialog);
    TakeProbeEvents();
}

TEST(ModuleStateGuard, ActivatesTheDllsOwnContextForTheScopeOnly) {
    const HMODULE probe = ::LoadLibraryA(kProbe);
    ASSERT_NE(probe, nullptr);
    typedef void (*ProbeFn)(HANDLE*, HANDLE*, HANDLE*);
    const auto probeContexts = ExportOf<ProbeFn>(probe, "ProbeActivationContexts");
    ASSERT_NE(probeContexts, nullptr);
    HANDLE own = nullptr, inside = nullptr, after = nullptr;
    // Read before the probe runs, as the value that must be back once its guard has ended.
    const HANDLE before = CurrentActCtx();
    probeContexts(&own, &inside, &after);
    EXPECT_NE(own, nullptr) << "built from the DLL's manifest";
    // The probe reports its own context, the one active under the guard and the one active
    // afterwards, so these two checks cover entering and leaving the scope.
    EXPECT_EQ(inside, own);
    EXPECT_EQ(after, before);
    ::FreeLibrary(probe);
    TakeProbeEvents();
}

TEST(ModuleStateGuard, ModuleWithoutManifestKeepsTheCallersContext) {
    EXPECT_EQ(AfxGetModuleState()->m_hActCtx, nullptr);
    const HANDLE before = CurrentActCtx();
    // The guard lasts to the end of the test, so the next line compares the context while the
    // guard is in force.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EXPECT_EQ(CurrentActCtx(), before);
}
}  // namespace
