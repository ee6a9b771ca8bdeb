// Discovery over registry fixtures: which entries are listed, in which kind
// slot, from which path, and that everything rejected was released.
#include <gtest/gtest.h>
#include <new>
#include "AllocationCounter.h"
#include "DiscoveryFixture.h"
#include "PluginInstallation.h"
#include "PluginLibraryPath.h"
#include "RuvoTrayFwkPlugin.h"
#include "SubPluginDoubleProtocol.h"

namespace {
namespace sd = subplugin_double;
using K = KindSlot;

// The folder is 200 characters long, 3 for the drive and 197 of filler. With the 18 of
// "\FrameworkPlugins\" and the 50 of kLongFileName the joined path has 268, more than the 260
// bytes of MAX_PATH, so the fallback row has to end up with the registered path. Taking 9
// characters off the two texts together would give 259 and a terminator, which fits, and that row
// would no longer reach the fallback.
const std::string kLongCommonDir = "C:\\" + std::string(197, 'x');
// 9 characters of prefix, 37 of filler and 4 of extension make 50. The same file is also installed
// under the temporary root, in "outside", so the name must stay short enough for that path to fit.
const std::string kLongFileName = "fallback-" + std::string(37, 'l') + ".dll";
// 258 characters and the terminator fill the 259 bytes a text may take.
const std::string kLongestName = "Talvex " + std::string(251, 'n');

// A library name of `length` characters in all: a long folder and `file`.
std::string DllNameOfLength(size_t length, const std::string& file) {
    // The 4 stands for "C:\" and the backslash before the file. For 258 and "three.dll" the filler
    // is 258 - 4 - 9 = 245, and 3 + 245 + 1 + 9 gives 258 again. The length must be at least 4
    // plus the file name's size, because the subtraction is unsigned and would wrap to a huge
    // count.
    return "C:\\" + std::string(length - 4 - file.size(), 'd') + "\\" + file;
}

// A value's bytes as the registry stores them.
std::string Dword(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }
// On little-endian Windows the first four of these eight bytes equal those of Dword for a small
// value: Qword(1) begins 01 00 00 00. A reader that took four bytes without looking at type or
// size would therefore see a valid 1, which is what the rows storing a REG_QWORD guard against.
std::string Qword(ULONGLONG value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }
// The added 1 takes in the terminator that c_str() guarantees, so "1" is stored as two bytes. The
// length handed to the string constructor matters: built from the pointer alone, the result would
// stop before the terminator.
std::string Sz(const std::string& text) { return std::string(text.c_str(), text.size() + 1); }

// Each row gives a title, the count and CommonDir (nullopt leaves the value out), the entries, the
// expected list and a list of entry numbers. That last list can be longer than the expected one:
// in FailedLoadLeavesTheSlotToALaterEntry it is 1, 2, 4, 5, although only 4 and 5 are listed,
// because the libraries of 1 and 2 are installed but yield no plug-in, while that of 3 is not
// there. Some rows add settings stored with a type or size of their own; the matching ordinary
// value is then nullopt, so that the two do not compete.
const DiscoveryCase kCases[] = {
    {"NoAvailablePluginsValue", std::nullopt, std::string(kRoot),
     {PluginEntry(1, "Talvex A", "wifi.dll")},
     {},
     {}},
    {"AvailablePluginsZero", 0, std::string(kRoot),
     {PluginEntry(1, "Talvex A", "wifi.dll")},
     {},
     {}},
    {"OnlyEntriesUpToTheCount", 1, std::string(kRoot),
     {PluginEntry(1, "Talvex A", "wifi.dll"), PluginEntry(2, "WiMAX B", "wimax.dll")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\wifi.dll", "Talvex A", 1}},
     {1}},
    {"GapInTheNumbering", 3, std::string(kRoot),
     {PluginEntry(1, "Talvex A", "wifi.dll"), PluginEntry(3, "WiMAX C", "wimax.dll")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\wifi.dll", "Talvex A", 1},
      {3, K::WiMax, "%ROOT%\\FrameworkPlugins\\wimax.dll", "WiMAX C", 2}},
     {1, 3}},
    {"EachMissingValueRejectsOnlyItsEntry", 5, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").Without("PluginName"),
      PluginEntry(2, "Talvex 2", "two.dll").Without("SupportedFramework"),
      PluginEntry(3, "Talvex 3", "three.dll").Without("FullyQualifiedDllName"),
      PluginEntry(4, "Talvex 4", "four.dll").Without("TaskTrayInstances"),
      PluginEntry(5, "Talvex 5", "five.dll")},
     {{5, K::WiFi, "%ROOT%\\FrameworkPlugins\\five.dll", "Talvex 5", 1}},
     {5}},
    {"EmptyPluginNames", 3, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").NoData("PluginName"),
      PluginEntry(2, "", "two.dll"),
      PluginEntry(3, "PAN 3", "three.dll")},
     {{3, K::Pan, "%ROOT%\\FrameworkPlugins\\three.dll", "PAN 3", 3}},
     {3}},
    {"SupportedFrameworkNeedsBitValueTwo", 5, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").Number("SupportedFramework", 1),
      PluginEntry(2, "WiMAX 2", "two.dll").Number("SupportedFramework", 4),
      PluginEntry(3, "Talvex 3", "three.dll").Number("SupportedFramework", 2),
      PluginEntry(4, "WiMAX 4", "four.dll").Number("SupportedFramework", 3).Number("TaskTrayInstances", 0),
      PluginEntry(5, "PAN 5", "five.dll").Number("SupportedFramework", 6).Number("TaskTrayInstances", 7)},
     {{3, K::WiFi, "%ROOT%\\FrameworkPlugins\\three.dll", "Talvex 3", 1, 2, 1},
      {4, K::WiMax, "%ROOT%\\FrameworkPlugins\\four.dll", "WiMAX 4", 2, 3, 0},
      {5, K::Pan, "%ROOT%\\FrameworkPlugins\\five.dll", "PAN 5", 3, 6, 7}},
     {3, 4, 5}},
    {"OneOfEachKindAndTwoKeywordsTakeTheFreeSlot", 6, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll"), PluginEntry(2, "Talvex 2", "two.dll"),
      PluginEntry(3, "Talvex WiMAX 3", "three.dll"), PluginEntry(4, "PAN 4", "four.dll"),
      PluginEntry(5, "PAN 5", "five.dll"), PluginEntry(6, "Talvex WiMAX PAN 6", "six.dll")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\one.dll", "Talvex 1", 1},
      {3, K::WiMax, "%ROOT%\\FrameworkPlugins\\three.dll", "Talvex WiMAX 3", 1},
      {4, K::Pan, "%ROOT%\\FrameworkPlugins\\four.dll", "PAN 4", 3}},
     {1, 3, 4}},
    {"KeywordsInOtherLetterCaseTakeNoSlot", 2, std::string(kRoot),
     {PluginEntry(1, "talvex wimax pan", "one.dll"), PluginEntry(2, "Wimax Pan", "two.dll")},
     {},
     {}},
    {"FailedLoadLeavesTheSlotToALaterEntry", 5, std::string(kRoot),
     {PluginEntry(1, "Talvex WiMAX 1", "one.dll").Behaviour(sd::kNullFactory),
      PluginEntry(2, "Talvex 2", "two.dll").NoFactory(),
      PluginEntry(3, "Talvex 3", "three.dll").NotInstalled(),
      PluginEntry(4, "Talvex 4", "four.dll"), PluginEntry(5, "WiMAX 5", "five.dll")},
     {{4, K::WiFi, "%ROOT%\\FrameworkPlugins\\four.dll", "Talvex 4", 1},
      {5, K::WiMax, "%ROOT%\\FrameworkPlugins\\five.dll", "WiMAX 5", 2}},
     {1, 2, 4, 5}},
    {"RegistryNameChoosesTheSlotOwnNameTheKind", 3, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").OwnName("Ostrel PAN"),
      PluginEntry(2, "WiMAX 2", "two.dll").OwnName("no keyword"),
      PluginEntry(3, "PAN 3", "three.dll").Behaviour(sd::kSilentName)},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\one.dll", "Ostrel PAN", 3},
      {2, K::WiMax, "%ROOT%\\FrameworkPlugins\\two.dll", "no keyword", 0},
      {3, K::Pan, "%ROOT%\\FrameworkPlugins\\three.dll", "", 0}},
     {1, 2, 3}},
    {"OnlyTheFileNameOfTheRegisteredLibraryCounts", 3, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").Text("FullyQualifiedDllName", "D:/Other/Place/one.dll"),
      PluginEntry(2, "WiMAX 2", "two.dll").Text("FullyQualifiedDllName", "E:two.dll"),
      PluginEntry(3, "PAN 3", "three.dll").Text("FullyQualifiedDllName", "three.dll")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\one.dll", "Talvex 1", 1},
      {2, K::WiMax, "%ROOT%\\FrameworkPlugins\\two.dll", "WiMAX 2", 2},
      {3, K::Pan, "%ROOT%\\FrameworkPlugins\\three.dll", "PAN 3", 3}},
     {1, 2, 3}},
    {"TextsLongerThan258CharactersAreMissing", 2, std::string(kRoot),
     {PluginEntry(1, kLongestName + "n", "one.dll"), PluginEntry(2, kLongestName, "two.dll")},
     // The library's own name does not fit its 80 bytes: it writes nothing.
     {{2, K::WiFi, "%ROOT%\\FrameworkPlugins\\two.dll", "", 0}},
     {2}},
    {"CommonDirWithTrailingBackslash", 1, std::string(kRoot) + "\\",
     {PluginEntry(1, "Talvex 1", "one.dll")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\one.dll", "Talvex 1", 1}},
     {1}},
    {"TooLongPathFallsBackToTheRegisteredPath", 1, kLongCommonDir,
     {PluginEntry(1, "Talvex 1", kLongFileName)
          .Text("FullyQualifiedDllName", "%ROOT%\\outside\\" + kLongFileName)
          .InstalledAt("outside\\" + kLongFileName)},
     {{1, K::WiFi, "%ROOT%\\outside\\" + kLongFileName, "Talvex 1", 1}},
     {1}},
    {"NoCommonDirRejectsEveryEntry", 2, std::nullopt,
     {PluginEntry(1, "Talvex 1", "one.dll").Text("FullyQualifiedDllName", "%ROOT%\\FrameworkPlugins\\one.dll"),
      PluginEntry(2, "WiMAX 2", "two.dll")},
     {},
     {}},
    // A damaged count: the scan still reaches the last number, and in no time.
    {"AvailablePluginsAtItsHighestValue", 0xFFFFFFFF, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll"), PluginEntry(4000000000u, "WiMAX 2", "two.dll"),
      PluginEntry(4294967295u, "PAN 3", "three.dll"),
      PluginEntry(5, "PAN 5", "five.dll").KeyName("Plugin-4294967297")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\one.dll", "Talvex 1", 1},
      {4000000000u, K::WiMax, "%ROOT%\\FrameworkPlugins\\two.dll", "WiMAX 2", 2},
      {4294967295u, K::Pan, "%ROOT%\\FrameworkPlugins\\three.dll", "PAN 3", 3}},
     {1, 4000000000u, 4294967295u}},
    // Only "Plugin-" and the number as "%u" writes it opens; letter case aside.
    {"OnlyKeysNamedByAnEntryNumberAreEntries", 30, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").KeyName("Plugin-01"),
      PluginEntry(2, "Talvex 2", "two.dll").KeyName("Plugin-2 "),
      PluginEntry(3, "Talvex 3", "three.dll").KeyName("Plugin-"),
      PluginEntry(4, "Talvex 4", "four.dll").KeyName("Plugin-+4"),
      PluginEntry(7, "WiMAX 7", "seven.dll").KeyName("PLUGIN-7"),
      PluginEntry(31, "Talvex 31", "thirtyone.dll")},
     {{7, K::WiMax, "%ROOT%\\FrameworkPlugins\\seven.dll", "WiMAX 7", 2}},
     {7}},
    {"AvailablePluginsAsTextIsMissing", std::nullopt, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll")},
     {},
     {},
     {{StoredSetting::Settings, "AvailablePlugins", REG_SZ, Sz("1")}}},
    {"AvailablePluginsOfEightBytesIsMissing", std::nullopt, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll")},
     {},
     {},
     {{StoredSetting::Settings, "AvailablePlugins", REG_QWORD, Qword(1)}}},
    {"CommonDirAsNumberRejectsEveryEntry", 1, std::nullopt,
     {PluginEntry(1, "Talvex 1", "one.dll")},
     {},
     {},
     {{StoredSetting::Base, "CommonDir", REG_DWORD, Dword(1)}}},
    {"CommonDirLongerThan258CharactersRejectsEveryEntry", 1, std::nullopt,
     {PluginEntry(1, "Talvex 1", "one.dll")},
     {},
     {},
     {{StoredSetting::Base, "CommonDir", REG_SZ, Sz("C:\\" + std::string(256, 'c'))}}},
    {"CommonDirAsExpandableTextIsText", 1, std::nullopt,
     {PluginEntry(1, "Talvex 1", "one.dll")},
     {{1, K::WiFi, "%ROOT%\\FrameworkPlugins\\one.dll", "Talvex 1", 1}},
     {1},
     {{StoredSetting::Base, "CommonDir", REG_EXPAND_SZ, Sz(kRoot)}}},
    {"EntryValuesOfAnotherTypeRejectTheirEntry", 6, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").Raw("PluginName", REG_DWORD, Dword(1)),
      PluginEntry(2, "Talvex 2", "two.dll").Raw("SupportedFramework", REG_SZ, Sz("2")),
      PluginEntry(3, "Talvex 3", "three.dll").Raw("FullyQualifiedDllName", REG_BINARY, "three.dll"),
      PluginEntry(4, "Talvex 4", "four.dll").Raw("TaskTrayInstances", REG_QWORD, Qword(1)),
      PluginEntry(5, "Talvex 5", "five.dll"),
      PluginEntry(6, "WiMAX 6", "six.dll")
          .Number("SupportedFramework", 0xFFFFFFFF)
          .Number("TaskTrayInstances", 0xFFFFFFFF)},
     {{5, K::WiFi, "%ROOT%\\FrameworkPlugins\\five.dll", "Talvex 5", 1},
      {6, K::WiMax, "%ROOT%\\FrameworkPlugins\\six.dll", "WiMAX 6", 2, 0xFFFFFFFF, 0xFFFFFFFF}},
     {5, 6}},
    // 259 characters and the terminator do not fit the 259 bytes given.
    {"LibraryNamesOf259Or260CharactersAreMissing", 3, std::string(kRoot),
     {PluginEntry(1, "Talvex 1", "one.dll").Text("FullyQualifiedDllName", DllNameOfLength(260, "one.dll")),
      PluginEntry(2, "Talvex 2", "two.dll").Text("FullyQualifiedDllName", DllNameOfLength(259, "two.dll")),
      PluginEntry(3, "Talvex 3", "three.dll").Text("FullyQualifiedDllName", DllNameOfLength(258, "three.dll"))},
     {{3, K::WiFi, "%ROOT%\\FrameworkPlugins\\three.dll", "Talvex 3", 1}},
     {3}},
};

