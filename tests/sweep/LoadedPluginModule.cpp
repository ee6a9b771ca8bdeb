/*
 * Pairs one LoadLibrary with one FreeLibrary; a failed load leaves both members null, and the
 * destructor then frees nothing.
 */
#include "LoadedPluginModule.h"

LoadedPluginModule::LoadedPluginModule(const char* fileName) : m_module(::LoadLibraryA(fileName)) {
    if (m_module == nullptr) return;
    m_factory = reinterpret_cast<CreatePluginFunc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(m_module, "CreatePlugin")));
}

LoadedPluginModule::~LoadedPluginModule() {
    if (m_module != nullptr) ::FreeLibrary(m_module);
}
