// The plug-in object of RuvoTray.dll as a host built apart finds and calls
// it: the module's one export, the identity slots with their size rule, the
// fixed answers, the module-state switch around the operations, and the
// life's edge cases (no sub-plug-in list, no access object, the start and
// release orders, Shutdown without Create, a second Shutdown, deletion
// without Shutdown).
#include <gtest/gtest.h>
#include <windows.h>
#include <climits>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include "FrameworkAccess.h"
#include "RawSlot.h"
#include "TrayRun.h"

namespace {
const SampleInstallationChoice kAllThree = {{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN}, ""};

bool AnySampleLoaded(const TestInstallation& installation) {
    for (const SampleSubPlugin& sample : kSampleSubPlugins) {
        if (::GetModuleHandleA(installation.SamplePath(sample.kind).c_str()) != nullptr) return true;
    }
    return false;
}

// What a loader sees in the export directory of the image: the names, the
// function count, and where the name leads.
TEST(EndToEndPlugin, CreatePluginIsTheModulesOnlyExportUndecorated) {
    const HMODULE module = ::LoadLibraryA("RuvoTray.dll");
    ASSERT_NE(module, nullptr);
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    ASSERT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_NE(directory.VirtualAddress, 0u);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);

    EXPECT_STREQ(reinterpret_cast<const char*>(base + exports->Name), "RuvoTray.dll");
    EXPECT_EQ(exports->NumberOfFunctions, 1u);
    ASSERT_EQ(exports->NumberOfNames, 1u);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
    EXPECT_STREQ(reinterpret_cast<const char*>(base + names[0]), "CreatePlugin");
    EXPECT_EQ(reinterpret_cast<FARPROC>(const_cast<BYTE*>(base + functions[ordinals[0]])),
              ::GetProcAddress(module, "CreatePlugin"));
    ::FreeLibrary(module);
}

// Slots 7 to 10 write the whole text with its terminator when its length is
// less than size, and nothing otherwise; the bytes after it stay.
TEST(EndToEndPlugin, IdentityTextsOnlyWhenTheyFit) {
    const struct {
        int slot;
        int size;
        const char* written;  // NULL: the buffer stays as it was
    } rows[] = {
        {7, 19, nullptr},  {7, 20, "Kovra Wireless Tray"},    {7, 0, nullptr},  {7, -1, nullptr},
        {7, INT_MIN, nullptr},
        {8, 19, nullptr},  {8, 20, "Wireless Tray Class"},
        {9, 22, nullptr},  {9, 23, "Kovra(R) Wireless Tray"},  {9, -23, nullptr},
        {10, 7, nullptr},  {10, 8, "1.0.0.0"},                 {10, 0, nullptr}, {10, -8, nullptr},
    };
    HostedRuvoTray tray;
    ASSERT_TRUE(tray.Load());
    for (const auto& row : rows) {
        SCOPED_TRACE("slot " + std::to_string(row.slot) + ", size " + std::to_string(row.size));
        char buf[40];
        std::memset(buf, 'x', sizeof buf);
        CallSlot<void>(tray.Plugin(), row.slot, buf, row.size);
        const std::string untouched(sizeof buf, 'x');
        if (row.written == nullptr) {
            EXPECT_EQ(std::string(buf, sizeof buf), untouched);
        } else {
            const size_t length = std::strlen(row.written);
            EXPECT_EQ(std::string(buf, length + 1), std::string(row.written, length + 1));
            EXPECT_EQ(std::string(buf + length + 1, sizeof buf - length - 1), untouched.substr(length + 1));
        }
    }
    for (int slot : {7, 8, 9, 10}) CallSlot<void>(tray.Plugin(), slot, static_cast<char*>(nullptr), 100);
}

TEST(EndToEndPlugin, FixedAnswers) {
    HostedRuvoTray tray;
    ASSERT_TRUE(tray.Load());
    void* plugin = tray.Plugin();
    int notified = 5;
    CallSlot<void>(plugin, 3, static_cast<void*>(&notified));
    EXPECT_EQ(notified, 5);
    EXPECT_FALSE(CallSlot<bool>(plugin, 4));
    EXPECT_TRUE(CallSlot<bool>(plugin, 6));
    EXPECT_EQ(CallSlot<UINT>(plugin, 11), 2u);
    UINT first = 7, second = 7;
    CallSlot<void>(plugin, 12, &first, &second);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 1u);
    first = 7;
    CallSlot<void>(plugin, 12, &first, static_cast<UINT*>(nullptr));
    EXPECT_EQ(first, 0u);
    second = 7;
    CallSlot<void>(plugin, 12, static_cast<UINT*>(nullptr), &second);
    EXPECT_EQ(second, 1u);
    EXPECT_FALSE(CallSlot<bool>(plugin, 13));
    EXPECT_EQ(CallSlot<UINT>(plugin, 14), 0u);
    char info[16] = "untouched";
    UINT size = sizeof info;
    EXPECT_FALSE(CallSlot<bool>(plugin, 15, 1u, info, &size));
    EXPECT_STREQ(info, "untouched");
    EXPECT_EQ(size, sizeof info);
}

