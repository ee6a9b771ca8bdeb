#pragma once
#include <windows.h>
#include "CString.h"

class CCoexistence;
class CFrameworkAccess;
class CRuvoTrayDlg;
class CRuvoTrayFwkAccess;
class CWnd;
class IFrameworkPlugin;

// One sub-plug-in of the combined tray: its library, its plug-in object, the
// access object handed to it, its window, its kind, the registry data it was
// found with and the last tray tooltip and icon it asked for.
class CPluginContext {
public:
    CPluginContext();
    virtual ~CPluginContext();

    CPluginContext(const CPluginContext&) = delete;
    CPluginContext& operator=(const CPluginContext&) = delete;

    bool LoadPlugin();
    bool InitializePlugin();
    bool ShutdownPlugin();
    // Gives the sub-plug-in its access object, wired to the host's access
    // object, the coexistence object and the tray window when one is given,
    // and starts its user interface; true when it returned a window. Defined
    // beside the access object, in the tray library.
    bool CreatePluginWindow(CFrameworkAccess* access, CCoexistence* coexistence, CRuvoTrayDlg* trayDlg);

    void SetLastTrayText(const char* text);
    const char* GetLastTrayText() const;
    void SetLastTrayIcon(HICON icon);
    HICON GetLastTrayIcon() const;

    UINT GetPluginType() const;
    CWnd* GetPluginWnd() const;
    CString& GetName();
    UINT GetSupportedFramework() const;
    void SetSupportedFramework(UINT value);
    void SetTaskTrayInstances(UINT value);
    void SetName(const char* name);
    void SetDllPath(const char* path);

    HMODULE m_hModule;            // owned: freed by the destructor, after both objects
    IFrameworkPlugin* m_pPlugin;  // owned: released through slot 0 with flag 1
    CRuvoTrayFwkAccess* m_pAccess;  // owned: released through slot 0 with flag 1
    CWnd* m_pWnd;                 // borrowed: the sub-plug-in's own window
    UINT m_nType;
    UINT m_nSupportedFramework;
    UINT m_nTaskTrayInstances;
    CString m_strName;
    CString m_strDllPath;
    CString m_strTrayText;
    HICON m_hTrayIcon;  // borrowed: the sub-plug-in's icon, never destroyed here
};
