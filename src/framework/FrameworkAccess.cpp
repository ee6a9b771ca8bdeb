/*
 * Turns framework operations into messages to a target window: arguments go into a request block,
 * SendMessageA carries the command, and the answer is read back from the same block. The requests
 * share that one block, so a mutex is held from before the first field is written until the answer
 * has been read. OpenRequest takes the lock and checks the window, Exchange adds filling, sending
 * and reading, and Request adds a preset result code. The balloon call walks the same path by
 * hand, because it also sends a record whose ownership passes to the receiver.
 */
#include "FrameworkAccess.h"
#include <cstring>
#include "AnsiText.h"
#include "BalloonDataObject.h"
#include "LiveAccessObjects.h"

namespace {
// Limits how long a caller waits behind another request; after that the operation gives up and
// answers its failure value.
constexpr DWORD LOCK_TIMEOUT_MS = 5000;

// Field writers shared by the operations that name the same fields.
void FillMenuItem(FrameworkRequestBlock& block, const char* menu, const char* text, UINT id, int position) {
    // The fillers write only the fields their operation names. The rest of the block keeps what
    // earlier requests left, so the command decides which fields mean anything.
    CopyAnsiText(block.menuName, menu);
    CopyAnsiText(block.itemText, text);
    block.itemId = id;
    block.position = position;
}

void FillMenuPosition(FrameworkRequestBlock& block, const char* menu, int position) {
    CopyAnsiText(block.menuName, menu);
    block.position = position;
}

// The parent goes into the same field that item operations use for their menu; only the submenu
// itself has a separate one.
void FillSubMenu(FrameworkRequestBlock& block, const char* parent, const char* name) {
    CopyAnsiText(block.menuName, parent);
    CopyAnsiText(block.subMenuName, name);
}

void FillSubMenuPosition(FrameworkRequestBlock& block, const char* parent, const char* name, int position) {
    FillSubMenu(block, parent, name);
    block.position = position;
}

void FillSubMenuEnable(FrameworkRequestBlock& block, const char* parent, const char* name, BYTE enable) {
    FillSubMenu(block, parent, name);
    block.enableFlag = enable;
}

void FillItemText(FrameworkRequestBlock& block, UINT id, const char* text) {
    block.itemId = id;
    CopyAnsiText(block.itemText, text);
}

void FillItemEnable(FrameworkRequestBlock& block, UINT id, BYTE enable) {
    block.itemId = id;
    block.enableFlag = enable;
}

void FillItemCheck(FrameworkRequestBlock& block, UINT id, BOOL check) {
    block.itemId = id;
    // A BOOL may be any nonzero value, so it is reduced to 1 here; the enable bytes are passed on
    // unchanged.
    block.checkFlag = check ? 1 : 0;
}

// Hands an answered text out through the caller's buffer: the whole text
// when it fits, else the needed size. Overrides the receiving side's result
// only when the text cannot be handed out.
FrameworkResult HandOutText(const char* field, size_t fieldSize, char* buffer, int* size, FrameworkResult result) {
    const int length = static_cast<int>(FieldTextLength(field, fieldSize));
    // A text of 5 characters needs a size of at least 6: with 5 the caller gets 6 back and
    // FWK_E_BUFFER_TOO_SMALL. This test comes before the one for a NULL buffer, so a NULL buffer
    // with size 0 can be used to ask for the needed size.
    if (*size <= length) {
        *size = length + 1;
        return FWK_E_BUFFER_TOO_SMALL;
    }
    if (buffer == nullptr) return FWK_E_FAIL;
    // Copies the text without relying on a terminator in the field, then adds one. On success the
    // caller's size is left as it was.
    std::memcpy(buffer, field, static_cast<size_t>(length));
    buffer[length] = '\0';
    return result;
}
}  // namespace

CFrameworkAccess::CFrameworkAccess(HWND target) : m_block{} {
    m_block.targetWindow = target;
    m_block.resizeWindow = nullptr;
    // Unnamed and not owned at first. If creation fails the handle is NULL, the wait in
    // AcquireLock fails, and requests answer failure instead of running unlocked.
    m_block.mutex = ::CreateMutexA(nullptr, FALSE, nullptr);
    m_block.errorCount = 0;
    m_block.hostContext = 0;
    // The starting values, in the same order as the last four arguments of AddResizeControl, which
    // overwrites them.
    const int anchors[4] = {0, -1, 0, -1};
    std::memcpy(m_block.resizeAnchors, anchors, sizeof anchors);
    // Windows gives the same number to everyone who registers the same name, so both sides agree
    // on the message without a fixed constant.
    m_block.messageId = ::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME);
    // Entered last, when the block is complete, so that nobody can reach a half-built object
    // through the list.
    CLiveAccessObjects::Instance().Enter(this);
}

