#include "GrowthProbe.h"
#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
// Well above the free slots that this process's kernel and GDI tables hold.
constexpr size_t kBatch = 1024;
// Kernel handles are multiples of 4; GDI handles number their slot in the
// low word.
constexpr long long kKernelStride = 4;
// Wine's USER handles carry their slot in the low word, from 0x20 in steps
// of 2; a handle whose high word is 0 names the slot whatever its generation.
constexpr UINT_PTR kFirstUserHandle = 0x20;
constexpr UINT_PTR kUserHandleEnd = 0x10000;
constexpr UINT_PTR kUserStride = 2;

long long CommittedPrivateBytes() {
    long long bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; ::VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += static_cast<long long>(region.RegionSize);
    }
    return bytes;
}

// IsMenu answers only for this process's menus.
long long OwnMenus() {
    long long menus = 0;
    for (UINT_PTR handle = kFirstUserHandle; handle < kUserHandleEnd; handle += kUserStride) {
        if (::IsMenu(reinterpret_cast<HMENU>(handle))) ++menus;
    }
    return menus;
}

struct WindowTally {
    DWORD process;
    long long windows;
};

BOOL CALLBACK CountIfOwn(HWND window, LPARAM tally) {
    auto& counted = *reinterpret_cast<WindowTally*>(tally);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == counted.process) ++counted.windows;
    return TRUE;
}

// A window with all its descendants.
BOOL CALLBACK CountTree(HWND window, LPARAM tally) {
    CountIfOwn(window, tally);
    ::EnumChildWindows(window, CountIfOwn, tally);
    return TRUE;
}

// The top-level windows, hidden ones too, and the message-only ones.
long long OwnWindows() {
    WindowTally tally{::GetCurrentProcessId(), 0};
    ::EnumWindows(CountTree, reinterpret_cast<LPARAM>(&tally));
    for (HWND window = ::FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = ::FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
        CountTree(window, reinterpret_cast<LPARAM>(&tally));
    }
    return tally.windows;
}

long long KernelSlot(HANDLE handle) { return static_cast<long long>(reinterpret_cast<UINT_PTR>(handle)) / kKernelStride; }
long long GdiSlot(HANDLE handle) { return static_cast<long long>(reinterpret_cast<UINT_PTR>(handle) & 0xFFFF); }
}  // namespace

struct CGrowthProbe::HandleKind {
    const char* name;
    HANDLE (*make)();
    void (*release)(HANDLE);
    long long (*slot)(HANDLE);
};

namespace {
const CGrowthProbe::HandleKind kEvent = {
    "an event", [] { return ::CreateEventA(nullptr, TRUE, FALSE, nullptr); }, [](HANDLE h) { ::CloseHandle(h); },
    KernelSlot};
const CGrowthProbe::HandleKind kBrush = {
    "a brush", [] { return static_cast<HANDLE>(::CreateSolidBrush(RGB(0, 0, 0))); }, [](HANDLE h) { ::DeleteObject(h); },
    GdiSlot};
}  // namespace

const GrowthFigure kGrowthFigures[4] = {
    {"committed private memory", "a VirtualQuery walk", " B", &GrowthReading::committedPrivateBytes},
    {"kernel handles", "the highest slot of 1024 new events", "", &GrowthReading::kernelHandles},
    {"USER handles", "this process's menus and windows", "", &GrowthReading::userHandles},
    {"GDI handles", "the highest slot of 1024 new brushes", "", &GrowthReading::gdiHandles},
};

CGrowthProbe::CGrowthProbe() : m_batch(kBatch) { Take(); }

GrowthReading CGrowthProbe::Take() {
    GrowthReading reading;
    reading.kernelHandles = HighestNew(kEvent);
    reading.userHandles = OwnMenus() + OwnWindows();
    reading.gdiHandles = HighestNew(kBrush);
    reading.committedPrivateBytes = CommittedPrivateBytes();
    return reading;
}

long long CGrowthProbe::HighestNew(const HandleKind& kind) {
    long long highest = 0;
    size_t made = 0;
    for (; made < m_batch.size(); ++made) {
        m_batch[made] = kind.make();
        if (m_batch[made] == nullptr) break;
        highest = std::max(highest, kind.slot(m_batch[made]));
    }
    for (size_t i = 0; i < made; ++i) kind.release(m_batch[i]);
    if (made < m_batch.size()) throw std::runtime_error(std::string("the growth probe cannot make ") + kind.name);
    return highest;
}
