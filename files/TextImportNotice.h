#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a text import passed over: rows that hold no numbers, rows with a value that is not a
// finite number, and rows beyond the count that the header's range implies. They are said in one
// message after the import, by line number.
class TextImportNotice {
public:
    void Clear();
    // The file line of each data row taken, in order.
    void RowTaken(std::int32_t line) { m_rowLines.push_back(line); }
    void NoNumbers(std::int32_t line) { m_noNumberLines.push_back(line); }
    void NotFinite(std::int32_t line) { m_notFiniteLines.push_back(line); }
    // Only the first `kept` rows taken stay; the rest lie beyond the header's range.
    void CutAfter(std::int32_t kept);

    // The message, empty when nothing was passed over.
    std::string Text() const;
    // Shows Text() as a warning when there is one.
    void Show() const;

private:
    std::vector<std::int32_t> m_rowLines;
    std::vector<std::int32_t> m_noNumberLines;
    std::vector<std::int32_t> m_notFiniteLines;
    std::int32_t m_cutLine = 0;
    std::int32_t m_cutRows = 0;
    std::int32_t m_keptRows = 0;
};
