// The host stand-in's answers outside the tray menu: icon, tooltip and
// balloons, the questions it answers, main-window requests and exit.
#include <gtest/gtest.h>
#include <string>
#include "BalloonDataObject.h"
#include "HostFramework.h"
#include "RequestSequence.h"

namespace {
// Success is a nonzero code, so results are compared with this value and not with 0. The mismatch
// report in the last test prints it as FWK_S_SUCCESS.
constexpr FrameworkResult OK = 0x462CA;
// What the host answers when it refuses a request, such as a balloon request with a wParam of 0 or
// a command it does not know. The refused request is still recorded.
constexpr FrameworkResult FAIL = 0x800462CB;

// Cuts the rendering at its menu heading, leaving the icon, tooltip and balloon lines. Without
// that heading find gives npos and the whole text is returned.
std::string Head(const CHostFramework& host) {
    const std::string tray = host.RenderTray();
    return tray.substr(0, tray.find("menu:\n"));
}

// A record that counts how it is released: destroyed, and freed by the
// deleting destructor (flag 1) rather than only destroyed.
struct CountedBalloon : CBalloonDataObject {
    // Static, because a record belongs to the host once sent and may be gone when the test looks.
    // A test has to reset both counters before it starts counting.
    static int destroyed;
    static int freed;
    explicit CountedBalloon(const char* title) { SetBalloonData(title, "", 0, 0, 0, 0, 0, 0, 0, 0, nullptr); }
    ~CountedBalloon() override { ++destroyed; }
    static void* operator new(size_t size) { return ::operator new(size); }
    // The destructor is virtual, so deleting a record through a CBalloonDataObject pointer ends
    // here too. A bare destructor call would raise destroyed and leave freed behind.
    static void operator delete(void* block) {
        ++freed;
        ::operator delete(block);
    }
};
int CountedBalloon::destroyed = 0;
int CountedBalloon::freed = 0;

// Goes around the access object, so a test can hand over a record of its own or a command number
// of its choice. The message number comes from the registered name, which gives the same number
// wherever it is registered. SendMessageA returns after the window has handled the message, so its
// effects can be checked on the next line.
LRESULT SendFrameworkMessage(const CHostFramework& host, WPARAM wParam, UINT command) {
    return ::SendMessageA(host.Window(), ::RegisterWindowMessageA(FRAMEWORK_MESSAGE_NAME), wParam, command);
}
}  // namespace

TEST(HostFramework, IconTooltipAndBalloonAreShown) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    EXPECT_EQ(Head(host), "icon: none\ntooltip: \"\"\n");
    // The handle is only printed and recorded here, so a made-up number will do.
    a.SetTrayIcon(reinterpret_cast<HICON>(0x1234));
    a.SetTrayText("Connected to Home");
    a.SetTrayBalloon("Title", "Body", 1, 2, 3, 4, 1, 0, 1, 9, nullptr);
    EXPECT_EQ(Head(host), "icon: 0x1234\ntooltip: \"Connected to Home\"\nballoon: \"Title\" \"Body\"\n");
    // Hiding keeps the icon and its handle and adds a mark to the line, while hiding the balloon
    // takes its line away.
    a.HideTrayIcon(1);
    a.HideTrayBalloon(1);
    EXPECT_EQ(Head(host), "icon: 0x1234 (hidden)\ntooltip: \"Connected to Home\"\n");

    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33017, "icon=0x1234", OK},
        {33018, "tooltip=\"Connected to Home\"", OK},
        {33019, "text1=\"Title\" text2=\"Body\" valueA=1 valueB=2 valueC=3 valueD=4 flagE=1 flagF=0 flagG=1 valueH=9 "
         "extra=none", OK},
        {33033, "hide=1", OK},
        {33034, "hide=1", OK},
    }));
}

