#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include "IsolatedRegistry.h"

namespace {
// Under Wine a crashed program can exit 0. Every unhandled exception is
// therefore reported, with what the program printed before it, and ends the
// process with exit code 3, so that a crash never passes.
LONG WINAPI ReportUnhandledException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    std::fflush(stdout);
    std::fprintf(stderr, "Unhandled exception 0x%08lX at %p\n", record->ExceptionCode, record->ExceptionAddress);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

int main(int argc, char** argv) {
    ::SetUnhandledExceptionFilter(ReportUnhandledException);
    IsolatedRegistry registry;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
