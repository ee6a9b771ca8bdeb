// Small window helpers shared by the class library's tests.
#pragma once
#include <windows.h>
#include <psapi.h>

// A plain hidden window that the class library knows nothing about.
inline HWND CreateForeignWindow() {
    return ::CreateWindowExA(0, "STATIC", "foreign", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

// The module whose image holds the given code address.
inline HMODULE ModuleOfAddress(const void* address) {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &module);
    return module;
}

// Where a loaded module's image lies; it stays known after the module is gone.
class ModuleImage {
public:
    explicit ModuleImage(HMODULE module) {
        MODULEINFO info = {};
        if (::GetModuleInformation(::GetCurrentProcess(), module, &info, sizeof info)) {
            m_start = static_cast<const char*>(info.lpBaseOfDll);
            m_size = info.SizeOfImage;
        }
    }
    bool IsKnown() const { return m_start != nullptr; }
    bool Contains(LONG_PTR address) const {
        const auto p = reinterpret_cast<const char*>(address);
        return p >= m_start && p < m_start + m_size;
    }

private:
    const char* m_start = nullptr;
    DWORD m_size = 0;
};

// An export as a plain function pointer of the given type.
template <class Function>
Function ExportOf(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Entry n of an object's table of virtual operations.
inline void* VirtualSlot(const void* object, int n) { return (*static_cast<void* const* const*>(object))[n]; }
