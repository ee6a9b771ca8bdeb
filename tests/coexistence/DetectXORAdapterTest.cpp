// Adapter detection: the WiMAX sub-plug-in's answer decides the XOR flag
// unless the registry fixed it; on an XOR adapter WiFi holds the radio.
#include "CoexistenceTestSupport.h"
#include "FakeWiMaxPlugin.h"

namespace {
// Differs from WiFi, so a holder moved by detection can be told from the one loaded.
constexpr UINT kLoadedHolder = 2;

struct Row {
    const char* name;
    // Empty means that no flag is stored and the plug-in's answer decides.
    std::optional<DWORD> adapterFlag;
    UINT secondKind;  // beside a WiFi context
    bool withPlugin;  // the second context holds the fake plug-in object
    std::string text;
    bool answer;
    bool xorAdapter;
};
}  // namespace

class DetectXORAdapter : public CoexistenceTest {};

TEST_F(DetectXORAdapter, AnswerTable) {
    // Only a true answer without the codename clears the flag; a false answer, or nobody to ask,
    // leaves it set. The explicit length 12 keeps the zero inside "abc\0Velquist", whose codename
    // then lies past the end of the text. 504 filler bytes plus the 8 of the codename fill all
    // 512, leaving no terminator.
    const Row rows[] = {
        {"codename in the text", {}, PLUGIN_TYPE_WIMAX, true, "Kovra Velquist 6250", true, true},
        {"text without it", {}, PLUGIN_TYPE_WIMAX, true, "Kovra Orvel 6150", true, false},
        {"empty text", {}, PLUGIN_TYPE_WIMAX, true, "", true, false},
        {"other letter case", {}, PLUGIN_TYPE_WIMAX, true, "VELQUIST velquist", true, false},
        {"codename after the terminator", {}, PLUGIN_TYPE_WIMAX, true, std::string("abc\0Velquist", 12), true, false},
        {"512 bytes without terminator", {}, PLUGIN_TYPE_WIMAX, true, std::string(504, 'x') + "Velquist", true, true},
        {"answer false", {}, PLUGIN_TYPE_WIMAX, true, "Kovra Orvel 6150", false, true},
        {"no plug-in object", {}, PLUGIN_TYPE_WIMAX, false, "", true, true},
        {"no WiMAX context", {}, PLUGIN_TYPE_PAN, true, "Kovra Orvel 6150", true, true},
        {"flag fixed off", 0u, PLUGIN_TYPE_WIMAX, true, "Kovra Velquist 6250", true, false},
        {"flag fixed on", 1u, PLUGIN_TYPE_WIMAX, true, "Kovra Orvel 6150", true, true},
    };
    NotifyWindow notify;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IsolatedRegistry::Instance().Clear();
        // Stored before the object is built and initialized, so that it is loaded as the holder.
        SetDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl", kLoadedHolder);
        if (row.adapterFlag) SetDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORAdapterFlag", *row.adapterFlag);
        PluginList plugins{PLUGIN_TYPE_WIFI, row.secondKind};
        FakeWiMaxPlugin* fake = row.withPlugin ? new FakeWiMaxPlugin(row.text, row.answer) : nullptr;
        plugins.At(1).m_pPlugin = fake;  // the context deletes it
        CCoexistence c(plugins.List());
        c.Initialize();
        c.SetNotifyWindow(notify.Wnd());
        // Set after Initialize, which names a last changer itself; 77 then survives only if
        // detection leaves the field alone.
        c.m_nLastChanger = 77;

        // True in every row, even where the plug-in answers false, so the result does not tell the
        // kind of adapter.
        EXPECT_TRUE(c.DetectXORAdapter());
        EXPECT_EQ(row.xorAdapter, c.IsXORAdapter());
        EXPECT_EQ(row.xorAdapter ? PLUGIN_TYPE_WIFI : kLoadedHolder, c.m_nXORRadioControl);
        // The new holder is neither stored, nor a change by anyone, nor news.
        EXPECT_EQ(kLoadedHolder, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl"));
        EXPECT_EQ(77u, c.m_nLastChanger);
        EXPECT_EQ(PLUGIN_TYPE_WIFI, c.GetActiveRadio());
        EXPECT_EQ(0, notify.TakeNotices());

        if (fake != nullptr) {
            const bool asked = row.secondKind == PLUGIN_TYPE_WIMAX;
            // In the PAN row the fake is present but must not be asked, so its call count stays 0.
            EXPECT_EQ(asked ? 1 : 0, fake->calls);
            if (asked) {
                EXPECT_EQ(1u, fake->askedInfoId);
                EXPECT_EQ(512u, fake->askedSize);
                EXPECT_TRUE(fake->bufferWasZeroed);
            }
        }
    }
}
