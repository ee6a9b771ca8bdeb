#pragma once
#include <windows.h>
#include "ModuleState.h"

// For the duration of a scope, makes the module's state the one in force.
// With the library linked into each module there is one state per module, so
// the switch comes down to activating the module's activation context (when
// it has one); a context that cannot be activated leaves the call as it was.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    ULONG_PTR m_ulActCtxCookie;
    BOOL m_bActivated;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 _ctlState(state)
