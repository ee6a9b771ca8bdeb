#pragma once
#include <windows.h>
#include "CArray.h"
#include "CString.h"
#include "IFrameworkPlugin.h"

class CCoexistence;
class CPluginContext;
class CRuvoTrayDlg;
class CWnd;

// The combined tray plug-in object that the host drives: finds, loads and
// owns the sub-plug-ins, the coexistence object and the combined tray window.
class CRuvoTrayFwkPlugin : public IFrameworkPlugin {
public:
    CRuvoTrayFwkPlugin();
    // Releases whatever a missing Shutdown left behind, as Shutdown would.
    ~CRuvoTrayFwkPlugin() override;

    void* ScalarDeletingDestructor(UINT flags) override;
    bool Initialize(CFrameworkAccess* access, UINT* out) override;
    CWnd* Create(CFrameworkAccess* access, UINT* out) override;
    void Notify(void* data) override;
    bool QueryFlagA() override;
    bool Shutdown(CFrameworkAccess* access, UINT reserved) override;
    void GetPluginName(char* buf, int size) override;
    void GetWindowClassName(char* buf, int size) override;
    void GetDisplayName(char* buf, int size) override;
    void GetPluginVersion(char* buf, int size) override;
    UINT GetSupportedFramework() override;
    void GetNumberPair(UINT* first, UINT* second) override;
    bool QueryFlagC() override;

    // Discovery: lists at most one sub-plug-in of each kind, in registry
    // order, and answers how many it listed (0 to 3).
    int LoadPlugins();
    // Reads "AvailablePlugins" into m_nAvailablePlugins; false when missing.
    bool ReadFrameworkSettings();
    // Fills the context from registry entry n; false when any value is missing.
    bool ReadPluginInfo(CPluginContext* context, UINT n);
    // Shuts down and deletes every listed sub-plug-in in list order, then
    // empties the list and the kind slots.
    void ReleasePlugins();

    CRuvoTrayDlg* m_pTrayDlg;      // owned: its window destroyed, then deleted at shutdown
    CWnd* m_pParentWnd;            // owned: the wrapper, detached from the host's window and deleted at shutdown
    CCoexistence* m_pCoexistence;  // owned: deleted at shutdown
    // Others keep the list's address: it stays in place inside the object.
    CArray<CPluginContext*, CPluginContext*> m_arrPlugins;  // owned: each shut down, then deleted by ReleasePlugins
    UINT m_nAvailablePlugins;
    CPluginContext* m_pWiFiPlugin;   // borrowed: an entry of m_arrPlugins, or NULL
    CPluginContext* m_pWiMaxPlugin;  // borrowed: an entry of m_arrPlugins, or NULL
    CPluginContext* m_pPanPlugin;    // borrowed: an entry of m_arrPlugins, or NULL

private:
    bool InitializeAll();
    CWnd* CreateAll(CFrameworkAccess* access);
    bool CreateTrayWindow(CFrameworkAccess* access);
    void StartPlugins(CFrameworkAccess* access);
    void ReleaseAll();

    // The first empty kind slot whose keyword occurs in the name, or NULL.
    CPluginContext** FreeKindSlotFor(const CString& name);
    // Lists the context of entry n in its kind slot when the entry supports
    // this framework, a slot is free for its registry name and it loads.
    bool KeepPlugin(CPluginContext* context, UINT n);
};
