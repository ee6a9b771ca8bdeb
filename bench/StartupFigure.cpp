// The module's start-up and its end, with the three samples and with quiet
// sub-plug-ins in their places, each against a bare program that loads the
// same libraries and creates one hidden dialog from template 103.
#include <windows.h>
#include <algorithm>
#include "BenchFigure.h"
#include "BenchHost.h"
#include "BenchInstallation.h"
#include "LibrariesAndDialog.h"
#include "LoadedModules.h"
#include "ResultTable.h"
#include "SampleInstallation.h"
#include "SubPluginDoubleProtocol.h"

namespace {
// Windows file names do not depend on case, so "C:\Bin\A.dll" and "c:\bin\a.DLL" count as one
// library. Only the text is compared: a relative path never matches its full form.
bool SamePath(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return SamePath(p, path); });
}

// Takes copies, so that sorting leaves the callers' load order alone. Order does not matter but
// number does: the four-iterator std::equal also compares lengths, so {A, B} and {A, B, B} differ.
// Sorting and comparing must both ignore case, or equal sets could line up wrongly.
bool SameLibraries(std::vector<std::string> a, std::vector<std::string> b) {
    auto byPath = [](const std::string& x, const std::string& y) { return _stricmp(x.c_str(), y.c_str()) < 0; };
    std::sort(a.begin(), a.end(), byPath);
    std::sort(b.begin(), b.end(), byPath);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SamePath);
}

// The libraries loaded once started that were not loaded at first, in load
// order, the module first. Stopping must unload the module.
std::vector<std::string> LibrariesLoadedBy(StartStop& startup, const std::string& modulePath,
                                           const std::vector<std::string>& before) {
    startup.Start();
    // The module is put first by hand and skipped in the loop, so it is listed once wherever the
    // loader reports it.
    std::vector<std::string> loaded{modulePath};
    for (const std::string& path : LoadedModulePaths()) {
        if (!Contains(before, path) && !SamePath(path, modulePath)) loaded.push_back(path);
    }
    // The list is read before this call, since stopping unloads what it names.
    startup.Stop();
    // A reference left behind would turn the next LoadLibraryA into a mere count increase, and the
    // later rounds would time almost nothing.
    Require(!IsLoaded(modulePath), modulePath + " stays loaded after its FreeLibrary");
    return loaded;
}

// Without the module's start-up, the libraries that it is known to load.
std::vector<std::string> KnownLibraries(const std::string& modulePath, const BenchInstallation& installation) {
    // The folder and the file name are joined as they are, so the folder must bring its own
    // trailing separator.
    std::vector<std::string> libraries{modulePath, KovraCommonFolder() + "Halvorn.dll"};
    const std::vector<std::string>& plugins = installation.PluginPaths();
    libraries.insert(libraries.end(), plugins.begin(), plugins.end());
    return libraries;
}

// One layout of sub-plug-ins with the labels of the two rows that its single comparison yields.
struct StartupRows {
    BenchInstallation::SubPlugins subPlugins;
    RowLabel startup;
    RowLabel shutdown;
};

const StartupRows kRows[] = {
    {BenchInstallation::SubPlugins::kSamples,
     {"P3", "start-up, samples",
      "From LoadLibraryA of RuvoTray.dll to the combined tray built, with the three samples, whose windows "
      "and start-up requests count too (host: the bench's receiving window); against LoadLibraryA of the "
      "same libraries and one hidden dialog from template 103."},
     {"P3", "shutdown, samples",
      "From Shutdown to FreeLibrary, the samples' own ends included; against DestroyWindow of that dialog "
      "and FreeLibrary of the same libraries."}},
    {BenchInstallation::SubPlugins::kQuiet,
     {"P3", "start-up, quiet",
      "The same start-up with quiet sub-plug-ins in the samples' places, which open no window and make no "
      "request: what the module itself adds; against the same floor over the libraries loaded then."},
     {"P3", "shutdown, quiet", "The same shutdown with the quiet sub-plug-ins, against the same floor."}},
};

void RunStartupRows(BenchContext& bench, const StartupRows& rows) {
    bench.installation.LayOut(rows.subPlugins);
    const std::string modulePath = BesideProgram("RuvoTray.dll");
    BenchHost host;
    std::unique_ptr<StartStop> module;
    // With no maker registered the pointer stays empty and only the floor is timed. The module is
    // declared after the host it uses, so it is destroyed first.
    if (ModuleStartupMaker make = SubjectSlot<ModuleStartupMaker>()) module = make(host, modulePath);

    // Taken once the host exists, so that libraries the host brought in are charged to neither
    // side.
    const std::vector<std::string> atFirst = LoadedModulePaths();
    const std::vector<std::string> libraries =
        module ? LibrariesLoadedBy(*module, modulePath, atFirst) : KnownLibraries(modulePath, bench.installation);
    // A start-up that skipped a sub-plug-in would also shorten the floor's list, and the ratio
    // would still look plausible.
    for (const std::string& plugin : bench.installation.PluginPaths()) {
        Require(Contains(libraries, plugin), "the start-up does not load " + plugin);
    }
    LibrariesAndDialog floor(libraries);
    const std::vector<std::string> floorLoads = LibrariesLoadedBy(floor, modulePath, atFirst);
    Require(!module || SameLibraries(floorLoads, libraries), "the floor loads other libraries than the module does");

    const Workload floorWork{[&] { floor.Start(); }, [&] { floor.Stop(); }};
    // Built even when there is no module, but then never run, because a null subject is passed
    // below. The phases' order here fixes the indexes used for the two rows.
    const Workload moduleWork{[&] { module->Start(); }, [&] { module->Stop(); }};
    const Comparison timing = CompareSideBySide(floorWork, module ? &moduleWork : nullptr, bench.Pick(15, 2));
    Require(!IsLoaded(modulePath), modulePath + " stays loaded after the runs");
    Require(subplugin_double::Events().empty(), "a quiet sub-plug-in was not quiet");

    // Each phase makes one start or one stop, hence 1 call per run. The goal 1.25 is a ratio: over
    // a floor of 40 ms it corresponds to 50 ms.
    bench.table.AddRatio(rows.startup, timing.phases[0], 1, 1.25);
    bench.table.AddRatio(rows.shutdown, timing.phases[1], 1, 1.25);
}

void RunStartupFigure(BenchContext& bench) {
    for (const StartupRows& rows : kRows) RunStartupRows(bench, rows);
    // The installation that the later figures run over.
    bench.installation.LayOut(BenchInstallation::SubPlugins::kSamples);
}

const FigureRegistration registration(30, RunStartupFigure);
}  // namespace
