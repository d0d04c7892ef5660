/*
 * Drives a three-axis stepper stage over the instrument link and shows it in a dialog panel.
 * Handlers that start a move refuse while m_moving is set, then go through MoveStage or HomeAxis,
 * which fill m_commandAxis and m_moveWords before SendCommand frames them and then wait for a
 * status byte. A position reply passes through TakePosition into m_lastPosition and the shared
 * g_stagePosition, from which later moves and the read-outs are worked out. Failures show a box
 * and leave their trace in m_linkOk and m_positionValid, which callers test before going on.
 */
#include "probe/StepperStage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/HelpTopic.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "probe/StepperArithmetic.h"
#include "res/ProbeTemplates.h"

namespace {

namespace sa = StepperArithmetic;

constexpr int kReadPosition = 134;
constexpr int kMove = 133;
constexpr int kHome = 131;
constexpr int kResetEnd = 137;
constexpr int kStatusForwardLimit = 1;
constexpr int kStatusReverseLimit = 2;
constexpr int kStatusNoController = 33;
constexpr double kSmallestMoveUm = 9.999e-10;
constexpr float kHomingDistanceUm = 55000.0f;
constexpr double kShortestMoveSeconds = 0.5;
constexpr double kZBackwardsFactor = 0.9;
// Has to match the bar range, 0 to 25000 by default: positions are converted with this constant
// but clamped with m_scrollMin and m_scrollMax.
constexpr int kScrollUnits = 25000;
constexpr std::uint32_t kQuickRepeatMs = 100;
constexpr std::uint32_t kCountdownMs = 100;
constexpr double kLowestTrustedUm = -1000.0;
// How long past its expected end a move may run before its silence counts as a failure, and the
// longest any status wait lasts (a homing of Z on the slowest stage takes about 95 s).
constexpr double kStatusMarginSeconds = 10.0;
constexpr double kLongestWaitSeconds = 600.0;
// "Stepper motor does not respond. ..."
constexpr int kCodeMotorSilent = 4;
constexpr int kWindowHelpBase = 0x20000;

constexpr const char* kNeedsReset = "Stepper motor needs reset. Do you want to proceed?";

// A question titled "Warning" with OK and Cancel; true on OK.
bool Confirmed(const char* question)
{
    return plat::ShowMessage("Warning", question, plat::MessageIcon::Question, plat::MessageButtons::OkCancel) ==
           plat::MessageResult::Ok;
}

float MaxSpeedOfType(std::int32_t stageType, float unknownType)
{
    switch (stageType) {
    case 0: return 3000.0f;
    case 1: return 1500.0f;
    case 2: return 650.0f;
    default: return unknownType;
    }
}

}  // namespace

// The variant is kept by reference and has to outlive the panel. m_maxSpeed is declared before
// m_variant and so initialised first; it must read the parameter, not the member.
CStepperStage::CStepperStage(const plat::DialogTemplate& dialogTemplate, const StepperStageVariant& variant)
    : plat::Dialog(dialogTemplate),
      CPositionerLink(variant.model, variant.commands),
      m_maxSpeed(MaxSpeedOfType(g_stageType, variant.unknownTypeMaxSpeed)),
      m_variant(variant)
{
    g_stagePeriod = StagePeriodOfType(g_stageType, g_stagePeriod);
}

// ---- Link ----

std::vector<std::int32_t> CStepperStage::CommandWords(int code) const
{
    switch (code) {
    case kReadPosition: return {m_commandAxis};
    case kHome:
    case kMove: {
        // Homing and moving share one layout of six words: axis, distance low and high, speed low
        // and high, flags.
        std::vector<std::int32_t> words{m_commandAxis};
        words.insert(words.end(), m_moveWords.begin(), m_moveWords.end());
        return words;
    }
    default: return {};
    }
}

// CommandWords reads m_commandAxis and m_moveWords, so both must be set before the call.
void CStepperStage::SendCommand(int code)
{
    SendProbeCommand(static_cast<unsigned>(code), CommandWords(code));
}

