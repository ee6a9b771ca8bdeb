/*
 * Installs a process-wide filter that prints an unhandled exception's code and address, then
 * terminates with a fixed code.
 */
#include "CrashExit.h"
#include <windows.h>
#include <cstdio>

namespace {
constexpr UINT kCrashExitCode = 3;

LONG WINAPI ReportAndEnd(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    std::fprintf(stderr, "RuvoTrayDemo: unhandled exception 0x%08lX at %p\n", record.ExceptionCode,
                 record.ExceptionAddress);
    // TerminateProcess skips the C runtime's flushing at exit.
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), kCrashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void InstallCrashExit() { ::SetUnhandledExceptionFilter(ReportAndEnd); }
