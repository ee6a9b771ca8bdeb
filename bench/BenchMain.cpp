// The benchmark: every figure's median over repeated runs, each ratio taken
// side by side with its floor in the same run. Exit code 0 when every
// measurement held, 1 when one was broken, 2 on a bad argument, 3 on a crash;
// a missed goal does not change it.
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include "BenchFigure.h"
#include "BenchInstallation.h"
#include "CrashExit.h"
#include "ResultTable.h"
#include "ScratchRegistry.h"

namespace {
// Named as the user runs it.
const char kProgram[] = "scripts/bench.sh";
const char kUsage[] =
    "usage: scripts/bench.sh [--short]\n"
    "  --short  every measurement once over, with few repetitions (CI's run)\n";
}  // namespace

int main(int argc, char** argv) {
    InstallCrashExit("ruvo_bench");
    // Lines end in '\n' alone: the bench runs under Wine, its output read on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    BenchSettings settings;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--short") != 0) {
            std::fprintf(stderr, "%s: unknown argument \"%s\"\n%s", kProgram, argv[i], kUsage);
            return 2;
        }
        settings.shortRun = true;
    }

    ResultTable table;
    int exitCode = 0;
    try {
        CScratchRegistry registry("RuvoTrayBench");
        BenchInstallation installation;
        BenchContext bench{settings, table, installation};
        RunFigures(bench);
    } catch (const MeasurementBroken& broken) {
        std::fprintf(stderr, "broken measurement: %s\n", broken.what());
        exitCode = 1;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "%s: %s\n", kProgram, failure.what());
        exitCode = 1;
    }
    table.Print(stdout);
    return exitCode;
}
