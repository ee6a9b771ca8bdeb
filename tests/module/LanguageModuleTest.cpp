// The German language resource module: the module's strings and dialog
// template under the same ids, loadable without running any code.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ResourceModuleSupport.h"
#include "resource.h"

namespace {
const WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

struct GermanLabel {
    UINT id;
    const wchar_t* text;
};

const GermanLabel kGermanLabels[] = {
    {IDS_CONFIGURE_WIFI, L"Wi&Fi konfigurieren"},
    {IDS_CONFIGURE_WIMAX, L"Wi&MAX konfigurieren"},
    {IDS_CONFIGURE_PAN, L"&Ostrel Technology konfigurieren"},
    {IDS_TURN_WIRELESS_ON_OFF, L"&Drahtlos ein/aus"},
    {IDS_WIFI_ON, L"Wi&Fi ein"},
    {IDS_WIMAX_ON, L"Wi&MAX ein"},
    {IDS_WIFI_WIMAX_ON, L"WiFi und WiMAX &ein"},
    {IDS_WIFI_WIMAX_OFF, L"WiFi und WiMAX a&us"},
    {IDS_SHOW_STATUS, L"Status &anzeigen"},
    {IDS_WIFI_STATUS_ONLY, L"Nur Wi&Fi-Status"},
    {IDS_WIMAX_STATUS_ONLY, L"Nur Wi&MAX-Status"},
    {IDS_PAN_STATUS_ONLY, L"Nur &Ostrel-Status"},
    {IDS_AUTOMATIC, L"A&utomatisch"},
    {IDS_CONNECT_WIFI, L"WiFi &verbinden"},
    {IDS_CONNECT_WIMAX, L"WiMA&X verbinden"},
    {IDS_PAN_SUBMENU, L"Ostrel-&Technologie"},
    {IDS_PAN_ENABLE, L"&Aktivieren"},
    {IDS_PAN_DISABLE, L"&Deaktivieren"},
    {IDS_WIFI_ON_11A_OFF, L"WiFi ein, 802.11&a aus"},
    {IDS_DISCONNECT_WIMAX, L"WiMAX trennen"},
    {IDS_ACTIVATE_WIMAX, L"WiMAX &aktivieren"},
    {IDS_WIFI_CONNECT_LABEL, L"Mit &Profil verbinden"},
    {IDS_WIMAX_CONNECT_LABEL, L"Verbinden"},
    {IDS_WIMAX_DISCONNECT_LABEL, L"Trennen"},
    {IDS_WIFI_11A_LABEL, L"WiFi ein, 802.11&a aus"},
    {IDS_WIMAX_ACTIVATE_LABEL, L"Aktivieren"},
};

const wchar_t kGermanClose[] = L"&Schlie\u00DFen";

class LanguageModule : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_german = LoadResourceModule("OznyDEU.dll");
        s_english = LoadResourceModule("RuvoTray.dll");
    }
    static void TearDownTestSuite() {
        FreeLibrary(s_german);
        FreeLibrary(s_english);
    }
    void SetUp() override {
        ASSERT_NE(nullptr, s_german) << "OznyDEU.dll not found beside the test";
        ASSERT_NE(nullptr, s_english) << "RuvoTray.dll not found beside the test";
    }

    static HMODULE s_german;
    static HMODULE s_english;
};
HMODULE LanguageModule::s_german = nullptr;
HMODULE LanguageModule::s_english = nullptr;
}  // namespace

TEST_F(LanguageModule, GermanStringsReplaceTheEnglishOnesUnderTheSameIds) {
    ASSERT_EQ(26u, ARRAYSIZE(kGermanLabels)) << "ids 1003 to 1028";
    for (const GermanLabel& label : kGermanLabels) {
        EXPECT_EQ(label.text, LoadText(s_german, label.id)) << label.id;
        EXPECT_NE(LoadText(s_english, label.id), LoadText(s_german, label.id)) << label.id;
    }
    for (UINT block : {IDS_CONFIGURE_WIFI / 16 + 1, IDS_WIFI_ON / 16 + 1, IDS_WIMAX_ACTIVATE_LABEL / 16 + 1})
        EXPECT_FALSE(ResourceBytes(s_german, RT_STRING, MAKEINTRESOURCEA(block), kGerman).empty()) << block;
}

TEST_F(LanguageModule, GermanDialogKeepsTheTemplateAndItsSize) {
    ExpectTrayDialogTemplate(s_german, kGerman, kGermanClose);
    ExpectHiddenTrayWindow(s_german, kGermanClose);
}

// The module loads the library with LoadLibraryA; it holds no code to run.
TEST_F(LanguageModule, LoadsAsALibraryWithoutAnEntryPoint) {
    HMODULE library = LoadLibraryA("OznyDEU.dll");
    ASSERT_NE(nullptr, library);
    const BYTE* image = reinterpret_cast<const BYTE*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image + dos->e_lfanew);
    EXPECT_EQ(0u, nt->OptionalHeader.AddressOfEntryPoint);
    EXPECT_EQ(IMAGE_FILE_DLL, nt->FileHeader.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(kGermanLabels[0].text, LoadText(library, kGermanLabels[0].id));
    FreeLibrary(library);
}
