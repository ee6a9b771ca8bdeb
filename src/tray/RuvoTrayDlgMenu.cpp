// The tray window's message map, the combined tray menu and the status
// display: whose tooltip, icon and default item the one tray icon shows.
#include "CString.h"
#include "CoexistSettingsMessage.h"
#include "Coexistence.h"
#include "FrameworkAccess.h"
#include "PluginContext.h"
#include "RuvoTrayDlg.h"
#include "resource.h"

namespace {
// Which sub-plug-ins an entry of the combined menu is inserted for.
enum class Needs { Always, WiFi, WiMax, Pan, WiFiOrPan };
enum class Entry { Item, SubMenu };

constexpr UINT kTopLevel = 0;   // as a parent: the top level, named by the empty text
constexpr UINT kSeparator = 0;  // as a label: a separator, the empty text with id 0

struct MenuStep {
    Needs needs;
    Entry entry;
    UINT parent;  // the string id that names the submenu, or kTopLevel
    UINT label;   // a string id, or kSeparator
    UINT id;
};

// Every entry is appended. The two counts are those of the entries that
// were inserted at the top level and into the radio submenu.
const MenuStep kCombinedMenu[] = {
    {Needs::WiFi, Entry::Item, kTopLevel, IDS_CONFIGURE_WIFI, ID_CONFIGURE_WIFI},
    {Needs::WiMax, Entry::Item, kTopLevel, IDS_CONFIGURE_WIMAX, ID_CONFIGURE_WIMAX},
    {Needs::Pan, Entry::Item, kTopLevel, IDS_CONFIGURE_PAN, ID_CONFIGURE_PAN},
    {Needs::Always, Entry::Item, kTopLevel, kSeparator, 0},
    {Needs::Always, Entry::SubMenu, kTopLevel, IDS_TURN_WIRELESS_ON_OFF, 0},
    {Needs::WiFiOrPan, Entry::Item, IDS_TURN_WIRELESS_ON_OFF, IDS_WIFI_ON, ID_WIFI_ON},
    {Needs::WiMax, Entry::Item, IDS_TURN_WIRELESS_ON_OFF, IDS_WIMAX_ON, ID_WIMAX_ON},
    {Needs::Always, Entry::Item, IDS_TURN_WIRELESS_ON_OFF, IDS_WIFI_WIMAX_ON, ID_WIFI_WIMAX_ON},
    {Needs::Always, Entry::Item, IDS_TURN_WIRELESS_ON_OFF, kSeparator, 0},
    {Needs::Always, Entry::Item, IDS_TURN_WIRELESS_ON_OFF, IDS_WIFI_WIMAX_OFF, ID_WIFI_WIMAX_OFF},
    {Needs::Always, Entry::Item, kTopLevel, kSeparator, 0},
    {Needs::Always, Entry::SubMenu, kTopLevel, IDS_SHOW_STATUS, 0},
    {Needs::WiFi, Entry::Item, IDS_SHOW_STATUS, IDS_WIFI_STATUS_ONLY, ID_SHOW_WIFI_STATUS},
    {Needs::WiMax, Entry::Item, IDS_SHOW_STATUS, IDS_WIMAX_STATUS_ONLY, ID_SHOW_WIMAX_STATUS},
    {Needs::Pan, Entry::Item, IDS_SHOW_STATUS, IDS_PAN_STATUS_ONLY, ID_SHOW_PAN_STATUS},
    {Needs::Always, Entry::Item, IDS_SHOW_STATUS, kSeparator, 0},
    {Needs::Always, Entry::Item, IDS_SHOW_STATUS, IDS_AUTOMATIC, ID_SHOW_STATUS_AUTO},
    {Needs::Always, Entry::Item, kTopLevel, kSeparator, 0},
    // The WiFi and WiMAX sub-plug-ins fill these two through their access objects.
    {Needs::WiFi, Entry::SubMenu, kTopLevel, IDS_CONNECT_WIFI, 0},
    {Needs::WiMax, Entry::SubMenu, kTopLevel, IDS_CONNECT_WIMAX, 0},
    {Needs::Pan, Entry::Item, kTopLevel, kSeparator, 0},
    {Needs::Pan, Entry::SubMenu, kTopLevel, IDS_PAN_SUBMENU, 0},
    {Needs::Pan, Entry::Item, IDS_PAN_SUBMENU, IDS_PAN_ENABLE, ID_PAN_ENABLE},
    {Needs::Pan, Entry::Item, IDS_PAN_SUBMENU, IDS_PAN_DISABLE, ID_PAN_DISABLE},
};

// A string id gives its text from the current resources; 0 the empty text.
CString TextOf(UINT stringId) {
    return stringId != 0 ? CString(MAKEINTRESOURCEA(stringId)) : CString("");
}

// The status submenu's items in the order their check marks are sent; each
// stands at the index of its display mode.
const UINT kStatusItems[] = {ID_SHOW_STATUS_AUTO, ID_SHOW_WIFI_STATUS, ID_SHOW_WIMAX_STATUS, ID_SHOW_PAN_STATUS};
constexpr UINT kStatusModes = sizeof kStatusItems / sizeof kStatusItems[0];

// Whose status the tray shows, and the item picked by a click on the icon.
struct ShownStatus {
    const CPluginContext* context;
    UINT defaultItem;
};

// A display mode that names one kind: 1 WiFi, 2 WiMAX, 3 PAN.
ShownStatus StatusOfKind(const CRuvoTrayDlg& tray, UINT mode) {
    switch (mode) {
    case TRAY_STATUS_WIFI_ONLY:
        return {tray.m_pWiFiPlugin, ID_CONFIGURE_WIFI};
    case TRAY_STATUS_WIMAX_ONLY:
        return {tray.m_pWiMaxPlugin, ID_CONFIGURE_WIMAX};
    default:
        return {tray.m_pPanPlugin, ID_CONFIGURE_PAN};
    }
}

// Automatic mode: an active WiFi radio shows WiFi, or PAN when no WiFi
// sub-plug-in is listed; any other active radio, PAN's own included, shows
// WiMAX. Which sub-plug-ins may set the tray themselves in between is
// another rule, which differs on purpose (CRuvoTrayFwkAccess::IsTrayOwner).
UINT ModeOfActiveRadio(const CRuvoTrayDlg& tray, UINT activeRadio) {
    if (activeRadio != PLUGIN_TYPE_WIFI) return TRAY_STATUS_WIMAX_ONLY;
    return tray.m_pWiFiPlugin != nullptr ? TRAY_STATUS_WIFI_ONLY : TRAY_STATUS_PAN_ONLY;
}

bool IsEmptyText(const char* text) { return text == nullptr || *text == '\0'; }
}  // namespace

