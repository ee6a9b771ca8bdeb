#pragma once
// String ids of the PAN sample's menu labels (PANTray.rc).
#define IDS_PAN_SAMPLE_DEVICES 101
#define IDS_PAN_SAMPLE_PAIR_DEVICE 102
