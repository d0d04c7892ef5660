/*
 * Drives the inchworm panel: numbered commands go out with words taken from members, and the
 * status bytes that come back are followed to keep the shared ramp counters, phases and click
 * totals current. A button reaches its handler through OnCommand. A move checks the link, prepares
 * the cell if a current is switched on, and runs MoveAxis; a calibration makes a reverse run and
 * then a forward one. UpdateReadout turns the shared state into positions on a timer. A command's
 * members must be filled before Send, and its answer read before the next one is expected.
 */
#include "probe/Probe.h"

#include <cmath>
#include <string>

#include "app/HelpTopic.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "probe/ClickCounter.h"
#include "probe/PositionerMessages.h"
#include "probe/PositionerState.h"
#include "res/ProbeTemplates.h"
#include "setup/CalibrationGlobals.h"

namespace {

namespace cc = ClickCounter;

constexpr int kRangeProbe = 0;
constexpr int kCellOff = 1;
constexpr int kPotentialProbe = 3;
constexpr int kPotentialSubstrate = 4;
constexpr int kAdcProbe = 6;
constexpr int kAdcSubstrate = 7;
constexpr int kRangeSubstrate = 8;
constexpr int kReadProbe = 14;
constexpr int kReadSubstrate = 15;
constexpr int kAdcTestResult = 49;
// Axes count from 1 in the handlers and from 0 in the arrays, so axis 3 (Z) uses command 52 and
// entry 2.
constexpr int kSetCounter = 50;  // + axis - 1
constexpr int kExtraGains = 63;
constexpr int kMove = 70;        // + axis - 1
constexpr int kSetPhase = 73;    // + axis - 1
constexpr int kCalibrate = 76;   // + axis - 1
constexpr int kSwitchFirst = 91;  // 91 .. 94
constexpr int kLinkCheck = 99;

constexpr std::int32_t kAdcSetUp = 57888;
constexpr std::int32_t kAdcSetUpPotential = 57889;
constexpr std::int32_t kAdcMeasure = 37976;
constexpr std::int32_t kAdcTest = 24196;
constexpr std::int32_t kTestPassed = 8;
constexpr std::int32_t kTestFailed = 9;
constexpr float kOffsetLimitVolts = 0.05f;
constexpr float kTestVolts = 3.0f;
constexpr std::int32_t kTestRange = 3;

// These meanings hold for a move. In a calibration run 0 and 1 carry the new ramp phase instead,
// while 2 to 4 keep their meaning.
constexpr int kStatusStep = 0;
constexpr int kStatusCurrents = 1;
constexpr int kStatusReverseLimit = 2;
constexpr int kStatusForwardLimit = 3;
constexpr int kStatusEnd = 4;

constexpr unsigned kReadoutTimer = 2;
constexpr unsigned kReadoutMs = 200;
constexpr std::uint32_t kSettleMs = 55;
constexpr std::uint32_t kLinkCheckMs = 55;
// Serves twice: as the click count sent with the reverse run, and as the most status bytes
// CalibrateReverse reads before it gives up.
constexpr std::int32_t kReverseRunClicks = 50000;
constexpr int kWindowHelpBase = 0x20000;
constexpr std::int32_t kOpeningSensitivity = 3;  // 1e-6 A/V
constexpr const char* kAxisNames[] = {"X", "Y", "Z"};

void InformBox(const std::string& text)
{
    plat::ShowMessage("Inform", text, plat::MessageIcon::None);
}

}  // namespace

CProbe::CProbe()
    : plat::Dialog(ProbeTemplate()),
      CPositionerLink(ModelCatalog::kStageModel, PositionerCommands::ClickCounterStage(), PumpLimit::AtMostTwo)
{
}

// ---- Link ----

