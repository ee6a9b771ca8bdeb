// The leak probes must see a leak: one of each kind of resource is made and
// must show in every count, then freed, after which every count must be
// back where it started. Otherwise no growth figure can be trusted.
#include <windows.h>
#include <cstring>
#include "BenchFigure.h"
#include "FloorWindow.h"
#include "ResourceProbe.h"
#include "ResultTable.h"

namespace {
constexpr long long kMemory = 1 << 20;
constexpr long long kHeapBlock = 1000;
constexpr int kMostWarmUps = 8;

class DeliberateLeak {
public:
    void Make() {
        m_event = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
        m_window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        m_messageWindow = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        m_menu = ::CreateMenu();
        m_brush = ::CreateSolidBrush(RGB(1, 2, 3));
        m_tls = ::TlsAlloc();
        // A resource-only library that nothing else loads.
        m_library = ::LoadLibraryA(BesideProgram("OznyDEU.dll").c_str());
        m_heapBlock = ::HeapAlloc(::GetProcessHeap(), 0, static_cast<SIZE_T>(kHeapBlock));
        m_memory = ::VirtualAlloc(nullptr, static_cast<SIZE_T>(kMemory), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        Require(m_event && m_window && m_messageWindow && m_menu && m_brush && m_tls != TLS_OUT_OF_INDEXES &&
                    m_library && m_heapBlock && m_memory,
                "the probe check cannot make its resources");
        // PagefileUsage counts a page only once it is written.
        std::memset(m_memory, 1, static_cast<size_t>(kMemory));
    }

    void Free() {
        ::CloseHandle(m_event);
        ::DestroyWindow(m_window);
        ::DestroyWindow(m_messageWindow);
        ::DestroyMenu(m_menu);
        ::DeleteObject(m_brush);
        ::TlsFree(m_tls);
        ::FreeLibrary(m_library);
        ::HeapFree(::GetProcessHeap(), 0, m_heapBlock);
        ::VirtualFree(m_memory, 0, MEM_RELEASE);
    }

private:
    HANDLE m_event = nullptr;
    HWND m_window = nullptr;
    HWND m_messageWindow = nullptr;
    HMENU m_menu = nullptr;
    HBRUSH m_brush = nullptr;
    DWORD m_tls = TLS_OUT_OF_INDEXES;
    HMODULE m_library = nullptr;
    void* m_heapBlock = nullptr;
    void* m_memory = nullptr;
};

// What the deliberate leak adds to each count; memory may round up to the
// allocation granularity.
constexpr ResourceCounts kRise{kMemory, kHeapBlock, kMemory, 1, 3, 1, 1, 1};

void RunProbeCheck(BenchContext& bench) {
    // Held throughout, as every figure holds its host window: a thread's
    // default IME window comes with its first window and goes with its last.
    const FloorWindow anchor;
    ResourceProbe probe;
    DeliberateLeak leak;
    // The first window, menu and brush bring objects of their own, and the
    // heap writes pages it had not touched: warm up until a make-and-free
    // leaves every count as it was.
    ResourceCounts start = probe.Take();
    for (int warmUp = 1;; ++warmUp) {
        leak.Make();
        leak.Free();
        const ResourceCounts after = probe.Take();
        if (SameCounts(after, start)) break;
        Require(warmUp < kMostWarmUps, "the probes never settle over a make-and-free");
        start = after;
    }
    leak.Make();
    const ResourceCounts held = probe.Take();
    leak.Free();
    const ResourceCounts end = probe.Take();

    for (const ResourceCountName& count : ResourceCountNames()) {
        const long long rise = held.*count.value - start.*count.value;
        const long long least = kRise.*count.value;
        const long long most = *count.unit != '\0' ? 2 * least : least;
        Require(rise >= least && rise <= most,
                std::string("the probe of ") + count.name + " saw " + std::to_string(rise) + " for a deliberate leak");
        Require(end.*count.value == start.*count.value,
                std::string("the probe of ") + count.name + " moved by " +
                    std::to_string(end.*count.value - start.*count.value) + " over a make-and-free");
    }
    bench.table.AddCheck({"P4", "probe check",
                          "The leak probes: an event, two windows (one message-only), a menu, a brush, a TLS "
                          "index, a library, a heap block and 1 MiB are made, each must show in its count, "
                          "and once they are freed every count must be back where it started."},
                         "all seen, all gone");
}

const FigureRegistration registration(40, RunProbeCheck);
}  // namespace
