// RuvoTrayDemo.exe run as a user runs it: --help, and the one-line error and
// non-zero exit of a bad command line. It never gets to the installation or
// the module here. And a crash under the demo's crash exit ends non-zero.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <string>

namespace {
// What one finished run left behind. An exitCode still at ~0u means that the program was not
// started.
struct DemoRun {
    DWORD exitCode;
    std::string out;
    std::string err;
};

// Reads until the pipe is drained and no write end is open, when ReadFile fails. The caller must
// close its own write ends first, or the last ReadFile would wait for ever.
std::string ReadAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    return text;
}

// Runs a program beside this test with the arguments (a command-line tail),
// its output into pipes, its input from nothing.
DemoRun RunProgram(const char* program, const std::string& arguments) {
    // TRUE makes the handles created with it inheritable, which the child needs to use them as its
    // standard handles. The read ends are taken out again below, as they belong to this side
    // alone.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    // 1 << 20 is 1048576 bytes for each pipe. A child that filled its pipe would block in the
    // write while this side waits for its exit.
    constexpr DWORD kPipeSize = 1 << 20;  // read after the exit: room for all
    ::CreatePipe(&outRead, &outWrite, &inherit, kPipeSize);
    ::CreatePipe(&errRead, &errWrite, &inherit, kPipeSize);
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // Reading from NUL gives end of input at once, so a program that asks for input does not hang
    // the test.
    HANDLE nothing = ::CreateFileA("NUL", GENERIC_READ, 0, &inherit, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    // CreateProcessA takes a writable command line, hence a string of its own instead of a
    // temporary.
    std::string commandLine = std::string(program) + " " + arguments;
    PROCESS_INFORMATION process = {};
    DemoRun run{~0u, "", ""};
    // With no application name given, the first word of the command line is the program, searched
    // for first in the folder of the running test. The TRUE passes on the inheritable handles.
    if (::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ::CloseHandle(outWrite);
        ::CloseHandle(errWrite);
        // Marks them as closed for the loop at the end. If the start failed they are still open,
        // and that loop closes them.
        outWrite = errWrite = nullptr;
        ::WaitForSingleObject(process.hProcess, 60000);
        ::GetExitCodeProcess(process.hProcess, &run.exitCode);
        run.out = ReadAll(outRead);
        run.err = ReadAll(errRead);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    for (HANDLE handle : {outRead, outWrite, errRead, errWrite, nothing}) {
        if (handle != nullptr) ::CloseHandle(handle);
    }
    return run;
}

DemoRun RunDemo(const std::string& arguments) { return RunProgram("RuvoTrayDemo.exe", arguments); }

TEST(DemoProgram, HelpPrintsTheUsageAndExitsZero) {
    // Help wins wherever it stands, also between other options and picks.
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
    // The arguments are one command-line tail, so a pick with a space needs its quotes to stay one
    // argument. The valid pick after a bad option must not run.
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
        // Comparing the whole text also proves that nothing else was printed to the error output.
        EXPECT_EQ(run.err, std::string("RuvoTrayDemo: ") + row.error + "\n") << row.arguments;
        EXPECT_EQ(run.out, "") << row.arguments;
    }
}

// A process keeps the user-interface language it started with.
TEST(DemoProgram, LanguageItDoesNotRunUnderIsAnError) {
    const LANGID ui = ::GetUserDefaultUILanguage();
    // PRIMARYLANGID drops the regional part, so any German counts. The test then asks for the
    // other language: under 0x0409 it passes --lang de and expects "is 0x0409, not German".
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
TEST(DemoCrashExit, PrintsTheExceptionAndExitsThree) {
    const DemoRun run = RunProgram("demo_crash_exit_probe.exe", "");
    EXPECT_EQ(run.exitCode, 3u);
    // 0xC0000005 is the access violation of the probe's write through a null pointer. The address
    // after "at" varies, so only the beginning is compared.
    EXPECT_EQ(run.err.rfind("RuvoTrayDemo: unhandled exception 0xC0000005 at ", 0), 0u) << run.err;
    // The first newline must be the last character, which means one line. An empty text would pass
    // here, as size() - 1 wraps to npos, but the check above rules it out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
}  // namespace
