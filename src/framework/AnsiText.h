#pragma once
#include <cstddef>

// Fills a fixed text field of fieldSize bytes: zero bytes first, then at most
// fieldSize - 1 bytes of text in the process's ANSI code page, never half of a
// double-byte character. NULL gives the empty field.
void CopyAnsiText(char* field, size_t fieldSize, const char* text);

template <size_t N>
void CopyAnsiText(char (&field)[N], const char* text) {
    CopyAnsiText(field, N, text);
}

// Length of the text in a field, never counted beyond the field's end.
size_t FieldTextLength(const char* field, size_t fieldSize);
