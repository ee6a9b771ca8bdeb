// The copy rule under a double-byte code page: run with LC_ALL=ja_JP.UTF-8,
// which gives code page 932 under Wine.
#include <gtest/gtest.h>
#include <string>
#include "BadTexts.h"
#include "BalloonDataObject.h"
#include "TextArguments.h"

namespace {
// The receiving side's copies, beside the requests' in TextArguments().
struct AnswerField {
    const char* name;
    size_t size;
    // copy fills the field and read returns its start. The balloon row ignores the access object
    // and works on g_record instead.
    void (*copy)(CFrameworkAccess&, const char*);
    const char* (*read)(CFrameworkAccess&);
};

// At namespace scope because the captureless lambdas in the table cannot reach a local object.
CBalloonDataObject g_record;

const AnswerField ANSWER_FIELDS[] = {
    {"item text answer", 80, [](CFrameworkAccess& a, const char* t) { a.SetItemText(t); },
     [](CFrameworkAccess& a) -> const char* { return a.GetItemText(); }},
    {"balloon record filled directly", 256,
     [](CFrameworkAccess&, const char* t) { g_record.SetBalloonData(t, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, nullptr); },
     [](CFrameworkAccess&) -> const char* { return g_record.m_data.text1; }},
};
}  // namespace

TEST(FrameworkDbcs, RunsUnderADoubleByteCodePage) { ASSERT_EQ(::GetACP(), 932u); }

TEST(FrameworkDbcs, DoubleByteCharacterIsNeverCutInARequest) {
    // Repeated in each test so that one run alone also stops here instead of comparing cuts under
    // another code page.
    ASSERT_EQ(::GetACP(), 932u);
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    KeepBalloonTexts(window);
    for (const TextArgument& argument : TextArguments()) {
        // The texts depend on the field size because the cut moves with it. An 80-byte field keeps
        // at most 79 bytes, so a two-byte character starting at index 78 has to go whole, leaving
        // 78.
        for (const DbcsText& row : DbcsTextsFor(argument.size)) {
            SCOPED_TRACE(testing::Message() << argument.name << ": " << row.name);
            EXPECT_EQ(argument.send(access, row.text.c_str()), FWK_S_SUCCESS);
            EXPECT_EQ(std::string(argument.arrived(access)), row.text.substr(0, row.kept));
        }
    }
}

TEST(FrameworkDbcs, DoubleByteCharacterIsNeverCutInAnAnswer) {
    ASSERT_EQ(::GetACP(), 932u);
    // No window is needed, since the answers are copied straight into the objects without a
    // request.
    CFrameworkAccess access(nullptr);
    for (const AnswerField& field : ANSWER_FIELDS) {
        for (const DbcsText& row : DbcsTextsFor(field.size)) {
            SCOPED_TRACE(testing::Message() << field.name << ": " << row.name);
            field.copy(access, row.text.c_str());
            EXPECT_EQ(std::string(field.read(access)), row.text.substr(0, row.kept));
        }
    }
}
