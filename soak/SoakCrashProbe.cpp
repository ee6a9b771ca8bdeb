// Crashes on purpose in step 7 of seed 42 under the soak's crash exit.
#include "SoakCrashExit.h"

int main() {
    InstallSoakCrashExit(42);
    NoteSoakStep(7);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
