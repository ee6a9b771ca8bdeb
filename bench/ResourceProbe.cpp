/*
 * Takes a snapshot of eight resource counts of the process, and offers a table of member pointers
 * through which callers loop over them. Take fills the fields one after another. The heap, TLS and
 * module scans all reuse the one scratch block, each overwriting what the last one left, so no
 * scan may keep a pointer into it and a probe must not be used from two threads at once.
 */
#include "ResourceProbe.h"
#include <psapi.h>
#include "BenchFigure.h"
#include "OwnResources.h"

namespace {
// Large enough for the scans' arrays: heaps, TLS indexes and modules.
constexpr SIZE_T kScratchBytes = 1u << 20;

// Thread-local storage: 64 indexes plus 1024 expansion slots.
constexpr long long kTlsIndexes = 64 + 1024;

// Finer than whole pages: a leak of a few bytes a cycle shows at once.
long long HeapBytes(HANDLE* heaps, DWORD capacity) {
    // When the array is too small, the call returns the number of heaps there are, which is why a
    // count above capacity is refused.
    const DWORD count = ::GetProcessHeaps(capacity, heaps);
    Require(count != 0 && count <= capacity, "GetProcessHeaps failed");
    long long bytes = 0;
    for (DWORD i = 0; i < count; ++i) {
        ::HeapLock(heaps[i]);
        // A zeroed entry makes HeapWalk start at the heap's first block.
        PROCESS_HEAP_ENTRY entry = {};
        while (::HeapWalk(heaps[i], &entry)) {
            // Only allocated blocks count, by their data size; free blocks and uncommitted ranges
            // are passed over.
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
}  // namespace

// An empty unit marks a plain number of objects, a filled one an amount of memory; callers use
// this to choose how to print or judge a count.
const std::array<ResourceCountName, 8>& ResourceCountNames() {
    static const std::array<ResourceCountName, 8> names{{
        {"committed memory", "B", &ResourceCounts::committedPrivateBytes},
        {"heap in use", "B", &ResourceCounts::heapBytes},
        {"PagefileUsage", "B", &ResourceCounts::pagefileBytes},
        {"kernel handles", "", &ResourceCounts::kernelHandles},
        {"USER handles", "", &ResourceCounts::userHandles},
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
    counts.userHandles = OwnWindows() + OwnMenus();
    counts.gdiObjects = OwnGdiObjects();
    // The free indexes are counted and subtracted: if 1080 of the 1088 can still be taken, 8 are
    // in use.
    counts.tlsIndexes = kTlsIndexes - FreeTlsIndexes();
    counts.libraries = Libraries();
    return counts;
}

// This is a slot position rather than a number of handles, so only its change between two
// snapshots means something.
long long ResourceProbe::KernelHandles() {
    const std::optional<long long> highest = m_batch.HighestNewSlot(kEventHandles);
    Require(highest.has_value(), "the probe cannot make its batch of events");
    return *highest;
}

// Takes every free index, then gives them all back.
long long ResourceProbe::FreeTlsIndexes() {
    auto* taken = static_cast<DWORD*>(m_scratch);
    long long count = 0;
    // The bound is tested before TlsAlloc, so no index is taken without being recorded for
    // release. While the loop holds them all, a TlsAlloc on another thread would fail.
    for (DWORD index; count < kTlsIndexes && (index = ::TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken[count++] = index;
    for (long long i = 0; i < count; ++i) ::TlsFree(taken[i]);
    return count;
}

long long ResourceProbe::Libraries() {
    // In bytes here, whereas HeapBytes takes its capacity in handles.
    const DWORD capacity = static_cast<DWORD>(kScratchBytes);
    DWORD needed = 0;
    // The call can succeed with a list cut short, and needed then exceeds capacity.
    Require(::EnumProcessModules(::GetCurrentProcess(), static_cast<HMODULE*>(m_scratch), capacity, &needed) != 0 &&
                needed <= capacity,
            "EnumProcessModules failed");
    return needed / sizeof(HMODULE);
}
