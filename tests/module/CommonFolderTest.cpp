// The shared libraries of the common folder and the process's DLL directory.
// This program makes no registry-library call, so the libraries placed under
// the registry library's name are never bound.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "CommonFolder.h"
#include "DllDirectory.h"
#include "FileLayout.h"
#include "IsolatedRegistry.h"
#include "MachineValues.h"

namespace {
// The order is the load order that flags 0xF must produce. The fixture walks the same list to
// unload leftovers, and the flag test uses it to check that nothing stays loaded, so a library
// added to the tests belongs here too.
const char* const kCommonDlls[] = {"Sorvik.dll", "Halvorn.dll", "Quistra.dll", "Marbelon.dll"};

// The loader's notifications, in the order of the loads.
class LoadRecorder {
public:
    // The function is looked up at run time because ntdll may not export it. In that case, or when
    // registration fails, m_cookie stays null and Listening() is false, which lets a test tell a
    // deaf recorder from a run without loads.
    LoadRecorder() {
        const auto registerNotification = reinterpret_cast<RegisterFn>(
            reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrRegisterDllNotification")));
        if (registerNotification) registerNotification(0, &Notified, this, &m_cookie);
    }
    // The loader holds a raw pointer to this object, so the registration must end before m_loaded
    // goes away; otherwise a later load would write into a dead recorder.
    ~LoadRecorder() {
        const auto unregisterNotification = reinterpret_cast<UnregisterFn>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrUnregisterDllNotification")));
        if (unregisterNotification && m_cookie) unregisterNotification(m_cookie);
    }
    bool Listening() const { return m_cookie != nullptr; }
    const std::vector<std::string>& Loaded() const { return m_loaded; }

private:
    // Follows the layout of the system's counted strings: both lengths are in bytes, not
    // characters, and the buffer need not end in a terminator.
    struct CountedText {
        USHORT length, maximumLength;
        PWSTR buffer;
    };
    // The loader fills this structure, so the order and the types of the fields must stay as they
    // are, even for those the recorder does not read.
    struct LoadData {
        ULONG flags;
        const CountedText* fullDllName;
        const CountedText* baseDllName;
        PVOID dllBase;
        ULONG sizeOfImage;
    };
    typedef VOID(CALLBACK* NotifyFn)(ULONG reason, const LoadData* data, PVOID context);
    typedef LONG(NTAPI* RegisterFn)(ULONG, NotifyFn, PVOID, PVOID*);
    typedef LONG(NTAPI* UnregisterFn)(PVOID);
    static constexpr ULONG kLoaded = 1;

    // Called by the loader on the loading thread, hence static, with the recorder passed back as
    // context. Unloads are reported here too and are dropped by the reason test, so freeing a
    // library while a recorder lives adds nothing.
    static VOID CALLBACK Notified(ULONG reason, const LoadData* data, PVOID context) {
        if (reason != kLoaded) return;
        const CountedText& name = *data->fullDllName;
        char path[MAX_PATH] = {};
        // The byte length is halved to get characters: 24 bytes are 12 characters. Given an
        // explicit length, the conversion adds no terminator, so the zeroed array and the limit of
        // MAX_PATH - 1 supply it.
        WideCharToMultiByte(CP_ACP, 0, name.buffer, name.length / 2, path, MAX_PATH - 1, nullptr, nullptr);
        static_cast<LoadRecorder*>(context)->m_loaded.push_back(path);
    }

    PVOID m_cookie = nullptr;
    std::vector<std::string> m_loaded;
};

class CommonDlls : public testing::Test {
protected:
    // Unloading comes first because a file still mapped as a library cannot be deleted, and
    // RemoveAll would then answer false. This also cleans up after a test that stopped early at a
    // failed assertion.
    void TearDown() override {
        for (const char* name : kCommonDlls) Unload(name);
        EXPECT_TRUE(m_common.RemoveAll()) << "a library is still loaded";
    }
    // Stand-ins: copies of a library without code.
    void Place(const char* name) { ASSERT_TRUE(m_common.Place(TestFolder() + "OznyDEU.dll", name)); }
    // Full paths make the comparison check the folder a library came from as well as its name, and
    // comparing vectors checks the order.
    std::vector<std::string> InCommonFolder(const std::vector<const char*>& names) const {
        std::vector<std::string> paths;
        for (const char* name : names) paths.push_back(m_common.Root() + name);
        return paths;
    }

