#pragma once
#include "HandleBatch.h"

// What a leak raises, measured the ways that work under Wine, whose
// GetProcessHandleCount, GetGuiResources and PrivateUsage answer 0:
// - committed private memory, summed over a VirtualQuery walk;
// - kernel handles by where a batch of new events lands (HandleBatch.h).
//   The probe's first reading leaves the batch's own slots as the only free
//   ones, so the batch outnumbers them from then on;
// - GDI handles by count: this process's GDI objects, from its own table;
// - USER handles by count: this process's menus and windows. Wine's USER
//   table is shared by every program of the session and hands out the slot
//   freed last, so where a new menu lands tells of other programs' windows
//   too, and of this one's not reliably.
struct GrowthReading {
    long long committedPrivateBytes;
    long long kernelHandles;
    long long userHandles;
    long long gdiHandles;
};

// Each figure's name, how it is read and its unit, in the order of
// GrowthReading.
struct GrowthFigure {
    const char* name;
    const char* measure;
    const char* unit;
    long long GrowthReading::*value;
};
extern const GrowthFigure kGrowthFigures[4];

class CGrowthProbe {
public:
    // Takes the batch's storage and a first reading.
    CGrowthProbe();

    // The handle batches come before the memory walk: heap that they commit
    // is counted in the same reading.
    GrowthReading Take();

private:
    long long HighestNew(const HandleKind& kind);

    CHandleBatch m_batch;
};