void CStepperStage::Sleep(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

void CStepperStage::ShowProbeError(int code)
{
    ::ShowProbeError(m_variant.messages, code);
}

bool CStepperStage::RefusedWhileMoving()
{
    if (m_moving) {
        ShowProbeError(m_variant.movingCode);
        return true;
    }
    return false;
}

std::optional<std::int32_t> CStepperStage::ReadReply(int bytes)
{
    // The whole reply within the link's read limit; a part of one is no reply.
    const std::uint32_t start = plat::CurrentClock().TickCount();
    std::int32_t value = 0;
    for (int k = 0; k < bytes; ++k) {
        // The time already spent comes off one shared limit, so slow bytes cannot add up to
        // several limits. The unsigned difference stays right when the tick count wraps, and the
        // test below keeps the remainder from wrapping under zero.
        const std::uint32_t spent = plat::CurrentClock().TickCount() - start;
        const std::uint32_t left = spent < CComPort::kReadByteLimitMs ? CComPort::kReadByteLimitMs - spent : 0;
        const std::int32_t byte = m_link.ReadByteTimed(left);
        if (m_link.m_timedOut) {
            m_linkOk = 0;
            return std::nullopt;
        }
        if (k < static_cast<int>(m_reply.size())) {
            m_reply[k] = byte;
        }
        // The low byte comes first: 0x34 and then 0x12 give 0x1234.
        value |= byte << (8 * k);
    }
    return value;
}

bool CStepperStage::ReadAddressAndCount(int& address, int& count)
{
    const std::optional<std::int32_t> reply = ReadReply(4);
    if (!reply) {
        ShowProbeError(1);
        return false;
    }
    address = *reply & 0xFFFF;
    // The mask drops the sign bits that shifting a negative reply brings in: 0xFFFF0001 gives
    // address 1 and count 65535, not -1.
    count = (*reply >> 16) & 0xFFFF;
    return true;
}

// A reply without a position clears m_positionUnread too, so the next good read does not restore
// trust. After a failed or stopped wait that flag is set, and the first good reply makes the
// position valid again.
bool CStepperStage::TakePosition(int axis, int address, int count)
{
    if (address == sa::kNoPosition) {
        m_positionValid = 0;
        m_positionUnread = false;
        ShowProbeError(2);
        return false;
    }
    m_lastPosition = sa::PositionUm(address, count, g_stagePeriod, g_stageType);
    g_stagePosition[axis - 1] = m_lastPosition;
    if (m_positionUnread) {
        m_positionValid = 1;
        m_positionUnread = false;
    }
    return true;
}

// ---- Operations ----

void CStepperStage::ReadStagePosition(int axis)
{
    Sleep(5);
    m_commandAxis = axis;
    int address = 0;
    int count = 0;
    // Only a second kNoAnswer in a row is reported; a link failure or a short reply ends the read
    // at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SendCommand(kReadPosition);
        if (!m_linkOk) {
            ShowProbeError(1);
            return;
        }
        if (!ReadAddressAndCount(address, count)) {
            return;
        }
        if (address != sa::kNoAnswer) {
            break;
        }
    }
    if (address == sa::kNoAnswer) {
        m_positionValid = 0;
        m_positionUnread = false;
        ShowProbeError(14);
        return;
    }
    TakePosition(axis, address, count);
}

