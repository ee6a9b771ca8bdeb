// Runs in a folder without Halvorn.dll: the program still starts, and every
// CRegApi operation fails like a missing key instead of raising the delay-load
// exception.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>
#include "AllocationCounter.h"
#include "RegApi.h"

namespace {
const char kKey[] = "SOFTWARE\\KOVRA\\BindingTest";

bool ValueExists(const char* name) {
    // Without buffers the call only reports whether the value is there, whatever its type.
    return RegGetValueA(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The libraries that the loader must find before a module can load.
std::vector<std::string> LoadTimeImports(const char* path) {
    // This flag maps the file with its sections at their virtual addresses, but runs no code and
    // loads none of its imports. Offsets from the headers can therefore be added to the base
    // address.
    HMODULE image = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!image) return {};
    // The handle of a resource-only mapping carries flags in its low bits.
    const BYTE* base = reinterpret_cast<const BYTE*>(reinterpret_cast<UINT_PTR>(image) & ~UINT_PTR(3));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    // Delay-loaded libraries are listed in a directory of their own, so a library bound at its
    // first call does not appear here.
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    // An entry with Name 0 ends the table. A directory address of 0 means there is no table, and
    // the loop must not read the image's own header as an entry.
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         directory.VirtualAddress && entry->Name; ++entry)
        names.push_back(reinterpret_cast<const char*>(base + entry->Name));
    FreeLibrary(image);
    return names;
}

// Deletes through the object's table, as a caller holding only the pointer does.
__attribute__((noinline)) void DeleteThroughPointer(CRegApi* volatile object) {
    // The volatile parameter and the ban on inlining keep the compiler from working out the
    // object's type and calling the destructor directly.
    delete object;
}
}  // namespace

class MissingRegistryLibrary : public testing::Test {
protected:
    void SetUp() override {
        // A real load goes through the whole search order, while GetModuleHandleA would only find
        // a library already loaded. It is freed before the assertion, which may leave the
        // function.
        HMODULE library = LoadLibraryA("Halvorn.dll");
        if (library) FreeLibrary(library);
        ASSERT_EQ(nullptr, library) << "Halvorn.dll must be out of reach of this program";
    }
};

TEST_F(MissingRegistryLibrary, EveryOperationFailsAndTouchesNothing) {
    // The key and both values exist, written directly through the Windows API, so the failures
    // below cannot come from missing data.
    const DWORD stored = 41;
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Number", REG_DWORD, &stored, sizeof stored));
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Text", REG_SZ, "abc", 4));

    CRegApi registry;
    EXPECT_NE(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    // The start values 0x77, 0x5A and the X-filled buffer are there to show that a failed call
    // leaves its output arguments alone.
    unsigned long disposition = 0x77;
    EXPECT_NE(0, registry.CreateKey(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, disposition));
    EXPECT_EQ(0x77u, disposition);

    long number = 0x5A;
    EXPECT_NE(0, registry.QueryValue("Number", number));
    EXPECT_EQ(0x5A, number);
    char text[8];
    std::memset(text, 'X', sizeof text);
    unsigned long size = sizeof text;
    EXPECT_NE(0, registry.QueryValue("Text", text, size));
    EXPECT_EQ(sizeof text, size);
    EXPECT_EQ(std::string(sizeof text, 'X'), std::string(text, sizeof text));

    EXPECT_NE(0, registry.SetValue("Written", 1L));
    EXPECT_NE(0, registry.SetValue("Written", REG_SZ, "text"));
    // Checked past CRegApi, whose own answer would be a failure in any case.
    EXPECT_FALSE(ValueExists("Written"));
    EXPECT_NE(0, registry.CloseKey());
    EXPECT_EQ(nullptr, GetModuleHandleA("Halvorn.dll"));
}

TEST_F(MissingRegistryLibrary, UnboundObjectsAreSafeToDestroy) {
    { CRegApi onStack; }

    CRegApi* onHeap = new CRegApi;
    DeleteThroughPointer(onHeap);
    EXPECT_EQ(static_cast<void*>(onHeap), AllocationCounter::LastFreed()) << "the deleting destructor frees the object";
}

TEST_F(MissingRegistryLibrary, TheModuleBindsTheLibraryOnlyAtItsFirstCall) {
    std::vector<std::string> imports = LoadTimeImports("..\\RuvoTray.dll");
    // LoadTimeImports also returns an empty list when the file cannot be mapped, and the loop
    // below would then pass without checking a name.
    ASSERT_FALSE(imports.empty()) << "RuvoTray.dll not found in the folder above";
    // Library names are compared without regard to case, as the Windows loader does.
    for (const std::string& name : imports) EXPECT_NE(0, lstrcmpiA(name.c_str(), "Halvorn.dll"));
}
