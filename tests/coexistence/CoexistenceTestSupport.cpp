/*
 * Builds the surroundings a coexistence object needs in a test: a list of plug-in contexts, a
 * window that counts notices, and direct access to registry values. The lists and the window
 * belong to the test and must outlive the object that points to them. Notices are posted, so they
 * count only once the message queue has been pumped. The registry helpers go straight to the
 * Windows API, so a test can check stored values without relying on the class it examines.
 */
#include "CoexistenceTestSupport.h"
#include "FakeWiMaxPlugin.h"
#include "MessagePump.h"

PluginList::PluginList(const std::vector<UINT>& kinds) {
    for (UINT kind : kinds) Append(kind);
}

void PluginList::Append(UINT kind) {
    // The contexts live on the heap, so growing the vector moves only the owning pointers and the
    // raw pointers in m_list stay valid.
    m_contexts.push_back(std::make_unique<CPluginContext>());
    m_contexts.back()->m_nType = kind;
    m_list.Add(m_contexts.back().get());
}

namespace {
constexpr const char* kNotifyWindowClass = "CoexistenceTestNotifyWindow";

void RegisterNotifyWindowClass(WNDPROC windowProc) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kNotifyWindowClass;
    RegisterClassA(&windowClass);  // already registered by an earlier window: fine
}
}  // namespace

NotifyWindow::NotifyWindow() {
    RegisterNotifyWindowClass(&NotifyWindow::WindowProc);
    const HWND hwnd = CreateWindowExA(0, kNotifyWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    // The window keeps this object's address, so the object must stay where it is. Messages sent
    // during creation arrive before this line and find no address.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    EXPECT_TRUE(m_wnd.Attach(hwnd));
    PumpMessages();
}

NotifyWindow::~NotifyWindow() {
    DestroyWindow(m_wnd.Detach());
}

int NotifyWindow::TakeNotices() {
    // Pumps first, since a notice still in the queue has not been counted yet.
    PumpMessages();
    const int notices = m_notices;
    m_notices = 0;
    return notices;
}

LRESULT CALLBACK NotifyWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        auto* self = reinterpret_cast<NotifyWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        EXPECT_EQ(WPARAM{40120}, wParam);
        EXPECT_EQ(0, lParam);
        if (self != nullptr) ++self->m_notices;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

std::optional<DWORD> QueryDword(HKEY hive, const char* key, const char* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(hive, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return std::nullopt;
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    const LONG result = RegQueryValueExA(handle, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(handle);
    // A missing value, one longer than four bytes and one of another type all give an empty
    // result, just as a missing key does.
    if (result != ERROR_SUCCESS || type != REG_DWORD) return std::nullopt;
    return value;
}

void SetDword(HKEY hive, const char* key, const char* name, DWORD value) {
    SetRawValue(hive, key, name, REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

void SetRawValue(HKEY hive, const char* key, const char* name, DWORD type, const std::string& bytes) {
    HKEY handle = nullptr;
    // A failed assertion leaves only this function; the calling test runs on, marked as failed.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(hive, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr));
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(handle, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                            static_cast<DWORD>(bytes.size())));
    RegCloseKey(handle);
}

void DeleteValue(HKEY hive, const char* key, const char* name) {
    RegDeleteKeyValueA(hive, key, name);
}

bool KeyExists(HKEY hive, const char* key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(hive, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    RegCloseKey(handle);
    return true;
}

void CoexistenceTest::SetUp() {
    IsolatedRegistry::Instance().Clear();
}

bool IsXORAdapterAfterAnswer(const std::string& text) {
    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX};
    plugins.At(1).m_pPlugin = new FakeWiMaxPlugin(text, true);
    // Declared after the list, so it is destroyed first, while the list still exists.
    CCoexistence coexistence(plugins.List());
    coexistence.Initialize();
    coexistence.DetectXORAdapter();
    return coexistence.IsXORAdapter();
}
