#include "tests/instrument/SimInchworm.h"

#include <cmath>

#include "link/ModelCatalog.h"

namespace {

constexpr double kReportSeconds = 0.001;
constexpr int kSetUpPotentialChannel = 57889;
constexpr int kMeasureWord = 37976;
constexpr std::uint8_t kStep = 0;
constexpr std::uint8_t kCurrents = 1;
constexpr std::uint8_t kReverseLimit = 2;
constexpr std::uint8_t kForwardLimit = 3;
constexpr std::uint8_t kEnd = 4;

}  // namespace

SimInchworm::SimInchworm(Options options)
    : m_options(std::move(options)),
      m_parser({0, 1, 3, 4, 6, 7, 8, 14, 15, 49, 50, 51, 52, 63, 70, 71, 72, 73, 74, 75, 76, 77, 78, 91, 92, 93, 94, 99}),
      m_clicks(m_options.startClicks)
{
}

std::vector<std::uint8_t> SimInchworm::TakeOutput()
{
    std::vector<std::uint8_t> output;
    output.swap(m_output);
    return output;
}

std::optional<double> SimInchworm::NextEventTime() const
{
    if (!m_stream) {
        return std::nullopt;
    }
    return m_stream->nextAt;
}

double SimInchworm::TrueClicks(int axis) const
{
    const std::uint32_t top = m_top[axis];
    const double span = static_cast<double>(top - m_rampMin);
    const double fraction = m_phase[axis] == 1 ? (m_counter[axis] - m_rampMin) / span : (top - m_counter[axis]) / span;
    return m_clicks[axis] + fraction;
}

void SimInchworm::Advance(double now)
{
    while (m_stream && m_stream->nextAt <= now) {
        EmitNext();
    }
}

void SimInchworm::Receive(std::span<const std::uint8_t> bytes, double now)
{
    Advance(now);
    for (const std::uint8_t byte : bytes) {
        const std::optional<StageFrameParser::Event> event = m_parser.Feed(byte);
        if (!event) {
            continue;
        }
        switch (event->kind) {
        case StageFrameParser::Event::Kind::Sync:
            Send(ModelCatalog::kSyncByte);
            m_parser.ExpectModelCode();
            break;
        case StageFrameParser::Event::Kind::ModelCode:
            if (event->byte == m_options.modelCode) {
                Send(ModelCatalog::kAcknowledgeByte);
                m_parser.ExpectFrame();
            }
            break;
        case StageFrameParser::Event::Kind::Escape:
            ++m_escapes;
            m_stream.reset();
            break;
        case StageFrameParser::Event::Kind::Frame: OnFrame(event->frame, now); break;
        case StageFrameParser::Event::Kind::Stray: break;
        }
    }
}

void SimInchworm::OnFrame(const StageFrameParser::Frame& frame, double now)
{
    const ParsedFrame parsed{frame.code, frame.words, now};
    m_transcript.push_back(parsed);
    const std::vector<int>& w = frame.words;
    const int code = frame.code;
    if (code == 99) {
        Send(1);
    } else if (code == 0 || code == 8) {
        m_rangeCode[code == 0 ? 0 : 1] = w.at(0);
    } else if (code == 63) {
        m_extraGain = {w.at(0), w.at(1)};
    } else if (code == 3) {
        m_probePotential = static_cast<float>((w.at(0) - 32768) * 3.2768 / 32768.0);
    } else if (code == 6 || code == 7) {
        m_adcSetUp[code - 6] = w.at(1);
        if (code == 6) {
            m_probeChannel = w.at(0);
        }
        Send(0);
    } else if (code == 14) {
        SendReading(ProbeVolts());
    } else if (code == 15) {
        SendReading(SubstrateVolts());
    } else if (code >= 50 && code <= 52) {
        m_counter[code - 50] = static_cast<std::uint32_t>(w.at(0));
    } else if (code >= 73 && code <= 75) {
        m_phase[code - 73] = w.at(0);
        Send(0);
    } else if (code >= 70 && code <= 72) {
        StartStream(Run::Move, code - 70, w, now);
    } else if (code >= 76 && code <= 78) {
        StartStream(w.at(2) == 0 ? Run::ReverseCalibration : Run::ForwardCalibration, code - 76, w, now);
    }
    if (onFrame) {
        onFrame(parsed);
    }
}

void SimInchworm::StartStream(Run run, int axis, const std::vector<int>& w, double now)
{
    Stream stream;
    stream.run = run;
    stream.axis = axis;
    stream.nextAt = now + kReportSeconds;
    if (run == Run::Move) {
        stream.step = static_cast<std::uint32_t>(w.at(6));
        stream.countingUp = w.at(7) == 1;
        stream.forward = w.at(8) == 1;
        stream.left = w.at(9) | static_cast<std::int64_t>(w.at(10)) << 16;
        stream.top = static_cast<std::uint32_t>(w.at(11));
        m_top[axis] = stream.top;
    } else {
        stream.forward = run == Run::ForwardCalibration;
        stream.left = w.at(3);
        stream.top = static_cast<std::uint32_t>(w.at(4));
    }
    m_stream = stream;
}

