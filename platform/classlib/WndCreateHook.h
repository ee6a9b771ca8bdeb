#pragma once
#include <windows.h>

class CWnd;

// While it lives, the next window that this thread creates is attached to the
// given object and subclassed before it receives its first message, so
// creation messages (WM_NCCREATE, WM_INITDIALOG, ...) already reach the map.
// A window that cannot be attached (no memory) is not created.
// Scopes nest: an inner creation during an outer one gets its own hook.
class CWndCreateHook {
public:
    explicit CWndCreateHook(CWnd* wnd);
    ~CWndCreateHook();
    CWndCreateHook(const CWndCreateHook&) = delete;
    CWndCreateHook& operator=(const CWndCreateHook&) = delete;

    bool IsInstalled() const { return m_hHook != nullptr; }

private:
    static LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hHook;           // owned: unhooked by the destructor
    CWnd* m_pOuterPending;   // borrowed: an outer scope's window, restored by the destructor
};
