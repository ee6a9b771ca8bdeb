#pragma once
#include <windows.h>
#include <string>

// One entry of a Win32 menu, read by position.
struct MenuEntry {
    HMENU menu;  // borrowed
    int position;
    UINT id;
    HMENU subMenu;  // borrowed: NULL unless the entry opens a submenu
    UINT type;      // MFT_...
    UINT state;     // MFS_...
    std::string text;

    bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
    bool IsSubMenu() const { return subMenu != nullptr; }
    // Items are addressed by id; separators and submenu entries have none.
    bool IsItem() const { return !IsSeparator() && !IsSubMenu(); }
};

MenuEntry ReadMenuEntry(HMENU menu, int position);

// The text as a user sees it: each mnemonic '&' dropped, "&&" shown as '&'.
std::string VisibleMenuText(const std::string& text);

// Visits every entry of the tree depth first, a submenu's entries right
// after the entry that opens it, until visit answers true. True when it did.
template <class Visit>
bool VisitMenuTree(HMENU menu, Visit&& visit) {
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MenuEntry entry = ReadMenuEntry(menu, position);
        if (visit(entry)) return true;
        if (entry.IsSubMenu() && VisitMenuTree(entry.subMenu, visit)) return true;
    }
    return false;
}
