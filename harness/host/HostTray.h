#pragma once
#include <windows.h>
#include <string>
#include "HostTrayMenu.h"

class CBalloonDataObject;

// What the host shows in the notification area: the icon (the sender's
// handle, never destroyed here), whether it is hidden, the tooltip, the
// balloon and the tray menu. A balloon record is the host's once received;
// it is released through its destructor slot with flag 1, so the module
// that made it frees it: when the next balloon comes, when the balloon is
// hidden, and with the tray.
class CHostTray {
public:
    CHostTray() = default;
    ~CHostTray();
    CHostTray(const CHostTray&) = delete;
    CHostTray& operator=(const CHostTray&) = delete;

    CHostTrayMenu& Menu() { return m_menu; }
    const CHostTrayMenu& Menu() const { return m_menu; }

    HICON Icon() const { return m_icon; }
    void SetIcon(HICON icon) { m_icon = icon; }
    bool IconHidden() const { return m_iconHidden; }
    void HideIcon(bool hide) { m_iconHidden = hide; }
    const std::string& Tooltip() const { return m_tooltip; }
    void SetTooltip(const char* text) { m_tooltip = text != nullptr ? text : ""; }

    void ShowBalloon(CBalloonDataObject* record);
    void HideBalloon();
    // The balloon shown now, or NULL.
    const CBalloonDataObject* Balloon() const { return m_balloon; }

private:
    CHostTrayMenu m_menu;
    HICON m_icon = nullptr;  // borrowed: the plug-in's icon
    bool m_iconHidden = false;
    std::string m_tooltip;
    CBalloonDataObject* m_balloon = nullptr;  // owned: released through slot 1 with flag 1
};
