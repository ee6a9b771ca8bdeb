#pragma once
#include <windows.h>
#include "CCmdTarget.h"

class CDataExchange;

// A window object: owns one window handle of this module's permanent map.
// Windows the library creates are subclassed with AfxWndProc, so their
// messages reach WindowProc and the message map; a handle attached with
// Attach keeps its own procedure.
//
// Modules built apart read m_hWnd and call the virtual operations through the
// table, so fields and slots keep their order. Slots after CCmdTarget's:
// 7 DestroyWindow, 8 OnCommand, 9 DoDataExchange, 10 PreTranslateMessage,
// 11 WindowProc, 12 OnWndMsg, 13 DefWindowProc.
class CWnd : public CCmdTarget {
public:
    CWnd();
    // A window still attached is destroyed with its object.
    ~CWnd() override;

    HWND m_hWnd;  // owned while attached: destroyed with the object unless detached

    // NULL when there is no window.
    HWND GetSafeHwnd() const;
    // The window object this module made or attached for hWnd, or NULL.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Fails for a NULL handle, when this object already has a window, or when
    // the handle already has an object in this module.
    BOOL Attach(HWND hWndNew);
    // Leaves the window itself alive and gives it back its own procedure.
    HWND Detach();

    // lpszClassName NULL: the library's own plain window class.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);

    virtual BOOL DestroyWindow();
    // WM_COMMAND: asks CN_UPDATE_COMMAND_UI first, then routes to OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The message map first, then the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window's own procedure from before the library subclassed it.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

private:
    friend class CWndCreateHook;
    void SubclassNewWindow(HWND hWnd);

    WNDPROC m_pfnSuper;  // borrowed: set while the library's procedure is installed
};

// The handle of a window object that may itself be NULL.
HWND AfxGetSafeHwnd(const CWnd* wnd);


// The window procedure of every window the library creates: hands the message
// to the window object found in this module's map. An exception from the
// object's handling ends here: WM_NCCREATE and WM_CREATE then fail the
// window's creation, any other message answers 0.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
