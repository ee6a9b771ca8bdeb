// The trace switch: named after the module, turned off only by "0".
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "TraceSwitch.h"

namespace {
// This program is test_module.exe.
const char kVariable[] = "DUVAK_TRACE_TEST_MODULE";

struct SwitchCase {
    const char* value;  // NULL: no variable
    bool enabled;
};

// Holds the variable for one scope. A null value deletes it, which gives the case without a
// variable, and the destructor removes it so that no case affects the next.
class TraceVariable {
public:
    explicit TraceVariable(const char* value) { SetEnvironmentVariableA(kVariable, value); }
    ~TraceVariable() { SetEnvironmentVariableA(kVariable, nullptr); }
};
}  // namespace

TEST(TraceSwitch, NamesTheModuleWithoutItsExtensionInUpperCase) {
    EXPECT_STREQ("TEST_MODULE", g_traceSwitch.ModuleName());
    EXPECT_TRUE(g_traceSwitch.IsEnabled());
}

TEST(TraceSwitch, OnlyExactlyZeroTurnsItOff) {
    // Kept in a named string because the case table stores just its pointer. It shows that a long
    // run of zeros does not count as "0".
    const std::string longValue(300, '0');
    const SwitchCase cases[] = {{nullptr, true}, {"", true},   {"1", true},  {"0", false},
                                {"00", true},    {" 0", true}, {"0 ", true}, {longValue.c_str(), true}};
    for (const SwitchCase& c : cases) {
        // The order matters: the variable is set before the switch is built and, being destroyed
        // last, outlives it.
        const TraceVariable variable(c.value);
        const CTraceSwitch traceSwitch;
        EXPECT_EQ(c.enabled, traceSwitch.IsEnabled()) << (c.value ? c.value : "no variable");
        EXPECT_STREQ("TEST_MODULE", traceSwitch.ModuleName());
    }
}
