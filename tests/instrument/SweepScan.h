#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"

// The potential sweep of the 30-word base block (cyclic and linear sweep voltammetry): a 1 mV
// staircase between two vertices, turned where a step would pass a vertex or on request, one point
// per block millivolts-per-point, streamed or buffered by the acquisition mode. A buffered scan ends after
// its block's points; a streamed (polled) one goes on until the host stops it with ESC, since the
// host counts the segments itself.
class SweepScan : public Scan {
public:
    // Word positions in the base block.
    enum BlockWord {
        kE1Code = 0, kModeWord = 6, kTimerReload = 7, kTimerMode = 8, kDividerLow = 9, kDividerHigh = 10,
        kPointCount = 11, kFirstSpanMv = 12, kWindowMv = 13, kAcquisitionMode = 14, kSamplesLow = 16,
        kSamplesHigh = 17, kSegments = 19, kInitialUp = 20, kFastLink = 22, kMvPerPoint = 23, kStepsPerMv = 24,
        kBlockWords = 30,
    };

    // The scan of a block, or none when its mode or size is not one the instrument knows.
    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    std::optional<std::int64_t> Reverse() override;
    bool Finished() const override;
    std::int64_t PointsSent() const override { return m_pointsSent; }

private:
    SweepScan(const std::vector<std::uint16_t>& words, const AcquisitionMode& mode, bool twoChannels, CellModel& cell);
    bool Generating() const;
    // The sweep stands on the limit it is heading for.
    bool OnTheLimitAhead() const;
    std::int64_t SegmentsDone() const;
    double SecondsPerPoint() const;
    // Moves the generator one millivolt and returns the mean current over it.
    double NextMillivolt();
    void AppendPoint(std::vector<std::uint8_t>& out);
    void AppendReading(std::uint64_t value, std::vector<std::uint8_t>& out) const;
    void AppendSecondChannel(std::uint64_t samples, double current, std::vector<std::uint8_t>& out) const;

    AcquisitionMode m_mode;
    bool m_twoChannels;
    CellModel& m_cell;
    bool m_buffered;
    int m_range;
    std::uint64_t m_samples;
    double m_secondsPerMv;
    std::int64_t m_mvPerPoint;
    std::int64_t m_pointTotal;
    std::int64_t m_segmentTotal;
    std::int64_t m_windowMv;
    double m_lowVolts;
    std::int64_t m_position;  // mV above the low vertex
    int m_direction;          // +1 up, -1 down
    std::int64_t m_turns = 0;
    std::int64_t m_mvDone = 0;
    std::int64_t m_pointsMade = 0;
    std::int64_t m_pointsSent = 0;
    std::deque<std::int64_t> m_turnsAtPoints;  // first points of the requested reversals to come
    std::vector<std::uint8_t> m_stash;  // buffered points not yet sent
};
