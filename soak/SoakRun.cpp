/*
 * Carries one soak from its seed to its exit code. A single generator first chooses the setup and
 * then feeds the driver's steps, so a seed repeats a run only while the draws keep their number
 * and order. The run lays out the installation, starts the module, steps the driver between two
 * growth readings, and then takes everything down before it gives its verdict. A failed check ends
 * in Fail, which names the step; other exceptions pass up to RunSoak, and both give kSoakFailed.
 */
#include "SoakRun.h"
#include <windows.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "CWnd.h"
#include "GrowthProbe.h"
#include "HostFramework.h"
#include "HostedPlugin.h"
#include "InstalledFile.h"
#include "SampleInstallation.h"
#include "SamplePluginSettings.h"
#include "SampleWatch.h"
#include "ScratchRegistry.h"
#include "SoakCrashExit.h"
#include "SoakDriver.h"
#include "SoakFailure.h"
#include "SoakRandom.h"

namespace {
const char kModule[] = "RuvoTray.dll";
const char kCombinedAdapterText[] = "Velquist Combo 6250 WiFi/WiMAX Adapter";
// The order counts: ChooseSetup deals the levels in it, so a reordering changes what a given seed
// means.
const std::vector<PluginType> kSamples = {PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN};
// A divisor, not a percentage: 20000 steps give a warm-up of 4000.
constexpr long long kWarmUpShare = 5;

// What the seed chooses besides the steps.
struct SoakSetup {
    bool combinedAdapter = false;
    // By PluginType: a sample reports at level 1, and at 2 and 3 up to this.
    DWORD reportLevels[4] = {};
};

// One sample reports at level 1 only, one at levels 1 and 2, one at all
// three: each level then hears reports, and each can decide the active radio.
SoakSetup ChooseSetup(CSoakRandom& random) {
    SoakSetup setup;
    setup.combinedAdapter = random.Below(2) == 1;
    // The levels are dealt like cards, each leaving the list once taken. Draws of 1, 0, 0 give
    // WiFi 2, WiMAX 1 and PAN 3. The last draw has one choice left but still advances the
    // generator, so leaving it out would shift the steps of every seed.
    std::vector<DWORD> levels = {1, 2, 3};
    for (PluginType kind : kSamples) {
        const uint32_t pick = random.Below(static_cast<uint32_t>(levels.size()));
        setup.reportLevels[kind] = levels[pick];
        levels.erase(levels.begin() + pick);
    }
    return setup;
}

std::string AdapterText(const SoakSetup& setup) {
    return setup.combinedAdapter ? kCombinedAdapterText : kDefaultAdapterText;
}

// Writes under HKEY_LOCAL_MACHINE, so the scratch registry must already be in place when this is
// called.
void LayOut(const SoakSetup& setup) {
    SampleInstallationChoice choice;
    choice.samples = kSamples;
    if (setup.combinedAdapter) choice.adapterText = kCombinedAdapterText;
    LayOutSampleInstallation(choice, KovraCommonFolder(), ProgramFolder(), ProgramFolder());
    for (PluginType kind : kSamples) {
        const std::string key = std::string(kSamplePluginsKey) + "\\" + FindSampleSubPlugin(kind)->settingsName;
        const DWORD levels = setup.reportLevels[kind];
        if (::RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), "ReportLevels", REG_DWORD, &levels, sizeof levels) !=
            ERROR_SUCCESS) {
            throw std::runtime_error("cannot write HKLM\\" + key + " \"ReportLevels\"");
        }
    }
}

std::string DescribeSetup(const SoakSetup& setup) {
    std::string text = "sample installation: WiFi, WiMAX, PAN; WiMAX adapter \"" + AdapterText(setup) +
                       "\"; radio reports:";
    for (PluginType kind : kSamples) {
        const DWORD levels = setup.reportLevels[kind];
        text += std::string(kind == kSamples.front() ? " " : ", ") + FindSampleSubPlugin(kind)->settingsName +
                (levels == 1 ? " at level 1" : " at levels 1-" + std::to_string(levels));
    }
    return text;
}

std::string DescribeCounts(const SoakCounts& counts) {
    return "steps run: " + std::to_string(counts.steps) + " (" + std::to_string(counts.picks) + " picks, " +
           std::to_string(counts.radioCommands) + " radio commands, " + std::to_string(counts.displayModes) +
           " display-mode changes); radio submenu marked from step " + std::to_string(counts.firstRadioMark) +
           " on; every check passed";
}

// Prints each figure; answers the figures that grew, empty when none did.
std::string ReportGrowth(const GrowthReading& before, const GrowthReading& after, long long warmUp, long long steps,
                         std::ostream& out) {
    out << "growth over steps " << warmUp + 1 << "-" << steps << ", after a warm-up of " << warmUp << " steps:\n";
    std::string grown;
    for (const GrowthFigure& figure : kGrowthFigures) {
        // Each figure holds a pointer to a member of GrowthReading, which picks the same field out
        // of both readings.
        const long long growth = after.*figure.value - before.*figure.value;
        // to_string brings a minus of its own, so only the plus is added here; no change reads
        // "+0".
        const std::string change = (growth >= 0 ? "+" : "") + std::to_string(growth) + figure.unit;
        out << "    " << figure.name << " (" << figure.measure << "): " << before.*figure.value << figure.unit
            << " -> " << after.*figure.value << figure.unit << ", " << change << '\n';
        // There is no tolerance: a growth of 1 is reported, while a figure that shrank or stayed
        // level is not.
        if (growth > 0) grown += (grown.empty() ? "" : ", ") + std::string(figure.name) + " " + change;
    }
    return grown;
}

