#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "InstalledFile.h"
#include "ScratchClaim.h"

// The harness itself: scratch names never repeat, and only what no live
// process claims is swept away.
namespace {
std::string TempFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends the path with a backslash, so callers append a folder name directly.
    return temp;
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

void CreateKey(const std::string& path) {
    HKEY key = nullptr;
    // ASSERT_EQ needs a void function and leaves only this helper; the calling test goes on.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key, nullptr));
    RegCloseKey(key);
}
}  // namespace

TEST(ScratchClaim, NamesAreUniqueAndStaleOnlyOnceReleased) {
    std::string released;
    {
        CScratchClaim first("probe");
        CScratchClaim second("probe");
        EXPECT_NE(first.Name(), second.Name());
        EXPECT_EQ(0u, first.Name().rfind("probe-" + std::to_string(GetCurrentProcessId()) + "-", 0));
        EXPECT_FALSE(CScratchClaim::IsStale(first.Name()));
        released = first.Name();
    }
    EXPECT_TRUE(CScratchClaim::IsStale(released));
}

// A crashed run's folder (a name of the old kind, made of the process id
// alone) goes; a live claim's stays, and so does a folder of another prefix.
TEST(ScratchClaim, StaleFoldersAreRemovedLiveOnesKept) {
    const std::string temp = TempFolder();
    CScratchClaim live("sweep");
    const std::string leftover = temp + "sweep-4242-1";
    const std::string other = temp + "unrelated-4242-1";
    for (const std::string& folder : {leftover, other, temp + live.Name()}) {
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    ASSERT_TRUE(CreateDirectoryA((leftover + "\\inner").c_str(), nullptr));

    CScratchClaim::RemoveStaleFolders(temp, "sweep");

    EXPECT_FALSE(FolderExists(leftover));
    EXPECT_TRUE(FolderExists(temp + live.Name()));
    EXPECT_TRUE(FolderExists(other));
    RemoveDirectoryA((temp + live.Name()).c_str());
    RemoveDirectoryA(other.c_str());
}

// A program on its way out has released its claim but still holds a library
// of its folder: the sweep takes what it can and returns.
TEST(ScratchClaim, AStaleFolderWithALoadedLibraryKeepsItAndTheSweepReturns) {
    const std::string temp = TempFolder();
    const std::string leftover = temp + "sweep-4242-2";
    ASSERT_TRUE(CreateDirectoryA(leftover.c_str(), nullptr));
    const std::string library = leftover + "\\OznyDEU.dll";
    const std::string other = leftover + "\\other.txt";
    ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\OznyDEU.dll").c_str(), library.c_str(), TRUE));
    ASSERT_TRUE(CopyFileA(library.c_str(), other.c_str(), TRUE));
    const HMODULE loaded = LoadLibraryExA(library.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(nullptr, loaded);

    CScratchClaim::RemoveStaleFolders(temp, "sweep");

    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(other.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(library.c_str())) << "a loaded library cannot go";
    FreeLibrary(loaded);
    CScratchClaim::RemoveStaleFolders(temp, "sweep");
    EXPECT_FALSE(FolderExists(leftover));
}

TEST(ScratchClaim, StaleKeysAreRemovedLiveOnesKept) {
    const std::string root = "Software\\RuvoTrayScratchProbe";
    CScratchClaim live("keys");
    CreateKey(root + "\\4242\\inner");
    CreateKey(root + "\\" + live.Name());

    CScratchClaim::RemoveStaleKeys(HKEY_CURRENT_USER, root);

    EXPECT_FALSE(KeyExists(root + "\\4242"));
    EXPECT_TRUE(KeyExists(root + "\\" + live.Name()));
    RegDeleteTreeA(HKEY_CURRENT_USER, root.c_str());
}
