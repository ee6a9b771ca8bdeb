#pragma once
#include <windows.h>

// The floor's receiver: a window that returns at once from the framework
// message, counting it and nothing more.
class FloorWindow {
public:
    FloorWindow();
    ~FloorWindow();
    FloorWindow(const FloorWindow&) = delete;
    FloorWindow& operator=(const FloorWindow&) = delete;

    HWND Handle() const { return m_window; }
    UINT Message() const { return m_message; }
    long Deliveries() const { return m_deliveries; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window;
    UINT m_message;
    long m_deliveries = 0;
};
