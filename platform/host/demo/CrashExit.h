#pragma once

// Makes a crash end the process with exit code 3 after printing the
// exception: under Wine without the crash dialog a crashed program would
// otherwise exit 0.
void InstallCrashExit();
