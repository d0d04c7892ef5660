// The run engine's link layer: command frames from the word block, the handshake with retries,
// resynchronisation after a stop, and the readers that wait for a reading while the window stays
// alive.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "link/LineSilence.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "app/DocGlobals.h"
#include "platform/DrawContext.h"
#include "platform/MessagePump.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"

namespace {

// Turns command codes into frames of 16-bit words for the instrument and reads its answers.
// SendCommand drops unread input, gets the instrument's attention by handshake or
// resynchronisation, then writes the code, the count and the words that FrameWords gathers from
// the shared word block, so a caller fills the slots first. Readings pass through AwaitFirstByte,
// which watches for a stop, lost input and a silent line until the first byte comes;
// ReadWaitReading adds the rest. A failed read returns zero, and m_linkLost and kResyncNeeded tell
// the caller and the next command what happened.
constexpr int kHandshakeRetries = 10;
constexpr std::uint32_t kRetryPauseMs = 200;
constexpr int kResyncAttempts = 100;
// Serves both as the window for each awaited reply and as the pause after each escape of a burst.
constexpr std::uint32_t kResyncWindowMs = 55;
constexpr int kEscapeBurst = 4;
constexpr std::int32_t kCountdownX = 7500;

// Each value names one word layout in FrameWords. A value added here without a case there would go
// out as a frame with count 0.
enum class Frame {
    Empty,        // count 0
    Single,       // one slot
    Base,
    Pulse,
    StepTables,
    PulseAmperometry,
    DifferentialNormalPulse,
    Register,     // command 6
    Command9,
    Command23,
    Stir,
    IrComp,
    Command103,
};

struct FrameRow {
    // The list only refers to its array, which lives as long as the static table. A FrameRow
    // copied from a temporary would be left with a dangling list.
    std::initializer_list<std::uint32_t> codes;
    Frame frame;
    std::size_t slot = 0;  // for Single
};

// Each code stands in one row, since the search stops at the first match. An Empty row is not the
// same as no row: the first sends the code and a count of 0, the second sends the code alone.
const FrameRow kFrameRows[] = {
    {{0, 40}, Frame::Single, RunSlot::kModeWord},
    {{1, 2, 31, 32, 35, 38, 39, 41, 49, 50, 62, 67, 97, 100, 101, 102}, Frame::Empty},
    {{3}, Frame::Single, RunSlot::kE1Code},
    {{4}, Frame::Single, RunSlot::kE2Code},
    {{5}, Frame::Single, RunSlot::kRange2Word},
    {{6}, Frame::Register},
    {{7}, Frame::Single, RunSlot::kAdcSamples},
    {{8}, Frame::Single, RunSlot::kRotatorCode},
    {{9}, Frame::Command9},
    {{12}, Frame::Single, 172},
    {{13, 15, 16, 17, 20, 22, 24, 25, 26, 27, 28, 29, 30, 51, 54, 55, 61, 68}, Frame::Base},
    {{19}, Frame::Pulse},
    {{23}, Frame::Command23},
    {{33, 34}, Frame::Stir},
    {{44, 45, 46}, Frame::IrComp},
    {{59, 81, 82, 85, 88}, Frame::StepTables},
    {{69, 70, 71}, Frame::PulseAmperometry},
    {{72}, Frame::DifferentialNormalPulse},
    {{74}, Frame::Single, RunSlot::kWord74},
    {{77}, Frame::Single, 178},
    {{84}, Frame::Single, RunSlot::kWord84},
    {{91}, Frame::Single, RunSlot::kSwitch91},
    {{92}, Frame::Single, RunSlot::kSwitch91 + 1},
    {{93}, Frame::Single, RunSlot::kSwitch91 + 2},
    {{94}, Frame::Single, RunSlot::kSwitch91 + 3},
    {{103}, Frame::Command103},
};

const FrameRow* FindFrame(std::uint32_t code)
{
    for (const FrameRow& row : kFrameRows) {
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) {
            return &row;
        }
    }
    return nullptr;
}

// Collects the words of a frame from the word block.
class FrameBuilder {
public:
    // Holds a reference to the word block, so the builder must not outlive it, and a slot changed
    // before its word is collected goes out with the new value.
    explicit FrameBuilder(const RunWordBlock& word) : m_word(word) {}

