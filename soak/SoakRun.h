#pragma once
#include <cstdint>
#include <ostream>

// The soak's exit codes; a crash ends it with 3 (SoakCrashExit.h).
constexpr int kSoakPassed = 0;
constexpr int kSoakFailed = 1;        // a check failed, or the tray could not be driven
constexpr int kSoakBadArguments = 2;

struct SoakOptions {
    uint64_t seed = 0;
    long long steps = 0;
};

// One soak run: from the seed, the installation's adapter and the levels at
// which each sample reports its radio, then the steps (SoakDriver.h) over the
// demo's sample installation (the three samples, in a scratch registry),
// the module loaded and started as the host does. The growth of committed
// memory and handles is read after a warm-up of a fifth of the steps and
// after the last; then Shutdown and FreeLibrary. Prints the seed, the steps
// run and the figures to out; a failed check, naming the seed and the step,
// to err. Answers the exit code.
int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err);
