// The texts that a host or a sub-plug-in built apart can hand over, and what
// of each arrives in a fixed text field of the request block.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct BadText {
    std::string name;
    bool null;
    std::string text;  // single-byte characters only

    const char* Pointer() const { return null ? nullptr : text.c_str(); }
};

// NULL, the empty text, texts of 79, 80, 255 and 256 bytes and one of 64 KiB.
const std::vector<BadText>& BadTexts();

// What arrives of a single-byte text in a field of fieldSize bytes: at most
// fieldSize - 1 bytes of it.
std::string Arriving(const BadText& text, size_t fieldSize);

// Texts with a double-byte character of code page 932 at the cut of a field
// of fieldSize bytes, and how many of their bytes arrive.
struct DbcsText {
    const char* name;
    std::string text;
    size_t kept;
};
std::vector<DbcsText> DbcsTextsFor(size_t fieldSize);

// A page that may not be read: a text that must never be read points there.
class UnreadablePage {
public:
    UnreadablePage();
    ~UnreadablePage();
    UnreadablePage(const UnreadablePage&) = delete;
    UnreadablePage& operator=(const UnreadablePage&) = delete;

    const char* Text() const { return m_page; }

private:
    char* m_page;
};
