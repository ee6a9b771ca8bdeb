#pragma once
#include <windows.h>
#include <string>

class CHostTray;

// The sample whose stock icon this is ("WiFi", "WiMAX", "PAN"), or empty.
std::string SampleIconOwner(HICON icon);

// The tray as the demo shows it: each item with its id, by which it can be
// picked, and the icon named by the sample that shows it.
std::string ShowDemoTray(const CHostTray& tray);
