// Loading the language library and making it the module's resource handle.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "LanguageInstallation.h"
#include "LoadResourceDLL.h"
#include "MachineValues.h"
#include "ModuleState.h"

namespace {
const char kGermanConfigureWiFi[] = "Wi&Fi konfigurieren";  // string 1003

DWORD ProcessLayout() {
    // 0xFFFF stays when the call fails, so a failure cannot pass for 0, the left-to-right layout.
    DWORD layout = 0xFFFF;
    GetProcessDefaultLayout(&layout);
    return layout;
}

using LanguageLibrary = GermanInstallation;
using RightToLeftLocale = LanguageInstallation;
}  // namespace

TEST_F(LanguageLibrary, LibraryFromTheCommonFolderBecomesTheResourceHandle) {
    Install("DEU");
    CLoadResourceDLL resources;
    ASSERT_TRUE(resources.LoadResourceDLL("Ozny", TRUE));
    // A copy of the same name also lies in TestFolder(), so the name alone would not tell which
    // one was loaded.
    EXPECT_TRUE(SamePath(LibraryPath("DEU"), LoadedFrom("OznyDEU.dll"))) << LoadedFrom("OznyDEU.dll");
    EXPECT_EQ(GetModuleHandleA("OznyDEU.dll"), AfxGetResourceHandle());
    EXPECT_EQ(kGermanConfigureWiFi, LoadAnsiString(AfxGetResourceHandle(), 1003));
    EXPECT_EQ(0u, ProcessLayout()) << "German is written left to right";
    EXPECT_FALSE(resources.IsUserUiLanguageRtl());
}

TEST_F(LanguageLibrary, LibraryFromTheBinFolderWhenNotCommon) {
    Install("DEU");
    // Install has just written "CommonDir". With it gone, the same folder tree can be reached
    // through "TalvexBinDir" only.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kCordavel, "CommonDir"));
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", Root()));
    CLoadResourceDLL resources;
    // TRUE asks for the common folder and must not fall back to the bin folder, though the library
    // could be found there.
    EXPECT_FALSE(resources.LoadResourceDLL("Ozny", TRUE));
    ASSERT_TRUE(resources.LoadResourceDLL("Ozny", FALSE));
    EXPECT_TRUE(SamePath(LibraryPath("DEU"), LoadedFrom("OznyDEU.dll")));
    EXPECT_EQ(GetModuleHandleA("OznyDEU.dll"), AfxGetResourceHandle());
}

TEST_F(LanguageLibrary, MissingLibraryKeepsTheModulesOwnResources) {
    Install("DEU");
    CLoadResourceDLL resources;
    // The folder DEU exists and "CommonDir" is valid, so the only thing missing is the file.
    EXPECT_FALSE(resources.LoadResourceDLL("Other", TRUE)) << "OtherDEU.dll is not there";
    EXPECT_EQ(m_ownResources, AfxGetResourceHandle());
    EXPECT_EQ(nullptr, GetModuleHandleA("OtherDEU.dll"));
}

TEST_F(LanguageLibrary, FailedLoadForgetsTheLibraryLoadedBefore) {
    Install("DEU");
    CLoadResourceDLL resources;
    ASSERT_TRUE(resources.LoadResourceDLL("Ozny", TRUE));
    // Kept for comparison: the failed second load makes the object drop this library without
    // unloading it, so the later FreeResourceDLL has nothing to free. TearDown unloads it.
    const HMODULE german = GetModuleHandleA("OznyDEU.dll");
    EXPECT_FALSE(resources.LoadResourceDLL("Other", TRUE));
    resources.FreeResourceDLL();
    EXPECT_EQ(german, GetModuleHandleA("OznyDEU.dll")) << "the object no longer holds it";
    EXPECT_EQ(german, AfxGetResourceHandle());
}

// Without a language folder the path would be the relative DEU\OznyDEU.dll,
// which loads whatever the current folder holds under that name.
TEST_F(LanguageLibrary, UnreadableLanguageFolderLoadsNothing) {
    ASSERT_TRUE(m_common.Place(TestFolder() + "OznyDEU.dll", "DEU\\OznyDEU.dll"));
    // With Root() as the current folder, a relative DEU\OznyDEU.dll would reach the copy placed
    // above.
    const CurrentFolder current(Root());
    CLoadResourceDLL resources;
    EXPECT_FALSE(resources.LoadResourceDLL("Ozny", TRUE)) << "no CommonDir";
    ASSERT_EQ(ERROR_SUCCESS, SetMachineNumber(kCordavel, "CommonDir", 7));
    EXPECT_FALSE(resources.LoadResourceDLL("Ozny", FALSE)) << "no TalvexBinDir";
    EXPECT_EQ(nullptr, GetModuleHandleA("OznyDEU.dll"));
    EXPECT_EQ(m_ownResources, AfxGetResourceHandle());
}

