/*
 * Reads strings, raw resource blocks and dialog templates out of a module, and checks the tray
 * dialog 103 in two ways. The first check takes the resource's bytes, walks them through
 * TemplateReader into a DialogTemplate and compares the fields. The second lets Windows create the
 * dialog and compares its real size and button text with what the template promises.
 * TemplateReader keeps just a reference and a moving offset, so fields must be read in template
 * order and the byte vector must outlive the reader.
 */
#include "ResourceModuleSupport.h"
#include <gtest/gtest.h>
#include <cstring>
#include <stdexcept>

namespace {
// Reads a template word by word, as the dialog manager does.
class TemplateReader {
public:
    explicit TemplateReader(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}

    WORD Word() { return Read<WORD>(); }
    DWORD Dword() { return Read<DWORD>(); }
    BYTE Byte() { return Read<BYTE>(); }
    DialogBox Box() { return Read<DialogBox>(); }

    std::wstring Text() {
        std::wstring text;
        // The loop consumes the closing zero too, so the offset ends on the field after the
        // string.
        for (WORD c = Word(); c != 0; c = Word()) text += static_cast<wchar_t>(c);
        return text;
    }

    // A name or, after 0xFFFF, an ordinal; 0 alone is "none".
    std::wstring TextOrOrdinal() {
        // This read does not advance, because the word may be the first character of a string that
        // Text() has yet to read. The words 0xFFFF, 128 give "#128", while a single 0 goes to
        // Text(), which consumes it and returns an empty string.
        WORD first = Read<WORD>(false);
        if (first == 0xFFFF) {
            Word();
            return L"#" + std::to_wstring(Word());
        }
        return Text();
    }

    // Rounds up to a multiple of 4 counted from the start of the block: offset 5 becomes 8, and 8
    // stays 8.
    void AlignToDword() { m_offset = (m_offset + 3) & ~size_t(3); }

private:
    template <typename T>
    T Read(bool advance = true) {
        // Checked before the copy, so a block that is cut short ends the parse with an exception
        // instead of a read past the vector.
        if (m_offset + sizeof(T) > m_bytes.size()) throw std::runtime_error("template ends early");
        T value;
        // Copied bytewise because the offset need not suit T's alignment, as with a DWORD that
        // follows a byte or a string.
        memcpy(&value, m_bytes.data() + m_offset, sizeof(T));
        if (advance) m_offset += sizeof(T);
        return value;
    }

    const std::vector<BYTE>& m_bytes;
    size_t m_offset = 0;
};

DialogControl ParseControl(TemplateReader& reader) {
    // Each control starts on a DWORD boundary, but the text before it can end between two. Without
    // this step the padding would be taken for the start of helpId.
    reader.AlignToDword();
    DialogControl control;
    control.helpId = reader.Dword();
    control.exStyle = reader.Dword();
    control.style = reader.Dword();
    control.box = reader.Box();
    control.id = reader.Dword();
    control.windowClass = reader.TextOrOrdinal();
    control.text = reader.TextOrOrdinal();
    control.extraCount = reader.Word();
    return control;
}

// FALSE for each message leaves the handling to the dialog manager, so the window shows what the
// template alone produces.
INT_PTR CALLBACK IgnoringDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}
}  // namespace

