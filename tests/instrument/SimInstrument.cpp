/*
 * Plays the instrument's side of the serial dialogue. With a positioner model everything passes to
 * one of three stage simulations; otherwise each received byte goes to the mode in force (boot
 * loader, excitation table, calibration write) or, when none is, to the frame parser, whose events
 * drive the handshake, control and frame handlers. A run command turns its frame into a scan, and
 * the time-driven step then asks that scan for bytes, answers due deadlines and ends boot mode.
 * Replies and points share one output queue, which the caller empties. Receiving and advancing
 * must be given times of the same clock.
 */
#include "tests/instrument/SimInstrument.h"

#include <cstdio>
#include <utility>

#include "link/ModelCatalog.h"
#include "tests/instrument/AcVoltammetryScan.h"
#include "tests/instrument/CalibrationMemory.h"
#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/HeldPotentialScan.h"
#include "tests/instrument/IpadScan.h"
#include "tests/instrument/MultiStepScan.h"
#include "tests/instrument/PulseAmperometryScan.h"
#include "tests/instrument/StaircaseScan.h"
#include "tests/instrument/PulseScan.h"
#include "tests/instrument/SquareWaveScan.h"
#include "tests/instrument/StepFunctionScan.h"
#include "tests/instrument/StepScan.h"
#include "tests/instrument/SweepScan.h"
#include "tests/instrument/SweepStepScan.h"

namespace {

// A frame whose bytes stop coming for this long is dropped.
constexpr double kFrameGapSeconds = 0.5;
// Program mode ends after this much silence, or after this much once the boot loader judged the image.
constexpr double kBootIdleSeconds = 2.0;
constexpr double kBootDoneIdleSeconds = 0.2;
// After an ESC stop, a model without a resynchronisation code takes the echo alone as a
// resynchronisation when no model code follows within this time (the host waits 55 ms for the
// acknowledge).
constexpr double kResyncSilenceSeconds = 0.02;

using ScanFactory = std::unique_ptr<Scan> (*)(const std::vector<std::uint16_t>&, CellModel&);

// OnFrame calls the factory with the frame's words and the cell; a null result means the block was
// refused, which StartScan logs. Commands 24, 66 and 72 are not rows because their scans also need
// the excitation table, a log callback or the mode word.
struct RunCommand {
    std::uint16_t code;
    ScanFactory factory;
};

// Run commands and the scan each starts; a new technique is a new row.
constexpr RunCommand kRunCommands[] = {
    {13, &SweepScan::FromBlock},
    {16, &StepScan::CurrentFromBlock},
    {19, &PulseScan::FromBlock},
    {20, &StaircaseScan::FromBlock},
    {22, &SquareWaveScan::FromBlock},
    {26, &HeldPotentialScan::FromBlock},
    {29, &StepScan::PotentialFromBlock},
    {69, &PulseAmperometryScan::DpaFromBlock},
    {70, &PulseAmperometryScan::DdpaFromBlock},
    {71, &PulseAmperometryScan::TpaFromBlock},
    {81, &SweepStepScan::FromBlock},
    {82, &MultiStepScan::FromBlock},
    {85, &IpadScan::FromBlock},
};

// Bytes as two-digit hex with single spaces between them: 0x0A, 0xFF gives "0A FF", and no bytes
// give an empty string.
std::string Hex(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // Exactly room for the space, two digits and the terminating null.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%s%02X", text.empty() ? "" : " ", byte);
        text += digits;
    }
    return text;
}

// A time of the system's monotonic clock, as the log gives it.
long long Nanoseconds(std::chrono::steady_clock::time_point time)
{
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
}

}  // namespace

