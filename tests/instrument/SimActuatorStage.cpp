#include "tests/instrument/SimActuatorStage.h"

#include <algorithm>
#include <cmath>

#include "link/ModelCatalog.h"

namespace {

constexpr double kReplyLatencySeconds = 0.005;
// How long the instrument waits for an actuator's reply before it gives up an approach step.
constexpr double kSilentActuatorSeconds = 1.0;
constexpr std::uint8_t kSampleIntervalAnswer = 42;
constexpr double kInputMidScale = 8388608.0;

std::vector<int> ActuatorStageCountedCodes()
{
    return {0, 1, 2, 3, 42, 43, 63, 64, 65, 73, 79, 90, 111, 112};
}

}  // namespace

SimActuatorStage::SimActuatorStage(Options options)
    : m_options(std::move(options)),
      m_parser(ActuatorStageCountedCodes()),
      m_actuators(m_options.actuators),
      m_piezo(m_options.piezo)
{
}

std::vector<std::uint8_t> SimActuatorStage::TakeOutput()
{
    std::vector<std::uint8_t> output;
    output.swap(m_output);
    return output;
}

std::optional<double> SimActuatorStage::NextEventTime() const
{
    if (m_due.empty()) {
        return std::nullopt;
    }
    return m_due.front().at;
}

void SimActuatorStage::Advance(double now)
{
    while (!m_due.empty() && m_due.front().at <= now) {
        m_output.insert(m_output.end(), m_due.front().bytes.begin(), m_due.front().bytes.end());
        m_due.erase(m_due.begin());
    }
}

void SimActuatorStage::SendAfter(double now, double seconds, std::vector<std::uint8_t> bytes)
{
    m_busyUntil = std::max(m_busyUntil, now) + seconds;
    if (!bytes.empty()) {
        m_due.push_back(Due{m_busyUntil, std::move(bytes)});
    }
    Advance(now);
}

void SimActuatorStage::Receive(std::span<const std::uint8_t> bytes, double now)
{
    Advance(now);
    for (const std::uint8_t byte : bytes) {
        ReceiveByte(byte, now);
    }
}

void SimActuatorStage::ReceiveByte(std::uint8_t byte, double now)
{
    if (m_piezo.WritingFlash()) {
        std::vector<std::uint8_t> answer;
        const std::optional<int> written = m_piezo.ReceiveFlashByte(byte, answer);
        m_output.insert(m_output.end(), answer.begin(), answer.end());
        if (written && onEvent) {
            onEvent("flash write " + std::to_string(*written + 1));
        }
        return;
    }
    const std::optional<StageFrameParser::Event> event = m_parser.Feed(byte);
    if (!event) {
        return;
    }
    switch (event->kind) {
    case StageFrameParser::Event::Kind::Sync:
        ++m_handshakes;
        if (!m_options.noHandshake) {
            m_output.push_back(ModelCatalog::kSyncByte);
            m_parser.ExpectModelCode();
        }
        break;
    case StageFrameParser::Event::Kind::ModelCode:
        if (event->byte == m_options.modelCode) {
            m_output.push_back(ModelCatalog::kAcknowledgeByte);
            m_parser.ExpectFrame();
        }
        break;
    case StageFrameParser::Event::Kind::Frame: OnFrame(event->frame, now); break;
    case StageFrameParser::Event::Kind::Escape:
    case StageFrameParser::Event::Kind::Stray: break;
    }
}

SimZaberActuators::Bytes SimActuatorStage::InstructionOf(std::span<const int> words)
{
    SimZaberActuators::Bytes bytes{};
    for (std::size_t k = 0; k < 3; ++k) {
        bytes[2 * k] = static_cast<std::uint8_t>(words[k] & 0xFF);
        bytes[2 * k + 1] = static_cast<std::uint8_t>((words[k] >> 8) & 0xFF);
    }
    return bytes;
}

