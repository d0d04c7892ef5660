/*
 * Builds the paths of help pages from the help file's path and a topic number, and passes a
 * dialog's help request to the one handler installed for the whole program.
 */
#include "platform/HelpPages.h"

namespace plat {

namespace {
DialogHelpHandler g_dialogHelpHandler = nullptr;
}  // namespace

std::filesystem::path HelpPageFolder(const std::filesystem::path& helpFile)
{
    return helpFile.parent_path() / (helpFile.stem().string() + "-help");
}

std::filesystem::path HelpTopicPage(const std::filesystem::path& helpFile, int topic)
{
    if (topic == 0) {
        return helpFile;
    }
    return HelpPageFolder(helpFile) / (std::to_string(topic) + ".html");
}

std::string MissingHelpPageText(const std::filesystem::path& page)
{
    return "The help has no page for this topic: " + page.string() + " is missing.";
}

void InstallDialogHelpHandler(DialogHelpHandler handler)
{
    // Replaces any earlier handler; installing null turns dialog help off again.
    g_dialogHelpHandler = handler;
}

void RequestDialogHelp(const Dialog& dialog)
{
    if (g_dialogHelpHandler != nullptr) {
        g_dialogHelpHandler(dialog);
    }
}

}  // namespace plat
