#pragma once
#include <windows.h>
#include <string>

// The samples' menu labels and tooltips come from each sample DLL's own
// string table, in an English and a German set. The set follows the rule by which the
// combined tray picks its language module: an English user interface gives
// English, any other the system language, German when that is German and
// English otherwise. So whenever the combined tray compares with its German
// strings, the samples' labels are German too.
LANGID SampleLabelLanguage();

// This DLL's string id in the chosen set, as ANSI text; empty when missing.
std::string SampleLabel(UINT id);
