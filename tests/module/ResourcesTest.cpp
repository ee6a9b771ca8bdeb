// The resources built into RuvoTray.dll, read as its host and its code do.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ResourceModuleSupport.h"
#include "resource.h"

namespace {
const WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

class ModuleResources : public testing::Test {
protected:
    static void SetUpTestSuite() { s_module = LoadResourceModule("RuvoTray.dll"); }
    static void TearDownTestSuite() { FreeLibrary(s_module); }
    void SetUp() override { ASSERT_NE(nullptr, s_module) << "RuvoTray.dll not found beside the test"; }

    static HMODULE s_module;
};
HMODULE ModuleResources::s_module = nullptr;

struct Label {
    UINT id;
    const char* text;
};

const Label kLabels[] = {
    {IDS_CONFIGURE_WIFI, "Configure Wi&Fi"},
    {IDS_CONFIGURE_WIMAX, "Configure Wi&MAX"},
    {IDS_CONFIGURE_PAN, "Configure &Ostrel Technology"},
    {IDS_TURN_WIRELESS_ON_OFF, "&Turn Wireless On/Off"},
    {IDS_WIFI_ON, "Wi&Fi On"},
    {IDS_WIMAX_ON, "Wi&MAX On"},
    {IDS_WIFI_WIMAX_ON, "WiFi and WiMAX &On"},
    {IDS_WIFI_WIMAX_OFF, "WiFi and WiMAX O&ff"},
    {IDS_SHOW_STATUS, "&Show Status"},
    {IDS_WIFI_STATUS_ONLY, "Wi&Fi Status Only"},
    {IDS_WIMAX_STATUS_ONLY, "Wi&MAX Status Only"},
    {IDS_PAN_STATUS_ONLY, "&Ostrel Status Only"},
    {IDS_AUTOMATIC, "&Automatic"},
    {IDS_CONNECT_WIFI, "&Connect WiFi"},
    {IDS_CONNECT_WIMAX, "Connect WiMA&X"},
    {IDS_PAN_SUBMENU, "Ostrel &Technology"},
    {IDS_PAN_ENABLE, "&Enable"},
    {IDS_PAN_DISABLE, "&Disable"},
    {IDS_WIFI_ON_11A_OFF, "WiFi On, 802.11&a Off"},
    {IDS_DISCONNECT_WIMAX, "Disconnect WiMAX"},
    {IDS_ACTIVATE_WIMAX, "&Activate WiMAX"},
    {IDS_WIFI_CONNECT_LABEL, "Co&nnect to Profile"},
    {IDS_WIMAX_CONNECT_LABEL, "Connect"},
    {IDS_WIMAX_DISCONNECT_LABEL, "Disconnect"},
    {IDS_WIFI_11A_LABEL, "WiFi On, 802.11&a Off"},
    {IDS_WIMAX_ACTIVATE_LABEL, "Activate"},
};

std::string LoadAnsiText(HMODULE module, UINT id) {
    char text[256] = {};
    int length = LoadStringA(module, id, text, sizeof text);
    return std::string(text, length);
}

std::string MenuText(HMENU menu, UINT item, UINT flags) {
    char text[256] = {};
    int length = GetMenuStringA(menu, item, text, sizeof text, flags);
    return std::string(text, length);
}

// The submenu at the top level whose label is the given string, or NULL.
HMENU SubMenuNamed(HMENU menu, const std::string& name) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (MenuText(menu, i, MF_BYPOSITION) == name) return GetSubMenu(menu, i);
    return nullptr;
}

std::string VersionString(const std::vector<BYTE>& info, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    std::string path = std::string("\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return {};
    return value;
}
}  // namespace

TEST_F(ModuleResources, StringTableHoldsTheExactEnglishLabels) {
    ASSERT_EQ(26u, ARRAYSIZE(kLabels)) << "ids 1003 to 1028";
    for (const Label& label : kLabels) EXPECT_EQ(label.text, LoadAnsiText(s_module, label.id)) << label.id;
    EXPECT_EQ("", LoadAnsiText(s_module, IDS_CONFIGURE_WIFI - 1));
    EXPECT_EQ("", LoadAnsiText(s_module, IDS_WIMAX_ACTIVATE_LABEL + 1));
}

TEST_F(ModuleResources, EveryResourceIsUsEnglish) {
    struct Resource {
        LPCSTR type;
        UINT id;
    };
    const Resource resources[] = {
        {RT_STRING, IDS_CONFIGURE_WIFI / 16 + 1}, {RT_STRING, IDS_WIFI_ON / 16 + 1},
        {RT_STRING, IDS_WIMAX_ACTIVATE_LABEL / 16 + 1}, {RT_DIALOG, IDD_COMBINED_TRAY},
        {RT_MENU, IDR_TRAYMENU_XP}, {RT_MENU, IDR_TRAYMENU_VISTA},
        {RT_VERSION, 1}, {RT_MANIFEST, 2},
    };
    for (const Resource& r : resources)
        EXPECT_FALSE(ResourceBytes(s_module, r.type, MAKEINTRESOURCEA(r.id), kUsEnglish).empty())
            << "type " << reinterpret_cast<UINT_PTR>(r.type) << " id " << r.id;
}

