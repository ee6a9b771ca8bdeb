// The demo host's command line: what each option chooses, and the one-line
// error of a bad one.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "DemoOptions.h"

namespace {
using Args = std::vector<std::string>;

TEST(DemoOptions, ChooseSamplesAdapterLanguageAndPicks) {
    struct Row {
        Args args;
        std::vector<PluginType> samples;
        bool combinedAdapter;
        std::string language;
        Args picks;
        bool help;
    };
    // The samples chosen when --plugins is absent, in this order.
    const std::vector<PluginType> all = {PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN};
    // The rows also fix some finer rules. "pan,wifi" keeps the order given, options and picks may
    // be mixed, a pick keeps its ampersand, and a lone "-" is a pick and not an option.
    const Row rows[] = {
        {{}, all, false, "", {}, false},
        {{"--help"}, all, false, "", {}, true},
        {{"-h"}, all, false, "", {}, true},
        {{"--plugins", "pan,wifi"}, {PLUGIN_TYPE_PAN, PLUGIN_TYPE_WIFI}, false, "", {}, false},
        {{"--plugins", "wimax", "--combined-adapter"}, {PLUGIN_TYPE_WIMAX}, true, "", {}, false},
        {{"--combined-adapter"}, all, true, "", {}, false},
        {{"--lang", "de", "Wi&Fi ein"}, all, false, "de", {"Wi&Fi ein"}, false},
        {{"--lang", "en"}, all, false, "en", {}, false},
        {{"WiFi On", "40111", "-", "Status anzeigen"}, all, false, "", {"WiFi On", "40111", "-", "Status anzeigen"},
         false},
        {{"WiFi On", "--plugins", "wifi", "34788"}, {PLUGIN_TYPE_WIFI}, false, "", {"WiFi On", "34788"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.args));
        // Options are made anew for each row, so a value set by one row cannot hide a default
        // missing in the next.
        DemoOptions options;
        std::string error;
        // Stops the whole test at the first row that does not parse, as the fields compared below
        // would mean nothing.
        ASSERT_TRUE(ParseDemoOptions(row.args, &options, &error)) << error;
        EXPECT_EQ(options.samples, row.samples);
        EXPECT_EQ(options.combinedAdapter, row.combinedAdapter);
        EXPECT_EQ(options.language, row.language);
        EXPECT_EQ(options.picks, row.picks);
        EXPECT_EQ(options.help, row.help);
    }
}

TEST(DemoOptions, BadOptionGivesOneLineError) {
    struct Row {
        Args args;
        const char* error;
    };
    // Sample names are case-sensitive: "wifi" is known, "WiFi" is not. An empty value has its own
    // message, while an empty name between two commas counts as an unknown sample. The last row
    // fails only because WiMAX is left out, since --combined-adapter alone is accepted above.
    const Row rows[] = {
        {{"--bogus"}, "unknown option --bogus (see --help)"},
        {{"-x", "WiFi On"}, "unknown option -x (see --help)"},
        {{"--lang=de"}, "unknown option --lang=de (see --help)"},
        {{"--plugins"}, "--plugins needs a value"},
        {{"--lang"}, "--lang needs a value"},
        {{"--lang", "fr"}, "--lang: unknown language \"fr\" (en or de)"},
        {{"--plugins", "wifi,bluetooth"}, "--plugins: unknown sample \"bluetooth\" (wifi, wimax or pan)"},
        {{"--plugins", "WiFi"}, "--plugins: unknown sample \"WiFi\" (wifi, wimax or pan)"},
        {{"--plugins", "wifi,,pan"}, "--plugins: unknown sample \"\" (wifi, wimax or pan)"},
        {{"--plugins", ""}, "--plugins: no sample named"},
        {{"--plugins", "pan,pan"}, "--plugins: \"pan\" named twice"},
        {{"--plugins", "wifi,pan", "--combined-adapter"},
         "--combined-adapter names the WiMAX sample's adapter, which --plugins leaves out"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.args));
        DemoOptions options;
        std::string error;
        // An EXPECT and not an ASSERT, so the remaining rows are still tried after a failure.
        EXPECT_FALSE(ParseDemoOptions(row.args, &options, &error));
        EXPECT_EQ(error, row.error);
    }
}

TEST(DemoOptions, UsageNamesEveryOption) {
    const std::string usage = kDemoUsage;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test.
    EXPECT_EQ(usage.rfind("Usage: RuvoTrayDemo [options] [pick...]\n", 0), 0u);
    for (const char* option : {"--plugins LIST", "--combined-adapter", "--lang en|de", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}
}  // namespace
