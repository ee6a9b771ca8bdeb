// RuvoTraySoak: the soak run. Usage: kUsage; the run: SoakRun.h.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include "SoakCrashExit.h"
#include "SoakRun.h"

namespace {
// Named as the user runs it.
const char kProgram[] = "scripts/soak.sh";
const char kUsage[] =
    "usage: scripts/soak.sh [SEED [STEPS]]\n"
    "  SEED   the generator's seed, a whole number (default: from the clock)\n"
    "  STEPS  how many random steps, at least 1 (default 20000)\n";
constexpr long long kDefaultSteps = 20000;

// Only plain digits pass. strtoull alone would also take leading blanks and a sign, and would turn
// "-1" into a huge value.
bool ParseNumber(const char* text, unsigned long long* value) {
    const std::string digits = text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull reports an overflow through errno and leaves errno alone on success, so an old
    // error has to be cleared first. 18446744073709551616 is refused this way.
    errno = 0;
    *value = std::strtoull(text, nullptr, 10);
    return errno == 0;
}

// What is wrong with the arguments, or nothing.
std::string ParseArguments(int argc, char** argv, SoakOptions* options) {
    if (argc > 3) return std::string("unexpected argument \"") + argv[3] + "\" after SEED and STEPS";
    unsigned long long value = 0;
    // The process id fills the upper half, so two runs started within the same clock tick still
    // get different seeds.
    options->seed = ::GetTickCount64() ^ (static_cast<uint64_t>(::GetCurrentProcessId()) << 32);
    if (argc >= 2) {
        if (!ParseNumber(argv[1], &value)) {
            return std::string("SEED \"") + argv[1] + "\" is not a whole number from 0 to " +
                   std::to_string(ULLONG_MAX);
        }
        options->seed = value;
    }
    options->steps = kDefaultSteps;
    if (argc == 3) {
        // The upper bound matters for the cast below: a larger value would come out negative, and
        // the run would make no step.
        if (!ParseNumber(argv[2], &value) || value == 0 || value > LLONG_MAX) {
            return std::string("STEPS \"") + argv[2] + "\" is not a whole number from 1 to " +
                   std::to_string(LLONG_MAX);
        }
        options->steps = static_cast<long long>(value);
    }
    return std::string();
}
}  // namespace

int main(int argc, char** argv) {
    // Lines end in '\n' alone: the soak runs under Wine, its output read on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SoakOptions options;
    // Help is given only for a lone --help; followed by another argument, it is read as SEED and
    // refused.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return kSoakPassed;
    }
    const std::string error = ParseArguments(argc, argv, &options);
    if (!error.empty()) {
        std::cerr << kProgram << ": " << error << '\n' << kUsage;
        return kSoakBadArguments;
    }
    InstallSoakCrashExit(options.seed);
    return RunSoak(options, std::cout, std::cerr);
}
