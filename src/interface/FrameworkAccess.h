#pragma once
#include <windows.h>
#include <shellapi.h>
#include <cstdint>
#include "FrameworkRequestBlock.h"

struct BalloonExtraData;

// A plug-in's request channel to its host. Each virtual operation writes its
// arguments into the request block under the object's mutex, sends the
// framework message with its command code to the target window and returns
// what the receiving side answered in the block.
//
// The 49 virtual operations are a binary interface with modules built apart:
// they are declared here in slot order and must stay so.
class CFrameworkAccess {
public:
    explicit CFrameworkAccess(HWND target);

    // Slot 0: destroys the object; frees its memory when bit 0 of flags is set.
    virtual void* ScalarDeletingDestructor(UINT flags);
    virtual FrameworkResult InsertMenuItem(const char* menu, const char* text, UINT id, int position);
    virtual FrameworkResult EnableMenuItem(UINT id, BYTE enable);
    virtual FrameworkResult DeleteMenuItem(const char* menu, int position);
    virtual FrameworkResult DeleteMenuItem(UINT id);
    virtual FrameworkResult RenameMenuItem(UINT id, const char* text);
    virtual FrameworkResult CheckMenuItem(UINT id, BOOL check);
    virtual FrameworkResult DisplayStatus(const char* text);
    virtual FrameworkResult ShowStatusBar(BYTE show);
    virtual FrameworkResult InsertToolbar();
    virtual FrameworkResult ShowToolbar(BYTE show);                                   // 10
    virtual FrameworkResult InsertSubMenu(const char* parent, const char* name, int position);
    virtual FrameworkResult DeleteSubMenu(const char* parent, const char* name);
    virtual FrameworkResult EnableSubMenu(const char* parent, const char* name, BYTE enable);
    virtual FrameworkResult SetWindowInForeground(int value1, int value2);
    virtual FrameworkResult ResizeWindow(int width, int height, HWND window);
    virtual FrameworkResult AddResizeControl(UINT id, BYTE flag, int a, int b, int c, int d);
    virtual HWND ParentWindow();
    virtual FrameworkResult SetAdapter(UINT adapter);
    virtual FrameworkResult GetAdapter(UINT* adapter);
    virtual FrameworkResult SetHomePlugin(const char* name);                          // 20
    virtual FrameworkResult InsertTrayMenuItem(const char* submenu, const char* text, UINT id, int position);
    virtual FrameworkResult InsertTrayMenuItem(const char* text, UINT id);
    virtual FrameworkResult InsertTraySubMenu(const char* parent, const char* name, int position);
    virtual FrameworkResult DeleteTraySubMenu(const char* parent, const char* name);
    virtual FrameworkResult EnableTraySubMenu(const char* parent, const char* name, BYTE enable);
    virtual FrameworkResult EnableTrayMenuItem(const char* submenu, int position, BYTE enable);
    virtual FrameworkResult EnableTrayMenuItem(UINT id, BYTE enable);
    virtual FrameworkResult DeleteTrayMenuItem(const char* submenu, int position);
    virtual FrameworkResult DeleteTrayMenuItem(UINT id);
    virtual FrameworkResult RenameTrayMenuItem(UINT id, const char* text);           // 30
    virtual FrameworkResult InsertTrayExitMenuItem(const char* text, UINT id, int position, UINT value);
    virtual FrameworkResult CheckTrayMenuItem(UINT id, BOOL check);
    // Positions in the named submenu: the range and the item to check.
    virtual FrameworkResult CheckTrayMenuRadioItem(const char* submenu, UINT firstPosition, UINT lastPosition,
                                                   UINT checkPosition);
    // Command ids: the range and the item to check.
    virtual FrameworkResult CheckTrayMenuRadioItem(UINT firstId, UINT lastId, UINT checkId);
    virtual FrameworkResult SetDefaultTrayMenuItem(UINT id);
    virtual FrameworkResult SetTrayIcon(HICON icon);
    virtual FrameworkResult HideTrayIcon(BYTE hide);
    virtual FrameworkResult SetTrayText(const char* text);
    virtual FrameworkResult GetTrayMenuItemText(UINT id, char* buffer, int* size);
    // Two texts, four 32-bit values, three flags, a 64-bit value and the
    // optional extra data, all carried to the host in a balloon record.
    virtual FrameworkResult SetTrayBalloon(const char* text1, const char* text2, UINT valueA, UINT valueB,
                                           UINT valueC, UINT valueD, BYTE flagE, BYTE flagF, BYTE flagG,
                                           uint64_t valueH, const BalloonExtraData* extra);  // 40
    virtual FrameworkResult HideTrayBalloon(BYTE hide);
    virtual FrameworkResult GetHostContext(uint64_t* value);
    virtual void UpdateErrorCount(BYTE failed);
    virtual bool IsErrorCountExceeded();
    // The byte the receiving side wrote, passed on as it is (0 when unsent).
    virtual BYTE IsTaskTrayOperatingMode();
    virtual FrameworkResult GetPlginCmdlineString(char* buffer, int* size);
    virtual FrameworkResult ExitFramework();
    virtual void* GetInterface(const char* name, const char* version);                // 48
    // Past the interface's slots: the compiler's own destructor entries.
    virtual ~CFrameworkAccess();

