/*
 * Measures how far a handle table is filled by making a batch, noting the highest slot and
 * releasing it all.
 */
#include "HandleBatch.h"
#include <algorithm>

namespace {
// Kernel handles are multiples of 4.
constexpr long long kKernelStride = 4;

// Handle 0x24 is 36, so slot 9.
long long KernelSlot(HANDLE handle) { return static_cast<long long>(reinterpret_cast<UINT_PTR>(handle)) / kKernelStride; }
}  // namespace

const HandleKind kEventHandles = {
    "an event", [] { return ::CreateEventA(nullptr, TRUE, FALSE, nullptr); }, [](HANDLE h) { ::CloseHandle(h); },
    KernelSlot};

CHandleBatch::CHandleBatch() : m_handles(kSize) {}

std::optional<long long> CHandleBatch::HighestNewSlot(const HandleKind& kind) {
    long long highest = 0;
    size_t made = 0;
    for (; made < m_handles.size(); ++made) {
        m_handles[made] = kind.make();
        if (m_handles[made] == nullptr) break;
        highest = std::max(highest, kind.slot(m_handles[made]));
    }
    // Released only now: a handle freed inside the loop could give its slot to the next one.
    for (size_t i = 0; i < made; ++i) kind.release(m_handles[i]);
    // A short batch may not have got past the free slots, so its highest slot tells nothing.
    if (made < m_handles.size()) return std::nullopt;
    return highest;
}
