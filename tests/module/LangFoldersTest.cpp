// The folders read from the registry: the language folder and the install
// folder.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <functional>
#include <string>
#include "IsolatedRegistry.h"
#include "LoadResourceDLL.h"
#include "MachineValues.h"

namespace {
// Tells where a folder is stored, what the reader appends to it and how to read it, so that the
// same tests run over all the sources. The install folder is handed back as stored, hence its
// empty suffix.
struct FolderSource {
    const char* name;
    const char* key;
    const char* value;
    const char* suffix;
    std::function<HRESULT(char*, int)> read;
};

// GetInstallDir needs an object, unlike the static GetLangResourcesDir. At namespace scope the
// object can be used by the table's lambda without a capture.
CLoadResourceDLL g_resources;

const FolderSource kSources[] = {
    {"common language folder", kCordavel, "CommonDir", "LangResources\\",
     [](char* buf, int size) { return CLoadResourceDLL::GetLangResourcesDir(buf, size, TRUE); }},
    {"bin language folder", kWireless, "TalvexBinDir", "LangResources\\",
     [](char* buf, int size) { return CLoadResourceDLL::GetLangResourcesDir(buf, size, FALSE); }},
    {"install folder", kWireless, "InstallDir", "", [](char* buf, int size) { return g_resources.GetInstallDir(buf, size); }},
};

class LangFolders : public testing::Test {
protected:
    void SetUp() override { IsolatedRegistry::Instance().Clear(); }
    void TearDown() override { IsolatedRegistry::Instance().Clear(); }
};

// Fills size + 1 bytes with '#' and returns them all, so callers can check for untouched bytes and
// for a write past the stated size.
std::string Read(const FolderSource& source, int size, HRESULT expected) {
    std::string buffer(size + 1, '#');
    EXPECT_EQ(expected, source.read(&buffer[0], size)) << source.name << ", size " << size;
    return buffer;
}
}  // namespace

TEST_F(LangFolders, StoredFolderIsFollowedByItsSuffix) {
    for (const FolderSource& source : kSources) {
        ASSERT_EQ(ERROR_SUCCESS, SetMachineText(source.key, source.value, "X:\\Shared\\"));
        char folder[260] = {};
        EXPECT_EQ(S_OK, source.read(folder, sizeof folder)) << source.name;
        EXPECT_EQ(std::string("X:\\Shared\\") + source.suffix, folder) << source.name;
    }
}

// Neither folder stands in for the other: TRUE fails while only TalvexBinDir is stored, and FALSE
// still reads TalvexBinDir once CommonDir exists too.
TEST_F(LangFolders, OnlyTheChosenValueCounts) {
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kWireless, "TalvexBinDir", "X:\\Bin\\"));
    char folder[260] = {};
    EXPECT_EQ(E_FAIL, CLoadResourceDLL::GetLangResourcesDir(folder, sizeof folder, TRUE)) << "CommonDir is missing";
    ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kCordavel, "CommonDir", "Y:\\Common\\"));
    EXPECT_EQ(S_OK, CLoadResourceDLL::GetLangResourcesDir(folder, sizeof folder, FALSE));
    EXPECT_STREQ("X:\\Bin\\LangResources\\", folder);
}

TEST_F(LangFolders, MissingKeyOrValueFailsAndWritesNothing) {
    for (const FolderSource& source : kSources) {
        // The 261 characters are the 260 bytes offered and the guard byte; on failure not even an
        // empty text is written.
        EXPECT_EQ(std::string(261, '#'), Read(source, 260, E_FAIL)) << "no key";
        ASSERT_EQ(ERROR_SUCCESS, SetMachineText(source.key, "Other", "X:\\"));
        EXPECT_EQ(std::string(261, '#'), Read(source, 260, E_FAIL)) << "no value";
        // Two sources share the kWireless key. Without clearing, the key made for one would still
        // exist when the next checks the "no key" case.
        IsolatedRegistry::Instance().Clear();
    }
}

TEST_F(LangFolders, ResultIsWrittenOnlyWhenItFitsWithItsTerminator) {
    for (const FolderSource& source : kSources) {
        ASSERT_EQ(ERROR_SUCCESS, SetMachineText(source.key, source.value, "X:\\Shared\\"));
        const std::string expected = std::string("X:\\Shared\\") + source.suffix;
        // For a language folder this is 10 + 14 + 1 = 25 bytes, for the install folder 10 + 1 =
        // 11. One byte less must fail and leave the buffer as it was, while a null buffer gets
        // E_POINTER instead of E_FAIL.
        const int exact = static_cast<int>(expected.size()) + 1;
        EXPECT_EQ(expected + '\0' + '#', Read(source, exact, S_OK));
        EXPECT_EQ(std::string(exact, '#'), Read(source, exact - 1, E_FAIL));
        EXPECT_EQ(std::string(1, '#'), Read(source, 0, E_FAIL));
        EXPECT_EQ(E_POINTER, source.read(nullptr, 260)) << source.name;
    }
}

TEST_F(LangFolders, FolderTooLongForTheWorkingBufferFails) {
    // 1010 characters and "LangResources\" leave no room for the terminator
    // in 1024 bytes; 1009 just fit.
    for (size_t length : {1009u, 1010u}) {
        // The drive prefix and the final backslash make up the 4 characters taken off. With the 14
        // of the suffix, 1009 gives 1023 characters and fits, while 1010 gives 1024 and does not.
        // The caller's 2048 bytes are ample, so only the inner limit can cause the failure.
        const std::string folder = "C:\\" + std::string(length - 4, 'a') + "\\";
        ASSERT_EQ(ERROR_SUCCESS, SetMachineText(kCordavel, "CommonDir", folder));
        std::string buffer(2048, '#');
        const HRESULT result = CLoadResourceDLL::GetLangResourcesDir(&buffer[0], 2048, TRUE);
        EXPECT_EQ(length == 1009 ? S_OK : E_FAIL, result) << length;
        if (result == S_OK) {
            EXPECT_EQ(folder + "LangResources\\", std::string(buffer.c_str()));
        }
    }
}
