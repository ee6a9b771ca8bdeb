// What a leak would raise, counted after a warm-up cycle and again after
// many cycles of the module: Initialize-Create-Shutdown of one loaded
// module, and load-use-free of the module. The goal is no growth at all.
#include <functional>
#include "BenchFigure.h"
#include "BenchHost.h"
#include "HostedModule.h"
#include "ResourceProbe.h"
#include "ResultTable.h"

namespace {
std::string CountsOver(int count, const char* cycles) {
    return "What a leak would raise, counted over " + std::to_string(count) + " " + cycles +
           " with the three samples (USER handles: windows, message-only ones too, and menus).";
}

// Runs count + 1 cycles in all and adds one row per resource. The counts are taken at the halfway
// point too, so that a one-time rise early on can be told from one that continues.
void MeasureGrowth(BenchContext& bench, ResourceProbe& probe, const std::string& note, int count,
                   const std::function<void()>& cycle) {
    // The warm-up cycle comes before the first count, so what the module allocates once is not
    // taken for growth.
    cycle();
    const ResourceCounts before = probe.Take();
    // An odd count makes the second half the longer one: 5 cycles split into 2 and 3.
    for (int i = 0; i < count / 2; ++i) cycle();
    const ResourceCounts halfway = probe.Take();
    for (int i = count / 2; i < count; ++i) cycle();
    const ResourceCounts after = probe.Take();
    for (const ResourceCountName& name : ResourceCountNames()) {
        bench.table.AddGrowth({"P4", name.name, note}, before.*name.value, halfway.*name.value, after.*name.value,
                              name.unit);
    }
}

void RunGrowthFigure(BenchContext& bench) {
    BenchHost host;
    ResourceProbe probe;
    HostedModule module(host, BesideProgram("RuvoTray.dll"));

    const int lives = bench.Pick(1000, 5);
    const std::string livesNote = CountsOver(lives, "Initialize-Create-Shutdown cycles of one loaded module");
    // Loaded outside the cycle, so these rows cover only the plug-in's lives.
    module.Load();
    MeasureGrowth(bench, probe, livesNote, lives, [&] {
        module.StartPlugin();
        module.StopPlugin();
    });
    // The next cycles load the module themselves, so they must start with it unloaded.
    module.Free();

    const int loads = bench.Pick(100, 3);
    const std::string loadsNote = CountsOver(loads, "load-use-free cycles of the module");
    MeasureGrowth(bench, probe, loadsNote, loads, [&] {
        module.Start();
        module.Stop();
    });
}

// Follows the probe check at 40, whose failure throws and ends the run before growth is measured.
const FigureRegistration registration(41, RunGrowthFigure);
}  // namespace
