#pragma once
#include <windows.h>
#include "CObject.h"
#include "MessageMap.h"

// An object with a message map: commands are routed to the handlers of its
// map, then of its bases' maps.
class CCmdTarget : public CObject {
public:
    // Slot 5. With pHandlerInfo set, reports the handler instead of calling it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    // Slot 6.
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    CCmdTarget() = default;
};
