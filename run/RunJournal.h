#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// The run journal file: a header of 169 little-endian 4-byte words followed by one record per
// point, written word by word while the run goes, so that File > Retrieve can recover the data
// of a run that never came back (the program or the machine died during it).
class RunJournal {
public:
    static constexpr std::int32_t kSignature = 105;
    static constexpr std::size_t kHeaderWords = 169;

    RunJournal() = default;
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    // Creates the file anew (an older journal is lost); false when it cannot be created.
    bool Create(const std::filesystem::path& path);
    // One word, low byte first. Write errors are not reported: the run goes on without them.
    void WriteWord(std::uint32_t bits);
    void Close();
    bool IsOpen() const { return m_file.is_open(); }

private:
    std::ofstream m_file;
};
