#pragma once
#include <string>
#include <vector>
#include "SampleWatch.h"

// Where a pick went, as the demo shows it after the pick: the commands that
// reached the sample sub-plug-ins' windows, in the order they came, each
// named by the sample's library; "nothing" when the module kept the pick.
//
//   to the sub-plug-in windows:
//       WiMAXTray.dll: WM_COMMAND 36101
//       TalvexTray.dll: WM_COMMAND 34787
std::string ShowSentOn(const std::vector<CSampleWatch::Command>& commands);
