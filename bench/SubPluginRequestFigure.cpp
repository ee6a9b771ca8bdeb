// A sub-plug-in's request through its access object, against the same
// request made directly on the host's access object: one handed on as it
// is, and one merged into the combined menu.
#include <cstring>
#include "BenchFigure.h"
#include "BenchHost.h"
#include "ResultTable.h"
#include "SubPluginAccess.h"

namespace {
constexpr UINT kDefaultItem = 36101;
const char kWiMaxConnect[] = "Connect";

const char kForwarded[] =
    "SetDefaultTrayMenuItem from the WiMAX sub-plug-in, handed on as it is by its CRuvoTrayFwkAccess; "
    "against the same request made directly on the host's CFrameworkAccess.";
const char kMerged[] =
    "InsertTraySubMenu(\"\", \"Connect\", 0) from the WiMAX sub-plug-in, merged into the combined menu by its "
    "CRuvoTrayFwkAccess: label resolution, relabelling to \"Connect WiMA&X\", position 8; against the same "
    "request made directly on the host's CFrameworkAccess.";

struct Expected {
    const char* subMenuName;
    int position;
};

class RequestBench {
public:
    explicit RequestBench(BenchContext& bench)
        : m_bench(bench), m_calls(bench.Pick(2000, 20)), m_rounds(bench.Pick(21, 3)) {
        if (SubPluginAccessMaker make = SubjectSlot<SubPluginAccessMaker>()) m_subPlugin = make(&m_host.Access());
    }

    CFrameworkAccess* SubPlugin() { return m_subPlugin ? m_subPlugin->Access() : nullptr; }
    BenchHost& Host() { return m_host; }

    // Times the request on the host's access object and, when built in, on
    // the sub-plug-in's; every request must succeed and reach the host.
    template <class Request>
    void Compare(const RowLabel& label, FrameworkCommand command, double goal, Request request) {
        bool succeeded = true;
        auto requests = [&](CFrameworkAccess* access) {
            return Workload{[&, access] {
                for (int i = 0; i < m_calls; ++i) succeeded &= request(*access) == FWK_S_SUCCESS;
            }};
        };
        const Workload direct = requests(&m_host.Access());
        const Workload forwarded = requests(SubPlugin());
        const long before = m_host.Count(command);
        const Comparison timing = CompareSideBySide(direct, SubPlugin() != nullptr ? &forwarded : nullptr, m_rounds);
        const long sides = SubPlugin() != nullptr ? 2 : 1;
        Require(succeeded, label.name + ": a request failed");
        Require(m_host.Count(command) - before == sides * timing.runs * m_calls, label.name + ": requests went missing");
        m_bench.table.AddRatio(label, timing.phases[0], m_calls, goal);
    }

private:
    BenchContext& m_bench;
    const int m_calls;
    const int m_rounds;
    BenchHost m_host;
    std::unique_ptr<SubPluginAccess> m_subPlugin;
};

// What one more request of each side brings to the host.
void RequireSubMenuInsert(RequestBench& bench, CFrameworkAccess* access, const Expected& expected) {
    if (access == nullptr) return;
    access->InsertTraySubMenu("", kWiMaxConnect, 0);
    const BenchHost::LastRequest& received = bench.Host().Last();
    Require(received.menuName[0] == '\0' && std::strcmp(received.subMenuName, expected.subMenuName) == 0 &&
                received.position == expected.position,
            std::string("the \"Connect\" submenu reached the host as \"") + received.subMenuName + "\" at " +
                std::to_string(received.position));
}

void RunSubPluginRequestFigure(BenchContext& bench) {
    RequestBench requests(bench);
    requests.Compare({"P2", "forwarded request", kForwarded}, FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM, 1.10,
                     [](CFrameworkAccess& access) { return access.SetDefaultTrayMenuItem(kDefaultItem); });
    Require(requests.Host().Last().itemId == kDefaultItem, "the default item arrived changed");

    requests.Compare({"P2", "merged submenu", kMerged}, FWK_CMD_INSERT_TRAY_SUB_MENU, 1.50,
                     [](CFrameworkAccess& access) { return access.InsertTraySubMenu("", kWiMaxConnect, 0); });
    RequireSubMenuInsert(requests, &requests.Host().Access(), {"Connect", 0});
    // Relabelled from the module's string table, placed after the WiFi
    // sub-plug-in's connect submenu.
    RequireSubMenuInsert(requests, requests.SubPlugin(), {"Connect WiMA&X", 8});
}

const FigureRegistration registration(20, RunSubPluginRequestFigure);
}  // namespace