CFrameworkAccess::~CFrameworkAccess() {
    // First wait out a notify icon report that may still use the mutex.
    CLiveAccessObjects::Instance().Leave(this);
    CloseLock();
}

// With bit 0 clear only the destructor runs and the memory stays with the caller.
void* CFrameworkAccess::ScalarDeletingDestructor(UINT flags) {
    if (flags & 1) {
        delete this;
    } else {
        this->~CFrameworkAccess();
    }
    return this;
}

// An abandoned mutex, left by a thread that ended while holding it, still passes to the waiter, so
// it counts as obtained and must be released. A thread that already holds the mutex gets it again
// without waiting, and each success needs its own ReleaseLock.
bool CFrameworkAccess::AcquireLock(const char*) {
    const DWORD wait = ::WaitForSingleObject(m_block.mutex, LOCK_TIMEOUT_MS);
    return wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
}

// Must run on the thread that acquired the lock, since Windows lets only the owning thread release
// a mutex.
void CFrameworkAccess::ReleaseLock(const char*) { ::ReleaseMutex(m_block.mutex); }

void CFrameworkAccess::CloseLock() {
    if (m_block.mutex != nullptr) {
        ::CloseHandle(m_block.mutex);
        // Clearing the handle makes a second call do nothing and lets a later AcquireLock fail.
        m_block.mutex = nullptr;
    }
}

// A request to a window that does not exist fails like one that could not
// get the lock: nothing written, nothing sent. The test runs under the lock,
// right before the fields are written, so that a window destroyed while the
// request waited is caught as well.
CFrameworkAccess::RequestGate CFrameworkAccess::OpenRequest(const char* label) {
    if (!AcquireLock(label)) return RequestGate::LockNotObtained;
    // Only Open leaves the lock held; after the other two outcomes the caller must not release it.
    if (::IsWindow(m_block.targetWindow)) return RequestGate::Open;
    ReleaseLock(label);
    return RequestGate::TargetMissing;
}

template <class Answer, class Fill, class Read, class Missing>
Answer CFrameworkAccess::Exchange(const char* label, FrameworkCommand command, Answer failure, Fill fill, Read read,
                                  Missing targetMissing) {
    switch (OpenRequest(label)) {
    case RequestGate::LockNotObtained:
        return failure;
    case RequestGate::TargetMissing:
        // Runs after the lock has been given back, so it must not touch the block; GetAdapter uses
        // it to clear the caller's value.
        targetMissing();
        return failure;
    case RequestGate::Open:
        break;
    }
    // Released however the exchange ends: an exception from the receiving
    // window procedure can come back through SendMessageA.
    struct HeldLock {
        CFrameworkAccess* owner;
        const char* label;
        ~HeldLock() { owner->ReleaseLock(label); }
    } held{this, label};
    // Filling comes after the lock and before the send. SendMessageA returns only when the
    // receiving window procedure is done, so the answer is complete by then, and the calling
    // thread is blocked meanwhile.
    fill();
    ::SendMessageA(m_block.targetWindow, m_block.messageId, 0, static_cast<LPARAM>(command));
    // The answer is evaluated before the held lock is destroyed, so another thread's request
    // cannot overwrite the block first. Read steps must therefore copy out what they need.
    return read();
}

template <class Fill, class Read, class Missing>
FrameworkResult CFrameworkAccess::Request(const char* label, FrameworkCommand command, Fill fill, Read read,
                                          Missing targetMissing) {
    return Exchange(
        label, command, FWK_E_FAIL,
        [&] {
            fill();
            // Success is the preset, so a receiving side that leaves the result field alone is
            // taken to have succeeded; a failure must be written explicitly.
            m_block.result = FWK_S_SUCCESS;
        },
        [&] { return read(m_block.result); }, targetMissing);
}

// For operations that leave the caller's outputs alone when the target window is missing.
template <class Fill, class Read>
FrameworkResult CFrameworkAccess::Request(const char* label, FrameworkCommand command, Fill fill, Read read) {
    return Request(label, command, fill, read, [] {});
}

template <class Fill>
FrameworkResult CFrameworkAccess::Request(const char* label, FrameworkCommand command, Fill fill) {
    return Request(label, command, fill, [](FrameworkResult result) { return result; });
}

