#pragma once
#include <windows.h>
#include <cstdint>
#include <ostream>

// Two figures that climb when a life leaves handles behind and stay put
// otherwise: the value of the next kernel handle (the lowest free slot of
// the process's table) and the number of windows this thread owns. The next
// USER or GDI handle value is no such figure: freed slots come back in no
// fixed order.
struct HandleWatermark {
    uintptr_t nextKernelHandle;
    long long threadWindows;

    static HandleWatermark Now();
    bool operator==(const HandleWatermark& other) const {
        return nextKernelHandle == other.nextKernelHandle && threadWindows == other.threadWindows;
    }
};

void PrintTo(const HandleWatermark& mark, std::ostream* out);