// The fixture holds no state, so the rows cannot influence each other through it. In the expected
// entries the slot and the number after the own name are separate results: the registry's name
// picks the slot, the library's own name the number, 1 for Talvex, 2 for WiMAX, 3 for PAN and 0
// for none. "Talvex WiMAX 3" finds the WiFi slot taken by entry 1, so it goes to the WiMax slot
// but still carries 1.
class PluginDiscovery : public testing::TestWithParam<DiscoveryCase> {};

// Runs once for each row of kCases, so a new situation needs a new row and no new test body.
TEST_P(PluginDiscovery, ListsTheExpectedSubPlugins) { RunDiscoveryCase(GetParam()); }

// The title becomes the last part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs every name in the suite to differ, so a title with a space or a
// repeated title breaks the registration of the suite.
INSTANTIATE_TEST_SUITE_P(Registry, PluginDiscovery, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DiscoveryCase>& info) { return info.param.title; });

// The file name is what follows the last backslash, slash or drive colon; a
// colon anywhere else belongs to the name.
TEST(PluginLibraryPath, FileNameFollowsTheLastBackslashSlashOrDriveColon) {
    // The rows set the separators against each other. In "Other\lib:v2.dll" the backslash splits
    // and the later colon stays in the name; in "D:lib:v2.dll" only the colon after the drive
    // letter splits, which leaves "lib:v2.dll". In "1:one.dll" the digit is no drive letter, so
    // nothing is cut off.
    const struct {
        const char* dllName;
        // The expected result is the whole path, so a row checks the folder put in front as well
        // as the name that was split off.
        const char* path;
    } rows[] = {
        {"D:\\Other\\one.dll", "C:\\Common\\FrameworkPlugins\\one.dll"},
        {"D:/Other/Place\\one.dll", "C:\\Common\\FrameworkPlugins\\one.dll"},
        {"D:one.dll", "C:\\Common\\FrameworkPlugins\\one.dll"},
        {"one.dll", "C:\\Common\\FrameworkPlugins\\one.dll"},
        {"Other\\lib:v2.dll", "C:\\Common\\FrameworkPlugins\\lib:v2.dll"},
        {"D:lib:v2.dll", "C:\\Common\\FrameworkPlugins\\lib:v2.dll"},
        // No drive, so no split; PathAppendA refuses the name, so the value whole.
        {"1:one.dll", "1:one.dll"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dllName);
        // The common folder is given without a trailing backslash, so the separator in front of
        // FrameworkPlugins has to be added by the function. The comparison is of the characters,
        // not of pointers.
        EXPECT_STREQ(row.path, PluginLibraryPath("C:\\Common", row.dllName));
    }
}

