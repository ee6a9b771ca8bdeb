// RuvoTray.dll's resources (or another module's) made the resource handle
// of this program's copy of the class library for the object's life: so the
// module's code linked into a test finds its strings and dialog template.
#pragma once
#include <windows.h>
#include "ModuleState.h"

class ModuleResources {
public:
    explicit ModuleResources(const char* module = "RuvoTray.dll")
        : m_module(::LoadLibraryExA(module, nullptr, LOAD_LIBRARY_AS_DATAFILE)), m_previous(AfxGetResourceHandle()) {
        if (m_module != nullptr) AfxSetResourceHandle(m_module);
    }
    ~ModuleResources() {
        AfxSetResourceHandle(m_previous);
        if (m_module != nullptr) ::FreeLibrary(m_module);
    }
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

    bool Loaded() const { return m_module != nullptr; }

private:
    HMODULE m_module;
    HINSTANCE m_previous;
};
