/*
 * Answers a plug-in's framework requests, which arrive as one registered message on a host window
 * that is never shown. The message carries only the command and one extra value; other arguments
 * and the answers travel through the fields of the access object that both sides share. The window
 * procedure finds its host through the window's user data and passes the command on, and the host
 * acts on its tray or fills in fields, stores the result and records the request. All this happens
 * within the message, so a sender using SendMessage finds the answer ready when the call returns.
 * User picks go the other way, as WM_COMMAND to the plug-in's window.
 */
#include "HostFramework.h"
#include "BalloonDataObject.h"
#include "TrayRenderer.h"

// The linker puts this symbol at the base of the binary that holds this code, and that address is
// the binary's instance handle. In a DLL it differs from GetModuleHandleA(nullptr), which gives
// the program's.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
const char WINDOW_CLASS[] = "RuvoHostFrameworkWindow";

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

void RegisterWindowClass(WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    // The class outlives each host window, so a second host in the same process finds it here and
    // skips a registration that would fail.
    if (::GetClassInfoA(ThisModule(), WINDOW_CLASS, &windowClass)) return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = WINDOW_CLASS;
    ::RegisterClassA(&windowClass);
}

FrameworkResult ResultOf(bool succeeded) { return succeeded ? FWK_S_SUCCESS : FWK_E_FAIL; }
}  // namespace

CHostFramework::CHostFramework()
    : CHostFramework([](HWND window) { return std::make_unique<CFrameworkAccess>(window); }) {}

// The message number is set in the initialiser list because the window procedure compares against
// it as soon as the window is being created. Windows gives every caller that registers the same
// name the same number, so no fixed value has to be agreed.
CHostFramework::CHostFramework(const AccessMaker& makeAccess)
    : m_frameworkMessage(::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME)) {
    RegisterWindowClass(WindowProc);
    // Passing this lets the window procedure tie the window to its host. Messages already arrive
    // during this call, while the access object is still null.
    m_window = ::CreateWindowExA(0, WINDOW_CLASS, "Host", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                                 nullptr, nullptr, ThisModule(), this);
    m_access = makeAccess(m_window);
    m_parentWindow = m_window;
}

// The window goes first: windows it owns may still make requests while they
// are destroyed, and those are answered through the access object.
CHostFramework::~CHostFramework() {
    ::DestroyWindow(m_window);
    m_access.reset();
}

LRESULT CALLBACK CHostFramework::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // An overlapped window gets WM_GETMINMAXINFO even before this message; the user data is then
    // still 0 and the default procedure answers. This message also goes on to the default
    // procedure, whose nonzero answer lets the creation continue.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* host = reinterpret_cast<CHostFramework*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (host != nullptr && message == host->m_frameworkMessage && host->m_access != nullptr) {
        host->Receive(static_cast<UINT>(lParam), wParam);
        // The result is not in the return value; it has been stored in the access object.
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

void CHostFramework::Receive(UINT command, WPARAM wParam) {
    // The fields are read before the host acts: an answer may overwrite them.
    HostRequest request{command, FormatRequestFields(*m_access, command, wParam), FWK_E_FAIL};
    // FWK_E_FAIL above only holds the place until this line. The record is added after the answer,
    // so the list follows the order in which requests were finished.
    request.result = Answer(command, wParam);
    m_access->SetResult(request.result);
    m_requests.push_back(std::move(request));
}