std::vector<std::int32_t> CProbe::CommandWords(int code) const
{
    // Words are read from the members at the moment of sending, so a caller stores them first.
    // Codes that match nothing here, such as the cell-off, read and link-check commands, go out
    // with no words.
    switch (code) {
    case kRangeProbe: return {m_probeRangeCode};
    case kRangeSubstrate: return {m_substrateRangeCode};
    case kPotentialProbe: return {m_probeDacWord};
    case kPotentialSubstrate: return {m_substrateDacWord};
    case kAdcProbe: return {m_probeAdcWords.begin(), m_probeAdcWords.end()};
    case kAdcSubstrate: return {m_substrateAdcWords.begin(), m_substrateAdcWords.end()};
    case kAdcTestResult: return {m_adcTestResult};
    case kExtraGains: return {m_probeExtraGain, m_substrateExtraGain};
    default: break;
    }
    if (code >= kSetCounter && code < kSetCounter + 3) {
        return {m_counterWords[code - kSetCounter]};
    }
    if (code >= kMove && code < kMove + 3) {
        // The drive words go out interleaved, first half with second half: 54, 118, 180, 25, 40,
        // 10 is sent as 54, 25, 118, 40, 180, 10. The instrument takes them by position, so the
        // order must stay.
        const auto& d = m_driveWords;
        return {d[0], d[3], d[1], d[4], d[2], d[5], m_stepWord, m_countUp, m_direction, m_ticksLow, m_ticksHigh,
                static_cast<std::int32_t>(m_moveTop)};
    }
    if (code >= kSetPhase && code < kSetPhase + 3) {
        return {g_rampPhase[code - kSetPhase]};
    }
    if (code >= kCalibrate && code < kCalibrate + 3) {
        return {m_stepWord, m_countUp, m_direction, m_clickWord, static_cast<std::int32_t>(g_rampMax)};
    }
    if (code >= kSwitchFirst && code < kSwitchFirst + 4) {
        return {m_switchWords[code - kSwitchFirst]};
    }
    return {};
}

void CProbe::Send(int code)
{
    SendProbeCommand(static_cast<unsigned>(code), CommandWords(code));
}

void CProbe::SendSwitch(int code)
{
    // Only codes 91 to 94 may come here, since the code picks one of four entries: 93 uses entry
    // 2.
    m_switchWords[code - kSwitchFirst] = 1;
    Send(code);
}

void CProbe::Sleep(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

void CProbe::ShowProbeError(int code)
{
    ::ShowProbeError(PositionerPanel::ClickCounter, code);
}

void CProbe::ShowLinkFailed()
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", "Link Failed.", plat::MessageIcon::None);
}

void CProbe::PingInstrument()
{
    Send(kLinkCheck);
    if (!m_linkOk) {
        return;
    }
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t start = clock.TickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms. Values other than 0 and 1 are read past, and the pause comes only on -1, so
    // leftover bytes are cleared quickly.
    while (clock.TickCount() - start < kLinkCheckMs) {
        const std::int32_t answer = m_link.ReadAvailableByte();
        if (answer == 0 || answer == 1) {
            return;
        }
        if (answer == -1) {
            Sleep(1);
        }
    }
}

void CProbe::SetUpAdc(int code, std::int32_t first, std::int32_t second)
{
    (code == kAdcProbe ? m_probeAdcWords : m_substrateAdcWords) = {first, second};
    Send(code);
    // The answer's value is not used, but it has to be taken off the link or the next read would
    // get it in place of its own data.
    if (m_linkOk) {
        m_link.ReadByte();
    }
}

float CProbe::ReadAdcVolts(int code)
{
    Send(code);
    // Without a link the result is 0 V, which looks like a real reading; a caller that must tell
    // them apart checks m_linkOk.
    return m_linkOk ? cc::AdcVolts(m_link.ReadLE24()) : 0.0f;
}

void CProbe::SendPhase(int axis)
{
    // Sends whatever g_rampPhase holds now, so a new phase has to be stored before the call.
    Send(kSetPhase + axis - 1);
    if (m_linkOk) {
        m_link.ReadByte();
    }
}

// ---- Cell ----

std::int32_t CProbe::SensitivityCode(int index)
{
    // The A/V value and the extra gain come back through members that the next call overwrites, so
    // they must be copied before the other electrode's entry is looked up.
    const cc::Sensitivity sensitivity = cc::SensitivityOf(index);
    m_sensValue = sensitivity.ampsPerVolt;
    m_extraGain = sensitivity.extraGain;
    return sensitivity.rangeCode;
}

