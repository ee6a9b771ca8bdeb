#pragma once
#include <string>

// Whether this process runs under the user-interface language that --lang
// named ("en" or "de"; empty asks for nothing). A process cannot change its
// own: under Wine it follows LC_ALL at start (de_DE.UTF-8 gives German).
// False with a one-line error when it does not.
bool RunsUnderLanguage(const std::string& language, std::string* error);
