/*
 * Replaces the global new and delete, so that tests can count blocks, make a chosen allocation
 * fail and see which address was freed last. The plain and nothrow forms share one allocator and
 * differ only in how they report failure. The counters are atomic, as any thread may allocate.
 */
#include "AllocationCounter.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_live{0};
std::atomic<long long> g_made{0};
std::atomic<int> g_countdown{0};
std::atomic<void*> g_lastFreed{nullptr};

// NULL when the armed failure is due or memory is out.
void* Allocate(std::size_t size) {
    ++g_made;
    int countdown = g_countdown.load();
    // Takes one off an armed countdown, retrying if another thread got in between. After
    // FailAllocation(3), successive calls see 3, 2 and 1; the one that sees 1 fails and leaves 0,
    // which is disarmed.
    while (countdown > 0 && !g_countdown.compare_exchange_weak(countdown, countdown - 1)) {
    }
    if (countdown == 1) return nullptr;
    void* block = std::malloc(size != 0 ? size : 1);
    if (block != nullptr) ++g_live;
    return block;
}

void* AllocateOrThrow(std::size_t size) {
    void* block = Allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void Release(void* block) {
    // Deleting null is legal and must not lower the live count.
    if (block == nullptr) return;
    --g_live;
    g_lastFreed = block;
    std::free(block);
}
}  // namespace

long long AllocationCounter::Live() { return g_live.load(); }
long long AllocationCounter::Made() { return g_made.load(); }
void AllocationCounter::FailAllocation(int n) { g_countdown = n; }
void* AllocationCounter::LastFreed() { return g_lastFreed.load(); }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
