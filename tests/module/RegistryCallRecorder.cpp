// Records the registry library calls through the delay-load notification:
// the first call of each recorded entry binds it to a stand-in that forwards
// to the library's own entry and notes the call. A write of the number
// already stored leaves no trace in the registry; only its call shows it.
#include "RegistryCallRecorder.h"
#include <windows.h>
#include <delayimp.h>
#include <cstdio>
#include <cstring>
#include <map>
#include "RegApi.h"

namespace {
const char kRegistryLibrary[] = "Halvorn.dll";
const char kOpenKey[] = "_ZN7CRegApi7OpenKeyEP6HKEY__PKcm";
const char kQueryNumber[] = "_ZN7CRegApi10QueryValueEPKcRl";
const char kSetNumber[] = "_ZN7CRegApi8SetValueEPKcl";
const char kCloseKey[] = "_ZN7CRegApi8CloseKeyEv";

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::map<std::string, FARPROC>& LibraryEntries() {
    static std::map<std::string, FARPROC> entries;
    return entries;
}

template <typename Function>
FARPROC AsProc(Function function) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

// A member function of the library, called with the object first as the
// x64 convention passes it.
template <typename Function>
Function LibraryEntry(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(LibraryEntries().at(name)));
}

const char* Outcome(long result) {
    return result == 0 ? "ok" : "fails";
}

std::string Hex(unsigned long number) {
    char text[16];
    std::snprintf(text, sizeof text, "%#lx", number);
    return text;
}

long RecordOpenKey(CRegApi* registry, HKEY root, const char* subKey, unsigned long access) {
    const long result =
        LibraryEntry<long (*)(CRegApi*, HKEY, const char*, unsigned long)>(kOpenKey)(registry, root, subKey, access);
    const char* hive = root == HKEY_LOCAL_MACHINE ? "HKLM" : root == HKEY_CURRENT_USER ? "HKCU" : "?";
    Calls().push_back(std::string("OpenKey ") + hive + "\\" + subKey + " " + Hex(access) + " " + Outcome(result));
    return result;
}

long RecordQueryNumber(CRegApi* registry, const char* name, long& value) {
    const long result = LibraryEntry<long (*)(CRegApi*, const char*, long&)>(kQueryNumber)(registry, name, value);
    Calls().push_back(std::string("QueryValue ") + name + " " + Outcome(result) +
                      (result == 0 ? " " + std::to_string(value) : ""));
    return result;
}

long RecordSetNumber(CRegApi* registry, const char* name, long value) {
    const long result = LibraryEntry<long (*)(CRegApi*, const char*, long)>(kSetNumber)(registry, name, value);
    Calls().push_back(std::string("SetValue ") + name + " " + std::to_string(value) + " " + Outcome(result));
    return result;
}

long RecordCloseKey(CRegApi* registry) {
    Calls().push_back("CloseKey");
    return LibraryEntry<long (*)(CRegApi*)>(kCloseKey)(registry);
}

const struct {
    const char* entry;
    FARPROC recorder;
} kRecorders[] = {
    {kOpenKey, AsProc(&RecordOpenKey)},
    {kQueryNumber, AsProc(&RecordQueryNumber)},
    {kSetNumber, AsProc(&RecordSetNumber)},
    {kCloseKey, AsProc(&RecordCloseKey)},
};

FARPROC WINAPI RecordingHook(unsigned notify, PDelayLoadInfo info) {
    if (notify != dliNotePreGetProcAddress || !info->dlp.fImportByName || !info->szDll ||
        ::lstrcmpiA(info->szDll, kRegistryLibrary) != 0)
        return nullptr;
    for (const auto& recorder : kRecorders) {
        if (std::strcmp(recorder.entry, info->dlp.szProcName) != 0) continue;
        const FARPROC library = ::GetProcAddress(info->hmodCur, recorder.entry);
        // Without the library the failure hook's stand-ins answer, unrecorded.
        if (!library) return nullptr;
        LibraryEntries()[recorder.entry] = library;
        return recorder.recorder;
    }
    return nullptr;
}
}  // namespace

// Declared with C linkage by <delayimp.h>; this definition replaces the runtime's.
PfnDliHook __pfnDliNotifyHook2 = &RecordingHook;

std::vector<std::string> RecordedRegistryCalls() {
    return Calls();
}

void ForgetRegistryCalls() {
    Calls().clear();
}
