/*
 * Runs a sample radio's hidden window. Create makes the window, looks up the coexistence object
 * and then has the derived class fill the tray. A radio command from a derived class's message map
 * ends in SwitchRadio, which stores the state, reports it and only then updates the check mark and
 * tooltip.
 */
#include "SampleTrayWnd.h"
#include "Coexistence.h"
#include "FrameworkAccess.h"
#include "SampleLabels.h"
#include "SampleObserver.h"
#include "SamplePluginSettings.h"
#include "SampleTooltips.h"

// Keeps a reference, not a copy: radio must outlive the window.
CSampleTrayWnd::CSampleTrayWnd(const SampleRadio& radio) : m_radio(radio) {}

BOOL CSampleTrayWnd::Create(CFrameworkAccess* access, const CSamplePluginSettings& settings) {
    if (!CreateEx(0, nullptr, m_radio.label, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr)) return FALSE;
    m_access = access;
    m_reportLevels = settings.ReportLevels();
    // Still a success: m_access and m_coexistence stay NULL, so a later switch changes m_radioOn
    // and nothing else.
    if (access == nullptr) return TRUE;
    m_coexistence = static_cast<CCoexistence*>(
        access->GetInterface(COEXISTENCE_INTERFACE_NAME, COEXISTENCE_INTERFACE_VERSION));
    BuildTrayMenu(*access, settings);
    access->SetTrayIcon(::LoadIconA(nullptr, m_radio.icon));
    ShowTooltip();
    return TRUE;
}

BOOL CSampleTrayWnd::PreTranslateMessage(MSG* pMsg) {
    return pMsg->hwnd == m_hWnd && pMsg->message == WM_KEYDOWN;
}

LRESULT CSampleTrayWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    ReportToSampleObserver(m_hWnd, message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CSampleTrayWnd::OnRadioOn() { SwitchRadio(true); }

void CSampleTrayWnd::OnRadioOff() { SwitchRadio(false); }

void CSampleTrayWnd::SwitchRadio(bool on) {
    m_radioOn = on;
    ReportRadio(on);
    if (m_access == nullptr) return;
    m_access->CheckTrayMenuItem(m_radio.onItem, on ? TRUE : FALSE);
    ShowTooltip();
}

// Level 1 first: the combined tray's radio check reads it.
void CSampleTrayWnd::ReportRadio(bool on) {
    if (m_coexistence == nullptr) return;
    const BYTE state = on ? 1 : 0;
    m_coexistence->SetRadioState(m_radio.kind, state);
    // The levels add up: with m_reportLevels at 2 the state goes to levels 1 and 2, but not to 3.
    if (m_reportLevels >= 2) m_coexistence->SetLevel2State(m_radio.kind, state);
    if (m_reportLevels >= 3) m_coexistence->SetLevel3State(m_radio.kind, state);
}

// Reads m_access unchecked, so callers test it for NULL first.
void CSampleTrayWnd::ShowTooltip() {
    m_access->SetTrayText(SampleLabel(m_radioOn ? IDS_SAMPLE_TOOLTIP_RADIO_ON : IDS_SAMPLE_TOOLTIP_RADIO_OFF).c_str());
}
