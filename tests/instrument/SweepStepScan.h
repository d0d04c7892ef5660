#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"
#include "tests/instrument/StepTableBlock.h"

// Command 81 (sweep-step functions): twelve segments in turn, sweep k (segment 2k) from its DAC
// code in 0.1 mV increments per timer period, step k (segment 2k + 1) held at its code with one
// point per timer period; segments that do not run take no time. Points of a live segment stream
// as they are taken: a sweep of class 2 one sample at the end of each point, of classes 3 and 4
// one sum of ten times the segment's sample word per millivolt (the block's readings per sweep
// point); a step one reading per period of its class's width. Segments of class 1 are kept and
// sent after the last segment, in order: a sweep one 2-byte sample at the start of each millivolt,
// a step one 2-byte sample at the start of each period.
class SweepStepScan : public Scan {
public:
    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override;
    std::int64_t PointsSent() const override { return m_pointsSent; }

private:
    SweepStepScan(const StepTableBlock& block, CellModel& cell);
    bool Generating() const { return m_segment < StepTableBlock::kSegments; }
    // Moves on to the next segment that holds points, or past the last.
    void SkipEmptySegments();
    double PointSeconds() const;
    void AppendSweepPoint(std::int64_t point, double start, std::vector<std::uint8_t>& out);
    void AppendStepPoint(double start, std::vector<std::uint8_t>& out);

    StepTableBlock m_block;
    CellModel& m_cell;
    std::int64_t m_mvPerPoint;
    double m_voltsPerTick;
    int m_segment = 0;
    double m_segmentStart = 0.0;  // s
    std::int64_t m_point = 0;     // next point of the present segment
    std::int64_t m_pointsSent = 0;
    std::int64_t m_pointsKept = 0;
    std::vector<std::uint8_t> m_stash;  // the points of buffered segments
};
