#pragma once

#include <filesystem>
#include <string>

namespace plat {

class Dialog;

// The help is a contents page (the help file itself) with one page per topic in a folder beside
// it: "izlab.html" and "izlab-help/131216.html". A page's name is made of its topic number only.
std::filesystem::path HelpPageFolder(const std::filesystem::path& helpFile);
// The page of a topic; topic 0 is the contents page.
std::filesystem::path HelpTopicPage(const std::filesystem::path& helpFile, int topic);

// The message for a topic whose page is not in the help (caption "Help").
std::string MissingHelpPageText(const std::filesystem::path& page);

// What a dialog's Help button does when its class has no help of its own: the program installs
// the handler that opens the dialog's topic; without one the button does nothing.
using DialogHelpHandler = void (*)(const Dialog& dialog);
void InstallDialogHelpHandler(DialogHelpHandler handler);
void RequestDialogHelp(const Dialog& dialog);

}  // namespace plat
