// The language code for the running system, and the "OSAppLangDiffer"
// record that comes with it.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include "IsolatedRegistry.h"
#include "LoadResourceDLL.h"
#include "MachineValues.h"
#include "OSAppLangDiffer.h"
#include "RegistryCallRecorder.h"

namespace {
// Tests the language code that GetLangShortString writes into a caller's buffer and the number it
// leaves in the registry. The fixture clears the isolated registry around each test, and a test
// that wants the number stored creates the key first, because recording does not create it. Some
// tests go through CLoadResourceDLL and others call RecordOSAppLangDiffer directly. Results are
// read back with MachineNumber, where -1 means that no number is there; one table test also
// compares the sequence of registry calls.
const char kDiffer[] = "OSAppLangDiffer";

class LangRegistry : public testing::Test {
protected:
    void SetUp() override { IsolatedRegistry::Instance().Clear(); }
    void TearDown() override { IsolatedRegistry::Instance().Clear(); }

    // The value itself does not matter here: storing it brings the key into being, so that a later
    // -1 means a missing number and not a missing key.
    static void MakeWirelessKey() { ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "InstallDir", "C:\\Ruvo\\")); }
};

// Languages that the test runs under (LC_ALL), with their codes. Under Wine
// the user interface and the system have the same language.
struct RunningLanguage {
    LANGID language;
    const char* code;
};

// The whole identifier decides, not the primary language in its low ten bits: 0x0404 and 0x1404
// share primary language 0x04, yet give CHT and CHS.
const RunningLanguage kRunningLanguages[] = {
    {0x0409, "ENU"}, {0x0407, "DEU"}, {0x0404, "CHT"}, {0x1404, "CHS"},
    {0x0416, "PTB"}, {0x0816, "PTG"}, {0x0401, "ARA"}, {0x040D, "HEB"},
};
}  // namespace

TEST_F(LangRegistry, AnswersTheCodeOfTheRunningLanguageAndRecordsNoDifference) {
    MakeWirelessKey();
    const LANGID running = GetUserDefaultUILanguage();
    // The expected 0 at the end holds only if both languages agree.
    ASSERT_EQ(running, GetSystemDefaultLangID());
    const RunningLanguage* expected = nullptr;
    for (const RunningLanguage& language : kRunningLanguages)
        if (language.language == running) expected = &language;
    ASSERT_NE(nullptr, expected) << "no expected code for language " << std::hex << running;

    char code[8];
    // The filler makes a write beyond the terminator visible: code[4] must still be 'x'.
    std::memset(code, 'x', sizeof code);
    CLoadResourceDLL resources;
    EXPECT_EQ(S_OK, resources.GetLangShortString(code, sizeof code));
    // Four characters are compared so that the terminator counts too, as in "DEU" and its zero.
    EXPECT_EQ(std::string(expected->code, 4), std::string(code, 4));
    EXPECT_EQ('x', code[4]);
    EXPECT_EQ(0, MachineNumber(kWireless, kDiffer));
}

