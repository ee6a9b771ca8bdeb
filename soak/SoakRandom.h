#pragma once
#include <cstdint>

// The soak's own generator (SplitMix64): the same seed gives the same steps
// on every machine and with every runtime, which rand() does not promise.
class CSoakRandom {
public:
    explicit CSoakRandom(uint64_t seed) : m_state(seed) {}

    uint64_t Next();
    // A number from 0 to count - 1; count must not be 0.
    uint32_t Below(uint32_t count);

private:
    uint64_t m_state;
};
