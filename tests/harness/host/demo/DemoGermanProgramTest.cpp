// RuvoTrayDemo.exe run as a German user runs it (this program runs under
// LC_ALL=de_DE.UTF-8, which the demo inherits).
#include <gtest/gtest.h>
#include <windows.h>
#include "DemoProgramRun.h"

namespace {
// Under the German user interface the samples' tooltips are German too.
TEST(DemoGermanProgram, ShowsTheSamplesGermanTooltips) {
    ASSERT_EQ(::GetUserDefaultUILanguage(), 0x0407);
    const DemoRun run = RunDemo("--lang de \"WiFi ein\"");
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_TRUE(Has(run.out, "== tray ==\nicon: 0x")) << run.out;
    EXPECT_TRUE(Has(run.out, " (PAN)\ntooltip: \"PAN: Funk aus\"\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "== picked \"WiFi ein\" [34787] ==\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "tooltip: \"WiFi: Funk ein\"\n")) << run.out;
}
}  // namespace