// Picks the speed by how long the move would take at m_speed. With m_speed 200 and maximum speed
// switched on, 150 um would take 0.75 s and goes at m_maxSpeed; 50 um would take 0.25 s and is
// slowed to 50 / 0.5 = 100 um/s; 100 um takes exactly 0.5 s, meets neither test and keeps 200.
bool CStepperStage::ComposeMove(int axis, double distanceUm)
{
    const double distance = std::fabs(distanceUm);
    double speed = m_speed;
    if (m_useMaxSpeed && std::fabs(distanceUm / m_speed) > kShortestMoveSeconds) {
        speed = m_maxSpeed;
        if (axis == kZ && distanceUm < 0.0) {
            speed *= kZBackwardsFactor;
        }
    } else if (distance / m_speed < kShortestMoveSeconds) {
        speed = distance / kShortestMoveSeconds;
    }
    const std::int32_t speedCount = sa::MoveSpeedCount(speed, g_stageType);
    const std::int32_t distanceCount = sa::MoveDistanceCount(distanceUm, g_stageType);
    // Nothing is sent for such a move, and MoveStage counts it as done.
    if (sa::StepLongerThanMove(speedCount, distanceCount)) {
        return false;
    }
    const int direction = distanceUm >= 0.0 ? 1 : 0;
    // Bit 0 is the direction, and bit 1 is left out for a quick repeat: an ordinary move sends 15
    // forwards and 14 backwards, a quick repeat 13 and 12.
    const int flags = direction + (m_quickRepeat ? 0 : 2) + 4 + 8;
    m_moveWords = {distanceCount & 0xFFFF, distanceCount >> 16, speedCount & 0xFFFF, speedCount >> 16, flags};
    return true;
}

void CStepperStage::ShowTimeLeft(double seconds)
{
    if (IsShown()) {
        SetText(kIdcTimeLeft, seconds <= 0.0 ? std::string("0") : plat::Format("%.1f", seconds));
    }
}

std::uint32_t CStepperStage::StatusLimitMs(float expectedSeconds)
{
    // An expected 20 s gives 30000 ms. Clamping before the cast keeps a huge quotient, even an
    // infinite one from a speed count of zero, at 600000 ms instead of an out-of-range conversion.
    return static_cast<std::uint32_t>(std::clamp(expectedSeconds + kStatusMarginSeconds, 0.0, kLongestWaitSeconds) * 1000.0);
}

void CStepperStage::LosePosition()
{
    // Only a position that was valid, or is already awaiting a read, may be trusted again later.
    // When the controller itself reported no position both flags are clear, and they stay so. This
    // must run before m_positionValid is cleared.
    m_positionUnread = m_positionUnread || m_positionValid != 0;
    m_positionValid = 0;
}

void CStepperStage::ReportLostStatus(WaitEnd end, int silenceCode)
{
    LosePosition();
    if (end == WaitEnd::HungUp) {
        m_linkOk = 0;
        ShowProbeError(1);
    } else if (end == WaitEnd::Silent) {
        // The controller may still be moving: it is told to give the move up.
        WriteEscape();
        ShowProbeError(silenceCode);
    }
}

bool CStepperStage::AwaitMoveEnd(int axis, float expectedSeconds)
{
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t start = clock.TickCount();
    // Handed to the wait to keep the window alive: a call pumps messages for up to kCountdownMs,
    // which lets OnStop run, and leaves early once a stop is wanted.
    const auto countdown = [&] {
        const double left = expectedSeconds - (clock.TickCount() - start) / 1000.0;
        const std::uint32_t countdownStart = clock.TickCount();
        while (clock.TickCount() - countdownStart < kCountdownMs && !StopWanted()) {
            PumpMessages();
            Sleep(1);
        }
        ShowTimeLeft(left);
    };
    std::int32_t status = 0;
    const WaitEnd end = AwaitByte(StatusLimitMs(expectedSeconds), status, countdown);
    if (end == WaitEnd::Byte) {
        m_reply[0] = status;
        return true;
    }
    if (end != WaitEnd::Stopped) {
        ReportLostStatus(end, kCodeMotorSilent);
        ShowTimeLeft(0.0);
        return false;
    }
    WriteEscape();
    plat::Ui().Beep(plat::BeepKind::Default);
    ShowTimeLeft(0.0);
    // The stage gets 100 ms after the escape before it is asked for its position. LosePosition
    // must come before that read, since TakePosition restores trust only when m_positionUnread is
    // set.
    Sleep(100);
    // Where the stage stopped is known only once it has been read.
    LosePosition();
    ReadStagePosition(axis);
    m_stopRequested = 0;
    return false;
}