BEGIN_MESSAGE_MAP(CRuvoTrayDlg, CDialog)
    ON_COMMAND(ID_WIFI_WIMAX_ON, &CRuvoTrayDlg::OnWiFiWiMaxOn)
    ON_COMMAND(ID_WIFI_WIMAX_OFF, &CRuvoTrayDlg::OnWiFiWiMaxOff)
    ON_COMMAND(ID_SHOW_WIFI_STATUS, &CRuvoTrayDlg::OnShowWiFiStatusOnly)
    ON_COMMAND(ID_SHOW_WIMAX_STATUS, &CRuvoTrayDlg::OnShowWiMaxStatusOnly)
    ON_COMMAND(ID_SHOW_PAN_STATUS, &CRuvoTrayDlg::OnShowPanStatusOnly)
    ON_COMMAND(ID_SHOW_STATUS_AUTO, &CRuvoTrayDlg::OnShowStatusAutomatic)
    ON_COMMAND(ID_ACTIVE_RADIO_CHANGED, &CRuvoTrayDlg::OnActiveRadioChanged)
    ON_REGISTERED_MESSAGE(WM_COEXIST_SETTINGS_CHANGED, &CRuvoTrayDlg::OnCoexistSettingsChanged)
END_MESSAGE_MAP()

// No sub-plug-in has a window yet, so the first refresh sends only the
// check marks and the default item.
BOOL CRuvoTrayDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BuildCombinedMenu();
    UpdateCombinedTray();
    return TRUE;
}