void CProbe::SetRangeCodes(std::int32_t probe, std::int32_t substrate)
{
    m_probeRangeCode = probe;
    Send(kRangeProbe);
    m_substrateRangeCode = substrate;
    Send(kRangeSubstrate);
    // Gives the new ranges 100 ms before the caller goes on to set a potential or take a reading.
    Sleep(100);
}

void CProbe::SetExtraGains(std::int32_t probe, std::int32_t substrate)
{
    m_probeExtraGain = probe;
    m_substrateExtraGain = substrate;
    Send(kExtraGains);
}

void CProbe::SetProbePotential(float volts)
{
    // The word stays in the member after sending, because CommandWords fetches it from there.
    m_probeDacWord = cc::PotentialWord(volts);
    Send(kPotentialProbe);
}

void CProbe::SetPotentials(float probeE, float substrateE)
{
    SetProbePotential(probeE);
    m_substrateDacWord = cc::PotentialWord(substrateE);
    Send(kPotentialSubstrate);
}

void CProbe::PrepareCell()
{
    if (!UpdateData(true)) {
        return;
    }
    PingInstrument();
    if (!m_linkOk) {
        ShowLinkFailed();
        return;
    }
    // An offset of exactly 0 stands for "not measured". A failed test stores 0 as well, so the
    // test runs again the next time the cell is prepared.
    if (g_adcOffset[0] == 0.0f) {
        AdcOffsetTest();
    }
    if (m_probeOn || m_substrateOn) {
        SendSwitch(94);
        SendSwitch(93);
    }
    // This set-up has to follow the offset test, which leaves its own measuring word in the ADC
    // and the ranges and gains at 0.
    SetUpAdc(kAdcProbe, kAdcSetUp, kAdcMeasure);
    SetUpAdc(kAdcSubstrate, kAdcSetUp, kAdcMeasure);
    m_probeRangeCode = SensitivityCode(m_probeSensIndex);
    m_probeExtraGain = m_extraGain;
    m_probeSens = m_sensValue;
    m_substrateRangeCode = SensitivityCode(m_substrateSensIndex);
    m_substrateExtraGain = m_extraGain;
    m_substrateSens = m_sensValue;
    Sleep(kSettleMs);
    SetRangeCodes(m_probeRangeCode, m_substrateRangeCode);
    SetExtraGains(m_probeExtraGain, m_substrateExtraGain);
    SetPotentials(m_probeE, m_substrateE);
    // Switches 91 and 92 come last, when ranges, gains and potentials are already in place. The
    // shown flag goes up with them, so the read-out begins to show that current.
    if (m_probeOn) {
        SendSwitch(91);
        g_probeCurrentShown = 1;
    }
    if (m_substrateOn) {
        SendSwitch(92);
        g_substrateCurrentShown = 1;
    }
}

void CProbe::ReleaseCell()
{
    // Cleared before the link is tried, so the current read-outs go blank even when the instrument
    // does not answer.
    g_probeCurrentShown = 0;
    g_substrateCurrentShown = 0;
    PingInstrument();
    if (m_linkOk) {
        Send(kCellOff);
    } else {
        ShowLinkFailed();
    }
}

