#include "tests/instrument/SweepScan.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"

namespace {

constexpr double kTimerClockHz = 20000000.0;
constexpr std::int32_t kTwoChannelModes = 20;
// When the reverse byte comes, the point being made (the one after those sent) and the next two
// are already on their way: the sweep turns after them.
constexpr std::int64_t kPointsBeforeTheTurn = 3;

// The realised step period of the timer words: reload counted up to 65536, times the prescaler of
// modes 1 and 3, times the divider of modes 2 and 3.
double StepPeriod(const std::vector<std::uint16_t>& w)
{
    const double count = 65536.0 - w[SweepScan::kTimerReload];
    const int mode = w[SweepScan::kTimerMode];
    const double prescaler = mode == 1 || mode == 3 ? 12.0 : 1.0;
    const double divider = mode >= 2 ? w[SweepScan::kDividerLow] + 65536.0 * w[SweepScan::kDividerHigh] : 1.0;
    return count * prescaler * std::max(divider, 1.0) / kTimerClockHz;
}

}  // namespace

std::unique_ptr<Scan> SweepScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    if (words.size() != kBlockWords) {
        return nullptr;
    }
    // The second working electrode's modes (20 to 25) stream as their one-channel mode does, with
    // a channel-2 reading after each channel-1 reading.
    const std::int32_t code = words[kAcquisitionMode];
    const bool twoChannels = code >= kTwoChannelModes && code < kTwoChannelModes + 6;
    const AcquisitionMode* mode = FindAcquisitionMode(twoChannels ? code - kTwoChannelModes : code);
    if (mode == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new SweepScan(words, *mode, twoChannels, cell));
}

SweepScan::SweepScan(const std::vector<std::uint16_t>& w, const AcquisitionMode& mode, bool twoChannels,
                     CellModel& cell)
    : m_mode(mode),
      m_twoChannels(twoChannels),
      m_cell(cell),
      m_buffered(mode.buffered && !(mode.polledOnFastLink && w[kFastLink] == 1)),
      m_range(w[kModeWord] & 0x0f),
      m_samples(std::max<std::uint64_t>(1, static_cast<std::uint64_t>(mode.samplesPerWord) *
                                               (w[kSamplesLow] + 65536ull * w[kSamplesHigh]))),
      m_secondsPerMv(StepPeriod(w) * std::max<int>(w[kStepsPerMv], 1)),
      m_mvPerPoint(std::max<int>(w[kMvPerPoint], 1)),
      m_pointTotal(w[kPointCount]),
      m_segmentTotal(std::max<int>(w[kSegments], 1)),
      m_windowMv(w[kWindowMv]),
      m_direction(w[kInitialUp] != 0 ? 1 : -1)
{
    const std::int64_t firstSpan = w[kFirstSpanMv];
    m_position = m_direction > 0 ? m_windowMv - firstSpan : firstSpan;
    m_lowVolts = FrontEnd::DacVolts(w[kE1Code]) - 0.001 * static_cast<double>(m_position);
    if (!m_mode.summed) {
        m_samples = 1;
    }
    // Ten model steps per millivolt keep the diffusion grid fine enough at fast scans.
    m_cell.Start(std::min(1e-3, m_secondsPerMv / 10.0));
}

bool SweepScan::Generating() const
{
    return !m_buffered || (SegmentsDone() < m_segmentTotal && m_pointsMade < m_pointTotal);
}

bool SweepScan::OnTheLimitAhead() const
{
    return m_direction > 0 ? m_position >= m_windowMv : m_position <= 0;
}

std::int64_t SweepScan::SegmentsDone() const
{
    // A segment is done on its limit, before the turn that starts the next one.
    return m_turns + (OnTheLimitAhead() ? 1 : 0);
}

double SweepScan::SecondsPerPoint() const
{
    return m_secondsPerMv * static_cast<double>(m_mvPerPoint);
}

bool SweepScan::Finished() const
{
    return !Generating() && m_stash.empty();
}

std::optional<std::int64_t> SweepScan::Reverse()
{
    // The point being made is the one after the last sent, even when this process came late to
    // the byte and to the points due meanwhile: the host had seen none of those either.
    // Every byte is a turn of its own, however close behind an earlier one it comes.
    const std::int64_t turn = m_pointsMade + kPointsBeforeTheTurn;
    m_turnsAtPoints.push_back(turn);
    return turn;
}

double SweepScan::NextMillivolt()
{
    const double from = static_cast<double>(m_mvDone) * m_secondsPerMv;
    const double start = m_lowVolts + 0.001 * static_cast<double>(m_position);
    // The generator keeps its direction on a limit and turns when the next step would pass it, so
    // a reverse that comes on the limit point turns the sweep away from the limit.
    if (OnTheLimitAhead()) {
        m_direction = -m_direction;
        ++m_turns;
    }
    m_position += m_direction;
    const double middle = (start + m_lowVolts + 0.001 * static_cast<double>(m_position)) / 2.0;
    ++m_mvDone;
    return m_cell.MeanCurrent(middle, from, from + m_secondsPerMv);
}

void SweepScan::AppendReading(std::uint64_t value, std::vector<std::uint8_t>& out) const
{
    for (int i = 0; i < m_mode.readingBytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void SweepScan::AppendPoint(std::vector<std::uint8_t>& out)
{
    if (!m_mode.summed) {
        double current = 0.0;
        for (std::int64_t mv = 0; mv < m_mvPerPoint; ++mv) {
            current = NextMillivolt();
        }
        AppendReading(FrontEnd::CurrentCode(current, m_range), out);
        AppendSecondChannel(m_samples, current, out);
        return;
    }
    for (std::int64_t mv = 0; mv < m_mvPerPoint; ++mv) {
        const double current = NextMillivolt();
        int range = m_range;
        if (m_mode.gainByte) {
            range = FrontEnd::BestRange(current);
            out.push_back(static_cast<std::uint8_t>(range));
        }
        AppendReading(m_samples * FrontEnd::CurrentCode(current, range), out);
        AppendSecondChannel(m_samples, current, out);
    }
}

void SweepScan::AppendSecondChannel(std::uint64_t samples, double current, std::vector<std::uint8_t>& out) const
{
    // The second electrode collects half the first one's current, on the same range.
    if (m_twoChannels) {
        AppendReading(samples * FrontEnd::CurrentCode(0.5 * current, m_range), out);
    }
}

void SweepScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    while (Generating() && static_cast<double>(m_pointsMade + 1) * SecondsPerPoint() <= seconds) {
        while (!m_turnsAtPoints.empty() && m_turnsAtPoints.front() == m_pointsMade) {
            m_turnsAtPoints.pop_front();
            m_direction = -m_direction;
            ++m_turns;
        }
        AppendPoint(m_buffered ? m_stash : out);
        ++m_pointsMade;
        if (!m_buffered) {
            ++m_pointsSent;
        }
    }
    if (m_buffered && !Generating() && !m_stash.empty()) {
        out.insert(out.end(), m_stash.begin(), m_stash.end());
        m_stash.clear();
        m_pointsSent = m_pointsMade;
    }
}