    CFrameworkAccess(const CFrameworkAccess&) = delete;
    CFrameworkAccess& operator=(const CFrameworkAccess&) = delete;

    // Receiving side: a window procedure answering the framework message
    // reads the request and writes its answer through these. No lock: the
    // requester holds it and waits in SendMessageA meanwhile.
    char* GetMenuName();
    char* GetSubMenuName();
    char* GetItemText();
    char* GetHomePluginName();
    char* GetStatusText();
    char* GetTooltipText();
    char* GetReservedText1();
    char* GetReservedText2();
    void SetItemText(const char* text);
    UINT GetAdapterValue();
    void SetAdapterValue(UINT adapter);
    UINT GetItemId();
    int GetPosition();
    UINT GetRadioFirstId();
    UINT GetRadioLastId();
    UINT GetRadioCheckPosition();
    UINT GetRadioFirstPosition();
    UINT GetRadioLastPosition();
    int GetWidth();
    int GetHeight();
    UINT GetExitItemValue();
    UINT GetResizeControlId();
    int GetForegroundValue1();
    int GetForegroundValue2();
    UINT GetReservedValue1();
    UINT GetReservedValue2();
    UINT GetReservedValue3();
    UINT GetReservedValue4();
    HWND GetResizeWindow();
    HICON GetTrayIcon();
    BYTE GetShowFlag();
    BYTE GetEnableFlag();
    BYTE GetCheckFlag();
    BYTE GetHideTrayIconFlag();
    BYTE GetHideBalloonFlag();
    BYTE GetResizeControlFlag();
    BYTE GetReservedByte1();
    BYTE GetReservedByte2();
    BYTE GetReservedByte3();
    void GetResizeControlAnchors(int* a, int* b, int* c, int* d);
    void SetParentWindow(HWND parent);
    void SetTaskTrayMode(BYTE mode);
    uint64_t GetHostContextValue();
    void SetHostContext(uint64_t value);
    void SetResult(FrameworkResult result);
    void SetPlginCmdlineString(const char* text);

    // Runs Shell_NotifyIconA on a thread of its own; nonzero when started.
    BOOL ShellNotifyIconAsync(DWORD message, const NOTIFYICONDATAA* data);
    static DWORD WINAPI NotifyIconThreadProc(LPVOID block);

protected:
    bool AcquireLock(const char* label);
    void ReleaseLock(const char* label);
    void CloseLock();

    FrameworkRequestBlock m_block;

private:
    // Whether a request may go out: only with the lock held and the target
    // window there.
    enum class RequestGate { Open, LockNotObtained, TargetMissing };

    // The request procedure that every requesting operation shares.
    RequestGate OpenRequest(const char* label);
    template <class Answer, class Fill, class Read, class Missing>
    Answer Exchange(const char* label, FrameworkCommand command, Answer failure, Fill fill, Read read,
                    Missing targetMissing);
    template <class Fill, class Read, class Missing>
    FrameworkResult Request(const char* label, FrameworkCommand command, Fill fill, Read read, Missing targetMissing);
    template <class Fill, class Read>
    FrameworkResult Request(const char* label, FrameworkCommand command, Fill fill, Read read);
    template <class Fill>
    FrameworkResult Request(const char* label, FrameworkCommand command, Fill fill);
    FrameworkResult SendBalloon(const char* text1, const char* text2, UINT valueA, UINT valueB, UINT valueC,
                                UINT valueD, BYTE flagE, BYTE flagF, BYTE flagG, uint64_t valueH,
                                const BalloonExtraData* extra);
};

static_assert(sizeof(CFrameworkAccess) == 1624, "the request block ends at 1624");