    void Slot(std::size_t slot) { m_words.push_back(m_word.I(slot)); }
    // Both ends are included: Slots(172, 173) adds two words.
    void Slots(std::size_t first, std::size_t last)
    {
        for (std::size_t slot = first; slot <= last; ++slot) {
            Slot(slot);
        }
    }
    // A 32-bit slot as two words: value modulo 65536, then value divided by 65536 (unsigned).
    void LowHigh(std::size_t slot)
    {
        // Unsigned, so that a slot with the top bit set splits without sign extension. 70000
        // becomes 4464 and 1, since 1 * 65536 + 4464 = 70000.
        const auto value = static_cast<std::uint32_t>(m_word.I(slot));
        m_words.push_back(static_cast<std::int32_t>(value & 0xFFFFu));
        m_words.push_back(static_cast<std::int32_t>(value >> 16));
    }
    void Value(std::int32_t value) { m_words.push_back(value); }
    // Step k of the timed step tables: level, count and the two halves of the 32-bit time.
    void StepEntries(int count)
    {
        // Adds four words a step, so two steps give eight. The tables start 12 slots apart, so a
        // count above 12 would run from one table into the next.
        for (int k = 0; k < count; ++k) {
            Slot(190 + static_cast<std::size_t>(k));
            Slot(202 + static_cast<std::size_t>(k));
            LowHigh(214 + static_cast<std::size_t>(k));
        }
    }
    // Moves the words out, so it is the last call on a builder.
    std::vector<std::int32_t> Take() { return std::move(m_words); }

private:
    const RunWordBlock& m_word;
    std::vector<std::int32_t> m_words;
};

}  // namespace

// Builds the data words of a command without sending them. With a code that has no row it clears
// hasCount and returns nothing, which tells SendCommand to leave the count out as well.
std::vector<std::int32_t> CRunEngine::FrameWords(std::uint32_t code, bool& hasCount) const
{
    const FrameRow* row = FindFrame(code);
    hasCount = row != nullptr;
    FrameBuilder frame(m_word);
    if (row == nullptr) {
        return {};
    }
    const auto segmentsWord = [this](bool nudged) {
        // The base block nudges the float up first, so 2.9999 segments send 3 there and 2 in the
        // pulse block.
        return nudged ? plat::SaturateToInt(m_segments + 0.001f) : plat::SaturateToInt(m_segments);
    };
    // The words carry no tags, so their order and number are the format: one added or dropped here
    // shifts all that follow, in the Base and the StepTables frames alike.
    const auto baseBlock = [&](bool nudged) {
        frame.Slots(RunSlot::kE1Code, RunSlot::kE2Code);
        frame.Slot(RunSlot::kIncrementLow);
        frame.Slot(RunSlot::kIncrementHigh);
        frame.Slot(RunSlot::kCodeHigh);
        frame.Slot(RunSlot::kCodeLow);
        frame.Slot(RunSlot::kModeWord);
        frame.Slot(RunSlot::kTimerReload);
        frame.Slot(RunSlot::kTimerMode);
        frame.LowHigh(RunSlot::kTimerDivider);
        frame.Slots(175, 179);
        frame.Slots(172, 173);
        frame.Slot(RunSlot::kCellAfterRun);
        frame.Value(segmentsWord(nudged));
        frame.Value(plat::SaturateToInt(m_initPolarity));
        frame.Slots(182, 189);
        frame.Value(0);
    };
    switch (row->frame) {
    case Frame::Empty:
        break;
    case Frame::Single:
        frame.Slot(row->slot);
        break;
    case Frame::Register:
        // Taken from members, not from the word block, so these must be set before command 6 is
        // sent.
        frame.Value(m_registerIndex);
        frame.Value(m_registerValue);
        break;
    case Frame::Command9:
        frame.Slot(RunSlot::kInputWord);
        frame.Slot(RunSlot::kAdcSamples);
        break;
    case Frame::Command23:
        frame.Slots(149, 151);
        break;
    case Frame::Stir:
        // The word is the inverse of the stored level: level 0 sends 1, any other level sends 0.
        frame.Value(m_stirLineLevel == 0 ? 1 : 0);
        break;
    case Frame::IrComp:
        frame.Value(m_irCompOn);
        break;
    case Frame::Command103:
        frame.Slot(RunSlot::kE1Code);
        frame.Slot(RunSlot::kTimerReload);
        frame.Slot(RunSlot::kTimerMode);
        frame.LowHigh(RunSlot::kTimerDivider);
        break;
    case Frame::Base:
        baseBlock(true);
        break;
    case Frame::Pulse:
        // Like the base block, but two step entries (eight words) stand where that has the timer
        // reload, mode and divider (four words), and the segment count is not nudged.
        frame.Slots(RunSlot::kE1Code, RunSlot::kE2Code);
        frame.Slot(RunSlot::kIncrementLow);
        frame.Slot(RunSlot::kIncrementHigh);
        frame.Slot(RunSlot::kCodeHigh);
        frame.Slot(RunSlot::kCodeLow);
        frame.Slot(RunSlot::kModeWord);
        frame.StepEntries(2);
        frame.Slots(175, 179);
        frame.Slots(172, 173);
        frame.Slot(RunSlot::kCellAfterRun);
        frame.Value(segmentsWord(false));
        frame.Value(plat::SaturateToInt(m_initPolarity));
        frame.Slots(182, 189);
        frame.Value(0);
        break;
    case Frame::StepTables:
        // Twelve steps give 48 words and slots 250 to 315 another 66, so the base block begins
        // after 115 words, the fixed 30 included.
        frame.StepEntries(12);
        frame.Slots(250, 315);
        frame.Value(30);
        baseBlock(true);
        break;
    case Frame::PulseAmperometry:
        // This frame has 54 words: 6 + 2 + 24 for the six steps + 12 + 1 + 8 + 1.
        frame.Slots(126, 131);
        frame.Slots(178, 179);
        frame.StepEntries(6);
        frame.Slots(158, 169);
        frame.Slot(RunSlot::kCellAfterRun);
        frame.Slots(182, 189);
        frame.Value(0);
        break;
    case Frame::DifferentialNormalPulse:
        frame.Slots(126, 128);
        frame.Slots(RunSlot::kIncrementLow, RunSlot::kIncrementHigh);
        frame.Slots(178, 179);
        frame.StepEntries(4);
        frame.Slots(172, 173);
        frame.Slot(RunSlot::kCellAfterRun);
        frame.Slots(182, 189);
        frame.Value(0);
        break;
    }
    return frame.Take();
}

