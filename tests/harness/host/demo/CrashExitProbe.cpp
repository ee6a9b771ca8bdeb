// Crashes on purpose under the crash exit the demo installs.
#include "CrashExit.h"

int main() {
    InstallCrashExit("RuvoTrayDemo");
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
