#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "HostFramework.h"
#include "IFrameworkPlugin.h"

class CWnd;

// What one life of the combined tray plug-in object gave its host.
struct LifeRecord {
    bool initialized = false;
    UINT initializeOut = 0;
    CWnd* window = nullptr;
    UINT createOut = 0;
    // The commands that reached the host from Initialize to the end of Create.
    std::vector<UINT> createCommands;
    bool shutDown = false;
    // What reached the host during Shutdown, in full.
    std::vector<HostRequest> shutdownRequests;
    // The sub-plug-in doubles' events, their access objects shown as "access".
    std::vector<std::string> events;
    // This thread's windows before CreatePlugin and after slot 0, the host's
    // window among them: what the plug-in made and left would be its children
    // or owned by it, and go only with the host.
    int windowsBefore = 0;
    int windowsAfter = 0;
};

// Pointers change from life to life: an event shows each as "access".
std::string WithoutPointers(std::string event);

// The module's factory as linked into this program.
extern "C" IFrameworkPlugin* CreatePlugin();

// Lives a plug-in object through its table as a host does, with a host
// stand-in of its own: the factory, Initialize and Create with the host's
// access object, then whileCreated (the user's picks, say) with every posted
// message delivered, Shutdown, and slot 0 with flag 1. The registry and the
// installation are the caller's.
LifeRecord LiveOnce(const std::function<void(CHostFramework& host)>& whileCreated = {},
                    CreatePluginFunc factory = &CreatePlugin);

// Runs life four times: the first pays what is paid once per process (window
// classes, the first load of each library, the test's own trace); after it,
// the module's live allocations and the handle figures must stay as they are.
void ExpectLivesLeaveNothing(const std::function<void()>& life);
