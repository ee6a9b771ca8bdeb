/*
 * Counts the WiFi-on commands that the message map delivers, and claims key presses for its own
 * handle by answering TRUE, which keeps them from being dispatched.
 */
#include "SampleTrayWnd.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CSampleTrayWnd, CWnd)
    ON_COMMAND(ID_WIFI_ON, &CSampleTrayWnd::OnWiFiOn)
END_MESSAGE_MAP()

BOOL CSampleTrayWnd::Create() {
    return CreateEx(0, nullptr, "Sample Tray", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr);
}

BOOL CSampleTrayWnd::PreTranslateMessage(MSG* pMsg) {
    return pMsg->hwnd == m_hWnd && pMsg->message == WM_KEYDOWN;
}

void CSampleTrayWnd::OnWiFiOn() { ++m_radioOnCount; }
