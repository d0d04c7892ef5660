#pragma once

#include <cstddef>
#include <memory>
#include <string>

// The rest of a macro's text as it is read line by line. The text itself is shared and only the
// reading position moves, so taking a line costs that line, and a copy kept to repeat a loop
// from costs nothing, however long the macro.
class MacroText {
public:
    MacroText() = default;
    explicit MacroText(std::string text);

    bool Empty() const;
    // True when no LF is left: the next line taken is the last.
    bool OnLastLine() const;
    // Moves the text up to the next LF into `line` and steps past the LF; with no LF left, the
    // whole rest, which leaves the text empty. Returns whether an LF ended the line.
    bool TakeLine(std::string& line);

private:
    std::shared_ptr<const std::string> m_text;
    std::size_t m_position = 0;
};
