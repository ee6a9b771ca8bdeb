#include <gtest/gtest.h>
#include "IsolatedRegistry.h"

int main(int argc, char** argv) {
    IsolatedRegistry registry;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
