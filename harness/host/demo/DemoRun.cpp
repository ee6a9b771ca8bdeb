#include "DemoRun.h"
#include <stdexcept>
#include "DemoMessages.h"
#include "HostFramework.h"
#include "HostedPlugin.h"
#include "InstalledFile.h"
#include "PickLoop.h"
#include "SampleInstallation.h"
#include "SampleWatch.h"
#include "ScratchRegistry.h"

namespace {
const char kModule[] = "RuvoTray.dll";
const char kCombinedAdapterText[] = "Velquist Combo 6250 WiFi/WiMAX Adapter";

SampleInstallationChoice ChoiceOf(const DemoOptions& options) {
    SampleInstallationChoice choice;
    choice.samples = options.samples;
    if (options.combinedAdapter) choice.adapterText = kCombinedAdapterText;
    return choice;
}

std::string Describe(const SampleInstallationChoice& choice, const std::string& commonDir) {
    std::string text = "sample installation in " + commonDir + ":";
    for (PluginType kind : choice.samples) text += std::string(" ") + FindSampleSubPlugin(kind)->file;
    if (!choice.adapterText.empty()) text += "; WiMAX adapter \"" + choice.adapterText + "\"";
    return text;
}

// Loads and starts the module; its window, or NULL after reporting why not.
CWnd* Start(CHostedPlugin& plugin, std::ostream& out, std::ostream& err) {
    std::string error;
    if (!plugin.Load(kModule, &error)) {
        ReportDemoError(err, error);
        return nullptr;
    }
    out << kModule << ": " << plugin.Identity() << '\n';
    if (!plugin.Initialize()) {
        ReportDemoError(err, std::string(kModule) + ": Initialize failed");
        return nullptr;
    }
    CWnd* window = plugin.Create();
    if (window == nullptr) ReportDemoError(err, std::string(kModule) + ": Create made no window");
    return window;
}

int Drive(CHostFramework& host, const DemoOptions& options, std::istream& in, bool terminal, std::ostream& out,
          std::ostream& err) {
    CHostedPlugin plugin(host.Access());
    CWnd* window = Start(plugin, out, err);
    if (window == nullptr) return kDemoModuleFailed;
    CSampleWatch watch;
    if (!watch.WatchLoaded()) {
        ReportDemoError(err, "a sample sub-plug-in exports no SetSampleObserver");
        return kDemoModuleFailed;
    }
    CPickLoop loop(host, window, watch, out, err);
    loop.ShowTray("tray");
    bool picked = true;
    if (!options.picks.empty()) {
        picked = loop.PickAll(options.picks);
    } else if (terminal) {
        loop.Prompt(in);
    } else {
        picked = loop.PickLines(in);
    }
    plugin.End();
    out << "== shut down and released ==\n";
    return picked ? kDemoSucceeded : kDemoBadRequest;
}
}  // namespace

int RunDemo(const DemoOptions& options, std::istream& in, bool terminal, std::ostream& out, std::ostream& err) {
    try {
        CScratchRegistry registry("RuvoTrayDemo");
        const SampleInstallationChoice choice = ChoiceOf(options);
        const std::string commonDir = KovraCommonFolder();
        LayOutSampleInstallation(choice, commonDir, ProgramFolder(), ProgramFolder());
        out << Describe(choice, commonDir) << '\n';
        CHostFramework host;
        return Drive(host, options, in, terminal, out, err);
    } catch (const std::exception& failure) {
        ReportDemoError(err, failure.what());
        return kDemoModuleFailed;
    }
}