void CProbe::AdcOffsetTest()
{
    // Reads the offsets at 0 V, then applies 3 V and takes the gain from the rise. With an offset
    // of 0.01 V and a reading of 3.04 V, the gain is (3.04 - 0.01) / 3 = 1.01. A dead link at the
    // first command ends the test with the stored offsets and gains unchanged.
    SetProbePotential(0.0f);
    if (!m_linkOk) {
        return;
    }
    SetRangeCodes(0, 0);
    SetExtraGains(0, 0);
    Send(kCellOff);
    Sleep(100);
    SetUpAdc(kAdcProbe, kAdcSetUp, kAdcTest);
    float off1 = ReadAdcVolts(kReadProbe);
    SetUpAdc(kAdcSubstrate, kAdcSetUp, kAdcTest);
    float off2 = ReadAdcVolts(kReadSubstrate);
    // The other set-up word makes the same read command return the third channel's value, so the
    // set-up must come before each change of channel.
    SetUpAdc(kAdcProbe, kAdcSetUpPotential, kAdcTest);
    float off3 = ReadAdcVolts(kReadProbe);
    SetProbePotential(kTestVolts);
    SetRangeCodes(kTestRange, kTestRange);
    SetUpAdc(kAdcProbe, kAdcSetUp, kAdcTest);
    float scale1 = (ReadAdcVolts(kReadProbe) - off1) / kTestVolts;
    SetUpAdc(kAdcProbe, kAdcSetUpPotential, kAdcTest);
    // This channel reads with the opposite sign, hence -3: a reading of -3.02 V with an offset of
    // 0.01 V gives -3.03 / -3 = 1.01.
    float scale3 = (ReadAdcVolts(kReadProbe) - off3) / -kTestVolts;
    // Potential and ranges go back to 0 here, so a caller has to set its own values afterwards.
    SetProbePotential(0.0f);
    SetRangeCodes(0, 0);
    // Only the first two offsets decide the result; the third offset and both gains are stored
    // without a limit of their own.
    const bool passed = std::fabs(off1) <= kOffsetLimitVolts && std::fabs(off2) <= kOffsetLimitVolts;
    m_adcTestResult = passed ? kTestPassed : kTestFailed;
    Send(kAdcTestResult);
    if (!passed) {
        // Offsets of 0 and gains of 1 make the current conversion use the plain ADC volts after a
        // failed test.
        off1 = off2 = off3 = 0.0f;
        scale1 = scale3 = 1.0f;
    }
    g_adcOffset = {off1, off2, off3};
    g_calibGain[0] = scale1;
    g_calibGain[2] = scale3;
    if (!passed) {
        plat::ShowMessage("Error", "ADC offset test error!\n Turn off the instrument and turn on again.",
                          plat::MessageIcon::None);
    }
}

// ---- Moves ----

std::optional<std::int32_t> CProbe::NextStatus()
{
    const std::int32_t status = m_link.ReadByte();
    // Silence is told by the flag and not by the byte, whose value means nothing after a timeout.
    if (m_link.m_timedOut) {
        ReportSilence();
        return std::nullopt;
    }
    return status;
}

void CProbe::ReportSilence()
{
    // The stage fell silent mid-stream: stop it, say so once, and leave the panel idle.
    m_link.m_timedOut = 0;
    // The link is marked down and the time-out flag cleared, so the next exchange does not start
    // with an old time-out. The read-outs are refreshed before the box opens, so the currents are
    // already blank behind it.
    m_linkOk = 0;
    WriteEscape();
    g_probeCurrentShown = 0;
    g_substrateCurrentShown = 0;
    UpdateReadout();
    ShowLinkFailed();
}

bool CProbe::TakeCurrents()
{
    // Both readings follow status 1 in the same stream, probe first, and both must be taken or
    // their bytes would be read as status bytes. The shared currents change only once both have
    // arrived.
    const float probeReading = m_link.ReadLE24();
    if (m_link.m_timedOut) {
        return false;
    }
    const float substrateReading = m_link.ReadLE24();
    if (m_link.m_timedOut) {
        return false;
    }
    const float scale1 = g_calibGain[0];
    // With 0.51 V read, an offset of 0.01 V, a gain of 1 and 1e-6 A/V, the current is -(0.50 / 1)
    // * 1e-6 = -5e-7 A. The sensitivity is the one PrepareCell stored.
    g_probeCurrent = -((cc::AdcVolts(probeReading) - g_adcOffset[0]) / scale1) * m_probeSens;
    g_substrateCurrent = -((-cc::AdcVolts(substrateReading) - g_adcOffset[1]) / scale1) * m_substrateSens;
    return true;
}

