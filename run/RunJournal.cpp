#include "run/RunJournal.h"

#include <array>

bool RunJournal::Create(const std::filesystem::path& path)
{
    Close();
    if (path.empty()) {
        return false;
    }
    m_file.open(path, std::ios::binary | std::ios::trunc | std::ios::out);
    return m_file.is_open();
}

void RunJournal::WriteWord(std::uint32_t bits)
{
    if (!m_file.is_open()) {
        return;
    }
    const std::array<char, 4> bytes{static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                                    static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    // Each word reaches the file at once, so that what was acquired survives a crash of the run.
    m_file.write(bytes.data(), bytes.size());
    m_file.flush();
}

void RunJournal::Close()
{
    if (m_file.is_open()) {
        m_file.close();
    }
    m_file.clear();
}
