// The plug-in interface as a module built apart sees it: every slot called
// through the raw table, on a local plug-in that overrides only the pure slots.
#include <gtest/gtest.h>
#include <climits>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include "IFrameworkPlugin.h"

namespace {

// Turns a call into text so that one string comparison covers the slot's name and both arguments.
// The tests build the expected text with this same function, so the way %p prints a pointer does
// not matter.
std::string Call(const char* slot, const void* a = nullptr, const void* b = nullptr) {
    char text[128];
    std::snprintf(text, sizeof text, "%s %p %p", slot, a, b);
    return text;
}

// Records the pure slots' calls; counts destructions and frees.
class CLocalPlugin : public IFrameworkPlugin {
public:
    // These two are static because they are read after the object is gone. Every destruction in
    // the program counts, also that of a local in another test, so a test sets them back before
    // the call it measures.
    static int s_destroyed;
    static void* s_freed;

    static void* operator new(size_t size) { return ::operator new(size); }
    // Declaring any operator new in a class hides the global ones, placement form included.
    // Without this overload, new (storage) CLocalPlugin would not compile.
    static void* operator new(size_t, void* place) { return place; }
    static void operator delete(void* memory) {
        // Noted before the release, while the pointer value may still be used.
        s_freed = memory;
        ::operator delete(memory);
    }

    ~CLocalPlugin() override { ++s_destroyed; }

    bool Initialize(CFrameworkAccess* access, UINT* out) override {
        Record("Initialize", access, out);
        *out = 7;
        return true;
    }
    CWnd* Create(CFrameworkAccess* access, UINT* out) override {
        Record("Create", access, out);
        // A made-up address that is only compared, never dereferenced.
        return reinterpret_cast<CWnd*>(0x5150);
    }
    void Notify(void* data) override { Record("Notify", data); }
    bool QueryFlagA() override {
        Record("QueryFlagA");
        return true;
    }
    bool Shutdown(CFrameworkAccess* access, UINT reserved) override {
        Record("Shutdown", access, reinterpret_cast<void*>(static_cast<UINT_PTR>(reserved)));
        return true;
    }
    void GetPluginName(char* buf, int size) override {
        // INT_PTR widens with the sign, so a size of -3 is recorded as the same pointer value that
        // reinterpret_cast<void*>(-3) gives in the row for slot 7. Going through an unsigned type
        // would turn it into 0xFFFFFFFD on a 64-bit build.
        Record("GetPluginName", buf, reinterpret_cast<void*>(static_cast<INT_PTR>(size)));
    }
    void GetPluginVersion(char* buf, int size) override {
        Record("GetPluginVersion", buf, reinterpret_cast<void*>(static_cast<INT_PTR>(size)));
    }
    UINT GetSupportedFramework() override {
        Record("GetSupportedFramework");
        return 2;
    }
    void GetNumberPair(UINT* first, UINT* second) override { Record("GetNumberPair", first, second); }

