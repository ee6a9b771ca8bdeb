#pragma once
#include <windows.h>
#include <array>
#include "HandleBatch.h"

// What a leak would raise, measured the ways that work under Wine (whose
// GetProcessHandleCount, GetGuiResources and PrivateUsage answer 0).
struct ResourceCounts {
    long long committedPrivateBytes;  // a VirtualQuery walk: committed private regions
    long long heapBytes;              // busy blocks of every heap of the process
    long long pagefileBytes;          // PagefileUsage
    long long kernelHandles;          // the highest slot of a batch of new events (HandleBatch.h)
    long long userHandles;            // windows (all, message-only ones too) and menus
    long long gdiObjects;             // valid GDI handles of any type
    long long tlsIndexes;             // thread-local storage indexes taken
    long long libraries;              // loaded modules
};

// Each count with its name and unit, in the order of ResourceCounts.
struct ResourceCountName {
    const char* name;
    const char* unit;
    long long ResourceCounts::*value;
};
const std::array<ResourceCountName, 8>& ResourceCountNames();

bool SameCounts(const ResourceCounts& a, const ResourceCounts& b);

// Takes the counts into scratch memory committed once, at construction, so
// that taking them leaves them as they were: make the probe before the
// first count that matters.
class ResourceProbe {
public:
    ResourceProbe();
    ~ResourceProbe();
    ResourceProbe(const ResourceProbe&) = delete;
    ResourceProbe& operator=(const ResourceProbe&) = delete;

    ResourceCounts Take();

private:
    long long KernelHandles();
    long long FreeTlsIndexes();
    long long Libraries();

    void* m_scratch;
    CHandleBatch m_batch;
};
