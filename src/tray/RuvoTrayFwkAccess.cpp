#include "RuvoTrayFwkAccess.h"
#include <cstring>
#include "Coexistence.h"
#include "PluginContext.h"
#include "RuvoTrayDlg.h"
#include "resource.h"

namespace {
// GetInterface reads a NULL text as the empty one, as the tray menu
// operations do.
const char* TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }
}  // namespace

CRuvoTrayFwkAccess::CRuvoTrayFwkAccess(HWND trayWindow)
    : CFrameworkAccess(trayWindow),
      m_pTrayDlg(nullptr),
      m_pPluginContext(nullptr),
      m_pFrameworkAccess(nullptr),
      m_pCoexistence(nullptr) {}

void CRuvoTrayFwkAccess::SetTrayDialog(CRuvoTrayDlg* trayDlg) { m_pTrayDlg = trayDlg; }

void CRuvoTrayFwkAccess::SetPluginContext(CPluginContext* context) { m_pPluginContext = context; }

void CRuvoTrayFwkAccess::SetFrameworkAccess(CFrameworkAccess* access) { m_pFrameworkAccess = access; }

void CRuvoTrayFwkAccess::SetCoexistence(CCoexistence* coexistence) { m_pCoexistence = coexistence; }

bool CRuvoTrayFwkAccess::IsStringId(const char* text) { return text != nullptr && IS_INTRESOURCE(text); }

// Without a coexistence object the sub-plug-in counts as alone.
bool CRuvoTrayFwkAccess::IsCombined() { return m_pCoexistence != nullptr && m_pCoexistence->IsCoexistenceActive(); }

UINT CRuvoTrayFwkAccess::Kind() const {
    return m_pPluginContext != nullptr ? m_pPluginContext->m_nType : static_cast<UINT>(PLUGIN_TYPE_NONE);
}

bool CRuvoTrayFwkAccess::IsTrayOwner() {
    if (!IsCombined()) return true;
    const UINT kind = Kind();
    switch (m_pCoexistence->GetShowTrayStatus()) {
    case TRAY_STATUS_WIFI_ONLY:
        return kind == PLUGIN_TYPE_WIFI;
    case TRAY_STATUS_WIMAX_ONLY:
        return kind == PLUGIN_TYPE_WIMAX;
    case TRAY_STATUS_PAN_ONLY:
        return kind == PLUGIN_TYPE_PAN;
    case TRAY_STATUS_AUTOMATIC: {
        // PAN is on the WiFi side: it shares the tray while WiFi is active.
        // The tray window's refresh, which shows one sub-plug-in's last
        // tooltip and icon, picks by a rule of its own (ModeOfActiveRadio in
        // RuvoTrayDlgMenu.cpp); the two differ on purpose.
        const UINT active = m_pCoexistence->GetActiveRadio();
        return kind == active || (kind == PLUGIN_TYPE_PAN && active == PLUGIN_TYPE_WIFI);
    }
    default:
        return false;
    }
}