// Turns a signed distance into a number of step reports, starts the motor and then mirrors each
// reported step in the shared counter, phase and click total. It returns true for a finished,
// stopped or limit-ended move, and false if the link was down at the start or the stage fell
// silent. The caller must have sent the ramp counter beforehand.
bool CProbe::MoveAxis(float rate, float travel, int axis)
{
    const int a = axis - 1;
    m_stopRequested = 0;
    // Messages are pumped during the loop, so a button can call OnMove or OnCalibrate from inside
    // it; this flag makes them refuse.
    m_moving = 1;
    m_direction = travel >= 0.0f ? 1 : 0;
    travel = std::fabs(travel);
    const bool forward = m_direction == 1;
    const std::uint32_t top = cc::MoveTop(a, forward, a == 0 ? m_ratioX : m_ratioY);
    // g_rampTop has entries for X and Y only, so Z must not be stored.
    if (a < 2) {
        g_rampTop[a] = top;
    }
    m_moveTop = top;
    m_moveSpan = top - g_rampMin;
    // Distance per click from the calibration in force, not from the edits in the panel.
    const float perClick = g_inchwormDistance[a] / g_inchwormClicks[a];
    m_step = cc::ReportStep(rate, perClick, m_moveSpan);
    m_stepWord = m_step;
    const float clicks = travel / perClick;
    // One click is one sweep of the span. For 10 um at 1 um per click, a span of 47000 and a step
    // of 470, this gives 47000 * 10 / 470 = 1000 reports; a fraction is cut off.
    m_ticks = static_cast<std::int32_t>(static_cast<float>(m_moveSpan) * clicks / static_cast<float>(m_step));
    m_driveWords = {54, 118, 180, 25, 40, 10};
    SendPhase(axis);
    // In phase 1 the click fraction grows with the counter, so a forward move counts up and a
    // reverse one down; in phase 0 it is the other way round.
    m_countUp = m_direction == g_rampPhase[a] ? 1 : 0;
    // The count goes out as two 16-bit halves: 70000 becomes 4464 low and 1 high, as 1 * 65536 +
    // 4464 = 70000.
    m_ticksLow = m_ticks & 0xFFFF;
    m_ticksHigh = m_ticks >> 16;
    Send(kMove + a);
    bool answered = m_linkOk != 0;
    bool countingUp = m_countUp == 1;
    while (answered) {
        const std::optional<std::int32_t> status = NextStatus();
        if (!status) {
            answered = false;
            break;
        }
        if (*status == kStatusStep) {
            // The panel steps its own copy of the counter by the same step the instrument was
            // given. Clicks completed on the way are added to or taken from the total by
            // direction.
            const int clicked = cc::StepCounter(g_rampCounter[a], static_cast<std::uint32_t>(m_step), top, countingUp,
                                                g_rampPhase[a]);
            g_clickTotal[a] += forward ? clicked : -clicked;
            // Only step reports use up the count; current readings arrive in between without
            // shortening the move.
            --m_ticks;
        } else if (*status == kStatusCurrents) {
            if (!TakeCurrents()) {
                // TakeCurrents only returns false, whereas NextStatus reports silence itself, so
                // the report is made here.
                ReportSilence();
                answered = false;
                break;
            }
        } else if (*status == kStatusReverseLimit) {
            InformBox("Reverse limit hit!");
            // The reverse limit is the origin of the click count, so total and counter start
            // afresh there. The forward limit below leaves both as followed.
            g_clickTotal[a] = 0;
            g_rampCounter[a] = g_rampMin;
            break;
        } else if (*status == kStatusForwardLimit) {
            InformBox("Forward limit hit!");
            break;
        } else if (*status == kStatusEnd) {
            break;
        }
        if (m_ticks == 0) {
            break;
        }
        // OnStop, OnOK and OnCancel run in here and raise m_stopRequested, so it is tested
        // straight after. The read-out timer also gets its turn here.
        PumpMessages();
        if (m_stopRequested) {
            break;
        }
    }
    m_stopRequested = 0;
    m_moving = 0;
    // Runs after every kind of ending, a lost link included, so the beep marks the end of a move
    // and not its success.
    Sleep(kSettleMs);
    plat::Ui().Beep(plat::BeepKind::Default);
    return answered;
}

// ---- Calibration ----

