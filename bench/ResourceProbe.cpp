#include "ResourceProbe.h"
#include <algorithm>
#include <psapi.h>
#include "BenchFigure.h"

namespace {
// Large enough for the scans' arrays: heaps and a batch of handles.
constexpr SIZE_T kScratchBytes = 1u << 20;

// Thread-local storage: 64 indexes plus 1024 expansion slots.
constexpr long long kTlsIndexes = 64 + 1024;

// Well above the free slots of this process's kernel handle table.
constexpr size_t kEventBatch = 1024;

long long CommittedPrivateBytes() {
    long long bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; ::VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += static_cast<long long>(region.RegionSize);
    }
    return bytes;
}

// Finer than whole pages: a leak of a few bytes a cycle shows at once.
long long HeapBytes(HANDLE* heaps, DWORD capacity) {
    const DWORD count = ::GetProcessHeaps(capacity, heaps);
    Require(count != 0 && count <= capacity, "GetProcessHeaps failed");
    long long bytes = 0;
    for (DWORD i = 0; i < count; ++i) {
        ::HeapLock(heaps[i]);
        PROCESS_HEAP_ENTRY entry = {};
        while (::HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += static_cast<long long>(entry.cbData);
        }
        ::HeapUnlock(heaps[i]);
    }
    return bytes;
}

long long PagefileBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    Require(::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters) != 0, "GetProcessMemoryInfo failed");
    return static_cast<long long>(counters.PagefileUsage);
}

struct WindowTally {
    DWORD process;
    long long windows;
};

BOOL CALLBACK CountChild(HWND, LPARAM tally) {
    ++reinterpret_cast<WindowTally*>(tally)->windows;
    return TRUE;
}

// A window of this process with all its descendants.
void CountTree(HWND window, WindowTally& tally) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != tally.process) return;
    ++tally.windows;
    ::EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&tally));
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM tally) {
    CountTree(window, *reinterpret_cast<WindowTally*>(tally));
    return TRUE;
}

long long Windows() {
    WindowTally tally{::GetCurrentProcessId(), 0};
    ::EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&tally));
    for (HWND window = ::FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = ::FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
        CountTree(window, tally);
    }
    return tally.windows;
}

// USER and GDI handles are table indexes in their low word; a handle given
// with a zero high word names its slot whatever the slot's generation.
long long Menus() {
    long long menus = 0;
    for (UINT_PTR handle = 0x20; handle < 0xFFF0; handle += 2) {
        if (::IsMenu(reinterpret_cast<HMENU>(handle))) ++menus;
    }
    return menus;
}

long long GdiObjects() {
    long long objects = 0;
    for (UINT_PTR handle = 0; handle <= 0xFFFF; ++handle) {
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0) ++objects;
    }
    return objects;
}
}  // namespace

const std::array<ResourceCountName, 8>& ResourceCountNames() {
    static const std::array<ResourceCountName, 8> names{{
        {"committed private memory", "B", &ResourceCounts::committedPrivateBytes},
        {"heap in use", "B", &ResourceCounts::heapBytes},
        {"PagefileUsage", "B", &ResourceCounts::pagefileBytes},
        {"kernel handles", "", &ResourceCounts::kernelHandles},
        {"USER handles (windows, menus)", "", &ResourceCounts::userHandles},
        {"GDI objects", "", &ResourceCounts::gdiObjects},
        {"TLS indexes", "", &ResourceCounts::tlsIndexes},
        {"loaded libraries", "", &ResourceCounts::libraries},
    }};
    return names;
}

bool SameCounts(const ResourceCounts& a, const ResourceCounts& b) {
    for (const ResourceCountName& count : ResourceCountNames()) {
        if (a.*count.value != b.*count.value) return false;
    }
    return true;
}

ResourceProbe::ResourceProbe()
    : m_scratch(::VirtualAlloc(nullptr, kScratchBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
    Require(m_scratch != nullptr, "no scratch memory for the resource probe");
}

ResourceProbe::~ResourceProbe() { ::VirtualFree(m_scratch, 0, MEM_RELEASE); }

ResourceCounts ResourceProbe::Take() {
    ResourceCounts counts;
    counts.committedPrivateBytes = CommittedPrivateBytes();
    counts.heapBytes = HeapBytes(static_cast<HANDLE*>(m_scratch), static_cast<DWORD>(kScratchBytes / sizeof(HANDLE)));
    counts.pagefileBytes = PagefileBytes();
    counts.kernelHandles = KernelHandles();
    counts.userHandles = Windows() + Menus();
    counts.gdiObjects = GdiObjects();
    counts.tlsIndexes = kTlsIndexes - FreeTlsIndexes();
    counts.libraries = Libraries();
    return counts;
}

// The handle table hands out its lowest free slot, so the highest slot of a
// batch of new handles climbs by one for every handle still held. (Counting
// from the system's handle list brings down Wine's server while other
// processes come and go.)
long long ResourceProbe::KernelHandles() {
    auto* batch = static_cast<HANDLE*>(m_scratch);
    size_t made = 0;
    long long highest = 0;
    for (; made < kEventBatch; ++made) {
        batch[made] = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (batch[made] == nullptr) break;
        highest = std::max(highest, static_cast<long long>(reinterpret_cast<UINT_PTR>(batch[made]) / 4));
    }
    for (size_t i = 0; i < made; ++i) ::CloseHandle(batch[i]);
    Require(made == kEventBatch, "the probe cannot make its batch of events");
    return highest;
}

// Takes every free index, then gives them all back.
long long ResourceProbe::FreeTlsIndexes() {
    auto* taken = static_cast<DWORD*>(m_scratch);
    long long count = 0;
    for (DWORD index; count < kTlsIndexes && (index = ::TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken[count++] = index;
    for (long long i = 0; i < count; ++i) ::TlsFree(taken[i]);
    return count;
}

long long ResourceProbe::Libraries() {
    const DWORD capacity = static_cast<DWORD>(kScratchBytes);
    DWORD needed = 0;
    Require(::EnumProcessModules(::GetCurrentProcess(), static_cast<HMODULE*>(m_scratch), capacity, &needed) != 0 &&
                needed <= capacity,
            "EnumProcessModules failed");
    return needed / sizeof(HMODULE);
}
