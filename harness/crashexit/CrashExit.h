#pragma once
#include <cstddef>

// Writes what the crash line tells besides the exception (the soak's seed
// and step); it runs inside the filter, so it only formats into text.
using CrashContext = void (*)(char* text, size_t size);

// Makes a crash end the process with exit code 3 after one line on stderr,
// "<program>: [<context>: ]unhandled exception 0x<code> at <address>":
// under Wine without the crash dialog a crashed program would otherwise
// exit 0. program must outlive the process's run.
void InstallCrashExit(const char* program, CrashContext context = nullptr);