void SimInchworm::EmitNext()
{
    Stream& stream = *m_stream;
    stream.nextAt += kReportSeconds;
    if (m_options.silentAfterReports && stream.sent >= *m_options.silentAfterReports) {
        m_stream.reset();
        return;
    }
    ++stream.sent;
    if (stream.run == Run::Move) {
        EmitMoveReport(stream);
    } else {
        EmitCalibrationClick(stream);
    }
}

int SimInchworm::StepCounter(Stream& stream)
{
    std::uint32_t& counter = m_counter[stream.axis];
    const std::uint32_t step = stream.step;
    bool reflected = false;
    if (stream.countingUp) {
        if (counter + step > stream.top) {
            counter = 2 * stream.top - step - counter;
            reflected = true;
        } else {
            counter += step;
        }
    } else if (counter < m_rampMin + step) {
        counter = step + 2 * m_rampMin - counter;
        reflected = true;
    } else {
        counter -= step;
    }
    if (!reflected) {
        return 0;
    }
    stream.countingUp = !stream.countingUp;
    m_phase[stream.axis] = 1 - m_phase[stream.axis];
    return stream.forward ? 1 : -1;
}

void SimInchworm::EmitMoveReport(Stream& stream)
{
    const int axis = stream.axis;
    m_clicks[axis] += StepCounter(stream);
    if (m_clicks[axis] < 0) {
        m_clicks[axis] = 0;
        m_counter[axis] = m_rampMin;
        EndStream(kReverseLimit);
        return;
    }
    if (m_clicks[axis] > m_options.forwardLimitClicks) {
        EndStream(kForwardLimit);
        return;
    }
    Send(kStep);
    if (m_options.currentsEvery > 0 && stream.sent % m_options.currentsEvery == 0) {
        Send(kCurrents);
        SendReading(ProbeVolts());
        SendReading(SubstrateVolts());
    }
    if (--stream.left <= 0) {
        EndStream(kEnd);
    }
}

void SimInchworm::EmitCalibrationClick(Stream& stream)
{
    const int axis = stream.axis;
    m_clicks[axis] += stream.forward ? 1 : -1;
    m_phase[axis] = 1 - m_phase[axis];
    m_counter[axis] = m_phase[axis] == 1 ? stream.top : m_rampMin;
    if (m_clicks[axis] <= 0) {
        m_clicks[axis] = 0;
        m_counter[axis] = m_rampMin;
        m_phase[axis] = 0;
        EndStream(kReverseLimit);
    } else if (m_clicks[axis] > m_options.forwardLimitClicks) {
        EndStream(kForwardLimit);
    } else if (--stream.left <= 0) {
        EndStream(kEnd);
    } else {
        Send(static_cast<std::uint8_t>(m_phase[axis]));
    }
}

void SimInchworm::EndStream(std::uint8_t status)
{
    Send(status);
    m_stream.reset();
}

float SimInchworm::Sensitivity(int rangeCode, int extraGain)
{
    const int exponent = rangeCode < 6 ? rangeCode + 3 : 9 + extraGain;
    return static_cast<float>(std::pow(10.0, -exponent));
}

float SimInchworm::ProbeVolts() const
{
    if (m_adcSetUp[0] == kMeasureWord) {
        return m_options.probeOffsetVolts -
               m_options.probeCurrent / Sensitivity(m_rangeCode[0], m_extraGain[0]);
    }
    if (m_probeChannel == kSetUpPotentialChannel) {
        return m_options.potentialOffsetVolts - m_probePotential;
    }
    return m_options.probeOffsetVolts + m_probePotential;
}

float SimInchworm::SubstrateVolts() const
{
    if (m_adcSetUp[1] == kMeasureWord) {
        return m_options.substrateCurrent / Sensitivity(m_rangeCode[1], m_extraGain[1]) -
               m_options.substrateOffsetVolts;
    }
    return m_options.substrateOffsetVolts;
}

std::uint32_t SimInchworm::Reading(float volts) const
{
    return static_cast<std::uint32_t>(std::lround(volts / 20.0 * 8388608.0 + 8388608.0));
}

void SimInchworm::SendReading(float volts)
{
    const std::uint32_t reading = Reading(volts);
    for (int k = 0; k < 3; ++k) {
        Send(static_cast<std::uint8_t>(reading >> (8 * k)));
    }
}
