#include "SoakCrashExit.h"
#include <windows.h>
#include <cstdio>

namespace {
constexpr UINT kCrashExitCode = 3;

// Read by the filter, which may run when nothing else can be trusted.
uint64_t g_seed = 0;
long long g_step = 0;

LONG WINAPI ReportAndEnd(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    char step[40] = "outside the steps";
    if (g_step != 0) std::snprintf(step, sizeof step, "step %lld", g_step);
    std::fprintf(stderr, "RuvoTraySoak: seed %llu, %s: unhandled exception 0x%08lX at %p\n",
                 static_cast<unsigned long long>(g_seed), step, record.ExceptionCode, record.ExceptionAddress);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), kCrashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void InstallSoakCrashExit(uint64_t seed) {
    g_seed = seed;
    ::SetUnhandledExceptionFilter(ReportAndEnd);
}

void NoteSoakStep(long long step) { g_step = step; }