// A limit status normally shows a box only when the move headed for that end: status 1 after a
// move of -10 um stays silent unless limitWhateverDirection is set.
void CStepperStage::ShowMoveLimit(int status, double distanceUm)
{
    const bool anyDirection = m_variant.limitWhateverDirection;
    if (status == kStatusForwardLimit && (anyDirection || distanceUm > 0.0)) {
        ShowLimitMessage(1);
    } else if (status == kStatusReverseLimit && (anyDirection || distanceUm < 0.0)) {
        ShowLimitMessage(2);
    }
}

bool CStepperStage::MoveStage(int axis, double distanceUm)
{
    if (StopWanted() || std::fabs(distanceUm) < kSmallestMoveUm) {
        return !StopWanted();
    }
    m_commandAxis = axis;
    if (!ComposeMove(axis, distanceUm)) {
        return true;
    }
    // Joins the 16-bit halves again; the quotient of the two counts is the run time in seconds
    // that the countdown and the time limit rest on.
    const std::int32_t distanceCount = m_moveWords[0] | m_moveWords[1] << 16;
    const std::int32_t speedCount = m_moveWords[2] | m_moveWords[3] << 16;
    const float expectedSeconds = static_cast<float>(distanceCount) / static_cast<float>(speedCount);
    m_stopRequested = 0;
    SendCommand(kMove);
    if (!m_linkOk) {
        ShowProbeError(1);
        return false;
    }
    if (!AwaitMoveEnd(axis, expectedSeconds)) {
        return false;
    }
    // Copied now because ReadAddressAndCount stores its own reply bytes in m_reply and overwrites
    // element 0.
    const int status = m_reply[0];
    if (status == kStatusNoController) {
        m_positionValid = 0;
        m_positionUnread = false;
        ShowProbeError(14);
        return false;
    }
    ShowMoveLimit(status, distanceUm);
    ShowTimeLeft(0.0);
    int address = 0;
    int count = 0;
    if (!ReadAddressAndCount(address, count)) {
        // The move has run, so the old position no longer holds, and the new one did not arrive.
        LosePosition();
        return false;
    }
    // This has to precede TakePosition, which withdraws the trust again when the reply carries no
    // position.
    if (m_variant.moveRevalidatesPosition) {
        m_positionValid = 1;
        m_positionUnread = false;
    }
    return TakePosition(axis, address, count);
}

// The target is absolute but the move is relative to the last known position, so g_stagePosition
// must be current: at 20000 um a target of 25000 becomes a move of +5000.
void CStepperStage::MoveStageTo(int axis, double targetUm)
{
    MoveStage(axis, targetUm - g_stagePosition[axis - 1]);
    UpdatePositionDisplay();
}

void CStepperStage::HomeAxis(int axis)
{
    if (m_stopSource != nullptr && *m_stopSource != 0) {
        return;
    }
    m_commandAxis = axis;
    const float speed = axis == kZ ? static_cast<float>(m_maxSpeed * kZBackwardsFactor) : m_maxSpeed;
    const std::int32_t speedCount = sa::SearchCount(speed, g_stageType);
    // 55000 um exceeds the default travel limit of 50000, so the search spans the whole travel
    // from any starting point within it.
    const std::int32_t distanceCount = sa::SearchCount(kHomingDistanceUm, g_stageType);
    // The 14 equals the flags of an ordinary backward move in ComposeMove.
    m_moveWords = {distanceCount & 0xFFFF, distanceCount >> 16, speedCount & 0xFFFF, speedCount >> 16, 14};
    m_stopRequested = 0;
    SendCommand(kHome);
    if (!m_linkOk) {
        ShowProbeError(1);
        return;
    }
    std::int32_t status = 0;
    const float expectedSeconds = static_cast<float>(distanceCount) / static_cast<float>(speedCount);
    const WaitEnd end = AwaitByte(StatusLimitMs(expectedSeconds), status);
    if (end == WaitEnd::Stopped) {
        WriteEscape();
    } else if (end != WaitEnd::Byte) {
        ReportLostStatus(end, kCodeMotorSilent);
    } else if (status == kStatusNoController) {
        ShowProbeError(14);
    }
}

