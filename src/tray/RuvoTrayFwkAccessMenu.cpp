// How the access object folds a sub-plug-in's tray menu into the combined
// one: labels given as string ids are resolved, the sub-plug-in's names are
// replaced by the combined menu's, a few entries go to fixed positions and
// radio check marks go to the shared radio submenu.
#include "RuvoTrayFwkAccess.h"
#include "Coexistence.h"
#include "PluginContext.h"
#include "TrayMenuPositions.h"
#include "resource.h"

UINT g_nWiMaxOnItemPos = WIMAX_ON_ITEM_POS_ALONE;

namespace {
// Where the WiFi sub-plug-in's ID_WIFI_ON_11A_OFF goes: right after ID_WIFI_ON.
constexpr int WIFI_ON_11A_OFF_ITEM_POS = 1;
// Positions of ID_WIFI_ON and ID_WIFI_ON_11A_OFF in the radio submenu.
constexpr UINT WIFI_ON_CHECK_POS = 0;
constexpr UINT WIFI_ON_11A_OFF_CHECK_POS = 1;

// The sub-plug-ins' labels and the combined menu's names for them, tried in
// this order for the kind.
const struct Relabelling {
    UINT kind;
    UINT compared;
    UINT replacement;
} RELABELLINGS[] = {
    {PLUGIN_TYPE_WIFI, IDS_WIFI_CONNECT_LABEL, IDS_CONNECT_WIFI},
    {PLUGIN_TYPE_WIFI, IDS_WIFI_11A_LABEL, IDS_WIFI_ON_11A_OFF},
    {PLUGIN_TYPE_WIMAX, IDS_WIMAX_CONNECT_LABEL, IDS_CONNECT_WIMAX},
    {PLUGIN_TYPE_WIMAX, IDS_WIMAX_DISCONNECT_LABEL, IDS_DISCONNECT_WIMAX},
    {PLUGIN_TYPE_WIMAX, IDS_WIMAX_ACTIVATE_LABEL, IDS_ACTIVATE_WIMAX},
};

// What an inserted item of a kind and id does to the combined menu.
enum class ItemRule { None, IntoRadioSubmenu, CountsAtTopLevel, AtConnectWiMaxPosition };

ItemRule ItemRuleFor(UINT kind, UINT id) {
    if (kind == PLUGIN_TYPE_WIFI && id == ID_WIFI_ON_11A_OFF) return ItemRule::IntoRadioSubmenu;
    if (kind == PLUGIN_TYPE_WIFI && id == ID_WIFI_ITEM_34827) return ItemRule::CountsAtTopLevel;
    if (kind == PLUGIN_TYPE_WIMAX && id == ID_WIMAX_ITEM_36110) return ItemRule::AtConnectWiMaxPosition;
    return ItemRule::None;
}

bool IsRadioId(UINT id) {
    return id == ID_WIFI_ON || id == ID_WIFI_OFF || id == ID_WIFI_ON_11A_OFF || id == ID_WIMAX_ON ||
           id == ID_WIMAX_OFF;
}

// The item of the radio submenu of `count` items that shows the level-1 state.
UINT RadioCheckPosition(UINT state, UINT id, UINT count) {
    switch (state) {
    case RADIO_STATE_WIFI:
        if (id == ID_WIFI_ON) return WIFI_ON_CHECK_POS;
        if (id == ID_WIFI_ON_11A_OFF) return WIFI_ON_11A_OFF_CHECK_POS;
        return count - 1;
    case RADIO_STATE_WIMAX:
        return g_nWiMaxOnItemPos;
    case RADIO_STATE_BOTH_LEVEL1:
        return count - 3;
    default:
        return count - 1;
    }
}

// The string of the module's current resource module; empty when it has none.
CString LoadedString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// No exception may go back to the sub-plug-in: running out of memory while
// the temporary texts are built fails the request. Every operation builds
// all its texts before it changes a count or sends anything.
template <class Body>
FrameworkResult NoThrow(Body body) {
    try {
        return body();
    } catch (...) {
        return FWK_E_FAIL;
    }
}
}  // namespace

