#pragma once
#include <windows.h>

// The object that a CN_UPDATE_COMMAND_UI query carries as its extra pointer:
// a handler of the query may disable the command before it is routed.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; }
    BOOL IsEnabled() const { return m_bEnabled; }

    UINT m_nID;

private:
    BOOL m_bEnabled = TRUE;
};
