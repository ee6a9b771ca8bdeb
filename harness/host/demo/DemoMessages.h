#pragma once
#include <ostream>
#include <string>

// The demo's exit codes.
constexpr int kDemoSucceeded = 0;
constexpr int kDemoModuleFailed = 1;  // the installation or the module could not be driven
constexpr int kDemoBadRequest = 2;    // a bad option, the wrong language, a pick that fails

// One error line, named by the program.
inline void ReportDemoError(std::ostream& err, const std::string& message) {
    err << "RuvoTrayDemo: " << message << std::endl;
}
