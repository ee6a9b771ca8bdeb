#include <windows.h>
#include <gtest/gtest.h>
#include <cstdio>
#include "IsolatedRegistry.h"

namespace {
// Under Wine a crashed program can exit 0: a crash must fail the run.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* info) {
    std::fprintf(stderr, "unhandled exception 0x%08lX at %p\n", info->ExceptionRecord->ExceptionCode,
                 info->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

int main(int argc, char** argv) {
    ::SetUnhandledExceptionFilter(&EndOnCrash);
    IsolatedRegistry registry;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