    FileLayout m_common{CommonFolder()};
};

class DllDirectoryFromBinDir : public testing::Test {
protected:
    // The DLL directory starts with a recognisable value, so an expected empty result proves that
    // the call cleared it and did not merely leave it alone.
    void SetUp() override {
        IsolatedRegistry::Instance().Clear();
        SetDllDirectoryA("C:\\Previous\\");
    }
    // The DLL directory belongs to the whole process; null brings back the default search order
    // for the tests that follow.
    void TearDown() override {
        SetDllDirectoryA(nullptr);
        IsolatedRegistry::Instance().Clear();
    }
};
}  // namespace

// This program's common program files folder is a scratch folder of its own.
TEST(CommonFolderPath, IsTheMakersFolderUnderCommonProgramFiles) {
    const std::string commonFiles = IsolatedRegistry::Instance().CommonFilesFolder();
    char folder[MAX_PATH] = {};
    ASSERT_TRUE(GetCommonFolder(folder, sizeof folder, true));
    EXPECT_EQ(commonFiles + "Kovra\\Cordavel\\", folder);
    const std::string withoutBackslash = commonFiles + "Kovra\\Cordavel";
    ASSERT_TRUE(GetCommonFolder(folder, sizeof folder, false));
    EXPECT_EQ(withoutBackslash, folder);
    const size_t fits = withoutBackslash.size() + 1;
    EXPECT_FALSE(GetCommonFolder(folder, fits - 1, false)) << "one byte short";
    EXPECT_TRUE(GetCommonFolder(folder, fits, false));
}

// The third flag is not independent: 0x4 loads Halvorn.dll before Quistra.dll, so 0x4 and 0x6 give
// the same list. A bit outside the lowest four, such as 0x10, loads nothing.
TEST_F(CommonDlls, FlagsSelectTheLibrariesLoadedInTheirOrder) {
    for (const char* name : kCommonDlls) Place(name);
    const struct {
        int flags;
        std::vector<const char*> loaded;
    } cases[] = {
        {0x1, {"Sorvik.dll"}},
        {0x2, {"Halvorn.dll"}},
        {0x4, {"Halvorn.dll", "Quistra.dll"}},
        {0x6, {"Halvorn.dll", "Quistra.dll"}},
        {0x8, {"Marbelon.dll"}},
        {0x9, {"Sorvik.dll", "Marbelon.dll"}},
        {0xF, {"Sorvik.dll", "Halvorn.dll", "Quistra.dll", "Marbelon.dll"}},
        {0x0, {}},
        {0x10, {}},
    };
    for (const auto& c : cases) {
        {
            const LoadRecorder recorder;
            ASSERT_TRUE(recorder.Listening());
            LoadCommonDlls(c.flags);
            EXPECT_EQ(InCommonFolder(c.loaded), recorder.Loaded()) << "flags " << c.flags;
        }
        // Freeing with the same flags must undo the load completely. A library left in the process
        // would raise no load notification in the next case, and its list would come out short.
        FreeCommonDlls(c.flags);
        for (const char* name : kCommonDlls) EXPECT_EQ(nullptr, GetModuleHandleA(name)) << name << ", flags " << c.flags;
    }
}

TEST_F(CommonDlls, MissingLibrariesArePassedOver) {
    Place("Quistra.dll");
    Place("Marbelon.dll");
    const LoadRecorder recorder;
    LoadCommonDlls(0xF);
    EXPECT_EQ(InCommonFolder({"Quistra.dll", "Marbelon.dll"}), recorder.Loaded());
    FreeCommonDlls(0xF);
    EXPECT_EQ(nullptr, GetModuleHandleA("Quistra.dll"));
    EXPECT_EQ(nullptr, GetModuleHandleA("Marbelon.dll"));
}

// The test loads the library itself, so FreeCommonDlls has no earlier LoadCommonDlls call to rely
// on and must find the module by name. Flag 0x8 selects another library and has to leave this one
// loaded.
TEST_F(CommonDlls, FreeingFindsALibraryByItsBareName) {
    Place("Sorvik.dll");
    ASSERT_NE(nullptr, LoadLibraryA((m_common.Root() + "Sorvik.dll").c_str()));
    FreeCommonDlls(0x8);
    EXPECT_NE(nullptr, GetModuleHandleA("Sorvik.dll")) << "not selected";
    FreeCommonDlls(0x1);
    EXPECT_EQ(nullptr, GetModuleHandleA("Sorvik.dll"));
}

TEST(CommonDllDirectory, IsTheCommonFolderWithoutTrailingBackslash) {
    SetDllDirectoryToCommonFolder();
    EXPECT_EQ(IsolatedRegistry::Instance().CommonFilesFolder() + "Kovra\\Cordavel", DllDirectory());
    SetDllDirectoryA(nullptr);
}

TEST_F(DllDirectoryFromBinDir, IsTheStoredFolder) {
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", "X:\\Bin\\"));
    SetDllDirectoryFromBinDir();
    EXPECT_EQ("X:\\Bin\\", DllDirectory());
}

TEST_F(DllDirectoryFromBinDir, BecomesEmptyWithoutAUsableFolder) {
    SetDllDirectoryFromBinDir();
    EXPECT_EQ("", DllDirectory()) << "no key";
    // Storing a different value creates the key without TalvexBinDir. The directory is then set
    // again, since the first half left it empty and a call that did nothing would otherwise pass.
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "InstallDir", "X:\\"));
    SetDllDirectoryA("C:\\Previous\\");
    SetDllDirectoryFromBinDir();
    EXPECT_EQ("", DllDirectory()) << "no value";
}

TEST_F(DllDirectoryFromBinDir, FolderMustFitIn259Bytes) {
    // 3 + 254 + 1 gives 258 characters, or 259 bytes with the terminator. The extra "c" below
    // makes 260 bytes, and the folder is then refused whole, not cut short.
    const std::string fits = "X:\\" + std::string(254, 'b') + "\\";  // 258 characters
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", fits));
    SetDllDirectoryFromBinDir();
    EXPECT_EQ(fits, DllDirectory());

    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", fits + "c"));
    SetDllDirectoryFromBinDir();
    EXPECT_EQ("", DllDirectory()) << "260 bytes with the terminator";
}
