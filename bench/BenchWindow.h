#pragma once
#include <windows.h>

// A hidden window of a class of its own, whose procedure finds its owner in
// GWLP_USERDATA (NULL during creation).
HWND CreateOwnedWindow(const char* className, WNDPROC procedure, void* owner);

template <class Owner>
Owner* OwnerOf(HWND window) {
    return reinterpret_cast<Owner*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}
