// RuvoTrayDemo: the demo host. Usage: DemoOptions.cpp; the run: DemoRun.h.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <iostream>
#include "CrashExit.h"
#include "DemoLanguage.h"
#include "DemoMessages.h"
#include "DemoOptions.h"
#include "DemoRun.h"

namespace {
// A console, not a character device: Wine gives the NUL device, and a Linux
// /dev/null, the character type that a terminal has, but a console only to
// a terminal.
bool InputIsTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}
}  // namespace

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
    return RunDemo(options, std::cin, InputIsTerminal(), std::cout, std::cerr);
}
