/*
 * Keeps one radio state for each of three report levels, and derives from them the one active
 * radio. A report setter moves its level's state, records the source if the state changed, and
 * calls UpdateActiveRadio, which arbitrates between the levels and posts a command to the notify
 * window when the outcome is new. The XOR holder is kept beside the levels and affects the outcome
 * only through the last changer.
 */
#include "Coexistence.h"
#include "CWnd.h"
#include "CoexistenceRegistry.h"
#include "ContextsByKind.h"
#include "PluginContext.h"
#include "RadioStateMachine.h"
#include "resource.h"
#include <initializer_list>

namespace {
// A report's on argument is on only when its byte is exactly 1.
bool IsOnByte(BYTE on) {
    // Any other nonzero byte, such as 0xFF, counts as off.
    return on == 1;
}

// The field in which a context of the given kind is filed, or none.
CPluginContext* CCoexistence::*FilingSlotOf(UINT type) {
    switch (type) {
    case PLUGIN_TYPE_WIFI:
        return &CCoexistence::m_pWiFiPlugin;
    case PLUGIN_TYPE_WIMAX:
        return &CCoexistence::m_pWiMaxPlugin;
    case PLUGIN_TYPE_PAN:
        return &CCoexistence::m_pPanPlugin;
    default:
        return nullptr;
    }
}

// Runs one level's state machine; an effective change names its source.
void ApplyRadioReport(UINT& state, UINT& lastChanger, UINT both, UINT source, BYTE on) {
    // PAN acts on the WiFi side, so PAN on after WiFi on leaves the state as it is, and WiFi
    // remains the last changer.
    const UINT next = NextRadioState(state, both, source, IsOnByte(on));
    if (next == state) return;
    state = next;
    lastChanger = source;
}

bool IsSingleRadio(UINT state) {
    return state == RADIO_STATE_WIFI || state == RADIO_STATE_WIMAX;
}

// Level 3 outranks level 2, which outranks level 1. A level with one radio
// on picks it; levels 3 and 2 with both on, and level 1 with both or none,
// defer to the source of the most recent change.
UINT ArbitrateRadio(UINT level1, UINT level2, UINT level3, UINT lastChanger) {
    // A level with no radio on falls through to the next. With level 3 at none, level 2 at both
    // and WiMAX as last changer, the answer is WiMAX, even if level 1 has WiFi alone.
    for (UINT state : {level3, level2}) {
        if (IsSingleRadio(state)) return state;
        if (state == RADIO_STATE_BOTH_LEVEL23) return lastChanger;
    }
    return IsSingleRadio(level1) ? level1 : lastChanger;
}
}  // namespace

CCoexistence::CCoexistence(PluginList* plugins)
    : m_bXORAdapter(true),
      m_bXORAdapterFixed(false),
      m_nXORRadioControl(PLUGIN_TYPE_NONE),
      m_nRadioState(RADIO_STATE_NONE),
      m_nLevel2State(RADIO_STATE_NONE),
      m_nLevel3State(RADIO_STATE_NONE),
      m_nShowTrayStatus(TRAY_STATUS_AUTOMATIC),
      m_nLastChanger(PLUGIN_TYPE_NONE),
      m_nActiveRadio(PLUGIN_TYPE_NONE),
      m_bShowTrayIcon(true),
      m_nTopMenuPos(0),
      m_nRadioMenuPos(0),
      m_pNotifyWnd(nullptr),
      m_pPlugins(plugins),
      m_pWiFiPlugin(nullptr),
      m_pWiMaxPlugin(nullptr),
      m_pPanPlugin(nullptr) {
    // The contexts are filed once, here, while the list itself is kept by pointer and must outlive
    // this object.
    FileContextsByKind(*m_pPlugins, m_pWiFiPlugin, m_pWiMaxPlugin, m_pPanPlugin);
}

void* CCoexistence::ScalarDeletingDestructor(UINT flags) {
    // Bit 0 says whether the memory is freed too. Without it only the destructor runs and the
    // storage stays with the caller. After a delete, the returned address no longer points to an
    // object.
    if (flags & 1) {
        delete this;
    } else {
        this->~CCoexistence();
    }
    return this;
}

// The list, the contexts and the window are only pointed to, and none is deleted here.
CCoexistence::~CCoexistence() = default;

