#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a text import passed over: rows that hold no numbers, rows with a value that is not a
// finite number, and rows beyond the count that the header's range implies. They are said in one
// message after the import, by line number.
class TextImportNotice {
public:
    // The first lines of one kind of row passed over, and how many there were.
    struct Lines {
        static constexpr std::size_t kShown = 5;
        std::array<std::int32_t, kShown> first{};
        std::int32_t count = 0;
        void Add(std::int32_t line);
    };

    void Clear();
    // The file line of each data row taken, in order.
    void RowTaken(std::int32_t line)
    {
        if (m_runs.empty() || line != m_runs.back().lastLine + 1) m_runs.push_back({m_rowsTaken, line, line});
        else m_runs.back().lastLine = line;
        ++m_rowsTaken;
    }
    void NoNumbers(std::int32_t line) { m_noNumberLines.Add(line); }
    void NotFinite(std::int32_t line) { m_notFiniteLines.Add(line); }
    // Only the first `kept` rows taken stay; the rest lie beyond the header's range.
    void CutAfter(std::int32_t kept);

    // The message, empty when nothing was passed over.
    std::string Text() const;
    // Shows Text() as a warning when there is one.
    void Show() const;

private:
    // Rows taken from consecutive lines: a listing's rows need one run per block, not a line each.
    struct RowRun {
        std::int32_t firstRow;
        std::int32_t firstLine;
        std::int32_t lastLine;
    };

    std::vector<RowRun> m_runs;
    std::int32_t m_rowsTaken = 0;
    Lines m_noNumberLines;
    Lines m_notFiniteLines;
    std::int32_t m_cutLine = 0;
    std::int32_t m_cutRows = 0;
    std::int32_t m_keptRows = 0;
};
