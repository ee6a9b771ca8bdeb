#pragma once
#include <windows.h>
#include "CWnd.h"

// The sample plug-in's hidden window: acts on the WiFi-on radio command and
// takes the key presses aimed at it before the driver's dialog handling.
class CSampleTrayWnd : public CWnd {
public:
    BOOL Create();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT GetRadioOnCount() const { return m_radioOnCount; }

private:
    void OnWiFiOn();

    UINT m_radioOnCount = 0;

    DECLARE_MESSAGE_MAP()
};