FrameworkResult CHostFramework::Answer(UINT command, WPARAM wParam) {
    CFrameworkAccess& access = *m_access;
    switch (command) {
        case FWK_CMD_GET_TRAY_MENU_ITEM_TEXT: return AnswerItemText();
        case FWK_CMD_SET_TRAY_ICON: m_tray.SetIcon(access.GetTrayIcon()); return FWK_S_SUCCESS;
        case FWK_CMD_HIDE_TRAY_ICON: m_tray.HideIcon(access.GetHideTrayIconFlag() != 0); return FWK_S_SUCCESS;
        case FWK_CMD_SET_TRAY_TEXT: m_tray.SetTooltip(access.GetTooltipText()); return FWK_S_SUCCESS;
        // The one command here that uses the message's own value, a pointer to the balloon record,
        // so sender and host must share an address space.
        case FWK_CMD_SET_TRAY_BALLOON:
            if (wParam == 0) return FWK_E_FAIL;
            m_tray.ShowBalloon(reinterpret_cast<CBalloonDataObject*>(wParam));
            return FWK_S_SUCCESS;
        // With the flag clear the balloon stays, yet the request still succeeds.
        case FWK_CMD_HIDE_TRAY_BALLOON:
            if (access.GetHideBalloonFlag() != 0) m_tray.HideBalloon();
            return FWK_S_SUCCESS;
        case FWK_CMD_PARENT_WINDOW: access.SetParentWindow(m_parentWindow); return FWK_S_SUCCESS;
        case FWK_CMD_SET_ADAPTER: m_adapter = access.GetAdapterValue(); return FWK_S_SUCCESS;
        case FWK_CMD_GET_ADAPTER: access.SetAdapterValue(m_adapter); return FWK_S_SUCCESS;
        case FWK_CMD_IS_TASK_TRAY_OPERATING_MODE: access.SetTaskTrayMode(m_taskTrayMode ? 1 : 0); return FWK_S_SUCCESS;
        case FWK_CMD_GET_PLGIN_CMDLINE_STRING: return AnswerCommandLine();
        case FWK_CMD_EXIT_FRAMEWORK: m_exitRequested = true; return FWK_S_SUCCESS;
        case FWK_CMD_INSERT_MENU_ITEM:
        case FWK_CMD_ENABLE_MENU_ITEM:
        case FWK_CMD_DELETE_MENU_ITEM_2:
        case FWK_CMD_DELETE_MENU_ITEM_1:
        case FWK_CMD_RENAME_MENU_ITEM:
        case FWK_CMD_CHECK_MENU_ITEM:
        case FWK_CMD_DISPLAY_STATUS:
        case FWK_CMD_SHOW_STATUS_BAR:
        case FWK_CMD_INSERT_TOOLBAR:
        case FWK_CMD_SHOW_TOOLBAR:
        case FWK_CMD_INSERT_SUB_MENU:
        case FWK_CMD_DELETE_SUB_MENU:
        case FWK_CMD_ENABLE_SUB_MENU:
        case FWK_CMD_SET_WINDOW_IN_FOREGROUND:
        case FWK_CMD_RESIZE_WINDOW:
        case FWK_CMD_ADD_RESIZE_CONTROL:
        case FWK_CMD_SET_HOME_PLUGIN: return FWK_S_SUCCESS;
        // What is not handled above is tried as a tray menu command, and an unknown command fails
        // there.
        default: return AnswerTrayMenu(command);
    }
}

