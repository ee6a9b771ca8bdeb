/*
 * Installs a process-wide filter that prints the code and address of an unhandled exception to
 * stderr, then ends the process with code 3.
 */
#include "CrashFilter.h"
#include <windows.h>
#include <cstdio>

namespace {
LONG WINAPI ReportAndEnd(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    std::fprintf(stderr, "unhandled exception 0x%08lX at %p\n", record->ExceptionCode, record->ExceptionAddress);
    // TerminateProcess skips the C runtime's cleanup, so buffered text has to be flushed first.
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void InstallCrashFilter() { ::SetUnhandledExceptionFilter(ReportAndEnd); }
