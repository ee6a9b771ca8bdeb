#include "TrayPick.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>
#include "HostTrayMenu.h"
#include "MenuEntry.h"

namespace {
bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// An id too large for an item's names none.
bool IdOf(const std::string& digits, UINT* id) {
    errno = 0;
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 10);
    *id = static_cast<UINT>(value);
    return errno == 0 && value <= UINT_MAX;
}

bool Labelled(const MenuEntry& entry, const std::string& label) {
    return entry.text == label || VisibleMenuText(entry.text) == label;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

bool FindPickedItem(const CHostTrayMenu& menu, const std::string& pick, UINT* id, std::string* error) {
    const bool byId = IsNumber(pick);
    UINT wantedId = 0;
    const bool validId = byId && IdOf(pick, &wantedId);
    std::set<UINT> ids;
    bool submenu = false;
    VisitMenuTree(menu.Root(), [&](const MenuEntry& entry) {
        const bool named = byId ? validId && entry.id == wantedId : Labelled(entry, pick);
        if (entry.IsItem() && named) ids.insert(entry.id);
        if (entry.IsSubMenu() && !byId && Labelled(entry, pick)) submenu = true;
        return false;
    });
    if (ids.size() == 1) {
        *id = *ids.begin();
        return true;
    }
    if (ids.size() > 1) {
        *error = "pick " + Quoted(pick) + " names " + std::to_string(ids.size()) + " items: pick one by its id";
    } else if (submenu) {
        *error = "pick " + Quoted(pick) + " opens a submenu: pick one of its items";
    } else {
        *error = "unknown pick " + Quoted(pick) + ": no item of the tray menu has that " + (byId ? "id" : "label");
    }
    return false;
}
