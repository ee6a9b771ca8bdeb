// Every text argument of the access object's operations, sent as a module
// built apart sends it, and the field in which the receiving side finds it.
#pragma once
#include <cstddef>
#include <vector>
#include "RecordingWindow.h"

struct TextArgument {
    const char* name;  // the operation, and which of its texts
    size_t size;       // of the field it arrives in: 80 or 256
    FrameworkResult (*send)(CFrameworkAccess& access, const char* text);
    // The field as the last request left it.
    const char* (*arrived)(CFrameworkAccess& access);
};

const std::vector<TextArgument>& TextArguments();

// Answers the window's balloon requests as a host does, keeping the record's
// two texts where the balloon rows read them, then releasing the record.
void KeepBalloonTexts(RecordingWindow& window);
