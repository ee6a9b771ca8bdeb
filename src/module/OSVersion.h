#pragma once
#include <windows.h>

// The running Windows version, recorded once, tested one question at a time.
class COSVersion {
public:
    COSVersion();

    // TRUE when the recorded version passes the test of exactly this flag
    // (0x1 Windows 95 ... 0x40000 Windows 7 and later); FALSE for any other
    // value, combinations of flags included.
    BOOL IsOS(int flag) const;
    static BOOL IsNative64Bit();
    static BOOL IsStarterEdition();

protected:
    typedef BOOL (*WordSizeTest)();

    // For versions that the running system cannot report.
    explicit COSVersion(const OSVERSIONINFOA& version);
    // IsOS with another answer to whether the system is native 64-bit, asked
    // only by the flags that depend on it.
    BOOL IsOS(int flag, WordSizeTest isNative64Bit) const;

private:
    OSVERSIONINFOA m_osvi;
};