// Sends one command, or marks the link lost and sends nothing if the instrument does not answer.
// There is no return value, so callers look at kLinkOk or m_linkLost afterwards.
void CRunEngine::SendCommand(std::uint32_t code)
{
    // Every command discards input that has not been read yet, and begins an exchange after the
    // last scan's stop.
    m_link.Purge();
    // Comes before the handshake, so that an escape still armed for the last scan cannot go out
    // among the bytes of this command.
    ForgetTheStop();
    if (m_linkLost != 0) {
        return;
    }
    // After a stop the instrument may still be streaming, so a plain handshake is used only when
    // no resynchronisation is due.
    if (m_word.I(RunSlot::kResyncNeeded) == 0) {
        if (!HandshakeWithRetries()) {
            MarkLinkLost();
            return;
        }
    } else if (!Resynchronise()) {
        MarkLinkLost();
        return;
    }
    bool hasCount = false;
    // Collected after the handshake, whose retries pump messages, so the count and the words come
    // from the same moment.
    const std::vector<std::int32_t> words = FrameWords(code, hasCount);
    WriteWord(static_cast<std::int32_t>(code));
    // Command 9, for example, goes out as four words: 9, the count 2, the input word and the
    // number of samples.
    if (hasCount) {
        WriteWord(static_cast<std::int32_t>(words.size()));
    }
    for (const std::int32_t word : words) {
        WriteWord(word);
    }
}

// Tries once and then up to ten times more, with 200 ms before each retry, so the pauses alone can
// take 2 s. Messages are pumped around each pause to keep the window alive, and kLinkOk holds the
// result of the last try.
bool CRunEngine::HandshakeWithRetries()
{
    m_word.SetI(RunSlot::kLinkOk, m_link.Handshake());
    // A link held by another port stays refused however often it is asked.
    for (int retry = 0; retry < kHandshakeRetries && m_word.I(RunSlot::kLinkOk) == 0 && !m_link.Refused(); ++retry) {
        PumpMessages();
        plat::CurrentClock().Sleep(kRetryPauseMs);
        PumpMessages();
        m_word.SetI(RunSlot::kLinkOk, m_link.Handshake());
    }
    return m_word.I(RunSlot::kLinkOk) != 0;
}