// Without "AvailablePlugins" nothing loads: Initialize answers false, and
// Create has no coexistence object to build on, so it makes and sends nothing.
TEST(EndToEndPlugin, WithoutAvailablePluginsNothingStarts) {
    TrayRun run(kAllThree);
    ASSERT_EQ(::RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Settings",
                                   "AvailablePlugins"),
              ERROR_SUCCESS);
    ASSERT_TRUE(run.tray.Load());
    UINT out = 9;
    EXPECT_FALSE(run.tray.Initialize(run.host.Access(), &out));
    EXPECT_EQ(out, 0u);
    EXPECT_FALSE(AnySampleLoaded(run.installation));
    out = 9;
    EXPECT_EQ(run.tray.Create(run.host.Access(), &out), nullptr);
    EXPECT_EQ(out, 1u);
    EXPECT_TRUE(run.host.Requests().empty());
    EXPECT_TRUE(run.End());
    EXPECT_TRUE(run.host.Requests().empty());
}

// A NULL access object: nothing is made and nothing reaches the host, so a
// Create with the host's access object still builds the whole tray.
TEST(EndToEndPlugin, CreateWithoutAccessObjectChangesNothing) {
    TrayRun run(kAllThree);
    ASSERT_TRUE(run.Initialize());
    UINT out = 9;
    EXPECT_EQ(run.tray.Create(nullptr, &out), nullptr);
    EXPECT_EQ(out, 1u);
    EXPECT_TRUE(run.host.Requests().empty());
    EXPECT_TRUE(run.watch.Messages().empty()) << "no sample was started";

    ASSERT_TRUE(run.Create());
    EXPECT_EQ(run.host.Requests().front().command, 33012u);
    EXPECT_TRUE(run.End());
}

// Registered PAN, WiMAX, WiFi: started WiFi, WiMAX, PAN; shut down in list
// order, each one deleted and unloaded before the next is shut down, all of
// them while the tray window still exists.
TEST(EndToEndPlugin, StartOrderIsFixedReleaseOrderIsTheRegistrys) {
    TrayRun run({{PLUGIN_TYPE_PAN, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_WIFI}, ""});
    std::vector<std::string> events;
    run.watch.onMessage = [&](const SampleMessage& arrived) {
        if (arrived.message == WM_CREATE) events.push_back(std::string(SampleName(arrived.sample)) + " starts");
        if (arrived.message != WM_DESTROY) return;
        std::string event = std::string(SampleName(arrived.sample)) + " shuts down; loaded:";
        for (const SampleSubPlugin& sample : kSampleSubPlugins) {
            if (::GetModuleHandleA(run.installation.SamplePath(sample.kind).c_str()) != nullptr) {
                event += std::string(" ") + sample.settingsName;
            }
        }
        if (::IsWindow(run.tray.Window())) event += "; tray window";
        events.push_back(event);
    };
    ASSERT_TRUE(run.Start());
    EXPECT_TRUE(run.End());
    EXPECT_EQ(events, (std::vector<std::string>{
                          "WiFi starts",
                          "WiMAX starts",
                          "PAN starts",
                          "PAN shuts down; loaded: WiFi WiMAX PAN; tray window",
                          "WiMAX shuts down; loaded: WiFi WiMAX; tray window",
                          "WiFi shuts down; loaded: WiFi; tray window",
                      }));
}

// Shutdown after Initialize alone releases the sub-plug-ins without any
// window to destroy; a second Shutdown finds nothing and answers true.
TEST(EndToEndPlugin, ShutdownWithoutCreateAndASecondShutdown) {
    TrayRun run(kAllThree);
    ASSERT_TRUE(run.Initialize());
    EXPECT_TRUE(run.tray.Shutdown(run.host.Access()));
    EXPECT_FALSE(AnySampleLoaded(run.installation));
    EXPECT_TRUE(run.watch.Messages().empty()) << "no window to destroy";
    EXPECT_TRUE(::IsWindow(run.host.Window()));
    EXPECT_TRUE(run.End()) << "a second Shutdown";
    EXPECT_TRUE(run.host.Requests().empty());
}

