#pragma once
#include <windows.h>
#include <array>
#include <cstring>
#include <functional>
#include <vector>
#include "FrameworkAccess.h"

constexpr size_t ACCESS_OBJECT_SIZE = 1624;
using AccessBytes = std::array<BYTE, ACCESS_OBJECT_SIZE>;

inline AccessBytes BytesOf(const CFrameworkAccess& access) {
    AccessBytes bytes;
    std::memcpy(bytes.data(), &access, bytes.size());
    return bytes;
}

// A receiving window that only watches: for every framework message it keeps
// the command, the wParam and the access object's bytes as they arrived,
// then lets the test answer through the receiving-side accessors.
class RecordingWindow {
public:
    struct Delivery {
        UINT command;
        WPARAM wParam;
        AccessBytes bytes;
    };
    using Answer = std::function<void(CFrameworkAccess& access, UINT command, WPARAM wParam)>;

    RecordingWindow();
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND Handle() const { return m_window; }
    // The access object built on this window, whose block the answers go to.
    void Attach(CFrameworkAccess* access) { m_access = access; }
    void SetAnswer(Answer answer) { m_answer = std::move(answer); }

    std::vector<Delivery> deliveries;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    UINT m_frameworkMessage = 0;
    CFrameworkAccess* m_access = nullptr;
    Answer m_answer;
};
