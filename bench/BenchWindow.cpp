/*
 * Registers the class, creates a top-level window that is never shown, and stores the owner in its
 * user data for OwnerOf to read back.
 */
#include "BenchWindow.h"

HWND CreateOwnedWindow(const char* className, WNDPROC procedure, void* owner) {
    WNDCLASSA windowClass = {};
    // A later call with the same class name keeps the procedure of the first registration.
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    ::RegisterClassA(&windowClass);  // fails harmlessly when already registered
    HWND window = ::CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return window;
}
