// The settings side: the registry members, the settings loaded at start,
// the first active radio and the user's tray choices.
#include <windows.h>
#include <functional>
#include <new>
#include <string>
#include "AllocationCounter.h"
#include "CoexistenceTestSupport.h"
#include "DeniedWrites.h"

namespace {
constexpr const char* kElsewhere = "Software\\Elsewhere";

// RRF_RT_ANY lets RegGetValueA deliver any type, so the type is compared afterwards. A text too
// long for the buffer makes the call fail and gives nullopt, like a missing value.
std::optional<std::string> QueryText(HKEY hive, const char* key, const char* name) {
    char text[64] = {};
    DWORD size = sizeof text - 1;
    DWORD type = 0;
    if (RegGetValueA(hive, key, name, RRF_RT_ANY, &type, text, &size) != ERROR_SUCCESS || type != REG_SZ) {
        return std::nullopt;
    }
    return std::string(text);
}

void SetDefaultValue(HKEY hive, const char* key, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(hive, key, nullptr, type, data, size));
}

struct StoredValue {
    HKEY hive;
    const char* key;
    const char* name;
    DWORD type;
    std::string bytes;
};
// The length is passed because a number's bytes contain zeros: 7 becomes 07 00 00 00, which a
// constructor without it would cut after the first byte.
std::string DwordBytes(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }
StoredValue Number(HKEY hive, const char* key, const char* name, DWORD value) {
    return {hive, key, name, REG_DWORD, DwordBytes(value)};
}
StoredValue AdapterFlag(DWORD value) { return Number(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORAdapterFlag", value); }
StoredValue RadioControl(DWORD value) { return Number(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl", value); }
StoredValue MachineIcon(DWORD value) { return Number(HKEY_LOCAL_MACHINE, kCordavelKey, "ShowTrayIcon", value); }
StoredValue UserIcon(DWORD value) { return Number(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon", value); }
StoredValue UserStatus(DWORD value) { return Number(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus", value); }
StoredValue Count(DWORD value) { return Number(HKEY_LOCAL_MACHINE, kCoexistenceKey, "CoexistCount", value); }
// The same value stored with another type or size: the number "1" as text,
// eight bytes, two bytes.
StoredValue AsText(StoredValue value) { return {value.hive, value.key, value.name, REG_SZ, std::string("1", 2)}; }
// The argument supplies just hive, key and name; its number is dropped. The low half comes first,
// so the eight bytes form the 64-bit number 1 on little-endian Windows.
StoredValue AsEightBytes(StoredValue value) {
    return {value.hive, value.key, value.name, REG_QWORD, DwordBytes(1) + DwordBytes(0)};
}
StoredValue AsTwoBytes(StoredValue value) {
    return {value.hive, value.key, value.name, REG_DWORD, std::string("\1", 2)};
}

void Store(const std::vector<StoredValue>& values) {
    for (const StoredValue& v : values) SetRawValue(v.hive, v.key, v.name, v.type, v.bytes);
}

// The list is declared first because the coexistence object is built from it and must be destroyed
// before it. Nothing is loaded here: a test that needs settings calls LoadSettings or Initialize
// itself.
class CoexistenceSettings : public CoexistenceTest {
protected:
    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX};
    CCoexistence coexistence{plugins.List()};
};
}  // namespace

TEST_F(CoexistenceSettings, LoadSettingsTable) {
    // The field fixed tells whether the adapter flag came from the registry, where a stored 0
    // counts as much as a stored 5. userIconAfter is the user's own registry value after loading:
    // nullopt means none is there, which differs from a copied 0.
    struct Row {
        const char* name;
        std::vector<StoredValue> stored;
        bool xorAdapter;
        bool fixed;
        UINT holder;
        UINT status;
        bool showIcon;
        std::optional<DWORD> userIconAfter;
    };
    // The two flags read a number differently: 0xFFFFFFFF gives false as the adapter flag but true
    // as the user's icon value. The holder and the status are kept as stored, 7 or 9 included, and
    // a copied machine icon keeps its number, 7 and not 1. The damaged values carry a 1 whatever
    // number the row names, so a damaged holder or status that was accepted would show as nonzero.
    const Row rows[] = {
        {"nothing stored", {}, true, false, 0, 0, true, std::nullopt},
        {"adapter flag 0", {AdapterFlag(0)}, false, true, 0, 0, true, std::nullopt},
        {"adapter flag 5", {AdapterFlag(5)}, true, true, 0, 0, true, std::nullopt},
        {"adapter flag negative", {AdapterFlag(0xFFFFFFFF)}, false, true, 0, 0, true, std::nullopt},
        {"holder out of range", {RadioControl(7)}, true, false, 7, 0, true, std::nullopt},
        {"user icon wins", {MachineIcon(1), UserIcon(0)}, true, false, 0, 0, false, 0u},
        {"user icon nonzero", {UserIcon(3)}, true, false, 0, 0, true, 3u},
        {"machine icon 7 copied", {MachineIcon(7)}, true, false, 0, 0, true, 7u},
        {"machine icon 0 copied", {MachineIcon(0)}, true, false, 0, 0, false, 0u},
        {"status out of range", {UserStatus(9)}, true, false, 0, 9, true, std::nullopt},
        {"status 7", {UserStatus(7)}, true, false, 0, 7, true, std::nullopt},
        {"status at its highest", {UserStatus(0xFFFFFFFF)}, true, false, 0, 0xFFFFFFFF, true, std::nullopt},
        {"holder at its highest", {RadioControl(0xFFFFFFFF)}, true, false, 0xFFFFFFFF, 0, true, std::nullopt},
        {"user icon at its highest", {UserIcon(0xFFFFFFFF)}, true, false, 0, 0, true, 0xFFFFFFFFu},
        // A value of another type or size is a missing one.
        {"adapter flag as text", {AsText(AdapterFlag(0))}, true, false, 0, 0, true, std::nullopt},
        {"adapter flag of eight bytes", {AsEightBytes(AdapterFlag(0))}, true, false, 0, 0, true, std::nullopt},
        {"adapter flag of two bytes", {AsTwoBytes(AdapterFlag(0))}, true, false, 0, 0, true, std::nullopt},
        {"holder as text", {AsText(RadioControl(0))}, true, false, 0, 0, true, std::nullopt},
        {"status as text", {AsText(UserStatus(0))}, true, false, 0, 0, true, std::nullopt},
        {"status of eight bytes", {AsEightBytes(UserStatus(0))}, true, false, 0, 0, true, std::nullopt},
        // The machine value is then copied over the user's damaged one.
        {"user icon as text", {AsText(UserIcon(0)), MachineIcon(0)}, true, false, 0, 0, false, 0u},
        {"machine icon as text", {AsText(MachineIcon(0))}, true, false, 0, 0, true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Loading copies a machine icon into the user's hive, so without clearing, the 7 of one
        // row would be the user's value in the next.
        IsolatedRegistry::Instance().Clear();
        Store(row.stored);

        CCoexistence c(plugins.List());
        EXPECT_TRUE(c.LoadSettings());
        EXPECT_EQ(row.xorAdapter, c.IsXORAdapter());
        EXPECT_EQ(row.holder, c.m_nXORRadioControl);
        EXPECT_EQ(row.status, c.GetShowTrayStatus());
        EXPECT_EQ(row.showIcon, c.GetShowTrayIcon());
        EXPECT_EQ(row.userIconAfter, QueryDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon"));
        // A fixed flag ignores what the adapter detection would set.
        c.SetXORAdapter(!row.xorAdapter);
        // With flag 0 stored, SetXORAdapter(true) must leave false in place; with nothing stored,
        // the default true must give way to SetXORAdapter(false). This also exposes the damaged
        // adapter flags: an accepted 1 would read true like the default, but would then be fixed.
        EXPECT_EQ(row.fixed ? row.xorAdapter : !row.xorAdapter, c.IsXORAdapter());
    }
}

TEST_F(CoexistenceSettings, ReloadShowTrayIconReadsOnlyTheUsersValue) {
    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon", 0);
    coexistence.LoadSettings();
    ASSERT_FALSE(coexistence.GetShowTrayIcon());

    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon", 1);
    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus", 2);
    EXPECT_TRUE(coexistence.ReloadShowTrayIcon());
    EXPECT_TRUE(coexistence.GetShowTrayIcon());
    EXPECT_EQ(0u, coexistence.GetShowTrayStatus()) << "the status is not read again";

    // Removed by the user, with a machine value present: no fallback, no copy.
    DeleteValue(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon");
    SetDword(HKEY_LOCAL_MACHINE, kCordavelKey, "ShowTrayIcon", 0);
    // The machine's 0 would turn the icon off if the reload fell back to it, and copying it would
    // leave a user value behind. The call still answers true with no user value to read.
    EXPECT_TRUE(coexistence.ReloadShowTrayIcon());
    EXPECT_TRUE(coexistence.GetShowTrayIcon());
    EXPECT_EQ(std::nullopt, QueryDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon"));

    // A user's value of another type or size counts as removed.
    for (const StoredValue& damaged : {AsText(UserIcon(0)), AsEightBytes(UserIcon(0)), AsTwoBytes(UserIcon(0))}) {
        // A valid 0 is loaded first and then overwritten with a damaged 1. False afterwards shows
        // that the last loaded choice stays: accepting the 1 or going back to the default would
        // both give true.
        SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon", 0);
        EXPECT_TRUE(coexistence.ReloadShowTrayIcon());
        ASSERT_FALSE(coexistence.GetShowTrayIcon());
        Store({damaged});
        EXPECT_TRUE(coexistence.ReloadShowTrayIcon());
        EXPECT_FALSE(coexistence.GetShowTrayIcon());
    }
}

TEST_F(CoexistenceSettings, InitializeSetsTheFirstActiveRadioAndCountsThePlugins) {
    struct Row {
        const char* name;
        std::vector<UINT> kinds;
        UINT first;
        std::vector<StoredValue> stored = {};
    };
    // WiFi is the first radio when it is listed, wherever it stands in the list; without it WiMAX
    // is, and PAN alone still starts with WiFi. The count is written outright, not added to: over
    // 0xFFFFFFFF, one plug-in gives 1, where adding would wrap to 0.
    const Row rows[] = {
        {"WiMAX and PAN", {PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN}, PLUGIN_TYPE_WIMAX},
        // Whatever stood there before is replaced by the number.
        {"over a count as text", {PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX}, PLUGIN_TYPE_WIFI, {AsText(Count(0))}},
        {"over a count of eight bytes", {PLUGIN_TYPE_WIFI}, PLUGIN_TYPE_WIFI, {AsEightBytes(Count(0))}},
        {"over a count at its highest", {PLUGIN_TYPE_WIMAX}, PLUGIN_TYPE_WIMAX, {Count(0xFFFFFFFF)}},
        {"WiFi and WiMAX", {PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX}, PLUGIN_TYPE_WIFI},
        {"WiMAX alone", {PLUGIN_TYPE_WIMAX}, PLUGIN_TYPE_WIMAX},
        {"PAN alone", {PLUGIN_TYPE_PAN}, PLUGIN_TYPE_WIFI},
        {"all three", {PLUGIN_TYPE_PAN, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_WIFI}, PLUGIN_TYPE_WIFI},
    };
    NotifyWindow notify;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IsolatedRegistry::Instance().Clear();
        // 2 is not what an empty registry gives, so finding it after Initialize proves that the
        // settings were loaded on the way.
        SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus", 2);
        Store(row.stored);
        PluginList list(row.kinds);
        CCoexistence c(list.List());
        // Set before Initialize, so that a notice sent for the first active radio would be
        // counted; none is expected.
        c.SetNotifyWindow(notify.Wnd());

        EXPECT_TRUE(c.Initialize());
        EXPECT_EQ(row.first, c.GetActiveRadio());
        EXPECT_EQ(row.first, c.m_nLastChanger);
        EXPECT_EQ(static_cast<DWORD>(row.kinds.size()), QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "CoexistCount"));
        EXPECT_EQ(2u, c.GetShowTrayStatus()) << "the settings are loaded";
        EXPECT_EQ(0, notify.TakeNotices());
    }
}

TEST_F(CoexistenceSettings, RegistryMembersSelectHiveAndKey) {
    struct Row {
        bool currentUser;
        const char* key;
        HKEY hive;
        const char* path;
        DWORD number;
    };
    // NULL and the empty string both choose the coexistence key, in the hive the first column
    // selects. The numbers include both ends of the range and one with four different bytes, so a
    // lost or swapped byte shows.
    const Row rows[] = {
        {false, nullptr, HKEY_LOCAL_MACHINE, kCoexistenceKey, 0x12345678},
        {true, "", HKEY_CURRENT_USER, kCoexistenceKey, 0xFFFFFFFF},
        {true, kElsewhere, HKEY_CURRENT_USER, kElsewhere, 0},
        {false, kElsewhere, HKEY_LOCAL_MACHINE, kElsewhere, 42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "current user " << row.currentUser << " key "
                                        << (row.key ? row.key : "NULL"));
        // The second row expects no coexistence key in the machine hive, where the first row has
        // just made one.
        IsolatedRegistry::Instance().Clear();
        const HKEY otherHive = row.hive == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;

        EXPECT_TRUE(coexistence.WriteRegDword(row.currentUser, row.key, "Number", row.number));
        EXPECT_TRUE(coexistence.WriteRegString(row.currentUser, row.key, "Text", "hello"));
        EXPECT_EQ(row.number, QueryDword(row.hive, row.path, "Number"));
        EXPECT_EQ("hello", QueryText(row.hive, row.path, "Text"));
        EXPECT_FALSE(KeyExists(otherHive, row.path));

        // No row stores 1, so a read that answers true without filling in the number is caught.
        DWORD number = 1;
        CString text;
        EXPECT_TRUE(coexistence.ReadRegDword(row.currentUser, row.key, "Number", number));
        EXPECT_EQ(row.number, number);
        EXPECT_TRUE(coexistence.ReadRegString(row.currentUser, row.key, "Text", text));
        EXPECT_STREQ("hello", text);
    }
}

TEST_F(CoexistenceSettings, NamelessOrFailedRegistryCallsAnswerFalse) {
    // Writes without a name or text must not even create the key.
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_FALSE(coexistence.WriteRegDword(false, nullptr, name, 1));
        EXPECT_FALSE(coexistence.WriteRegDword(true, nullptr, name, 1));
        EXPECT_FALSE(coexistence.WriteRegString(false, nullptr, name, "text"));
        // Here the null or empty string is the text under a proper name: an empty text is refused
        // as well, not stored as an empty value.
        EXPECT_FALSE(coexistence.WriteRegString(false, nullptr, "Name", name));
    }
    // Checked before the default values below are set, since setting one creates the machine's
    // key.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kCoexistenceKey));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kCoexistenceKey));

    // Reads without a name must not reach the key's default value.
    const DWORD five = 5;
    // The registry API takes a null or empty name as the default value, so without one stored here
    // a nameless read would fail anyway and prove nothing. A key has one default value, hence two
    // keys for the number and the text. The text's 5 bytes include its closing zero.
    SetDefaultValue(HKEY_LOCAL_MACHINE, kCoexistenceKey, REG_DWORD, &five, sizeof five);
    SetDefaultValue(HKEY_LOCAL_MACHINE, kElsewhere, REG_SZ, "text", 5);
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        DWORD number = 1234;
        CString text("kept");
        EXPECT_FALSE(coexistence.ReadRegDword(false, nullptr, name, number));
        EXPECT_FALSE(coexistence.ReadRegString(false, kElsewhere, name, text));
        EXPECT_EQ(1234u, number);
        EXPECT_STREQ("kept", text);
    }

    // A missing value or key leaves the out value as it was.
    DWORD number = 1234;
    CString text("kept");
    // The coexistence key exists by now, so this read misses just the value, while the next one
    // misses the whole key.
    EXPECT_FALSE(coexistence.ReadRegDword(false, nullptr, "Missing", number));
    EXPECT_FALSE(coexistence.ReadRegDword(true, "Software\\Missing", "Missing", number));
    EXPECT_FALSE(coexistence.ReadRegString(false, nullptr, "Missing", text));
    EXPECT_EQ(1234u, number);
    EXPECT_STREQ("kept", text);
}

TEST_F(CoexistenceSettings, UnwritableKeysKeepTheNewValuesInMemory) {
    {
        DeniedWrites denied(HKEY_CURRENT_USER, kCordavelKey);
        // False reports the failed write alone: the new mode is in force all the same, and nullopt
        // shows that nothing reached the registry.
        EXPECT_FALSE(coexistence.SetShowTrayStatus(TRAY_STATUS_WIMAX_ONLY));
        EXPECT_EQ(2u, coexistence.GetShowTrayStatus());
        EXPECT_EQ(std::nullopt, QueryDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus"));
    }
    {
        DeniedWrites denied(HKEY_LOCAL_MACHINE, kCoexistenceKey);
        coexistence.SetXORRadioControl(PLUGIN_TYPE_WIMAX, 1);
        EXPECT_EQ(2u, coexistence.GetXORRadioControl());
        EXPECT_EQ(std::nullopt, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl"));
    }
    // Writable again, the mode reaches the registry.
    EXPECT_TRUE(coexistence.SetShowTrayStatus(TRAY_STATUS_PAN_ONLY));
    EXPECT_EQ(3u, QueryDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus"));
}

// Sub-plug-ins built apart reach these through the interface: an exception
// must never cross it. They take no memory from the module's heap, so even
// when it runs short they neither throw nor lose a read or a write.
TEST_F(CoexistenceSettings, RegistryAccessNeedsNoHeapMemory) {
    // The std::function argument is complete before the body runs, so memory it may take is not
    // what is made to fail. FailAllocation(0) follows a normal return and a caught bad_alloc
    // alike, before the test's later checks.
    const auto throwsWhenMemoryIsShort = [](const std::function<void()>& call) {
        AllocationCounter::FailAllocation(1);
        bool threw = false;
        try {
            call();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        AllocationCounter::FailAllocation(0);
        return threw;
    };
    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus", 2);

    // The inner check covers the answer and the outer one the exception; the two checks after it
    // show that the settings were read and the count was written.
    EXPECT_FALSE(throwsWhenMemoryIsShort([&] { EXPECT_TRUE(coexistence.Initialize()); }));
    EXPECT_EQ(2u, coexistence.GetShowTrayStatus());
    EXPECT_EQ(2u, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "CoexistCount"));

    EXPECT_FALSE(throwsWhenMemoryIsShort([&] { coexistence.SetXORRadioControl(PLUGIN_TYPE_WIMAX, 1); }));
    EXPECT_EQ(2u, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl"));

    EXPECT_FALSE(throwsWhenMemoryIsShort([&] { EXPECT_TRUE(coexistence.SetShowTrayStatus(TRAY_STATUS_PAN_ONLY)); }));
    EXPECT_EQ(3u, QueryDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayStatus"));

    // The icon value is stored only now, after Initialize, so the false below has to come from the
    // reload. The reload's own answer would not prove it, since true also comes back when there is
    // no value to read.
    SetDword(HKEY_CURRENT_USER, kCordavelKey, "ShowTrayIcon", 0);
    EXPECT_FALSE(throwsWhenMemoryIsShort([&] { coexistence.ReloadShowTrayIcon(); }));
    EXPECT_FALSE(coexistence.GetShowTrayIcon());
}