// Reads and drops other bytes until the wanted one comes or the window is over, which lets it find
// an answer behind leftover scan data.
bool CRunEngine::AwaitLinkByte(std::uint8_t wanted, std::uint32_t windowMs)
{
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        const std::uint32_t elapsed = clock.TickCount() - start;
        if (elapsed >= windowMs) {
            return false;
        }
        // Waits only for what is left of the window, so a steady stream of other bytes cannot
        // stretch it.
        const std::int32_t byte = m_link.ReadByteTimed(windowMs - elapsed);
        if (m_link.m_timedOut != 0) {
            return false;
        }
        if (byte == wanted) {
            return true;
        }
    }
}

// Each attempt needs the sync byte echoed and then an acknowledge. An attempt without the echo
// takes about 275 ms (55 for the wait, 4 * 55 for the escapes), so a dead instrument can hold the
// program for some 27 s before this returns false.
bool CRunEngine::Resynchronise()
{
    // No messages are pumped here: the instrument may still be streaming, and the ESC bursts must
    // follow each other closely.
    const std::optional<std::uint8_t> modelCode = ModelCatalog::ResyncCode(m_modelNumber);
    for (int attempt = 0; attempt < kResyncAttempts; ++attempt) {
        m_link.WriteByte(ModelCatalog::kSyncByte);
        if (!AwaitLinkByte(ModelCatalog::kSyncByte, kResyncWindowMs)) {
            for (int k = 0; k < kEscapeBurst; ++k) {
                m_link.WriteByte(ModelCatalog::kEscape);
                plat::CurrentClock().Sleep(kResyncWindowMs);
            }
            continue;
        }
        // A model without a code goes straight on to wait for the acknowledge.
        if (modelCode) {
            m_link.WriteByte(*modelCode);
        }
        if (AwaitLinkByte(ModelCatalog::kAcknowledgeByte, kResyncWindowMs)) {
            return true;
        }
    }
    return false;
}

// From here on SendCommand writes nothing and AwaitFirstByte gives up at once, so a scan winds
// down without waiting for each reading in turn.
void CRunEngine::MarkLinkLost()
{
    m_linkLost = 1;
    m_word.SetI(RunSlot::kLinkOk, 0);
}

void CRunEngine::WriteWord(std::int32_t value)
{
    // Low byte first, and only the low 16 bits are sent: 0x1234 goes out as 34 12 (hex), and -1 as
    // FF FF.
    m_link.WriteByte(value & 0xFF);
    m_link.WriteByte((value >> 8) & 0xFF);
}

void CRunEngine::StopInstrumentFromReader()
{
    StopInstrumentTwice();
}

// Waits for the first byte of a reading while messages are pumped. Each return of false leaves
// kResyncNeeded set, so the next command resynchronises.
bool CRunEngine::AwaitFirstByte(plat::DrawContext& dc, std::int32_t& firstByte)
{
    if (m_linkLost != 0) {
        m_word.SetI(RunSlot::kResyncNeeded, 1);
        return false;
    }
    plat::Clock& clock = plat::CurrentClock();
    // Taken once, so the limit stays the same for the whole wait.
    const std::uint32_t limitMs = SilenceLimitMs();
    CLineSilence silence;
    for (;;) {
        if (CheckInputLost()) {
            // Every point before the hole is read; what follows cannot be matched to its points.
            StopInstrumentFromReader();
            return false;
        }
        firstByte = m_link.ReadAvailableByte();
        if (firstByte >= 0) {
            NoteReadingRead();
            return true;
        }
        clock.Sleep(1);
        PumpMessages();
        // What reached the port before the stop is still read: a box may have held the program
        // in this wait while points came.
        if (g_stopRequest != 0 && !StopRunReadsOn()) {
            return false;
        }
        // What came while the messages were pumped (a dialog may have held the program for long)
        // is read before the line is judged.
        if (m_link.BytesWaiting() > 0) {
            continue;
        }
        // A hung-up line ends the wait at once as a lost link; nothing can reach the instrument
        // to stop it.
        if (m_link.LineHungUp()) {
            MarkLinkLost();
            m_word.SetI(RunSlot::kResyncNeeded, 1);
            return false;
        }
        if (silence.SilentMs() > limitMs) {
            StopInstrumentFromReader();
            MarkLinkLost();
            return false;
        }
        ShowTimeRemaining(dc);
    }
}

