// RuvoTray.dll loaded as its host loads it, in a folder without the registry
// library. Start-up leaves its traces in the process (the DLL directory, the
// libraries it loaded), so each test needs a process of its own: ctest runs
// them one by one.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "FileLayout.h"
#include "IsolatedRegistry.h"
#include "MachineValues.h"

namespace {
// Loads the real RuvoTray.dll and checks which libraries it pulls in, from which folders, and what
// DLL directory it sets. SetUp insists on a fresh process and a German user interface, then plants
// a known DLL directory. A test places library copies and registry values first and calls Start
// afterwards, because the work under test happens during LoadLibraryA. TearDown unloads the module
// and then the libraries it left behind, since Windows does not delete the file of a loaded DLL.
class ModuleStartup : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(nullptr, GetModuleHandleA("RuvoTray.dll")) << "one start-up per process";
        ASSERT_EQ(nullptr, GetModuleHandleA("Halvorn.dll")) << "the registry library must be out of reach";
        ASSERT_EQ(0x0407, GetUserDefaultUILanguage()) << "run with LC_ALL=de_DE.UTF-8";
        IsolatedRegistry::Instance().Clear();
        // A recognisable earlier value: a test that later reads another directory knows that
        // start-up replaced it.
        SetDllDirectoryA("C:\\Previous\\");
    }
    void TearDown() override {
        // Stop clears m_module, so the module is not freed twice; it is also null when SetUp
        // failed before any load.
        if (m_module) FreeLibrary(m_module);
        Unload("Halvorn.dll");
        Unload("OznyDEU.dll");
        EXPECT_TRUE(m_common.RemoveAll()) << "a library is still loaded";
        EXPECT_TRUE(m_scratch.RemoveAll()) << "a library is still loaded";
        SetDllDirectoryA(nullptr);
        IsolatedRegistry::Instance().Clear();
    }

    // The module's "CommonDir" with the German library, and "TalvexBinDir".
    void InstallLanguageAndBinFolder() {
        ASSERT_TRUE(m_scratch.Place(BuiltLibrary("OznyDEU.dll"), "LangResources\\DEU\\OznyDEU.dll"));
        // "CommonDir" names the root, and the library lies below it in LangResources\DEU, the path
        // that GermanLibrary returns.
        ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kCordavel, "CommonDir", m_scratch.Root()));
        ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", BinFolder()));
    }
    std::string BinFolder() const { return m_scratch.Root() + "bin\\"; }
    std::string GermanLibrary() const { return m_scratch.Root() + "LangResources\\DEU\\OznyDEU.dll"; }
    static std::string BuiltLibrary(const char* name) { return TestFolder() + "..\\" + name; }

    void Start() {
        m_module = LoadLibraryA(BuiltLibrary("RuvoTray.dll").c_str());
        ASSERT_NE(nullptr, m_module) << "start-up never fails the load";
    }
    void Stop() {
        ASSERT_TRUE(FreeLibrary(m_module));
        m_module = nullptr;
        // A null handle proves that this was the last reference and that the module is really
        // unloaded, not just released once.
        EXPECT_EQ(nullptr, GetModuleHandleA("RuvoTray.dll"));
    }

    HMODULE m_module = nullptr;
    FileLayout m_common{CommonFolder()};
    FileLayout m_scratch{ScratchRoot("startup")};
};
}  // namespace

TEST_F(ModuleStartup, LoadsTheRegistryLibraryFromTheCommonFolderThenTheLanguageLibrary) {
    // Checked before any file is placed: the folder must lie under the isolated common files
    // folder, as TearDown removes its contents.
    ASSERT_EQ(IsolatedRegistry::Instance().CommonFilesFolder() + "Kovra\\Cordavel\\", m_common.Root())
        << "this program's own common folder";
    ASSERT_TRUE(m_common.Place(BuiltLibrary("Halvorn.dll"), "Halvorn.dll"));
    InstallLanguageAndBinFolder();
    Start();
    EXPECT_TRUE(SamePath(m_common.Root() + "Halvorn.dll", LoadedFrom("Halvorn.dll"))) << LoadedFrom("Halvorn.dll");
    EXPECT_EQ(BinFolder(), DllDirectory());
    EXPECT_TRUE(SamePath(GermanLibrary(), LoadedFrom("OznyDEU.dll"))) << LoadedFrom("OznyDEU.dll");
    // A number here, rather than -1, shows that the library was not only loaded but also answered
    // the write.
    EXPECT_EQ(0, MachineNumber(kWireless, "OSAppLangDiffer")) << "recorded through the registry library";

    Stop();
    EXPECT_NE(nullptr, GetModuleHandleA("OznyDEU.dll")) << "nothing loaded at start-up is freed";
    EXPECT_NE(nullptr, GetModuleHandleA("Halvorn.dll"));
    EXPECT_EQ(BinFolder(), DllDirectory());
}

TEST_F(ModuleStartup, BindsTheRegistryLibraryFromTheBinFolderWhenTheCommonFolderLacksIt) {
    // Rules out the common folder, so that the copy in the bin folder is the one under test.
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((m_common.Root() + "Halvorn.dll").c_str()));
    InstallLanguageAndBinFolder();
    // Must be in place before Start, which is when the library is looked up.
    ASSERT_TRUE(m_scratch.Place(BuiltLibrary("Halvorn.dll"), "bin\\Halvorn.dll"));
    Start();
    EXPECT_TRUE(SamePath(BinFolder() + "Halvorn.dll", LoadedFrom("Halvorn.dll"))) << LoadedFrom("Halvorn.dll");
    EXPECT_EQ(0, MachineNumber(kWireless, "OSAppLangDiffer"));
    EXPECT_TRUE(SamePath(GermanLibrary(), LoadedFrom("OznyDEU.dll")));
}

// Nothing installed: no registry library, no folders. The language library
// lies where a relative path would find it, and is left alone.
TEST_F(ModuleStartup, SucceedsWithNothingInstalled) {
    ASSERT_TRUE(m_scratch.Place(BuiltLibrary("OznyDEU.dll"), "DEU\\OznyDEU.dll"));
    {
        const CurrentFolder current(m_scratch.Root());
        Start();
    }
    EXPECT_EQ(nullptr, GetModuleHandleA("Halvorn.dll"));
    EXPECT_EQ(nullptr, GetModuleHandleA("OznyDEU.dll"));
    // The directory planted by SetUp is gone even though no "TalvexBinDir" was stored: start-up
    // resets it to empty rather than leaving it.
    EXPECT_EQ("", DllDirectory());
    Stop();
}