bool CStepperStage::StageNeedsReset(double position) const
{
    return position > m_travelLimit || position < kLowestTrustedUm;
}

// Reads the axes anew, so that a caller works out its moves from fresh positions. Once a reset is
// called for, the answer is false even if the reset ran, and the action has to be started again.
bool CStepperStage::CheckStageReady()
{
    for (int axis = kX; axis <= kZ; ++axis) {
        ReadStagePosition(axis);
        if (!m_linkOk || !m_positionValid) {
            return false;
        }
        if (StageNeedsReset(m_lastPosition)) {
            if (Confirmed(kNeedsReset)) {
                ResetStage();
            }
            return false;
        }
    }
    Sleep(5);
    return true;
}

void CStepperStage::ResetStage()
{
    const std::int32_t savedMaxSpeed = m_useMaxSpeed;
    m_useMaxSpeed = 1;
    if (Confirmed("Stepper motor will reset. Please make sure there are no electrodes and tip on the cell/sample "
                  "holder.")) {
        m_moving = 1;
        // m_resetAxis counts from 0 and axes from 1: a value of 1 homes only Y, while one outside
        // 0 to 2, such as the default 3, homes Z first and then X and Y.
        const bool all = m_resetAxis < 0 || m_resetAxis > 2;
        const int first = all ? kZ : m_resetAxis + 1;
        HomeAxis(first);
        // A silent or hung-up homing has cleared m_positionValid by now, and centring from an
        // unknown place is skipped.
        const bool pastFirstHoming = m_linkOk && m_positionValid;
        if (pastFirstHoming) {
            Sleep(500);
            std::vector<int> centred{first};
            if (all) {
                HomeAxis(kX);
                Sleep(500);
                HomeAxis(kY);
                Sleep(500);
                centred = {kX, kY, kZ};
            }
            for (const int axis : centred) {
                // The offset counts from the end reached by homing. Whatever m_lastPosition holds
                // afterwards becomes both the axis's position and its zero, so the relative
                // read-out starts at 0.000.
                MoveStage(axis, m_centerOffset[axis - 1]);
                g_stagePosition[axis - 1] = m_lastPosition;
                g_stageZero[axis - 1] = m_lastPosition;
            }
            UpdatePositionDisplay();
            g_stageHomed = 1;
            m_useMaxSpeed = savedMaxSpeed;
        }
        m_moving = 0;
        m_stopRequested = 0;
    }
    if (m_variant.reportsResetEnd) {
        SendCommand(kResetEnd);
    }
}

// ---- Display ----

void CStepperStage::UpdatePositionDisplay()
{
    m_stopRequested = 0;
    if (!IsShown()) {
        return;
    }
    for (int a = 0; a < 3; ++a) {
        SetText(kIdcStageAbsolute[a], plat::Format("%.3f", g_stagePosition[a]));
        SetText(kIdcStageRelative[a], plat::Format("%.3f", g_stagePosition[a] - g_stageZero[a]));
        for (int n = 0; n < 4; ++n) {
            SetText(kIdcStoredFirst + 3 * n + a, plat::Format("%.3f", m_positions[n][a]));
        }
        SetRange(kIdcStageScroll[a], m_scrollMin, m_scrollMax);
        SetPosition(kIdcStageScroll[a], plat::SaturateToInt(g_stagePosition[a] / m_travelLimit * kScrollUnits));
        // Both copies take the value read back from the bar, so that redrawing does not look like
        // a user's scroll to ScrollStage.
        m_stageScroll[a] = m_lastStageScroll[a] = Position(kIdcStageScroll[a]);
    }
}

bool CStepperStage::ReadOpeningPositions(std::uint32_t pauseMs)
{
    for (int axis = kX; axis <= kZ; ++axis) {
        Sleep(pauseMs);
        ReadStagePosition(axis);
        if (!m_linkOk || !m_positionValid) {
            return false;
        }
    }
    return true;
}

