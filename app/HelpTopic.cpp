/*
 * Opens help pages by topic number. A dialog's Help button becomes a topic in ShowDialogHelp and
 * goes on to ShowHelpTopic, which either hands the request straight to the backend or, for HTML
 * help, lets OpenHtmlHelpPage check first that the page exists.
 */
#include "app/HelpTopic.h"

#include <system_error>

#include "app/IzApp.h"
#include "platform/Dialog.h"
#include "platform/HelpPages.h"
#include "platform/UiServices.h"

namespace {

// The overload with an error code does not throw on a file system error; such a path counts as
// missing.
bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

}  // namespace

void ShowHelpTopic(int topic, const plat::Window* owner)
{
    const CIzApp* app = TheIzApp();
    // Without an application the path is empty and fails Exists, so the test below never reaches
    // through the null pointer.
    const std::filesystem::path helpFile = app != nullptr ? app->GetHelpFilePath() : std::filesystem::path();
    // The backend says when the file is missing; the old help file takes every topic as it is.
    if (!Exists(helpFile) || app->GetUseOldHelp() != 0) {
        plat::Ui().RequestHelp(helpFile, topic);
        return;
    }
    OpenHtmlHelpPage(helpFile, topic, owner);
}

void OpenHtmlHelpPage(const std::filesystem::path& helpFile, int topic, const plat::Window* owner)
{
    const std::filesystem::path page = plat::HelpTopicPage(helpFile, topic);
    if (!Exists(page)) {
        plat::ShowMessage("Help", plat::MissingHelpPageText(page), plat::MessageIcon::None, plat::MessageButtons::Ok,
                          owner);
        return;
    }
    plat::Ui().RequestHelp(helpFile, topic);
}

void ShowDialogHelp(const plat::Dialog& dialog)
{
    ShowHelpTopic(kResourceHelpBase + dialog.Id());
}
