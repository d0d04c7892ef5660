#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "app/ExperimentParams.h"

// What one channel journal of the eight-channel instrument holds: the header text, the channel's
// set-up entries and its points (the hold part of technique 43 behind the main part).
struct ChannelJournal {
    std::string headerText;
    ExperimentParams setup;  // the channel's previous set, overwritten by the header
    std::vector<float> x;
    std::vector<float> y;
    std::vector<std::int32_t> tags;  // technique 43 only
};

// Reads a channel journal: text length and text, the header by table, then the points, thinned
// into the capacity of the channel's arrays.
class CChannelJournalReader {
public:
    static constexpr std::int32_t kTaggedTechnique = 43;
    // The text buffer keeps its terminating zero: at most 198 bytes of text.
    static constexpr std::size_t kTextBytes = 198;

    CChannelJournalReader(std::istream& file, std::int32_t capacity);

    // The header text (UTF-16LE, cut to 99 units); the bytes beyond are skipped.
    std::string ReadText();
    // The header after the text into the channel's entries.
    void ReadHeader(ExperimentParams& setup);
    // The data section by the technique of journal.setup; sets its point counts.
    void ReadData(ChannelJournal& journal);

private:
    bool ReadWord(std::int32_t& word);
    bool ReadFloat(float& value);
    static bool HasHoldPhases(const ExperimentParams& setup);

    std::istream& m_file;
    std::size_t m_capacity;
};
