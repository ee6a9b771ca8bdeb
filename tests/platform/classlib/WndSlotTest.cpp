// The window classes' table as a module built apart sees it: every slot is
// called through the raw table with a plain function type.
#include <gtest/gtest.h>
#include <functional>
#include "CDataExchange.h"
#include "CDialog.h"
#include "TestResourceIds.h"
#include "TestWindows.h"

namespace {
// Shared by the message map and the rows that send the command, so each successful route adds one
// to m_commands.
constexpr UINT kSlotCommand = 4242;

class CSlotDialog : public CDialog {
public:
    CSlotDialog() : CDialog(IDD_TEST_DIALOG) {}

    int m_commands = 0;
    int m_initDialogCalls = 0;
    int m_oks = 0;
    int m_cancels = 0;
    // Kept for comparing addresses only; the exchange it points to is a local of the row that
    // passes it.
    CDataExchange* m_lastExchange = nullptr;

    // Counts its calls because creating the dialog may already have run it before the table row
    // does.
    BOOL OnInitDialog() override {
        ++m_initDialogCalls;
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { m_lastExchange = pDX; }

protected:
    void OnSlotCommand() { ++m_commands; }
    void OnOK() override { ++m_oks; }
    void OnCancel() override { ++m_cancels; }

    DECLARE_MESSAGE_MAP()
};

// The command is the first entry of the map, which the GetMessageMap row relies on when it reads
// entry 0.
BEGIN_MESSAGE_MAP(CSlotDialog, CDialog)
    ON_COMMAND(kSlotCommand, &CSlotDialog::OnSlotCommand)
END_MESSAGE_MAP()

typedef BOOL (*OnCmdMsgFn)(void*, UINT, int, void*, AFX_CMDHANDLERINFO*);
typedef const AFX_MSGMAP* (*GetMessageMapFn)(const void*);
typedef BOOL (*DestroyWindowFn)(void*);
typedef BOOL (*OnCommandFn)(void*, WPARAM, LPARAM);
typedef void (*DoDataExchangeFn)(void*, CDataExchange*);
typedef BOOL (*PreTranslateMessageFn)(void*, MSG*);
typedef LRESULT (*WindowProcFn)(void*, UINT, WPARAM, LPARAM);
typedef BOOL (*OnWndMsgFn)(void*, UINT, WPARAM, LPARAM, LRESULT*);
typedef LRESULT (*DefWindowProcFn)(void*, UINT, WPARAM, LPARAM);
typedef BOOL (*OnInitDialogFn)(void*);
typedef void (*OnEndFn)(void*);

// One table slot to test: its index, the name shown in a failure, and a call that casts the raw
// pointer to the slot's type and checks the effect.
struct SlotRow {
    int slot;
    const char* name;
    std::function<void(CSlotDialog& dialog, void* fn)> callAndCheck;
};

TEST(WindowTable, SlotsAndWindowHandleSitWhereModulesBuiltApartLookForThem) {
    CSlotDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG, nullptr));
    const HWND hWnd = dialog.m_hWnd;
    EXPECT_EQ(reinterpret_cast<char*>(&dialog.m_hWnd) - reinterpret_cast<char*>(&dialog),
              static_cast<ptrdiff_t>(sizeof(void*)))
        << "the window handle is the first field after the table pointer";

    const SlotRow rows[] = {
        {5, "OnCmdMsg",
         [](CSlotDialog& d, void* fn) {
             EXPECT_TRUE(reinterpret_cast<OnCmdMsgFn>(fn)(&d, kSlotCommand, CN_COMMAND, nullptr, nullptr));
             EXPECT_EQ(d.m_commands, 1);
         }},
        {6, "GetMessageMap",
         [](CSlotDialog& d, void* fn) {
             const AFX_MSGMAP* map = reinterpret_cast<GetMessageMapFn>(fn)(&d);
             ASSERT_NE(map, nullptr);
             EXPECT_EQ(map->lpEntries[0].nID, kSlotCommand);
         }},
        {8, "OnCommand",
         [](CSlotDialog& d, void* fn) {
             EXPECT_TRUE(reinterpret_cast<OnCommandFn>(fn)(&d, kSlotCommand, 0));
             EXPECT_EQ(d.m_commands, 2);
         }},
        {9, "DoDataExchange",
         [](CSlotDialog& d, void* fn) {
             CDataExchange exchange(&d, TRUE);
             reinterpret_cast<DoDataExchangeFn>(fn)(&d, &exchange);
             EXPECT_EQ(d.m_lastExchange, &exchange);
         }},
        {10, "PreTranslateMessage",
         [](CSlotDialog& d, void* fn) {
             MSG key = {d.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
             EXPECT_TRUE(reinterpret_cast<PreTranslateMessageFn>(fn)(&d, &key));
         }},
        {11, "WindowProc",
         [](CSlotDialog& d, void* fn) {
             EXPECT_EQ(reinterpret_cast<WindowProcFn>(fn)(&d, WM_COMMAND, kSlotCommand, 0), 1);
             EXPECT_EQ(d.m_commands, 3);
         }},
        {12, "OnWndMsg",
         [](CSlotDialog& d, void* fn) {
             LRESULT result = 0;
             EXPECT_TRUE(reinterpret_cast<OnWndMsgFn>(fn)(&d, WM_COMMAND, kSlotCommand, 0, &result));
             EXPECT_EQ(result, 1);
             EXPECT_EQ(d.m_commands, 4);
         }},
        {13, "DefWindowProc",
         [](CSlotDialog& d, void* fn) {
             const LRESULT length = reinterpret_cast<DefWindowProcFn>(fn)(&d, WM_GETTEXTLENGTH, 0, 0);
             EXPECT_EQ(length, static_cast<LRESULT>(sizeof "Dialog of the program" - 1));
         }},
        {14, "OnInitDialog",
         [](CSlotDialog& d, void* fn) {
             const int before = d.m_initDialogCalls;
             EXPECT_TRUE(reinterpret_cast<OnInitDialogFn>(fn)(&d));
             EXPECT_EQ(d.m_initDialogCalls, before + 1);
         }},
        {15, "OnOK",
         [](CSlotDialog& d, void* fn) {
             reinterpret_cast<OnEndFn>(fn)(&d);
             EXPECT_EQ(d.m_oks, 1);
             EXPECT_EQ(d.m_cancels, 0);
         }},
        {16, "OnCancel",
         [](CSlotDialog& d, void* fn) {
             reinterpret_cast<OnEndFn>(fn)(&d);
             EXPECT_EQ(d.m_oks, 1);
             EXPECT_EQ(d.m_cancels, 1);
         }},
        {7, "DestroyWindow",
         [](CSlotDialog& d, void* fn) {
             EXPECT_TRUE(reinterpret_cast<DestroyWindowFn>(fn)(&d));
             EXPECT_EQ(d.m_hWnd, nullptr);
         }},
    };
    for (const SlotRow& row : rows) {
        SCOPED_TRACE(row.name);
        row.callAndCheck(dialog, VirtualSlot(&dialog, row.slot));
    }
    EXPECT_FALSE(::IsWindow(hWnd));
}
}  // namespace
