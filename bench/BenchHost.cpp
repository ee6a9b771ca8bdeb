/*
 * Plays the host on a window of its own. A framework request reaches WindowProc as the registered
 * message with its command code in lParam; Answer then reads the fields through the access object,
 * writes any reply back into it, counts the command and reports success. Count and Last let a
 * figure check afterwards what arrived. Posted messages, unlike sent ones, wait until
 * DeliverPostedMessages runs.
 */
#include "BenchHost.h"
#include <cstring>
#include "BalloonDataObject.h"
#include "BenchWindow.h"

namespace {
// Command codes run from 33002 to 33047.
constexpr UINT kFirstCommand = 33000;

// Whole fields: the access object ends every text inside its field.
template <size_t N>
void CopyField(char (&kept)[N], const char* field) {
    std::memcpy(kept, field, N);
}
}  // namespace

BenchHost::BenchHost()
    : m_window(CreateOwnedWindow("RuvoBenchHost", WindowProc, this)),
      m_message(::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME)),
      m_access(m_window) {}

BenchHost::~BenchHost() { ::DestroyWindow(m_window); }

void BenchHost::DeliverPostedMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

long BenchHost::Count(UINT command) const {
    // The unsigned difference turns a code below 33000 into a huge index, so one comparison
    // rejects both ends. Code 33047 gives index 47, inside the 64 counters.
    const UINT index = command - kFirstCommand;
    return index < sizeof m_counts / sizeof m_counts[0] ? m_counts[index] : 0;
}

LRESULT CALLBACK BenchHost::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    BenchHost* host = OwnerOf<BenchHost>(window);
    // While the window is being created it has no owner yet and m_message has no value, so the
    // null check must come first.
    if (host == nullptr || message != host->m_message) return ::DefWindowProcA(window, message, wParam, lParam);
    host->Answer(static_cast<UINT>(lParam), wParam);
    return 0;
}

void BenchHost::Answer(UINT command, WPARAM wParam) {
    CFrameworkAccess& a = m_access;
    switch (command) {
        case FWK_CMD_SET_TRAY_TEXT: CopyField(m_last.tooltip, a.GetTooltipText()); break;
        case FWK_CMD_INSERT_TRAY_MENU_ITEM_4:
            CopyField(m_last.menuName, a.GetMenuName());
            CopyField(m_last.itemText, a.GetItemText());
            m_last.itemId = a.GetItemId();
            m_last.position = a.GetPosition();
            break;
        case FWK_CMD_INSERT_TRAY_SUB_MENU:
            CopyField(m_last.menuName, a.GetMenuName());
            CopyField(m_last.subMenuName, a.GetSubMenuName());
            m_last.position = a.GetPosition();
            break;
        case FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM: m_last.itemId = a.GetItemId(); break;
        case FWK_CMD_PARENT_WINDOW: a.SetParentWindow(m_window); break;
        case FWK_CMD_IS_TASK_TRAY_OPERATING_MODE: a.SetTaskTrayMode(1); break;
        // The record is the host's once sent.
        case FWK_CMD_SET_TRAY_BALLOON:
            if (wParam != 0) reinterpret_cast<CBalloonDataObject*>(wParam)->ScalarDeletingDestructor(1);
            break;
        default: break;
    }
    // Commands without a case of their own also get here, so they are counted and answered with
    // success too.
    const UINT index = command - kFirstCommand;
    if (index < sizeof m_counts / sizeof m_counts[0]) ++m_counts[index];
    a.SetResult(FWK_S_SUCCESS);
}
