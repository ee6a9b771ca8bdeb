#pragma once
#include <windows.h>
#include <cstring>
#include <string>
#include "QuietPlugin.h"

// A WiMAX sub-plug-in whose GetPluginInfo writes a chosen text and answers
// a chosen result; it records how it was asked.
class FakeWiMaxPlugin : public QuietPlugin {
public:
    FakeWiMaxPlugin(std::string text, bool answer) : m_text(std::move(text)), m_answer(answer) {}

    // Writes the text's bytes as they are, without adding a terminator, so a
    // 512-byte text fills the buffer.
    bool GetPluginInfo(UINT infoId, char* buf, UINT* size) override {
        ++calls;
        askedInfoId = infoId;
        askedSize = *size;
        bufferWasZeroed = std::string(buf, *size).find_first_not_of('\0') == std::string::npos;
        std::memcpy(buf, m_text.data(), m_text.size() < *size ? m_text.size() : *size);
        return m_answer;
    }

    int calls = 0;
    UINT askedInfoId = 0;
    UINT askedSize = 0;
    bool bufferWasZeroed = false;

private:
    std::string m_text;
    bool m_answer;
};

// Whether a fresh object over WiFi and WiMAX counts as on an XOR adapter
// after its WiMAX sub-plug-in answered the adapter text.
bool IsXORAdapterAfterAnswer(const std::string& text);
