/*
 * Turns a tray's state into plain text: a line for the icon, one for the tooltip, one for the
 * balloon when there is one, then the menu tree. RenderTray hands its one string stream to
 * RenderMenu, which passes it on through its recursion, so a submenu's lines follow directly below
 * its own entry, one indent deeper.
 */
#include "TrayRenderer.h"
#include <cstdio>
#include <sstream>
#include "BalloonDataObject.h"
#include "HostTray.h"
#include "MenuEntry.h"

namespace {
constexpr int INDENT = 4;

std::string VisibleText(const std::string& text) {
    std::string visible;
    for (size_t i = 0; i < text.size(); ++i) {
        // The ampersand is dropped and the character after it kept, so "O&ff" gives "Off" and
        // "a&&b" gives "a&b"; an ampersand at the very end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        visible += text[i];
    }
    return visible;
}

const char* Mark(const MenuEntry& entry) {
    const bool checked = (entry.state & MFS_CHECKED) != 0;
    if (entry.type & MFT_RADIOCHECK) return checked ? "(*) " : "( ) ";
    return checked ? "[x] " : "    ";
}

void RenderMenu(HMENU menu, int depth, std::ostringstream& out) {
    // The count is -1 for a handle that is no menu; the loop then writes nothing.
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MenuEntry entry = ReadMenuEntry(menu, position);
        out << std::string(static_cast<size_t>(depth * INDENT), ' ');
        if (entry.IsSeparator()) {
            out << "    ----\n";
            continue;
        }
        out << Mark(entry) << VisibleText(entry.text);
        if (entry.IsSubMenu()) out << " >";
        if (entry.state & MFS_DEFAULT) out << " (default)";
        if (entry.state & MFS_DISABLED) out << " (disabled)";
        out << '\n';
        if (entry.IsSubMenu()) RenderMenu(entry.subMenu, depth + 1, out);
    }
}

std::string IconLine(const CHostTray& tray) {
    if (tray.Icon() == nullptr) return tray.IconHidden() ? "none (hidden)" : "none";
    char text[40];
    std::snprintf(text, sizeof text, "0x%llx%s", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(tray.Icon())),
                  tray.IconHidden() ? " (hidden)" : "");
    return text;
}
}  // namespace

std::string RenderTray(const CHostTray& tray) {
    std::ostringstream out;
    out << "icon: " << IconLine(tray) << '\n';
    out << "tooltip: \"" << tray.Tooltip() << "\"\n";
    if (const CBalloonDataObject* balloon = tray.Balloon()) {
        out << "balloon: \"" << balloon->m_data.text1 << "\" \"" << balloon->m_data.text2 << "\"\n";
    }
    out << "menu:\n";
    RenderMenu(tray.Menu().Root(), 0, out);
    return out.str();
}
