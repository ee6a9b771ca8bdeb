// The module binds Halvorn.dll at the first CRegApi call. When the library or
// one of its entries cannot be found, every entry is bound to a stand-in, so a
// registry call then fails like a missing key instead of raising the
// delay-load exception in the host.
#include <windows.h>
#include <delayimp.h>
#include <cstring>
#include <new>
#include "RegApi.h"

namespace {
const char kRegistryLibrary[] = "Halvorn.dll";
const char kConstructorPrefix[] = "_ZN7CRegApiC";  // C1 and C2, the constructors
const char kDeletingDestructor[] = "_ZN7CRegApiD0Ev";

// Every CRegApi operation returns long; the destructors' callers ignore it.
long UnboundOperation() {
    return ERROR_MOD_NOT_FOUND;
}

// A CRegApi built by the stand-in constructor: its table holds harmless
// destructors, so even a deletion through the virtual destructor is safe.
struct UnboundRegApi {
    const void* const* table;  // borrowed: the static stand-in table
    HKEY key;                  // never opened
};
static_assert(sizeof(UnboundRegApi) == sizeof(CRegApi), "the stand-in must cover the whole object");

void UnboundDestroy(UnboundRegApi*) {}

void UnboundDelete(UnboundRegApi* object) {
    ::operator delete(object);
}

// The layout of a virtual table: offset to top, type information, then the
// complete and the deleting destructor.
const void* const kUnboundTable[] = {nullptr, nullptr, reinterpret_cast<const void*>(&UnboundDestroy),
                                     reinterpret_cast<const void*>(&UnboundDelete)};

void UnboundConstruct(UnboundRegApi* object) {
    object->table = &kUnboundTable[2];
    object->key = nullptr;
}

template <typename Function>
FARPROC AsProc(Function function) {
    // void (*)() converts to and from every function type without a warning.
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

// Entries are imported by name; the constructors and the deleting destructor
// need stand-ins of their own, every other entry fails.
FARPROC StandInFor(const DelayLoadProc& proc) {
    if (proc.fImportByName && proc.szProcName) {
        if (std::strncmp(proc.szProcName, kConstructorPrefix, sizeof kConstructorPrefix - 1) == 0)
            return AsProc(&UnboundConstruct);
        if (std::strcmp(proc.szProcName, kDeletingDestructor) == 0) return AsProc(&UnboundDelete);
    }
    return AsProc(&UnboundOperation);
}

HMODULE ThisModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&UnboundOperation), &module);
    return module;
}

FARPROC WINAPI RegistryLibraryFailureHook(unsigned notify, PDelayLoadInfo info) {
    if (!info || !info->szDll || ::lstrcmpiA(info->szDll, kRegistryLibrary) != 0) return nullptr;
    switch (notify) {
    case dliFailLoadLib:
        // Any loaded module will do: none exports CRegApi, so each entry then
        // comes here as dliFailGetProc.
        return reinterpret_cast<FARPROC>(ThisModule());
    case dliFailGetProc:
        return StandInFor(info->dlp);
    default:
        return nullptr;
    }
}
}  // namespace

// Declared with C linkage by <delayimp.h>; this definition replaces the runtime's.
PfnDliHook __pfnDliFailureHook2 = &RegistryLibraryFailureHook;
