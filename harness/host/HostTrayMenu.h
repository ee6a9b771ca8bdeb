#pragma once
#include <windows.h>
#include <string>

// The host's tray menu, held as real Win32 menus. The host's rules:
// - A submenu is addressed by its text as given ('&' included), searched
//   depth first over the whole tree; the empty text is the top level.
// - Submenu names are unique in the tray: inserting a name that exists
//   anywhere succeeds and inserts nothing, so the existing one is reused.
// - Positions count a menu's entries from 0, separators included. On insert
//   a negative position (-1) or one past the end appends; elsewhere a
//   position must name an entry.
// - An item with id 0 and the empty text is a separator.
// - Items are addressed by id over the whole tree, the first depth first;
//   separators and submenu entries have no id.
// - Radio checks mark one item of a range of one menu and clear the others;
//   the range is given by ids, or by positions in a named submenu.
// - The tray has one default item at most.
// Whatever names no menu, entry or item fails and changes nothing.
class CHostTrayMenu {
public:
    CHostTrayMenu();
    ~CHostTrayMenu();
    CHostTrayMenu(const CHostTrayMenu&) = delete;
    CHostTrayMenu& operator=(const CHostTrayMenu&) = delete;

    HMENU Root() const { return m_root; }

    bool InsertItem(const char* submenu, const char* text, UINT id, int position);
    bool InsertSubMenu(const char* parent, const char* name, int position);
    bool DeleteSubMenu(const char* parent, const char* name);
    bool EnableSubMenu(const char* parent, const char* name, bool enable);
    bool EnableItemAt(const char* submenu, int position, bool enable);
    bool DeleteItemAt(const char* submenu, int position);
    bool EnableItem(UINT id, bool enable);
    bool DeleteItem(UINT id);
    bool RenameItem(UINT id, const char* text);
    bool CheckItem(UINT id, bool check);
    bool CheckRadioItems(UINT firstId, UINT lastId, UINT checkId);
    bool CheckRadioItemsAt(const char* submenu, int firstPosition, int lastPosition, int checkPosition);
    bool SetDefaultItem(UINT id);

    bool GetItemText(UINT id, std::string* text) const;
    // True for an enabled item: one that a user can pick.
    bool IsPickable(UINT id) const;

private:
    struct Place {
        HMENU menu;  // borrowed: m_root or one of its submenus
        int position;
    };

    HMENU FindMenu(const char* name) const;
    bool FindSubMenuEntry(const char* parent, const char* name, Place* place) const;
    bool FindEntryAt(const char* submenu, int position, Place* place) const;
    bool FindItem(UINT id, Place* place) const;

    HMENU m_root;  // owned: destroyed with its submenus by the destructor
};
