/*
 * Drives CRegApi on one key under HKEY_CURRENT_USER and uses plain Win32 registry calls as the
 * independent witness: PutRaw plants values for the class to read or refuse, and RawType reports
 * what it stored. The registry is cleared before each test, so a test first creates whatever it
 * needs. Outputs and the kKeyedOperations table carry the recurring check that a failing call
 * returns nonzero and leaves its output arguments alone.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <functional>
#include <string>
#include "IsolatedRegistry.h"
#include "RegApi.h"

namespace {
const char kKey[] = "SOFTWARE\\KOVRA\\RegApiTest";
// None of the texts read into an Outputs buffer contains this letter, so a byte that differs from
// it was written by the call under test.
const char kSentinel = 'X';

class RegApiTest : public testing::Test {
protected:
    void SetUp() override { IsolatedRegistry::Instance().Clear(); }

    // Stores a value as given, bypassing the library.
    static void PutRaw(const char* name, DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        // RegCreateKeyExA opens the key if it is already there, so repeated calls gather several
        // values under one key. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                                 nullptr, &key, nullptr));
        // The size is stored as passed, which lets a test keep a string without its terminator:
        // "abcde" with size 5.
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size));
        RegCloseKey(key);
    }

    // Asks for the type alone, with no data buffer. RRF_NOEXPAND makes an expandable string count
    // as stored, as REG_EXPAND_SZ.
    static DWORD RawType(const char* name) {
        DWORD type = REG_NONE;
        EXPECT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY | RRF_NOEXPAND,
                                              &type, nullptr, nullptr));
        return type;
    }

    // The four bytes are the little-endian DWORD 1, the number that the tests expect from
    // "Existing".
    static void CreateTestKey() { PutRaw("Existing", REG_DWORD, "\1\0\0\0", 4); }
};

// Output arguments preset to recognisable values: after a failed call the number must still be
// 0x5A5A, the text all sentinels and the size 16.
struct Outputs {
    long number = 0x5A5A;
    char text[16];
    unsigned long size = sizeof text;
    Outputs() { std::memset(text, kSentinel, sizeof text); }

    bool TextUntouched() const {
        for (char c : text)
            if (c != kSentinel) return false;
        return size == sizeof text;
    }
};

// Every operation that needs an open key, with what it must leave alone.
struct KeyedOperation {
    const char* name;
    std::function<long(CRegApi&, Outputs&)> call;
};

// The reads use "Existing" and the writes use "Written", so that a write that got through can be
// found afterwards under a name of its own.
const KeyedOperation kKeyedOperations[] = {
    {"QueryValue number", [](CRegApi& r, Outputs& o) { return r.QueryValue("Existing", o.number); }},
    {"QueryValue text", [](CRegApi& r, Outputs& o) { return r.QueryValue("Existing", o.text, o.size); }},
    {"SetValue number", [](CRegApi& r, Outputs&) { return r.SetValue("Written", 7L); }},
    {"SetValue text", [](CRegApi& r, Outputs&) { return r.SetValue("Written", REG_SZ, "text"); }},
};

// Expects a registry object with no open key, and no "Written" value from earlier in the test. The
// final raw lookup also fails when the whole key is missing, so the check works whether or not
// kKey exists.
void ExpectEveryKeyedOperationFails(CRegApi& registry) {
    for (const KeyedOperation& operation : kKeyedOperations) {
        // Fresh for each operation, so a stray write is blamed on the operation that made it.
        Outputs outputs;
        EXPECT_NE(0, operation.call(registry, outputs)) << operation.name;
        EXPECT_EQ(0x5A5A, outputs.number) << operation.name;
        EXPECT_TRUE(outputs.TextUntouched()) << operation.name;
    }
    EXPECT_NE(ERROR_SUCCESS, RegGetValueA(HKEY_CURRENT_USER, kKey, "Written", RRF_RT_ANY, nullptr, nullptr,
                                          nullptr))
        << "nothing was written";
}

// Wine answers GetProcessHandleCount with 0, so the handle table is probed.
DWORD HandleCount() {
    DWORD count = 0;
    // Handle values are multiples of four, and GetHandleInformation succeeds only on an open one.
    // The count covers the whole process below 0x4000, so only the difference between two counts
    // means anything.
    for (UINT_PTR value = 4; value < 0x4000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}
}  // namespace

TEST_F(RegApiTest, OpenKeyOpensOnlyAnExistingKeyWithTheGivenAccess) {
    CRegApi registry;
    EXPECT_NE(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    // The failed open must neither create the key nor leave the object usable.
    ExpectEveryKeyedOperationFails(registry);

    CreateTestKey();
    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    long number = 0;
    EXPECT_EQ(0, registry.QueryValue("Existing", number));
    EXPECT_EQ(1, number);
    EXPECT_NE(0, registry.SetValue("Written", 2L)) << "a key opened for reading takes no write";

    // Opens again without CloseKey: the object must swap its read-only key for the writable one,
    // or the write below would still fail.
    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_WRITE));
    EXPECT_EQ(0, registry.SetValue("Written", 2L));
}

TEST_F(RegApiTest, CreateKeyCreatesAMissingKeyAndOpensAnExistingOne) {
    CRegApi registry;
    unsigned long disposition = 0;
    ASSERT_EQ(0, registry.CreateKey(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, disposition));
    EXPECT_EQ(static_cast<unsigned long>(REG_CREATED_NEW_KEY), disposition);
    EXPECT_EQ(0, registry.SetValue("Written", 3L));

    // The second call must open the key and keep its contents, which reading back the 3 written
    // before it proves.
    ASSERT_EQ(0, registry.CreateKey(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, disposition));
    EXPECT_EQ(static_cast<unsigned long>(REG_OPENED_EXISTING_KEY), disposition);
    long number = 0;
    EXPECT_EQ(0, registry.QueryValue("Written", number));
    EXPECT_EQ(3, number);
}

TEST_F(RegApiTest, ValuesRoundTripWithTheirRegistryTypes) {
    CRegApi registry;
    unsigned long disposition = 0;
    ASSERT_EQ(0, registry.CreateKey(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, disposition));
    // A negative number shows that the sign survives the unsigned DWORD: -2 is stored as
    // 0xFFFFFFFE and read back as -2.
    ASSERT_EQ(0, registry.SetValue("Number", -2L));
    ASSERT_EQ(0, registry.SetValue("Text", REG_SZ, "Cordavel"));
    ASSERT_EQ(0, registry.SetValue("Expandable", REG_EXPAND_SZ, "%TEMP%\\x"));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), RawType("Number"));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), RawType("Text"));
    EXPECT_EQ(static_cast<DWORD>(REG_EXPAND_SZ), RawType("Expandable"));

    long number = 0;
    EXPECT_EQ(0, registry.QueryValue("Number", number));
    EXPECT_EQ(-2, number);

    char text[260] = {};
    unsigned long size = 259;
    EXPECT_EQ(0, registry.QueryValue("Text", text, size));
    EXPECT_STREQ("Cordavel", text);
    // Eight letters and the terminator.
    EXPECT_EQ(9u, size);

    // The size is both input and output: the read above left 9 in it, so the capacity has to be
    // set again.
    size = 259;
    EXPECT_EQ(0, registry.QueryValue("Expandable", text, size));
    EXPECT_STREQ("%TEMP%\\x", text) << "read as stored, not expanded";
}

TEST_F(RegApiTest, MissingOrWronglyTypedValuesFailAndLeaveTheOutputs) {
    const BYTE eightBytes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    PutRaw("Sz", REG_SZ, "1", 2);
    PutRaw("Dword", REG_DWORD, eightBytes, 4);
    // Same four bytes as a DWORD of 1, so only the type can make the number read fail.
    PutRaw("Binary4", REG_BINARY, eightBytes, 4);
    PutRaw("Qword", REG_QWORD, eightBytes, 8);
    // The literal's own terminator is the fifth byte and gives the list its closing second NUL.
    PutRaw("MultiSz", REG_MULTI_SZ, "a\0b\0", 5);
    PutRaw("Binary", REG_BINARY, "text", 5);

    struct Case {
        const char* value;
        bool asNumber;
    };
    const Case cases[] = {
        {"Missing", true}, {"Sz", true},     {"Binary4", true}, {"Qword", true},
        {"Missing", false}, {"Dword", false}, {"MultiSz", false}, {"Binary", false},
    };
    CRegApi registry;
    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    for (const Case& c : cases) {
        Outputs outputs;
        long result = c.asNumber ? registry.QueryValue(c.value, outputs.number)
                                 : registry.QueryValue(c.value, outputs.text, outputs.size);
        EXPECT_NE(0, result) << c.value << (c.asNumber ? " as number" : " as text");
        EXPECT_EQ(0x5A5A, outputs.number) << c.value;
        EXPECT_TRUE(outputs.TextUntouched()) << c.value;
    }
}

TEST_F(RegApiTest, TextReadsOnlyWhenItFitsWithItsTerminator) {
    PutRaw("Terminated", REG_SZ, "abcde", 6);
    // Holds five bytes but needs room for six, since the read adds the missing terminator:
    // capacity 5 fails, and capacity 6 gives "abcde" with size 6.
    PutRaw("Unterminated", REG_SZ, "abcde", 5);
    PutRaw("EmptyData", REG_SZ, "", 0);
    // Six bytes are stored, but the text ends at the first NUL: "ab" fits a capacity of 3 and
    // reports 3.
    PutRaw("InnerNul", REG_EXPAND_SZ, "ab\0cd", 6);

    struct Case {
        const char* value;
        unsigned long capacity;
        const char* expected;  // nullptr: the read fails
        unsigned long reportedSize;
    };
    // The size afterwards: the bytes stored, terminator included, after a
    // read, and the capacity as given after a failed one; a value that holds
    // no data at all reads with size 0, which discovery takes for a missing name.
    const Case cases[] = {
        {"Terminated", 5, nullptr, 5},   {"Terminated", 6, "abcde", 6}, {"Terminated", 0, nullptr, 0},
        {"Unterminated", 5, nullptr, 5}, {"Unterminated", 6, "abcde", 6},
        {"EmptyData", 0, nullptr, 0},    {"EmptyData", 1, "", 0},
        {"InnerNul", 3, "ab", 3},
    };
    CRegApi registry;
    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.capacity << " bytes");
        Outputs outputs;
        // The capacity is claimed apart from the real 16-byte buffer, so a write past it lands on
        // sentinels, where the loop below finds it.
        unsigned long size = c.capacity;
        long result = registry.QueryValue(c.value, outputs.text, size);
        size_t written = 0;
        if (c.expected) {
            ASSERT_EQ(0, result);
            // Counts the terminator as well. For "EmptyData" this is 1: the empty string is
            // written although the reported size is 0.
            written = std::strlen(c.expected) + 1;
            EXPECT_EQ(0, std::memcmp(c.expected, outputs.text, written));
        } else {
            EXPECT_NE(0, result);
        }
        EXPECT_EQ(c.reportedSize, size);
        // After a failed read this starts at 0 and covers the whole buffer; after "abcde" it
        // covers bytes 6 to 15.
        for (size_t i = written; i < sizeof outputs.text; ++i)
            EXPECT_EQ(kSentinel, outputs.text[i]) << "byte " << i << " written";
    }
}

TEST_F(RegApiTest, OperationsFailWithoutAnOpenKeyAndCloseKeyIsHarmless) {
    // With the key and its value in place, the reads below can fail only for want of an open key.
    CreateTestKey();
    CRegApi registry;
    ExpectEveryKeyedOperationFails(registry);
    EXPECT_NE(0, registry.CloseKey());

    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
    EXPECT_EQ(0, registry.CloseKey());
    EXPECT_NE(0, registry.CloseKey());
    ExpectEveryKeyedOperationFails(registry);

    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ)) << "reopens after CloseKey";
    long number = 0;
    EXPECT_EQ(0, registry.QueryValue("Existing", number));
}

TEST_F(RegApiTest, NullNamesAndBuffersFail) {
    CreateTestKey();
    CRegApi registry;
    unsigned long disposition = 0;
    EXPECT_NE(0, registry.OpenKey(HKEY_CURRENT_USER, nullptr, KEY_READ));
    EXPECT_NE(0, registry.CreateKey(HKEY_CURRENT_USER, nullptr, 0, KEY_ALL_ACCESS, disposition));

    // Full access, so that no write below is refused for lack of rights.
    ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_ALL_ACCESS));
    long number = 0;
    char text[8];
    unsigned long size = sizeof text;
    EXPECT_NE(0, registry.QueryValue(nullptr, number));
    EXPECT_NE(0, registry.QueryValue(nullptr, text, size));
    EXPECT_NE(0, registry.QueryValue("Existing", nullptr, size));
    // To RegSetValueExA a null name means the key's default value, so passing it straight through
    // would succeed; the class has to refuse it.
    EXPECT_NE(0, registry.SetValue(nullptr, 1L));
    EXPECT_NE(0, registry.SetValue(nullptr, REG_SZ, "text"));
    EXPECT_NE(0, registry.SetValue("Written", REG_SZ, nullptr));
    EXPECT_NE(0, registry.SetValue("Written", REG_DWORD, "text")) << "only a text type stores a text";
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), RawType("Existing"));
}

TEST_F(RegApiTest, EveryOpenedKeyIsClosedOnceMore) {
    CreateTestKey();
    // Counted after CreateTestKey, so handles that the first registry use leaves open in the
    // process belong to the baseline.
    const DWORD before = HandleCount();
    {
        // The inner block makes the destructor run before the last count.
        CRegApi registry;
        ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ));
        EXPECT_EQ(before + 1, HandleCount());
        ASSERT_EQ(0, registry.OpenKey(HKEY_CURRENT_USER, kKey, KEY_READ)) << "opening again releases the first key";
        EXPECT_EQ(before + 1, HandleCount());
        // The key already held is given up even though the new open fails, so the count falls back
        // to the baseline.
        EXPECT_NE(0, registry.OpenKey(HKEY_CURRENT_USER, "SOFTWARE\\Missing", KEY_READ));
        EXPECT_EQ(before, HandleCount()) << "a failed open leaves no key open";
        unsigned long disposition = 0;
        ASSERT_EQ(0, registry.CreateKey(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, disposition));
        EXPECT_EQ(before + 1, HandleCount());
    }
    EXPECT_EQ(before, HandleCount()) << "the destructor closes the key still open";
}
