/*
 * Flattens a menu tree into a list of entries, then compares, tests and describes those entries
 * one by one, so that two readings of a tray menu can be matched position by position.
 */
#include "TrayShape.h"

std::vector<MenuEntry> ReadTrayEntries(HMENU root) {
    std::vector<MenuEntry> entries;
    VisitMenuTree(root, [&](const MenuEntry& entry) {
        entries.push_back(entry);
        return false;
    });
    return entries;
}

// The menu handles must agree too, so a submenu rebuilt under another handle counts as a different
// shape even when its texts are the same.
bool SameShape(const MenuEntry& a, const MenuEntry& b) {
    return a.menu == b.menu && a.position == b.position && a.id == b.id && a.subMenu == b.subMenu &&
           (a.type & ~MFT_RADIOCHECK) == (b.type & ~MFT_RADIOCHECK) &&
           (a.state & MFS_DISABLED) == (b.state & MFS_DISABLED) && a.text == b.text;
}

bool IsMarked(const MenuEntry& entry) { return (entry.state & MFS_CHECKED) != 0; }

bool IsDefault(const MenuEntry& entry) { return (entry.state & MFS_DEFAULT) != 0; }

std::string DescribeEntry(const MenuEntry& entry) {
    if (entry.IsSeparator()) return "---- (separator)";
    const std::string text = "\"" + VisibleMenuText(entry.text) + "\"";
    if (entry.IsSubMenu()) return text + " >";
    return text + " [" + std::to_string(entry.id) + "]";
}

// When several items carry the id, the first in list order decides.
HMENU MenuHolding(const std::vector<MenuEntry>& entries, UINT id) {
    for (const MenuEntry& entry : entries) {
        if (entry.IsItem() && entry.id == id) return entry.menu;
    }
    return nullptr;
}
