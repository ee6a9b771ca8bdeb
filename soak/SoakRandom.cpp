#include "SoakRandom.h"

uint64_t CSoakRandom::Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The bias of the modulo is below 2^-32 for the soak's small counts.
uint32_t CSoakRandom::Below(uint32_t count) { return static_cast<uint32_t>(Next() % count); }
