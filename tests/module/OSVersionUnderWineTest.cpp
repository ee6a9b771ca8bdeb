// The version test on the versions that Wine reports to a program when told
// so in HKCU\Software\Wine\AppDefaults\<program>.exe, value "Version". Each
// version runs the probe under a name of its own.
#include <gtest/gtest.h>
#include <windows.h>
#include <sddl.h>
#include <string>
#include "FileLayout.h"
#include "ScratchClaim.h"

namespace {
struct WineVersion {
    const char* setting;
    unsigned passing;  // the flags that give TRUE
};

const WineVersion kWineVersions[] = {
    {"win95", 0x1 | 0x400},                                          // 4.0.950
    {"win98", 0x8 | 0x400},                                          // 4.10.2222
    {"winme", 0x4 | 0x400},                                          // 4.90.3000
    {"nt40", 0x80 | 0x200},                                          // 4.0.1381
    {"win2k", 0x40 | 0x100 | 0x200},                                 // 5.0.2195
    {"winxp", 0x20 | 0x200},                                         // 5.1.2600
    {"winxp64", 0x20 | 0x200 | 0x800},                               // 5.2.3790
    {"vista", 0x200 | 0x1000 | 0x2000 | 0x4000 | 0x8000},            // 6.0.6002
    {"win7", 0x200 | 0x1000 | 0x4000 | 0x8000 | 0x10000 | 0x40000},  // 6.1.7601
    {"win8", 0x200 | 0x1000 | 0x4000 | 0x8000 | 0x40000},            // 6.2.9200
};

// The user's own key under HKEY_USERS: this program's HKEY_CURRENT_USER is a
// scratch key, and Wine reads the setting of a new program from the real one.
std::string UserKey() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    BYTE buffer[256] = {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
    CloseHandle(token);
    char* sid = nullptr;
    ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid);
    std::string key = sid ? sid : "";
    LocalFree(sid);
    return key;
}

// Sets the version that Wine reports to one program, for the life of the object.
class ProgramVersion {
public:
    ProgramVersion(const std::string& program, const char* version)
        : m_key(UserKey() + "\\Software\\Wine\\AppDefaults\\" + program) {
        RegSetKeyValueA(HKEY_USERS, m_key.c_str(), "Version", REG_SZ, version, static_cast<DWORD>(strlen(version) + 1));
    }
    ~ProgramVersion() { RegDeleteTreeA(HKEY_USERS, m_key.c_str()); RegDeleteKeyA(HKEY_USERS, m_key.c_str()); }

private:
    std::string m_key;
};

// What a program printed and how it ended.
struct ProgramRun {
    std::string output;  // without the line end
    DWORD exitCode;
};

ProgramRun RunProgram(const std::string& program) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {"", STILL_ACTIVE};
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + program + "\"";
    const BOOL started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(writeEnd);
    ProgramRun run = {"", STILL_ACTIVE};
    char chunk[256];
    DWORD read = 0;
    while (started && ReadFile(readEnd, chunk, sizeof chunk, &read, nullptr) && read > 0) run.output.append(chunk, read);
    CloseHandle(readEnd);
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    while (!run.output.empty() && (run.output.back() == '\n' || run.output.back() == '\r')) run.output.pop_back();
    return run;
}

std::string Expected(unsigned passing) {
    char line[64];
    snprintf(line, sizeof line, "flags=%#x native64=1", passing);
    return line;
}
}  // namespace

// The setting is the user's, for a program name: each probe's name is one
// that no other run uses at the same time.
TEST(OSVersionUnderWine, EachReportedVersionPassesItsFlags) {
    const CScratchClaim names("osversion_probe");
    FileLayout probes(ScratchRoot("osversion"));
    for (const WineVersion& version : kWineVersions) {
        const std::string program = names.Name() + "_" + version.setting + ".exe";
        ASSERT_TRUE(probes.Place(TestFolder() + "osversion_probe.exe", program));
        const ProgramVersion reported(program, version.setting);
        const ProgramRun run = RunProgram(probes.Root() + program);
        EXPECT_EQ(Expected(version.passing), run.output) << version.setting;
        EXPECT_EQ(0u, run.exitCode) << version.setting;
    }
    EXPECT_TRUE(probes.RemoveAll());
}
