#pragma once
#include <istream>
#include <ostream>
#include "DemoOptions.h"

// The demo host's run, as the real host runs a plug-in: lays out the sample
// installation that the options choose in a scratch registry (so the run
// leaves no registry values behind), loads RuvoTray.dll, CreatePlugin,
// Initialize and Create with the host's access object, shows the tray, takes
// the picks, each shown with where it went and the tray after it, and ends with Shutdown, the object's slot 0 and FreeLibrary.
// The picks are the options', else the lines of in: prompted for when in is
// a terminal, else taken as the options' are. Answers the exit code
// (DemoMessages.h).
int RunDemo(const DemoOptions& options, std::istream& in, bool terminal, std::ostream& out, std::ostream& err);
