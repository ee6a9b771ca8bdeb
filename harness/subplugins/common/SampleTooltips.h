#pragma once
// String ids of the tooltip texts that every sample's string table holds
// (in each of its sets), beside its menu labels: its radio on and off.
#define IDS_SAMPLE_TOOLTIP_RADIO_ON 201
#define IDS_SAMPLE_TOOLTIP_RADIO_OFF 202
