#pragma once
#include <windows.h>
#include <string>

// A system error code as a user reads it: "error 126 (Module not found.)",
// the text in the user's language; the code alone when the system has no
// text for it.
std::string SystemErrorText(DWORD code);