// Typical of the simple operations: the lambda copies the texts into the block before the message
// goes out, so the caller's strings need to live only for the call. The quoted name is just a
// label for the lock calls; the command identifies the operation.
FrameworkResult CFrameworkAccess::InsertMenuItem(const char* menu, const char* text, UINT id, int position) {
    return Request("InsertMenuItem", FWK_CMD_INSERT_MENU_ITEM, [&] { FillMenuItem(m_block, menu, text, id, position); });
}

FrameworkResult CFrameworkAccess::EnableMenuItem(UINT id, BYTE enable) {
    return Request("EnableMenuItem", FWK_CMD_ENABLE_MENU_ITEM, [&] { FillItemEnable(m_block, id, enable); });
}

// The position and id forms have separate commands because they fill different fields; here itemId
// keeps an older value.
FrameworkResult CFrameworkAccess::DeleteMenuItem(const char* menu, int position) {
    return Request("DeleteMenuItem 2", FWK_CMD_DELETE_MENU_ITEM_2, [&] { FillMenuPosition(m_block, menu, position); });
}

FrameworkResult CFrameworkAccess::DeleteMenuItem(UINT id) {
    return Request("DeleteMenuItem 1", FWK_CMD_DELETE_MENU_ITEM_1, [&] { m_block.itemId = id; });
}

FrameworkResult CFrameworkAccess::RenameMenuItem(UINT id, const char* text) {
    return Request("RenameMenuItem", FWK_CMD_RENAME_MENU_ITEM, [&] { FillItemText(m_block, id, text); });
}

FrameworkResult CFrameworkAccess::CheckMenuItem(UINT id, BOOL check) {
    return Request("CheckMenuItem", FWK_CMD_CHECK_MENU_ITEM, [&] { FillItemCheck(m_block, id, check); });
}

FrameworkResult CFrameworkAccess::DisplayStatus(const char* text) {
    return Request("DisplayStatus", FWK_CMD_DISPLAY_STATUS, [&] { CopyAnsiText(m_block.statusText, text); });
}

// Shares its flag field with ShowToolbar, and only the command tells the two apart.
FrameworkResult CFrameworkAccess::ShowStatusBar(BYTE show) {
    return Request("ShowStatusBar", FWK_CMD_SHOW_STATUS_BAR, [&] { m_block.showFlag = show; });
}

FrameworkResult CFrameworkAccess::InsertToolbar() {
    return Request("InsertToolbar", FWK_CMD_INSERT_TOOLBAR, [] {});
}

FrameworkResult CFrameworkAccess::ShowToolbar(BYTE show) {
    return Request("ShowToolbar", FWK_CMD_SHOW_TOOLBAR, [&] { m_block.showFlag = show; });
}

FrameworkResult CFrameworkAccess::InsertSubMenu(const char* parent, const char* name, int position) {
    return Request("InsertSubMenu", FWK_CMD_INSERT_SUB_MENU,
                   [&] { FillSubMenuPosition(m_block, parent, name, position); });
}

FrameworkResult CFrameworkAccess::DeleteSubMenu(const char* parent, const char* name) {
    return Request("DeleteSubMenu", FWK_CMD_DELETE_SUB_MENU, [&] { FillSubMenu(m_block, parent, name); });
}

FrameworkResult CFrameworkAccess::EnableSubMenu(const char* parent, const char* name, BYTE enable) {
    return Request("EnableSubMenu", FWK_CMD_ENABLE_SUB_MENU,
                   [&] { FillSubMenuEnable(m_block, parent, name, enable); });
}

FrameworkResult CFrameworkAccess::SetWindowInForeground(int value1, int value2) {
    return Request("SetWindowInForeground", FWK_CMD_SET_WINDOW_IN_FOREGROUND, [&] {
        m_block.foregroundValue1 = value1;
        m_block.foregroundValue2 = value2;
    });
}

// The handle stays in the block after the call, until the next ResizeWindow replaces it.
FrameworkResult CFrameworkAccess::ResizeWindow(int width, int height, HWND window) {
    return Request("ResizeWindow", FWK_CMD_RESIZE_WINDOW, [&] {
        m_block.width = width;
        m_block.height = height;
        m_block.resizeWindow = window;
    });
}

