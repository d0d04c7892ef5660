/*
 * Plays a programmed sequence of levels as text reports and leaves the output bytes untouched.
 * Produce walks the steps in order, taking times from StepStart and levels from StepCode, and
 * reports each step once.
 */
#include "tests/instrument/StepFunctionScan.h"

#include <cstdio>

#include "link/ModelCatalog.h"

namespace {

namespace W = ModelCatalog::StepFunctionWord;

// Joins a low word and the high word after it; the widening keeps the shift out of the sign bit.
std::uint32_t TwoWords(const std::vector<std::uint16_t>& words, std::size_t first)
{
    return words[first] | (static_cast<std::uint32_t>(words[first + 1]) << 16);
}

}  // namespace

std::unique_ptr<Scan> StepFunctionScan::FromBlock(const std::vector<std::uint16_t>& words, Report report)
{
    if (words.size() != W::kCount) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new StepFunctionScan(words, std::move(report)));
}

StepFunctionScan::StepFunctionScan(const std::vector<std::uint16_t>& words, Report report)
    : m_startCode(words[W::kStartCode]), m_code1(words[W::kValue1Code]), m_code2(words[W::kValue2Code]),
      m_hold(TwoWords(words, W::kHoldMs) / 1000.0), m_time1(TwoWords(words, W::kTime1Ms) / 1000.0),
      m_time2(TwoWords(words, W::kTime2Ms) / 1000.0), m_steps(TwoWords(words, W::kSteps)),
      m_report(std::move(report))
{
}

double StepFunctionScan::StepStart(std::uint32_t step) const
{
    if (step == 0) {
        return 0.0;
    }
    // Counts the full pairs already passed. With a hold of 2 s and times of 1 s and 0.5 s, steps 1
    // to 4 begin at 2, 3, 3.5 and 4.5 s.
    const std::uint32_t pairs = (step - 1) / 2;
    return m_hold + pairs * (m_time1 + m_time2) + (step % 2 == 0 ? m_time1 : 0.0);
}

int StepFunctionScan::StepCode(std::uint32_t step) const
{
    if (step == 0) {
        return m_startCode;
    }
    return step % 2 == 1 ? m_code1 : m_code2;
}

void StepFunctionScan::Produce(double seconds, std::vector<std::uint8_t>& /*out*/)
{
    // The start value is step 0, so a run reports m_steps + 1 levels; a late call reports all
    // overdue ones with their programmed times.
    while (m_nextStep <= m_steps && StepStart(m_nextStep) <= seconds) {
        char line[64];
        std::snprintf(line, sizeof line, "state step-code %d after %.3f", StepCode(m_nextStep), StepStart(m_nextStep));
        m_report(line);
        ++m_nextStep;
    }
}