FrameworkResult CHostFramework::AnswerTrayMenu(UINT command) {
    CFrameworkAccess& a = *m_access;
    CHostTrayMenu& menu = m_tray.Menu();
    const bool enable = a.GetEnableFlag() != 0;
    switch (command) {
        case FWK_CMD_INSERT_TRAY_MENU_ITEM_4:
            return ResultOf(menu.InsertItem(a.GetMenuName(), a.GetItemText(), a.GetItemId(), a.GetPosition()));
        // This form reads neither the menu name nor the position field; it passes fixed values for
        // both.
        case FWK_CMD_INSERT_TRAY_MENU_ITEM_2: return ResultOf(menu.InsertItem("", a.GetItemText(), a.GetItemId(), -1));
        case FWK_CMD_INSERT_TRAY_EXIT_MENU_ITEM:
            return ResultOf(menu.InsertItem("", a.GetItemText(), a.GetItemId(), a.GetPosition()));
        case FWK_CMD_INSERT_TRAY_SUB_MENU:
            return ResultOf(menu.InsertSubMenu(a.GetMenuName(), a.GetSubMenuName(), a.GetPosition()));
        case FWK_CMD_DELETE_TRAY_SUB_MENU: return ResultOf(menu.DeleteSubMenu(a.GetMenuName(), a.GetSubMenuName()));
        case FWK_CMD_ENABLE_TRAY_SUB_MENU:
            return ResultOf(menu.EnableSubMenu(a.GetMenuName(), a.GetSubMenuName(), enable));
        // The _3 form finds its entry by menu and position, the _2 form below by item id. The two
        // delete commands are split the same way.
        case FWK_CMD_ENABLE_TRAY_MENU_ITEM_3: return ResultOf(menu.EnableItemAt(a.GetMenuName(), a.GetPosition(), enable));
        case FWK_CMD_ENABLE_TRAY_MENU_ITEM_2: return ResultOf(menu.EnableItem(a.GetItemId(), enable));
        case FWK_CMD_DELETE_TRAY_MENU_ITEM_2: return ResultOf(menu.DeleteItemAt(a.GetMenuName(), a.GetPosition()));
        case FWK_CMD_DELETE_TRAY_MENU_ITEM_1: return ResultOf(menu.DeleteItem(a.GetItemId()));
        case FWK_CMD_RENAME_TRAY_MENU_ITEM: return ResultOf(menu.RenameItem(a.GetItemId(), a.GetItemText()));
        case FWK_CMD_CHECK_TRAY_MENU_ITEM: return ResultOf(menu.CheckItem(a.GetItemId(), a.GetCheckFlag() != 0));
        case FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_4:
            return ResultOf(menu.CheckRadioItemsAt(a.GetMenuName(), static_cast<int>(a.GetRadioFirstPosition()),
                                                   static_cast<int>(a.GetRadioLastPosition()),
                                                   static_cast<int>(a.GetRadioCheckPosition())));
        // The item to check comes from the ordinary item id field: first 10, last 12 and item id
        // 11 ask for 11 within 10 to 12.
        case FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_3:
            return ResultOf(menu.CheckRadioItems(a.GetRadioFirstId(), a.GetRadioLastId(), a.GetItemId()));
        case FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM: return ResultOf(menu.SetDefaultItem(a.GetItemId()));
        default: return FWK_E_FAIL;
    }
}

FrameworkResult CHostFramework::AnswerItemText() {
    std::string text;
    // For an unknown id the access object's text field is left as it was.
    if (!m_tray.Menu().GetItemText(m_access->GetItemId(), &text)) return FWK_E_FAIL;
    m_access->SetItemText(text.c_str());
    return FWK_S_SUCCESS;
}

FrameworkResult CHostFramework::AnswerCommandLine() {
    // The access object refuses a command line that does not fit its field.
    m_access->SetPlginCmdlineString(m_commandLine.c_str());
    // The size leaves out the terminating null, hence the strict comparison: with a limit of 256,
    // 255 characters succeed and 256 are too long.
    return m_commandLine.size() < FWK_LONG_TEXT ? FWK_S_SUCCESS : FWK_E_STRING_TOO_LONG;
}

// Without the leading :: the name would find this member, which takes no argument, and the call
// would not compile.
std::string CHostFramework::RenderTray() const { return ::RenderTray(m_tray); }

// SendMessageA waits for the plug-in, so requests it sends while handling the pick are already
// recorded on return. The id travels in the low 16 bits of wParam, so it must not exceed 65535;
// the zero high word marks a menu pick.
bool CHostFramework::PickTrayMenuItem(UINT id) {
    if (m_pluginWindow == nullptr || !m_tray.Menu().IsPickable(id)) return false;
    ::SendMessageA(m_pluginWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    // True says that the pick was sent, not that the plug-in acted on it.
    return true;
}
