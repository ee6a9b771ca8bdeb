// The resources built into RuvoTray.dll, read as its host and its code do.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ResourceModuleSupport.h"

namespace {
// Reads the string table, dialog, menus, version data and manifest out of RuvoTray.dll and
// compares them with fixed expectations. The module is mapped once for the whole suite and shared
// by the tests through s_module. Labels are checked first against kLabels; the menu test then
// compares menu texts with strings loaded from the same module, so the two cannot drift apart. The
// version test does not use the shared handle but opens the file by its path.
const WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

class RuvoTrayResources : public testing::Test {
protected:
    static void SetUpTestSuite() { s_module = LoadResourceModule("RuvoTray.dll"); }
    static void TearDownTestSuite() { FreeLibrary(s_module); }
    // A failed load is reported in each test, before its body can use the null handle.
    void SetUp() override { ASSERT_NE(nullptr, s_module) << "RuvoTray.dll not found beside the test"; }

    static HMODULE s_module;
};
HMODULE RuvoTrayResources::s_module = nullptr;

struct Label {
    UINT id;
    const char* text;
};

// The ampersand marks the access key and is part of the stored text, so moving one counts as a
// change. Ids run without gaps, and 1021 and 1027 have the same text on purpose of the comparison:
// each id is loaded by itself.
const Label kLabels[] = {
    {1003, "Configure Wi&Fi"},
    {1004, "Configure Wi&MAX"},
    {1005, "Configure &Ostrel Technology"},
    {1006, "&Turn Wireless On/Off"},
    {1007, "Wi&Fi On"},
    {1008, "Wi&MAX On"},
    {1009, "WiFi and WiMAX &On"},
    {1010, "WiFi and WiMAX O&ff"},
    {1011, "&Show Status"},
    {1012, "Wi&Fi Status Only"},
    {1013, "Wi&MAX Status Only"},
    {1014, "&Ostrel Status Only"},
    {1015, "&Automatic"},
    {1016, "&Connect WiFi"},
    {1017, "Connect WiMA&X"},
    {1018, "Ostrel &Technology"},
    {1019, "&Enable"},
    {1020, "&Disable"},
    {1021, "WiFi On, 802.11&a Off"},
    {1022, "Disconnect WiMAX"},
    {1023, "&Activate WiMAX"},
    {1024, "Co&nnect to Profile"},
    {1025, "Connect"},
    {1026, "Disconnect"},
    {1027, "WiFi On, 802.11&a Off"},
    {1028, "Activate"},
};

std::string LoadAnsiText(HMODULE module, UINT id) {
    char text[256] = {};
    // LoadStringA returns 0 for an id that has no string, which makes the result empty; the checks
    // on the neighbouring ids rely on this.
    int length = LoadStringA(module, id, text, sizeof text);
    return std::string(text, length);
}

// The flags decide what item means: an index with MF_BYPOSITION, a command id with MF_BYCOMMAND.
std::string MenuText(HMENU menu, UINT item, UINT flags) {
    char text[256] = {};
    int length = GetMenuStringA(menu, item, text, sizeof text, flags);
    return std::string(text, length);
}

// The submenu at the top level whose label is the given string, or NULL.
HMENU SubMenuNamed(HMENU menu, const std::string& name) {
    // A null menu has a count of -1, so the loop does not run. An item with the right label but no
    // submenu also gives NULL.
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (MenuText(menu, i, MF_BYPOSITION) == name) return GetSubMenu(menu, i);
    return nullptr;
}

std::string VersionString(const std::vector<BYTE>& info, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    // The block name joins language 0409 and code page 04B0, the pair that the version test finds
    // in the Translation entry.
    std::string path = std::string("\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return {};
    return value;
}
}  // namespace

TEST_F(RuvoTrayResources, StringTableHoldsTheExactEnglishLabels) {
    // 1028 - 1003 + 1 = 26, so a label dropped from the table is noticed.
    ASSERT_EQ(26u, ARRAYSIZE(kLabels)) << "ids 1003 to 1028";
    for (const Label& label : kLabels) EXPECT_EQ(label.text, LoadAnsiText(s_module, label.id)) << label.id;
    // Both neighbours fall into string blocks that exist (992-1007 and 1024-1039), so this checks
    // empty slots, not missing blocks.
    EXPECT_EQ("", LoadAnsiText(s_module, 1002));
    EXPECT_EQ("", LoadAnsiText(s_module, 1029));
}

TEST_F(RuvoTrayResources, EveryResourceIsUsEnglish) {
    struct Resource {
        LPCSTR type;
        UINT id;
    };
    // Strings are stored in blocks of 16, numbered id / 16 + 1: 1003 / 16 is 62, hence block 63,
    // and 1028 / 16 is 64, hence block 65.
    const Resource resources[] = {
        // The string blocks of ids 992-1007, 1008-1023 and 1024-1039.
        {RT_STRING, 63}, {RT_STRING, 64}, {RT_STRING, 65}, {RT_DIALOG, 103},
        {RT_MENU, 1001}, {RT_MENU, 1002}, {RT_VERSION, 1}, {RT_MANIFEST, 2},
    };
    for (const Resource& r : resources)
        EXPECT_FALSE(ResourceBytes(s_module, r.type, MAKEINTRESOURCEA(r.id), kUsEnglish).empty())
            << "type " << reinterpret_cast<UINT_PTR>(r.type) << " id " << r.id;
}

TEST_F(RuvoTrayResources, DialogTemplateIsTheHiddenTrayWindow) {
    ExpectTrayDialogTemplate(s_module, kUsEnglish, L"&Close");
    ExpectHiddenTrayWindow(s_module, L"&Close");
}

TEST_F(RuvoTrayResources, MenuTemplatesCarryTheCombinedMenuWithItsLabels) {
    struct Template {
        UINT id;
        const char* name;
        WORD version;  // 1: extended menu template, 0: standard one
    };
    const Template templates[] = {{1001, "CoexistTrayMenu_XP", 1}, {1002, "CoexistTrayMenu_Vista", 0}};
    // Pairs of a command id and the string id of its label. Labels that open a submenu are listed
    // apart in subMenus and are looked up by text.
    const std::pair<UINT, UINT> commandLabels[] = {
        {34786, 1003}, {36010, 1004}, {38010, 1005}, {34787, 1007}, {36101, 1008},
        {40110, 1009}, {40111, 1010}, {40112, 1012}, {40113, 1013}, {40114, 1014},
        {40115, 1015}, {38101, 1019}, {38102, 1020},
    };
    const UINT subMenus[] = {1006, 1011, 1018};

    for (const Template& t : templates) {
        SCOPED_TRACE(t.name);
        std::vector<BYTE> bytes = ResourceBytes(s_module, RT_MENU, MAKEINTRESOURCEA(t.id), kUsEnglish);
        // Guards the read of the first WORD below, which holds the template's version.
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(t.version, *reinterpret_cast<const WORD*>(bytes.data()));

        HMENU menu = LoadMenuA(s_module, MAKEINTRESOURCEA(t.id));
        ASSERT_NE(nullptr, menu);
        // The loaded menu is only a holder: its single item carries the template's name, and the
        // tray menu proper is the submenu below it.
        ASSERT_EQ(1, GetMenuItemCount(menu));
        EXPECT_EQ(t.name, MenuText(menu, 0, MF_BYPOSITION));
        HMENU tray = GetSubMenu(menu, 0);
        ASSERT_NE(nullptr, tray);
        // A lookup by command id also goes down into submenus, so the depth of a command does not
        // matter here.
        for (const auto& [command, label] : commandLabels)
            EXPECT_EQ(LoadAnsiText(s_module, label), MenuText(tray, command, MF_BYCOMMAND)) << command;
        for (UINT name : subMenus) EXPECT_NE(nullptr, SubMenuNamed(tray, LoadAnsiText(s_module, name))) << name;
        // Destroys the submenus too, so tray must not be destroyed separately or used after this.
        DestroyMenu(menu);
    }
}

TEST_F(RuvoTrayResources, VersionResourceDescribesADll) {
    char path[MAX_PATH] = {};
    // A bare name is resolved against the current folder, so the test has to run in the folder
    // that holds the DLL.
    ASSERT_NE(0u, GetFullPathNameA("RuvoTray.dll", MAX_PATH, path, nullptr));
    DWORD handle = 0;
    // A size of 0 means that no version data was found; the empty block is caught before it is
    // read.
    std::vector<BYTE> info(GetFileVersionInfoSizeA(path, &handle));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, static_cast<DWORD>(info.size()), info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The pointers that VerQueryValueA returns lead into info, which must stay alive and unchanged
    // while they are used.
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(VS_FFI_SIGNATURE, fixed->dwSignature);
    EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);
    EXPECT_EQ(static_cast<DWORD>(VOS__WINDOWS32), fixed->dwFileOS);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // Four bytes are exactly one pair of language and code page, so there is no second translation
    // to check.
    ASSERT_EQ(4u, length);
    EXPECT_EQ(0x0409, translation[0]);
    EXPECT_EQ(0x04B0, translation[1]);

    // VersionString gives an empty string for a missing entry, so this catches absent and blank
    // values alike.
    for (const char* name :
         {"FileDescription", "FileVersion", "InternalName", "OriginalFilename", "ProductName", "ProductVersion"})
        EXPECT_NE("", VersionString(info, name)) << name;
    EXPECT_EQ("RuvoTray.dll", VersionString(info, "OriginalFilename"));
}

TEST_F(RuvoTrayResources, ManifestIsEmpty) {
    std::vector<BYTE> bytes = ResourceBytes(s_module, RT_MANIFEST, MAKEINTRESOURCEA(2), kUsEnglish);
    std::string manifest(bytes.begin(), bytes.end());
    // Shows that a manifest was really read; with no bytes at all, the two checks for absent
    // elements below would pass too.
    EXPECT_NE(std::string::npos, manifest.find("manifestVersion=\"1.0\""));
    EXPECT_EQ(std::string::npos, manifest.find("dependency"));
    EXPECT_EQ(std::string::npos, manifest.find("trustInfo"));
}
