// One run of RuvoTray.dll as the host stand-in drives it, over a sample
// installation, with the samples watched from the moment they are loaded.
#pragma once
#include "HostFramework.h"
#include "HostedRuvoTray.h"
#include "SampleWatch.h"
#include "TestInstallation.h"

struct TrayRun {
    explicit TrayRun(const SampleInstallationChoice& choice) : installation(choice) {}
    // A host whose access object makeAccess makes.
    TrayRun(const SampleInstallationChoice& choice, const CHostFramework::AccessMaker& makeAccess)
        : installation(choice), host(makeAccess) {}

    // Load, Initialize with the host's access object, then watch the samples.
    bool Initialize();
    // Create with the host's access object; the host's picks then go to the
    // window that it returned.
    bool Create();
    bool Start() { return Initialize() && Create(); }
    // Shutdown with the host's access object, slot 0 and FreeLibrary.
    bool End() { return tray.End(host); }

    // Destroyed in the reverse order: the watch first, the installation last.
    TestInstallation installation;
    CHostFramework host;
    HostedRuvoTray tray;
    CSampleWatch watch;
};
