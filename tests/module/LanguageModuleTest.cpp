// The German language resource module: the module's strings and dialog
// template under the same ids, loadable without running any code.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ResourceModuleSupport.h"

namespace {
const WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

struct GermanLabel {
    UINT id;
    const wchar_t* text;
};

const GermanLabel kGermanLabels[] = {
    {1003, L"Wi&Fi konfigurieren"},
    {1004, L"Wi&MAX konfigurieren"},
    {1005, L"&Ostrel Technology konfigurieren"},
    {1006, L"&Drahtlos ein/aus"},
    {1007, L"Wi&Fi ein"},
    {1008, L"Wi&MAX ein"},
    {1009, L"WiFi und WiMAX &ein"},
    {1010, L"WiFi und WiMAX a&us"},
    {1011, L"Status &anzeigen"},
    {1012, L"Nur Wi&Fi-Status"},
    {1013, L"Nur Wi&MAX-Status"},
    {1014, L"Nur &Ostrel-Status"},
    {1015, L"A&utomatisch"},
    {1016, L"WiFi &verbinden"},
    {1017, L"WiMA&X verbinden"},
    {1018, L"Ostrel-&Technologie"},
    {1019, L"&Aktivieren"},
    {1020, L"&Deaktivieren"},
    {1021, L"WiFi ein, 802.11&a aus"},
    {1022, L"WiMAX trennen"},
    {1023, L"WiMAX &aktivieren"},
    {1024, L"Mit &Profil verbinden"},
    {1025, L"Verbinden"},
    {1026, L"Trennen"},
    {1027, L"WiFi ein, 802.11&a aus"},
    {1028, L"Aktivieren"},
};

// The sharp s is an escape, so the text does not depend on the encoding in which the compiler
// reads the source.
const wchar_t kGermanClose[] = L"&Schlie\u00DFen";

class LanguageModule : public testing::Test {
protected:
    // Both modules are loaded once and shared by the tests of the suite. A failed load leaves a
    // null handle, which SetUp then reports for each test before its body runs.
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

// Strings are stored in blocks of 16, and an id lies in block id / 16 + 1: 1003 / 16 is 62, so
// block 63, and 1028 / 16 is 64, so block 65.
TEST_F(LanguageModule, GermanStringsReplaceTheEnglishOnesUnderTheSameIds) {
    // 1028 - 1003 + 1 = 26. A row lost from the table would otherwise shorten the loop without
    // failing the test.
    ASSERT_EQ(26u, ARRAYSIZE(kGermanLabels)) << "ids 1003 to 1028";
    for (const GermanLabel& label : kGermanLabels) {
        EXPECT_EQ(label.text, LoadText(s_german, label.id)) << label.id;
        // Catches a label that was left in English, even if the table above held the same English
        // text.
        EXPECT_NE(LoadText(s_english, label.id), LoadText(s_german, label.id)) << label.id;
    }
    // The string blocks of ids 992-1007, 1008-1023 and 1024-1039.
    for (UINT block : {63, 64, 65})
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
    // The handle of a library loaded this way is the address of its image, so the headers can be
    // read from memory. The DOS header at the start gives the offset of the NT headers in
    // e_lfanew.
    const BYTE* image = reinterpret_cast<const BYTE*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image + dos->e_lfanew);
    // With an entry point of 0 the loader has no start-up function to call in the library.
    EXPECT_EQ(0u, nt->OptionalHeader.AddressOfEntryPoint);
    EXPECT_EQ(IMAGE_FILE_DLL, nt->FileHeader.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(kGermanLabels[0].text, LoadText(library, kGermanLabels[0].id));
    FreeLibrary(library);
}
