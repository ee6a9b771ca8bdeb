#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "MenuEntry.h"

// The host's tray menu as the soak compares it from step to step: every
// entry depth first (as VisitMenuTree visits them).
std::vector<MenuEntry> ReadTrayEntries(HMENU root);

// The same entry in the same place: menu, position, id, submenu, type
// without its radio mark, enabled or not, and text. Check, radio and
// default marks may differ.
bool SameShape(const MenuEntry& a, const MenuEntry& b);

bool IsMarked(const MenuEntry& entry);
bool IsDefault(const MenuEntry& entry);

// "WiFi On [34787]", "---- (separator)", "Connect WiFi >".
std::string DescribeEntry(const MenuEntry& entry);

// The menu that holds the item of this id, or NULL.
HMENU MenuHolding(const std::vector<MenuEntry>& entries, UINT id);
