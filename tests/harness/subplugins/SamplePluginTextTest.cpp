// The texts the samples hand out through a caller's buffer: whole or not at
// all. The WiMAX sample's adapter text is what the combined tray reads to tell
// a combined WiFi/WiMAX adapter.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "IsolatedRegistry.h"
#include "SamplePluginSettings.h"
#include "SampleSubPluginSupport.h"

namespace {
// Not a zero byte, so even a lone terminator written into the buffer is noticed.
constexpr char kUntouched = 'x';

struct Buffer {
    char bytes[512];
    Buffer() { std::memset(bytes, kUntouched, sizeof bytes); }
    // Looks at all 512 bytes, so that a text written in part shows up wherever it landed.
    bool Untouched() const {
        for (char byte : bytes) {
            if (byte != kUntouched) return false;
        }
        return true;
    }
};

TEST(WiMaxSample, AnswersItsAdapterTextWhenItFits) {
    const std::string combo = "Velquist Combo 6250";
    // The text has 19 characters, so 20 bytes hold it with its terminator. The row with fits - 1
    // has room for the characters alone and must be refused without a cut-off text.
    const UINT fits = static_cast<UINT>(combo.size() + 1);
    struct Row {
        const char* setting;  // NULL: none
        UINT infoId;
        UINT size;
        bool withBuffer;
        bool answer;
        const char* text;  // NULL: the buffer stays untouched
    };
    // The rows vary one thing at a time: the setting, the size, the id (1 is answered, 0 and 2 are
    // not) and the buffer. Without a setting the sample answers its default text.
    const Row rows[] = {
        {nullptr, 1, 512, true, true, kDefaultAdapterText},
        {combo.c_str(), 1, 512, true, true, combo.c_str()},
        {combo.c_str(), 1, fits, true, true, combo.c_str()},
        {combo.c_str(), 1, fits - 1, true, false, nullptr},
        {combo.c_str(), 1, 0, true, false, nullptr},
        {combo.c_str(), 0, 512, true, false, nullptr},
        {combo.c_str(), 2, 512, true, false, nullptr},
        {combo.c_str(), 1, 512, false, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.setting ? row.setting : "(default)") << " id " << row.infoId
                                        << " size " << row.size << (row.withBuffer ? "" : " no buffer"));
        // Clearing drops the setting of the row before. The new one is written before the sample
        // is loaded, so it is there whenever the sample reads it.
        IsolatedRegistry::Instance().Clear();
        if (row.setting != nullptr) SetSampleText("WiMAX", "AdapterText", row.setting);
        LoadedSamplePlugin sample("WiMAXTray.dll");
        ASSERT_TRUE(sample.IsLoaded());
        Buffer buffer;
        // A copy, because the call takes the size by pointer. It must come back unchanged: the
        // sample reports neither the length written nor the length needed.
        UINT size = row.size;
        EXPECT_EQ(sample.Plugin().GetPluginInfo(row.infoId, row.withBuffer ? buffer.bytes : nullptr, &size),
                  row.answer);
        EXPECT_EQ(size, row.size) << "the size word is only read";
        if (row.text != nullptr) {
            EXPECT_STREQ(buffer.bytes, row.text);
        } else {
            EXPECT_TRUE(buffer.Untouched());
        }
    }
    // A missing size pointer is refused too, as the sample could not know how much fits.
    LoadedSamplePlugin sample("WiMAXTray.dll");
    Buffer buffer;
    EXPECT_FALSE(sample.Plugin().GetPluginInfo(1, buffer.bytes, nullptr));
    EXPECT_TRUE(buffer.Untouched());
}

TEST(SampleSubPlugins, OnlyTheWiMaxOneAnswersAdapterInfo) {
    for (const char* dll : {"TalvexTray.dll", "PANTray.dll"}) {
        SCOPED_TRACE(dll);
        LoadedSamplePlugin sample(dll);
        ASSERT_TRUE(sample.IsLoaded());
        Buffer buffer;
        // Id, buffer and size are the ones that the WiMAX sample would accept, so the refusal
        // comes from the sample and not from the arguments.
        UINT size = sizeof buffer.bytes;
        EXPECT_FALSE(sample.Plugin().GetPluginInfo(1, buffer.bytes, &size));
        EXPECT_TRUE(buffer.Untouched());
    }
}

TEST(SampleSubPlugins, NameAndVersionAreWrittenWholeOrNotAtAll) {
    LoadedSamplePlugin sample("PANTray.dll");
    ASSERT_TRUE(sample.IsLoaded());
    // The two methods have the same signature, so a member pointer lets one loop test both.
    struct Row {
        void (IFrameworkPlugin::*slot)(char*, int);
        const char* text;
    };
    const Row rows[] = {
        {&IFrameworkPlugin::GetPluginName, "PAN Tray"},
        {&IFrameworkPlugin::GetPluginVersion, "1.0.0.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const int length = static_cast<int>(std::strlen(row.text));
        // A size equal to the length lacks the byte for the terminator: "PAN Tray" has 8
        // characters and needs 9.
        for (int size : {-1, 0, length}) {
            Buffer buffer;
            (sample.Plugin().*row.slot)(buffer.bytes, size);
            EXPECT_TRUE(buffer.Untouched()) << "size " << size;
        }
        // One byte more and the text is written whole. The call after the check passes no buffer
        // with a size of 80, which must do no harm.
        Buffer buffer;
        (sample.Plugin().*row.slot)(buffer.bytes, length + 1);
        EXPECT_STREQ(buffer.bytes, row.text);
        (sample.Plugin().*row.slot)(nullptr, 80);
    }
}
}  // namespace
