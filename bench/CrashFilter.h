#pragma once

// Ends the process with exit code 3 on any unhandled exception, after saying
// which one: under Wine a crashed program can otherwise exit 0.
void InstallCrashFilter();
