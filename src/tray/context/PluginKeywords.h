#pragma once
#include "CString.h"
#include "PluginType.h"

// Whether the kind's keyword ("Talvex" for WiFi, "WiMAX" for WiMAX, "PAN"
// for PAN) occurs in the name: case-sensitive, and never starting on the
// trail byte of a double-byte character. No other kind has a keyword.
bool NameHasKeyword(const CString& name, PluginType type);

// The first of WiFi, WiMAX and PAN whose keyword occurs in the name, else
// PLUGIN_TYPE_NONE.
PluginType PluginTypeFromName(const CString& name);
