#include "TraceSwitch.h"
#include <windows.h>
#include <psapi.h>
#include <cstdio>
#include <cstring>
#include "StartupPriority.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // the module's load address

namespace {
typedef BOOL(WINAPI* GetModuleHandleExAFn)(DWORD, LPCSTR, HMODULE*);

void ModuleBaseName(GetModuleHandleExAFn getModuleHandleEx, char (&name)[16]) {
    HMODULE module = nullptr;
    getModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                      reinterpret_cast<LPCSTR>(&ModuleBaseName), &module);
    ::GetModuleBaseNameA(::GetCurrentProcess(), module, name, sizeof name);
    name[sizeof name - 1] = '\0';  // a longer name is cut without its terminator
    if (char* extension = std::strrchr(name, '.')) *extension = '\0';
    ::CharUpperBuffA(name, static_cast<DWORD>(std::strlen(name)));
}

// An absent or empty variable leaves tracing on, and so does a value too long
// for the buffer: it cannot be "0".
bool TracingEnabled(const char* moduleName) {
    char variable[256] = {};
    std::snprintf(variable, sizeof variable, "DUVAK_TRACE_%s", moduleName);
    char value[256] = {};
    const DWORD length = ::GetEnvironmentVariableA(variable, value, sizeof value);
    if (length == 0 || length >= sizeof value) return true;
    return std::strcmp(value, "0") != 0;
}
}  // namespace

CTraceSwitch::CTraceSwitch() : m_szModuleName(), m_bEnabled(true) {
    const auto getModuleHandleEx = reinterpret_cast<GetModuleHandleExAFn>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::LoadLibraryA("kernel32"), "GetModuleHandleExA")));
    if (getModuleHandleEx == nullptr) {
        // Cut to the field when the address has more digits than it holds.
        std::snprintf(m_szModuleName, sizeof m_szModuleName, "%p", static_cast<void*>(&__ImageBase));
        return;
    }
    ModuleBaseName(getModuleHandleEx, m_szModuleName);
    m_bEnabled = TracingEnabled(m_szModuleName);
}

CTraceSwitch g_traceSwitch __attribute__((init_priority(RUVO_TRACE_SWITCH_INIT_PRIORITY)));
