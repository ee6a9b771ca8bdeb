// Drives the sample WiFi sub-plug-in DLL as the module drives a sub-plug-in:
// this program's own copy of the class library meets the sample's copy.
#include <windows.h>
#include <gtest/gtest.h>
#include "CWnd.h"
#include "IFrameworkPlugin.h"
#include "TestWindows.h"

namespace {
constexpr char kSampleDll[] = "TalvexTray.dll";
constexpr int kPreTranslateMessageSlot = 10;
typedef BOOL (*PreTranslateMessageFn)(void*, MSG*);
typedef void* (*DeletingDestructorFn)(void*, UINT);

TEST(SamplePlugin, WindowMadeInTheSampleAnswersThroughTheSamplesOwnLibraryCopy) {
    const HMODULE sample = ::LoadLibraryA(kSampleDll);
    ASSERT_NE(sample, nullptr);
    const auto createPlugin = ExportOf<CreatePluginFunc>(sample, "CreatePlugin");
    ASSERT_NE(createPlugin, nullptr);
    IFrameworkPlugin* plugin = createPlugin();
    ASSERT_NE(plugin, nullptr);

    UINT word = 7;
    EXPECT_TRUE(plugin->Initialize(nullptr, &word));
    EXPECT_EQ(word, 0u);
    CWnd* wnd = plugin->Create(nullptr, &word);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(word, 1u);
    const HWND hWnd = wnd->m_hWnd;
    ASSERT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr) << "each module has its own handle map";

    // Commands: by message, and straight into its window procedure as the
    // tray window relays registered messages.
    EXPECT_NE(::SendMessageA(hWnd, WM_COMMAND, 34787, 0), 0);
    EXPECT_EQ(::SendMessageA(hWnd, WM_COMMAND, 36101, 0), 0) << "another kind's command";
    const auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    EXPECT_EQ(ModuleOfAddress(reinterpret_cast<const void*>(procedure)), sample);
    EXPECT_NE(::CallWindowProcA(procedure, hWnd, WM_COMMAND, 34788, 0), 0);

    // Pre-translation through the object's table lands in the sample's code.
    void* preTranslate = VirtualSlot(wnd, kPreTranslateMessageSlot);
    EXPECT_EQ(ModuleOfAddress(preTranslate), sample);
    MSG key = {hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_TRUE(reinterpret_cast<PreTranslateMessageFn>(preTranslate)(wnd, &key));
    EXPECT_TRUE(wnd->PreTranslateMessage(&key));
    MSG notKey = {hWnd, WM_CHAR, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(wnd->PreTranslateMessage(&notKey));

    EXPECT_TRUE(plugin->Shutdown(nullptr, 0));
    EXPECT_FALSE(::IsWindow(hWnd));
    reinterpret_cast<DeletingDestructorFn>(VirtualSlot(plugin, 0))(plugin, 1);
    EXPECT_TRUE(::FreeLibrary(sample));
    EXPECT_EQ(::GetModuleHandleA(kSampleDll), nullptr);
}
TEST(SamplePlugin, UnloadingTheLibraryLeavesNoLiveWindowInsideIt) {
    const HMODULE sample = ::LoadLibraryA(kSampleDll);
    ASSERT_NE(sample, nullptr);
    const ModuleImage image(sample);
    ASSERT_TRUE(image.IsKnown());
    IFrameworkPlugin* plugin = ExportOf<CreatePluginFunc>(sample, "CreatePlugin")();
    ASSERT_NE(plugin, nullptr);
    CWnd* wnd = plugin->Create(nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    const HWND hWnd = wnd->m_hWnd;

    // A driver that never shuts the plug-in down before freeing its library.
    EXPECT_TRUE(::FreeLibrary(sample));
    ASSERT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(image.Contains(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)));
    EXPECT_EQ(::SendMessageA(hWnd, WM_COMMAND, 34787, 0), 0);
    ::DestroyWindow(hWnd);
}
}  // namespace