void CStepperStage::FinishOpening()
{
    for (int a = 0; a < 3; ++a) {
        SetText(kIdcStageTravel[a], plat::Format("%.3f", m_stageTravel[a]));
    }
    UpdatePositionDisplay();
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    g_stageHomed = 1;
    for (const double position : g_stagePosition) {
        if (position > m_travelLimit) {
            g_stageHomed = 0;
        }
    }
    if (!g_stageHomed) {
        if (!Confirmed("Stage needs reset. Do you want to proceed?")) {
            return;
        }
        OnStageReset();
    }
    UpdatePositionDisplay();
}

// ---- Dialog ----

void CStepperStage::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Radio(kIdcResetX, m_resetAxis);
    // The lower bound keeps m_speed, by which ComposeMove divides, above zero.
    exchange.Real(kIdcSpeed, m_speed, 0.001f, m_maxSpeed);
    exchange.Check(kIdcMaxSpeed, m_useMaxSpeed);
    for (int a = 0; a < 3; ++a) {
        exchange.Real(kIdcStageTravel[a], m_stageTravel[a], -50000.0, 50000.0);
    }
    for (int a = 0; a < 3; ++a) {
        exchange.ScrollPosition(kIdcStageScroll[a], m_stageScroll[a]);
    }
}

bool CStepperStage::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    for (int a = 0; a < 3; ++a) {
        if (id == kIdcStageMove[a]) {
            OnStageMove(a + 1);
            return true;
        }
        if (id == kIdcStageZero[a]) {
            OnStageZero(a + 1);
            return true;
        }
    }
    for (int n = 0; n < 4; ++n) {
        if (id == kIdcGotoPosition[n]) {
            OnGotoPosition(n + 1);
            return true;
        }
        if (id == kIdcSetPosition[n]) {
            OnSetPosition(n + 1);
            return true;
        }
    }
    switch (id) {
    case kIdcReset: OnStageReset(); return true;
    case kIdcStop: OnStop(); return true;
    default: return plat::Dialog::OnCommand(id, notification);
    }
}

void CStepperStage::OnOK()
{
    if (!RefusedWhileMoving()) {
        plat::Dialog::OnOK();
    }
}

void CStepperStage::OnCancel()
{
    if (!RefusedWhileMoving()) {
        plat::Dialog::OnCancel();
    }
}

void CStepperStage::OnHelp()
{
    ShowHelpTopic(kWindowHelpBase + Id());
}

// ---- Handlers ----

void CStepperStage::OnStageMove(int axis)
{
    // The busy test comes first, so that UpdateData cannot overwrite members such as m_useMaxSpeed
    // in the middle of a running sequence.
    if (RefusedWhileMoving() || !UpdateData(true)) {
        return;
    }
    ReadStagePosition(axis);
    if (!m_linkOk || !m_positionValid) {
        return;
    }
    if (StageNeedsReset(g_stagePosition[axis - 1])) {
        if (!Confirmed(kNeedsReset)) {
            return;
        }
        ResetStage();
        if (axis != kX) {
            return;
        }
    }
    const double target = g_stagePosition[axis - 1] + m_stageTravel[axis - 1];
    // The target must lie between 0 and the travel limit, a tighter lower bound than that of
    // StageNeedsReset: from 49000 um a travel of 2000 is refused, while 1000 just fits.
    if (target > m_travelLimit || target < 0.0) {
        ShowProbeError(5);
        return;
    }
    Sleep(10);
    m_moving = 1;
    MoveStage(axis, m_stageTravel[axis - 1]);
    UpdatePositionDisplay();
    m_moving = 0;
    m_stopRequested = 0;
}

