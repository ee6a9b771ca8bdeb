// A system error code with the system's text for it, in the user's language
// (this program runs under English); the code alone when there is none.
#include <gtest/gtest.h>
#include "SystemErrorText.h"

namespace {
TEST(SystemErrorText, NamesTheCodeAndTheSystemsText) {
    const struct {
        DWORD code;
        const char* text;
    } rows[] = {
        {126, "error 126 (Module not found.)"},
        {5, "error 5 (Access denied.)"},
        {0x12345, "error 74565"},
    };
    for (const auto& row : rows) EXPECT_EQ(SystemErrorText(row.code), row.text);
}
}  // namespace
