#include <gtest/gtest.h>
#include <string>
#include "CDataExchange.h"
#include "CDialog.h"
#include "MessagePump.h"
#include "ResourceLibrary.h"
#include "TestResourceIds.h"
#include "TestWindows.h"

namespace {
class CTestDialog : public CDialog {
public:
    CTestDialog() : CDialog(IDD_TEST_DIALOG) {}

    int m_initDialogCalls = 0;
    bool m_windowDuringInit = false;
    int m_exchanges = 0;
    // Starts as TRUE so that FALSE after creation can come just from an exchange that took place.
    BOOL m_lastExchangeSaved = TRUE;

    BOOL OnInitDialog() override {
        ++m_initDialogCalls;
        // Noted before the base class is called. Finding the edit control shows that the
        // template's children exist by then, not just the dialog window.
        m_windowDuringInit = ::IsWindow(m_hWnd) && ::GetDlgItem(m_hWnd, IDC_TEST_EDIT) != nullptr;
        // The base call triggers the data exchange; without it the exchange counter would stay 0.
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        ++m_exchanges;
        m_lastExchangeSaved = pDX->m_bSaveAndValidate;
    }
};

// Takes IDOK and IDCANCEL itself, keeping the window on screen.
class CKeptDialog : public CTestDialog {
public:
    int m_oks = 0;
    int m_cancels = 0;

protected:
    void OnOK() override { ++m_oks; }
    void OnCancel() override { ++m_cancels; }
};

std::string Caption(HWND hWnd) {
    char text[128] = {};
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

TEST(ModelessDialog, CreatedHiddenFromTheTemplateWithOnInitDialogAndDestroyed) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    // Copied because DestroyWindow clears the member, while the later checks still need the old
    // handle.
    const HWND hWnd = dialog.m_hWnd;
    ASSERT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    EXPECT_EQ(Caption(hWnd), "Dialog of the program");
    EXPECT_EQ(dialog.m_initDialogCalls, 1);
    EXPECT_TRUE(dialog.m_windowDuringInit);
    // The base OnInitDialog moves the members into the controls.
    EXPECT_EQ(dialog.m_exchanges, 1);
    EXPECT_FALSE(dialog.m_lastExchangeSaved);
    // The object must be found from its handle and the window must run the library's procedure;
    // together these bring the window's messages to this object.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &dialog);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)), &AfxWndProc);
    EXPECT_FALSE(dialog.Create(IDD_TEST_DIALOG, nullptr)) << "a second window for one object";

    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    // With no window left, a repeated call reports failure.
    EXPECT_FALSE(dialog.DestroyWindow());
}

TEST(ModelessDialog, TemplateComesThroughTheCurrentResourceHandle) {
    // While this object lives, templates are expected from the other module. Both modules use the
    // same template id with different captions, so the caption tells where the dialog came from.
    ScopedResourceLibrary library;
    ASSERT_NE(library.Handle(), nullptr);
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    EXPECT_EQ(Caption(dialog.m_hWnd), "Dialog of the resource library");
    EXPECT_EQ(dialog.m_initDialogCalls, 1);
    dialog.DestroyWindow();
}

TEST(ModelessDialog, MissingTemplateFailsAndLeavesNothingBehind) {
    CTestDialog dialog;
    // No template has this id, so creation must fail before OnInitDialog can run.
    EXPECT_FALSE(dialog.Create(IDD_TEST_DIALOG + 50, nullptr));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_initDialogCalls, 0);
    // No creation is left waiting: the next window made is not taken.
    const HWND foreign = CreateForeignWindow();
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    ::DestroyWindow(foreign);
}

TEST(ModelessDialog, ParentWindowOwnsTheDialog) {
    CWnd parent;
    ASSERT_TRUE(parent.Attach(CreateForeignWindow()));
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, &parent));
    // The dialog is no child window, so the window passed as its parent becomes its owner, and
    // GW_OWNER is what shows it.
    EXPECT_EQ(::GetWindow(dialog.m_hWnd, GW_OWNER), parent.m_hWnd);
    // The dialog goes first, because destroying an owner also destroys the windows it owns.
    dialog.DestroyWindow();
    parent.DestroyWindow();
}

TEST(ModelessDialog, PreTranslateMessageGivesInputForTheDialogToDialogHandling) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    const HWND edit = ::GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    const HWND stranger = CreateForeignWindow();
    struct Case {
        const char* what;
        HWND target;
        UINT message;
        BOOL translated;
    };
    const Case cases[] = {
        {"tab in the dialog's edit", edit, WM_KEYDOWN, TRUE},
        {"tab aimed at the dialog", dialog.m_hWnd, WM_KEYDOWN, TRUE},
        {"tab for another window", stranger, WM_KEYDOWN, FALSE},
        {"no input message", dialog.m_hWnd, WM_USER, FALSE},
    };
    for (const Case& c : cases) {
        MSG msg = {c.target, c.message, VK_TAB, 0, 0, {0, 0}};
        EXPECT_EQ(dialog.PreTranslateMessage(&msg), c.translated) << c.what;
    }
    ::DestroyWindow(stranger);
    dialog.DestroyWindow();
}

// What ends a dialog: the commands 1 and 2, and WM_CLOSE, which the dialog
// manager posts on as command 2.
struct EndCase {
    const char* what;
    UINT message;
    WPARAM wParam;
    bool savesData;  // the controls went to the members
    int oks, cancels;  // what a dialog with its own handlers saw
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.what; }

class ModelessDialogEnd : public testing::TestWithParam<EndCase> {};

TEST_P(ModelessDialogEnd, HidesTheWindowAndKeepsIt) {
    const EndCase& c = GetParam();
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    const HWND hWnd = dialog.m_hWnd;
    ::ShowWindow(hWnd, SW_SHOWNA);
    ASSERT_TRUE(::IsWindowVisible(hWnd));
    dialog.m_exchanges = 0;

    ::SendMessageA(hWnd, c.message, c.wParam, 0);
    PumpMessages();
    EXPECT_FALSE(::IsWindowVisible(hWnd)) << "ended";
    EXPECT_TRUE(::IsWindow(hWnd)) << "a modeless dialog is not destroyed";
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &dialog);
    EXPECT_EQ(dialog.m_exchanges, c.savesData ? 1 : 0);
    if (c.savesData) EXPECT_TRUE(dialog.m_lastExchangeSaved);
    EXPECT_TRUE(dialog.DestroyWindow());
}

TEST_P(ModelessDialogEnd, ADerivedHandlerRunsInsteadOfTheBase) {
    const EndCase& c = GetParam();
    CKeptDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    ::ShowWindow(dialog.m_hWnd, SW_SHOWNA);
    dialog.m_exchanges = 0;

    ::SendMessageA(dialog.m_hWnd, c.message, c.wParam, 0);
    PumpMessages();
    EXPECT_EQ(dialog.m_oks, c.oks);
    EXPECT_EQ(dialog.m_cancels, c.cancels);
    EXPECT_TRUE(::IsWindowVisible(dialog.m_hWnd)) << "the base did not end it";
    EXPECT_EQ(dialog.m_exchanges, 0);
    dialog.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Commands, ModelessDialogEnd,
                         testing::Values(EndCase{"OK", 0x0111, 1, true, 1, 0},
                                         EndCase{"Cancel", 0x0111, 2, false, 0, 1},
                                         EndCase{"Close", 0x0010, 0, false, 0, 1}));
}  // namespace