void CStepperStage::OnGotoPosition(int n)
{
    if (RefusedWhileMoving() || !UpdateData(true) || !CheckStageReady()) {
        return;
    }
    const std::array<double, 3>& target = m_positions[n - 1];
    m_moving = 1;
    const std::int32_t savedMaxSpeed = m_useMaxSpeed;
    m_useMaxSpeed = 1;
    // Z goes first towards a smaller value and last towards a larger one, so X and Y are moved at
    // the smaller of the two: from 30000 to 20000, or from 20000 to 30000, they cross at 20000.
    const bool zFirst = target[2] < g_stagePosition[2];
    if (zFirst) {
        MoveStageTo(kZ, target[2]);
    }
    MoveStageTo(kX, target[0]);
    MoveStageTo(kY, target[1]);
    m_useMaxSpeed = savedMaxSpeed;
    if (!zFirst) {
        m_useMaxSpeed = 1;
        MoveStageTo(kZ, target[2]);
        m_useMaxSpeed = savedMaxSpeed;
    }
    m_moving = 0;
    m_stopRequested = 0;
}

void CStepperStage::OnSetPosition(int n)
{
    if (RefusedWhileMoving() || !Confirmed("Current position will be overridden. Do you want to proceed?")) {
        return;
    }
    for (int a = 0; a < 3; ++a) {
        m_positions[n - 1][a] = g_stagePosition[a];
        SetText(kIdcStoredFirst + 3 * (n - 1) + a, plat::Format("%.3f", m_positions[n - 1][a]));
    }
}

void CStepperStage::OnStageZero(int axis)
{
    if (RefusedWhileMoving()) {
        return;
    }
    g_stageZero[axis - 1] = g_stagePosition[axis - 1];
    UpdatePositionDisplay();
}

void CStepperStage::OnStageReset()
{
    if (RefusedWhileMoving() || !UpdateData(true)) {
        return;
    }
    ResetStage();
}

void CStepperStage::OnStop()
{
    // Ignored when nothing moves, so that no stale request is left for the next move.
    if (m_moving) {
        m_stopRequested = 1;
    }
}

void CStepperStage::OnScroll(int id, plat::ScrollAction action, int position)
{
    if (RefusedWhileMoving() || !UpdateData(true)) {
        return;
    }
    // By default one line is 25000 / 100 = 250 units, or 500 um of a 50000 um travel.
    const int line = (m_scrollMax - m_scrollMin) / m_scrollLines;
    const int now = Position(id);
    switch (action) {
    case plat::ScrollAction::LineUp: SetPosition(id, std::max(now - line, m_scrollMin)); break;
    case plat::ScrollAction::LineDown: SetPosition(id, std::min(now + line, m_scrollMax)); break;
    case plat::ScrollAction::ThumbPosition: SetPosition(id, position); break;
    default: break;
    }
    const std::int32_t savedMaxSpeed = m_useMaxSpeed;
    m_useMaxSpeed = 1;
    m_moving = 1;
    ScrollStage();
    m_useMaxSpeed = savedMaxSpeed;
    m_lastStageScroll = m_stageScroll;
    ScrollOtherStages();
    m_moving = 0;
    m_stopRequested = 0;
}

void CStepperStage::ScrollStage()
{
    // Once an axis repeats quickly, the rest of this scroll action's moves go out as repeats too.
    for (int a = 0; a < 3; ++a) {
        if (m_stageScroll[a] == m_lastStageScroll[a]) {
            continue;
        }
        // Taken before the move because MoveStageTo ends in UpdatePositionDisplay, which, with the
        // window shown, makes m_stageScroll and m_lastStageScroll equal for all three axes.
        const int direction = m_stageScroll[a] > m_lastStageScroll[a] ? 1 : 0;
        const std::uint32_t tick = plat::CurrentClock().TickCount();
        if (tick - m_lastScrollTick[a] < kQuickRepeatMs && direction == m_lastScrollDir[a]) {
            m_quickRepeat = 1;
        }
        // Undoes the scaling of UpdatePositionDisplay: 12500 of 25000 units asks for 25000 um of a
        // 50000 um travel.
        MoveStageTo(a + 1, m_stageScroll[a] / static_cast<double>(kScrollUnits) * m_travelLimit);
        m_lastScrollDir[a] = direction;
        m_lastScrollTick[a] = tick;
    }
    m_quickRepeat = 0;
}
