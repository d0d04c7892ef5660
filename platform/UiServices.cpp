/*
 * Gives callers one way to reach the user interface, and builds help error texts and file filter
 * lists. Ui() picks the installed services or, with none installed, a built-in fallback.
 * ShowMessage goes through Ui() too, so InstallUi affects the next message.
 */
#include "platform/UiServices.h"

#include "platform/NullUiServices.h"

namespace plat {

namespace {
NullUiServices g_nullUi;
// Not owned: the object must stay alive while installed, and installing null brings the fallback
// back.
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

UiServices* InstalledUi()
{
    return g_installedUi;
}

std::string MissingHelpFileText(const std::filesystem::path& helpFile)
{
    return "Cannot find the " + helpFile.string() +
           " Help file. Check to see that the file exists on your disk. If it doesn't, you need to reinstall it.";
}

std::string UnopenedHelpPageText(const std::filesystem::path& page)
{
    return "Cannot show the Help page " + page.string() +
           ". No program to show web pages was found on this desktop; open the page in a web browser.";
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

std::vector<FileFilter> ParseFileFilters(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Only text closed by a bar becomes a part: "Text|*.txt|" gives two, but without the last bar
    // "*.txt" is dropped and no filter results.
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    // An empty name ends the list, so whatever follows a double bar after a pair is ignored.
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        FileFilter filter{parts[i], {}};
        std::size_t from = 0;
        const std::string& patterns = parts[i + 1];
        for (std::size_t semicolon = patterns.find(';'); ; semicolon = patterns.find(';', from)) {
            // For the last pattern semicolon is npos, and substr cuts the oversized count to the
            // string's end.
            filter.patterns.push_back(patterns.substr(from, semicolon - from));
            if (semicolon == std::string::npos) break;
            from = semicolon + 1;
        }
        filters.push_back(std::move(filter));
    }
    return filters;
}

}  // namespace plat
