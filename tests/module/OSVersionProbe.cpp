// Prints which version flags the running system passes, as a mask of them,
// and whether it is a native 64-bit system.
#include <windows.h>
#include <cstdio>
#include "CrashExit.h"
#include "OSVersion.h"

int main() {
    InstallCrashExit("osversion_probe");
    const COSVersion version;
    unsigned passing = 0;
    for (int flag = 0x1; flag <= 0x80000; flag <<= 1)
        if (version.IsOS(flag)) passing |= static_cast<unsigned>(flag);
    std::printf("flags=%#x native64=%d\n", passing, COSVersion::IsNative64Bit());
    return 0;
}