void CRuvoTrayDlg::BuildCombinedMenu() {
    if (m_pCoexistence == nullptr || m_pFrameworkAccess == nullptr || !m_pCoexistence->IsCoexistenceActive()) return;
    const bool wiFi = m_pWiFiPlugin != nullptr;
    const bool wiMax = m_pWiMaxPlugin != nullptr;
    const bool pan = m_pPanPlugin != nullptr;
    UINT topLevelEntries = 0;
    UINT radioEntries = 0;
    for (const MenuStep& step : kCombinedMenu) {
        const bool wanted = step.needs == Needs::Always || (step.needs == Needs::WiFi && wiFi) ||
                            (step.needs == Needs::WiMax && wiMax) || (step.needs == Needs::Pan && pan) ||
                            (step.needs == Needs::WiFiOrPan && (wiFi || pan));
        if (!wanted) continue;
        const CString parent = TextOf(step.parent);
        const CString label = TextOf(step.label);
        // The host's answer changes neither the sequence nor the counts.
        if (step.entry == Entry::SubMenu) {
            m_pFrameworkAccess->InsertTraySubMenu(parent, label, -1);
        } else {
            m_pFrameworkAccess->InsertTrayMenuItem(parent, label, step.id, -1);
        }
        if (step.parent == kTopLevel) ++topLevelEntries;
        if (step.parent == IDS_TURN_WIRELESS_ON_OFF) ++radioEntries;
    }
    m_pCoexistence->SetTopMenuPos(topLevelEntries);
    m_pCoexistence->SetRadioMenuPos(radioEntries);
}

void CRuvoTrayDlg::RemoveBothRadiosOnItem() {
    if (!m_pCoexistence->IsCoexistenceActive() || !m_pCoexistence->IsXORAdapter()) return;
    const UINT radioEntries = m_pCoexistence->GetRadioMenuPos();
    m_pFrameworkAccess->DeleteTrayMenuItem(static_cast<UINT>(ID_WIFI_WIMAX_ON));
    m_pCoexistence->SetRadioMenuPos(radioEntries - 1);
}

void CRuvoTrayDlg::UpdateCombinedTray() {
    if (!m_pCoexistence->IsCoexistenceActive()) return;
    ShownStatus shown = {nullptr, ID_CONFIGURE_WIFI};
    // A stored mode is not range-tested: one outside the table shows nothing.
    const UINT mode = m_pCoexistence->GetShowTrayStatus();
    if (mode < kStatusModes) {
        for (UINT item = 0; item < kStatusModes; ++item) {
            m_pFrameworkAccess->CheckTrayMenuItem(kStatusItems[item], item == mode ? TRUE : FALSE);
        }
        const UINT shownMode =
            mode == TRAY_STATUS_AUTOMATIC ? ModeOfActiveRadio(*this, m_pCoexistence->GetActiveRadio()) : mode;
        shown = StatusOfKind(*this, shownMode);
    }
    const char* tooltip = shown.context != nullptr ? shown.context->GetLastTrayText() : nullptr;
    const HICON icon = shown.context != nullptr ? shown.context->GetLastTrayIcon() : nullptr;
    if (!IsEmptyText(tooltip)) m_pFrameworkAccess->SetTrayText(tooltip);
    if (icon != nullptr) m_pFrameworkAccess->SetTrayIcon(icon);
    m_pFrameworkAccess->SetDefaultTrayMenuItem(shown.defaultItem);
}

// The tray is refreshed whether or not the choice could be stored.
void CRuvoTrayDlg::ShowStatus(UINT mode) {
    m_pCoexistence->SetShowTrayStatus(mode);
    UpdateCombinedTray();
}

void CRuvoTrayDlg::OnShowWiFiStatusOnly() { ShowStatus(TRAY_STATUS_WIFI_ONLY); }

void CRuvoTrayDlg::OnShowWiMaxStatusOnly() { ShowStatus(TRAY_STATUS_WIMAX_ONLY); }

void CRuvoTrayDlg::OnShowPanStatusOnly() { ShowStatus(TRAY_STATUS_PAN_ONLY); }

void CRuvoTrayDlg::OnShowStatusAutomatic() { ShowStatus(TRAY_STATUS_AUTOMATIC); }

void CRuvoTrayDlg::OnActiveRadioChanged() { UpdateCombinedTray(); }

// The message reached the sub-plug-in windows before the map dispatched it.
LRESULT CRuvoTrayDlg::OnCoexistSettingsChanged(WPARAM, LPARAM) {
    m_pCoexistence->ReloadShowTrayIcon();
    return 0;
}
