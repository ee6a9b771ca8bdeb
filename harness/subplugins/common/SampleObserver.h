#pragma once
#include <windows.h>

// How a test watches the sample sub-plug-ins' windows from outside: each
// sample DLL exports SetSampleObserver, and its window then reports every
// message that reaches its window procedure to the observer as it arrives,
// before acting on it. One observer may watch several samples, so it sees
// their messages in the order they came. NULL stops the reports.
typedef void (*SampleObserverFunc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
typedef void (*SetSampleObserverFunc)(SampleObserverFunc observer);

extern "C" void SetSampleObserver(SampleObserverFunc observer);

void ReportToSampleObserver(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
