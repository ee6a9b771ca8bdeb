#include "CWnd.h"
#include "CCmdUI.h"
#include "ModuleState.h"
#include "WndCreateHook.h"

namespace {
const char kDefaultClassName[] = "ClasslibWindow";

// Registered once per module; its procedure is the plain default, the
// library's own procedure is installed per window by subclassing.
LPCSTR DefaultWindowClass() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &::DefWindowProcA;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.lpszClassName = kDefaultClassName;
    if (!::GetClassInfoA(windowClass.hInstance, kDefaultClassName, &windowClass)) ::RegisterClassA(&windowClass);
    return kDefaultClassName;
}

CHandleMap& PermanentMap() { return AfxGetModuleState()->m_mapHWND; }
}  // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
    if (m_hWnd == nullptr) return;
    CWnd::DestroyWindow();
    // Even a window that would not die must not keep a map entry to a dead object.
    Detach();
}

HWND CWnd::GetSafeHwnd() const {
    return m_hWnd;
}

HWND AfxGetSafeHwnd(const CWnd* wnd) {
    return wnd != nullptr ? wnd->m_hWnd : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd != nullptr ? PermanentMap().LookupPermanent(hWnd) : nullptr; }

BOOL CWnd::Attach(HWND hWndNew) {
    if (hWndNew == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
    PermanentMap().SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hWnd = m_hWnd;
    if (hWnd == nullptr) return nullptr;
    PermanentMap().RemoveHandle(hWnd);
    // Without its object the library's procedure could only default the
    // messages, so the window gets back the procedure it was born with.
    if (m_pfnSuper != nullptr &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == &AfxWndProc) {
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::SubclassNewWindow(HWND hWnd) {
    if (!Attach(hWnd)) return;
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd != nullptr) return FALSE;
    if (lpszClassName == nullptr) lpszClassName = DefaultWindowClass();
    CWndCreateHook hook(this);
    if (!hook.IsInstalled()) return FALSE;
    ::CreateWindowExA(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                      nIDorHMenu, AfxGetInstanceHandle(), lpParam);
    // A window that failed during creation was destroyed and detached again.
    return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow() {
    const HWND hWnd = m_hWnd;
    if (hWnd == nullptr) return FALSE;
    // A subclassed window detaches itself at WM_NCDESTROY; an attached one
    // never sees the library's procedure, so it is detached here.
    const bool detachesItself = m_pfnSuper != nullptr;
    const BOOL destroyed = ::DestroyWindow(hWnd);
    if (destroyed && !detachesItself) Detach();
    return destroyed;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    if (lParam == 0) {
        // Menu or accelerator: a command the update handlers disable is dropped.
        if (nID == 0) return FALSE;
        CCmdUI state(nID);
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.IsEnabled()) return FALSE;
        nCode = CN_COMMAND;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = AfxFindRegisteredMessageEntry(GetMessageMap(), message);
    if (entry == nullptr) return FALSE;
    *pResult = entry->pfn(this, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

namespace {
// What a message whose handling threw answers: a window that fails while it
// is being created is not created; any other message counts as handled.
LRESULT AnswerAfterException(UINT message) {
    if (message == WM_NCCREATE) return FALSE;
    if (message == WM_CREATE) return -1;
    return 0;
}
}  // namespace

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd == nullptr) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    // No exception may unwind through the system's frames that called us.
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        result = AnswerAfterException(message);
    }
    // The last message: the handle dies, so the object lets go of it.
    if (message == WM_NCDESTROY) wnd->Detach();
    return result;
}
