#pragma once
#include <windows.h>
#include <string>
#include "IFrameworkPlugin.h"
#include "StartStop.h"

class BenchHost;

// RuvoTray.dll in a host, driven as the host program drives it: loaded with
// LoadLibraryA, its plug-in object made by "CreatePlugin", then Initialize,
// Create and Shutdown with the host's access object, the object released
// through slot 0 with flag 1, and FreeLibrary. A step that fails throws
// MeasurementBroken.
class HostedModule : public StartStop {
public:
    HostedModule(BenchHost& host, std::string path);
    // Releases whatever a broken run left behind.
    ~HostedModule() override;
    HostedModule(const HostedModule&) = delete;
    HostedModule& operator=(const HostedModule&) = delete;

    void Load();
    // CreatePlugin, Initialize, Create and the messages it posted: the
    // combined tray is built.
    void StartPlugin();
    // Shutdown, slot 0 with flag 1, and the messages left posted.
    void StopPlugin();
    // FreeLibrary; the library must be gone from the process after it.
    void Free();

    // From LoadLibraryA to the combined tray built, and from Shutdown to
    // FreeLibrary.
    void Start() override;
    void Stop() override;

private:
    BenchHost& m_host;
    std::string m_path;
    HMODULE m_module = nullptr;
    CreatePluginFunc m_factory = nullptr;
    IFrameworkPlugin* m_plugin = nullptr;
};
