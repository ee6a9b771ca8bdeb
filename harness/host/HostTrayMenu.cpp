#include "HostTrayMenu.h"
#include "MenuEntry.h"

namespace {
std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

bool IsEnabled(const MenuEntry& entry) { return (entry.state & MFS_DISABLED) == 0; }

UINT InsertPosition(HMENU menu, int position) {
    const int count = ::GetMenuItemCount(menu);
    return static_cast<UINT>(position < 0 || position > count ? count : position);
}

bool InsertEntry(HMENU menu, int position, MENUITEMINFOA& info) {
    info.cbSize = sizeof info;
    return ::InsertMenuItemA(menu, InsertPosition(menu, position), TRUE, &info) != FALSE;
}

bool Enable(HMENU menu, int position, bool enable) {
    const UINT flags = MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED);
    return ::EnableMenuItem(menu, static_cast<UINT>(position), flags) != -1;
}

bool Delete(HMENU menu, int position) {
    return ::DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION) != FALSE;
}

// Marks the radio item as Windows documents CheckMenuRadioItem: the marked
// entry becomes a checked radio item, the others of the range lose both the
// check and the radio type (Wine keeps the type, so the host does it
// itself). Checked first so that a failing request changes nothing.
bool CheckRadioAt(HMENU menu, int first, int last, int check) {
    const int count = ::GetMenuItemCount(menu);
    if (first < 0 || first > last || last >= count || check < first || check > last) return false;
    if (ReadMenuEntry(menu, check).IsSeparator()) return false;
    for (int position = first; position <= last; ++position) {
        const MenuEntry entry = ReadMenuEntry(menu, position);
        if (entry.IsSeparator()) continue;
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        const bool marked = position == check;
        info.fType = marked ? entry.type | MFT_RADIOCHECK : entry.type & ~MFT_RADIOCHECK;
        info.fState = marked ? entry.state | MFS_CHECKED : entry.state & ~MFS_CHECKED;
        ::SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
    }
    return true;
}

// A user reaches an item only through enabled submenu entries.
bool HasPickableItem(HMENU menu, UINT id) {
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MenuEntry entry = ReadMenuEntry(menu, position);
        if (!IsEnabled(entry)) continue;
        if (entry.IsItem() && entry.id == id) return true;
        if (entry.IsSubMenu() && HasPickableItem(entry.subMenu, id)) return true;
    }
    return false;
}
}  // namespace

CHostTrayMenu::CHostTrayMenu() : m_root(::CreatePopupMenu()) {}

CHostTrayMenu::~CHostTrayMenu() { ::DestroyMenu(m_root); }

HMENU CHostTrayMenu::FindMenu(const char* name) const {
    const std::string wanted = TextOf(name);
    if (wanted.empty()) return m_root;
    HMENU found = nullptr;
    VisitMenuTree(m_root, [&](const MenuEntry& entry) {
        if (entry.IsSubMenu() && entry.text == wanted) found = entry.subMenu;
        return found != nullptr;
    });
    return found;
}

bool CHostTrayMenu::FindSubMenuEntry(const char* parent, const char* name, Place* place) const {
    HMENU menu = FindMenu(parent);
    if (menu == nullptr) return false;
    const std::string wanted = TextOf(name);
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MenuEntry entry = ReadMenuEntry(menu, position);
        if (entry.IsSubMenu() && entry.text == wanted) {
            *place = {menu, position};
            return true;
        }
    }
    return false;
}

bool CHostTrayMenu::FindEntryAt(const char* submenu, int position, Place* place) const {
    HMENU menu = FindMenu(submenu);
    if (menu == nullptr || position < 0 || position >= ::GetMenuItemCount(menu)) return false;
    *place = {menu, position};
    return true;
}

bool CHostTrayMenu::FindItem(UINT id, Place* place) const {
    return VisitMenuTree(m_root, [&](const MenuEntry& entry) {
        if (!entry.IsItem() || entry.id != id) return false;
        *place = {entry.menu, entry.position};
        return true;
    });
}

