// A DLL with an application object, as a module linking the class library
// has one. It reports what the library's entry point did with it through an
// environment variable, which outlives the DLL.
#include <windows.h>
#include <string>
#include "CDialog.h"
#include "CWinApp.h"
#include "ManageState.h"
#include "ModuleState.h"

namespace {
const char kEventsVariable[] = "CLASSLIB_PROBE_EVENTS";
const char kFailInitVariable[] = "CLASSLIB_PROBE_FAIL_INIT";
constexpr UINT kProbeDialog = 100;

void Record(const char* event) {
    char events[512] = {};
    ::GetEnvironmentVariableA(kEventsVariable, events, sizeof events);
    const std::string updated = std::string(events) + event + ";";
    ::SetEnvironmentVariableA(kEventsVariable, updated.c_str());
}

HMODULE ThisModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

HANDLE CurrentActCtx() {
    HANDLE context = nullptr;
    ::GetCurrentActCtx(&context);
    if (context != nullptr) ::ReleaseActCtx(context);  // only its identity is wanted
    return context;
}

class CProbeApp : public CWinApp {
public:
    CProbeApp() { Record("construct"); }
    ~CProbeApp() override { Record("destroy"); }

    BOOL InitInstance() override {
        const bool stateReady = AfxGetApp() == this && AfxGetInstanceHandle() == ThisModule() &&
                                AfxGetResourceHandle() == ThisModule();
        Record(stateReady ? "init" : "init-without-state");
        char fail[8] = {};
        return ::GetEnvironmentVariableA(kFailInitVariable, fail, sizeof fail) == 0;
    }

    int ExitInstance() override {
        Record("exit");
        return CWinApp::ExitInstance();
    }

    DECLARE_MESSAGE_MAP()
};

// An application's map has the application class's map behind it.
BEGIN_MESSAGE_MAP(CProbeApp, CWinApp)
END_MESSAGE_MAP()

CProbeApp theApp;
}  // namespace

// The module's own activation context, and the active one inside and after a
// guarded scope.
extern "C" void ProbeActivationContexts(HANDLE* moduleContext, HANDLE* insideGuard, HANDLE* afterGuard) {
    *moduleContext = AfxGetModuleState()->m_hActCtx;
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        *insideGuard = CurrentActCtx();
    }
    *afterGuard = CurrentActCtx();
}

// A modeless dialog of this DLL. The object lives as long as the DLL; the
// window may outlive both.
extern "C" HWND ProbeCreateDialog() {
    static CDialog dialog(kProbeDialog);
    if (dialog.m_hWnd == nullptr) dialog.Create(kProbeDialog);
    return dialog.m_hWnd;
}
