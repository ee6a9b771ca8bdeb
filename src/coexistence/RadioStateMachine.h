#pragma once
#include <windows.h>

// The radio side that a report's source acts on: RADIO_STATE_WIFI for WiFi
// and PAN, RADIO_STATE_WIMAX for WiMAX, RADIO_STATE_NONE for any other source.
UINT RadioSideOf(UINT source);

// One radio state machine step, shared by the three levels; "both" is the
// level's value for both radios on. A source without a side changes nothing.
UINT NextRadioState(UINT state, UINT both, UINT source, bool on);

// The XOR radio holder after a report. Only an XOR adapter has a holder; a
// source without a side leaves it as it was.
UINT NextXORHolder(UINT holder, bool xorAdapter, UINT source, bool on);
