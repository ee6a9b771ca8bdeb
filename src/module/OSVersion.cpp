#include "OSVersion.h"

namespace {
typedef void(WINAPI* GetNativeSystemInfoFn)(LPSYSTEM_INFO);

constexpr DWORD kWindows95Family = VER_PLATFORM_WIN32_WINDOWS;
constexpr DWORD kWindowsNT = VER_PLATFORM_WIN32_NT;
}  // namespace

COSVersion::COSVersion() : m_osvi() {
    // GetVersionExA needs the structure size beforehand. If the call fails, the other fields stay
    // zero and no flag matches.
    m_osvi.dwOSVersionInfoSize = sizeof m_osvi;
    ::GetVersionExA(&m_osvi);
}

COSVersion::COSVersion(const OSVERSIONINFOA& version) : m_osvi(version) {}

BOOL COSVersion::IsOS(int flag) const {
    return IsOS(flag, &IsNative64Bit);
}

BOOL COSVersion::IsOS(int flag, WordSizeTest isNative64Bit) const {
    const DWORD major = m_osvi.dwMajorVersion;
    const DWORD minor = m_osvi.dwMinorVersion;
    const DWORD build = m_osvi.dwBuildNumber;
    const DWORD buildWord = LOWORD(build);
    const bool family95 = m_osvi.dwPlatformId == kWindows95Family;
    const bool nt = m_osvi.dwPlatformId == kWindowsNT;
    switch (flag) {
    case 0x1:  // Windows 95
        return family95 && (major < 4 || (major == 4 && minor == 0));
    case 0x2:  // Windows 98
        return family95 && major >= 4 && minor == 10 && buildWord == 1998;
    case 0x4:  // Windows Me
        return family95 && (major > 4 || (major == 4 && minor > 89));
    case 0x8:  // Windows 98 Second Edition
        return family95 && major >= 4 && minor == 10 && buildWord == 2222;
    case 0x20:  // Windows XP, Windows Server 2003
        return nt && major == 5 && (minor == 1 || minor == 2);
    case 0x40:   // Windows 2000
    case 0x100:  // Windows 2000
        return nt && major == 5 && minor == 0;
    case 0x80:  // Windows NT 4.0 and earlier
        return nt && major <= 4;
    case 0x200:  // NT-based
        return nt;
    case 0x400:  // 95 family
        return family95;
    case 0x800:  // Windows Server 2003, Windows XP x64
        return nt && major == 5 && minor == 2;
    case 0x1000:  // 6.x
        return nt && major == 6;
    case 0x2000:  // 64-bit Windows Vista
        return nt && major == 6 && minor == 0 && isNative64Bit();
    case 0x4000:  // Windows Vista and later
        return nt && major >= 6;
    case 0x8000:  // 64-bit Windows Vista and later
        return nt && major >= 6 && isNative64Bit();
    case 0x10000:  // Windows 7
        return major == 6 && minor == 1 && build >= 7000;
    case 0x40000:  // Windows 7 and later 6.x
        return major >= 6 && minor >= 1 && build >= 7000;
    default:
        return FALSE;
    }
}

BOOL COSVersion::IsNative64Bit() {
    SYSTEM_INFO info = {};
    // Under WOW64 GetSystemInfo reports x86 to a 32-bit process, so the native call is looked up
    // at run time and preferred where kernel32 exports it.
    const auto getNativeSystemInfo = reinterpret_cast<GetNativeSystemInfoFn>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GetNativeSystemInfo")));
    if (getNativeSystemInfo != nullptr)
        getNativeSystemInfo(&info);
    else
        ::GetSystemInfo(&info);
    return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}

BOOL COSVersion::IsStarterEdition() {
    return ::GetSystemMetrics(SM_STARTER) != 0;
}
