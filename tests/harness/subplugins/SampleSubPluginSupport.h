// Loading the sample sub-plug-ins as the combined tray does, and a host
// stand-in whose access object offers a real coexistence object.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "Coexistence.h"
#include "HostFramework.h"
#include "IFrameworkPlugin.h"

// The host's access object with what the combined tray's access object adds
// that the samples use: the "Coexistence" interface, and tray menu labels
// given as string ids, resolved for the one id the samples name
// (IDS_WIFI_CONNECT_LABEL) and noted in labelIds.
class CoexistenceHostAccess : public CFrameworkAccess {
public:
    CoexistenceHostAccess(HWND host, CCoexistence* coexistence);

    void* GetInterface(const char* name, const char* version) override;
    using CFrameworkAccess::InsertTrayMenuItem;
    FrameworkResult InsertTrayMenuItem(const char* submenu, const char* text, UINT id, int position) override;

    std::vector<UINT> labelIds;

private:
    const char* ResolveLabel(const char* label);

    CCoexistence* m_coexistence;
};

// A host stand-in over a coexistence object of an empty plug-in list: the
// reports change the radio states, and no active radio is arbitrated.
class CoexistenceHost {
public:
    CoexistenceHost();
    CoexistenceHost(const CoexistenceHost&) = delete;
    CoexistenceHost& operator=(const CoexistenceHost&) = delete;

    CHostFramework& Host() { return m_host; }
    CCoexistence& Coexistence() { return m_coexistence; }
    CoexistenceHostAccess& Access() { return *static_cast<CoexistenceHostAccess*>(m_host.Access()); }

private:
    CCoexistence::PluginList m_plugins;
    CCoexistence m_coexistence;
    CHostFramework m_host;
};

// A sample sub-plug-in DLL and the plug-in object that its CreatePlugin made.
// Release deletes the object through slot 0 with flag 1, then frees the DLL;
// the destructor does so for a test that stopped early.
class LoadedSamplePlugin {
public:
    explicit LoadedSamplePlugin(const char* dll);
    ~LoadedSamplePlugin();
    LoadedSamplePlugin(const LoadedSamplePlugin&) = delete;
    LoadedSamplePlugin& operator=(const LoadedSamplePlugin&) = delete;

    bool IsLoaded() const { return m_plugin != nullptr; }
    IFrameworkPlugin& Plugin() { return *m_plugin; }
    // GetPluginName into an 80-byte zero-filled buffer, as the module asks.
    std::string Name();
    void Release();

private:
    HMODULE m_module = nullptr;
    IFrameworkPlugin* m_plugin = nullptr;
};

// The value under the sample's own settings key (SamplePluginSettings.h).
void SetSampleNumber(const char* kind, const char* name, DWORD value);
void SetSampleText(const char* kind, const char* name, const char* text);

// A stock icon as the host stand-in formats the handle: "icon=0x...".
std::string IconField(LPCSTR icon);
