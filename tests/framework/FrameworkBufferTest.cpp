// The two operations that hand an answered text out through the caller's
// buffer and size share one rule; each case runs against both.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "RecordingWindow.h"

namespace {
constexpr FrameworkResult ANSWERED = 0x12345;

// The table rows below hold captureless lambdas, which convert to these plain function pointers.
// call is the requesting side with the item id already bound where one is needed, and answerText
// is the receiving side putting its text into the object.
struct TextOperation {
    const char* name;
    FrameworkResult (*call)(CFrameworkAccess&, char*, int*);
    void (*answerText)(CFrameworkAccess&, const char*);
};

// Order matters: the tests further down pick the item text by index 0 and the command line by
// index 1.
const TextOperation TEXT_OPERATIONS[] = {
    {"GetTrayMenuItemText", [](CFrameworkAccess& a, char* b, int* s) { return a.GetTrayMenuItemText(7, b, s); },
     [](CFrameworkAccess& a, const char* t) { a.SetItemText(t); }},
    {"GetPlginCmdlineString", [](CFrameworkAccess& a, char* b, int* s) { return a.GetPlginCmdlineString(b, s); },
     [](CFrameworkAccess& a, const char* t) { a.SetPlginCmdlineString(t); }},
};

// size goes in and sizeAfter is what the operation must leave in the same variable. bufferAfter is
// nullptr in the rows that pass no buffer, and the content check is skipped for them.
struct BufferCase {
    const char* name;
    int size;
    bool withBuffer;
    FrameworkResult expected;
    int sizeAfter;
    const char* bufferAfter;
};

// The answer is "answer": 6 bytes, 7 with its terminator.
const BufferCase BUFFER_CASES[] = {
    {"size query: size 0, no buffer", 0, false, FWK_E_BUFFER_TOO_SMALL, 7, nullptr},
    {"negative size", -1, true, FWK_E_BUFFER_TOO_SMALL, 7, "untouched"},
    {"size equal to the length", 6, true, FWK_E_BUFFER_TOO_SMALL, 7, "untouched"},
    {"length plus one", 7, true, ANSWERED, 7, "answer"},
    {"large buffer", 200, true, ANSWERED, 200, "answer"},
    {"text fits but no buffer", 7, false, FWK_E_FAIL, 7, nullptr},
};

// window is declared before access because access is built from its handle. With this order access
// is also destroyed first, while the window still exists.
struct Fixture {
    RecordingWindow window;
    CFrameworkAccess access{window.Handle()};
    explicit Fixture(const TextOperation& operation, const char* answer = "answer",
                     FrameworkResult result = ANSWERED) {
        window.Attach(&access);
        // The capture is by value, so the operation is copied, but of the answer only the pointer
        // is kept. The text has to outlive the fixture.
        window.SetAnswer([=](CFrameworkAccess& a, UINT command, WPARAM) {
            // Any other command returns here with the object left as it was.
            if (command != 33037 && command != 33036) return;
            a.SetResult(result);
            // A null answer sets the result alone and leaves the text field to whatever the
            // request put there, which the two "not answered" tests rely on.
            if (answer != nullptr) operation.answerText(a, answer);
        });
    }
};
}  // namespace

TEST(FrameworkBuffer, BufferAndSizeRules) {
    for (const TextOperation& operation : TEXT_OPERATIONS) {
        for (const BufferCase& row : BUFFER_CASES) {
            SCOPED_TRACE(testing::Message() << operation.name << ": " << row.name);
            Fixture f(operation);
            char buffer[FWK_LONG_TEXT] = "untouched";
            // A copy, because the operation writes through the pointer. With size 6 the 7 bytes of
            // "answer" do not fit, so 7 comes back. With 200 they fit and 200 stays.
            int size = row.size;
            EXPECT_EQ(operation.call(f.access, row.withBuffer ? buffer : nullptr, &size), row.expected);
            EXPECT_EQ(size, row.sizeAfter);
            if (row.bufferAfter != nullptr) {
                EXPECT_STREQ(buffer, row.bufferAfter);
            }
        }
    }
}

