/*
 * Builds the contexts, the list over them, the coexistence object and the tray window object, then
 * has every context make its access object. The list holds plain pointers to contexts that
 * m_contexts owns.
 */
#include "TrayAccessRig.h"

CHostFramework::AccessMaker TrayRig::DefaultHostAccess() {
    return [](HWND window) { return std::make_unique<CFrameworkAccess>(window); };
}

TrayRig::TrayRig(const std::vector<UINT>& kinds, Wiring wiring, const CHostFramework::AccessMaker& makeHostAccess)
    : m_host(makeHostAccess) {
    for (UINT kind : kinds) {
        m_contexts.push_back(std::make_unique<CPluginContext>());
        m_contexts.back()->m_nType = kind;
        // Each context has its own heap allocation, so the pointer in the list stays good when the
        // vector grows.
        m_list.Add(m_contexts.back().get());
    }
    m_coexistence = std::make_unique<CCoexistence>(&m_list);
    m_trayDlg = std::make_unique<CRuvoTrayDlg>(nullptr, &m_list);
    EXPECT_TRUE(m_trayDlg->Attach(m_trayWindow.Handle()));
    for (auto& context : m_contexts) {
        // No sub-plug-in object: false, but the access object is made.
        EXPECT_FALSE(context->CreatePluginWindow(m_host.Access(), m_coexistence.get(),
                                                 wiring == Wired ? m_trayDlg.get() : nullptr));
    }
    // Possible only now, since CreatePluginWindow made the access object; with no kinds there is
    // no context to attach.
    if (!m_contexts.empty()) m_trayWindow.Attach(m_contexts[0]->m_pAccess);
}

// In the plug-in object's order: contexts, coexistence object, tray window.
TrayRig::~TrayRig() {
    m_contexts.clear();
    m_coexistence.reset();
    // The window belongs to m_trayWindow, so the dialog object lets go of it before it is
    // destroyed.
    m_trayDlg->Detach();
    m_trayDlg.reset();
}

void TrayRig::SeedTrayMenu() {
    CFrameworkAccess& host = *m_host.Access();
    host.InsertTraySubMenu("", "Extras", -1);
    host.InsertTrayMenuItem("Extras", "Item", 601, -1);
    host.InsertTrayMenuItem("Extras", "Other", 602, -1);
    // The three set-up requests would otherwise precede the request that a test expects.
    m_host.ClearRequests();
}

// Matching the record's result means the operation passed the host's on.
testing::AssertionResult TrayRig::HostReceivedOne(UINT command, const std::string& fields, FrameworkResult returned) {
    return RequestsMatch(m_host.Requests(), {{command, fields, returned}});
}