void SimActuatorStage::OnFrame(const StageFrameParser::Frame& frame, double now)
{
    const ParsedFrame parsed{frame.code, frame.words, frame.counted, now};
    m_transcript.push_back(parsed);
    const std::vector<int>& w = frame.words;
    if (frame.code != 112 && !(frame.code == 90 && !w.empty() && w[0] >= 15)) {
        m_piezo.OtherFrame();
    }
    std::vector<std::uint8_t> answer;
    switch (frame.code) {
    case 73: Relay(w, now); break;
    case 79: Approach(w, now); break;
    case 63:
    case 64:
    case 65:
        if (w.size() == 1) {
            m_piezo.SetDriveWord(frame.code - 63, w[0]);
        }
        break;
    case 42: answer.push_back(kSampleIntervalAnswer); break;
    case 43: {
        const double reading = kInputMidScale + m_options.inputVolts / 20.0 * kInputMidScale;
        const auto r = static_cast<std::uint32_t>(std::clamp(std::lround(reading), 0L, 16777215L));
        answer = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(r >> 8), static_cast<std::uint8_t>(r >> 16)};
        break;
    }
    case 90: m_piezo.Request(w, answer); break;
    case 112: m_piezo.ReadFlash(w, answer); break;
    case 111: m_piezo.StartFlashWrite(w); break;
    default: break;  // 0, 1, 2 and 3 are taken without an answer
    }
    if (!answer.empty()) {
        SendAfter(now, 0.0, std::move(answer));
    }
    if (onFrame) {
        onFrame(parsed);
    }
}

void SimActuatorStage::Relay(const std::vector<int>& words, double now)
{
    if (words.size() != 3) {
        return;
    }
    const SimZaberActuators::Bytes instruction = InstructionOf(words);
    m_instructions.push_back(instruction);
    if (onEvent) {
        const auto data = static_cast<std::int32_t>(instruction[2] | instruction[3] << 8 | instruction[4] << 16 |
                                                    static_cast<std::uint32_t>(instruction[5]) << 24);
        onEvent("zaber " + std::to_string(instruction[0]) + " " + std::to_string(instruction[1]) + " " +
                std::to_string(data));
    }
    const std::optional<SimZaberActuators::Reply> reply = m_actuators.Execute(instruction);
    if (reply) {
        SendAfter(now, kReplyLatencySeconds + reply->seconds, {reply->bytes.begin(), reply->bytes.end()});
    }
}

bool SimActuatorStage::TipTouches(int axis, int direction) const
{
    if (!m_options.contactUm[axis]) {
        return false;
    }
    const double microstep = SimZaberActuators::kMicrostepUm;
    // The piezo extends along the approach by whole microsteps of its travel.
    const double extension = std::round(m_piezo.ExtensionShare(axis) * m_options.piezoTravelUm / microstep);
    const double contact = *m_options.contactUm[axis] / microstep;
    return direction * (m_actuators.Microsteps(axis) + direction * extension - contact) >= 0.0;
}

void SimActuatorStage::Approach(const std::vector<int>& words, double now)
{
    if (words.size() != 4) {
        return;
    }
    const SimZaberActuators::Bytes step = InstructionOf(std::span<const int>(words).subspan(1));
    const int axis = step[0] - 1;
    const int direction = (step[5] & 0x80) != 0 ? -1 : 1;
    const int count = words[0];
    double seconds = 0.0;
    std::uint8_t result = kApproachDone;
    for (int k = 0; k < count; ++k) {
        const std::optional<SimZaberActuators::Reply> reply = m_actuators.Execute(step);
        if (!reply) {
            seconds += kSilentActuatorSeconds;
            result = kApproachSilent;
            break;
        }
        seconds += kApproachStepSeconds;
        if (axis >= 0 && axis < 3 && TipTouches(axis, direction)) {
            result = kApproachContact;
            break;
        }
    }
    SendAfter(now, seconds, {result});
}
