#include "view/PanelText.h"

namespace {

constexpr std::string_view kEllipsis = "...";

bool Fits(const plat::DrawContext& dc, const std::string& text, int room)
{
    return dc.GetTextExtent(text).cx <= room;
}

bool ContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The index of the code point after (or before) the one at `at`, in UTF-8.
std::size_t NextCodePoint(std::string_view text, std::size_t at)
{
    do {
        ++at;
    } while (at < text.size() && ContinuationByte(text[at]));
    return at;
}

std::size_t PreviousCodePoint(std::string_view text, std::size_t at)
{
    do {
        --at;
    } while (at > 0 && ContinuationByte(text[at]));
    return at;
}

std::string Joined(std::string_view prefix, std::string_view lead, std::string_view middle, std::string_view tail)
{
    std::string line(prefix);
    line.append(lead).append(middle).append(tail);
    return line;
}

}  // namespace

std::string FitPathToWidth(const plat::DrawContext& dc, std::string_view prefix, std::string_view path, int room)
{
    std::string line = Joined(prefix, {}, path, {});
    if (Fits(dc, line, room)) {
        return line;
    }
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    for (std::size_t from = NextCodePoint(path, 0); from <= nameStart && from < path.size();
         from = NextCodePoint(path, from)) {
        line = Joined(prefix, kEllipsis, path.substr(from), {});
        if (Fits(dc, line, room)) {
            return line;
        }
    }
    const std::string_view lead = nameStart > 0 ? kEllipsis : std::string_view();
    std::string_view name = path.substr(nameStart);
    while (!name.empty()) {
        name = name.substr(0, PreviousCodePoint(name, name.size()));
        if (name.empty()) {
            break;
        }
        line = Joined(prefix, lead, name, kEllipsis);
        if (Fits(dc, line, room)) {
            return line;
        }
    }
    return Joined(prefix, kEllipsis, {}, {});
}