// The host that drops the object through slot 0 without Shutdown: the
// samples are shut down and unloaded, the tray window goes, as with Shutdown.
TEST(EndToEndPlugin, DeletingWithoutShutdownReleasesWhatExists) {
    TrayRun run(kAllThree);
    ASSERT_TRUE(run.Start());
    run.watch.Clear();
    run.tray.Delete();
    std::vector<std::string> destroyed;
    for (const SampleMessage& arrived : run.watch.Messages()) {
        if (arrived.message == WM_DESTROY) destroyed.push_back(SampleName(arrived.sample));
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"WiFi", "WiMAX", "PAN"}));
    EXPECT_FALSE(AnySampleLoaded(run.installation));
    EXPECT_FALSE(::IsWindow(run.tray.Window()));
    EXPECT_TRUE(run.tray.Free());
}

HANDLE CurrentActCtx() {
    HANDLE context = nullptr;
    ::GetCurrentActCtx(&context);
    if (context != nullptr) ::ReleaseActCtx(context);  // only its identity is wanted
    return context;
}

// Notes the activation context in force when the plug-in object's own
// requests reach the host.
class ContextNotingAccess : public CFrameworkAccess {
public:
    ContextNotingAccess(HWND host, std::vector<HANDLE>& contexts) : CFrameworkAccess(host), m_contexts(contexts) {}
    FrameworkResult ResizeWindow(int width, int height, HWND window) override {
        m_contexts.push_back(CurrentActCtx());
        return CFrameworkAccess::ResizeWindow(width, height, window);
    }

private:
    std::vector<HANDLE>& m_contexts;
};

std::vector<HANDLE>* g_keyContexts = nullptr;

LRESULT CALLBACK NotingKeyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && g_keyContexts != nullptr) g_keyContexts->push_back(CurrentActCtx());
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// Hands the tray window's object a key for a child of the tray window, as
// the host's message loop does; the tray's dialog handling passes the key to
// the child, which notes the activation context in force.
BOOL PreTranslateKeyForChild(CWnd* tray, HWND trayWindow, std::vector<HANDLE>& contexts) {
    const HWND child = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 0, 0, trayWindow, nullptr, nullptr, nullptr);
    ::SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotingKeyProcedure));
    g_keyContexts = &contexts;
    MSG key = {child, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    const BOOL translated = CallSlot<BOOL>(tray, 10, &key);  // PreTranslateMessage
    g_keyContexts = nullptr;
    ::DestroyWindow(child);
    return translated;
}

// The module's own activation context is in force while its operations run,
// the tray window's pre-translation among them, also inside the sub-plug-ins
// and windows they call, and only then; the deletion without Shutdown
// releases the sub-plug-ins in it too.
TEST(EndToEndPlugin, OperationsRunInTheModulesActivationContext) {
    for (bool shutdown : {true, false}) {
        SCOPED_TRACE(shutdown ? "Shutdown" : "slot 0 without Shutdown");
        std::vector<HANDLE> contexts;
        TrayRun run(kAllThree,
                    [&contexts](HWND window) { return std::make_unique<ContextNotingAccess>(window, contexts); });
        run.watch.onMessage = [&contexts](const SampleMessage& arrived) {
            if (arrived.message == WM_CREATE || arrived.message == WM_DESTROY) contexts.push_back(CurrentActCtx());
        };
        const HANDLE outside = CurrentActCtx();
        ASSERT_TRUE(run.Initialize());
        EXPECT_EQ(CurrentActCtx(), outside);
        ASSERT_TRUE(run.Create());
        EXPECT_EQ(CurrentActCtx(), outside);
        EXPECT_TRUE(PreTranslateKeyForChild(run.tray.WindowObject(), run.tray.Window(), contexts));
        EXPECT_EQ(CurrentActCtx(), outside);
        if (shutdown) {
            EXPECT_TRUE(run.tray.Shutdown(run.host.Access()));
        } else {
            run.tray.Delete();
        }
        EXPECT_EQ(CurrentActCtx(), outside);

        const char* const noted[] = {"ResizeWindow",       "WiFi WM_CREATE",  "WiMAX WM_CREATE", "PAN WM_CREATE",
                                     "pre-translated key", "WiFi WM_DESTROY", "WiMAX WM_DESTROY", "PAN WM_DESTROY"};
        ASSERT_EQ(contexts.size(), std::size(noted));
        EXPECT_NE(contexts[0], outside);
        EXPECT_NE(contexts[0], nullptr);
        for (size_t i = 0; i < contexts.size(); ++i) EXPECT_EQ(contexts[i], contexts[0]) << noted[i];
    }
}
}  // namespace