bool CProbe::CalibrateReverse(int axis)
{
    const int a = axis - 1;
    m_direction = 0;
    // The same rule as in MoveAxis with direction 0: a reverse run counts up when the phase is 0.
    m_countUp = g_rampPhase[a] == 0 ? 1 : 0;
    m_clickWord = kReverseRunClicks;
    Send(kCalibrate + a);
    if (!m_linkOk) {
        ShowProbeError(1);
        return false;
    }
    // Each pass takes one status byte, so the run is bounded even if no limit is reported; after
    // the last one the stage is stopped and error 2 shown.
    for (std::int32_t received = 0; received < kReverseRunClicks; ++received) {
        const std::optional<std::int32_t> status = NextStatus();
        if (!status) {
            return false;
        }
        switch (*status) {
        case 0:
        case 1: g_rampPhase[a] = *status; break;
        case kStatusReverseLimit:
            plat::Ui().SetCursor(plat::CursorShape::Arrow);
            // The user measures position 1 while the stage rests at the limit; the forward run
            // starts only after this box is closed.
            InformBox(plat::Format("Please measure the %s motor position 1.", kAxisNames[a]));
            g_clickTotal[a] = 0;
            g_rampCounter[a] = g_rampMin;
            // Counter and phase are set on both sides, here and in the instrument, so that the
            // forward run starts from a state they agree on.
            m_counterWords[a] = static_cast<std::int32_t>(g_rampMin);
            Send(kSetCounter + a);
            g_rampPhase[a] = 0;
            SendPhase(axis);
            return true;
        case kStatusForwardLimit: ShowProbeError(3); return false;
        // The end status means the clicks ran out before the limit was reached, so there is no
        // origin and the calibration stops.
        case kStatusEnd:
            WriteEscape();
            ShowProbeError(2);
            return false;
        default: break;
        }
    }
    WriteEscape();
    ShowProbeError(2);
    return false;
}

void CProbe::CalibrateForward(int axis)
{
    const int a = axis - 1;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SendPhase(axis);
    m_direction = 1;
    // Direction 1 counts up in phase 1 and down in phase 0.
    m_countUp = g_rampPhase[a] == 0 ? 0 : 1;
    // The cast cuts off the fraction, so the small addition keeps a value just under a whole
    // number, such as 9999.999, from losing a click.
    m_clickWord = static_cast<std::int32_t>(g_inchwormClicks[a] + 0.001f);
    Send(kCalibrate + a);
    if (!m_linkOk) {
        ShowProbeError(1);
        return;
    }
    for (;;) {
        const std::optional<std::int32_t> status = NextStatus();
        if (!status) {
            return;
        }
        g_clickTotal[a] += 1;
        switch (*status) {
        // The status is the phase after a click, and it also tells where the counter stands: at
        // the bottom for 0, at the top for 1.
        case 0:
            g_rampPhase[a] = 0;
            g_rampCounter[a] = g_rampMin;
            break;
        case 1:
            g_rampPhase[a] = 1;
            g_rampCounter[a] = g_rampMax;
            break;
        // A limit here spoils the measured distance, so the run ends with an error. OnCalibrate
        // restores the arrow cursor for these early returns.
        case kStatusReverseLimit: ShowProbeError(4); return;
        case kStatusForwardLimit: ShowProbeError(5); return;
        case kStatusEnd:
            // The forward run has made its clicks. The user enters the distance between the two
            // positions, which with the click count gives the um per click.
            plat::Ui().SetCursor(plat::CursorShape::Arrow);
            InformBox(plat::Format("Please measure the %s motor position 2.\nEnter the motor moving distance to the %s "
                                   "edit box on the left.",
                                   kAxisNames[a], kAxisNames[a]));
            return;
        default: break;
        }
    }
}

