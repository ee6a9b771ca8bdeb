#pragma once

// Replaces the program's global operator new and delete (link
// AllocationCounter.cpp into one test program only) so that tests measure
// leaks and allocation failures instead of guessing.
namespace AllocationCounter {
// Blocks from operator new that are not yet deleted.
long long Live();
// Allocations asked for so far, failed ones included.
long long Made();
// Makes the n-th allocation from now on fail (1 = the next one): the
// throwing forms throw std::bad_alloc, the nothrow forms answer NULL.
// 0 disarms.
void FailAllocation(int n);
// The block that operator delete freed last.
void* LastFreed();
}  // namespace AllocationCounter
