/*
 * Hands out a shared, unchanging text one line at a time by moving a position through it, with a
 * missing text treated as an empty one.
 */
#include "macro/MacroText.h"

#include <utility>

MacroText::MacroText(std::string text) : m_text(std::make_shared<const std::string>(std::move(text))) {}

bool MacroText::Empty() const
{
    return !m_text || m_position >= m_text->size();
}

bool MacroText::OnLastLine() const
{
    return Empty() || m_text->find('\n', m_position) == std::string::npos;
}

bool MacroText::TakeLine(std::string& line)
{
    if (Empty()) {
        line.clear();
        return false;
    }
    const std::size_t lf = m_text->find('\n', m_position);
    if (lf == std::string::npos) {
        line.assign(*m_text, m_position);
        m_position = m_text->size();
        // The line may still hold text here, so a caller must use it before acting on the false
        // result.
        return false;
    }
    line.assign(*m_text, m_position, lf - m_position);
    // After a final LF the position equals the size, so "a" plus LF yields one line and no empty
    // second one.
    m_position = lf + 1;
    return true;
}
