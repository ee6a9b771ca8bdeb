#include "DemoOptions.h"
#include <sstream>

const char kDemoUsage[] =
    "Usage: RuvoTrayDemo [options] [pick...]\n"
    "Lays out a sample installation, loads RuvoTray.dll as the host does and shows\n"
    "its tray; then delivers each pick to it and shows which commands reached the\n"
    "sample sub-plug-ins' windows, and the tray again.\n"
    "\n"
    "A pick is an item's id, or its label as shown or with its '&' markers\n"
    "(\"WiFi On\" or \"Wi&Fi On\"); labels compare exactly, letter case counting.\n"
    "Without picks it takes them from its input, one a line, up to an empty line\n"
    "or the end: from a terminal it prompts for each (a pick that fails is\n"
    "reported and the prompt goes on); from a pipe or a file it takes them as it\n"
    "takes picks on the command line.\n"
    "\n"
    "Options:\n"
    "  --plugins LIST       the samples present, from wifi,wimax,pan (all three)\n"
    "  --combined-adapter   the WiMAX sample names a combined WiFi/WiMAX adapter\n"
    "                       (\"Velquist\" in its adapter text)\n"
    "  --lang en|de         the user-interface language to run under; de runs under\n"
    "                       the German one (scripts/demo.sh sets LC_ALL for it)\n"
    "  --help               this text\n"
    "\n"
    "Exit status: 0; 1 when the installation or the module cannot be driven; 2 for\n"
    "a bad option, a language the run does not have, or a pick that fails.\n";

namespace {
struct SampleName {
    const char* name;
    PluginType kind;
};
const SampleName kSampleNames[] = {
    {"wifi", PLUGIN_TYPE_WIFI},
    {"wimax", PLUGIN_TYPE_WIMAX},
    {"pan", PLUGIN_TYPE_PAN},
};

bool ParseSamples(const std::string& list, std::vector<PluginType>* samples, std::string* error) {
    samples->clear();
    std::istringstream names(list);
    std::string name;
    while (std::getline(names, name, ',')) {
        PluginType kind = PLUGIN_TYPE_NONE;
        for (const SampleName& sample : kSampleNames) {
            if (name == sample.name) kind = sample.kind;
        }
        if (kind == PLUGIN_TYPE_NONE) {
            *error = "--plugins: unknown sample \"" + name + "\" (wifi, wimax or pan)";
            return false;
        }
        for (PluginType present : *samples) {
            if (present == kind) {
                *error = "--plugins: \"" + name + "\" named twice";
                return false;
            }
        }
        samples->push_back(kind);
    }
    if (samples->empty()) *error = "--plugins: no sample named";
    return !samples->empty();
}

bool ParseLanguage(const std::string& value, std::string* language, std::string* error) {
    if (value != "en" && value != "de") {
        *error = "--lang: unknown language \"" + value + "\" (en or de)";
        return false;
    }
    *language = value;
    return true;
}

// The value after the option at *i, which then moves past it.
bool TakeValue(const std::vector<std::string>& arguments, size_t* i, std::string* value, std::string* error) {
    if (*i + 1 >= arguments.size()) {
        *error = arguments[*i] + " needs a value";
        return false;
    }
    *value = arguments[++*i];
    return true;
}

bool HasWiMax(const DemoOptions& options) {
    for (PluginType kind : options.samples) {
        if (kind == PLUGIN_TYPE_WIMAX) return true;
    }
    return false;
}
}  // namespace

bool ParseDemoOptions(const std::vector<std::string>& arguments, DemoOptions* options, std::string* error) {
    *options = DemoOptions();
    std::string value;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options->help = true;
        } else if (argument == "--combined-adapter") {
            options->combinedAdapter = true;
        } else if (argument == "--plugins") {
            if (!TakeValue(arguments, &i, &value, error) || !ParseSamples(value, &options->samples, error)) return false;
        } else if (argument == "--lang") {
            if (!TakeValue(arguments, &i, &value, error) || !ParseLanguage(value, &options->language, error)) return false;
        } else if (argument.size() > 1 && argument[0] == '-') {
            *error = "unknown option " + argument + " (see --help)";
            return false;
        } else {
            options->picks.push_back(argument);
        }
    }
    if (options->combinedAdapter && !HasWiMax(*options)) {
        *error = "--combined-adapter names the WiMAX sample's adapter, which --plugins leaves out";
        return false;
    }
    return true;
}
