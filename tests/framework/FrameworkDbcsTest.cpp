// The copy rule under a double-byte code page: run with LC_ALL=ja_JP.UTF-8,
// which gives code page 932 under Wine.
#include <gtest/gtest.h>
#include <string>
#include "BalloonDataObject.h"
#include "RecordingWindow.h"

namespace {
const std::string HIRAGANA_A = "\x82\xa0";  // one character, two bytes, in code page 932

struct DbcsCase {
    const char* name;
    std::string text;
    size_t kept;  // bytes of text that arrive
};

// Cases for a field of `size` bytes, whose last text byte is size - 2.
std::vector<DbcsCase> CasesFor(size_t size) {
    const size_t room = size - 1;
    return {
        {"character ends on the last byte", std::string(room - 2, 'a') + HIRAGANA_A, room},
        {"character across the cut", std::string(room - 1, 'a') + HIRAGANA_A, room - 1},
        {"trail byte equal to a lead byte", std::string(room - 3, 'a') + "\x82\x82" + HIRAGANA_A, room - 1},
        {"lead byte without its trail byte", std::string(10, 'a') + "\x82", 10},
    };
}

struct DbcsField {
    const char* name;
    size_t size;
    void (*copy)(CFrameworkAccess&, const char*);
    const char* (*read)(CFrameworkAccess&);
};

CBalloonDataObject g_record;

const DbcsField FIELDS[] = {
    {"item text request", 80, [](CFrameworkAccess& a, const char* t) { a.RenameTrayMenuItem(1, t); },
     [](CFrameworkAccess& a) -> const char* { return a.GetItemText(); }},
    {"tooltip request", 256, [](CFrameworkAccess& a, const char* t) { a.SetTrayText(t); },
     [](CFrameworkAccess& a) -> const char* { return a.GetTooltipText(); }},
    {"item text answer", 80, [](CFrameworkAccess& a, const char* t) { a.SetItemText(t); },
     [](CFrameworkAccess& a) -> const char* { return a.GetItemText(); }},
    {"balloon text", 256,
     [](CFrameworkAccess&, const char* t) { g_record.SetBalloonData(t, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, nullptr); },
     [](CFrameworkAccess&) -> const char* { return g_record.m_data.text1; }},
};
}  // namespace

TEST(FrameworkDbcs, RunsUnderADoubleByteCodePage) { ASSERT_EQ(::GetACP(), 932u); }

TEST(FrameworkDbcs, DoubleByteCharacterIsNeverCut) {
    ASSERT_EQ(::GetACP(), 932u);
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    for (const DbcsField& field : FIELDS) {
        for (const DbcsCase& row : CasesFor(field.size)) {
            SCOPED_TRACE(testing::Message() << field.name << ": " << row.name);
            field.copy(access, row.text.c_str());
            const char* copied = field.read(access);
            EXPECT_EQ(std::string(copied), row.text.substr(0, row.kept));
        }
    }
}
