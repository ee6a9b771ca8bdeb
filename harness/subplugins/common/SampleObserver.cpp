#include "SampleObserver.h"

namespace {
// One per sample DLL: each carries its own copy of this library.
SampleObserverFunc g_observer = nullptr;
}  // namespace

extern "C" void SetSampleObserver(SampleObserverFunc observer) { g_observer = observer; }

void ReportToSampleObserver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_observer != nullptr) g_observer(window, message, wParam, lParam);
}