// Main-window requests: a sub-plug-in has no main window of the host.
FrameworkResult CRuvoTrayFwkAccess::InsertMenuItem(const char*, const char*, UINT, int) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::EnableMenuItem(UINT, BYTE) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::DeleteMenuItem(const char*, int) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::DeleteMenuItem(UINT) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::RenameMenuItem(UINT, const char*) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::CheckMenuItem(UINT, BOOL) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::DisplayStatus(const char*) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::ShowStatusBar(BYTE) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::InsertToolbar() { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::ShowToolbar(BYTE) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::InsertSubMenu(const char*, const char*, int) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::DeleteSubMenu(const char*, const char*) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::EnableSubMenu(const char*, const char*, BYTE) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::ResizeWindow(int, int, HWND) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::SetAdapter(UINT) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::GetAdapter(UINT*) { return FWK_E_FAIL; }
FrameworkResult CRuvoTrayFwkAccess::SetHomePlugin(const char*) { return FWK_E_FAIL; }
// Positions in a submenu mean nothing once the menus are combined.
FrameworkResult CRuvoTrayFwkAccess::EnableTrayMenuItem(const char*, int, BYTE) { return FWK_E_FAIL; }

HWND CRuvoTrayFwkAccess::ParentWindow() { return AfxGetSafeHwnd(m_pTrayDlg); }

BYTE CRuvoTrayFwkAccess::IsTaskTrayOperatingMode() { return 1; }

void* CRuvoTrayFwkAccess::GetInterface(const char* name, const char* version) {
    if (IsStringId(name) || IsStringId(version)) return nullptr;
    if (std::strcmp(TextOrEmpty(name), COEXISTENCE_INTERFACE_NAME) != 0) return nullptr;
    const char* asked = TextOrEmpty(version);
    if (asked[0] != '\0' && std::strcmp(asked, COEXISTENCE_INTERFACE_VERSION) != 0) return nullptr;
    return m_pCoexistence;
}

FrameworkResult CRuvoTrayFwkAccess::EnableTrayMenuItem(UINT id, BYTE enable) {
    return m_pFrameworkAccess != nullptr ? m_pFrameworkAccess->EnableTrayMenuItem(id, enable) : FWK_E_FAIL;
}

// While combined the sub-plug-in cannot know what stands at a position.
FrameworkResult CRuvoTrayFwkAccess::DeleteTrayMenuItem(const char* submenu, int position) {
    if (m_pFrameworkAccess == nullptr || IsCombined() || IsStringId(submenu)) return FWK_E_FAIL;
    return m_pFrameworkAccess->DeleteTrayMenuItem(submenu, position);
}

FrameworkResult CRuvoTrayFwkAccess::CheckTrayMenuRadioItem(const char* submenu, UINT first, UINT last, UINT check) {
    if (m_pFrameworkAccess == nullptr || IsStringId(submenu)) return FWK_E_FAIL;
    return m_pFrameworkAccess->CheckTrayMenuRadioItem(submenu, first, last, check);
}

FrameworkResult CRuvoTrayFwkAccess::SetDefaultTrayMenuItem(UINT id) {
    return m_pFrameworkAccess != nullptr ? m_pFrameworkAccess->SetDefaultTrayMenuItem(id) : FWK_E_FAIL;
}

FrameworkResult CRuvoTrayFwkAccess::HideTrayIcon(BYTE hide) {
    return m_pFrameworkAccess != nullptr ? m_pFrameworkAccess->HideTrayIcon(hide) : FWK_E_FAIL;
}

FrameworkResult CRuvoTrayFwkAccess::GetTrayMenuItemText(UINT id, char* buffer, int* size) {
    return m_pFrameworkAccess != nullptr ? m_pFrameworkAccess->GetTrayMenuItemText(id, buffer, size) : FWK_E_FAIL;
}

// Balloons are not reserved to the tray owner: any sub-plug-in may show one.
FrameworkResult CRuvoTrayFwkAccess::SetTrayBalloon(const char* text1, const char* text2, UINT a, UINT b, UINT c,
                                                   UINT d, BYTE e, BYTE f, BYTE g, uint64_t h,
                                                   const BalloonExtraData* extra) {
    if (m_pFrameworkAccess == nullptr || IsStringId(text1) || IsStringId(text2)) return FWK_E_FAIL;
    return m_pFrameworkAccess->SetTrayBalloon(text1, text2, a, b, c, d, e, f, g, h, extra);
}

FrameworkResult CRuvoTrayFwkAccess::GetHostContext(uint64_t* value) {
    return m_pFrameworkAccess != nullptr ? m_pFrameworkAccess->GetHostContext(value) : FWK_E_FAIL;
}

// All sub-plug-ins count on the host's one consecutive-error counter.
void CRuvoTrayFwkAccess::UpdateErrorCount(BYTE failed) {
    if (m_pFrameworkAccess != nullptr) m_pFrameworkAccess->UpdateErrorCount(failed);
}

bool CRuvoTrayFwkAccess::IsErrorCountExceeded() {
    return m_pFrameworkAccess != nullptr && m_pFrameworkAccess->IsErrorCountExceeded();
}

FrameworkResult CRuvoTrayFwkAccess::ExitFramework() {
    return m_pFrameworkAccess != nullptr ? m_pFrameworkAccess->ExitFramework() : FWK_E_FAIL;
}

// The icon and tooltip are remembered whoever owns the tray: the combined
// tray shows them once it picks this sub-plug-in.
FrameworkResult CRuvoTrayFwkAccess::SetTrayIcon(HICON icon) {
    if (m_pFrameworkAccess == nullptr) return FWK_E_FAIL;
    if (m_pPluginContext != nullptr) m_pPluginContext->SetLastTrayIcon(icon);
    return IsTrayOwner() ? m_pFrameworkAccess->SetTrayIcon(icon) : FWK_E_FAIL;
}

FrameworkResult CRuvoTrayFwkAccess::SetTrayText(const char* text) {
    if (m_pFrameworkAccess == nullptr || IsStringId(text)) return FWK_E_FAIL;
    if (m_pPluginContext != nullptr) {
        // No exception may go back to the sub-plug-in: a copy that runs out
        // of memory fails the request.
        try {
            m_pPluginContext->SetLastTrayText(text);
        } catch (...) {
            return FWK_E_FAIL;
        }
    }
    return IsTrayOwner() ? m_pFrameworkAccess->SetTrayText(text) : FWK_E_FAIL;
}

FrameworkResult CRuvoTrayFwkAccess::HideTrayBalloon(BYTE hide) {
    if (m_pFrameworkAccess == nullptr || !IsTrayOwner()) return FWK_E_FAIL;
    return m_pFrameworkAccess->HideTrayBalloon(hide);
}
