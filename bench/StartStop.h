#pragma once
#include <memory>
#include <string>

class BenchHost;

// Something that starts and stops again, leaving the process as it found
// it, so that it can be timed over and over.
class StartStop {
public:
    virtual ~StartStop() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// The module's start-up in a host, from LoadLibraryA of the module's path
// to the combined tray built, and its end, from Shutdown to FreeLibrary.
using ModuleStartupMaker = std::unique_ptr<StartStop> (*)(BenchHost& host, const std::string& modulePath);
