/*
 * Plays a motorised stage at the far end of a serial line, on a clock that the caller supplies.
 * Received bytes go to an open FLASH or block write first and otherwise through the frame parser,
 * whose frames start moves, answer queries or open such writes. At most one move runs at a time:
 * its position is interpolated from the current time, and its closing status is sent once the
 * clock is advanced to its end. Replies gather in an output buffer that the caller empties, while
 * optional callbacks report events and frames.
 */
#include "tests/instrument/SimStage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "link/ModelCatalog.h"

namespace {

constexpr int kNoPosition = 65535;
constexpr int kNoAnswer = 65534;
constexpr int kStatusForwardLimit = 1;
constexpr int kStatusReverseLimit = 2;
constexpr int kStatusNoController = 33;
constexpr int kStatusNormal = 0;
constexpr int kSearchWhole = 1;
constexpr int kSearchMotorSilent = 2;
constexpr int kSearchContact = 3;

constexpr int kBlockStored = 1;
constexpr int kBlockRefused = 0;
constexpr unsigned kTableBaud = 115200;
constexpr int kNoCalibration = 65535;
constexpr double kTimerTick = 1e-8;

SimPiezoController::Options PiezoOptions(const SimStage::Options& options)
{
    SimPiezoController::Options piezo;
    piezo.sensorLow = options.sensorLow;
    piezo.sensorHigh = options.sensorHigh;
    piezo.presenceByte = options.presenceByte;
    piezo.flash = options.flash;
    piezo.sensorErrorShare = options.sensorErrorShare;
    piezo.flashFault = options.flashFault;
    piezo.silent = options.piezoSilent;
    return piezo;
}

}  // namespace

// The piezo and the calibration are built from m_options, not from the parameter that was moved
// from, so m_options has to be initialised before them.
SimStage::SimStage(Options options) : m_options(std::move(options)), m_piezo(PiezoOptions(m_options)),
      m_calibration(m_options.calibration)
{
    for (int a = 0; a < 3; ++a) {
        m_positionNm[a] = m_options.startUm[a] * 1000.0;
        m_homed[a] = m_options.homed;
    }
}

void SimStage::SendLittleEndian(std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) {
        Send(static_cast<std::uint8_t>(value >> (8 * k)));
    }
}

std::vector<std::uint8_t> SimStage::TakeOutput()
{
    std::vector<std::uint8_t> output;
    output.swap(m_output);
    return output;
}

std::optional<double> SimStage::NextEventTime() const
{
    if (!m_move) {
        return std::nullopt;
    }
    return m_move->endSeconds;
}

double SimStage::PositionUm(int axis) const
{
    if (m_move && m_move->axis == axis) {
        const double span = m_move->endSeconds - m_move->startSeconds;
        // Linear in time: 0.5 s into a 2 s move from 1000 to 3000 nm the share is 0.25 and the
        // position 1.5 um. A move of no duration counts as complete, which also avoids dividing by
        // zero.
        const double share = span > 0.0 ? std::clamp((m_now - m_move->startSeconds) / span, 0.0, 1.0) : 1.0;
        return (m_move->fromNm + (m_move->toNm - m_move->fromNm) * share) / 1000.0;
    }
    return m_positionNm[axis] / 1000.0;
}

void SimStage::Advance(double now)
{
    // The clock never runs backwards, even when a caller passes an earlier time.
    m_now = std::max(m_now, now);
    if (m_move && m_now >= m_move->endSeconds) {
        FinishMove();
    }
}

void SimStage::Receive(std::span<const std::uint8_t> bytes, double now)
{
    // Finishing a due move first puts its status ahead of the replies to these bytes, and lets a
    // move frame among them be accepted.
    Advance(now);
    for (const std::uint8_t byte : bytes) {
        ReceiveByte(byte, now);
    }
}