    // Holds only the latest call and stays empty while the interface's own bodies answer, which is
    // how the slot test tells the two apart.
    std::string m_lastCall;

private:
    void Record(const char* slot, const void* a = nullptr, const void* b = nullptr) {
        m_lastCall = Call(slot, a, b);
    }
};
int CLocalPlugin::s_destroyed = 0;
void* CLocalPlugin::s_freed = nullptr;

template <typename Function>
Function SlotOf(IFrameworkPlugin* plugin, int slot) {
    // The object begins with the pointer to its table of virtual functions, so reading the object
    // as void*** and following it once gives the table. The slot is then called as a plain
    // function with the object as first argument, which matches a member call only where the
    // convention passes "this" that way, as on 64-bit Windows. The compiler checks neither number
    // nor signature.
    return reinterpret_cast<Function>((*reinterpret_cast<void***>(plugin))[slot]);
}

// A marker value like the one Create returns: it shows that the argument arrives unchanged and
// must not be dereferenced.
CFrameworkAccess* const kAccess = reinterpret_cast<CFrameworkAccess*>(0xACCE55);

struct SlotRow {
    int slot;
    bool baseBody;  // the interface's own body answers, not the plug-in's code
    std::function<void(IFrameworkPlugin*, CLocalPlugin&)> callAndCheck;
};

// The number stands twice in each row, once for the trace and once in the SlotOf calls, and the
// two must agree. Slot 0 is left out because it destroys the object the remaining rows still need;
// it has tests of its own.
const SlotRow kSlotRows[] = {
    {1, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         UINT out = 0;
         EXPECT_TRUE(SlotOf<bool (*)(void*, CFrameworkAccess*, UINT*)>(p, 1)(p, kAccess, &out));
         EXPECT_EQ(Call("Initialize", kAccess, &out), local.m_lastCall);
         EXPECT_EQ(7u, out);
     }},
    {2, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         UINT out = 0;
         EXPECT_EQ(reinterpret_cast<CWnd*>(0x5150),
                   (SlotOf<CWnd* (*)(void*, CFrameworkAccess*, UINT*)>(p, 2)(p, kAccess, &out)));
         EXPECT_EQ(Call("Create", kAccess, &out), local.m_lastCall);
     }},
    {3, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         SlotOf<void (*)(void*, void*)>(p, 3)(p, &local);
         EXPECT_EQ(Call("Notify", &local), local.m_lastCall);
     }},
    {4, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         EXPECT_TRUE(SlotOf<bool (*)(void*)>(p, 4)(p));
         EXPECT_EQ(Call("QueryFlagA"), local.m_lastCall);
     }},
    {5, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         EXPECT_TRUE((SlotOf<bool (*)(void*, CFrameworkAccess*, UINT)>(p, 5)(p, kAccess, 9)));
         EXPECT_EQ(Call("Shutdown", kAccess, reinterpret_cast<void*>(9)), local.m_lastCall);
     }},
    {6, true, [](IFrameworkPlugin* p, CLocalPlugin& local) { EXPECT_TRUE(SlotOf<bool (*)(void*)>(p, 6)(p)); }},
    {7, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         char buf[8];
         // A negative size shows that the argument travels as a signed number. The buffer is never
         // written, since the override only records.
         SlotOf<void (*)(void*, char*, int)>(p, 7)(p, buf, -3);
         EXPECT_EQ(Call("GetPluginName", buf, reinterpret_cast<void*>(-3)), local.m_lastCall);
     }},
    {8, true, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         char buf[16] = {};
         SlotOf<void (*)(void*, char*, int)>(p, 8)(p, buf, sizeof buf);
         EXPECT_STREQ("Talvex Class", buf);
     }},
    {9, true, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         char buf[16] = "untouched";
         SlotOf<void (*)(void*, char*, int)>(p, 9)(p, buf, sizeof buf);
         EXPECT_STREQ("untouched", buf);
     }},
    {10, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         char buf[8];
         SlotOf<void (*)(void*, char*, int)>(p, 10)(p, buf, 8);
         EXPECT_EQ(Call("GetPluginVersion", buf, reinterpret_cast<void*>(8)), local.m_lastCall);
     }},
    {11, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         EXPECT_EQ(2u, SlotOf<UINT (*)(void*)>(p, 11)(p));
         EXPECT_EQ(Call("GetSupportedFramework"), local.m_lastCall);
     }},
    {12, false, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         UINT first = 0, second = 0;
         SlotOf<void (*)(void*, UINT*, UINT*)>(p, 12)(p, &first, &second);
         EXPECT_EQ(Call("GetNumberPair", &first, &second), local.m_lastCall);
     }},
    {13, true, [](IFrameworkPlugin* p, CLocalPlugin& local) { EXPECT_FALSE(SlotOf<bool (*)(void*)>(p, 13)(p)); }},
    {14, true, [](IFrameworkPlugin* p, CLocalPlugin& local) { EXPECT_EQ(0u, SlotOf<UINT (*)(void*)>(p, 14)(p)); }},
    {15, true, [](IFrameworkPlugin* p, CLocalPlugin& local) {
         char buf[16] = "untouched";
         UINT size = sizeof buf;
         EXPECT_FALSE((SlotOf<bool (*)(void*, UINT, char*, UINT*)>(p, 15)(p, 1, buf, &size)));
         EXPECT_STREQ("untouched", buf);
         // The size is passed by address, so the base body could change it; it must leave it alone
         // just like the buffer.
         EXPECT_EQ(sizeof buf, size);
     }},
};

