// The version questions over records that a system can report, those of the
// Windows 95 family among them.
#include <gtest/gtest.h>
#include <windows.h>
#include "OSVersion.h"

namespace {
// Feeds made-up version records to COSVersion and checks which flags IsOS accepts for each.
// RecordedVersion builds the record and hands it to the base class, so the answers do not depend
// on the running system. Each row of kVersions lists its passing flags as a mask, and a first test
// compares it flag by flag, choosing a 64-bit or 32-bit answer by function pointer. A second test
// asks for values that no row may pass, and a last one questions the real system.
class RecordedVersion : public COSVersion {
public:
    RecordedVersion(DWORD platform, DWORD major, DWORD minor, DWORD build) : COSVersion(Record(platform, major, minor, build)) {}
    using COSVersion::IsOS;

private:
    static OSVERSIONINFOA Record(DWORD platform, DWORD major, DWORD minor, DWORD build) {
        OSVERSIONINFOA record = {};
        // The size of OSVERSIONINFOA: five DWORDs and 128 characters, 20 + 128 = 148.
        record.dwOSVersionInfoSize = 148;
        record.dwPlatformId = platform;
        record.dwMajorVersion = major;
        record.dwMinorVersion = minor;
        record.dwBuildNumber = build;
        return record;
    }
};

// Single bits only. The gaps 0x10, 0x20000 and 0x80000 are tried in the other test, where they
// must pass nothing.
const int kFlags[] = {0x1,   0x2,   0x4,    0x8,    0x20,   0x40,   0x80,   0x100,  0x200,
                      0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x40000};

// Handed to IsOS in place of the real query, so that a row can play a 64-bit system on any
// machine.
BOOL Native64Bit() {
    return TRUE;
}

BOOL Native32Bit() {
    return FALSE;
}

struct VersionCase {
    const char* name;
    DWORD platform, major, minor, build;
    int passing;  // the flags that give TRUE
    bool native64Bit = true;  // false for the rows of a 32-bit system
};

// In the 95 family the high word of the build repeats the version and the low word is the build:
// 0x040A08AE is 4.10 build 2222. The row with plain 2222 passes 0x8 as well, so only the low word
// counts there. Other rows sit on limits: build 6999 lacks 0x10000 and 0x40000, build 7000 has
// both. A 32-bit system loses 0x2000 and 0x8000. The top build bit in 0x80001DB0 would make a
// signed number negative, below 7000.
const VersionCase kVersions[] = {
    {"Windows 95", 1, 4, 0, 0x040003B6, 0x1 | 0x400},
    {"95 family before 4.0", 1, 3, 95, 0, 0x1 | 0x400},
    {"Windows 98", 1, 4, 10, 0x040A07CE, 0x2 | 0x400},
    {"Windows 98 SE", 1, 4, 10, 0x040A08AE, 0x8 | 0x400},
    {"4.10 of another build", 1, 4, 10, 0x040A0001, 0x400},
    {"Windows Me", 1, 4, 90, 0x045A0BB8, 0x4 | 0x400},
    {"4.89", 1, 4, 89, 0, 0x400},
    {"95 family 5.10 build 2222", 1, 5, 10, 2222, 0x4 | 0x8 | 0x400},
    {"95 family reporting 6.1.7601", 1, 6, 1, 7601, 0x4 | 0x400 | 0x10000 | 0x40000},
    {"Win32s", 0, 3, 10, 0, 0},
    {"NT 3.51", 2, 3, 51, 1057, 0x80 | 0x200},
    {"NT 4.0", 2, 4, 0, 1381, 0x80 | 0x200},
    {"Windows 2000", 2, 5, 0, 2195, 0x40 | 0x100 | 0x200},
    {"Windows XP", 2, 5, 1, 2600, 0x20 | 0x200},
    {"Windows XP x64", 2, 5, 2, 3790, 0x20 | 0x200 | 0x800},
    {"Windows Vista", 2, 6, 0, 6002, 0x200 | 0x1000 | 0x2000 | 0x4000 | 0x8000},
    {"32-bit Windows Vista", 2, 6, 0, 6002, 0x200 | 0x1000 | 0x4000, false},
    {"6.1 build 6999", 2, 6, 1, 6999, 0x200 | 0x1000 | 0x4000 | 0x8000},
    {"Windows 7 build 7000", 2, 6, 1, 7000, 0x200 | 0x1000 | 0x4000 | 0x8000 | 0x10000 | 0x40000},
    {"Windows 7", 2, 6, 1, 7600, 0x200 | 0x1000 | 0x4000 | 0x8000 | 0x10000 | 0x40000},
    {"32-bit Windows 7", 2, 6, 1, 7600, 0x200 | 0x1000 | 0x4000 | 0x10000 | 0x40000, false},
    {"Windows 8", 2, 6, 2, 9200, 0x200 | 0x1000 | 0x4000 | 0x8000 | 0x40000},
    {"Windows 10", 2, 10, 0, 19045, 0x200 | 0x4000 | 0x8000},
    // Compared as unsigned numbers.
    {"6.1 with the top build bit", 2, 6, 1, 0x80001DB0, 0x200 | 0x1000 | 0x4000 | 0x8000 | 0x10000 | 0x40000},
    {"major with the top bit", 2, 0xFFFFFFFF, 0, 0, 0x200 | 0x4000 | 0x8000},
};
}  // namespace

TEST(OSVersion, EachFlagPassesItsVersionsOnly) {
    for (const VersionCase& version : kVersions) {
        const RecordedVersion recorded(version.platform, version.major, version.minor, version.build);
        for (int flag : kFlags)
            EXPECT_EQ((version.passing & flag) != 0,
                      recorded.IsOS(flag, version.native64Bit ? &Native64Bit : &Native32Bit) != FALSE)
                << version.name << ", flag " << std::hex << flag;
    }
}

TEST(OSVersion, CombinationsAndUnknownFlagsPassNothing) {
    // A flag must match as a whole value, not bit by bit: Windows 7 passes 0x10000 and 0x40000
    // singly, yet 0x50000 gives FALSE. The value -1 has every bit set and still passes nothing.
    const int others[] = {0, 0x10, 0x20000, 0x80000, 0x600, 0x3, 0x1200, 0x50000, -1};
    for (const VersionCase& version : kVersions) {
        const RecordedVersion recorded(version.platform, version.major, version.minor, version.build);
        for (int flag : others) EXPECT_FALSE(recorded.IsOS(flag)) << version.name << ", flag " << std::hex << flag;
    }
}

TEST(OSVersion, SystemUnderWineIsANative64BitFullEdition) {
    EXPECT_TRUE(COSVersion::IsNative64Bit());
    EXPECT_FALSE(COSVersion::IsStarterEdition());
}
