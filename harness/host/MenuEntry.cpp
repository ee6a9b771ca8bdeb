#include "MenuEntry.h"

MenuEntry ReadMenuEntry(HMENU menu, int position) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STATE;
    ::GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
    MenuEntry entry{menu, position, info.wID, info.hSubMenu, info.fType, info.fState, {}};
    char text[256] = {};
    if (!entry.IsSeparator()) ::GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    entry.text = text;
    return entry;
}

std::string VisibleMenuText(const std::string& text) {
    std::string visible;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        visible += text[i];
    }
    return visible;
}
