// The watch over the instrument's stream during a run: how long a reading may be awaited before
// the instrument counts as gone, and received input that was lost (the readings end where it was).

#include <algorithm>
#include <limits>

#include "platform/Format.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"

namespace {

// Never less than this: a slow reading, an instrument or machine that falters for a moment.
constexpr std::uint32_t kSilenceFloorMs = 15000;
// A reading may be this many times as late as the longest gap between arrivals of the scan so far.
constexpr std::uint32_t kSilenceGapFactor = 4;
// A run whose whole-run limit is no longer than this keeps it (a run of about 20 s).
constexpr std::uint32_t kShortRunLimitMs = 30000;
// Gaps longer than a day are not reading intervals; the cap keeps the product in range.
constexpr std::uint32_t kLongestLearntGapMs = 24u * 3600u * 1000u;

// Techniques whose readings follow tables of steps of differing lengths: one step's waits say
// nothing of the next one's, so the whole expected run stays the limit.
bool ReadingsFollowStepTables(std::int32_t technique)
{
    return technique == 27 || technique == 29 || technique == 31 || technique == 32 || technique == 33;
}

}  // namespace

std::uint32_t CRunEngine::SilenceLimitMs() const
{
    // A reading cannot be due later than the end of the run: the limit until one reading interval
    // has been seen (the instrument may still be setting up or buffering the whole scan).
    const double expectedMs =
        std::max(0.0, static_cast<double>(m_word.F(RunSlot::kExpectedDuration))) * 1000.0 + kFirstByteGraceMs;
    const auto wholeRunMs =
        static_cast<std::uint32_t>(std::min(expectedMs, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    const std::optional<std::uint64_t> gapMs = LongestReadingGapMs();
    if (!gapMs || ReadingsFollowStepTables(m_technique)) {
        return wholeRunMs;
    }
    const auto gapCappedMs = static_cast<std::uint32_t>(std::min<std::uint64_t>(*gapMs, kLongestLearntGapMs));
    const std::uint32_t intervalMs = kSilenceFloorMs + kSilenceGapFactor * gapCappedMs;
    // A short run keeps its whole-run limit: the reading interval only shortens long waits.
    return wholeRunMs <= kShortRunLimitMs ? std::max(intervalMs, wholeRunMs) : intervalMs;
}

std::optional<std::uint64_t> CRunEngine::LongestReadingGapMs() const
{
    if (!m_scanReadingSeen || m_watchedScanStart != m_word.I(RunSlot::kScanStartTick)) {
        return std::nullopt;
    }
    // Until the gaps are timed afresh after a Resume, the port's may hold the pause.
    if (m_receivedAtResume) {
        return m_gapBeforePause;
    }
    const std::optional<std::uint64_t> portGapMs = m_link.InputArrivals().longestGapMs;
    if (!portGapMs) {
        return m_gapBeforePause;
    }
    return std::max(*portGapMs, m_gapBeforePause.value_or(0));
}

void CRunEngine::NoteReadingRead()
{
    const std::int32_t scanStart = m_word.I(RunSlot::kScanStartTick);
    if (!m_scanReadingSeen || m_watchedScanStart != scanStart) {
        // The first reading of a scan: the gap before it held the instrument's own set-up, not a
        // reading interval. The port times the arrivals after it as they come, so time the
        // program spent held never counts as an interval.
        m_watchedScanStart = scanStart;
        m_scanReadingSeen = true;
        m_gapBeforePause.reset();
        m_link.RestartArrivalGaps();
    }
    // The port counts a gap from the arrival before it, so the first byte after a Resume ends a
    // gap that spans the pause (a reading read after the Resume may have come before the Pause):
    // once it came, the gaps are timed afresh from it.
    if (m_receivedAtResume && m_link.InputArrivals().bytes != *m_receivedAtResume) {
        m_receivedAtResume.reset();
        m_link.RestartArrivalGaps();
    }
}

void CRunEngine::LeaveThePauseOutOfTheGaps(std::uint32_t pausedMs)
{
    // Called as the pause ends, before the scan start moves on by it: the watch stays with its
    // scan, and keeps the interval learnt before the pause.
    if (m_scanReadingSeen && m_watchedScanStart == m_word.I(RunSlot::kScanStartTick)) {
        m_gapBeforePause = LongestReadingGapMs();
        m_watchedScanStart = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_watchedScanStart) + pausedMs);
    }
    m_receivedAtResume = m_link.InputArrivals().bytes;
}

bool CRunEngine::CheckInputLost()
{
    if (!m_link.InputLossReached()) {
        return false;
    }
    m_inputLost = 1;
    return true;
}

void CRunEngine::EndBrokenReading()
{
    if (CheckInputLost()) {
        // The bytes after the loss cannot be matched to their points.
        StopInstrumentFromReader();
        return;
    }
    MarkLinkLost();
}

void CRunEngine::ShowLinkFailed()
{
    if (!CComPort::ConfiguredPortUnopened()) {
        ShowError(1);
    }
}

void CRunEngine::ShowRunCut()
{
    if (m_inputLost == 0 && (m_linkLost == 0 || m_pointCount <= 0)) {
        if (m_linkLost != 0) {
            ShowLinkFailed();
        }
        return;
    }
    const std::string cause = m_inputLost != 0
                                  ? "Data were lost in transfer: the program could not keep up with the instrument."
                                  : "Link failed: the instrument stopped answering during the run.";
    const std::string kept = m_pointCount > 0
                                 ? plat::Format("\nThe run was ended; the %d points taken before were kept.", m_pointCount)
                                 : std::string("\nThe run was ended before a point was taken.");
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", cause + kept, plat::MessageIcon::Error);
}
