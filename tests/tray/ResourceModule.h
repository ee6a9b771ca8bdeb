#pragma once
#include <windows.h>
#include "ModuleResources.h"

// Makes a module's string table the one that the class library loads from,
// as the module's start-up does with its language module; restores the
// previous resource handle when it goes. The module must be there.
class ResourceModule : public ModuleResources {
public:
    explicit ResourceModule(const char* fileName);
};
