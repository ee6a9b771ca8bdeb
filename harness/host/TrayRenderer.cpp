#include "TrayRenderer.h"
#include <cstdio>
#include <sstream>
#include "BalloonDataObject.h"
#include "HostTray.h"
#include "MenuEntry.h"

namespace {
constexpr int INDENT = 4;

const char* Mark(const MenuEntry& entry) {
    const bool checked = (entry.state & MFS_CHECKED) != 0;
    if (entry.type & MFT_RADIOCHECK) return checked ? "(*) " : "( ) ";
    return checked ? "[x] " : "    ";
}

void RenderMenu(HMENU menu, int depth, const TrayRenderOptions& options, std::ostringstream& out) {
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const MenuEntry entry = ReadMenuEntry(menu, position);
        // The mark stands in a column of its own, so it never takes the
        // place of a submenu's indentation.
        const std::string indentation(static_cast<size_t>(depth * INDENT), ' ');
        if (entry.IsSeparator()) {
            out << "    " << indentation << "----\n";
            continue;
        }
        out << Mark(entry) << indentation << VisibleMenuText(entry.text);
        if (entry.IsSubMenu()) out << " >";
        if (options.showIds && entry.IsItem()) out << " [" << entry.id << ']';
        if (entry.state & MFS_DEFAULT) out << " (default)";
        if (entry.state & MFS_DISABLED) out << " (disabled)";
        out << '\n';
        if (entry.IsSubMenu()) RenderMenu(entry.subMenu, depth + 1, options, out);
    }
}

std::string IconLine(const CHostTray& tray, const TrayRenderOptions& options) {
    if (tray.Icon() == nullptr) return tray.IconHidden() ? "none (hidden)" : "none";
    char text[40];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(tray.Icon())));
    std::string line = text;
    const std::string owner = options.nameIcon ? options.nameIcon(tray.Icon()) : std::string();
    if (!owner.empty()) line += " (" + owner + ")";
    if (tray.IconHidden()) line += " (hidden)";
    return line;
}
}  // namespace

std::string RenderTray(const CHostTray& tray) { return RenderTray(tray, TrayRenderOptions()); }

std::string RenderTray(const CHostTray& tray, const TrayRenderOptions& options) {
    std::ostringstream out;
    out << "icon: " << IconLine(tray, options) << '\n';
    out << "tooltip: \"" << tray.Tooltip() << "\"\n";
    if (const CBalloonDataObject* balloon = tray.Balloon()) {
        out << "balloon: \"" << balloon->m_data.text1 << "\" \"" << balloon->m_data.text2 << "\"\n";
    }
    out << "menu:\n";
    RenderMenu(tray.Menu().Root(), 0, options, out);
    return out.str();
}
