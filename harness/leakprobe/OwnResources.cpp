#include "OwnResources.h"
#include <windows.h>

namespace {
// Wine's USER handles carry their slot in the low word, from 0x20 in steps
// of 2; a handle whose high word is 0 names the slot whatever its generation.
constexpr UINT_PTR kFirstUserHandle = 0x20;
constexpr UINT_PTR kUserHandleEnd = 0x10000;
constexpr UINT_PTR kUserStride = 2;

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

// GDI handles number their slot in the low word.
constexpr UINT_PTR kGdiHandleEnd = 0x10000;

// The parent of every message-only window. Its children are listed in one
// go: a walk from one to the next by FindWindowEx ends early when another
// process destroys the window it stands on.
HWND MessageOnlyRoot() {
    const HWND any = ::FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr);
    return any != nullptr ? ::GetAncestor(any, GA_PARENT) : nullptr;
}
}  // namespace

long long CommittedPrivateBytes() {
    long long bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; ::VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += static_cast<long long>(region.RegionSize);
    }
    return bytes;
}

// GDI handle tables are per process; a handle whose high word is 0 names
// the slot whatever its generation.
long long OwnGdiObjects() {
    long long objects = 0;
    for (UINT_PTR handle = 0; handle < kGdiHandleEnd; ++handle) {
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0) ++objects;
    }
    return objects;
}

// IsMenu answers only for this process's menus.
long long OwnMenus() {
    long long menus = 0;
    for (UINT_PTR handle = kFirstUserHandle; handle < kUserHandleEnd; handle += kUserStride) {
        if (::IsMenu(reinterpret_cast<HMENU>(handle))) ++menus;
    }
    return menus;
}

long long OwnWindows() {
    WindowTally tally{::GetCurrentProcessId(), 0};
    ::EnumWindows(CountTree, reinterpret_cast<LPARAM>(&tally));
    if (const HWND root = MessageOnlyRoot()) ::EnumChildWindows(root, CountIfOwn, reinterpret_cast<LPARAM>(&tally));
    return tally.windows;
}

long long ThreadWindows() {
    WindowTally tally{::GetCurrentProcessId(), 0};
    ::EnumThreadWindows(::GetCurrentThreadId(), CountTree, reinterpret_cast<LPARAM>(&tally));
    return tally.windows;
}