bool CHostTrayMenu::InsertItem(const char* submenu, const char* text, UINT id, int position) {
    HMENU menu = FindMenu(submenu);
    if (menu == nullptr) return false;
    std::string label = TextOf(text);
    MENUITEMINFOA info = {};
    if (id == 0 && label.empty()) {
        info.fMask = MIIM_FTYPE;
        info.fType = MFT_SEPARATOR;
    } else {
        info.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE;
        info.fType = MFT_STRING;
        info.wID = id;
        info.dwTypeData = &label[0];
    }
    return InsertEntry(menu, position, info);
}

bool CHostTrayMenu::InsertSubMenu(const char* parent, const char* name, int position) {
    HMENU menu = FindMenu(parent);
    if (menu == nullptr) return false;
    if (FindMenu(name) != nullptr) return true;
    std::string label = TextOf(name);
    MENUITEMINFOA info = {};
    info.fMask = MIIM_SUBMENU | MIIM_STRING;
    info.hSubMenu = ::CreatePopupMenu();
    info.dwTypeData = &label[0];
    if (InsertEntry(menu, position, info)) return true;
    ::DestroyMenu(info.hSubMenu);
    return false;
}

bool CHostTrayMenu::DeleteSubMenu(const char* parent, const char* name) {
    Place place;
    return FindSubMenuEntry(parent, name, &place) && Delete(place.menu, place.position);
}

bool CHostTrayMenu::EnableSubMenu(const char* parent, const char* name, bool enable) {
    Place place;
    return FindSubMenuEntry(parent, name, &place) && Enable(place.menu, place.position, enable);
}

bool CHostTrayMenu::EnableItemAt(const char* submenu, int position, bool enable) {
    Place place;
    return FindEntryAt(submenu, position, &place) && Enable(place.menu, place.position, enable);
}

bool CHostTrayMenu::DeleteItemAt(const char* submenu, int position) {
    Place place;
    return FindEntryAt(submenu, position, &place) && Delete(place.menu, place.position);
}

bool CHostTrayMenu::EnableItem(UINT id, bool enable) {
    Place place;
    return FindItem(id, &place) && Enable(place.menu, place.position, enable);
}

bool CHostTrayMenu::DeleteItem(UINT id) {
    Place place;
    return FindItem(id, &place) && Delete(place.menu, place.position);
}

bool CHostTrayMenu::RenameItem(UINT id, const char* text) {
    Place place;
    if (!FindItem(id, &place)) return false;
    std::string label = TextOf(text);
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = &label[0];
    return ::SetMenuItemInfoA(place.menu, static_cast<UINT>(place.position), TRUE, &info) != FALSE;
}

bool CHostTrayMenu::CheckItem(UINT id, bool check) {
    Place place;
    if (!FindItem(id, &place)) return false;
    const UINT flags = MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED);
    return ::CheckMenuItem(place.menu, static_cast<UINT>(place.position), flags) != static_cast<DWORD>(-1);
}

bool CHostTrayMenu::CheckRadioItems(UINT firstId, UINT lastId, UINT checkId) {
    Place first, last, check;
    if (!FindItem(firstId, &first) || !FindItem(lastId, &last) || !FindItem(checkId, &check)) return false;
    if (first.menu != last.menu || check.menu != first.menu) return false;
    return CheckRadioAt(first.menu, first.position, last.position, check.position);
}

bool CHostTrayMenu::CheckRadioItemsAt(const char* submenu, int firstPosition, int lastPosition, int checkPosition) {
    HMENU menu = FindMenu(submenu);
    return menu != nullptr && CheckRadioAt(menu, firstPosition, lastPosition, checkPosition);
}

bool CHostTrayMenu::SetDefaultItem(UINT id) {
    Place place;
    if (!FindItem(id, &place)) return false;
    ::SetMenuDefaultItem(m_root, static_cast<UINT>(-1), TRUE);
    VisitMenuTree(m_root, [](const MenuEntry& entry) {
        if (entry.IsSubMenu()) ::SetMenuDefaultItem(entry.subMenu, static_cast<UINT>(-1), TRUE);
        return false;
    });
    return ::SetMenuDefaultItem(place.menu, static_cast<UINT>(place.position), TRUE) != FALSE;
}

bool CHostTrayMenu::GetItemText(UINT id, std::string* text) const {
    Place place;
    if (!FindItem(id, &place)) return false;
    *text = ReadMenuEntry(place.menu, place.position).text;
    return true;
}

bool CHostTrayMenu::IsPickable(UINT id) const { return HasPickableItem(m_root, id); }
