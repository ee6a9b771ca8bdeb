// A program beside the test run as a user runs it, its output read.
#pragma once
#include <windows.h>
#include <string>

struct DemoRun {
    DWORD exitCode;
    std::string out;
    std::string err;
};

// Runs a program beside this test with the arguments (a command-line tail),
// its output into pipes, its input from the text given, else from nothing.
// The program inherits this process's locale: under Wine, the one it started
// under, not one set in its environment since.
DemoRun RunProgram(const char* program, const std::string& arguments, const char* input = nullptr);

// RuvoTrayDemo.exe so run.
DemoRun RunDemo(const std::string& arguments, const char* input = nullptr);

bool Has(const std::string& text, const std::string& part);