void SimStage::ReceiveByte(std::uint8_t byte, double now)
{
    // Data of an open write bypasses the parser, so a value that equals a control byte or a frame
    // code is stored rather than acted on.
    if (m_piezo.WritingFlash()) {
        const std::optional<int> written = m_piezo.ReceiveFlashByte(byte, m_output);
        if (written && onEvent) {
            onEvent("flash write " + std::to_string(*written + 1));
        }
        return;
    }
    if (m_blockWrite) {
        ReceiveBlockByte(byte);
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
            Send(ModelCatalog::kSyncByte);
            m_parser.ExpectModelCode();
        }
        break;
    case StageFrameParser::Event::Kind::ModelCode:
        // A wrong code gets no answer, and the parser is not told to expect frames.
        if (event->byte == m_options.modelCode) {
            Send(ModelCatalog::kAcknowledgeByte);
            m_parser.ExpectFrame();
        }
        break;
    case StageFrameParser::Event::Kind::Escape:
        ++m_escapes;
        if (onEvent) {
            onEvent("control 1B");
        }
        StopMove(now);
        break;
    case StageFrameParser::Event::Kind::Frame: OnFrame(event->frame, now); break;
    case StageFrameParser::Event::Kind::Stray: break;
    }
}

void SimStage::OnFrame(const StageFrameParser::Frame& frame, double now)
{
    const ParsedFrame parsed{frame.code, frame.words, frame.counted, now};
    m_transcript.push_back(parsed);
    // FLASH reads without a record word take the axes in turn, and other frames restart that turn
    // at X. Requests 15 and up of command 90 are exempt, so a host may mix them with such reads.
    if (frame.code != 112 && !(frame.code == 90 && !frame.words.empty() && frame.words[0] >= 15)) {
        m_piezo.OtherFrame();
    }
    const std::vector<int>& w = frame.words;
    // Axes count from 1 on the line and from 0 here; a frame without words gives -1, which the
    // range checks reject.
    const auto axisOf = [&w]() { return w.empty() ? -1 : w[0] - 1; };
    switch (frame.code) {
    case 134:
        if (axisOf() >= 0 && axisOf() < 3) {
            SendPosition(axisOf());
        }
        break;
    case 131:
    case 133:
        // A malformed frame, or one that comes during a move, is dropped without a reply.
        if (w.size() == 6 && axisOf() >= 0 && axisOf() < 3 && !m_move) {
            const int axis = axisOf();
            const double scale = CountScale();
            const double distanceNm = (w[1] | w[2] << 16) / scale;
            const double speedNm = (w[3] | w[4] << 16) / scale;
            const bool forward = (w[5] & 1) != 0;
            if (m_options.controllerSilent) {
                Send(kStatusNoController);
                break;
            }
            const double from = m_positionNm[axis];
            double to = from + (forward ? distanceNm : -distanceNm);
            int status = kStatusNormal;
            // The target is cut at the end of travel and the limit is reported when the move ends.
            // With 100 um of travel, 30 um forward from 90 um stops at 100 um with status 1.
            if (to > m_options.travelUm * 1000.0) {
                to = m_options.travelUm * 1000.0;
                status = kStatusForwardLimit;
            } else if (to < 0.0) {
                to = 0.0;
                status = kStatusReverseLimit;
            }
            if (frame.code == 131) {
                // The axis counts as homed from the start of the move, not from its end. The
                // configured status override applies to command 133 but not to 131.
                m_homed[axis] = true;
            } else if (m_options.moveStatus) {
                status = *m_options.moveStatus;
            }
            StartMove(axis, to, speedNm, status, frame.code == 133, now);
        }
        break;
    case 132: IncrementMove(w, now); break;
    case 135:
        if (!m_calibration) {
            SendLittleEndian(kNoCalibration, 2);
            break;
        }
        for (const int word : *m_calibration) {
            SendLittleEndian(static_cast<std::uint32_t>(word), 2);
        }
        break;
    case 136:
    case 130:
        // The word is the length of the block in bytes; the guard exchange and the data follow
        // outside any frame.
        if (w.size() == 1) {
            m_blockWrite = BlockWrite{};
            m_blockWrite->kind = frame.code == 136 ? BlockKind::Calibration : BlockKind::Table;
            m_blockWrite->count = static_cast<std::size_t>(w[0]);
        }
        break;
    case 79: BoundarySearch(w, now); break;
    case 90: m_piezo.Request(w, m_output); break;
    case 112: m_piezo.ReadFlash(w, m_output); break;
    case 111: m_piezo.StartFlashWrite(w); break;
    default: break;  // 0, 1, 2, 4, 137 and the DAC words of 140 are taken without an answer
    }
    if (onFrame) {
        onFrame(parsed);
    }
}