// Only the top level may be named as a parent: NULL or the empty text. A
// value in the range of string ids is refused without being read.
bool CRuvoTrayFwkAccess::IsTopLevel(const char* parent) {
    if (parent == nullptr) return true;
    return !IsStringId(parent) && parent[0] == '\0';
}

// NULL is the empty text, 1 to 0xFFFF a string id that CString loads from
// the current resource module (the language module when one is loaded),
// anything else a text to copy.
CString CRuvoTrayFwkAccess::Label(const char* argument, bool combined) {
    CString text(argument);
    if (combined && !text.IsEmpty()) TranslateMenuText(text);
    return text;
}

void CRuvoTrayFwkAccess::TranslateMenuText(CString& text) {
    const UINT kind = Kind();
    // A string that cannot be loaded leaves the comparison text as the
    // previous test left it, and the text as it was. A text replaced by one
    // test meets the next one as replaced.
    CString comparison;
    for (const Relabelling& test : RELABELLINGS) {
        if (test.kind != kind) continue;
        CString compared;
        if (compared.LoadString(test.compared)) comparison = compared;
        if (text != comparison) continue;
        CString replacement;
        if (replacement.LoadString(test.replacement)) text = replacement;
    }
}

bool CRuvoTrayFwkAccess::CheckWirelessRadioItem(UINT id) {
    if (!IsRadioId(id)) return false;
    const UINT state = m_pCoexistence->GetRadioState();
    const CString submenu = LoadedString(IDS_TURN_WIRELESS_ON_OFF);
    const UINT count = m_pCoexistence->GetRadioMenuPos();
    // The radio's own answer does not matter: the check was placed.
    m_pFrameworkAccess->CheckTrayMenuRadioItem(submenu, 0, count - 1, RadioCheckPosition(state, id, count));
    return true;
}

int CRuvoTrayFwkAccess::ConnectWiMaxPosition() {
    const UINT position =
        m_pCoexistence->IsPluginPresent(PLUGIN_TYPE_WIFI) ? g_nConnectWiMaxMenuPos : g_nConnectWiMaxMenuPos - 1;
    return static_cast<int>(position);
}

int CRuvoTrayFwkAccess::SubMenuPosition(const CString& name, int position) {
    switch (Kind()) {
    case PLUGIN_TYPE_WIFI:
        return name == LoadedString(IDS_CONNECT_WIFI) ? static_cast<int>(g_nConnectWiFiMenuPos) : position;
    case PLUGIN_TYPE_WIMAX:
        return name == LoadedString(IDS_CONNECT_WIMAX) ? ConnectWiMaxPosition() : position;
    default:
        return position;
    }
}

FrameworkResult CRuvoTrayFwkAccess::InsertTrayMenuItem(const char* submenu, const char* text, UINT id, int position) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    return NoThrow([&] {
        const bool combined = IsCombined();
        CString submenuText = Label(submenu, combined);
        const CString itemText = Label(text, combined);
        switch (combined ? ItemRuleFor(Kind(), id) : ItemRule::None) {
        case ItemRule::IntoRadioSubmenu: {
            const CString radioSubmenu = LoadedString(IDS_TURN_WIRELESS_ON_OFF);
            if (!radioSubmenu.IsEmpty()) submenuText = radioSubmenu;
            position = WIFI_ON_11A_OFF_ITEM_POS;
            m_pCoexistence->SetRadioMenuPos(m_pCoexistence->GetRadioMenuPos() + 1);
            g_nWiMaxOnItemPos = WIMAX_ON_ITEM_POS_AFTER_11A;
            break;
        }
        case ItemRule::CountsAtTopLevel:
            m_pCoexistence->SetTopMenuPos(m_pCoexistence->GetTopMenuPos() + 1);
            break;
        case ItemRule::AtConnectWiMaxPosition:
            position = ConnectWiMaxPosition();
            break;
        case ItemRule::None:
            break;
        }
        return m_pFrameworkAccess->InsertTrayMenuItem(submenuText, itemText, id, position);
    });
}

