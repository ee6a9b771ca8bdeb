/*
 * Gives the floor a window that counts the registered framework message without reading its
 * parameters and leaves everything else to the default procedure.
 */
#include "FloorWindow.h"
#include "BenchWindow.h"
#include "FrameworkTypes.h"

FloorWindow::FloorWindow()
    : m_window(CreateOwnedWindow("RuvoBenchFloor", WindowProc, this)),
      m_message(::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME)) {}

FloorWindow::~FloorWindow() { ::DestroyWindow(m_window); }

LRESULT CALLBACK FloorWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    FloorWindow* floor = OwnerOf<FloorWindow>(window);
    // The owner is null during creation, when m_message has no value yet.
    if (floor == nullptr || message != floor->m_message) return ::DefWindowProcA(window, message, wParam, lParam);
    ++floor->m_deliveries;
    return 0;
}
