/*
 * Turns plain text into the HTML pieces of the help pages and wraps a finished body into a whole
 * page. Text is escaped once, at the point where it enters markup: Link and Document do it for
 * their text arguments, while Document takes its body as HTML that is already complete. The
 * functions share no state and can be called in any order.
 */
#include "app/HelpBookText.h"

#include "app/HelpTopic.h"
#include "res/CommandIds.h"
#include "res/TechniqueChooserTemplate.h"

namespace helptext {

// Works character by character on the source, so the ampersand of an entity just written is not
// escaped again: "a<b" gives "a&lt;b". Calling it twice on the same text would do that. Quotation
// marks are covered because Document puts results inside quoted attributes.
std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string PlainLabel(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after a mark is copied without being looked at, which is how a doubled
        // mark leaves one. A mark at the very end has nothing after it and is kept.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

std::string Link(int topic, std::string_view text)
{
    return "<a href=\"" + std::to_string(topic) + ".html\">" + Escape(text) + "</a>";
}

// Each part is removed only when present, so other text comes back unchanged.
std::string WithoutEnterAndStop(std::string_view prompt)
{
    constexpr std::string_view kEnter = "Enter ";
    if (prompt.starts_with(kEnter)) {
        prompt.remove_prefix(kEnter.size());
    }
    if (prompt.ends_with('.')) {
        prompt.remove_suffix(1);
    }
    return std::string(prompt);
}

std::string Document(std::string_view title, std::string_view body, std::string_view linkBase,
                     std::string_view contentsLink)
{
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escape(title) +
                       "</title>\n";
    // An empty base leaves the element out, and links then resolve against the page's own folder.
    if (!linkBase.empty()) {
        page += "<base href=\"" + Escape(linkBase) + "\">\n";
    }
    page += "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}"
            "table{border-collapse:collapse}td,th{border:1px solid #999;padding:2px 6px;text-align:left}"
            "</style>\n</head>\n<body>\n";
    if (!contentsLink.empty()) {
        page += "<p><a href=\"" + Escape(contentsLink) + "\">Contents</a></p>\n";
    }
    page += "<h1>" + Escape(title) + "</h1>\n";
    page += body;
    page += "</body>\n</html>\n";
    return page;
}

// These links are relative, so the page showing them needs the linkBase of Document. The topics
// must match those the reference pages are filed under.
std::string ContentsIntroduction()
{
    return "<p>izlab drives electrochemical instruments on a serial port and analyses their data. "
           "Every dialog's Help button opens the page of that dialog; F1 opens the page of the menus.</p>\n"
           "<ul>\n<li>" +
           Link(kResourceHelpBase + kIddTechniqueChooser, "The techniques") + "</li>\n<li>" +
           Link(kCommandHelpBase + kIdEquations, "The equations") + "</li>\n<li>" +
           Link(kCommandHelpBase + kIdFileOpen, "The data file") + "</li>\n<li>" +
           Link(kCommandHelpBase + kIdDataListing, "The listing") + "</li>\n<li>" +
           Link(kCommandHelpBase + kIdMacroCommand, "The macro language") + "</li>\n</ul>\n";
}

}  // namespace helptext
