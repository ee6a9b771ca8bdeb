// Replaces the program's global allocation functions to count live blocks.
#include "AllocationCounter.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because allocations may come from several threads at once. The array and sized forms
// below forward to the two plain functions, so a block is counted once.
std::atomic<long> g_outstanding{0};
}  // namespace

long OutstandingAllocations() { return g_outstanding.load(); }

void* operator new(std::size_t size) {
    // malloc(0) may return null, which would be taken for exhausted memory here.
    void* block = std::malloc(size != 0 ? size : 1);
    if (block == nullptr) throw std::bad_alloc();
    ++g_outstanding;
    return block;
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void operator delete(void* block) noexcept {
    // Null was never counted, so it must not lower the count.
    if (block == nullptr) return;
    --g_outstanding;
    std::free(block);
}

void operator delete[](void* block) noexcept { ::operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { ::operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { ::operator delete(block); }
