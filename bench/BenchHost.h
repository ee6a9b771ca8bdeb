#pragma once
#include <windows.h>
#include "FrameworkAccess.h"

// The host's side of the channel: a window and the host's access object
// built on it. The window answers every framework request through the
// receiving side's accessors, keeping no tray model: it reads what the
// request carries, answers the parent window (itself) and the task-tray
// mode, takes over a balloon record and answers success. So a figure shows
// the cost of the module and the channel, not that of a host's own work.
class BenchHost {
public:
    // What the requests last carried, as the receiving side read it.
    struct LastRequest {
        char menuName[FWK_SHORT_TEXT];
        char subMenuName[FWK_SHORT_TEXT];
        char itemText[FWK_SHORT_TEXT];
        char tooltip[FWK_LONG_TEXT];
        UINT itemId;
        int position;
    };

    BenchHost();
    ~BenchHost();
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    CFrameworkAccess& Access() { return m_access; }
    HWND Window() const { return m_window; }
    // What a host's message loop does next: delivers every message posted
    // to this thread until none is left.
    void DeliverPostedMessages();

    // Requests with that command code received so far.
    long Count(UINT command) const;
    const LastRequest& Last() const { return m_last; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Answer(UINT command, WPARAM wParam);

    // The window first: the access object is built on it.
    HWND m_window;
    UINT m_message;
    CFrameworkAccess m_access;
    long m_counts[64] = {};
    LastRequest m_last = {};
};
