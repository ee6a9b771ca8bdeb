/*
 * Loads a resource module and fails the test, without ending it, when absent.
 */
#include "ResourceModule.h"
#include <gtest/gtest.h>

ResourceModule::ResourceModule(const char* fileName) : ModuleResources(fileName) {
    EXPECT_TRUE(Loaded()) << fileName;
}
