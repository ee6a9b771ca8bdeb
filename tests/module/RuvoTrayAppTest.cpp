// The application object's start-up, called as the class library's DLL entry
// calls it.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "LanguageInstallation.h"
#include "MachineValues.h"
#include "ModuleState.h"
#include "RuvoTrayApp.h"

namespace {
class ApplicationStart : public GermanInstallation {
protected:
    void TearDown() override {
        // The DLL directory belongs to the whole process, so it is reset before the base class
        // cleans up; otherwise it would carry over into later tests.
        SetDllDirectoryA(nullptr);
        GermanInstallation::TearDown();
    }
};
}  // namespace

TEST_F(ApplicationStart, SetsTheDllDirectoryAndSwitchesToTheLanguageLibrary) {
    Install("DEU");
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", "C:\\RuvoBin\\"));
    EXPECT_TRUE(theApp.InitInstance());
    EXPECT_EQ("C:\\RuvoBin\\", DllDirectory());
    // GetModuleHandle finds a library without loading it, so a match shows that start-up itself
    // loaded the library and made it the resource source.
    EXPECT_EQ(GetModuleHandleA("OznyDEU.dll"), AfxGetResourceHandle());
    EXPECT_EQ("Wi&Fi konfigurieren", LoadAnsiString(AfxGetResourceHandle(), 1003));
    EXPECT_EQ(0, MachineNumber(kWireless, "OSAppLangDiffer"));
}

TEST_F(ApplicationStart, SucceedsWithNothingInstalled) {
    // Set beforehand so that the empty result below shows a directory being cleared and not one
    // that was never set.
    SetDllDirectoryA("C:\\Previous");
    EXPECT_TRUE(theApp.InitInstance());
    EXPECT_EQ("", DllDirectory());
    EXPECT_EQ(m_ownResources, AfxGetResourceHandle());
    EXPECT_EQ(nullptr, GetModuleHandleA("OznyDEU.dll"));
}
