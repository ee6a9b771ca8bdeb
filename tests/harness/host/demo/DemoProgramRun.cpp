/*
 * Runs a child program with its standard streams redirected and returns its exit code and what it
 * wrote. RunProgram makes the pipes, has InputOf prepare the input before the start, waits up to a
 * minute for the exit, and then empties both output pipes through ReadAll. RunDemo is the same run
 * with the program name fixed.
 */
#include "DemoProgramRun.h"
#include <cstring>

namespace {
std::string ReadAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    return text;
}

// Its input: the NUL device, or a pipe that holds the text and then ends.
HANDLE InputOf(const char* text, SECURITY_ATTRIBUTES* inherit, DWORD size) {
    if (text == nullptr) return ::CreateFileA("NUL", GENERIC_READ, 0, inherit, OPEN_EXISTING, 0, nullptr);
    HANDLE read, write;
    ::CreatePipe(&read, &write, inherit, size);
    DWORD written = 0;
    ::WriteFile(write, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    ::CloseHandle(write);
    // The write end is already closed, so the child meets the end of its input right after the
    // text.
    return read;
}

}  // namespace

DemoRun RunProgram(const char* program, const std::string& arguments, const char* input) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    constexpr DWORD kPipeSize = 1 << 20;  // read after the exit: room for all
    ::CreatePipe(&outRead, &outWrite, &inherit, kPipeSize);
    ::CreatePipe(&errRead, &errWrite, &inherit, kPipeSize);
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nothing = InputOf(input, &inherit, kPipeSize);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::string commandLine = std::string(program) + " " + arguments;
    PROCESS_INFORMATION process = {};
    // The exit code stays at ~0u if the program cannot be started.
    DemoRun run{~0u, "", ""};
    if (::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ::CloseHandle(outWrite);
        ::CloseHandle(errWrite);
        // ReadAll sees the end of a pipe only when no write end is open, so this process gives up
        // its own first. Null keeps the loop below from closing them twice.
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

DemoRun RunDemo(const std::string& arguments, const char* input) {
    return RunProgram("RuvoTrayDemo.exe", arguments, input);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
