#include "AnsiText.h"
#include <windows.h>
#include <cstring>

void CopyAnsiText(char* field, size_t fieldSize, const char* text) {
    if (fieldSize == 0) return;
    std::memset(field, 0, fieldSize);
    if (text == nullptr) return;
    const size_t limit = fieldSize - 1;
    size_t length = 0;
    while (length < limit && text[length] != '\0') {
        const size_t characterSize = ::IsDBCSLeadByte(static_cast<BYTE>(text[length])) ? 2 : 1;
        // A lead byte whose trail byte is missing or would not fit is left out.
        if (length + characterSize > limit || (characterSize == 2 && text[length + 1] == '\0')) break;
        length += characterSize;
    }
    std::memcpy(field, text, length);
}

size_t FieldTextLength(const char* field, size_t fieldSize) {
    return strnlen(field, fieldSize);
}
