// The WiMAX sub-plug-in's access object in a combined tray of a WiFi and a
// WiMAX sub-plug-in, made and wired by its context as the plug-in object's
// Create has it made. The contexts load no library: the requests measured
// go to the host and never to a sub-plug-in. String ids resolve through the
// module's own string table, as inside the module when no language module
// was chosen.
#include <windows.h>
#include "BenchFigure.h"
#include "CArray.h"
#include "Coexistence.h"
#include "ModuleState.h"
#include "PluginContext.h"
#include "PluginType.h"
#include "RuvoTrayDlg.h"
#include "RuvoTrayFwkAccess.h"
#include "SubPluginAccess.h"

namespace {
class WiredWiMaxAccess : public SubPluginAccess {
public:
    explicit WiredWiMaxAccess(CFrameworkAccess* host)
        : m_strings(::LoadLibraryExA(BesideProgram("RuvoTray.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)),
          m_formerResources(AfxGetResourceHandle()) {
        Require(m_strings != nullptr, "cannot open the module's string table");
        AfxSetResourceHandle(m_strings);
        m_wifi.m_nType = PLUGIN_TYPE_WIFI;
        m_wimax.m_nType = PLUGIN_TYPE_WIMAX;
        m_plugins.Add(&m_wifi);
        m_plugins.Add(&m_wimax);
        m_coexistence = std::make_unique<CCoexistence>(&m_plugins);
        m_trayDlg = std::make_unique<CRuvoTrayDlg>(nullptr, &m_plugins);
        // Without a sub-plug-in object it answers false, the access object
        // made and wired all the same.
        m_wimax.CreatePluginWindow(host, m_coexistence.get(), m_trayDlg.get());
        Require(dynamic_cast<CRuvoTrayFwkAccess*>(m_wimax.m_pAccess) != nullptr,
                "the WiMAX context made no CRuvoTrayFwkAccess");
    }

    ~WiredWiMaxAccess() override {
        AfxSetResourceHandle(m_formerResources);
        ::FreeLibrary(m_strings);
    }

    CFrameworkAccess* Access() override { return m_wimax.m_pAccess; }

private:
    HMODULE m_strings;
    HINSTANCE m_formerResources;
    CArray<CPluginContext*, CPluginContext*> m_plugins;
    std::unique_ptr<CRuvoTrayDlg> m_trayDlg;
    std::unique_ptr<CCoexistence> m_coexistence;
    // Destroyed first, with their access objects, as Shutdown has it.
    CPluginContext m_wifi;
    CPluginContext m_wimax;
};

std::unique_ptr<SubPluginAccess> MakeWiredWiMaxAccess(CFrameworkAccess* host) {
    return std::make_unique<WiredWiMaxAccess>(host);
}

const SubjectRegistration<SubPluginAccessMaker> registration(MakeWiredWiMaxAccess);
}  // namespace
