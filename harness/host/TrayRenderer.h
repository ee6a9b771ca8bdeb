#pragma once
#include <windows.h>
#include <functional>
#include <string>

class CHostTray;

// The tray as a user sees it, as text: the icon, the tooltip, a balloon
// when one is shown, then the menu as a tree, one entry a line, each
// submenu's entries indented under it, and the marks in a column of their
// own on the left. Mnemonic '&' markers are dropped.
//
//   icon: 0x1234            ("none", or "(hidden)" after the handle)
//   tooltip: "Connected"
//   balloon: "Title" "Text"
//   menu:
//       Open (default)
//   [x] Show status
//   (*) Automatic           (radio mark; "( )" for an unmarked radio item)
//       ----                (separator)
//       Connect >           (submenu)
//           Profile (disabled)
//   [x]     Home            (a marked item of the submenu)
std::string RenderTray(const CHostTray& tray);

// What a host that takes picks shows besides: each item's id after its text
// ("WiFi On [34787]"), and whose icon the tray shows ("0x1234 (WiFi)").
struct TrayRenderOptions {
    bool showIds = false;
    // The icon's owner, or the empty text when unknown.
    std::function<std::string(HICON icon)> nameIcon;
};

std::string RenderTray(const CHostTray& tray, const TrayRenderOptions& options);
