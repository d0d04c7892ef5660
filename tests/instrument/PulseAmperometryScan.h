#pragma once

#include <array>
#include <memory>
#include <vector>

#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"

// Commands 69 to 71 (differential, double differential and triple pulse amperometry): the
// 54-word block's cycle of three or six levels repeated until the computer stops it. A level's
// timer covers all of a cleaning level and a third of a pulse level; each summed level sends one
// 5-byte sum of its sample count, taken over the last third of the level, on the 1e-4 A/V range.
class PulseAmperometryScan : public Scan {
public:
    static constexpr std::size_t kBlockWords = 54;

    static std::unique_ptr<Scan> DpaFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);
    static std::unique_ptr<Scan> DdpaFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);
    static std::unique_ptr<Scan> TpaFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return false; }
    std::int64_t PointsSent() const override { return m_cycles; }

private:
    // One row per command: levels, timer multipliers, summed levels and the words of their counts.
    struct Kind {
        int levels;
        std::array<int, 6> timerMultiplier;
        int readings;
        std::array<int, 4> readingLevel;
        std::array<int, 4> countWord;
    };
    PulseAmperometryScan(const std::vector<std::uint16_t>& words, const Kind& kind, CellModel& cell);
    static std::unique_ptr<Scan> Make(const std::vector<std::uint16_t>& words, const Kind& kind, CellModel& cell);

    Kind m_kind;
    CellModel& m_cell;
    std::array<double, 6> m_levelSeconds{};
    std::array<double, 6> m_levelVolts{};
    std::array<std::uint64_t, 4> m_samples{};
    double m_cycleSeconds = 0.0;
    std::int64_t m_cycles = 0;
};
