#pragma once
#include <windows.h>
#include "CArray.h"
#include "CString.h"
#include "CoexistenceTypes.h"

class CPluginContext;
class CWnd;

// The coexistence state of the radios behind the combined tray: the XOR
// adapter and its holder, three levels of reported radio state, the active
// radio and the user's tray choices.
//
// The 23 virtual operations are the "Coexistence" interface that sub-plug-ins
// call through the table: declared in slot order, never reordered.
class CCoexistence {
public:
    typedef CArray<CPluginContext*, CPluginContext*> PluginList;

    explicit CCoexistence(PluginList* plugins);

    // Slot 0: destroys the object; frees its memory when bit 0 of flags is set.
    virtual void* ScalarDeletingDestructor(UINT flags);
    virtual bool Initialize();
    virtual void SetNotifyWindow(CWnd* wnd);
    virtual bool IsCoexistenceActive();
    virtual bool IsPluginPresent(UINT type);
    virtual bool IsXORAdapter();
    virtual void SetXORAdapter(bool xorAdapter);
    virtual UINT GetXORRadioControl();
    // "on" means on only when its byte is 1.
    virtual void SetXORRadioControl(UINT source, BYTE on);
    virtual UINT GetRadioState();
    virtual void SetRadioState(UINT source, BYTE on);                // 10
    virtual UINT GetLevel2State();
    virtual void SetLevel2State(UINT source, BYTE on);
    virtual UINT GetLevel3State();
    virtual void SetLevel3State(UINT source, BYTE on);
    virtual UINT GetShowTrayStatus();
    virtual bool SetShowTrayStatus(UINT mode);
    virtual bool GetShowTrayIcon();
    virtual UINT GetTopMenuPos();
    virtual UINT GetRadioMenuPos();
    virtual void SetTopMenuPos(UINT pos);                            // 20
    virtual void SetRadioMenuPos(UINT pos);
    virtual UINT GetActiveRadio();                                   // 22
    // Past the interface's slots: the compiler's own destructor entries.
    virtual ~CCoexistence();

    CCoexistence(const CCoexistence&) = delete;
    CCoexistence& operator=(const CCoexistence&) = delete;

    void UpdateActiveRadio();
    bool DetectXORAdapter();
    bool LoadSettings();
    bool ReloadShowTrayIcon();

    // Registry members: HKEY_CURRENT_USER when currentUser, else
    // HKEY_LOCAL_MACHINE; a NULL or empty key is the Coexistence key.
    bool WriteRegDword(bool currentUser, const char* key, const char* name, DWORD value);
    bool WriteRegString(bool currentUser, const char* key, const char* name, const char* text);
    bool ReadRegDword(bool currentUser, const char* key, const char* name, DWORD& value);
    bool ReadRegString(bool currentUser, const char* key, const char* name, CString& text);

    bool m_bXORAdapter;
    bool m_bXORAdapterFixed;
    UINT m_nXORRadioControl;
    UINT m_nRadioState;
    UINT m_nLevel2State;
    UINT m_nLevel3State;
    UINT m_nShowTrayStatus;
    UINT m_nLastChanger;
    UINT m_nActiveRadio;
    bool m_bShowTrayIcon;
    UINT m_nTopMenuPos;
    UINT m_nRadioMenuPos;
    CWnd* m_pNotifyWnd;              // borrowed: the tray window, posted to
    PluginList* m_pPlugins;          // borrowed: the plug-in object's list
    CPluginContext* m_pWiFiPlugin;   // borrowed: an entry of m_pPlugins, or NULL
    CPluginContext* m_pWiMaxPlugin;  // borrowed: an entry of m_pPlugins, or NULL
    CPluginContext* m_pPanPlugin;    // borrowed: an entry of m_pPlugins, or NULL
};