TEST(PluginInterface, EverySlotThroughTheRawTable) {
    CLocalPlugin local;
    for (const SlotRow& row : kSlotRows) {
        SCOPED_TRACE("slot " + std::to_string(row.slot));
        // Without this, a base-body row would find the text left by the row before it and fail.
        local.m_lastCall.clear();
        row.callAndCheck(&local, local);
        if (row.baseBody) {
            EXPECT_EQ("", local.m_lastCall) << "the slot reached the plug-in's own code";
        }
    }
}

// "Talvex Class" has 12 characters and needs 13 bytes with its terminator, so 12 is the largest
// size refused and 13 the smallest accepted. INT_MIN would turn into a large positive number if
// the size were reduced by one or taken as unsigned before being checked.
TEST(PluginInterface, WindowClassNameWritesOnlyWhenTheWholeTextFits) {
    const struct {
        bool nullBuffer;
        int size;
        const char* expected;
    } rows[] = {
        {false, 12, "untouched-buffer"},
        {false, 13, "Talvex Class"},
        {false, 0, "untouched-buffer"},
        {false, -1, "untouched-buffer"},
        {false, INT_MIN, "untouched-buffer"},
        {true, 13, nullptr},
        {true, 100, nullptr},
    };
    CLocalPlugin local;
    for (const auto& row : rows) {
        SCOPED_TRACE("size " + std::to_string(row.size) + (row.nullBuffer ? ", NULL buffer" : ""));
        char buf[20] = "untouched-buffer";
        SlotOf<void (*)(void*, char*, int)>(&local, 8)(&local, row.nullBuffer ? nullptr : buf, row.size);
        // The rows with a NULL buffer have nothing to compare; they pass if the call returns.
        if (row.expected != nullptr) {
            EXPECT_STREQ(row.expected, buf);
            // The bytes past the terminator stay as they were.
            if (row.size == 13) {
                // The 13 bytes written cover positions 0 to 12, so the old "e" and "r" at 14 and
                // 15 must still be there.
                EXPECT_STREQ("er", buf + 14);
            }
        }
    }
}

TEST(PluginInterface, SlotZeroWithoutFlagDestroysButKeepsTheMemory) {
    // Plain bytes have no alignment of their own, so it is asked for explicitly. No destructor
    // runs for the array, which is why the call through slot 0 has to be the only destruction.
    alignas(CLocalPlugin) unsigned char storage[sizeof(CLocalPlugin)];
    IFrameworkPlugin* plugin = new (storage) CLocalPlugin;
    CLocalPlugin::s_destroyed = 0;
    CLocalPlugin::s_freed = nullptr;

    // In the Microsoft ABI this slot takes a flag and returns the object's address; bit 1 of the
    // flag asks for the memory to be freed too. With 0 only the destructor runs.
    void* result = SlotOf<void* (*)(void*, UINT)>(plugin, 0)(plugin, 0);

    EXPECT_EQ(static_cast<void*>(storage), result);
    EXPECT_EQ(1, CLocalPlugin::s_destroyed);
    EXPECT_EQ(nullptr, CLocalPlugin::s_freed);
}

TEST(PluginInterface, SlotZeroWithFlagOneDestroysAndFrees) {
    IFrameworkPlugin* plugin = new CLocalPlugin;
    CLocalPlugin::s_destroyed = 0;
    CLocalPlugin::s_freed = nullptr;

    // Compared as numbers: the pointer itself is dangling once freed.
    const UINT_PTR address = reinterpret_cast<UINT_PTR>(plugin);
    // The release goes through the class's own operator delete, which leaves the address in
    // s_freed for the check below.
    const UINT_PTR result = reinterpret_cast<UINT_PTR>(SlotOf<void* (*)(void*, UINT)>(plugin, 0)(plugin, 1));

    EXPECT_EQ(address, result);
    EXPECT_EQ(1, CLocalPlugin::s_destroyed);
    EXPECT_EQ(address, reinterpret_cast<UINT_PTR>(CLocalPlugin::s_freed));
}

}  // namespace