std::int32_t CRunEngine::ReadWaitByte(plat::DrawContext& dc)
{
    ShowTimeRemaining(dc);
    std::int32_t byte = 0;
    // A failed wait gives 0, just as a zero byte does; only the link and resync state tells them
    // apart.
    return AwaitFirstByte(dc, byte) ? byte : 0;
}

// Waits for the first byte with messages pumped, then reads the remaining byteCount - 1 straight
// from the link. Any count outside 2 to 5 is read as six bytes.
float CRunEngine::ReadWaitReading(plat::DrawContext& dc, int byteCount)
{
    std::int32_t first = 0;
    if (!AwaitFirstByte(dc, first)) {
        return 0.0f;
    }
    float rest = 0.0f;
    switch (byteCount) {
    case 2: rest = static_cast<float>(m_link.ReadByte()); break;
    case 3: rest = m_link.ReadLE16(); break;
    case 4: rest = m_link.ReadLE24(); break;
    case 5: rest = m_link.ReadLE32(); break;
    default: rest = m_link.ReadLE40(); break;
    }
    if (m_link.m_timedOut != 0) {
        // The reading broke off in the middle, at lost input or because the link is gone.
        EndBrokenReading();
        m_word.SetI(RunSlot::kResyncNeeded, 1);
        return 0.0f;
    }
    // The first byte is the lowest: 0x34 then 0x12 gives 52 + 256 * 18 = 4660. The sum is made in
    // double, but the float result is exact only up to 2^24, so 16777217 comes back as 16777216.
    return static_cast<float>(first + 256.0 * static_cast<double>(rest));
}

float CRunEngine::ReadWaitLE16(plat::DrawContext& dc) { return ReadWaitReading(dc, 2); }
float CRunEngine::ReadWaitLE24(plat::DrawContext& dc) { return ReadWaitReading(dc, 3); }
float CRunEngine::ReadWaitLE32(plat::DrawContext& dc) { return ReadWaitReading(dc, 4); }
float CRunEngine::ReadWaitLE40(plat::DrawContext& dc) { return ReadWaitReading(dc, 5); }
float CRunEngine::ReadWaitLE48(plat::DrawContext& dc) { return ReadWaitReading(dc, 6); }

void CRunEngine::DrawStatus(plat::DrawContext& dc, std::int32_t x, std::int32_t y, const std::string& text)
{
    m_statusText = text;
    dc.TextOut({x, y}, m_statusText);
}

void CRunEngine::ShowTimeRemaining(plat::DrawContext& dc)
{
    // A repaint of the view may have replaced the live plot's mapping.
    dc.SetViewportOrg({0, m_canvasHeight});
    // The negative height, with the origin moved down by the canvas height, flips the vertical
    // direction.
    dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
    const std::int32_t t = m_technique;
    const bool noCountdown = t == 12 || t == 13 || t == 16 || t == 23 || t == 24 || t == 25 || t == 28 ||
                             t == 30 || t > 33 || (t == 15 && m_currentSwitchMode == 0);
    if (!noCountdown) {
        const std::uint32_t now = plat::CurrentClock().TickCount();
        m_word.SetI(RunSlot::kCountdownTick, static_cast<std::int32_t>(now));
        // WaitWhilePaused moves the start tick on by the length of a pause, so paused time does
        // not count as elapsed.
        const std::uint32_t elapsedMs = now - static_cast<std::uint32_t>(m_word.I(RunSlot::kScanStartTick));
        const float elapsed = static_cast<float>(elapsedMs) / 1000.0f;
        // A run past its expected end (held by a box, or a slow instrument) shows none left.
        const float remaining = std::max(0.0f, m_word.F(RunSlot::kExpectedDuration) - elapsed);
        // Redraws only after a drop of at least 0.1 s: after 12.0 the next text comes at 11.9 or
        // less. Once 0 is shown the threshold is -0.1 and drawing ends, so kLastRemaining has to
        // be set high again before a new countdown.
        const float threshold = m_word.F(RunSlot::kLastRemaining) - 0.1f;
        if (remaining <= threshold) {
            m_word.SetF(RunSlot::kLastRemaining, remaining);
            DrawStatus(dc, kCountdownX, m_word.I(RunSlot::kBottomLine),
                       plat::Format("%.1fs remaining     ", static_cast<double>(remaining)));
        }
    }
    // Stands outside the countdown test, so techniques without a countdown get their redraws too.
    if (g_runRedrawRequest != 0) {
        RedrawLivePlot(dc);
    }
}

