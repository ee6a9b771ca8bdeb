#pragma once
#include <istream>
#include <ostream>
#include "DemoOptions.h"

// The demo host's run, as the real host runs a plug-in: lays out the sample
// installation that the options choose in a scratch registry (so the run
// leaves no registry values behind), loads RuvoTray.dll, CreatePlugin,
// Initialize and Create with the host's access object, shows the tray, takes
// the picks (from the options, else from in when prompt is set), and ends
// with Shutdown, the object's slot 0 and FreeLibrary. Answers the exit code
// (DemoMessages.h).
int RunDemo(const DemoOptions& options, std::istream& in, bool prompt, std::ostream& out, std::ostream& err);
