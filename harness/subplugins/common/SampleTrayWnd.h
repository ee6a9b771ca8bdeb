#pragma once
#include <windows.h>
#include "CWnd.h"
#include "CoexistenceTypes.h"

class CCoexistence;
class CFrameworkAccess;
class CSamplePluginSettings;

// What sets one kind's radio apart.
struct SampleRadio {
    PluginType kind;    // the source of its "Coexistence" reports
    UINT onItem;        // the tray item checked while the radio is on
    const char* label;  // names the radio's settings and its window
    LPCSTR icon;        // the stock icon it shows in the tray (a system resource id)
};

// A sample sub-plug-in's hidden window. Through the access object it was
// created with it builds the plug-in's own tray menu and shows the radio's
// icon and tooltip (from the DLL's string table, SampleTooltips.h), as a
// lone tray plug-in would. Each kind's window maps its
// radio on and off commands to OnRadioOn and OnRadioOff; a switch is reported
// to "Coexistence" (when the access object offers it), then shown by the
// check mark of the on-item and the tooltip.
class CSampleTrayWnd : public CWnd {
public:
    // access may be NULL: the window then asks nothing of a host.
    BOOL Create(CFrameworkAccess* access, const CSamplePluginSettings& settings);

    // Takes the key presses aimed at it before the driver's dialog handling.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shows the test's observer what arrives (SampleObserver.h).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const SampleRadio& Radio() const { return m_radio; }

protected:
    explicit CSampleTrayWnd(const SampleRadio& radio);

    virtual void BuildTrayMenu(CFrameworkAccess& access, const CSamplePluginSettings& settings) = 0;

    void OnRadioOn();
    void OnRadioOff();

private:
    void SwitchRadio(bool on);
    void ReportRadio(bool on);
    void ShowTooltip();

    const SampleRadio& m_radio;
    CFrameworkAccess* m_access = nullptr;   // borrowed: the driver's access object
    CCoexistence* m_coexistence = nullptr;  // borrowed: the interface that the access object offered
    UINT m_reportLevels = 1;
    bool m_radioOn = false;
};
