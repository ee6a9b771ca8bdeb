// The sample installation as the demo host and the tests lay it out: the
// files where the module and discovery look for them, and the registry
// values that name them.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <stdexcept>
#include <string>
#include "InstalledFile.h"
#include "IsolatedRegistry.h"
#include "SampleInstallation.h"
#include "ScratchFolder.h"

namespace {
// A missing value, one of another type and one too long for the buffer all give "(missing)", so a
// failed comparison shows it in place of the text.
std::string ReadText(const std::string& key, const char* name) {
    char text[MAX_PATH] = {};
    DWORD size = sizeof text;
    if (::RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
        return "(missing)";
    }
    return text;
}

// Gives the number as decimal text, so that numbers and texts can share one table of expected
// strings.
std::string ReadNumber(const std::string& key, const char* name) {
    DWORD number = 0;
    DWORD size = sizeof number;
    if (::RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &number, &size) !=
        ERROR_SUCCESS) {
        return "(missing)";
    }
    return std::to_string(number);
}

// Opens for reading only, so that asking does not create the key.
bool KeyExists(const std::string& key) {
    HKEY handle = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    ::RegCloseKey(handle);
    return true;
}

bool SameContent(const std::string& first, const std::string& second) {
    auto read = [](const std::string& path) {
        std::string bytes;
        HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return std::string("(none)");
        // The file is read in pieces of 64 KiB. At its end ReadFile succeeds with a count of 0,
        // which ends the loop.
        char buffer[65536];
        DWORD read = 0;
        while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
        ::CloseHandle(file);
        return bytes;
    };
    return read(first) == read(second);
}

class SampleInstallationLayout : public testing::Test {
protected:
    void SetUp() override { IsolatedRegistry::Instance().Clear(); }

    // m_commonDir is initialized from this folder, so the folder must be declared first. Its path
    // already ends in a backslash: the tests append "FrameworkPlugins\\" directly. The path in
    // m_built does not, so they add one there.
    const CScratchFolder m_folder{"ruvo-installation-test"};
    const std::string m_commonDir = m_folder.Path();
    const std::string m_built = ProgramFolder();
};

TEST_F(SampleInstallationLayout, RegistersTheChosenSamplesInOrder) {
    SampleInstallationChoice choice;
    // The position in this list decides the key: PAN becomes Plugin-1 and WiFi Plugin-2, which is
    // the reverse of the order in which the files are listed elsewhere.
    choice.samples = {PLUGIN_TYPE_PAN, PLUGIN_TYPE_WIFI};
    choice.adapterText = "Velquist Combo 6250";
    // The last folder is passed without a closing backslash, and the TalvexBinDir row below
    // expects it with one.
    LayOutSampleInstallation(choice, m_commonDir, m_built, "C:\\Host\\Bin");

    const std::string plugins = m_commonDir + "FrameworkPlugins\\";
    // The flag tells which reader a row needs. The adapter text is expected under the WiMAX key
    // although WiMAX is not among the chosen samples. "Kovra" and "KOVRA" name the same key, as
    // registry key names ignore case.
    const struct {
        const char* key;
        const char* name;
        std::string value;
        bool number;
    } rows[] = {
        {"SOFTWARE\\KOVRA\\Cordavel", "CommonDir", m_commonDir, false},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Settings", "AvailablePlugins", "2", true},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-1", "PluginName", "Ostrel PAN Tray", false},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-1", "SupportedFramework", "2", true},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-1", "FullyQualifiedDllName", plugins + "PANTray.dll", false},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-1", "TaskTrayInstances", "1", true},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-2", "PluginName", "Talvex WiFi Tray", false},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-2", "SupportedFramework", "2", true},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-2", "FullyQualifiedDllName", plugins + "TalvexTray.dll",
         false},
        {"SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-2", "TaskTrayInstances", "1", true},
        {"SOFTWARE\\Kovra\\Wireless", "TalvexBinDir", "C:\\Host\\Bin\\", false},
        {"SOFTWARE\\KOVRA\\Cordavel\\SamplePlugins\\WiMAX", "AdapterText", "Velquist Combo 6250", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.number ? ReadNumber(row.key, row.name) : ReadText(row.key, row.name), row.value)
            << row.key << " " << row.name;
    }
    // With two samples chosen, the numbering must stop at Plugin-2, in line with AvailablePlugins.
    EXPECT_FALSE(KeyExists("SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Plugin-3"));

    // Without an adapter text the sample keeps its own.
    IsolatedRegistry::Instance().Clear();
    // The registry was cleared above because the WiMAX key of the first layout would otherwise
    // still be there and hide whether the second one wrote it.
    choice.adapterText.clear();
    LayOutSampleInstallation(choice, m_commonDir, m_built, "C:\\Host\\Bin");
    EXPECT_FALSE(KeyExists("SOFTWARE\\KOVRA\\Cordavel\\SamplePlugins\\WiMAX"));
}

