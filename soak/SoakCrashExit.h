#pragma once
#include <cstdint>

// Makes a crash end the soak with exit code 3 after one line that names the
// seed and the step that crashed: under Wine without the crash dialog a
// crashed program would otherwise exit 0.
void InstallSoakCrashExit(uint64_t seed);
// The step now running, for that line; 0 before and after the steps.
void NoteSoakStep(long long step);
