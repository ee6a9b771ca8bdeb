// The receiving side of the request block: a window procedure that answers
// the framework message reads and answers the block in place through these.
#include <cstring>
#include "AnsiText.h"
#include "FrameworkAccess.h"

// The getters return members of m_block as they stand, with no check or conversion, and the
// setters write straight back into the same block. The text getters give out pointers into the
// block, not copies, so a pointer is good only as long as the object and shows whatever is written
// to the field later. Nothing here takes a lock: NotifyIconThreadProc, for one, acquires the
// owner's lock itself before it calls SetResult.
char* CFrameworkAccess::GetMenuName() { return m_block.menuName; }
char* CFrameworkAccess::GetSubMenuName() { return m_block.subMenuName; }
char* CFrameworkAccess::GetItemText() { return m_block.itemText; }
char* CFrameworkAccess::GetHomePluginName() { return m_block.homePluginName; }
char* CFrameworkAccess::GetStatusText() { return m_block.statusText; }
char* CFrameworkAccess::GetTooltipText() { return m_block.tooltipText; }
char* CFrameworkAccess::GetReservedText1() { return m_block.reservedText760; }
char* CFrameworkAccess::GetReservedText2() { return m_block.reservedText1016; }
// Leaves m_block.result alone, so the result does not tell whether the text was cut.
void CFrameworkAccess::SetItemText(const char* text) { CopyAnsiText(m_block.itemText, text); }

UINT CFrameworkAccess::GetAdapterValue() { return m_block.adapter; }
void CFrameworkAccess::SetAdapterValue(UINT adapter) { m_block.adapter = adapter; }

UINT CFrameworkAccess::GetItemId() { return m_block.itemId; }
int CFrameworkAccess::GetPosition() { return m_block.position; }
UINT CFrameworkAccess::GetRadioFirstId() { return m_block.radioFirstId; }
UINT CFrameworkAccess::GetRadioLastId() { return m_block.radioLastId; }
UINT CFrameworkAccess::GetRadioCheckPosition() { return m_block.radioCheckPosition; }
UINT CFrameworkAccess::GetRadioFirstPosition() { return m_block.radioFirstPosition; }
UINT CFrameworkAccess::GetRadioLastPosition() { return m_block.radioLastPosition; }
int CFrameworkAccess::GetWidth() { return m_block.width; }
int CFrameworkAccess::GetHeight() { return m_block.height; }
UINT CFrameworkAccess::GetExitItemValue() { return m_block.exitItemValue; }
UINT CFrameworkAccess::GetResizeControlId() { return m_block.resizeControlId; }
int CFrameworkAccess::GetForegroundValue1() { return m_block.foregroundValue1; }
int CFrameworkAccess::GetForegroundValue2() { return m_block.foregroundValue2; }
UINT CFrameworkAccess::GetReservedValue1() { return m_block.reserved1272; }
UINT CFrameworkAccess::GetReservedValue2() { return m_block.reserved1276; }
UINT CFrameworkAccess::GetReservedValue3() { return m_block.reserved1300; }
UINT CFrameworkAccess::GetReservedValue4() { return m_block.reserved1304; }

HWND CFrameworkAccess::GetResizeWindow() { return m_block.resizeWindow; }
HICON CFrameworkAccess::GetTrayIcon() { return m_block.trayIcon; }

// The flags come back as the raw stored byte, not reduced to 0 or 1: a stored 2 is nonzero but
// fails a comparison with 1.
BYTE CFrameworkAccess::GetShowFlag() { return m_block.showFlag; }
BYTE CFrameworkAccess::GetEnableFlag() { return m_block.enableFlag; }
BYTE CFrameworkAccess::GetCheckFlag() { return m_block.checkFlag; }
BYTE CFrameworkAccess::GetHideTrayIconFlag() { return m_block.hideTrayIconFlag; }
BYTE CFrameworkAccess::GetHideBalloonFlag() { return m_block.hideBalloonFlag; }
BYTE CFrameworkAccess::GetResizeControlFlag() { return m_block.resizeControlFlag; }
BYTE CFrameworkAccess::GetReservedByte1() { return m_block.reservedByte490; }
BYTE CFrameworkAccess::GetReservedByte2() { return m_block.reservedByte1280; }
BYTE CFrameworkAccess::GetReservedByte3() { return m_block.reservedByte1281; }

// A NULL out pointer skips its anchor.
void CFrameworkAccess::GetResizeControlAnchors(int* a, int* b, int* c, int* d) {
    // The order of the parameters fixes the pairing: a receives resizeAnchors[0] and d receives
    // resizeAnchors[3]. With b and c NULL, only those two are written.
    int* const out[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        if (out[i] != nullptr) *out[i] = m_block.resizeAnchors[i];
    }
}

void CFrameworkAccess::SetParentWindow(HWND parent) { m_block.parentWindow = parent; }
void CFrameworkAccess::SetTaskTrayMode(BYTE mode) { m_block.taskTrayMode = mode; }
uint64_t CFrameworkAccess::GetHostContextValue() { return m_block.hostContext; }
void CFrameworkAccess::SetHostContext(uint64_t value) { m_block.hostContext = value; }
// The last write wins: a later call replaces an earlier failure code.
void CFrameworkAccess::SetResult(FrameworkResult result) { m_block.result = result; }

// Unlike the item text, a command line is never cut: one that does not fit
// leaves the field as it was and says so in the result.
void CFrameworkAccess::SetPlginCmdlineString(const char* text) {
    // NULL counts as an empty text, so it clears the field instead of failing.
    if (text == nullptr) text = "";
    // The bound stops the scan at the field's size, however long the text is.
    const size_t length = strnlen(text, sizeof m_block.cmdlineText);
    // A length equal to the field's size means no terminator was found in that range. For a field
    // of 8 bytes, 7 characters would fit and 8 would be refused.
    if (length >= sizeof m_block.cmdlineText) {
        SetResult(FWK_E_STRING_TOO_LONG);
        return;
    }
    // The extra byte is the terminator; bytes after it keep their old content. Success does not
    // touch the result, so an earlier error code stays.
    std::memcpy(m_block.cmdlineText, text, length + 1);
}
