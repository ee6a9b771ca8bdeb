/*
 * Gives each test an empty registry and a scratch folder, and undoes afterwards what the test
 * changed. Install fills both and records the code, which tells TearDown which libraries to
 * unload.
 */
#include "LanguageInstallation.h"
#include "IsolatedRegistry.h"
#include "MachineValues.h"
#include "ModuleState.h"

void LanguageInstallation::SetUp() {
    IsolatedRegistry::Instance().Clear();
    m_ownResources = AfxGetResourceHandle();
}

void LanguageInstallation::TearDown() {
    // The handle goes back before the libraries are unloaded, so it does not name one that is
    // gone.
    AfxSetResourceHandle(m_ownResources);
    // The German library also where a test failed by loading it from elsewhere.
    Unload("OznyDEU.dll");
    // Windows does not delete the file of a loaded library, so RemoveAll has to come after this.
    for (const std::string& code : m_codes) Unload(("Ozny" + code + ".dll").c_str());
    EXPECT_TRUE(m_common.RemoveAll());
    IsolatedRegistry::Instance().Clear();
}

void LanguageInstallation::Install(const std::string& code) {
    m_codes.push_back(code);
    ASSERT_TRUE(m_common.Place(TestFolder() + "OznyDEU.dll", "LangResources\\" + code + "\\Ozny" + code + ".dll"));
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kCordavel, "CommonDir", Root()));
}

std::string LanguageInstallation::LibraryPath(const std::string& code) const {
    return Root() + "LangResources\\" + code + "\\Ozny" + code + ".dll";
}

void GermanInstallation::SetUp() {
    LanguageInstallation::SetUp();
    ASSERT_EQ(0x0407, GetUserDefaultUILanguage()) << "run with LC_ALL=de_DE.UTF-8";
}

std::string LoadAnsiString(HINSTANCE module, UINT id) {
    char text[256] = {};
    const int length = LoadStringA(module, id, text, sizeof text);
    // A missing id gives length 0 and so an empty string.
    return std::string(text, length > 0 ? length : 0);
}
