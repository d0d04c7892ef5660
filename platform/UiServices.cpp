#include "platform/UiServices.h"

#include "platform/NullUiServices.h"

namespace plat {

namespace {
NullUiServices g_nullUi;
UiServices* g_installedUi = nullptr;
}  // namespace

UiServices& Ui()
{
    return g_installedUi != nullptr ? *g_installedUi : g_nullUi;
}

void InstallUi(UiServices* services)
{
    g_installedUi = services;
}

std::string MissingHelpFileText(const std::filesystem::path& helpFile)
{
    return "Cannot find the " + helpFile.string() +
           " Help file. Check to see that the file exists on your disk. If it doesn't, you need to reinstall it.";
}

MessageResult ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon,
                          MessageButtons buttons, const Window* owner)
{
    MessageRequest request;
    request.caption = caption;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    request.owner = owner;
    return Ui().ShowMessage(request);
}

}  // namespace plat
