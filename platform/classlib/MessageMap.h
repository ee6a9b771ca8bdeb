#pragma once
#include <windows.h>

class CCmdTarget;

// Notification codes that command routing passes with a command id.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

// An entry's handler, called with the object whose map holds the entry.
typedef LRESULT (*AFX_PMSG)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// Messages the maps dispatch: commands, and registered window messages,
// which all lie in 0xC000-0xFFFF.
#define AFX_REGISTERED_MESSAGE 0xC000

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND or AFX_REGISTERED_MESSAGE; 0 ends the map
    int nCode;      // a command's notification code
    UINT nID;       // a command's id range
    UINT nLastID;
    // A registered message's variable. The entry keeps its address, because
    // the id is assigned at load, after the map may already exist.
    const UINT* pnMessage;  // borrowed: static
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;  // borrowed: static
};

// What OnCmdMsg reports, instead of calling it, when asked who would handle a
// command.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;  // borrowed
    AFX_PMSG pmf;
};

// The first entry, walking from the map to its bases, that handles the command
// or the registered message; NULL when none does.
const AFX_MSGMAP_ENTRY* AfxFindCommandEntry(const AFX_MSGMAP* map, UINT nID, int nCode);
const AFX_MSGMAP_ENTRY* AfxFindRegisteredMessageEntry(const AFX_MSGMAP* map, UINT message);

// Handlers are reached through these typed trampolines, so no member pointer
// is ever cast to another signature and the maps stay constant data.
template <class T, auto Handler>
LRESULT AfxInvokeCommand(CCmdTarget* target, WPARAM, LPARAM) {
    (static_cast<T*>(target)->*Handler)();
    return 0;
}

template <class T, auto Handler>
LRESULT AfxInvokeMessage(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    return (static_cast<T*>(target)->*Handler)(wParam, lParam);
}

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                \
        using ThisClass [[maybe_unused]] = theClass; /* empty maps name no handler */ \
        typedef baseClass TheBaseClass;                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// handler: void ThisClass::handler()
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (id), (id), nullptr, &AfxInvokeCommand<ThisClass, memberFxn>},

// handler: LRESULT ThisClass::handler(WPARAM, LPARAM)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {AFX_REGISTERED_MESSAGE, 0, 0, 0, &(nMessageVariable), &AfxInvokeMessage<ThisClass, memberFxn>},

#define END_MESSAGE_MAP()                                                                 \
    {0, 0, 0, 0, nullptr, nullptr}                                                        \
    }                                                                                     \
    ;                                                                                     \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                   \
    }
