/*
 * Reads four figures that grow when a process leaks, and pairs each with its name and unit in a
 * table that points at the GrowthReading members. The constructor drops its reading: it is taken
 * for what it leaves behind in the process and in m_batch, which later readings use again.
 */
#include "GrowthProbe.h"
#include <stdexcept>
#include <string>
#include "OwnResources.h"

const GrowthFigure kGrowthFigures[4] = {
    {"committed private memory", "a VirtualQuery walk", " B", &GrowthReading::committedPrivateBytes},
    {"kernel handles", "the highest slot of 1024 new events", "", &GrowthReading::kernelHandles},
    {"USER handles", "this process's menus and windows", "", &GrowthReading::userHandles},
    {"GDI handles", "this process's GDI objects", "", &GrowthReading::gdiHandles},
};

CGrowthProbe::CGrowthProbe() { Take(); }

GrowthReading CGrowthProbe::Take() {
    GrowthReading reading;
    reading.kernelHandles = HighestNew(kEventHandles);
    reading.userHandles = OwnMenus() + OwnWindows();
    reading.gdiHandles = OwnGdiObjects();
    reading.committedPrivateBytes = CommittedPrivateBytes();
    return reading;
}

long long CGrowthProbe::HighestNew(const HandleKind& kind) {
    const std::optional<long long> highest = m_batch.HighestNewSlot(kind);
    if (!highest) throw std::runtime_error(std::string("the growth probe cannot make ") + kind.name);
    return *highest;
}