// Loads and starts the module with the samples watched from their first
// message on; its window, or NULL with the reason in error.
CWnd* Start(CHostedPlugin& plugin, std::unique_ptr<CSampleWatch>& watch, std::string* error) {
    // The order is fixed: the watch attaches to samples that are already loaded, so it follows
    // Initialize, and it precedes Create so that no message of the windows made there is missed. A
    // sample that cannot be watched throws instead of filling error, and that exception leaves Run
    // as well.
    if (!plugin.Load(kModule, error)) return nullptr;
    if (!plugin.Initialize()) {
        *error = std::string(kModule) + ": Initialize failed";
        return nullptr;
    }
    watch = std::make_unique<CSampleWatch>();
    watch->WatchLoaded();
    for (PluginType kind : kSamples) {
        if (!watch->Watching(kind)) {
            throw std::runtime_error(CSampleWatch::FileName(kind) + " is not loaded or has no SetSampleObserver");
        }
    }
    CWnd* window = plugin.Create();
    if (window == nullptr) *error = std::string(kModule) + ": Create made no window";
    return window;
}

// Keeps references to the options and both streams, so these must outlive it; RunSoak uses it as a
// temporary within one expression.
class CSoakRun {
public:
    CSoakRun(const SoakOptions& options, std::ostream& out, std::ostream& err)
        : m_options(options), m_out(out), m_err(err), m_random(options.seed) {}

    int Run();

private:
    int Fail(const std::string& what, const std::string& step);

    const SoakOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    CSoakRandom m_random;
};

// Returns the exit code so that a caller can report and leave in one statement.
int CSoakRun::Fail(const std::string& what, const std::string& step) {
    m_err << "RuvoTraySoak: seed " << m_options.seed << ", " << step << ": " << what << std::endl;
    return kSoakFailed;
}

int CSoakRun::Run() {
    const SoakSetup setup = ChooseSetup(m_random);
    // Declared ahead of the host and the plug-in, so on every way out it is destroyed after them.
    CScratchRegistry registry("RuvoTraySoak");
    LayOut(setup);
    m_out << "RuvoTraySoak: seed " << m_options.seed << ", " << m_options.steps << " steps\n"
          << DescribeSetup(setup) << std::endl;
    CGrowthProbe probe;
    CHostFramework host;
    CHostedPlugin plugin(host.Access());
    std::unique_ptr<CSampleWatch> watch;
    std::string error;
    CWnd* window = Start(plugin, watch, &error);
    if (window == nullptr) return Fail(error, "start");
    // Whole-number division: with fewer than 5 steps the warm-up is 0, and the first reading comes
    // before step 1.
    const long long warmUp = m_options.steps / kWarmUpShare;
    GrowthReading before{};
    GrowthReading after{};
    std::unique_ptr<CSoakDriver> driver;
    try {
        driver = std::make_unique<CSoakDriver>(host, plugin, window, *watch, kSamples, m_random);
        for (long long step = 1; step <= m_options.steps; ++step) {
            // The warm-up is always shorter than the run, so this reading is taken in every run
            // that reaches its last step. With 20000 steps it falls between steps 4000 and 4001.
            if (step == warmUp + 1) before = probe.Take();
            // Set before the step and not after it, so the number is already right while the step
            // runs.
            NoteSoakStep(step);
            driver->Step();
        }
        after = probe.Take();
    } catch (const CSoakFailure& failure) {
        // The driver is still null when its constructor threw, that is, when the tray was not well
        // formed as Create left it.
        const std::string step = driver == nullptr ? std::string("start")
                                                   : "step " + std::to_string(driver->Counts().steps) + " (" +
                                                         driver->LastStep() + ")";
        return Fail(failure.what(), step);
    }
    NoteSoakStep(0);
    m_out << DescribeCounts(driver->Counts()) << '\n';
    const std::string grown = ReportGrowth(before, after, warmUp, m_options.steps, m_out);
    // The handles are copied out now because the window object and the watch are not to be asked
    // once the teardown below has begun.
    std::vector<HWND> windows = {window->m_hWnd};
    for (PluginType kind : kSamples) windows.push_back(watch->Window(kind));
    // The driver holds references to the watch and the plug-in, so it has to go first.
    driver.reset();
    watch.reset();
    plugin.End();
    // IsWindow may be asked about a handle whose window is gone, and simply answers no.
    if (std::any_of(windows.begin(), windows.end(), ::IsWindow)) {
        return Fail("a window of the module or of a sample outlived Shutdown", "end");
    }
    m_out << "shut down and released" << std::endl;
    // Growth is judged last, so a run that grew still goes through the shutdown check; a surviving
    // window is reported in its place.
    return grown.empty() ? kSoakPassed : Fail("growth after the warm-up: " + grown, "end");
}
}  // namespace

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err) {
    try {
        return CSoakRun(options, out, err).Run();
    } catch (const std::exception& failure) {
        err << "RuvoTraySoak: seed " << options.seed << ": " << failure.what() << std::endl;
        return kSoakFailed;
    }
}
