#include "HostedModule.h"
#include "BenchFigure.h"
#include "BenchHost.h"
#include "LoadedModules.h"

HostedModule::HostedModule(BenchHost& host, std::string path) : m_host(host), m_path(std::move(path)) {}

HostedModule::~HostedModule() {
    if (m_plugin != nullptr) {
        m_plugin->Shutdown(&m_host.Access(), 0);
        m_plugin->ScalarDeletingDestructor(1);
    }
    if (m_module != nullptr) ::FreeLibrary(m_module);
}

void HostedModule::Load() {
    m_module = ::LoadLibraryA(m_path.c_str());
    Require(m_module != nullptr, "cannot load " + m_path);
    // Through a generic function pointer type: FARPROC's own signature is a fiction.
    m_factory = reinterpret_cast<CreatePluginFunc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(m_module, "CreatePlugin")));
    Require(m_factory != nullptr, m_path + " exports no CreatePlugin");
}

void HostedModule::StartPlugin() {
    CFrameworkAccess* access = &m_host.Access();
    m_plugin = m_factory();
    Require(m_plugin != nullptr, "CreatePlugin answered NULL");
    UINT out = 0;
    Require(m_plugin->Initialize(access, &out), "Initialize answered false: no sample sub-plug-in loaded");
    // The tray window reports its size once its combined tray menu is built.
    const long resizes = m_host.Count(FWK_CMD_RESIZE_WINDOW);
    Require(m_plugin->Create(access, &out) != nullptr, "Create answered NULL");
    Require(m_host.Count(FWK_CMD_RESIZE_WINDOW) == resizes + 1, "Create built no combined tray");
    // What Create posted (a change of the active radio) completes the tray.
    m_host.DeliverPostedMessages();
}

void HostedModule::StopPlugin() {
    const bool shutDown = m_plugin->Shutdown(&m_host.Access(), 0);
    m_plugin->ScalarDeletingDestructor(1);
    m_plugin = nullptr;
    Require(shutDown, "Shutdown answered false");
    // Left in the queue, messages posted to the windows now gone would pile
    // up over the cycles.
    m_host.DeliverPostedMessages();
}

void HostedModule::Free() {
    ::FreeLibrary(m_module);
    m_module = nullptr;
    m_factory = nullptr;
    Require(!IsLoaded(m_path), m_path + " stays loaded after its FreeLibrary");
}

void HostedModule::Start() {
    Load();
    StartPlugin();
}

void HostedModule::Stop() {
    StopPlugin();
    Free();
}

namespace {
std::unique_ptr<StartStop> MakeModuleStartup(BenchHost& host, const std::string& modulePath) {
    return std::make_unique<HostedModule>(host, modulePath);
}

const SubjectRegistration<ModuleStartupMaker> registration(MakeModuleStartup);
}  // namespace
