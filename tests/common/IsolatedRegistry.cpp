/*
 * Points the process's HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER at scratch keys named by the
 * claim, and puts both hives back on destruction. The scratch keys themselves lie under the real
 * HKEY_CURRENT_USER, so sweeping, creating and deleting them happens only while that hive is not
 * redirected.
 */
#include "IsolatedRegistry.h"
#include <cstdio>
#include <cstdlib>

namespace {
const std::string kScratchRoot = "Software\\RuvoTrayTests";

IsolatedRegistry* g_instance = nullptr;

HKEY CreateScratchKey(const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        std::fprintf(stderr, "cannot create scratch registry key %s\n", path.c_str());
        std::abort();
    }
    return key;
}
}  // namespace

IsolatedRegistry::IsolatedRegistry() : m_claim("registry") {
    ScratchClaim::RemoveStaleKeys(HKEY_CURRENT_USER, kScratchRoot);
    m_root = kScratchRoot + "\\" + m_claim.Name();
    m_machine = CreateScratchKey(m_root + "\\HKLM");
    m_user = CreateScratchKey(m_root + "\\HKCU");
    // Both keys must be open by now: after the next line, paths under HKEY_CURRENT_USER resolve
    // inside the scratch hive.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine);
    RegOverridePredefKey(HKEY_CURRENT_USER, m_user);
    g_instance = this;
}

IsolatedRegistry::~IsolatedRegistry() {
    // Undone first, or the RegDeleteTreeA below would look for m_root inside the scratch hive.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(m_machine);
    RegCloseKey(m_user);
    RegDeleteTreeA(HKEY_CURRENT_USER, m_root.c_str());
    if (g_instance == this) g_instance = nullptr;
}

void IsolatedRegistry::Clear() {
    // A null subkey empties the key but keeps it, so the redirection stays valid.
    RegDeleteTreeA(m_machine, nullptr);
    RegDeleteTreeA(m_user, nullptr);
}

IsolatedRegistry& IsolatedRegistry::Instance() {
    return *g_instance;
}
