// A sub-plug-in double: a plug-in module built apart from the tray module,
// speaking only the plug-in interface. It records every call made on it in
// the event log and takes its name and its failure from the registry, keyed
// by its own file name (SubPluginDoubleProtocol.h). Create always answers
// NULL: the double has no window. A quiet double does the same and records
// nothing.
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "Coexistence.h"
#include "FrameworkAccess.h"
#include "IFrameworkPlugin.h"
#include "SubPluginDoubleProtocol.h"

namespace sd = subplugin_double;

namespace {
HMODULE g_module = nullptr;
// Read once, as the library loads: a quiet double then costs its loading
// alone, in a measurement as in its floor.
bool g_quiet = false;
std::string g_quietName;

std::string OwnFileName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(g_module, path, MAX_PATH);
    return sd::FileNameOf(path);
}

void Record(const std::string& event) {
    if (!g_quiet) sd::AppendEvent(OwnFileName(), event);
}

std::string ReadBehaviour() { return sd::ReadText(sd::ConfigKey(OwnFileName()), sd::kBehaviourValue); }

std::string Behaviour() { return g_quiet ? std::string(sd::kQuiet) : ReadBehaviour(); }

std::string ReadName() {
    const std::string key = sd::ConfigKey(OwnFileName());
    if (sd::HasValue(key, sd::kNameValue)) return sd::ReadText(key, sd::kNameValue);
    const std::string file = OwnFileName();
    return file.substr(0, file.rfind('.'));
}

std::string ConfiguredName() { return g_quiet ? g_quietName : ReadName(); }

// Follows the interface's text rule: the whole text or nothing.
void WriteIfFits(char* buf, int size, const std::string& text) {
    if (buf != nullptr && size > static_cast<int>(text.size())) std::memcpy(buf, text.c_str(), text.size() + 1);
}

// A combined WiFi/WiMAX adapter, named by its codename.
constexpr char kCombinedAdapterName[] = "Kovra Velquist 6250";

CCoexistence* CoexistenceOf(CFrameworkAccess& access) {
    return static_cast<CCoexistence*>(access.GetInterface(COEXISTENCE_INTERFACE_NAME, COEXISTENCE_INTERFACE_VERSION));
}

// What a sub-plug-in that starts finds of the combined menu.
void RecordRadioCount(CFrameworkAccess* access) {
    CCoexistence* coexistence = access != nullptr ? CoexistenceOf(*access) : nullptr;
    Record(coexistence != nullptr ? "radio count " + std::to_string(coexistence->GetRadioMenuPos())
                                  : std::string("no coexistence"));
}

void RecordAnswer(const char* operation, unsigned long long answer) {
    char event[96];
    std::snprintf(event, sizeof event, "request %s=0x%llx", operation, answer);
    Record(event);
}

// What a sub-plug-in may still ask while it is shut down: a tray item, the
// tooltip, a radio check, the delete of a radio item, the command line (the
// request its access object keeps), its parent and the coexistence object,
// to which it reports its radio switched on.
void RequestWhileShuttingDown(CFrameworkAccess& access) {
    RecordAnswer("InsertTrayMenuItem", access.InsertTrayMenuItem("", "Leaving", 39990u, -1));
    RecordAnswer("SetTrayText", access.SetTrayText("Leaving"));
    RecordAnswer("CheckTrayMenuItem", access.CheckTrayMenuItem(34787u, TRUE));
    RecordAnswer("DeleteTrayMenuItem", access.DeleteTrayMenuItem(34789u));
    char commandLine[16] = "untouched";
    int size = sizeof commandLine;
    RecordAnswer("GetPlginCmdlineString", access.GetPlginCmdlineString(commandLine, &size));
    RecordAnswer("ParentWindow", access.ParentWindow() != nullptr);
    CCoexistence* coexistence = CoexistenceOf(access);
    RecordAnswer("GetInterface", coexistence != nullptr);
    if (coexistence != nullptr) coexistence->SetRadioState(PLUGIN_TYPE_WIFI, 1);
}

class CDoublePlugin : public IFrameworkPlugin {
public:
    void* ScalarDeletingDestructor(UINT flags) override {
        Record("delete(" + std::to_string(flags) + ")");
        return IFrameworkPlugin::ScalarDeletingDestructor(flags);
    }
    bool Initialize(CFrameworkAccess* access, UINT* out) override {
        Record("Initialize(" + sd::PointerText(access) + ")");
        return Behaviour() != sd::kRefuses;
    }
    CWnd* Create(CFrameworkAccess* access, UINT* out) override {
        Record("Create(" + sd::PointerText(access) + ")");
        if (Behaviour() == sd::kCombinedAdapter) RecordRadioCount(access);
        return nullptr;
    }
    void Notify(void* data) override { Record("Notify"); }
    bool QueryFlagA() override {
        Record("QueryFlagA");
        return false;
    }
    bool Shutdown(CFrameworkAccess* access, UINT reserved) override {
        Record("Shutdown(" + sd::PointerText(access) + "," + std::to_string(reserved) + ")");
        if (access != nullptr && Behaviour() == sd::kRequestsInShutdown) RequestWhileShuttingDown(*access);
        return Behaviour() != sd::kRefuses;
    }
    void GetPluginName(char* buf, int size) override {
        Record("GetPluginName(" + std::to_string(size) + ")");
        if (Behaviour() != sd::kSilentName) WriteIfFits(buf, size, ConfiguredName());
    }
    void GetPluginVersion(char* buf, int size) override {
        Record("GetPluginVersion");
        WriteIfFits(buf, size, "1.0.0.0");
    }
    UINT GetSupportedFramework() override {
        Record("GetSupportedFramework");
        return 2;
    }
    void GetNumberPair(UINT* first, UINT* second) override { Record("GetNumberPair"); }
    bool GetPluginInfo(UINT infoId, char* buf, UINT* size) override {
        if (Behaviour() != sd::kCombinedAdapter) return IFrameworkPlugin::GetPluginInfo(infoId, buf, size);
        Record("GetPluginInfo(" + std::to_string(infoId) + ")");
        if (infoId != 1 || buf == nullptr || size == nullptr || *size < sizeof kCombinedAdapterName) return false;
        std::memcpy(buf, kCombinedAdapterName, sizeof kCombinedAdapterName);
        return true;
    }
};
}  // namespace

extern "C" IFrameworkPlugin* CreatePlugin() {
    Record("CreatePlugin");
    if (Behaviour() == sd::kNullFactory) return nullptr;
    return new CDoublePlugin;
}

// The unload is an event too: it shows that the library went after its object.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        g_quiet = ReadBehaviour() == sd::kQuiet;
        if (g_quiet) g_quietName = ReadName();
    }
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) Record("unload");
    return TRUE;
}