void CRunEngine::SendSwitch91(std::int32_t value)
{
    // Stored before the send, because the frame for command 91 is read from this slot. The slot
    // keeps the value even if the command could not be sent.
    m_word.SetI(RunSlot::kSwitch91, value);
    SendCommand(91);
    SleepMs(3.0f);
}

void CRunEngine::SendSwitch92(std::int32_t value)
{
    // The slots for 91 to 94 lie next to each other, and the offsets here must match the rows of
    // kFrameRows.
    m_word.SetI(RunSlot::kSwitch91 + 1, value);
    SendCommand(92);
    SleepMs(3.0f);
}

void CRunEngine::SendSwitch93(std::int32_t value)
{
    m_word.SetI(RunSlot::kSwitch91 + 2, value);
    SendCommand(93);
    SleepMs(3.0f);
}

void CRunEngine::SendSwitch94(std::int32_t value)
{
    m_word.SetI(RunSlot::kSwitch91 + 3, value);
    SendCommand(94);
    SleepMs(1.0f);
}

void CRunEngine::SendWord74(std::int32_t value)
{
    m_word.SetI(RunSlot::kWord74, value);
    SendCommand(74);
    SleepMs(3.0f);
}

// Fits a line to the points from first up to but not including end, and leaves slope, intercept
// and correlation in the word block. With fewer than three points, or a range outside the buffers,
// all three are 0.
void CRunEngine::LinearRegression(std::int32_t first, std::int32_t end)
{
    const std::int32_t n = end - first;
    const bool inBuffers = first >= 0 && end <= static_cast<std::int32_t>(std::min(m_xData.size(), m_yData.size()));
    if (n < 3 || !inBuffers) {
        m_word.SetF(RunSlot::kSlope, 0.0f);
        m_word.SetF(RunSlot::kIntercept, 0.0f);
        m_word.SetF(RunSlot::kCorrelation, 0.0f);
        return;
    }
    float sumX = 0.0f;
    float sumY = 0.0f;
    for (std::int32_t k = first; k < end; ++k) {
        sumX += m_xData[static_cast<std::size_t>(k)];
        sumY += m_yData[static_cast<std::size_t>(k)];
    }
    const float meanX = sumX / static_cast<float>(n);
    const float meanY = sumY / static_cast<float>(n);
    float sxx = 0.0f;
    float syy = 0.0f;
    float sxy = 0.0f;
    // A second pass works on distances from the means, which loses less float precision than sums
    // of raw squares. For (0,1), (1,3), (2,5) the means are 1 and 3, sxx is 2, syy 8 and sxy 4:
    // slope 2, intercept 1, correlation 1.
    for (std::int32_t k = first; k < end; ++k) {
        const float dx = m_xData[static_cast<std::size_t>(k)] - meanX;
        const float dy = m_yData[static_cast<std::size_t>(k)] - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    const float slope = sxy / sxx;
    m_word.SetF(RunSlot::kSlope, slope);
    m_word.SetF(RunSlot::kIntercept, meanY - slope * meanX);
    const float d = std::sqrt(sxx * syy);
    // Keeps the sign of the slope. Points that all have the same y make d zero, and the
    // correlation is then given as 0 instead of 0 / 0.
    m_word.SetF(RunSlot::kCorrelation, d == 0.0f ? 0.0f : sxy / d);
}

// Shifts the difference a - b by 5 and clamps it to 0 to 6: equal arguments give 5, a = 5 with b =
// 3 gives 7 and so 6, and a = 1 with b = 7 gives -1 and so 0.
std::int32_t CRunEngine::OffsetIndex(std::int32_t a, std::int32_t b)
{
    const std::int32_t v = a + 5 - b;
    if (v > 6) {
        return 6;
    }
    if (v < 1) {
        return 0;
    }
    return v;
}
