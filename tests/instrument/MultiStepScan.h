#pragma once

#include <array>
#include <memory>
#include <vector>

#include "tests/instrument/CellModel.h"
#include "tests/instrument/FixedLengthScan.h"
#include "tests/instrument/StepTableBlock.h"

// Command 82 (multi-potential steps): the twelve steps' potentials held in turn for their point
// counts, for the block's number of cycles (the count, not the 16-bit point word, tells how many
// points a long run has); one reading every period of the base block's timer, of the width of the
// block's reading class. A reading of classes 1 and 2 is one converter
// sample at the end of the period, one of classes 3 and 4 the sum of the block's sample count over
// the end of the period. Every class streams as it is taken: the program reads even the fastest one
// point by point.
class MultiStepScan : public FixedLengthScan {
public:
    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;

private:
    MultiStepScan(const StepTableBlock& block, CellModel& cell);
    // The step that holds point `index` of the run.
    int StepOf(std::int64_t index) const;

    StepTableBlock m_block;
    CellModel& m_cell;
    int m_bytes;
    std::uint64_t m_samples;
    double m_window;
    std::array<std::int64_t, StepTableBlock::kSegments> m_stepEnds{};  // cumulative points in one cycle
};
