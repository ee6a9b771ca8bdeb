#include "SentOnView.h"
#include "SampleInstallation.h"

std::string ShowSentOn(const std::vector<CSampleWatch::Command>& commands) {
    if (commands.empty()) return "to the sub-plug-in windows: nothing\n";
    std::string text = "to the sub-plug-in windows:\n";
    for (const CSampleWatch::Command& command : commands) {
        text += std::string("    ") + FindSampleSubPlugin(command.kind)->file + ": WM_COMMAND " +
                std::to_string(command.id) + "\n";
    }
    return text;
}
