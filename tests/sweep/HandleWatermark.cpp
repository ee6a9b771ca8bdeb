#include "HandleWatermark.h"
#include "OwnResources.h"

HandleWatermark HandleWatermark::Now() {
    const HANDLE event = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    const uintptr_t nextKernelHandle = reinterpret_cast<uintptr_t>(event);
    ::CloseHandle(event);
    return {nextKernelHandle, ThreadWindows()};
}

void PrintTo(const HandleWatermark& mark, std::ostream* out) {
    *out << "next kernel handle " << mark.nextKernelHandle << ", " << mark.threadWindows << " windows";
}
