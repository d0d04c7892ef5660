#include "files/TextImportNotice.h"

#include <algorithm>

#include "platform/UiServices.h"

namespace {

// A few line numbers, and "..." when there are more.
std::string LineList(const std::vector<std::int32_t>& lines)
{
    constexpr std::size_t kShown = 5;
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < std::min(lines.size(), kShown); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    if (lines.size() > kShown) text += ", ... (" + std::to_string(lines.size()) + " rows)";
    return text;
}

}  // namespace

void TextImportNotice::Clear() { *this = TextImportNotice(); }

void TextImportNotice::CutAfter(std::int32_t kept)
{
    const auto taken = static_cast<std::int32_t>(m_rowLines.size());
    if (kept < 0 || kept >= taken) return;
    m_cutLine = m_rowLines[static_cast<std::size_t>(kept)];
    m_cutRows = taken - kept;
    m_keptRows = kept;
}

std::string TextImportNotice::Text() const
{
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
    if (!m_noNumberLines.empty()) add("Rows that hold no numbers were skipped: " + LineList(m_noNumberLines) + ".");
    if (!m_notFiniteLines.empty())
        add("Rows with a value that is not a finite number were skipped: " + LineList(m_notFiniteLines) + ".");
    if (m_cutRows > 0)
        add(std::to_string(m_cutRows) + " rows from line " + std::to_string(m_cutLine) +
            " on lie beyond the range of the header (" + std::to_string(m_keptRows) +
            " points) and were not imported.");
    return text;
}

void TextImportNotice::Show() const
{
    const std::string text = Text();
    if (!text.empty()) plat::ShowMessage("Warning", text, plat::MessageIcon::Warning);
}
