#include <gtest/gtest.h>
#include "CrashExit.h"
#include "IsolatedRegistry.h"

int main(int argc, char** argv) {
    // A crash ends the test program with 3 and a line that the run's
    // failure output matches, so that a crash never passes.
    InstallCrashExit(argv[0]);
    IsolatedRegistry registry;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