void CCoexistence::SetNotifyWindow(CWnd* wnd) {
    m_pNotifyWnd = wnd;
}

bool CCoexistence::IsCoexistenceActive() {
    return m_pPlugins->GetSize() > 1;
}

bool CCoexistence::IsPluginPresent(UINT type) {
    CPluginContext* CCoexistence::*slot = FilingSlotOf(type);
    // The slot is tested first because a null member pointer must not be applied to an object.
    return slot != nullptr && this->*slot != nullptr;
}

bool CCoexistence::IsXORAdapter() {
    return m_bXORAdapter;
}

void CCoexistence::SetXORAdapter(bool xorAdapter) {
    // Once the setting is fixed, a call is ignored without notice.
    if (!m_bXORAdapterFixed) m_bXORAdapter = xorAdapter;
}

UINT CCoexistence::GetXORRadioControl() {
    return IsXORAdapter() ? m_nXORRadioControl : PLUGIN_TYPE_NONE;
}

void CCoexistence::SetXORRadioControl(UINT source, BYTE on) {
    const UINT previous = m_nXORRadioControl;
    // Off hands the radio to the other side: when WiMAX reports off, the holder becomes WiFi,
    // whoever held it before.
    m_nXORRadioControl = NextXORHolder(previous, IsXORAdapter(), source, IsOnByte(on));
    // Written on every report, even when the holder stayed the same.
    WriteRegDword(false, nullptr, CoexistenceRegistry::kXORRadioControl, m_nXORRadioControl);
    if (m_nXORRadioControl != previous) m_nLastChanger = source;
    UpdateActiveRadio();
}

UINT CCoexistence::GetRadioState() {
    return m_nRadioState;
}

void CCoexistence::SetRadioState(UINT source, BYTE on) {
    ApplyRadioReport(m_nRadioState, m_nLastChanger, RADIO_STATE_BOTH_LEVEL1, source, on);
    UpdateActiveRadio();
}

UINT CCoexistence::GetLevel2State() {
    return m_nLevel2State;
}

void CCoexistence::SetLevel2State(UINT source, BYTE on) {
    // Levels 2 and 3 share this value for "both"; ArbitrateRadio compares with the same constant,
    // so the two places must agree.
    ApplyRadioReport(m_nLevel2State, m_nLastChanger, RADIO_STATE_BOTH_LEVEL23, source, on);
    UpdateActiveRadio();
}

UINT CCoexistence::GetLevel3State() {
    return m_nLevel3State;
}

void CCoexistence::SetLevel3State(UINT source, BYTE on) {
    ApplyRadioReport(m_nLevel3State, m_nLastChanger, RADIO_STATE_BOTH_LEVEL23, source, on);
    UpdateActiveRadio();
}

UINT CCoexistence::GetShowTrayStatus() {
    return m_nShowTrayStatus;
}

bool CCoexistence::GetShowTrayIcon() {
    return m_bShowTrayIcon;
}

UINT CCoexistence::GetTopMenuPos() {
    return m_nTopMenuPos;
}

UINT CCoexistence::GetRadioMenuPos() {
    return m_nRadioMenuPos;
}

void CCoexistence::SetTopMenuPos(UINT pos) {
    m_nTopMenuPos = pos;
}

void CCoexistence::SetRadioMenuPos(UINT pos) {
    m_nRadioMenuPos = pos;
}

UINT CCoexistence::GetActiveRadio() {
    return m_nActiveRadio;
}

void CCoexistence::UpdateActiveRadio() {
    // With a single plug-in the active radio stays as it was and nothing is posted. The level
    // states are still recorded, so they count as soon as a second plug-in is in the list.
    if (!IsCoexistenceActive()) return;
    const UINT previous = m_nActiveRadio;
    m_nActiveRadio = ArbitrateRadio(m_nRadioState, m_nLevel2State, m_nLevel3State, m_nLastChanger);
    // Posted, not sent, so the reporting setter returns without waiting for the window. The
    // message does not say which radio is active.
    if (m_nActiveRadio != previous && m_pNotifyWnd != nullptr) {
        ::PostMessageA(m_pNotifyWnd->m_hWnd, WM_COMMAND, ID_ACTIVE_RADIO_CHANGED, 0);
    }
}
