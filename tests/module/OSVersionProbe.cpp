// Prints which version flags the running system passes, as a mask of them,
// and whether it is a native 64-bit system.
#include <windows.h>
#include <cstdio>
#include "OSVersion.h"

namespace {
// Under Wine a crashed program can end with 0: end it with 3 instead.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* exception) {
    std::fprintf(stderr, "exception %#lx\n", exception->ExceptionRecord->ExceptionCode);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

int main() {
    ::SetUnhandledExceptionFilter(&EndOnCrash);
    const COSVersion version;
    unsigned passing = 0;
    for (int flag = 0x1; flag <= 0x80000; flag <<= 1)
        if (version.IsOS(flag)) passing |= static_cast<unsigned>(flag);
    std::printf("flags=%#x native64=%d\n", passing, COSVersion::IsNative64Bit());
    return 0;
}
