#pragma once
#include <windows.h>
#include "IFrameworkPlugin.h"

// A plug-in module loaded as a host loads it, with its exported factory;
// freed with the object.
class LoadedPluginModule {
public:
    explicit LoadedPluginModule(const char* fileName);
    ~LoadedPluginModule();
    LoadedPluginModule(const LoadedPluginModule&) = delete;
    LoadedPluginModule& operator=(const LoadedPluginModule&) = delete;

    // NULL when the module did not load or exports no "CreatePlugin".
    CreatePluginFunc Factory() const { return m_factory; }

private:
    HMODULE m_module;
    CreatePluginFunc m_factory = nullptr;
};
