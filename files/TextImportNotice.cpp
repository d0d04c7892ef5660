#include "files/TextImportNotice.h"

#include <algorithm>
#include <iterator>

#include "platform/UiServices.h"

namespace {

// A few line numbers, and "..." when there are more.
std::string LineList(const TextImportNotice::Lines& lines)
{
    const auto shown = std::min(static_cast<std::size_t>(lines.count), TextImportNotice::Lines::kShown);
    std::string text = lines.count == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < shown; ++i) text += (i == 0 ? "" : ", ") + std::to_string(lines.first[i]);
    if (shown < static_cast<std::size_t>(lines.count)) text += ", ... (" + std::to_string(lines.count) + " rows)";
    return text;
}

}  // namespace

void TextImportNotice::Lines::Add(std::int32_t line)
{
    if (static_cast<std::size_t>(count) < kShown) first[static_cast<std::size_t>(count)] = line;
    ++count;
}

void TextImportNotice::Clear() { *this = TextImportNotice(); }

void TextImportNotice::CutAfter(std::int32_t kept)
{
    if (kept < 0 || kept >= m_rowsTaken) return;
    const auto run = std::prev(std::upper_bound(m_runs.begin(), m_runs.end(), kept,
                                                [](std::int32_t row, const RowRun& r) { return row < r.firstRow; }));
    m_cutLine = run->firstLine + (kept - run->firstRow);
    m_cutRows = m_rowsTaken - kept;
    m_keptRows = kept;
}

std::string TextImportNotice::Text() const
{
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
    if (m_noNumberLines.count > 0) add("Rows that hold no numbers were skipped: " + LineList(m_noNumberLines) + ".");
    if (m_notFiniteLines.count > 0)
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