// The counterpart of the insert rules: what the WiFi sub-plug-in's inserts
// of ID_WIFI_ON_11A_OFF and 34827 moved, its deletes move back.
FrameworkResult CRuvoTrayFwkAccess::DeleteTrayMenuItem(UINT id) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    if (IsCombined() && Kind() == PLUGIN_TYPE_WIFI) {
        if (id == ID_WIFI_ON_11A_OFF) {
            // The item leaves the radio submenu: WiMAX On moves back up.
            m_pCoexistence->SetRadioMenuPos(m_pCoexistence->GetRadioMenuPos() - 1);
            g_nWiMaxOnItemPos = WIMAX_ON_ITEM_POS_ALONE;
        } else if (id == ID_WIFI_ITEM_34792) {
            // The top-level entry at the combined menu's own count goes
            // first; the item stays when that fails.
            const FrameworkResult result =
                m_pFrameworkAccess->DeleteTrayMenuItem("", static_cast<int>(m_pCoexistence->GetTopMenuPos()));
            if (result != FWK_S_SUCCESS) return result;
        }
    }
    return m_pFrameworkAccess->DeleteTrayMenuItem(id);
}

FrameworkResult CRuvoTrayFwkAccess::InsertTrayMenuItem(const char* text, UINT id) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    return NoThrow([&] { return m_pFrameworkAccess->InsertTrayMenuItem(Label(text, IsCombined()), id); });
}

FrameworkResult CRuvoTrayFwkAccess::InsertTraySubMenu(const char* parent, const char* name, int position) {
    if (m_pFrameworkAccess == nullptr || !IsTopLevel(parent)) return FWK_E_FAIL;
    return NoThrow([&] {
        const bool combined = IsCombined();
        const CString label = Label(name, combined);
        if (combined) position = SubMenuPosition(label, position);
        return m_pFrameworkAccess->InsertTraySubMenu(parent, label, position);
    });
}

FrameworkResult CRuvoTrayFwkAccess::DeleteTraySubMenu(const char* parent, const char* name) {
    if (m_pFrameworkAccess == nullptr || !IsTopLevel(parent)) return FWK_E_FAIL;
    return NoThrow([&] { return m_pFrameworkAccess->DeleteTraySubMenu(parent, Label(name, IsCombined())); });
}

FrameworkResult CRuvoTrayFwkAccess::EnableTraySubMenu(const char* parent, const char* name, BYTE enable) {
    if (m_pFrameworkAccess == nullptr || !IsTopLevel(parent)) return FWK_E_FAIL;
    return NoThrow(
        [&] { return m_pFrameworkAccess->EnableTraySubMenu(parent, Label(name, IsCombined()), enable); });
}

FrameworkResult CRuvoTrayFwkAccess::RenameTrayMenuItem(UINT id, const char* text) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    return NoThrow([&] { return m_pFrameworkAccess->RenameTrayMenuItem(id, Label(text, IsCombined())); });
}

FrameworkResult CRuvoTrayFwkAccess::InsertTrayExitMenuItem(const char* text, UINT id, int position, UINT value) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    return NoThrow([&] {
        return m_pFrameworkAccess->InsertTrayExitMenuItem(Label(text, IsCombined()), id, position, value);
    });
}

// While combined a radio's check mark is one radio check over the shared
// radio submenu, whatever the check flag or the range asked for.
FrameworkResult CRuvoTrayFwkAccess::CheckTrayMenuItem(UINT id, BOOL check) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    return NoThrow([&] {
        if (IsCombined() && CheckWirelessRadioItem(id)) return FWK_S_SUCCESS;
        return m_pFrameworkAccess->CheckTrayMenuItem(id, check);
    });
}

FrameworkResult CRuvoTrayFwkAccess::CheckTrayMenuRadioItem(UINT first, UINT last, UINT check) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    return NoThrow([&] {
        if (IsCombined() && CheckWirelessRadioItem(check)) return FWK_S_SUCCESS;
        return m_pFrameworkAccess->CheckTrayMenuRadioItem(first, last, check);
    });
}
