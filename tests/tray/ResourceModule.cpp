#include "ResourceModule.h"
#include <gtest/gtest.h>
#include "ModuleState.h"

ResourceModule::ResourceModule(const char* fileName)
    : m_module(::LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_AS_DATAFILE)), m_previous(AfxGetResourceHandle()) {
    EXPECT_NE(nullptr, m_module) << fileName;
    AfxSetResourceHandle(m_module);
}

ResourceModule::~ResourceModule() {
    AfxSetResourceHandle(m_previous);
    if (m_module != nullptr) ::FreeLibrary(m_module);
}
