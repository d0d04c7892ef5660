#pragma once

#include <filesystem>

namespace plat {
class Dialog;
class Window;
}  // namespace plat

// Help topic numbers: a dialog's or a menu's is its resource id plus kResourceHelpBase, a
// command's its id plus kCommandHelpBase; 0 is the contents.
inline constexpr int kResourceHelpBase = 0x20000;
inline constexpr int kCommandHelpBase = 0x10000;

// Opens the topic's page of the application's help. A missing page is said in a box (caption
// "Help") and nothing opens; a missing help file is the backend's to say (UiServices::RequestHelp).
// The old help file takes every topic as it is.
void ShowHelpTopic(int topic, const plat::Window* owner = nullptr);
// The page of a topic in an HTML help file that exists; a missing page is said in a box.
void OpenHtmlHelpPage(const std::filesystem::path& helpFile, int topic, const plat::Window* owner);
// The topic of a dialog's Help button: its template's.
void ShowDialogHelp(const plat::Dialog& dialog);
