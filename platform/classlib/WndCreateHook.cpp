#include "WndCreateHook.h"
#include "CWnd.h"

namespace {
// The object waiting for this thread's next window, kept in a slot of the
// system's thread-local storage that is given back when the module goes.
// Not thread_local: that runs through the posix thread runtime, whose
// per-thread state a DLL never gives back, so that every load and free of
// the DLL would lose a TLS index and four kernel handles.
class PendingWindowSlot {
public:
    PendingWindowSlot() : m_index(::TlsAlloc()) {}
    ~PendingWindowSlot() { ::TlsFree(m_index); }
    PendingWindowSlot(const PendingWindowSlot&) = delete;
    PendingWindowSlot& operator=(const PendingWindowSlot&) = delete;

    CWnd* Get() const { return static_cast<CWnd*>(::TlsGetValue(m_index)); }
    void Set(CWnd* wnd) const { ::TlsSetValue(m_index, wnd); }

private:
    DWORD m_index;
};

const PendingWindowSlot g_pendingWindow;
}  // namespace

CWndCreateHook::CWndCreateHook(CWnd* wnd)
    : m_hHook(::SetWindowsHookExA(WH_CBT, &CbtFilterHook, nullptr, ::GetCurrentThreadId())),
      m_pOuterPending(g_pendingWindow.Get()) {
    if (m_hHook != nullptr) g_pendingWindow.Set(wnd);
}

CWndCreateHook::~CWndCreateHook() {
    if (m_hHook == nullptr) return;
    ::UnhookWindowsHookEx(m_hHook);
    g_pendingWindow.Set(m_pOuterPending);
}

LRESULT CALLBACK CWndCreateHook::CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = g_pendingWindow.Get();
    if (code == HCBT_CREATEWND && wnd != nullptr) {
        g_pendingWindow.Set(nullptr);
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
