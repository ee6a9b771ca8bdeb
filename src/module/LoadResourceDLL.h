#pragma once
#include <windows.h>

// The language resource library: picks the language code from the user
// interface and system languages, loads "<base><code>.dll" from the code's
// folder under "LangResources\" and makes it the module's resource handle.
// The library stays loaded when the object goes: it is in use.
class CLoadResourceDLL {
public:
    CLoadResourceDLL();
    virtual ~CLoadResourceDLL();
    CLoadResourceDLL(const CLoadResourceDLL&) = delete;
    CLoadResourceDLL& operator=(const CLoadResourceDLL&) = delete;

    // common: the folder comes from "CommonDir", else from "TalvexBinDir".
    BOOL LoadResourceDLL(const char* base, BOOL common);
    // Also records "OSAppLangDiffer".
    HRESULT GetLangShortString(char* buf, int size);
    static HRESULT GetLangResourcesDir(char* buf, int size, BOOL common);
    static bool IsRtlLanguage(const char* code);

    static HRESULT GetInstalledLangShortString(char* buf, unsigned size);
    HRESULT GetInstallDir(char* buf, int size);
    bool IsUserUiLanguageRtl();
    void FreeResourceDLL();
    HRESULT GetQuentaHelpFileName(char* buf, int size);
    HRESULT GetDornellHelpFileName(char* buf, int size);
    HRESULT GetTraceDbFileName(char* buf, int size);
    HRESULT GetQuentaHelpFilePath(char* buf, int size);
    HRESULT GetDornellHelpFilePath(char* buf, int size);
    static HRESULT RedrawIfInstalledLangRtl(HWND wnd);

private:
    HRESULT GetLangFileName(const char* prefix, const char* extension, char* buf, int size);
    HRESULT GetHelpFilePath(const char* prefix, char* buf, int size);

    HMODULE m_hResourceDll;
};
