// The language operations that the module itself does not call: the
// installed language, the help and trace file names, the redraw.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <functional>
#include <string>
#include "IsolatedRegistry.h"
#include "LanguageInstallation.h"
#include "LoadResourceDLL.h"
#include "MachineValues.h"

namespace {
using LangAuxiliary = GermanInstallation;

// The expected result doubles as test data: the size checks derive the least accepted buffer size
// from its length, or from the file name after its last backslash.
struct NamedOperation {
    const char* name;
    std::function<HRESULT(CLoadResourceDLL&, char*, int)> call;
    const char* result;  // for the German code and the install folder C:\Ruvo\ (a path)
};

const NamedOperation kFileNames[] = {
    {"quenta help", [](CLoadResourceDLL& r, char* b, int s) { return r.GetQuentaHelpFileName(b, s); }, "quentaDEU.chm"},
    {"dornell help", [](CLoadResourceDLL& r, char* b, int s) { return r.GetDornellHelpFileName(b, s); }, "dornellDEU.chm"},
    {"trace database", [](CLoadResourceDLL& r, char* b, int s) { return r.GetTraceDbFileName(b, s); }, "TraceDEU.mdb"},
};

const NamedOperation kFilePaths[] = {
    {"quenta help", [](CLoadResourceDLL& r, char* b, int s) { return r.GetQuentaHelpFilePath(b, s); },
     "C:\\Ruvo\\Help\\quentaDEU.chm"},
    {"dornell help", [](CLoadResourceDLL& r, char* b, int s) { return r.GetDornellHelpFilePath(b, s); },
     "C:\\Ruvo\\Help\\dornellDEU.chm"},
};

// The buffer has one byte more than the operation is told about, and every byte starts as '#'.
// Returning all of it lets the caller see what was written, what was left alone and whether the
// byte past the end was touched.
std::string Call(const NamedOperation& operation, int size, HRESULT expected) {
    CLoadResourceDLL resources;
    std::string buffer(size + 1, '#');
    EXPECT_EQ(expected, operation.call(resources, &buffer[0], size)) << operation.name << ", size " << size;
    return buffer;
}

LONG SetInstalledLanguage(const void* data, DWORD size, DWORD type = REG_SZ) {
    return RegSetKeyValueA(HKEY_LOCAL_MACHINE, kCordavel, "InstalledLangShortString", type, data, size);
}
}  // namespace

// The comparison ignores case but needs the whole code: "AR" and "ARAB" do not count as Arabic.
// Null is a permitted argument and answers false.
TEST(LangCodes, OnlyArabicAndHebrewAreWrittenRightToLeft) {
    struct {
        const char* code;
        bool rtl;
    } const cases[] = {{"ARA", true}, {"HEB", true}, {"ara", true}, {"hEb", true}, {"ENU", false},
                       {"DEU", false}, {"AR", false}, {"ARAB", false}, {"", false}, {nullptr, false}};
    for (const auto& c : cases) EXPECT_EQ(c.rtl, CLoadResourceDLL::IsRtlLanguage(c.code)) << (c.code ? c.code : "NULL");
}

TEST_F(LangAuxiliary, FileNamesCarryTheLanguageCode) {
    // The limit is the same for all three names, 3 + 17 = 20 bytes, although "quentaDEU.chm" would
    // need only 14. At 19 the call fails and leaves an empty text, changing just the first byte;
    // at 0 it may write nothing at all.
    for (const NamedOperation& operation : kFileNames) {
        // The name must find room for the code and 17 bytes more.
        EXPECT_EQ(operation.result + std::string(1, '\0'), Call(operation, 20, S_OK).substr(0, std::strlen(operation.result) + 1));
        EXPECT_EQ(std::string(1, '\0') + std::string(19, '#'), Call(operation, 19, E_FAIL)) << operation.name;
        EXPECT_EQ(std::string(1, '#'), Call(operation, 0, E_FAIL)) << "no room even for the empty text";
        CLoadResourceDLL resources;
        EXPECT_EQ(E_FAIL, operation.call(resources, nullptr, 260));
    }
}

TEST_F(LangAuxiliary, HelpPathsLieInTheHelpFolderOfTheInstallation) {
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "InstallDir", "C:\\Ruvo\\"));
    for (const NamedOperation& operation : kFilePaths) {
        const std::string name = std::strrchr(operation.result, '\\') + 1;
        // The folder, the name and 9 bytes more.
        const int needed = static_cast<int>(std::strlen("C:\\Ruvo\\") + name.size()) + 9;
        EXPECT_EQ(std::string(operation.result), Call(operation, needed, S_OK).c_str());
        EXPECT_EQ(std::string(1, '\0') + std::string(needed - 2, '#'), Call(operation, needed - 2, E_FAIL).substr(0, needed - 1));
        EXPECT_EQ(std::string(1, '#'), Call(operation, 0, E_FAIL));
        CLoadResourceDLL resources;
        EXPECT_EQ(E_FAIL, operation.call(resources, nullptr, 260));
    }
    // With the install folder gone, even an ample buffer must give a failure and an empty text,
    // not a path without its beginning.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kWireless, "InstallDir"));
    for (const NamedOperation& operation : kFilePaths)
        EXPECT_EQ(std::string(1, '\0'), Call(operation, 260, E_FAIL).substr(0, 1)) << "no install folder";
}

