/*
 * Picks one of two language ids and turns it into a three-letter resource code. ChooseLanguage
 * decides which id counts, and LanguageShortString maps it by its low byte, or by the whole id
 * where one primary language has two codes.
 */
#include "LanguageChoice.h"

namespace {
struct LanguageCode {
    BYTE primary;
    const char* code;
};

// Chinese and Portuguese go by their whole id (LanguageShortString).
const LanguageCode kLanguageCodes[] = {
    {0x01, "ARA"}, {0x05, "CSY"}, {0x06, "DAN"}, {0x07, "DEU"}, {0x08, "ELL"}, {0x09, "ENU"},
    {0x0A, "ESN"}, {0x0B, "FIN"}, {0x0C, "FRA"}, {0x0D, "HEB"}, {0x0E, "HUN"}, {0x10, "ITA"},
    {0x11, "JPN"}, {0x12, "KOR"}, {0x13, "NLD"}, {0x14, "NOR"}, {0x15, "PLK"}, {0x19, "RUS"},
    {0x1D, "SVE"}, {0x1E, "THA"}, {0x1F, "TRK"},
};

constexpr BYTE kEnglish = 0x09;
constexpr BYTE kChinese = 0x04;
constexpr BYTE kPortuguese = 0x16;

BYTE Primary(LANGID language) { return static_cast<BYTE>(language & 0xFF); }
}  // namespace

LanguageChoice ChooseLanguage(LANGID userInterface, LANGID system) {
    const bool englishInterface = Primary(userInterface) == kEnglish;
    // An English interface (0x0409) over a German system (0x0407) gives "ENU" and 0; a French one
    // (0x040C) over the same system gives "DEU" and 1.
    const LANGID language = englishInterface ? userInterface : system;
    const long differ = !englishInterface && Primary(userInterface) != Primary(system) ? 1 : 0;
    return {LanguageShortString(language), differ};
}

const char* LanguageShortString(LANGID language) {
    switch (Primary(language)) {
    case kChinese:
        return language == 0x0404 || language == 0x0C04 ? "CHT" : "CHS";
    case kPortuguese:
        return language == 0x0416 ? "PTB" : "PTG";
    default:
        for (const LanguageCode& entry : kLanguageCodes)
            if (entry.primary == Primary(language)) return entry.code;
        return "ENU";
    }
}
