// The benchmark: every figure's median over repeated runs, each ratio taken
// side by side with its floor in the same run. Exit code 0 when every
// measurement held, 1 when one was broken, 2 on a bad argument, 3 on a crash;
// a missed goal does not change it.
#include <cstdio>
#include <cstring>
#include "BenchFigure.h"
#include "CrashExit.h"
#include "IsolatedRegistry.h"
#include "ResultTable.h"
#include "SampleInstallation.h"

int main(int argc, char** argv) {
    InstallCrashExit("ruvo_bench");
    BenchSettings settings;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") != 0) {
            std::fprintf(stderr, "usage: %s [--short]\n", argv[0]);
            return 2;
        }
        settings.shortRun = true;
    }

    IsolatedRegistry registry;
    ResultTable table;
    int exitCode = 0;
    try {
        SampleInstallation installation;
        BenchContext bench{settings, table, installation};
        RunFigures(bench);
    } catch (const MeasurementBroken& broken) {
        std::fprintf(stderr, "broken measurement: %s\n", broken.what());
        exitCode = 1;
    }
    table.Print(stdout);
    return exitCode;
}