void SimStage::StartMove(int axis, double toNm, double speedNmPerSecond, int status, bool replyPosition,
                         double now)
{
    Move move;
    move.axis = axis;
    move.fromNm = m_positionNm[axis];
    move.toNm = toNm;
    move.startSeconds = now;
    // 5000 nm at 1000 nm/s takes 5 s. With no speed the end is now, but the move still waits for
    // the next Advance to finish.
    move.endSeconds = now + (speedNmPerSecond > 0.0 ? std::fabs(toNm - move.fromNm) / speedNmPerSecond : 0.0);
    move.status = status;
    move.replyPosition = replyPosition;
    m_move = move;
    m_now = now;
}

void SimStage::FinishMove()
{
    // The move is copied and cleared, and its end position stored, before anything is sent, since
    // SendPosition reads the stored position.
    const Move move = *m_move;
    m_move.reset();
    m_positionNm[move.axis] = move.toNm;
    if (m_options.moveEndSilent) {
        return;
    }
    Send(static_cast<std::uint8_t>(move.status));
    if (move.replyPosition) {
        SendPosition(move.axis);
    }
}

void SimStage::StopMove(double now)
{
    if (!m_move) {
        return;
    }
    // The position has to be read while the move still exists; after the reset it would fall back
    // to where the move started. A stopped move sends no status.
    m_now = std::max(m_now, now);
    const double stoppedAt = PositionUm(m_move->axis) * 1000.0;
    m_positionNm[m_move->axis] = stoppedAt;
    m_move.reset();
}

void SimStage::SendPosition(int axis)
{
    if (m_options.controllerSilent) {
        SendLittleEndian(kNoAnswer, 2);
        SendLittleEndian(0, 2);
        return;
    }
    if (!m_homed[axis]) {
        SendLittleEndian(kNoPosition, 2);
        SendLittleEndian(0, 2);
        return;
    }
    const auto counts = static_cast<std::int64_t>(std::llround(m_positionNm[axis] * CountScale()));
    const auto period = static_cast<std::int64_t>(PeriodNm());
    std::int64_t periods = counts / period;
    // Division truncates towards zero, so a negative remainder needs one period less to keep the
    // offset non-negative. With a period of 1000, -300 counts become period -1 and offset 700.
    if (counts % period < 0) {
        --periods;
    }
    const std::int64_t offset = counts - periods * period;
    // Offset 700 is sent as 32768 + 1400 = 34168. The period number goes as its low 16 bits, so -1
    // is sent as 65535.
    SendLittleEndian(static_cast<std::uint32_t>(32768 + 2 * offset), 2);
    SendLittleEndian(static_cast<std::uint32_t>(periods & 0xFFFF), 2);
    if (onEvent) {
        onEvent("position " + std::to_string(axis + 1) + " " + std::to_string(std::llround(m_positionNm[axis])));
    }
}

double SimStage::PiezoExtensionUm(int axis) const
{
    return m_piezo.ExtensionShare(axis) * m_options.piezoTravelUm;
}

void SimStage::BoundarySearch(const std::vector<int>& w, double now)
{
    if (w.size() != 6 || w[0] < 1 || w[0] > 3 || m_move) {
        return;
    }
    const int axis = w[0] - 1;
    if (m_options.searchSilent) {
        return;
    }
    if (m_options.motorSilentOnSearch) {
        Send(kSearchMotorSilent);
        return;
    }
    const double scale = CountScale();
    const double distanceNm = (w[1] | w[2] << 16) / scale;
    const double speedNm = (w[3] | w[4] << 16) / scale;
    const double from = m_positionNm[axis];
    double to = from + distanceNm;
    int status = kSearchWhole;
    if (m_options.contactUm[axis]) {
        // The piezo's extension covers part of the way: with contact at 100 um and the piezo
        // extended by 20 um, the stepper meets it at 80 um.
        const double contactNm = (*m_options.contactUm[axis] - PiezoExtensionUm(axis)) * 1000.0;
        if (contactNm <= to) {
            // A stepper already past the contact point stays where it is and reports contact,
            // instead of moving back.
            to = std::max(from, contactNm);
            status = kSearchContact;
        }
    }
    StartMove(axis, std::round(to), speedNm, status, false, now);
}