// A name of 253 letters needs 253 + 3 + 4 = 260 bytes before the terminator, one more than a
// 260-byte buffer can take.
TEST_F(LanguageLibrary, NamesThatDoNotFitLoadNothing) {
    Install("DEU");
    CLoadResourceDLL resources;
    // 252 letters, the code and ".dll" fill 259 bytes and the terminator the 260th.
    EXPECT_FALSE(resources.LoadResourceDLL(std::string(253, 'O').c_str(), TRUE));
    EXPECT_FALSE(resources.LoadResourceDLL(nullptr, TRUE));
    // The folder fits, the folder with the code and the file name does not.
    const std::string longFolder = "C:\\" + std::string(230, 'f') + "\\";
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kCordavel, "CommonDir", longFolder));
    char folder[260];
    // This call has to succeed, or the failed load below could come from the folder instead of the
    // full path.
    ASSERT_EQ(S_OK, CLoadResourceDLL::GetLangResourcesDir(folder, sizeof folder, TRUE));
    EXPECT_FALSE(resources.LoadResourceDLL("Ozny", TRUE));
    EXPECT_EQ(m_ownResources, AfxGetResourceHandle());
}

TEST_F(LanguageLibrary, LibraryOutlivesItsObject) {
    Install("DEU");
    { CLoadResourceDLL resources; ASSERT_TRUE(resources.LoadResourceDLL("Ozny", TRUE)); }
    // The object is already destroyed here. Were its destructor to unload the library, the
    // resource handle would point to a module that is gone.
    EXPECT_NE(nullptr, GetModuleHandleA("OznyDEU.dll"));
    EXPECT_EQ(kGermanConfigureWiFi, LoadAnsiString(AfxGetResourceHandle(), 1003));
}

TEST_F(LanguageLibrary, FreeingTheLibraryGivesTheModuleItsOwnResourcesBack) {
    Install("DEU");
    CLoadResourceDLL resources;
    resources.FreeResourceDLL();
    EXPECT_EQ(m_ownResources, AfxGetResourceHandle()) << "nothing loaded, nothing changed";

    ASSERT_TRUE(resources.LoadResourceDLL("Ozny", TRUE));
    resources.FreeResourceDLL();
    EXPECT_EQ(nullptr, GetModuleHandleA("OznyDEU.dll"));
    // Unloading alone is not enough: a handle left on the library would make the next resource
    // lookup read unmapped memory.
    EXPECT_EQ(AfxGetInstanceHandle(), AfxGetResourceHandle());

    ASSERT_TRUE(resources.LoadResourceDLL("Ozny", TRUE));
    // Any other loaded module would do. kernel32.dll is in each Windows process, and
    // GetModuleHandleA adds no reference that would need freeing.
    const HINSTANCE other = GetModuleHandleA("kernel32.dll");
    AfxSetResourceHandle(other);
    resources.FreeResourceDLL();
    EXPECT_EQ(other, AfxGetResourceHandle()) << "a handle set since is not the library's to reset";
}

// Run under an Arabic or a Hebrew user interface (LC_ALL=ar_SA.UTF-8 or
// he_IL.UTF-8): the whole process turns to right-to-left layout, but only
// once the library is there.
TEST_F(RightToLeftLocale, TurnsTheProcessLayoutOnceTheLibraryIsThere) {
    // 0x0401 is Arabic (Saudi Arabia) and 0x040D Hebrew. This fixture is the plain
    // LanguageInstallation, because the German one would stop the test in its SetUp.
    const LANGID running = GetUserDefaultUILanguage();
    ASSERT_TRUE(running == 0x0401 || running == 0x040D) << "run with an Arabic or Hebrew locale";
    const std::string code = running == 0x0401 ? "ARA" : "HEB";
    CLoadResourceDLL resources;
    EXPECT_TRUE(resources.IsUserUiLanguageRtl());

    // The failing load comes first because the layout belongs to the process and TearDown does not
    // reset it. Once turned, it would hide a change made too early.
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kCordavel, "CommonDir", Root()));
    EXPECT_FALSE(resources.LoadResourceDLL("Ozny", TRUE));
    EXPECT_EQ(0u, ProcessLayout()) << "no library, no layout change";

    // The file placed is the German library under the Arabic or Hebrew name, so the layout cannot
    // come from the language of its contents.
    Install(code);
    ASSERT_TRUE(resources.LoadResourceDLL("Ozny", TRUE));
    EXPECT_EQ(static_cast<DWORD>(LAYOUT_RTL), ProcessLayout());
    EXPECT_EQ(GetModuleHandleA(("Ozny" + code + ".dll").c_str()), AfxGetResourceHandle());
}
