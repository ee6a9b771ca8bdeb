// Texts travel in fixed fields: cut to the field's size less one, always
// terminated, zero-filled behind the text; NULL gives the empty field. Every
// text argument of every operation, with every text a caller built apart can
// hand over.
#include <gtest/gtest.h>
#include <string>
#include "AllocationCounter.h"
#include "BadTexts.h"
#include "RawSlot.h"
#include "TextArguments.h"

namespace {
// The field holds exactly `expected` and zero bytes up to its end.
void ExpectField(const char* field, size_t size, const std::string& expected) {
    EXPECT_EQ(std::string(field, expected.size()), expected);
    for (size_t i = expected.size(); i < size; ++i) ASSERT_EQ(field[i], '\0') << "byte " << i;
}

struct Receiver {
    RecordingWindow window;
    CFrameworkAccess access{window.Handle()};
    Receiver() {
        window.Attach(&access);
        KeepBalloonTexts(window);
    }
};
}  // namespace

TEST(FrameworkCopyRule, TextsAreCutToTheFieldLessOneAndZeroFilled) {
    Receiver receiver;
    for (const TextArgument& argument : TextArguments()) {
        for (const BadText& text : BadTexts()) {
            SCOPED_TRACE(testing::Message() << argument.name << ", " << text.name);
            receiver.window.deliveries.clear();
            const long long live = AllocationCounter::Live();
            EXPECT_EQ(argument.send(receiver.access, text.Pointer()), FWK_S_SUCCESS);
            EXPECT_EQ(AllocationCounter::Live(), live) << "nothing kept, nothing leaked";
            EXPECT_EQ(receiver.window.deliveries.size(), 1u);
            ExpectField(argument.arrived(receiver.access), argument.size, Arriving(text, argument.size));
            // A shorter text after a long one leaves nothing of the long one.
            argument.send(receiver.access, "short");
            ExpectField(argument.arrived(receiver.access), argument.size, "short");
        }
    }
}

TEST(FrameworkCopyRule, NullTextSendsTheEmptyField) {
    Receiver receiver;
    for (const TextArgument& argument : TextArguments()) {
        SCOPED_TRACE(argument.name);
        receiver.window.deliveries.clear();
        argument.send(receiver.access, "stale");
        EXPECT_EQ(argument.send(receiver.access, nullptr), FWK_S_SUCCESS);
        ExpectField(argument.arrived(receiver.access), argument.size, "");
        EXPECT_EQ(receiver.window.deliveries.size(), 2u);
    }
}

TEST(FrameworkCopyRule, ItemTextAnswerIsCutLikeARequest) {
    CFrameworkAccess access(nullptr);
    const std::string answer(100, 'a');
    access.SetItemText(answer.c_str());
    ExpectField(access.GetItemText(), 80, answer.substr(0, 79));
    access.SetItemText(nullptr);
    ExpectField(access.GetItemText(), 80, "");
}

// The interface lookup of this class reads neither text and asks nobody.
TEST(FrameworkCopyRule, InterfaceLookupReadsNoText) {
    Receiver receiver;
    const UnreadablePage unreadable;
    std::vector<const char*> texts = {unreadable.Text(), "Coexistence", "1.0.0.0"};
    for (const BadText& text : BadTexts()) texts.push_back(text.Pointer());
    for (const char* name : texts) {
        for (const char* version : texts) {
            EXPECT_EQ(CallSlot<void*>(&receiver.access, 48, name, version), nullptr);
        }
    }
    EXPECT_TRUE(receiver.window.deliveries.empty());
}
