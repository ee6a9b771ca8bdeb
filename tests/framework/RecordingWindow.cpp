/*
 * Creates a window that is never shown and routes its messages to the C++ object stored in its
 * user data. A framework message is first recorded with a copy of the attached block, then handed
 * to the answer function if one is set. Everything else goes to the default procedure.
 */
#include "RecordingWindow.h"

namespace {
const char CLASS_NAME[] = "RuvoTestRecordingWindow";

void RegisterOnce(WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = CLASS_NAME;
    ::RegisterClassA(&windowClass);  // fails harmlessly when already registered
}
}  // namespace

RecordingWindow::RecordingWindow() : m_frameworkMessage(::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME)) {
    // Recording must not allocate: tests count the allocations of a request.
    deliveries.reserve(64);
    RegisterOnce(WindowProc);
    m_window = ::CreateWindowExA(0, CLASS_NAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

RecordingWindow::~RecordingWindow() { ::DestroyWindow(m_window); }

LRESULT CALLBACK RecordingWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<RecordingWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages sent while CreateWindowExA runs arrive before the user data is set, so self is
    // still null.
    if (self == nullptr || message != self->m_frameworkMessage || self->m_access == nullptr) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    self->deliveries.push_back({static_cast<UINT>(lParam), wParam, BytesOf(*self->m_access)});
    if (self->m_answer) self->m_answer(*self->m_access, static_cast<UINT>(lParam), wParam);
    return 0;
}