TEST(HostFramework, BalloonRecordsAreReleasedThroughTheirDeletingDestructor) {
    CountedBalloon::destroyed = CountedBalloon::freed = 0;
    {
        // The inner scope ends the host before the last two checks, which count what its
        // destructor releases.
        CHostFramework host;
        // The record passes to the host with the message, so the test never deletes it.
        SendFrameworkMessage(host, reinterpret_cast<WPARAM>(new CountedBalloon("first")), 33019);
        EXPECT_EQ(CountedBalloon::destroyed, 0) << "the host keeps the balloon it shows";
        SendFrameworkMessage(host, reinterpret_cast<WPARAM>(new CountedBalloon("second")), 33019);
        EXPECT_EQ(CountedBalloon::destroyed, 1) << "the next balloon replaces it";
        host.Access()->HideTrayBalloon(0);
        EXPECT_EQ(CountedBalloon::destroyed, 1) << "a clear hide flag hides nothing";
        host.Access()->HideTrayBalloon(1);
        EXPECT_EQ(CountedBalloon::destroyed, 2);
        SendFrameworkMessage(host, reinterpret_cast<WPARAM>(new CountedBalloon("third")), 33019);
        // A refused request must not disturb the balloon on show: "third" stays, and destroyed
        // remains 2 until the host goes.
        SendFrameworkMessage(host, 0, 33019);
        EXPECT_EQ(host.Requests().back().result, FAIL) << "a balloon request without a record";
        EXPECT_EQ(CountedBalloon::destroyed, 2);
    }
    EXPECT_EQ(CountedBalloon::destroyed, 3) << "the host releases the last one when it goes";
    EXPECT_EQ(CountedBalloon::freed, 3);
}

TEST(HostFramework, AnswersTheHostsQuestions) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    EXPECT_EQ(a.ParentWindow(), host.Window()) << "the host window unless set";
    host.SetParentWindow(reinterpret_cast<HWND>(0x4242));
    EXPECT_EQ(a.ParentWindow(), reinterpret_cast<HWND>(0x4242));
    EXPECT_TRUE(a.IsTaskTrayOperatingMode());
    host.SetTaskTrayMode(false);
    EXPECT_FALSE(a.IsTaskTrayOperatingMode());

    // Starts at 99 so that the 0 read back proves the call wrote it.
    UINT adapter = 99;
    EXPECT_EQ(a.GetAdapter(&adapter), OK);
    EXPECT_EQ(adapter, 0u);
    a.SetAdapter(0x2A);
    a.GetAdapter(&adapter);
    EXPECT_EQ(adapter, 0x2Au);

    char line[300] = {};
    int size = sizeof line;
    EXPECT_EQ(a.GetPlginCmdlineString(line, &size), OK);
    EXPECT_STREQ(line, "");
    host.SetCommandLine("/tray /quiet");
    EXPECT_EQ(a.GetPlginCmdlineString(line, &size), OK);
    EXPECT_STREQ(line, "/tray /quiet");
    // With the terminator, 256 characters take 257 bytes. The refusal also empties the buffer, so
    // the earlier "/tray /quiet" cannot be taken for the answer.
    host.SetCommandLine(std::string(256, 'c').c_str());
    EXPECT_EQ(a.GetPlginCmdlineString(line, &size), FWK_E_STRING_TOO_LONG);
    EXPECT_STREQ(line, "");

    uint64_t context = 0;
    host.SetHostContext(0xC0FFEE);
    EXPECT_EQ(a.GetHostContext(&context), OK);
    EXPECT_EQ(context, 0xC0FFEEu);

    EXPECT_FALSE(host.ExitRequested());
    a.ExitFramework();
    EXPECT_TRUE(host.ExitRequested());

    // Twelve calls on the access object leave eleven entries, because GetHostContext is answered
    // without one. The setters called on the host itself leave none either. The adapter set as
    // 0x2A is recorded in decimal, as 42.
    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33012, "", OK},
        {33012, "", OK},
        {33020, "", OK},
        {33020, "", OK},
        {33014, "", OK},
        {33013, "adapter=42", OK},
        {33014, "", OK},
        {33036, "", OK},
        {33036, "", OK},
        {33036, "", FWK_E_STRING_TOO_LONG},
        {33041, "", OK},
    }));
}

