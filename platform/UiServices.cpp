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