FrameworkResult CFrameworkAccess::AddResizeControl(UINT id, BYTE flag, int a, int b, int c, int d) {
    return Request("AddResizeControl", FWK_CMD_ADD_RESIZE_CONTROL, [&] {
        m_block.resizeControlId = id;
        m_block.resizeControlFlag = flag;
        const int anchors[4] = {a, b, c, d};
        std::memcpy(m_block.resizeAnchors, anchors, sizeof anchors);
    });
}

// The result code is dropped, so NULL covers a lock not obtained, a missing target window and a
// receiver that gave no window.
HWND CFrameworkAccess::ParentWindow() {
    HWND parent = nullptr;
    Request(
        "ParentWindow", FWK_CMD_PARENT_WINDOW, [&] { m_block.parentWindow = nullptr; },
        [&](FrameworkResult result) {
            // Taken while the lock is still held; reading the block after Request has returned
            // could pick up another thread's answer.
            parent = m_block.parentWindow;
            return result;
        });
    return parent;
}

FrameworkResult CFrameworkAccess::SetAdapter(UINT adapter) {
    return Request("SetAdapter", FWK_CMD_SET_ADAPTER, [&] { m_block.adapter = adapter; });
}

// Without a target window the caller still gets the cleared value; a
// request that did not get the lock writes nothing at all.
FrameworkResult CFrameworkAccess::GetAdapter(UINT* adapter) {
    // Checked before any lock is taken. The request then clears the field it shares with
    // SetAdapter, so that an unanswered query gives 0 and not the adapter set last.
    if (adapter == nullptr) return FWK_E_FAIL;
    return Request(
        "GetAdapter", FWK_CMD_GET_ADAPTER, [&] { m_block.adapter = 0; },
        [&](FrameworkResult result) {
            *adapter = m_block.adapter;
            return result;
        },
        [&] { *adapter = 0; });
}

FrameworkResult CFrameworkAccess::SetHomePlugin(const char* name) {
    return Request("SetHomePlugin", FWK_CMD_SET_HOME_PLUGIN, [&] { CopyAnsiText(m_block.homePluginName, name); });
}

// Fills the same fields as InsertMenuItem; the command alone directs the item to the tray menu.
FrameworkResult CFrameworkAccess::InsertTrayMenuItem(const char* submenu, const char* text, UINT id, int position) {
    return Request("InsertTrayMenuItem 4", FWK_CMD_INSERT_TRAY_MENU_ITEM_4,
                   [&] { FillMenuItem(m_block, submenu, text, id, position); });
}

// Names no submenu and no position, and those fields are not cleared, so they may still hold an
// earlier request's values.
FrameworkResult CFrameworkAccess::InsertTrayMenuItem(const char* text, UINT id) {
    return Request("InsertTrayMenuItem 2", FWK_CMD_INSERT_TRAY_MENU_ITEM_2, [&] { FillItemText(m_block, id, text); });
}

FrameworkResult CFrameworkAccess::InsertTraySubMenu(const char* parent, const char* name, int position) {
    return Request("InsertTraySubMenu", FWK_CMD_INSERT_TRAY_SUB_MENU,
                   [&] { FillSubMenuPosition(m_block, parent, name, position); });
}

FrameworkResult CFrameworkAccess::DeleteTraySubMenu(const char* parent, const char* name) {
    return Request("DeleteTraySubMenu", FWK_CMD_DELETE_TRAY_SUB_MENU, [&] { FillSubMenu(m_block, parent, name); });
}

FrameworkResult CFrameworkAccess::EnableTraySubMenu(const char* parent, const char* name, BYTE enable) {
    return Request("EnableTraySubMenu", FWK_CMD_ENABLE_TRAY_SUB_MENU,
                   [&] { FillSubMenuEnable(m_block, parent, name, enable); });
}

// Here the item is found by submenu and position; the overload below sends an id under a command
// of its own.
FrameworkResult CFrameworkAccess::EnableTrayMenuItem(const char* submenu, int position, BYTE enable) {
    return Request("EnableTrayMenuItem 3", FWK_CMD_ENABLE_TRAY_MENU_ITEM_3, [&] {
        FillMenuPosition(m_block, submenu, position);
        m_block.enableFlag = enable;
    });
}

FrameworkResult CFrameworkAccess::EnableTrayMenuItem(UINT id, BYTE enable) {
    return Request("EnableTrayMenuItem 2", FWK_CMD_ENABLE_TRAY_MENU_ITEM_2, [&] { FillItemEnable(m_block, id, enable); });
}