// The initialisers read m_options, not the parameter, which has been moved from by then; this
// works because m_options is declared first in the class. The callbacks given to the members hold
// `this`, so the object must stay where it was built. State lines that a member reports during
// construction are lost, since the log opens only in the body.
SimInstrument::SimInstrument(SimOptions options, std::unique_ptr<CellModel> cell)
    : m_options(std::move(options)),
      m_cell(std::move(cell)),
      m_calibration(m_options.erasedCalibration ? CalibrationMemory::Erased()
                                                : CalibrationMemory::Filled(m_options.analog)),
      m_accessories([this](const std::string& line) { LogState(line); }),
      m_frontEnd(m_options.analog),
      m_positioner(m_options.presenceByte, [this](const std::string& line) { LogState(line); }),
      m_irCell(m_options.irCell)
{
    if (!m_options.calibrationFile.empty()) {
        m_calibration.KeepIn(m_options.calibrationFile);
    }
    if (!m_options.logPath.empty()) {
        // Append mode keeps the lines of earlier runs that used the same path.
        m_log.open(m_options.logPath, std::ios::app);
    }
    // At most one of the three stages is created, and the inchworm wins when both it and the
    // actuators are asked for. Each gets the handshake code of the chosen model, whatever its own
    // options held.
    if (ModelCatalog::IsPositionerModel(m_options.model) && m_options.inchworm) {
        SimInchworm::Options stage = m_options.inchwormStage;
        stage.modelCode = ModelCatalog::HandshakeCode(m_options.model);
        m_inchworm.emplace(stage);
        m_inchworm->onFrame = [this](const SimInchworm::ParsedFrame& frame) {
            std::string line = "frame " + std::to_string(frame.code);
            for (const int word : frame.words) {
                line += " " + std::to_string(word);
            }
            Log(line);
        };
    } else if (ModelCatalog::IsPositionerModel(m_options.model) && m_options.actuators) {
        SimActuatorStage::Options stage = m_options.actuatorStage;
        stage.modelCode = ModelCatalog::HandshakeCode(m_options.model);
        m_actuatorStage.emplace(stage);
        m_actuatorStage->onEvent = [this](const std::string& line) { Log(line); };
        m_actuatorStage->onFrame = [this](const SimActuatorStage::ParsedFrame& frame) {
            // The word count follows the code: code 5 with words 1 and 2 is logged as "frame 5 2 1
            // 2".
            std::string line = "frame " + std::to_string(frame.code) + " " + std::to_string(frame.words.size());
            for (const int word : frame.words) {
                line += " " + std::to_string(word);
            }
            Log(line);
        };
    } else if (ModelCatalog::IsPositionerModel(m_options.model)) {
        SimStage::Options stage = m_options.stage;
        stage.modelCode = ModelCatalog::HandshakeCode(m_options.model);
        m_stage.emplace(stage);
        m_stage->onEvent = [this](const std::string& line) { Log(line); };
        m_stage->onFrame = [this](const SimStage::ParsedFrame& frame) {
            std::string line = "frame " + std::to_string(frame.code);
            // Only a counted frame shows its number of words; for the others the words follow the
            // code directly.
            if (frame.counted) {
                line += " " + std::to_string(frame.words.size());
            }
            for (const int word : frame.words) {
                line += " " + std::to_string(word);
            }
            Log(line);
        };
    }
}

void SimInstrument::Log(const std::string& line)
{
    if (m_log.is_open()) {
        m_log << line << '\n';
        // Flushed line by line, so a test that reads the file while the instrument runs finds each
        // line at once.
        m_log.flush();
    }
}

void SimInstrument::LogState(const std::string& line)
{
    if (m_options.logStates) {
        Log(line);
    }
}

// Each byte that enters m_output comes through here, so silence and the cut work in one place. The
// counter rises only for bytes really queued; NoteLeft compares it with the bytes that left, so
// adding to m_output directly would break the point times.
void SimInstrument::Send(std::uint8_t byte)
{
    if (!m_options.silent && !m_dead) {
        m_output.push_back(byte);
        ++m_bytesQueued;
    }
}

