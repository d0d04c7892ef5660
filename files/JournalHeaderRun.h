#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/ExperimentParams.h"

// A run of consecutive header words of one type in a journal, read into a set-up record; a run
// without a place is reserved and dropped. Journal headers are tables of these.
struct HeaderRun {
    std::size_t offset;
    std::size_t count;
    std::int32_t* (*ints)(ExperimentParams&);
    float* (*floats)(ExperimentParams&);
};

constexpr HeaderRun Int(std::size_t offset, std::int32_t* (*place)(ExperimentParams&), std::size_t count = 1)
{
    return {offset, count, place, nullptr};
}
constexpr HeaderRun Float(std::size_t offset, float* (*place)(ExperimentParams&), std::size_t count = 1)
{
    return {offset, count, nullptr, place};
}
constexpr HeaderRun Reserved(std::size_t offset, std::size_t count)
{
    return {offset, count, nullptr, nullptr};
}

// True when the runs follow each other from first to end without a gap.
constexpr bool HeaderRunsAreContiguous(std::span<const HeaderRun> runs, std::size_t first, std::size_t end)
{
    std::size_t next = first;
    for (const HeaderRun& run : runs) {
        if (run.offset != next) return false;
        next += 4 * run.count;
    }
    return next == end;
}

// Reads the words of the runs in order with read (a word reader that leaves the word alone at the end).
template <class WordReader>
void ReadHeaderRuns(std::span<const HeaderRun> runs, WordReader& read, ExperimentParams& params)
{
    for (const HeaderRun& run : runs) {
        for (std::size_t k = 0; k < run.count; ++k) {
            std::int32_t word = 0;
            read(word);
            if (run.ints != nullptr) run.ints(params)[k] = word;
            if (run.floats != nullptr) run.floats(params)[k] = std::bit_cast<float>(word);
        }
    }
}

// Copies the fields that the runs place from one set-up record to another.
inline void CopyHeaderRuns(std::span<const HeaderRun> runs, const ExperimentParams& from, ExperimentParams& to)
{
    ExperimentParams source = from;
    for (const HeaderRun& run : runs) {
        if (run.ints != nullptr) std::copy_n(run.ints(source), run.count, run.ints(to));
        if (run.floats != nullptr) std::copy_n(run.floats(source), run.count, run.floats(to));
    }
}