FrameworkResult CFrameworkAccess::DeleteTrayMenuItem(const char* submenu, int position) {
    return Request("DeleteTrayMenuItem 2", FWK_CMD_DELETE_TRAY_MENU_ITEM_2,
                   [&] { FillMenuPosition(m_block, submenu, position); });
}

FrameworkResult CFrameworkAccess::DeleteTrayMenuItem(UINT id) {
    return Request("DeleteTrayMenuItem 1", FWK_CMD_DELETE_TRAY_MENU_ITEM_1, [&] { m_block.itemId = id; });
}

FrameworkResult CFrameworkAccess::RenameTrayMenuItem(UINT id, const char* text) {
    return Request("RenameTrayMenuItem", FWK_CMD_RENAME_TRAY_MENU_ITEM, [&] { FillItemText(m_block, id, text); });
}

// The extra value has a field to itself and is passed on without being interpreted.
FrameworkResult CFrameworkAccess::InsertTrayExitMenuItem(const char* text, UINT id, int position, UINT value) {
    return Request("InsertTrayExitMenuItem", FWK_CMD_INSERT_TRAY_EXIT_MENU_ITEM, [&] {
        FillItemText(m_block, id, text);
        m_block.position = position;
        m_block.exitItemValue = value;
    });
}

FrameworkResult CFrameworkAccess::CheckTrayMenuItem(UINT id, BOOL check) {
    return Request("CheckTrayMenuItem", FWK_CMD_CHECK_TRAY_MENU_ITEM, [&] { FillItemCheck(m_block, id, check); });
}

FrameworkResult CFrameworkAccess::CheckTrayMenuRadioItem(const char* submenu, UINT firstPosition, UINT lastPosition,
                                                         UINT checkPosition) {
    return Request("CheckTrayMenuRadioItem 4", FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_4, [&] {
        CopyAnsiText(m_block.menuName, submenu);
        m_block.radioFirstPosition = firstPosition;
        m_block.radioLastPosition = lastPosition;
        m_block.radioCheckPosition = checkPosition;
    });
}

// Unlike the position form, which has a field for each of its numbers, this one puts the id to
// check into the shared itemId field.
FrameworkResult CFrameworkAccess::CheckTrayMenuRadioItem(UINT firstId, UINT lastId, UINT checkId) {
    return Request("CheckTrayMenuRadioItem 3", FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_3, [&] {
        m_block.radioFirstId = firstId;
        m_block.radioLastId = lastId;
        m_block.itemId = checkId;
    });
}

FrameworkResult CFrameworkAccess::SetDefaultTrayMenuItem(UINT id) {
    return Request("SetDefaultTrayMenuItem", FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM, [&] { m_block.itemId = id; });
}

// Only the handle is passed and no copy of the icon is made here, so the icon must exist at least
// until the call returns.
FrameworkResult CFrameworkAccess::SetTrayIcon(HICON icon) {
    return Request("SetTrayIcon", FWK_CMD_SET_TRAY_ICON, [&] { m_block.trayIcon = icon; });
}

FrameworkResult CFrameworkAccess::HideTrayIcon(BYTE hide) {
    return Request("HideTrayIcon", FWK_CMD_HIDE_TRAY_ICON, [&] { m_block.hideTrayIconFlag = hide; });
}

FrameworkResult CFrameworkAccess::SetTrayText(const char* text) {
    return Request("SetTrayText", FWK_CMD_SET_TRAY_TEXT, [&] { CopyAnsiText(m_block.tooltipText, text); });
}

// The item text field is deliberately not cleared: a receiving side that
// writes no text hands back what an earlier request left there.
FrameworkResult CFrameworkAccess::GetTrayMenuItemText(UINT id, char* buffer, int* size) {
    // Without a size there is no way to report the needed length, so the call fails before the
    // lock is taken.
    if (size == nullptr) return FWK_E_FAIL;
    return Request(
        "GetTrayMenuItemText", FWK_CMD_GET_TRAY_MENU_ITEM_TEXT, [&] { m_block.itemId = id; },
        [&](FrameworkResult result) { return HandOutText(m_block.itemText, sizeof m_block.itemText, buffer, size, result); });
}

FrameworkResult CFrameworkAccess::SetTrayBalloon(const char* text1, const char* text2, UINT valueA, UINT valueB,
                                                 UINT valueC, UINT valueD, BYTE flagE, BYTE flagF, BYTE flagG,
                                                 uint64_t valueH, const BalloonExtraData* extra) {
    static const char label[] = "SetTrayBalloon";
    // The other outcomes hold no lock, so returning directly is right here.
    if (OpenRequest(label) != RequestGate::Open) return FWK_E_FAIL;
    // SendBalloon catches whatever is thrown, which is why the release below needs no guard object
    // as in Exchange.
    const FrameworkResult result =
        SendBalloon(text1, text2, valueA, valueB, valueC, valueD, flagE, flagF, flagG, valueH, extra);
    ReleaseLock(label);
    return result;
}

