#include "SoakCrashExit.h"
#include <cstdio>
#include "CrashExit.h"

namespace {
// Read by the crash exit's filter, which may run when nothing else can be
// trusted.
uint64_t g_seed = 0;
long long g_step = 0;

void WriteSeedAndStep(char* text, size_t size) {
    if (g_step == 0)
        std::snprintf(text, size, "seed %llu, outside the steps", static_cast<unsigned long long>(g_seed));
    else
        std::snprintf(text, size, "seed %llu, step %lld", static_cast<unsigned long long>(g_seed), g_step);
}
}  // namespace

void InstallSoakCrashExit(uint64_t seed) {
    g_seed = seed;
    InstallCrashExit("RuvoTraySoak", WriteSeedAndStep);
}

void NoteSoakStep(long long step) { g_step = step; }
