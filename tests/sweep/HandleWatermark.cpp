/*
 * Takes both figures by probing: a short-lived event shows which handle value comes next, and a
 * window walk counts straight into the result.
 */
#include "HandleWatermark.h"

namespace {
BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    ::EnumChildWindows(window, &CountWindow, count);
    return TRUE;
}
}  // namespace

HandleWatermark HandleWatermark::Now() {
    const HANDLE event = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    // Kept as a plain number; the handle itself is closed at once.
    HandleWatermark mark = {reinterpret_cast<uintptr_t>(event), 0};
    ::CloseHandle(event);
    ::EnumThreadWindows(::GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&mark.threadWindows));
    return mark;
}

void PrintTo(const HandleWatermark& mark, std::ostream* out) {
    *out << "next kernel handle " << mark.nextKernelHandle << ", " << mark.threadWindows << " windows";
}
