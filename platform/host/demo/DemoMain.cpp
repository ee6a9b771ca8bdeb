// RuvoTrayDemo: the demo host. Usage: DemoOptions.cpp; the run: DemoRun.h.
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <iostream>
#include "CrashExit.h"
#include "DemoLanguage.h"
#include "DemoMessages.h"
#include "DemoOptions.h"
#include "DemoRun.h"

int main(int argc, char** argv) {
    InstallCrashExit("RuvoTrayDemo");
    // Lines end in '\n' alone: the demo runs under Wine, its output read on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    DemoOptions options;
    std::string error;
    if (!ParseDemoOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
        ReportDemoError(std::cerr, error);
        return kDemoBadRequest;
    }
    if (options.help) {
        std::cout << kDemoUsage;
        return kDemoSucceeded;
    }
    if (!RunsUnderLanguage(options.language, &error)) {
        ReportDemoError(std::cerr, error);
        return kDemoBadRequest;
    }
    const bool prompt = options.picks.empty() && _isatty(_fileno(stdin));
    return RunDemo(options, std::cin, prompt, std::cout, std::cerr);
}
