#pragma once
#include <windows.h>

// Makes a module's string table the one that the class library loads from,
// as the module's start-up does with its language module; restores the
// previous resource handle when it goes.
class ResourceModule {
public:
    explicit ResourceModule(const char* fileName);
    ~ResourceModule();
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

private:
    HMODULE m_module;
    HINSTANCE m_previous;
};