// Running short of memory at any allocation of the scan drops the entry
// being read, like any other failure: nothing is thrown at the caller (the
// host, through Initialize) and nothing stays behind.
TEST(PluginDiscoveryOutOfMemory, DropsTheEntryAndLeavesNothingBehind) {
    // The two empty lists at the end are expectations that nothing reads here: the layout is only
    // handed to LayOutDiscovery, and this test makes its own checks instead of going through
    // RunDiscoveryCase.
    const DiscoveryCase layout{"OneEntry", 1, std::string(kRoot), {PluginEntry(1, "Talvex 1", "one.dll")}, {}, {}};
    // Declared outside the loop because it both ends the loop and is checked after it.
    int loaded = 0;
    // Each round makes a later allocation fail, until the chosen number lies beyond the last one
    // the scan makes and the entry is listed. If a scan made five allocations, rounds 1 to 5 would
    // each lose the entry and round 6 would return 1 and stop. The bound of 100 keeps a scan that
    // never succeeds from looping forever; the check after the loop then fails.
    for (int failing = 1; failing < 100 && loaded != 1; ++failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << failing << " fails");
        // Installation and plug-in are made anew in each round, so a scan cut short leaves nothing
        // for the next one to build on. The plug-in is declared later and so destroyed first,
        // before the installation deletes its files; Windows does not delete a library that is
        // still loaded.
        PluginInstallation installation;
        LayOutDiscovery(layout, installation);
        CRuvoTrayFwkPlugin plugin;
        // Taken after the set-up, so the memory held by the installation, the layout and the
        // plug-in object is part of the baseline and only what the scan leaves behind shows up as
        // a difference.
        const long long live = AllocationCounter::Live();

        // Armed right before the scan, so that the count begins with the scan's own allocations
        // and not with those of the set-up.
        AllocationCounter::FailAllocation(failing);
        bool threw = false;
        try {
            loaded = plugin.LoadPlugins();
        } catch (const std::bad_alloc&) {
            // Only a flag is set here, because reporting through GoogleTest allocates and the
            // counter is not yet back at 0.
            threw = true;
        }
        // Must come before the checks. In the round where the scan makes fewer allocations than
        // the chosen number, the failure is still pending and would otherwise strike the string
        // built for IsLoaded or GoogleTest itself.
        AllocationCounter::FailAllocation(0);

        EXPECT_FALSE(threw);
        // In the last round this gives back the listed entry; in the earlier ones the list should
        // be empty already. The live count and the module check below are the same for both, so
        // they cover rejected and released entries alike.
        plugin.ReleasePlugins();
        EXPECT_EQ(live, AllocationCounter::Live()) << "a context was left behind";
        EXPECT_FALSE(IsLoaded(installation.Root() + "\\FrameworkPlugins\\one.dll"));
        // After a throw nothing was assigned, so loaded is still not 1 and the check after the
        // loop fails as well.
        if (threw) break;
    }
    EXPECT_EQ(1, loaded) << "a scan in which every allocation succeeds lists the entry";
}

}  // namespace