// Needs a scan, and must run after its bytes were sent and before EndScan destroys it. If the
// stream stands at byte 120 once 10 points are made, {120, 10} is stored, and NoteLeft reports
// those points when 120 bytes have left. A call that brought no new points adds nothing.
void SimInstrument::MarkPointsQueued()
{
    const std::int64_t points = m_scan->PointsSent();
    if (m_options.logPointTimes && points != m_pointsMarked) {
        m_pointsQueued.push_back({m_bytesQueued, points});
        m_pointsMarked = points;
        Log("points " + std::to_string(points) + " made at " + std::to_string(Nanoseconds(std::chrono::steady_clock::now())));
    }
}

void SimInstrument::NoteLineFull(std::chrono::steady_clock::time_point refused)
{
    // The flag lets only the first refusal through; later ones are ignored until NoteLeft finds
    // that the whole output has left.
    if (m_options.logPointTimes && !m_lineFull) {
        m_lineFull = true;
        Log("line full at " + std::to_string(Nanoseconds(refused)));
    }
}

// Entries lie in stream order, so those reached are at the front, and only the last of them is
// logged. With {40, 4}, {80, 8} and {120, 12} queued and 90 bytes gone, the first two are removed
// and "points 8 left" is written.
void SimInstrument::NoteLeft(std::size_t count, std::chrono::steady_clock::time_point writing)
{
    m_bytesLeft += count;
    std::optional<std::int64_t> points;
    while (!m_pointsQueued.empty() && m_pointsQueued.front().endByte <= m_bytesLeft) {
        points = m_pointsQueued.front().points;
        m_pointsQueued.pop_front();
    }
    if (points) {
        Log("points " + std::to_string(*points) + " left at " + std::to_string(Nanoseconds(writing)));
    }
    // The line counts as clear only when every byte queued so far has left, not at the first byte
    // it takes again.
    if (m_lineFull && m_bytesLeft == m_bytesQueued) {
        m_lineFull = false;
        Log("line clear at " + std::to_string(Nanoseconds(writing)));
    }
}

