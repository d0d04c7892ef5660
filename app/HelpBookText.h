#pragma once

#include <string>
#include <string_view>

// The HTML pieces of the help pages.
namespace helptext {

// Text made safe for HTML.
std::string Escape(std::string_view text);
// A control's or a menu's text without its access-key marks ("&Scan Rate" gives "Scan Rate";
// "&&" gives "&").
std::string PlainLabel(std::string_view text);
// A link to a topic's page, from a page of the help folder.
std::string Link(int topic, std::string_view text);
// "Enter a number between 1 and 5." gives "a number between 1 and 5".
std::string WithoutEnterAndStop(std::string_view prompt);
// A whole page. The contents page sets its links' base to the pages' folder; every other page
// links back to the contents.
std::string Document(std::string_view title, std::string_view body, std::string_view linkBase,
                     std::string_view contentsLink);
// What the contents page says before its lists.
std::string ContentsIntroduction();

}  // namespace helptext
