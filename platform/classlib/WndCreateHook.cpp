#include "WndCreateHook.h"
#include "CWnd.h"

namespace {
// The object waiting for this thread's next window.
thread_local CWnd* t_pWndInit = nullptr;
}  // namespace

CWndCreateHook::CWndCreateHook(CWnd* wnd)
    : m_hHook(::SetWindowsHookExA(WH_CBT, &CbtFilterHook, nullptr, ::GetCurrentThreadId())),
      m_pOuterPending(t_pWndInit) {
    if (m_hHook != nullptr) t_pWndInit = wnd;
}

CWndCreateHook::~CWndCreateHook() {
    if (m_hHook == nullptr) return;
    ::UnhookWindowsHookEx(m_hHook);
    t_pWndInit = m_pOuterPending;
}

LRESULT CALLBACK CWndCreateHook::CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && t_pWndInit != nullptr) {
        CWnd* wnd = t_pWndInit;
        t_pWndInit = nullptr;
        // A window that its object cannot take (no memory for the map) is
        // not created; no exception may unwind through the system's frames.
        try {
            wnd->SubclassNewWindow(reinterpret_cast<HWND>(wParam));
        } catch (...) {
            return 1;
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
