// The resource-only test library that carries the test program's ids with
// other texts, and a scope that makes it the current resource handle.
#pragma once
#include <windows.h>
#include "ModuleState.h"

class ScopedResourceLibrary {
public:
    ScopedResourceLibrary()
        : m_library(::LoadLibraryA("ClasslibTestResources.dll")), m_previous(AfxGetResourceHandle()) {
        if (m_library != nullptr) AfxSetResourceHandle(m_library);
    }
    ~ScopedResourceLibrary() {
        AfxSetResourceHandle(m_previous);
        if (m_library != nullptr) ::FreeLibrary(m_library);
    }
    ScopedResourceLibrary(const ScopedResourceLibrary&) = delete;
    ScopedResourceLibrary& operator=(const ScopedResourceLibrary&) = delete;

    HMODULE Handle() const { return m_library; }

private:
    HMODULE m_library;
    HINSTANCE m_previous;
};
