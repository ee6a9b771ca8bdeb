#pragma once
#include <windows.h>

// Which language resources the module shows for a user-interface and a
// system language, and the "OSAppLangDiffer" fact about the two.
struct LanguageChoice {
    const char* code;  // three upper-case letters
    long differ;       // 1: non-English user interface over a system of another language
};

LanguageChoice ChooseLanguage(LANGID userInterface, LANGID system);

// The three-letter code of a language; "ENU" for any language without resources.
const char* LanguageShortString(LANGID language);