TEST(FrameworkBuffer, NullSizeOrOutPointerFailsWithNothingSent) {
    for (const TextOperation& operation : TEXT_OPERATIONS) {
        SCOPED_TRACE(operation.name);
        Fixture f(operation);
        char buffer[8] = "keep";
        // The size pointer is checked before anything is sent, so even a usable buffer gets no
        // delivery and keeps its text.
        EXPECT_EQ(operation.call(f.access, buffer, nullptr), FWK_E_FAIL);
        EXPECT_EQ(operation.call(f.access, nullptr, nullptr), FWK_E_FAIL);
        EXPECT_TRUE(f.window.deliveries.empty());
        EXPECT_STREQ(buffer, "keep");
    }
    Fixture f(TEXT_OPERATIONS[0]);
    EXPECT_EQ(f.access.GetAdapter(nullptr), FWK_E_FAIL);
    EXPECT_TRUE(f.window.deliveries.empty());
}

TEST(FrameworkBuffer, FailedAnswerStillHandsOutTheFieldWhenItFits) {
    for (const TextOperation& operation : TEXT_OPERATIONS) {
        SCOPED_TRACE(operation.name);
        // The receiving side reports failure but still supplies a text. 7 bytes fit into 16, so
        // the caller gets both the failure code and the text.
        Fixture f(operation, "answer", FWK_E_FAIL);
        char buffer[16] = {};
        int size = sizeof buffer;
        EXPECT_EQ(operation.call(f.access, buffer, &size), FWK_E_FAIL);
        EXPECT_STREQ(buffer, "answer");
    }
}

TEST(FrameworkBuffer, ItemTextNotAnsweredHandsBackTheEarlierRequestText) {
    Fixture f(TEXT_OPERATIONS[0], nullptr, FWK_E_FAIL);
    // This has to come first: it leaves "earlier" in the item text field, and the query below
    // neither clears nor replaces it.
    f.access.RenameTrayMenuItem(3, "earlier");
    char buffer[16] = {};
    int size = sizeof buffer;
    EXPECT_EQ(f.access.GetTrayMenuItemText(3, buffer, &size), FWK_E_FAIL);
    EXPECT_STREQ(buffer, "earlier");
}

TEST(FrameworkBuffer, CommandLineNotAnsweredIsEmpty) {
    Fixture f(TEXT_OPERATIONS[1], nullptr);
    // Unlike the item text, this leftover must not come back: the request empties the field before
    // sending, so an answer without text reads as "".
    f.access.SetPlginCmdlineString("stale");
    char buffer[16] = "untouched";
    int size = sizeof buffer;
    EXPECT_EQ(f.access.GetPlginCmdlineString(buffer, &size), ANSWERED);
    EXPECT_STREQ(buffer, "");
}

TEST(FrameworkBuffer, CommandLineAnswerOf256BytesIsRefusedWhole) {
    // received is the number of bytes that reach the caller. 255 characters and the terminator
    // fill the 256-byte field exactly. 256 would need 257 bytes, and then nothing is kept rather
    // than a cut text.
    struct Row {
        size_t length;
        FrameworkResult expected;
        size_t received;
    } rows[] = {{255, ANSWERED, 255}, {256, FWK_E_STRING_TOO_LONG, 0}, {400, FWK_E_STRING_TOO_LONG, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        // Declared before the fixture, whose answer handler keeps only the pointer from c_str().
        const std::string answer(row.length, 'c');
        Fixture f(TEXT_OPERATIONS[1], answer.c_str());
        char buffer[512] = "untouched";
        int size = sizeof buffer;
        EXPECT_EQ(f.access.GetPlginCmdlineString(buffer, &size), row.expected);
        // For the refused rows substr(0, 0) is empty, so the buffer must have changed from
        // "untouched" to "".
        EXPECT_EQ(std::string(buffer), answer.substr(0, row.received));
    }
}