TEST_F(LangAuxiliary, InstalledLanguageIsReadAsStored) {
    char code[8];
    EXPECT_EQ(E_FAIL, CLoadResourceDLL::GetInstalledLangShortString(code, sizeof code)) << "missing";
    // Four bytes are the three letters and the terminator, so a buffer of 4 is just enough and one
    // of 3 fails.
    ASSERT_EQ(ERROR_SUCCESS, SetInstalledLanguage("FRA", 4));
    std::memset(code, '#', sizeof code);
    EXPECT_EQ(S_OK, CLoadResourceDLL::GetInstalledLangShortString(code, 4));
    EXPECT_STREQ("FRA", code);
    EXPECT_EQ(E_FAIL, CLoadResourceDLL::GetInstalledLangShortString(code, 3));
    EXPECT_EQ(E_POINTER, CLoadResourceDLL::GetInstalledLangShortString(nullptr, 4));
}

// A text stored without its terminator must not be handed on unterminated,
// nor terminated past the buffer. Wine refuses a text value that leaves no
// room for a terminator ("more data") but answers a binary one whole, so only
// the binary rows fill the buffer exactly.
TEST_F(LangAuxiliary, InstalledLanguageIsAlwaysTerminatedWithinTheBuffer) {
    const struct {
        const char* stored;
        DWORD length;
        DWORD type;
        unsigned size;
        HRESULT result;
        const char* code;
    } cases[] = {
        {"HEBREW", 3, REG_SZ, 8, S_OK, "HEB"},
        {"HEBREW", 6, REG_SZ, 6, E_FAIL, ""},
        {"HEBREW", 3, REG_BINARY, 8, S_OK, "HEB"},
        {"FRA", 4, REG_BINARY, 4, S_OK, "FRA"},
        {"HEBR", 4, REG_BINARY, 4, E_FAIL, ""},
        {"HEBREW", 6, REG_BINARY, 6, E_FAIL, ""},
        {"HEBREW", 7, REG_BINARY, 6, E_FAIL, ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ERROR_SUCCESS, SetInstalledLanguage(c.stored, c.length, c.type));
        char code[9];
        std::memset(code, '#', sizeof code);
        const std::string row = std::string(c.stored) + ", " + std::to_string(c.length) +
                                (c.type == REG_SZ ? " bytes as text" : " bytes as binary") + ", size " +
                                std::to_string(c.size);
        EXPECT_EQ(c.result, CLoadResourceDLL::GetInstalledLangShortString(code, c.size)) << row;
        EXPECT_STREQ(c.code, code) << row;
        EXPECT_EQ('#', code[c.size]) << row << ": the byte after the buffer";
    }
}

class InstalledLanguageRedraw : public testing::Test {
protected:
    void SetUp() override {
        IsolatedRegistry::Instance().Clear();
        m_window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 80, 40, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_window);
        // Painting at once and then validating clears the update region left by creation. Without
        // this, Invalidated() could be true before the tested call ran.
        UpdateWindow(m_window);
        ValidateRect(m_window, nullptr);
    }
    void TearDown() override {
        DestroyWindow(m_window);
        IsolatedRegistry::Instance().Clear();
    }
    // With a null rectangle, GetUpdateRect only tells whether an update region exists; it does not
    // validate the window, so asking does not change the state.
    bool Invalidated() const { return GetUpdateRect(m_window, nullptr, FALSE) != FALSE; }

    HWND m_window = nullptr;
};

// S_OK does not mean that a redraw took place: German succeeds and leaves the window valid. The
// Arabic case has to come after the others, because nothing here validates the window again once
// it is invalidated. A null window is accepted even with a right-to-left language installed.
TEST_F(InstalledLanguageRedraw, OnlyARightToLeftInstallationRedraws) {
    EXPECT_EQ(E_FAIL, CLoadResourceDLL::RedrawIfInstalledLangRtl(m_window)) << "no installed language";
    EXPECT_FALSE(Invalidated());
    ASSERT_EQ(ERROR_SUCCESS, SetInstalledLanguage("DEU", 4));
    EXPECT_EQ(S_OK, CLoadResourceDLL::RedrawIfInstalledLangRtl(m_window));
    EXPECT_FALSE(Invalidated());
    ASSERT_EQ(ERROR_SUCCESS, SetInstalledLanguage("ara", 4));
    EXPECT_EQ(S_OK, CLoadResourceDLL::RedrawIfInstalledLangRtl(m_window));
    EXPECT_TRUE(Invalidated());
    EXPECT_EQ(S_OK, CLoadResourceDLL::RedrawIfInstalledLangRtl(nullptr));
}
