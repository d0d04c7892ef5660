/*
 * Runs both pulse commands from one Plan of volts and seconds. The two factories check the block
 * and fill the plan, the constructor starts the cell, and Produce appends every point whose full
 * period has elapsed, choosing the point routine by form. The number of points sent is the clock:
 * start times and stepped potentials are computed from it, so it may move on only after a point is
 * appended. The differential base potential is the exception, carried from point to point in
 * m_baseVolts.
 */
#include "tests/instrument/PulseScan.h"

#include <algorithm>

#include "tests/instrument/BlockWords.h"
#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"

namespace {

constexpr double kSampleSeconds = 3e-6;
// A block of absurdly short timers must not flood the line in one pass (command 72 has no end).
constexpr std::int64_t kMostPointsPerPass = 10000;

// The summed pulse widths; none for a single-sample or unknown width.
const AcquisitionMode* SummedMode(std::uint16_t width)
{
    const AcquisitionMode* mode = FindAcquisitionMode(width);
    // Modes with gainByte set are refused as well; a null result here makes the factories return
    // no scan.
    return mode == nullptr || !mode->summed || mode->gainByte ? nullptr : mode;
}

}  // namespace

std::unique_ptr<Scan> PulseScan::FromBlock(const std::vector<std::uint16_t>& w, CellModel& cell)
{
    if (w.size() != kBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = SummedMode(w[kWidth]);
    if (mode == nullptr) {
        return nullptr;
    }
    Plan plan;
    plan.form = w[kForm] != 0 ? Form::Normal : Form::Differential;
    // The low four bits of the mode word carry the range; the higher bits are ignored.
    plan.range = w[kModeWord] & 0x0f;
    // The samples word of a pulse block is N itself (the sweep block's is N / 10).
    plan.samples = BlockWords::Samples(w[kSamplesLow], w[kSamplesHigh]);
    plan.restSeconds = BlockWords::TimerAt(w, kInterval0);
    plan.pulseSeconds = BlockWords::TimerAt(w, kInterval1);
    // 1000 samples make a 3 ms window. The cap keeps a long sum from reaching back before the
    // pulse began.
    plan.window = std::min(static_cast<double>(plan.samples) * kSampleSeconds, plan.pulseSeconds);
    plan.firstVolts = FrontEnd::DacVolts(w[kFirstCode]);
    plan.pulseVolts = BlockWords::IncrementVolts(w[kPulseLow], w[kPulseHigh]);
    plan.returnVolts = BlockWords::IncrementVolts(w[kReturnLow], w[kReturnHigh]);
    // A count of 0 makes the scan finished before its first point.
    plan.pointTotal = w[kPointCount];
    return std::unique_ptr<Scan>(new PulseScan(plan, *mode, cell));
}

std::unique_ptr<Scan> PulseScan::DnpvFromBlock(const std::vector<std::uint16_t>& w, int range, CellModel& cell)
{
    if (w.size() != kDnpvBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = SummedMode(w[kDnpvWidth]);
    if (mode == nullptr) {
        return nullptr;
    }
    Plan plan;
    plan.form = Form::DifferentialNormal;
    plan.range = range;
    plan.samples = BlockWords::Samples(w[kDnpvSamplesLow], w[kDnpvSamplesHigh]);
    // A timer takes four words, so + 12 is interval 3. It closes both pulses, so it is added to
    // each: 40 ms and a sampling of 10 ms make a 50 ms pulse.
    const double sampling = BlockWords::TimerAt(w, kDnpvInterval0 + 12);
    plan.restSeconds = BlockWords::TimerAt(w, kDnpvInterval0);
    plan.pulseSeconds = BlockWords::TimerAt(w, kDnpvInterval0 + 4) + sampling;
    plan.secondPulseSeconds = BlockWords::TimerAt(w, kDnpvInterval0 + 8) + sampling;
    plan.window = std::min(static_cast<double>(plan.samples) * kSampleSeconds, sampling);
    plan.restVolts = FrontEnd::DacVolts(w[kDnpvRestCode]);
    plan.firstVolts = FrontEnd::DacVolts(w[kDnpvFirstCode]);
    plan.secondVolts = FrontEnd::DacVolts(w[kDnpvSecondCode]);
    // pointTotal keeps its default, the largest 64-bit value, which is what makes this form run
    // without end.
    plan.stepVolts = BlockWords::IncrementVolts(w[kDnpvStepLow], w[kDnpvStepHigh]);
    return std::unique_ptr<Scan>(new PulseScan(plan, *mode, cell));
}

PulseScan::PulseScan(const Plan& plan, const AcquisitionMode& mode, CellModel& cell)
    : m_plan(plan), m_mode(mode), m_cell(cell), m_twoChannels(mode.mode >= 20), m_baseVolts(plan.firstVolts)
{
    // The second pulse counts only for the form that has one; elsewhere it is 0 and would pull the
    // minimum to 0.
    const double shortest = m_plan.form == Form::DifferentialNormal
                                ? std::min({m_plan.window, m_plan.pulseSeconds, m_plan.secondPulseSeconds})
                                : std::min(m_plan.window, m_plan.pulseSeconds);
    m_cell.Start(std::clamp(shortest / 10.0, 1e-5, 1e-3));
}

double PulseScan::PointSeconds() const
{
    return m_plan.restSeconds + m_plan.pulseSeconds + m_plan.secondPulseSeconds;
}

void PulseScan::AppendSum(double current, std::vector<std::uint8_t>& out) const
{
    const auto reading = [this, &out](double amperes) {
        Readings::AppendCurrent(out, amperes, m_plan.range, m_plan.samples, m_mode.readingBytes);
    };
    // The collector reading goes out first here. AppendDnpvPoint needs the opposite order and so
    // does not use this method.
    if (m_twoChannels) {
        reading(Readings::CollectorCurrent(current));
    }
    reading(current);
}

void PulseScan::AppendPoint(std::vector<std::uint8_t>& out)
{
    const double start = static_cast<double>(m_pointsSent) * PointSeconds();
    const double baseEnd = start + m_plan.restSeconds;
    const double pulseEnd = baseEnd + m_plan.pulseSeconds;
    const double window = m_plan.window;
    // The cell is taken through the base stretch before the pulse in both forms, though normal
    // pulse does not send this current.
    const double base = m_cell.MeanCurrent(m_baseVolts, baseEnd - window, baseEnd);
    if (m_plan.form == Form::Normal) {
        // The first point is already one step away: from 0 V with a 10 mV step the pulses go to
        // 10, 20, 30 mV, while m_baseVolts stays put.
        const double pulseVolts = m_plan.firstVolts + static_cast<double>(m_pointsSent + 1) * m_plan.pulseVolts;
        AppendSum(m_cell.MeanCurrent(pulseVolts, pulseEnd - window, pulseEnd), out);
        return;
    }
    const double pulse = m_cell.MeanCurrent(m_baseVolts + m_plan.pulseVolts, pulseEnd - window, pulseEnd);
    AppendSum(pulse, out);
    AppendSum(base, out);
    // A pulse of +50 mV and a return of -45 mV move the base by 5 mV per point.
    m_baseVolts += m_plan.pulseVolts + m_plan.returnVolts;
}

void PulseScan::AppendDnpvPoint(std::vector<std::uint8_t>& out)
{
    const double start = static_cast<double>(m_pointsSent) * PointSeconds();
    const double restEnd = start + m_plan.restSeconds;
    const double firstEnd = restEnd + m_plan.pulseSeconds;
    const double secondEnd = firstEnd + m_plan.secondPulseSeconds;
    const double window = m_plan.window;
    const double stepped = static_cast<double>(m_pointsSent + 1) * m_plan.stepVolts;
    // The result is dropped on purpose: the rest level is not reported, but it has to be applied
    // to the cell before the two pulses, in time order.
    m_cell.MeanCurrent(m_plan.restVolts, restEnd - window, restEnd);
    const double first = m_cell.MeanCurrent(m_plan.firstVolts + stepped, firstEnd - window, firstEnd);
    const double second = m_cell.MeanCurrent(m_plan.secondVolts + stepped, secondEnd - window, secondEnd);
    const int bytes = m_mode.readingBytes;
    if (m_twoChannels) {
        for (const double current : {first, second}) {
            Readings::AppendCurrent(out, current, m_plan.range, m_plan.samples, bytes);
            Readings::AppendCurrent(out, Readings::CollectorCurrent(current), m_plan.range, m_plan.samples, bytes);
        }
        return;
    }
    Readings::AppendCurrent(out, first, m_plan.range, m_plan.samples, bytes);
    Readings::AppendCurrent(out, second, m_plan.range, m_plan.samples, bytes);
}

void PulseScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    const double period = PointSeconds();
    // Points beyond the cap are not lost: they are still due at the next call. With a period of 1
    // us, one second of backlog takes 100 passes.
    const std::int64_t last = m_pointsSent + kMostPointsPerPass;
    while (!Finished() && m_pointsSent < last && static_cast<double>(m_pointsSent + 1) * period <= seconds) {
        if (m_plan.form == Form::DifferentialNormal) {
            AppendDnpvPoint(out);
        } else {
            AppendPoint(out);
        }
        ++m_pointsSent;
    }
}