void SimStage::IncrementMove(const std::vector<int>& w, double now)
{
    if (w.size() != 9 || w[0] < 1 || w[0] > 3 || m_move) {
        return;
    }
    const int axis = w[0] - 1;
    if (m_options.controllerSilent) {
        Send(kStatusNoController);
        return;
    }
    // One increment per timer period: 10 ns ticks, twelve to a count in mode 1, the divider's in mode 2.
    const double ticks = 65536 - w[1];
    // With w[1] = 55536 there are 10000 ticks; in mode 1 an increment takes 10000 * 12 * 10 ns =
    // 1.2 ms, so 1000 of them take 1.2 s.
    const double divider = w[2] == 0 ? 1.0 : w[2] == 1 ? 12.0 : static_cast<double>(w[3] | w[4] << 16);
    const double steps = w[5] | w[6] << 16;
    const double distanceNm = steps * w[7] / CountScale();
    const double seconds = steps * ticks * divider * kTimerTick;
    const double from = m_positionNm[axis];
    double to = from + ((w[8] & 1) != 0 ? distanceNm : -distanceNm);
    int status = kStatusNormal;
    if (to > m_options.travelUm * 1000.0) {
        to = m_options.travelUm * 1000.0;
        status = kStatusForwardLimit;
    } else if (to < 0.0) {
        to = 0.0;
        status = kStatusReverseLimit;
    }
    // A configured status replaces even a limit status, while the target stays cut at the limit.
    status = m_options.moveStatus.value_or(status);
    // The speed comes from the full distance, so a move shortened by a limit ends proportionally
    // sooner.
    StartMove(axis, to, seconds > 0.0 ? distanceNm / seconds : 0.0, status, false, now);
}

void SimStage::ReceiveBlockByte(std::uint8_t byte)
{
    BlockWrite& write = *m_blockWrite;
    const auto& guards = ModelCatalog::kCalibrationGuardBytes;
    if (write.guards < guards.size()) {
        const std::size_t number = ++write.guards;
        // The fault numbers work as in the piezo's FLASH write: 1 to 4 drop the write at that
        // guard byte, 5 after the last echo but before the ready byte.
        if (byte != guards[number - 1] || m_options.flashFault == static_cast<int>(number)) {
            m_blockWrite.reset();  // no echo: the write is abandoned
            return;
        }
        Send(byte);
        if (number == guards.size()) {
            if (m_options.flashFault == 5) {
                m_blockWrite.reset();
                return;
            }
            Send(1);
        }
        return;
    }
    // One data byte taken at another line speed marks the whole block, even if the speed is then
    // put right. Guard bytes are not checked for this.
    write.slowLine = write.slowLine || m_lineBaud != kTableBaud;
    write.bytes.push_back(byte);
    if (write.bytes.size() >= write.count) {
        TakeBlock(std::move(write.bytes));
    }
}

void SimStage::TakeBlock(std::vector<std::uint8_t> bytes)
{
    // The kind and the line speed mark are still needed after the reset, hence the copy.
    const BlockWrite write = *m_blockWrite;
    m_blockWrite.reset();
    std::vector<int> words;
    // Words come low byte first: 0x34, 0x12 gives 0x1234. An odd last byte is left out, and k + 1
    // keeps the test valid for an empty block.
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        words.push_back(bytes[k] | bytes[k + 1] << 8);
    }
    switch (write.kind) {
    case BlockKind::Calibration:
        // Command 135 returns these words from now on, whatever status is reported for the block.
        m_calibration = words;
        Send(static_cast<std::uint8_t>(m_options.blockStatus.value_or(kBlockStored)));
        break;
    case BlockKind::Table:
        m_table = words;
        Send(static_cast<std::uint8_t>(m_options.blockStatus.value_or(write.slowLine ? kBlockRefused : kBlockStored)));
        break;
    }
    if (onEvent) {
        onEvent((write.kind == BlockKind::Table ? "table " : "calibration ") + std::to_string(words.size()));
    }
}
