// RuvoTrayDemo.exe run as a user runs it: --help, the one-line error and
// non-zero exit of a bad command line, picks given on the command line or
// read from its input. And a crash under the demo's crash exit ends non-zero.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include "DemoProgramRun.h"

namespace {
// The output as two runs can compare it: without its first line, which
// names the run's own scratch folder, and without the icon handles, which
// are the process's own.
std::string Comparable(const std::string& out) {
    static const std::regex handle("icon: 0x[0-9a-f]+");
    return std::regex_replace(out.substr(out.find('\n') + 1), handle, "icon: 0x");
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(DemoProgram, HelpPrintsTheUsageAndExitsZero) {
    for (const char* arguments : {"--help", "-h", "--plugins pan --help WiFi", "--help --lang de"}) {
        const DemoRun run = RunDemo(arguments);
        EXPECT_EQ(run.exitCode, 0u) << arguments;
        EXPECT_EQ(run.out.rfind("Usage: RuvoTrayDemo [options] [pick...]\n", 0), 0u) << arguments << ": " << run.out;
        EXPECT_NE(run.out.find("  --lang en|de "), std::string::npos) << arguments;
        EXPECT_EQ(run.err, "") << arguments;
    }
}

TEST(DemoProgram, BadCommandLineGivesOneErrorLineAndExitTwo) {
    struct Row {
        const char* arguments;
        const char* error;
    };
    const Row rows[] = {
        {"--bogus", "unknown option --bogus (see --help)"},
        {"--plugins", "--plugins needs a value"},
        {"--plugins wifi,bluetooth \"WiFi On\"", "--plugins: unknown sample \"bluetooth\" (wifi, wimax or pan)"},
        {"--lang fr", "--lang: unknown language \"fr\" (en or de)"},
        {"--plugins pan --combined-adapter",
         "--combined-adapter names the WiMAX sample's adapter, which --plugins leaves out"},
    };
    for (const Row& row : rows) {
        const DemoRun run = RunDemo(row.arguments);
        EXPECT_EQ(run.exitCode, 2u) << row.arguments;
        EXPECT_EQ(run.err, std::string("RuvoTrayDemo: ") + row.error + "\n") << row.arguments;
        EXPECT_EQ(run.out, "") << row.arguments;
    }
}

// A process keeps the user-interface language it started with.
TEST(DemoProgram, LanguageItDoesNotRunUnderIsAnError) {
    const LANGID ui = ::GetUserDefaultUILanguage();
    const bool german = PRIMARYLANGID(ui) == LANG_GERMAN;
    char error[200];
    std::snprintf(error, sizeof error,
                  "RuvoTrayDemo: --lang %s: the user-interface language is 0x%04X, not %s (run under LC_ALL=%s, as "
                  "scripts/demo.sh does)\n",
                  german ? "en" : "de", ui, german ? "English" : "German", german ? "en_US.UTF-8" : "de_DE.UTF-8");
    const DemoRun run = RunDemo(german ? "--lang en \"WiFi On\"" : "--lang de \"WiFi On\"");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.err, error);
    EXPECT_EQ(run.out, "");
}
// Read from a pipe or a file, each line is a pick up to an empty line, with
// no prompt; from nothing, there are none.
TEST(DemoProgram, PicksFromItsInputAreTakenAsTheCommandLinesAre) {
    const DemoRun piped = RunDemo("", "WiFi On\n\nWiFi Off\n");
    EXPECT_EQ(piped.exitCode, 0u);
    EXPECT_EQ(piped.err, "");
    EXPECT_TRUE(Has(piped.out, "== picked \"WiFi On\" [34787] ==\n")) << piped.out;
    EXPECT_FALSE(Has(piped.out, "WiFi Off\" [")) << "the pick after the empty line is not read";
    EXPECT_FALSE(Has(piped.out, "pick (")) << "no prompt";
    EXPECT_EQ(Comparable(piped.out), Comparable(RunDemo("\"WiFi On\"").out));

    for (const char* input : {static_cast<const char*>(nullptr), ""}) {
        const DemoRun none = RunDemo("", input);
        EXPECT_EQ(none.exitCode, 0u);
        EXPECT_EQ(none.err, "");
        EXPECT_FALSE(Has(none.out, "pick (")) << none.out;
        EXPECT_FALSE(Has(none.out, "== picked ")) << none.out;
        EXPECT_TRUE(Has(none.out, "== tray ==\n")) << none.out;
        const std::string end = "Pair a Device... [38021]\n== shut down and released ==\n";
        EXPECT_EQ(none.out.substr(none.out.size() - std::min(end.size(), none.out.size())), end);
    }
}

// A pick that fails ends the run with exit 2 and the same error line, the
// picks after it not taken, whether it came as an argument or as a line.
TEST(DemoProgram, FailingPickFromTheInputEndsTheRunAsOnTheCommandLine) {
    const struct {
        const char* arguments;
        const char* input;
        const char* error;
        size_t picked;  // the picks before it
    } rows[] = {
        {"Nope \"WiFi On\"", "Nope\nWiFi On\n", "unknown pick \"Nope\": no item of the tray menu has that label", 0},
        {"\"Show Status\" 34787", "Show Status\r\n34787\n",
         "pick \"Show Status\" opens a submenu: pick one of its items", 0},
        {"\"WiFi On\" 99999 40111", "WiFi On\n99999\n40111",
         "unknown pick \"99999\": no item of the tray menu has that id", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        const DemoRun argued = RunDemo(row.arguments);
        const DemoRun piped = RunDemo("", row.input);
        for (const DemoRun* run : {&argued, &piped}) {
            EXPECT_EQ(run->exitCode, 2u);
            EXPECT_EQ(run->err, std::string("RuvoTrayDemo: ") + row.error + "\n");
        }
        EXPECT_EQ(Comparable(piped.out), Comparable(argued.out));
        EXPECT_EQ(Count(piped.out, "== picked "), row.picked) << piped.out;
    }
}

// After each pick, which commands reached which sample's window: the module
// offers a command to the samples until one acts on it, turns a both-radios
// pick into each radio's own command, and keeps a display mode.
TEST(DemoProgram, EachPickShowsWhereItWent) {
    const struct {
        const char* heading;
        const char* sentOn;
    } picks[] = {
        {"\"Configure WiFi\" [34786]",
         ":\n    TalvexTray.dll: WM_COMMAND 34786\n    WiMAXTray.dll: WM_COMMAND 34786\n"
         "    PANTray.dll: WM_COMMAND 34786\n"},
        {"\"WiFi and WiMAX On\" [40110]",
         ":\n    WiMAXTray.dll: WM_COMMAND 36101\n    TalvexTray.dll: WM_COMMAND 34787\n"},
        {"\"WiFi Status Only\" [40112]", ": nothing\n"},
        {"\"WiFi On\" [34787]", ":\n    TalvexTray.dll: WM_COMMAND 34787\n"},
    };
    const DemoRun run = RunDemo("34786 40110 40112 34787");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.err, "");
    size_t at = 0;
    for (const auto& pick : picks) {
        const std::string shown =
            std::string("== picked ") + pick.heading + " ==\nto the sub-plug-in windows" + pick.sentOn + "icon: ";
        at = run.out.find(shown, at);
        ASSERT_NE(at, std::string::npos) << shown << "\nin:\n" << run.out;
    }
}

TEST(DemoCrashExit, PrintsTheExceptionAndExitsThree) {
    const DemoRun run = RunProgram("demo_crash_exit_probe.exe", "");
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_EQ(run.err.rfind("RuvoTrayDemo: unhandled exception 0xC0000005 at ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
}  // namespace
