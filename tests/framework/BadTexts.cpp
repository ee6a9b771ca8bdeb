/*
 * Builds texts for checking copies into fixed fields, with the part of each that should arrive. A
 * field of n bytes holds n - 1 bytes and the terminator, and a double-byte character that does not
 * fit whole is dropped whole.
 */
#include "BadTexts.h"
#include <windows.h>

namespace {
// Letters that change from byte to byte, so that a cut or a shifted copy shows.
std::string Letters(size_t length) {
    std::string text(length, '\0');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

BadText OfLength(size_t length) { return {std::to_string(length) + " bytes", false, Letters(length)}; }

const std::string HIRAGANA_A = "\x82\xa0";  // one character, two bytes, in code page 932
}  // namespace

const std::vector<BadText>& BadTexts() {
    static const std::vector<BadText> texts = {
        {"NULL", true, ""}, {"empty", false, ""}, OfLength(79),  OfLength(80),
        OfLength(255),      OfLength(256),        OfLength(65536),
    };
    return texts;
}

std::string Arriving(const BadText& text, size_t fieldSize) { return text.text.substr(0, fieldSize - 1); }

std::vector<DbcsText> DbcsTextsFor(size_t fieldSize) {
    // For an 80-byte field room is 79. After 77 letters the character fills bytes 78 and 79 and
    // all 79 arrive; after 78 letters only its lead byte would fit, so 78 arrive.
    const size_t room = fieldSize - 1;
    return {
        {"character ends on the last byte", std::string(room - 2, 'a') + HIRAGANA_A, room},
        {"character across the cut", std::string(room - 1, 'a') + HIRAGANA_A, room - 1},
        {"trail byte equal to a lead byte", std::string(room - 3, 'a') + "\x82\x82" + HIRAGANA_A, room - 1},
        {"lead byte without its trail byte", std::string(10, 'a') + "\x82", 10},
        {"character across the cut of 64 KiB", std::string(room - 1, 'a') + HIRAGANA_A + Letters(65536), room - 1},
    };
}

// PAGE_NOACCESS makes even a one-byte read fault.
UnreadablePage::UnreadablePage()
    : m_page(static_cast<char*>(::VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS))) {}

UnreadablePage::~UnreadablePage() { ::VirtualFree(m_page, 0, MEM_RELEASE); }
