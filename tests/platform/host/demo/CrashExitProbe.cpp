// Crashes on purpose under the demo's crash exit.
#include "CrashExit.h"

int main() {
    InstallCrashExit();
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
