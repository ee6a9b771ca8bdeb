#include "SystemErrorText.h"

std::string SystemErrorText(DWORD code) {
    std::string text = "error " + std::to_string(code);
    char message[512];
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                          message, sizeof message, nullptr);
    std::string system(message, length);
    system.erase(system.find_last_not_of(" \r\n") + 1);
    if (!system.empty()) text += " (" + system + ")";
    return text;
}