TEST(HostFramework, MainWindowRequestsAreRecordedAndAnsweredWithSuccess) {
    CHostFramework host;
    CFrameworkAccess& a = *host.Access();
    a.InsertMenuItem("&Tools", "Options", 7, 2);
    a.EnableMenuItem(7, 0);
    // The two overloads send different commands: a menu name with a position goes out as 33031, an
    // id alone as 33022.
    a.DeleteMenuItem("&Tools", 2);
    a.DeleteMenuItem(7);
    a.RenameMenuItem(7, "Settings");
    a.CheckMenuItem(7, TRUE);
    a.DisplayStatus("Ready");
    a.ShowStatusBar(0);
    a.InsertToolbar();
    a.ShowToolbar(1);
    a.InsertSubMenu("", "&Tools", 1);
    a.DeleteSubMenu("", "&Tools");
    a.EnableSubMenu("", "&Tools", 1);
    a.SetWindowInForeground(1, -1);
    a.ResizeWindow(332, 171, reinterpret_cast<HWND>(0xABC));
    a.AddResizeControl(1001, 1, 0, -1, 0, -1);
    a.SetHomePlugin("WiFi");

    EXPECT_TRUE(RequestsMatch(host.Requests(), {
        {33002, "menu=\"&Tools\" text=\"Options\" id=7 position=2", OK},
        {33003, "id=7 enable=0", OK},
        {33031, "menu=\"&Tools\" position=2", OK},
        {33022, "id=7", OK},
        {33029, "id=7 text=\"Settings\"", OK},
        {33038, "id=7 check=1", OK},
        {33005, "status=\"Ready\"", OK},
        {33006, "show=0", OK},
        {33007, "", OK},
        {33008, "show=1", OK},
        {33009, "menu=\"\" submenu=\"&Tools\" position=1", OK},
        {33021, "menu=\"\" submenu=\"&Tools\"", OK},
        {33042, "menu=\"\" submenu=\"&Tools\" enable=1", OK},
        {33044, "value1=1 value2=-1", OK},
        {33011, "width=332 height=171 window=0xabc", OK},
        {33035, "id=1001 flag=1 anchors=0,-1,0,-1", OK},
        {33015, "name=\"WiFi\"", OK},
    }));
    // GetMenuItemCount gives -1 for a bad handle, so 0 also shows that the tray's root menu exists
    // and is empty.
    EXPECT_EQ(::GetMenuItemCount(host.Tray().Menu().Root()), 0) << "the tray menu is another menu";
}

TEST(HostFramework, UnknownCommandIsRefused) {
    CHostFramework host;
    // The number lies between 33003 and 33005, which the host does answer, so a mere range check
    // on commands would not pass this test.
    SendFrameworkMessage(host, 0, 33004);
    EXPECT_TRUE(RequestsMatch(host.Requests(), {{33004, "", FAIL}}));
}

TEST(HostFramework, SequenceMismatchIsReportedEntryByEntry) {
    CHostFramework host;
    host.Access()->SetTrayText("actual");
    host.Access()->ExitFramework();
    // Entry 0 differs in its text, entry 1 matches, and entry 2 has nothing recorded against it,
    // so one call covers the three forms an entry takes in the report.
    const testing::AssertionResult result = RequestsMatch(host.Requests(), {
        {33018, "tooltip=\"expected\"", OK},
        {33041, "", OK},
        {33041, "", OK},
    });
    ASSERT_FALSE(result);
    EXPECT_STREQ(result.message(),
                 "request sequence differs (expected 3, recorded 2):\n"
                 "  ! 0  expected: SetTrayText tooltip=\"expected\" -> FWK_S_SUCCESS\n"
                 "       recorded: SetTrayText tooltip=\"actual\" -> FWK_S_SUCCESS\n"
                 "    1  ExitFramework -> FWK_S_SUCCESS\n"
                 "  ! 2  expected: ExitFramework -> FWK_S_SUCCESS\n"
                 "       recorded: (nothing)\n");
}