HMODULE LoadResourceModule(const char* fileName) {
    return LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

std::wstring LoadText(HMODULE module, UINT id) {
    wchar_t text[512] = {};
    int length = LoadStringW(module, id, text, ARRAYSIZE(text));
    // A missing id gives length 0 and so an empty string. Longer texts are cut to 511 characters
    // by the buffer.
    return std::wstring(text, length);
}

std::vector<BYTE> ResourceBytes(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    HRSRC resource = FindResourceExA(module, type, name, language);
    if (!resource) return {};
    HGLOBAL loaded = LoadResource(module, resource);
    const BYTE* data = static_cast<const BYTE*>(LockResource(loaded));
    // The locked data belongs to the module, so it is copied; the result stays valid after the
    // module is freed.
    return std::vector<BYTE>(data, data + SizeofResource(module, resource));
}

DialogTemplate ParseDialogTemplate(const std::vector<BYTE>& bytes) {
    TemplateReader reader(bytes);
    DialogTemplate dialog;
    dialog.version = reader.Word();
    dialog.signature = reader.Word();
    dialog.helpId = reader.Dword();
    dialog.exStyle = reader.Dword();
    dialog.style = reader.Dword();
    // The count stands in the middle of the header, but it is needed after the font fields, where
    // the controls begin.
    WORD controls = reader.Word();
    dialog.box = reader.Box();
    dialog.menu = reader.TextOrOrdinal();
    dialog.windowClass = reader.TextOrOrdinal();
    dialog.caption = reader.Text();
    // The font fields are read without a look at the style, so the template must be one that
    // carries a font.
    dialog.pointSize = reader.Word();
    dialog.weight = reader.Word();
    dialog.italic = reader.Byte();
    dialog.charset = reader.Byte();
    dialog.typeface = reader.Text();
    for (WORD i = 0; i < controls; ++i) dialog.controls.push_back(ParseControl(reader));
    return dialog;
}

TemplateDialog::TemplateDialog(HMODULE module, int templateId)
    : m_window(CreateDialogParamA(module, MAKEINTRESOURCEA(templateId), nullptr, IgnoringDialogProc, 0)) {}

TemplateDialog::~TemplateDialog() {
    // The handle is null when creation failed, and then there is nothing to destroy.
    if (m_window) DestroyWindow(m_window);
}

SIZE TemplateDialog::OuterSize() const {
    RECT rect = {};
    GetWindowRect(m_window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE TemplateDialog::OuterSizeOf(int widthUnits, int heightUnits) const {
    // The units are turned into pixels with the dialog's own font, which is why a live window is
    // needed. The frame and caption are then added around that client area, moving left and top
    // below zero, so the size comes from differences and not from right and bottom.
    RECT rect = {0, 0, widthUnits, heightUnits};
    MapDialogRect(m_window, &rect);
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(m_window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(m_window, GWL_EXSTYLE)));
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void ExpectTrayDialogTemplate(HMODULE module, WORD language, const std::wstring& buttonText) {
    std::vector<BYTE> bytes = ResourceBytes(module, RT_DIALOG, MAKEINTRESOURCEA(103), language);
    // An empty block stops here, since the parser would throw on its first word.
    ASSERT_FALSE(bytes.empty()) << "no dialog 103 in language " << language;
    DialogTemplate dialog = ParseDialogTemplate(bytes);
    EXPECT_EQ(1, dialog.version);
    EXPECT_EQ(0xFFFF, dialog.signature) << "an extended template";
    EXPECT_EQ(0u, dialog.helpId);
    EXPECT_EQ(0u, dialog.exStyle);
    EXPECT_EQ(0x80C800C0u, dialog.style);
    EXPECT_EQ(0u, dialog.style & WS_VISIBLE);
    EXPECT_EQ((DialogBox{0, 0, 186, 90}), dialog.box);
    EXPECT_EQ(L"", dialog.menu);
    EXPECT_EQ(L"", dialog.windowClass);
    EXPECT_EQ(L"Dialog", dialog.caption);
    EXPECT_EQ(8, dialog.pointSize);
    EXPECT_EQ(0, dialog.weight);
    EXPECT_EQ(0, dialog.italic);
    EXPECT_EQ(1, dialog.charset);
    EXPECT_EQ(L"MS Sans Serif", dialog.typeface);

    // Asserted before the element is taken, because index 0 of an empty vector is not valid.
    ASSERT_EQ(1u, dialog.controls.size());
    const DialogControl& button = dialog.controls[0];
    EXPECT_EQ(0u, button.helpId);
    EXPECT_EQ(0u, button.exStyle);
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON), button.style);
    EXPECT_EQ((DialogBox{67, 37, 50, 14}), button.box);
    EXPECT_EQ(static_cast<DWORD>(IDCLOSE), button.id);
    EXPECT_EQ(L"#128", button.windowClass) << "the Button class";
    EXPECT_EQ(buttonText, button.text);
    EXPECT_EQ(0, button.extraCount);
}

void ExpectHiddenTrayWindow(HMODULE module, const std::wstring& buttonText) {
    TemplateDialog dialog(module, 103);
    ASSERT_NE(nullptr, dialog.Window());
    EXPECT_FALSE(IsWindowVisible(dialog.Window()));
    SIZE size = dialog.OuterSize();
    // The expected size is worked out from the same window, so the comparison does not depend on
    // the font metrics of the machine.
    SIZE expected = dialog.OuterSizeOf(186, 90);
    EXPECT_EQ(expected.cx, size.cx);
    EXPECT_EQ(expected.cy, size.cy);
    wchar_t text[32] = {};
    GetDlgItemTextW(dialog.Window(), IDCLOSE, text, ARRAYSIZE(text));
    EXPECT_EQ(buttonText, text);
}