TEST_F(LangRegistry, BufferOfFourBytesHoldsTheCodeAndThreeAreRefusedUntouched) {
    MakeWirelessKey();
    CLoadResourceDLL resources;
    char small[3] = {'a', 'b', 'c'};
    EXPECT_EQ(E_FAIL, resources.GetLangShortString(small, 3));
    EXPECT_EQ(std::string("abc"), std::string(small, 3));
    // The key exists, so -1 can only mean that the refusal came before anything was recorded.
    EXPECT_EQ(-1, MachineNumber(kWireless, kDiffer)) << "a refused call leaves the registry alone";

    char exact[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(S_OK, resources.GetLangShortString(exact, 4));
    EXPECT_EQ('\0', exact[3]);
    EXPECT_EQ(3u, std::strlen(exact));
    EXPECT_EQ(0, MachineNumber(kWireless, kDiffer));
}

TEST_F(LangRegistry, NullBufferIsRefusedWithoutTouchingTheRegistry) {
    MakeWirelessKey();
    CLoadResourceDLL resources;
    // The size is ample, which leaves the null pointer as the only reason to refuse.
    EXPECT_EQ(E_POINTER, resources.GetLangShortString(nullptr, 260));
    EXPECT_EQ(-1, MachineNumber(kWireless, kDiffer));
}

TEST_F(LangRegistry, DifferIsWrittenWhenMissingOrDifferent) {
    MakeWirelessKey();
    // The first call finds no number, the second finds 1 where 0 is wanted; both must write.
    RecordOSAppLangDiffer(1);
    EXPECT_EQ(1, MachineNumber(kWireless, kDiffer));
    RecordOSAppLangDiffer(0);
    EXPECT_EQ(0, MachineNumber(kWireless, kDiffer));
}

// The calls show what the registry cannot: a number already stored is not
// written again.
TEST_F(LangRegistry, DifferIsReadFirstAndWrittenOnlyWhenItChanges) {
    const std::string readOpen = "OpenKey HKLM\\SOFTWARE\\Kovra\\Wireless 0x20019 ";
    const std::string writeOpen = "OpenKey HKLM\\SOFTWARE\\Kovra\\Wireless 0x20006 ";
    // Calls must match exactly and in order. The reading key is closed before the same key is
    // opened for writing. In the "no key" row the failed read open has no CloseKey after it, but
    // the failed write open does.
    const struct {
        const char* name;
        bool key;
        std::optional<DWORD> stored;
        long differ;
        std::vector<std::string> calls;
    } cases[] = {
        {"1 stored", true, 1, 1, {readOpen + "ok", "QueryValue OSAppLangDiffer ok 1", "CloseKey"}},
        {"0 stored", true, 0, 0, {readOpen + "ok", "QueryValue OSAppLangDiffer ok 0", "CloseKey"}},
        {"0 stored, 1 new", true, 0, 1,
         {readOpen + "ok", "QueryValue OSAppLangDiffer ok 0", "CloseKey", writeOpen + "ok",
          "SetValue OSAppLangDiffer 1 ok", "CloseKey"}},
        {"nothing stored", true, std::nullopt, 0,
         {readOpen + "ok", "QueryValue OSAppLangDiffer fails", "CloseKey", writeOpen + "ok",
          "SetValue OSAppLangDiffer 0 ok", "CloseKey"}},
        {"no key", false, std::nullopt, 1, {readOpen + "fails", writeOpen + "fails", "CloseKey"}},
    };
    for (const auto& c : cases) {
        IsolatedRegistry::Instance().Clear();
        if (c.key) MakeWirelessKey();
        if (c.stored) ASSERT_EQ(ERROR_SUCCESS, SetMachineNumber(kWireless, kDiffer, *c.stored));
        // Drops whatever the set-up above recorded, so that the list holds the calls of
        // RecordOSAppLangDiffer alone.
        ForgetRegistryCalls();
        RecordOSAppLangDiffer(c.differ);
        EXPECT_EQ(c.calls, RecordedRegistryCalls()) << c.name;
        EXPECT_EQ(c.key ? c.differ : -1, MachineNumber(kWireless, kDiffer)) << c.name;
    }
}

TEST_F(LangRegistry, DifferOfAnotherTypeIsReplacedByTheNumber) {
    // The text has the same digit as the new number, so a comparison that ignored the type would
    // leave it in place.
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, kDiffer, "1"));
    RecordOSAppLangDiffer(1);
    EXPECT_EQ(1, MachineNumber(kWireless, kDiffer));
}

TEST_F(LangRegistry, DifferNeedsTheKeyToExist) {
    RecordOSAppLangDiffer(1);
    EXPECT_FALSE(MachineKeyExists(kWireless));
    char code[4];
    CLoadResourceDLL resources;
    EXPECT_EQ(S_OK, resources.GetLangShortString(code, sizeof code)) << "the record never fails the call";
    EXPECT_FALSE(MachineKeyExists(kWireless));
}
