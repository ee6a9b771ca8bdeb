/*
 * Measures texts against fixed buffers, terminator included.
 */
#include "TextFit.h"
#include <cstdarg>
#include <cstdio>
#include <cstring>

bool FormatFits(char* buffer, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    // Length 8 fails for size 8; the buffer then holds the first 7 characters.
    return length >= 0 && static_cast<size_t>(length) < size;
}

bool CopyIfFits(char* buffer, int size, const char* text) {
    const size_t length = std::strlen(text);
    // A negative size must fail before the cast makes it huge.
    if (size <= 0 || length >= static_cast<size_t>(size)) return false;
    std::memcpy(buffer, text, length + 1);
    return true;
}
