#pragma once
#include <cstddef>

// Composition of texts in fixed buffers that never hands on a cut text.

// Formats into buffer; false when the whole text and its terminator do not fit.
bool FormatFits(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Copies text into buffer only when it fits there with its terminator; a
// buffer that is too small is left as it was.
bool CopyIfFits(char* buffer, int size, const char* text);
