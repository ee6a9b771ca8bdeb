// Which language code the user-interface and system languages give, and what
// "OSAppLangDiffer" says about them.
#include <gtest/gtest.h>
#include <string>
#include "LanguageChoice.h"

namespace {
// The code is the one to use for the pair; differ is the number expected to go with it, 1 when the
// system's language is not the user interface's and 0 otherwise.
struct ChoiceCase {
    LANGID ui, sys;
    const char* code;
    long differ;
};

// What counts for differ is the primary language, the low ten bits, not the code. 0x0404 over
// 0x0804 gives 0 although their codes are CHT and CHS, and 0x0407 over 0x0418 gives 1 although ENU
// is only the fallback.
const ChoiceCase kChoices[] = {
    // An English user interface wins whatever the system.
    {0x0409, 0x0407, "ENU", 0},
    {0x0809, 0x040C, "ENU", 0},
    {0x0C09, 0x0411, "ENU", 0},
    {0x0409, 0x0409, "ENU", 0},
    // Any other user interface takes the system language.
    {0x0407, 0x040C, "FRA", 1},
    {0x0407, 0x0807, "DEU", 0},
    {0x0407, 0x0407, "DEU", 0},
    {0x0407, 0x0409, "ENU", 1},
    {0x0404, 0x0804, "CHS", 0},
    {0x0411, 0x1404, "CHS", 1},
    {0x0411, 0x0C04, "CHT", 1},
    {0x0416, 0x0416, "PTB", 0},
    {0x0416, 0x0816, "PTG", 0},
    {0x0407, 0x0418, "ENU", 1},
    {0x0418, 0x0418, "ENU", 0},
    {0x0401, 0x0401, "ARA", 0},
    {0x040D, 0x0409, "ENU", 1},
};

struct CodeCase {
    LANGID language;
    const char* code;
};

// Mostly the sublanguage is ignored: 0x0407 and 0x0C07 both give DEU. Chinese and Portuguese are
// the exceptions: 0x0404 and 0x0C04 give CHT and the other Chinese entries CHS, while 0x0416 gives
// PTB and the other Portuguese entries, even the neutral 0x0016, PTG.
const CodeCase kCodes[] = {
    {0x0401, "ARA"}, {0x1401, "ARA"}, {0x0404, "CHT"}, {0x0C04, "CHT"}, {0x0804, "CHS"}, {0x1004, "CHS"},
    {0x1404, "CHS"}, {0x7C04, "CHS"}, {0x0004, "CHS"}, {0x0405, "CSY"}, {0x0406, "DAN"}, {0x0407, "DEU"},
    {0x0C07, "DEU"}, {0x0408, "ELL"}, {0x0409, "ENU"}, {0x0809, "ENU"}, {0x040A, "ESN"}, {0x0C0A, "ESN"},
    {0x040B, "FIN"}, {0x040C, "FRA"}, {0x0C0C, "FRA"}, {0x040D, "HEB"}, {0x040E, "HUN"}, {0x0410, "ITA"},
    {0x0411, "JPN"}, {0x0412, "KOR"}, {0x0413, "NLD"}, {0x0414, "NOR"}, {0x0814, "NOR"}, {0x0415, "PLK"},
    {0x0416, "PTB"}, {0x0816, "PTG"}, {0x0016, "PTG"}, {0x0419, "RUS"}, {0x041D, "SVE"}, {0x041E, "THA"},
    {0x041F, "TRK"},
    // No resources of their own.
    {0x0000, "ENU"}, {0x0400, "ENU"}, {0x040F, "ENU"}, {0x0418, "ENU"}, {0x041A, "ENU"}, {0x0420, "ENU"},
    {0x0403, "ENU"}, {0x0402, "ENU"}, {0x0417, "ENU"},
};
}  // namespace

TEST(LanguageChoice, FollowsTheUserInterfaceOnlyWhenItIsEnglish) {
    for (const ChoiceCase& c : kChoices) {
        const LanguageChoice choice = ChooseLanguage(c.ui, c.sys);
        EXPECT_STREQ(c.code, choice.code) << std::hex << c.ui << " over " << c.sys;
        EXPECT_EQ(c.differ, choice.differ) << std::hex << c.ui << " over " << c.sys;
    }
}

// Languages without resources must still answer with ENU, so this table also covers the fallback.
TEST(LanguageChoice, EveryLanguageHasItsCode) {
    for (const CodeCase& c : kCodes) EXPECT_STREQ(c.code, LanguageShortString(c.language)) << std::hex << c.language;
}
