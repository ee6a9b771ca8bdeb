#include "DemoLanguage.h"
#include <windows.h>
#include <cstdio>

namespace {
struct Language {
    const char* code;
    WORD primary;
    const char* name;
    const char* locale;  // the LC_ALL that gives it under Wine
};
const Language kLanguages[] = {
    {"en", LANG_ENGLISH, "English", "en_US.UTF-8"},
    {"de", LANG_GERMAN, "German", "de_DE.UTF-8"},
};
}  // namespace

bool RunsUnderLanguage(const std::string& language, std::string* error) {
    const LANGID ui = ::GetUserDefaultUILanguage();
    for (const Language& wanted : kLanguages) {
        if (language != wanted.code || PRIMARYLANGID(ui) == wanted.primary) continue;
        char text[200];
        std::snprintf(text, sizeof text,
                      "--lang %s: the user-interface language is 0x%04X, not %s (run under LC_ALL=%s, as "
                      "scripts/demo.sh does)",
                      wanted.code, ui, wanted.name, wanted.locale);
        *error = text;
        return false;
    }
    return true;
}