// Lowest byte first: 0x1234 in two bytes goes out as 34 12. Bits above the given width are
// dropped.
void SimInstrument::SendLittleEndian(std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        Send(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The stage hears of each report, changed or not; only the log line waits for a change.
// m_lineSpeed starts at 0, so the first real speed is logged.
void SimInstrument::NoteLineSpeed(unsigned baud)
{
    if (m_stage) {
        m_stage->SetLineSpeed(baud);
    }
    if (m_options.logLineSpeed && baud != m_lineSpeed) {
        m_lineSpeed = baud;
        Log("line speed " + std::to_string(baud));
    }
}

std::vector<std::uint8_t> SimInstrument::TakeOutput()
{
    if (m_stage) {
        return m_stage->TakeOutput();
    }
    if (m_inchworm) {
        return m_inchworm->TakeOutput();
    }
    if (m_actuatorStage) {
        return m_actuatorStage->TakeOutput();
    }
    // While paused the bytes stay queued, including replies to commands that arrive meanwhile, and
    // go out in order after XON, an ESC or a new run.
    if (m_pausedSince >= 0.0) {
        return {};
    }
    // Leaves an empty queue behind, so each byte is handed out once.
    return std::exchange(m_output, {});
}

void SimInstrument::Receive(std::span<const std::uint8_t> bytes, double now)
{
    if (m_stage) {
        m_stage->Receive(bytes, now);
        return;
    }
    if (m_inchworm) {
        m_inchworm->Receive(bytes, now);
        return;
    }
    if (m_actuatorStage) {
        m_actuatorStage->Receive(bytes, now);
        return;
    }
    for (const std::uint8_t byte : bytes) {
        ReceiveByte(byte, now);
        // Set after the byte is handled, because the gap checks compare `now` with the time of the
        // byte before. Bytes of one call share `now`, so no gap can appear between them.
        m_lastByteTime = now;
    }
}

// The order of the tests is the priority of the modes. In boot, table and calibration mode each
// byte is data, so a value equal to the sync or escape byte must not reach the parser there.
void SimInstrument::ReceiveByte(std::uint8_t byte, double now)
{
    if (m_dead) {
        return;
    }
    if (m_bootLoader) {
        ReceiveBootByte(byte);
        return;
    }
    if (m_excitation.Loading()) {
        ReceiveTableByte(byte, now);
        return;
    }
    if (m_calibrationWrite) {
        ReceiveCalibrationByte(byte);
        return;
    }
    // The late byte is not lost: after the reset it is parsed as the start of something new. With
    // a byte at 10.0 s and the next at 10.6 s, the half-received frame is dropped.
    if (!m_parser.IsIdle() && now - m_lastByteTime > kFrameGapSeconds) {
        m_parser.Reset();
    }
    const std::optional<FrameParser::Event> event = m_parser.Feed(byte);
    if (!event) {
        return;
    }
    switch (event->kind) {
    case FrameParser::Event::Kind::Sync:
        // Such a scan must end first, or the Scanning() test below would leave the host's
        // handshake unanswered. Other scans run on and ignore the sync.
        if (m_scan && m_scan->EndsOnHandshake()) {
            EndScan();
        }
        if (!Scanning()) {
            OnSync(now);
        }
        break;
    case FrameParser::Event::Kind::ModelCode: OnModelCode(event->byte); break;
    case FrameParser::Event::Kind::Control: OnControl(event->byte, now); break;
    case FrameParser::Event::Kind::Frame: OnFrame(event->frame, now); break;
    case FrameParser::Event::Kind::Stray:
        // Bytes that belong to no frame are meant for the running scan and come with its own time;
        // without a scan they are dropped.
        if (m_scan) {
            m_scan->HostByte(event->byte, ScanSeconds(now));
        }
        break;
    }
}

// Answers a sync with the optional garbage and then the echo, after which the parser is told to
// expect the model code. A silent instrument only logs it and leaves the parser and the deadline
// alone.
void SimInstrument::OnSync(double now)
{
    Log("sync");
    if (m_options.silent) {
        return;
    }
    // Either a model code arrives and OnModelCode clears the deadline, or it passes and
    // AcknowledgeSilentResync acknowledges on its own.
    if (m_stoppedByEscape && !ModelCatalog::ResyncCode(m_options.model)) {
        m_resyncDeadline = now + kResyncSilenceSeconds;
    }
    for (int i = 0; i < m_options.garbageBytes; ++i) {
        // A linear congruential generator with a fixed start, so each run of a test sees the same
        // garbage. The byte comes from bits 16 to 23, as the low bits of such a generator repeat
        // after short periods.
        m_garbageSeed = m_garbageSeed * 1103515245u + 12345u;
        auto stray = static_cast<std::uint8_t>(m_garbageSeed >> 16);
        // A garbage byte equal to the sync or acknowledge byte would look like the real answer to
        // the host, so zero takes its place.
        if (stray == ModelCatalog::kSyncByte || stray == ModelCatalog::kAcknowledgeByte) {
            stray = 0x00;
        }
        Send(stray);
    }
    Send(ModelCatalog::kSyncByte);
    m_parser.ExpectModelCode();
}

// A refusal sends nothing; the host sees it only as a missing acknowledge. With noAck even the
// right code is refused.
void SimInstrument::OnModelCode(std::uint8_t code)
{
    char line[32];
    const bool accepted = code == ModelCatalog::HandshakeCode(m_options.model) && !m_options.noAck;
    std::snprintf(line, sizeof line, "model %02X %s", code, accepted ? "ack" : "refused");
    Log(line);
    // Whether accepted or not, a code has come, so this is no silent resynchronisation and must
    // not be acknowledged a second time by the deadline.
    m_resyncDeadline.reset();
    if (accepted) {
        Acknowledge();
    }
}

// Shared end of the normal handshake and the silent resynchronisation. Clearing the flag makes the
// next sync an ordinary one until another ESC arrives.
void SimInstrument::Acknowledge()
{
    Send(ModelCatalog::kAcknowledgeByte);
    m_parser.ExpectFrame();
    m_stoppedByEscape = false;
}

// Called on each Advance. After a sync at 5.00 s, the first call at 5.02 s or later acknowledges;
// the pending deadline keeps Active() true so that the caller does call often enough.
void SimInstrument::AcknowledgeSilentResync(double now)
{
    if (!m_resyncDeadline || now < *m_resyncDeadline) {
        return;
    }
    m_resyncDeadline.reset();
    // No acknowledge will follow, so the parser must stop waiting for a model code.
    if (m_options.noAck) {
        m_parser.Reset();
        return;
    }
    Log("resync ack");
    Acknowledge();
}

void SimInstrument::OnControl(std::uint8_t byte, double now)
{
    char line[16];
    std::snprintf(line, sizeof line, "control %02X", byte);
    Log(line);
    switch (byte) {
    // ESC also lifts a pause and cancels a pending trigger. Bytes already queued are kept and
    // still go out.
    case ModelCatalog::kEscape:
        m_triggerDeadline.reset();
        m_pausedSince = -1.0;
        m_stoppedByEscape = true;
        EndScan();
        break;
    case ModelCatalog::kXoff:
        // A repeated XOFF keeps the first time. XOFF at 10 s and 11 s with XON at 13 s makes a
        // pause of 3 s, not 2.
        if (m_pausedSince < 0.0) {
            m_pausedSince = now;
        }
        break;
    case ModelCatalog::kXon:
        if (m_pausedSince >= 0.0) {
            m_pausedTotal += now - m_pausedSince;
            m_pausedSince = -1.0;
        }
        break;
    case ModelCatalog::kReverse:
        if (m_scan) {
            if (const std::optional<std::int64_t> turn = m_scan->Reverse()) {
                Log("reverse at point " + std::to_string(*turn));
            }
        }
        break;
    default: break;
    }
}

// Logs the frame, lets the accessories see it, then looks for a run command and, failing that, for
// one of the other commands. An unknown code gets no reply.
void SimInstrument::OnFrame(const FrameParser::Frame& frame, double now)
{
    Log("frame " + Hex(frame.bytes));
    const std::vector<std::uint16_t>& w = frame.words;
    // Comes before any reply or scan is made, so the commands below already see the accessories as
    // this frame leaves them.
    m_accessories.Apply(frame.code, w, now);
    // Counted before the command is carried out, so with a limit of 3 the third frame already goes
    // unanswered.
    if (m_options.silentAfterFrames && ++m_framesTaken >= *m_options.silentAfterFrames) {
        m_options.silent = true;
    }
    for (const RunCommand& run : kRunCommands) {
        if (run.code == frame.code) {
            StartScan(run.factory(w, *m_cell), frame.code, now);
            return;
        }
    }
    switch (frame.code) {
    case 0:
        if (!w.empty()) {
            // Commands 7 and 72 take the current range from this word, so the host has to send
            // command 0 before them.
            m_modeWord = w[0];
            m_irCell.SetSensitivityIndex(w[0] & 0x0f);
        }
        break;
    case 23:
        // Acknowledged only if the load begins; the bytes that follow then go to ReceiveTableByte,
        // not to the parser.
        if (m_excitation.BeginLoad(w)) {
            Send(ModelCatalog::kAcknowledgeByte);
        }
        break;
    case 24: StartScan(AcVoltammetryScan::FromBlock(w, m_excitation, *m_cell), frame.code, now); break;
    case 66:
        StartScan(StepFunctionScan::FromBlock(w, [this](const std::string& line) { LogState(line); }),
                  frame.code, now);
        break;
    case 67: SendLittleEndian(m_excitation.Identity(), 2); break;
    case 72: StartScan(PulseScan::DnpvFromBlock(w, m_modeWord & 0x0f, *m_cell), frame.code, now); break;
    case 5:
        // The number of words tells three uses apart: eight are DAC codes, two the compensation
        // DAC, any other number above zero gives the range of channel 2 in its first word.
        if (w.size() == m_dacCodes.size()) {
            SetDacCodes(w);
        } else if (w.size() == 2) {
            m_irCell.SetCompensationDac(w[0], w[1]);
        } else if (!w.empty()) {
            m_range2Word = w[0];
        }
        break;
    case 7:
        // Without a word the reply is a single sample.
        ReplySum(m_frontEnd.Channel1Volts(m_accessories, m_modeWord & 0x0f, ReferenceVolts()), w.empty() ? 1 : w[0]);
        break;
    case 9: ReplyInputSum(w); break;
    case 112:
        if (w.size() == 2) {
            std::vector<std::uint8_t> bytes;
            m_calibration.Read(w[0], w[1], bytes);
            // Sent one by one through Send, so that a silent or cut instrument gives no
            // calibration data either.
            for (const std::uint8_t byte : bytes) {
                Send(byte);
            }
        }
        break;
    case 111:
        if (w.size() == 2) {
            // From the next byte on, input goes to ReceiveCalibrationByte until a guard byte fails
            // or the data are complete. Nothing is answered yet.
            m_calibrationWrite = CalibrationWrite{0, w[0], w[1], {}};
        }
        break;
    case 62: ReplyInformation(); break;
    case 44:
    case 45:
        for (const std::uint8_t byte : frame.code == 44 ? m_irCell.Transient(w) : m_irCell.Response(w)) {
            Send(byte);
        }
        break;
    case 46:
        if (!w.empty()) {
            m_irCell.SetTimes10(w[0] != 0);
        }
        break;
    case 90:
        for (const std::uint8_t byte : m_positioner.Apply(w)) {
            Send(byte);
        }
        break;
    case 63: Send(static_cast<std::uint8_t>(m_options.versionByte)); break;
    case 108:
    case 109:
        // The instrument relays the multiplexer's answer: 1 when one is attached, 0 when none is.
        if (m_options.multiplexer != "silent") {
            Send(m_options.multiplexer == "attached" ? 1 : 0);
        }
        break;
    case 114: Send(0); break;
    case 101:
        // Advance sends the trigger byte once this time is reached, and an ESC before then cancels
        // it. Without the option no trigger ever comes.
        if (m_options.triggerAfterSeconds) {
            m_triggerDeadline = now + *m_options.triggerAfterSeconds;
        }
        break;
    case 110:
        Log("boot");
        m_bootLoader.emplace();
        break;
    default: break;
    }
}

// Takes exactly eight codes. The copy does not check the length, so the caller must, as OnFrame
// does.
void SimInstrument::SetDacCodes(const std::vector<std::uint16_t>& codes)
{
    std::copy(codes.begin(), codes.end(), m_dacCodes.begin());
    std::string line = "state dac-codes";
    for (const std::uint16_t code : m_dacCodes) {
        line += " " + std::to_string(code);
    }
    LogState(line);
}

double SimInstrument::ReferenceVolts() const
{
    // With the reference or the counter electrode off the cell the input floats to ground.
    return m_options.openReference ? 0.0 : FrontEnd::DacVolts(m_accessories.E1Code());
}

// The simulated input is constant, so the sum is one code times the number of samples: 100 samples
// of code 32768 make 3276800, sent as 00 00 32 00. Only the low four bytes go out.
void SimInstrument::ReplySum(double volts, std::uint64_t samples)
{
    SendLittleEndian(samples * FrontEnd::AdcCode(volts), 4);
}

// A frame without exactly two words gets no answer, while an unknown input is answered with the
// sum for 0 V.
void SimInstrument::ReplyInputSum(const std::vector<std::uint16_t>& words)
{
    if (words.size() != 2) {
        return;
    }
    // Input 0 is current channel 2, input 1 the potential input; no other input carries a signal.
    double volts = 0.0;
    if (words[0] == 0) {
        volts = m_frontEnd.Channel2Volts(m_accessories, m_range2Word & 0x0f);
    } else if (words[0] == 1) {
        volts = m_frontEnd.PotentialVolts(m_accessories, m_options.openReference ? 0.0 : m_cell->RestPotential());
    }
    ReplySum(volts, words[1]);
}

// With a 16-character text and a six-digit date the reply has 26 bytes.
void SimInstrument::ReplyInformation()
{
    for (const char c : m_options.info) {
        Send(static_cast<std::uint8_t>(c));
    }
    // The version word high byte first, the date's six digits (year, month, day), two bytes more.
    const int version = m_options.firmwareVersion.value_or(m_options.model);
    Send(static_cast<std::uint8_t>(version >> 8));
    Send(static_cast<std::uint8_t>(version & 0xff));
    for (const char digit : m_options.firmwareDate) {
        Send(static_cast<std::uint8_t>(ModelCatalog::kInformationDateAsAsciiDigits ? digit : digit - '0'));
    }
    Send(0);
    Send(0);
}

// A refused block leaves a running scan and its timing as they were. An accepted one replaces any
// running scan and clears the pause, so held output may leave again.
void SimInstrument::StartScan(std::unique_ptr<Scan> scan, std::uint16_t code, double now)
{
    if (!scan) {
        Log("run refused " + std::to_string(code));
        return;
    }
    Log("run " + std::to_string(code));
    ++m_scansStarted;
    m_scan = std::move(scan);
    m_pointsMarked = 0;
    // A late start lies in the future, so ScanSeconds is negative until then: with 0.5 s of delay
    // and a time scale of 1 it gives -0.3 after 0.2 s.
    m_scanStart = now + m_options.startLateSeconds;
    m_pausedTotal = 0.0;
    m_pausedSince = -1.0;
}

// Does nothing without a scan, so an ESC may call it at any time. It reads the point count before
// the scan is destroyed.
void SimInstrument::EndScan()
{
    if (m_scan) {
        Log("run end " + std::to_string(m_scan->PointsSent()));
        m_scan.reset();
    }
}

// Scan time stands still during a pause, because the current pause is subtracted as well as the
// finished ones. Started at 10 s, with 2 s of pauses and a time scale of 5, a scan at 20 s has
// reached (20 - 10 - 2) * 5 = 40 s.
double SimInstrument::ScanSeconds(double now) const
{
    const double paused = m_pausedTotal + (m_pausedSince >= 0.0 ? now - m_pausedSince : 0.0);
    return (now - m_scanStart - paused) * m_options.timeScale;
}

// Deadlines and the end of boot mode are handled before the scan, so they work with no scan
// running and also during a pause.
void SimInstrument::Advance(double now)
{
    if (m_stage) {
        m_stage->Advance(now);
        return;
    }
    if (m_inchworm) {
        m_inchworm->Advance(now);
        return;
    }
    if (m_actuatorStage) {
        m_actuatorStage->Advance(now);
        return;
    }
    AcknowledgeSilentResync(now);
    if (m_triggerDeadline && now >= *m_triggerDeadline) {
        m_triggerDeadline.reset();
        Log("trigger");
        Send(0);
    }
    // Silence is counted from the last byte received, so a host that keeps sending holds the
    // instrument in boot mode.
    if (m_bootLoader &&
        now - m_lastByteTime > (m_bootLoader->Finished() ? kBootDoneIdleSeconds : kBootIdleSeconds)) {
        EndBootMode();
    }
    if (!m_scan || m_dead || m_pausedSince >= 0.0) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    m_scan->Produce(ScanSeconds(now), bytes);
    // Tested after the points are made but before they are sent, so the batch that passes the
    // limit is lost whole: with a limit of 100, a batch from 98 to 103 sends none of its five
    // points. Scans before cutInScan are spared.
    if (m_options.cutAfterPoints && m_scansStarted >= m_options.cutInScan &&
        m_scan->PointsSent() > *m_options.cutAfterPoints) {
        Log("cut");
        // Nothing resets this, so the instrument neither answers nor listens from here on.
        m_dead = true;
        // The discarded bytes will never leave. Without this, m_bytesLeft could not catch up and
        // "line clear" would never be logged.
        m_bytesQueued -= m_output.size();
        m_output.clear();
        m_pointsQueued.clear();
        return;
    }
    for (const std::uint8_t byte : bytes) {
        Send(byte);
    }
    // Has to follow the sends, to note the right stream position, and precede EndScan, which
    // destroys the scan it reads.
    MarkPointsQueued();
    if (m_scan->Finished()) {
        EndScan();
    }
}

void SimInstrument::ReceiveTableByte(std::uint8_t byte, double now)
{
    if (now - m_lastByteTime > kFrameGapSeconds) {
        // The host went quiet in the middle of the table: the instrument keeps the table it had.
        m_excitation.AbandonLoad();
        // The byte belongs to whatever comes next. This relies on AbandonLoad having ended the
        // loading state, or the two methods would call each other without end.
        ReceiveByte(byte, now);
        return;
    }
    if (m_excitation.Receive(byte)) {
        Send(ModelCatalog::kAcknowledgeByte);
    }
}

// Guard bytes are echoed one at a time, and the ready byte follows the last echo. The data are
// then taken without a reply until all have come, and one confirmation closes the write. A fault
// number equal to a guard's place spoils that echo, 5 the ready byte and 6 the confirmation.
void SimInstrument::ReceiveCalibrationByte(std::uint8_t byte)
{
    // Refers into the optional, so it must not be used once m_calibrationWrite is reset.
    CalibrationWrite& write = *m_calibrationWrite;
    const int fault = m_options.calibrationFault;
    if (write.guardsTaken < ModelCatalog::kCalibrationGuardBytes.size()) {
        // Counts from one to match the fault numbers, hence the minus one when indexing.
        const std::size_t number = ++write.guardsTaken;
        if (byte != ModelCatalog::kCalibrationGuardBytes[number - 1] || fault == static_cast<int>(number)) {
            // A wrong guard byte ends the write; so does the echo this instrument is told to spoil.
            Send(static_cast<std::uint8_t>(~byte));
            m_calibrationWrite.reset();
            return;
        }
        Send(byte);
        if (number == ModelCatalog::kCalibrationGuardBytes.size()) {
            if (fault == 5) {
                m_calibrationWrite.reset();  // not ready: the data are not awaited
                Send(static_cast<std::uint8_t>(~ModelCatalog::kCalibrationReadyByte));
                return;
            }
            Send(ModelCatalog::kCalibrationReadyByte);
        }
        return;
    }
    write.data.push_back(byte);
    if (write.data.size() < write.count) {
        return;
    }
    // The data reach the memory in one piece, so a write that stops halfway changes nothing. The
    // reset below must wait until the log line has read the address and count.
    m_calibration.Store(write.address, write.data);
    Log("calibration write " + std::to_string(write.address) + " " + std::to_string(write.count));
    m_calibrationWrite.reset();
    const std::uint8_t confirmation = ModelCatalog::kCalibrationReadyByte;
    // With fault 6 the data are already stored; only the host's confirmation is wrong.
    Send(fault == 6 ? static_cast<std::uint8_t>(~confirmation) : confirmation);
}

void SimInstrument::ReceiveBootByte(std::uint8_t byte)
{
    // Taken before the byte is handed over, so the judgement is logged once, at the byte that
    // brings it.
    const bool finished = m_bootLoader->Finished();
    std::vector<std::uint8_t> reply;
    m_bootLoader->Receive(byte, reply);
    for (const std::uint8_t answer : reply) {
        Send(answer);
    }
    if (!finished && m_bootLoader->Finished()) {
        Log(m_bootLoader->Accepted() ? "boot accepted" : "boot refused");
    }
}

void SimInstrument::EndBootMode()
{
    // The size and hash are logged only if the loader reached its ready state. Either way the
    // parser gets the following bytes again.
    if (m_bootLoader->Ready()) {
        char line[48];
        std::snprintf(line, sizeof line, "boot image %zu %08X", m_bootLoader->ImageBytes(),
                      static_cast<unsigned>(m_bootLoader->ImageHash()));
        Log(line);
    }
    m_bootLoader.reset();
}
