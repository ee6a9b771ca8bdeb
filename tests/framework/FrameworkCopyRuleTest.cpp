// Texts travel in fixed fields: cut to the field's size less one, always
// terminated, zero-filled behind the text; NULL gives the empty field.
#include <gtest/gtest.h>
#include <string>
#include "RecordingWindow.h"

namespace {
struct TextField {
    const char* name;
    size_t size;
    FrameworkResult (*send)(CFrameworkAccess&, const char*);
    char* (CFrameworkAccess::*field)();
};

const TextField TEXT_FIELDS[] = {
    {"item text", 80, [](CFrameworkAccess& a, const char* t) { return a.InsertTrayMenuItem("", t, 1, -1); },
     &CFrameworkAccess::GetItemText},
    {"menu name", 80, [](CFrameworkAccess& a, const char* t) { return a.DeleteTrayMenuItem(t, 0); },
     &CFrameworkAccess::GetMenuName},
    {"submenu name", 80, [](CFrameworkAccess& a, const char* t) { return a.DeleteTraySubMenu("", t); },
     &CFrameworkAccess::GetSubMenuName},
    {"status text", 80, [](CFrameworkAccess& a, const char* t) { return a.DisplayStatus(t); },
     &CFrameworkAccess::GetStatusText},
    {"home plug-in name", 80, [](CFrameworkAccess& a, const char* t) { return a.SetHomePlugin(t); },
     &CFrameworkAccess::GetHomePluginName},
    {"tooltip text", 256, [](CFrameworkAccess& a, const char* t) { return a.SetTrayText(t); },
     &CFrameworkAccess::GetTooltipText},
};

// The field holds exactly `expected` and zero bytes up to its end.
void ExpectField(const char* field, size_t size, const std::string& expected) {
    EXPECT_EQ(std::string(field, expected.size()), expected);
    for (size_t i = expected.size(); i < size; ++i) ASSERT_EQ(field[i], '\0') << "byte " << i;
}
}  // namespace

TEST(FrameworkCopyRule, TextsAreCutToTheFieldLessOneAndZeroFilled) {
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    for (const TextField& field : TEXT_FIELDS) {
        for (size_t length : {field.size - 1, field.size, field.size + 44}) {
            SCOPED_TRACE(testing::Message() << field.name << ", " << length << " bytes");
            const std::string text(length, 'x');
            EXPECT_EQ(field.send(access, text.c_str()), FWK_S_SUCCESS);
            ExpectField((access.*field.field)(), field.size, text.substr(0, field.size - 1));
            // A shorter text after a long one leaves nothing of the long one.
            field.send(access, "short");
            ExpectField((access.*field.field)(), field.size, "short");
        }
    }
}

TEST(FrameworkCopyRule, NullTextSendsTheEmptyField) {
    RecordingWindow window;
    CFrameworkAccess access(window.Handle());
    window.Attach(&access);
    for (const TextField& field : TEXT_FIELDS) {
        SCOPED_TRACE(field.name);
        field.send(access, "stale");
        EXPECT_EQ(field.send(access, nullptr), FWK_S_SUCCESS);
        ExpectField((access.*field.field)(), field.size, "");
    }
    EXPECT_EQ(window.deliveries.size(), 2 * std::size(TEXT_FIELDS));
}

TEST(FrameworkCopyRule, ItemTextAnswerIsCutLikeARequest) {
    CFrameworkAccess access(nullptr);
    const std::string answer(100, 'a');
    access.SetItemText(answer.c_str());
    ExpectField(access.GetItemText(), 80, answer.substr(0, 79));
    access.SetItemText(nullptr);
    ExpectField(access.GetItemText(), 80, "");
}
