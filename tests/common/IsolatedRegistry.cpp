#include "IsolatedRegistry.h"

namespace {
IsolatedRegistry* g_instance = nullptr;
}  // namespace

IsolatedRegistry::IsolatedRegistry() : CScratchRegistry("RuvoTrayTests") { g_instance = this; }

IsolatedRegistry::~IsolatedRegistry() {
    if (g_instance == this) g_instance = nullptr;
}

IsolatedRegistry& IsolatedRegistry::Instance() {
    return *g_instance;
}