TEST_F(ModuleResources, DialogTemplateIsTheHiddenTrayWindow) {
    ExpectTrayDialogTemplate(s_module, kUsEnglish, L"&Close");
    ExpectHiddenTrayWindow(s_module, L"&Close");
}

TEST_F(ModuleResources, MenuTemplatesCarryTheCombinedMenuWithItsLabels) {
    struct Template {
        UINT id;
        const char* name;
        WORD version;  // 1: extended menu template, 0: standard one
    };
    const Template templates[] = {{IDR_TRAYMENU_XP, "CoexistTrayMenu_XP", 1},
                                  {IDR_TRAYMENU_VISTA, "CoexistTrayMenu_Vista", 0}};
    const std::pair<UINT, UINT> commandLabels[] = {
        {ID_CONFIGURE_WIFI, IDS_CONFIGURE_WIFI},     {ID_CONFIGURE_WIMAX, IDS_CONFIGURE_WIMAX},
        {ID_CONFIGURE_PAN, IDS_CONFIGURE_PAN},       {ID_WIFI_ON, IDS_WIFI_ON},
        {ID_WIMAX_ON, IDS_WIMAX_ON},                 {ID_WIFI_WIMAX_ON, IDS_WIFI_WIMAX_ON},
        {ID_WIFI_WIMAX_OFF, IDS_WIFI_WIMAX_OFF},     {ID_SHOW_WIFI_STATUS, IDS_WIFI_STATUS_ONLY},
        {ID_SHOW_WIMAX_STATUS, IDS_WIMAX_STATUS_ONLY}, {ID_SHOW_PAN_STATUS, IDS_PAN_STATUS_ONLY},
        {ID_SHOW_STATUS_AUTO, IDS_AUTOMATIC},        {ID_PAN_ENABLE, IDS_PAN_ENABLE},
        {ID_PAN_DISABLE, IDS_PAN_DISABLE},
    };
    const UINT subMenus[] = {IDS_TURN_WIRELESS_ON_OFF, IDS_SHOW_STATUS, IDS_PAN_SUBMENU};

    for (const Template& t : templates) {
        SCOPED_TRACE(t.name);
        std::vector<BYTE> bytes = ResourceBytes(s_module, RT_MENU, MAKEINTRESOURCEA(t.id), kUsEnglish);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(t.version, *reinterpret_cast<const WORD*>(bytes.data()));

        HMENU menu = LoadMenuA(s_module, MAKEINTRESOURCEA(t.id));
        ASSERT_NE(nullptr, menu);
        ASSERT_EQ(1, GetMenuItemCount(menu));
        EXPECT_EQ(t.name, MenuText(menu, 0, MF_BYPOSITION));
        HMENU tray = GetSubMenu(menu, 0);
        ASSERT_NE(nullptr, tray);
        for (const auto& [command, label] : commandLabels)
            EXPECT_EQ(LoadAnsiText(s_module, label), MenuText(tray, command, MF_BYCOMMAND)) << command;
        for (UINT name : subMenus) EXPECT_NE(nullptr, SubMenuNamed(tray, LoadAnsiText(s_module, name))) << name;
        DestroyMenu(menu);
    }
}

TEST_F(ModuleResources, VersionResourceDescribesADll) {
    char path[MAX_PATH] = {};
    ASSERT_NE(0u, GetFullPathNameA("RuvoTray.dll", MAX_PATH, path, nullptr));
    DWORD handle = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeA(path, &handle));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, static_cast<DWORD>(info.size()), info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(VS_FFI_SIGNATURE, fixed->dwSignature);
    EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);
    EXPECT_EQ(static_cast<DWORD>(VOS__WINDOWS32), fixed->dwFileOS);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_EQ(4u, length);
    EXPECT_EQ(0x0409, translation[0]);
    EXPECT_EQ(0x04B0, translation[1]);

    for (const char* name :
         {"FileDescription", "FileVersion", "InternalName", "OriginalFilename", "ProductName", "ProductVersion"})
        EXPECT_NE("", VersionString(info, name)) << name;
    EXPECT_EQ("RuvoTray.dll", VersionString(info, "OriginalFilename"));
}

TEST_F(ModuleResources, ManifestIsEmpty) {
    std::vector<BYTE> bytes = ResourceBytes(s_module, RT_MANIFEST, MAKEINTRESOURCEA(2), kUsEnglish);
    std::string manifest(bytes.begin(), bytes.end());
    EXPECT_NE(std::string::npos, manifest.find("manifestVersion=\"1.0\""));
    EXPECT_EQ(std::string::npos, manifest.find("dependency"));
    EXPECT_EQ(std::string::npos, manifest.find("trustInfo"));
}
