#pragma once
#include <windows.h>
#include <string>

class CHostTrayMenu;

// The item of the tray menu that a user's pick names. A pick of digits is an
// id; any other is a label, equal to an item's text either as shown (without
// its '&' markers) or as the plug-in gave it, letter case counting. False
// with a one-line error when no item, or more than one, answers to it.
bool FindPickedItem(const CHostTrayMenu& menu, const std::string& pick, UINT* id, std::string* error);
