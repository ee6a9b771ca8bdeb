// One request through the host's access object, against the floor of any
// such request: the same mutex wait and release around a SendMessageA of
// the same registered message to a window that returns at once.
#include <cstring>
#include "BenchFigure.h"
#include "BenchHost.h"
#include "FloorWindow.h"
#include "ResultTable.h"

namespace {
const char kTooltip[] = "Talvex WiFi: connected to KovraNet, signal excellent";
const char kSubmenu[] = "&Turn Wireless On/Off";
const char kItemText[] = "Wi&Fi On";
constexpr UINT kItemId = 34787;
constexpr int kPosition = 0;

const char kChannel[] =
    "The request named (a sample's tooltip; a menu item with all 4 arguments) through CFrameworkAccess "
    "to the bench's receiving window, which answers through the receiving-side accessors and keeps no "
    "tray model; against the floor of any request: a mutex wait, SendMessageA of the framework message "
    "to a window that returns at once, and the release.";

// Holds what both sides of the comparison need, so that each request is timed with the same host,
// floor window, mutex and number of calls. Compare may be called repeatedly, because it works with
// differences of the running counters.
class ChannelBench {
public:
    explicit ChannelBench(BenchContext& bench)
        : m_bench(bench),
          m_calls(bench.Pick(2000, 20)),
          m_rounds(bench.Pick(21, 3)),
          m_mutex(::CreateMutexA(nullptr, FALSE, nullptr)) {}
    ~ChannelBench() { ::CloseHandle(m_mutex); }

    // Times the request against the floor with the request's command code;
    // every request must succeed and arrive.
    template <class Request>
    void Compare(const char* what, FrameworkCommand command, Request request) {
        bool succeeded = true;
        // The &= does not short-circuit: after a failed request the rest are still sent, so the
        // amount of work stays the same and the failure is reported only once the timing is over.
        const Workload subject{[&] {
            for (int i = 0; i < m_calls; ++i) succeeded &= request(m_host.Access()) == FWK_S_SUCCESS;
        }};
        const long arrivedBefore = m_host.Count(command);
        const long floorBefore = m_floor.Deliveries();
        const Comparison timing = CompareSideBySide(Floor(command), &subject, m_rounds);
        // Both sides must have delivered this many messages. With 20 calls a run and a runs value
        // of 4, that is 80 for the request and 80 for the floor.
        const long expected = static_cast<long>(timing.runs) * m_calls;
        Require(succeeded, std::string(what) + ": a request failed");
        Require(m_host.Count(command) - arrivedBefore == expected, std::string(what) + ": requests went missing");
        Require(m_floor.Deliveries() - floorBefore == expected, "the floor's messages went missing");
        // The workload is timed as a single phase, hence phases[0]. The goal of 1.10 lets the
        // median ratio reach ten percent over the floor. Both requests pass the same note text, so
        // their rows share one note number.
        m_bench.table.AddRatio({"P1", what, kChannel}, timing.phases[0], m_calls, 1.10);
    }

    // Refers to the host's live record, which the next request may overwrite, so check it before
    // the next Compare.
    const BenchHost::LastRequest& Received() const { return m_host.Last(); }

private:
    // The workload captures this and must not outlive the bench; Compare uses it up within one
    // call.
    Workload Floor(FrameworkCommand command) {
        return {[this, command] {
            for (int i = 0; i < m_calls; ++i) {
                ::WaitForSingleObject(m_mutex, 5000);
                ::SendMessageA(m_floor.Handle(), m_floor.Message(), 0, static_cast<LPARAM>(command));
                ::ReleaseMutex(m_mutex);
            }
        }};
    }

    BenchContext& m_bench;
    const int m_calls;
    const int m_rounds;
    // Unnamed and used only by the floor, so its wait measures an uncontended mutex.
    HANDLE m_mutex;
    BenchHost m_host;
    FloorWindow m_floor;
};

void RunChannelFigure(BenchContext& bench) {
    ChannelBench channel(bench);
    channel.Compare("SetTrayText", FWK_CMD_SET_TRAY_TEXT,
                    [](CFrameworkAccess& access) { return access.SetTrayText(kTooltip); });
    Require(std::strcmp(channel.Received().tooltip, kTooltip) == 0, "the tooltip arrived changed");

    channel.Compare("InsertTrayMenuItem", FWK_CMD_INSERT_TRAY_MENU_ITEM_4,
                    [](CFrameworkAccess& access) {
                        return access.InsertTrayMenuItem(kSubmenu, kItemText, kItemId, kPosition);
                    });
    // All four arguments are checked, since a success answer and a right count do not show that
    // the values came through intact.
    const BenchHost::LastRequest& insert = channel.Received();
    Require(std::strcmp(insert.menuName, kSubmenu) == 0 && std::strcmp(insert.itemText, kItemText) == 0 &&
                insert.itemId == kItemId && insert.position == kPosition,
            "the menu insert arrived changed");
}

const FigureRegistration registration(10, RunChannelFigure);
}  // namespace