// Once SendMessageA has returned, the record is the receiving side's. Until
// then it is ours, and whatever throws (a failed copy, or a receiving window
// procedure whose exception comes back through SendMessageA) frees it here.
FrameworkResult CFrameworkAccess::SendBalloon(const char* text1, const char* text2, UINT valueA, UINT valueB,
                                              UINT valueC, UINT valueD, BYTE flagE, BYTE flagF, BYTE flagG,
                                              uint64_t valueH, const BalloonExtraData* extra) {
    // Declared outside the try block so that the handler can tell a record that was never created
    // from one it has to free.
    CBalloonDataObject* record = nullptr;
    try {
        record = new CBalloonDataObject();
        // Copies the caller's texts and extra data, because the receiving side may keep the record
        // long after this call has returned.
        record->SetBalloonData(text1, text2, valueA, valueB, valueC, valueD, flagE, flagF, flagG, valueH, extra);
        m_block.result = FWK_S_SUCCESS;
        ::SendMessageA(m_block.targetWindow, m_block.messageId, reinterpret_cast<WPARAM>(record),
                       static_cast<LPARAM>(FWK_CMD_SET_TRAY_BALLOON));
    } catch (...) {
        // Flag 1 frees the memory along with the record's contents.
        if (record != nullptr) record->ScalarDeletingDestructor(1);
        m_block.result = FWK_E_FAIL;
    }
    // Read while SetTrayBalloon still holds the lock, so it is the result of this request.
    return m_block.result;
}

FrameworkResult CFrameworkAccess::HideTrayBalloon(BYTE hide) {
    return Request("HideTrayBalloon", FWK_CMD_HIDE_TRAY_BALLOON, [&] { m_block.hideBalloonFlag = hide; });
}

// Needs neither the lock nor a message, so it also answers when the target window is gone.
FrameworkResult CFrameworkAccess::GetHostContext(uint64_t* value) {
    if (value == nullptr) return FWK_E_FAIL;
    *value = GetHostContextValue();
    return FWK_S_SUCCESS;
}

// Counts failures in a row: four failures, a success and another failure leave 1. The requests
// above do not call this; whoever judges their results has to.
void CFrameworkAccess::UpdateErrorCount(BYTE failed) { m_block.errorCount = failed ? m_block.errorCount + 1 : 0; }

// True from the fifth failure in a row, and false again after one success.
bool CFrameworkAccess::IsErrorCountExceeded() { return m_block.errorCount > 4; }

// A failed exchange also answers 0, so callers cannot tell it from a receiver that reports the
// mode as off.
BYTE CFrameworkAccess::IsTaskTrayOperatingMode() {
    // The only request whose result field is neither preset nor read.
    return Exchange(
        "IsTaskTrayOperatingMode", FWK_CMD_IS_TASK_TRAY_OPERATING_MODE, BYTE{0}, [&] { m_block.taskTrayMode = 0; },
        [&] { return m_block.taskTrayMode; }, [] {});
}

// Clears the text first, unlike GetTrayMenuItemText, so a receiver that writes nothing yields an
// empty string, which still needs a size of 1 for its terminator.
FrameworkResult CFrameworkAccess::GetPlginCmdlineString(char* buffer, int* size) {
    if (size == nullptr) return FWK_E_FAIL;
    return Request(
        "GetPlginCmdlineString", FWK_CMD_GET_PLGIN_CMDLINE_STRING,
        [&] { std::memset(m_block.cmdlineText, 0, sizeof m_block.cmdlineText); },
        [&](FrameworkResult result) {
            return HandOutText(m_block.cmdlineText, sizeof m_block.cmdlineText, buffer, size, result);
        });
}

// The result is read from the block after SendMessageA returns, so this object must outlive the
// handling of the command even though the command asks for an exit.
FrameworkResult CFrameworkAccess::ExitFramework() {
    return Request("ExitFramework", FWK_CMD_EXIT_FRAMEWORK, [] {});
}

// Answers NULL whatever is asked for, so callers have to be ready for that.
void* CFrameworkAccess::GetInterface(const char*, const char*) { return nullptr; }