void CProbe::OnCalibrate(int axis)
{
    // Refused during a move, because both read the same stream of status bytes and change the same
    // counters.
    if (m_moving) {
        ShowProbeError(6);
        return;
    }
    PingInstrument();
    if (!m_linkOk) {
        ShowLinkFailed();
        return;
    }
    const int a = axis - 1;
    m_counterWords[a] = cc::RampCounterWord(1.0f);
    Send(kSetCounter + a);
    Sleep(kSettleMs);
    if (!m_linkOk) {
        ShowProbeError(1);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    // A step of the whole ramp, 50000 - 3000 = 47000 at the start values, makes each step one full
    // click, so the runs need no counter positions in between.
    m_stepWord = static_cast<std::int32_t>(g_rampMax - g_rampMin);
    SendPhase(axis);
    // The forward run needs the origin set by the reverse one, so it is skipped if that fails.
    if (CalibrateReverse(axis)) {
        CalibrateForward(axis);
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
}

// ---- Opener ----

void CProbe::FillOpeningValues()
{
    // Must run before the panel opens: the calibration edits, ratios and radius default to 0,
    // which lies outside the ranges in DoDataExchange.
    m_calibClicks = g_inchwormClicks;
    m_calibDistance = g_inchwormDistance;
    m_ratioX = 1.0f;
    m_ratioY = 1.0f;
    m_probeRadius = 1.0f;
    m_probeSensIndex = kOpeningSensitivity;
    m_substrateSensIndex = kOpeningSensitivity;
}

void CProbe::KeepCalibration() const
{
    // Moves and calibration runs work from the shared values, so edits typed into the open panel
    // have no effect on them until this is called.
    g_inchwormClicks = m_calibClicks;
    g_inchwormDistance = m_calibDistance;
}

// ---- Read-out ----

void CProbe::UpdateReadout()
{
    for (int a = 0; a < 3; ++a) {
        // Computed anew on each call. The result is kept in m_position because OnZero takes its
        // new zero from there.
        m_position[a] = cc::AxisPositionUm(a);
        SetText(kIdcClickAbsolute[a], plat::Format("%.4f", static_cast<double>(m_position[a])));
        SetText(kIdcClickRelative[a], plat::Format("%.4f", m_position[a] - g_stageZero[a]));
    }
    SetText(kIdcProbeCurrent,
            g_probeCurrentShown ? plat::Format("%.3e", static_cast<double>(g_probeCurrent)) : std::string(6, ' '));
    SetText(kIdcSubstrateCurrent, g_substrateCurrentShown
                                      ? plat::Format("%.3e", static_cast<double>(g_substrateCurrent))
                                      : std::string(6, ' '));
}

// ---- Dialog ----

void CProbe::DoDataExchange(plat::DataExchange& exchange)
{
    for (int a = 0; a < 3; ++a) {
        // The sign of the travel gives the direction, so its range lies on both sides of 0, while
        // the rate has to be positive.
        exchange.Real(kIdcClickTravel[a], m_travel[a], -50000.0f, 50000.0f);
    }
    for (int a = 0; a < 3; ++a) {
        exchange.Real(kIdcClickRate[a], m_rate[a], 0.001f, 200.0f);
    }
    exchange.Real(kIdcProbeE, m_probeE, -3.276f, 3.276f);
    exchange.Real(kIdcSubstrateE, m_substrateE, -3.276f, 3.276f);
    for (int a = 0; a < 3; ++a) {
        exchange.Real(kIdcCalibDistance[a], m_calibDistance[a], 1000.0f, 50000.0f);
    }
    exchange.Check(kIdcProbeOn, m_probeOn);
    exchange.Check(kIdcSubstrateOn, m_substrateOn);
    exchange.Real(kIdcProbeRadius, m_probeRadius, 0.001f, 100.0f);
    exchange.Real(kIdcRatioX, m_ratioX, 0.9f, 1.1f);
    exchange.Real(kIdcRatioY, m_ratioY, 0.9f, 1.1f);
    for (int a = 0; a < 3; ++a) {
        // The click count becomes the divisor in the distance per click, so its range must stay
        // clear of 0.
        exchange.Real(kIdcCalibClicks[a], m_calibClicks[a], 1000.0f, 50000.0f);
    }
}

bool CProbe::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // The lists have to be filled before an entry can be selected. Their order must match the
    // index that SensitivityOf takes.
    for (const int id : {kIdcProbeSens, kIdcSubstrateSens}) {
        for (const char* text : cc::kSensitivityTexts) {
            AddItem(id, text);
        }
    }
    SetSelection(kIdcProbeSens, m_probeSensIndex);
    SetSelection(kIdcSubstrateSens, m_substrateSensIndex);
    for (int a = 0; a < 3; ++a) {
        SetText(kIdcClickTravel[a], plat::Format("%.1f", static_cast<double>(m_travel[a])));
        SetText(kIdcClickRate[a], plat::Format("%.1f", static_cast<double>(m_rate[a])));
    }
    m_link.m_modelNumber = m_linkModel;
    SetTimer(kReadoutTimer, kReadoutMs);
    return true;
}

bool CProbe::OnCommand(int id, plat::Notification notification)
{
    // The two sensitivity lists are not part of DoDataExchange, so their choice is stored as soon
    // as it changes. It takes effect when the cell is next prepared.
    if (notification == plat::Notification::SelectionChanged) {
        if (id == kIdcProbeSens) {
            m_probeSensIndex = Selection(id);
            return true;
        }
        if (id == kIdcSubstrateSens) {
            m_substrateSensIndex = Selection(id);
            return true;
        }
    }
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    for (int a = 0; a < 3; ++a) {
        if (id == kIdcClickMove[a]) {
            OnMove(a + 1);
            return true;
        }
        if (id == kIdcClickStop[a]) {
            OnStop();
            return true;
        }
        if (id == kIdcClickZero[a]) {
            OnZero(a + 1);
            return true;
        }
        if (id == kIdcClickCalibrate[a]) {
            OnCalibrate(a + 1);
            return true;
        }
    }
    return plat::Dialog::OnCommand(id, notification);
}

void CProbe::OnTimer(unsigned timerId)
{
    if (timerId == kReadoutTimer) {
        UpdateReadout();
    }
}

void CProbe::OnMove(int axis)
{
    const int a = axis - 1;
    if (m_moving) {
        ShowProbeError(6);
        return;
    }
    // Refused input and a zero travel or rate end quietly, before anything is sent.
    if (!UpdateData(true) || m_travel[a] == 0.0f || m_rate[a] == 0.0f) {
        return;
    }
    // A rate above twice the travel is cut to the travel: for 10 um, a rate of 25 becomes 10
    // because 20 < 25, and a rate of 20 stays. The edit is then updated to show it.
    if (std::fabs(2.0f * m_travel[a]) < m_rate[a]) {
        m_rate[a] = std::fabs(m_travel[a]);
        UpdateData(false);
    }
    PingInstrument();
    if (!m_linkOk) {
        ShowLinkFailed();
        return;
    }
    const bool cellOn = m_probeOn || m_substrateOn;
    if (cellOn) {
        PrepareCell();
        if (!m_linkOk) {
            return;
        }
    }
    // The instrument must start from the counter the panel holds, since MoveAxis follows it by
    // adding steps and has no position reply to correct an error.
    m_counterWords[a] = static_cast<std::int32_t>(g_rampCounter[a]);
    Send(kSetCounter + a);
    const bool answered = MoveAxis(m_rate[a], m_travel[a], axis);
    // After silence the read-outs are already blank and the failure shown; releasing the cell
    // would try the link again and could bring up a second box.
    if (cellOn && answered) {
        ReleaseCell();
    }
}

void CProbe::OnStop()
{
    if (!m_moving) {
        return;
    }
    // Called from within MoveAxis's message pump. The escape byte stops the stage first, and the
    // flag then ends the loop once this handler returns.
    WriteEscape();
    m_stopRequested = 1;
    if (m_probeOn || m_substrateOn) {
        ReleaseCell();
    }
}

void CProbe::OnZero(int axis)
{
    const int a = axis - 1;
    // Takes the position of the last read-out, which during a move can lag behind the counters
    // until the next timer tick. The text is set at once, to 0.0000.
    g_stageZero[a] = m_position[a];
    SetText(kIdcClickRelative[a], plat::Format("%.4f", m_position[a] - g_stageZero[a]));
}

void CProbe::OnOK()
{
    // Stops a move that is still running before the panel closes. If none is running, the raised
    // flag does no harm, as MoveAxis clears it at its start.
    WriteEscape();
    m_stopRequested = 1;
    plat::Dialog::OnOK();
}

void CProbe::OnCancel()
{
    // Cancel stops the stage just as OK does; clicks already made stay in the shared totals.
    WriteEscape();
    m_stopRequested = 1;
    plat::Dialog::OnCancel();
}

void CProbe::OnHelp()
{
    ShowHelpTopic(kWindowHelpBase + kIddProbe);
}
