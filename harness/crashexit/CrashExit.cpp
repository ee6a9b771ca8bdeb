#include "CrashExit.h"
#include <windows.h>
#include <cstdio>

namespace {
constexpr UINT kCrashExitCode = 3;

// Read by the filter, which may run when nothing else can be trusted.
const char* g_program = "";
CrashContext g_context = nullptr;

LONG WINAPI ReportAndEnd(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    char context[128] = "";
    if (g_context != nullptr) g_context(context, sizeof context);
    // What the program printed comes before the line that ends it.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s%sunhandled exception 0x%08lX at %p\n", g_program, context,
                 g_context != nullptr ? ": " : "", record.ExceptionCode, record.ExceptionAddress);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), kCrashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void InstallCrashExit(const char* program, CrashContext context) {
    g_program = program;
    g_context = context;
    ::SetUnhandledExceptionFilter(ReportAndEnd);
}