TEST_F(SampleInstallationLayout, PutsTheFilesWhereTheModuleLooks) {
    SampleInstallationChoice choice;
    choice.samples = {PLUGIN_TYPE_WIMAX};
    LayOutSampleInstallation(choice, m_commonDir, m_built, m_built);

    char common[MAX_PATH] = {};
    // FALSE asks for the path without creating the folder.
    ASSERT_TRUE(::SHGetSpecialFolderPathA(nullptr, common, 0x2B, FALSE));
    EXPECT_EQ(KovraCommonFolder(), std::string(common) + "\\Kovra\\Cordavel\\");
    // The first four files go below the test's own folder. The last one goes to the machine's
    // common folder, which does not depend on m_commonDir.
    const struct {
        std::string installed;
        const char* built;
    } files[] = {
        // All three samples, whichever are registered.
        {m_commonDir + "FrameworkPlugins\\TalvexTray.dll", "TalvexTray.dll"},
        {m_commonDir + "FrameworkPlugins\\WiMAXTray.dll", "WiMAXTray.dll"},
        {m_commonDir + "FrameworkPlugins\\PANTray.dll", "PANTray.dll"},
        {m_commonDir + "LangResources\\DEU\\OznyDEU.dll", "OznyDEU.dll"},
        {std::string(common) + "\\Kovra\\Cordavel\\Halvorn.dll", "Halvorn.dll"},
    };
    for (const auto& file : files) {
        EXPECT_TRUE(SameContent(file.installed, m_built + "\\" + file.built)) << file.installed;
    }

    // Laid out again while its files are in use: what is there is kept.
    HMODULE loaded[2] = {::LoadLibraryA(files[1].installed.c_str()), ::LoadLibraryA(files[4].installed.c_str())};
    ASSERT_NE(loaded[0], nullptr);
    ASSERT_NE(loaded[1], nullptr);
    EXPECT_NO_THROW(LayOutSampleInstallation(choice, m_commonDir, m_built, m_built));
    // Both are released before the test ends, since the file of a loaded module cannot be deleted
    // either.
    for (HMODULE module : loaded) ::FreeLibrary(module);
}

TEST_F(SampleInstallationLayout, FailureNamesWhatCouldNotBeLaidOut) {
    SampleInstallationChoice choice;
    choice.samples = {PLUGIN_TYPE_WIFI};
    try {
        // The source folder does not exist, so the first copy fails, and the error must name the
        // target file with its full path.
        LayOutSampleInstallation(choice, m_commonDir, m_built + "\\no-such-folder", m_built);
        // Without this line a layout that throws nothing would pass the test.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // Compared as a prefix: the error's number and text after it are left open.
        EXPECT_EQ(std::string(error.what()).rfind("cannot install " + m_commonDir + "FrameworkPlugins\\TalvexTray.dll: error ", 0),
                  0u)
            << error.what();
    }
    // A type that stands for no sample is refused with an exception, even though the source folder
    // is right this time.
    choice.samples = {PLUGIN_TYPE_NONE};
    EXPECT_THROW(LayOutSampleInstallation(choice, m_commonDir, m_built, m_built), std::runtime_error);
}
}  // namespace
