/*
 * Runs a closed-loop piezo controller on behalf of a panel: finds out whether it is there, moves
 * calibration records between its FLASH, the per-axis fields and a file, and ramps or drives the
 * axes. Requests go out through the panel's hooks or the shared link, and the handshake result is
 * checked before a reply is awaited. A record read or loaded gives an axis its sensor ends and
 * gain, from which its calibrated flag follows; the position mapping, the end-of-motion request
 * and the save depend on these flags. Axes are numbered from 1 in calls, while the arrays start at
 * 0, hence the many `axis - 1`.
 */
#include "probe/PiezoSide.h"

#include <algorithm>

#include "link/BlockTransfer.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "probe/PositionerLink.h"
#include "probe/PositionerState.h"
#include "res/ProbeTemplates.h"

namespace {

constexpr int kPresenceRequest = 0;
constexpr int kEndMotionRequest = 10;
constexpr int kPositionRequestBase = 14;  // + axis: 15, 16, 17 (four bytes)
constexpr int kWriteFlash = 111;
constexpr int kReadFlash = 112;
constexpr std::uint32_t kPresenceReplyMs = 1000;
constexpr std::int32_t kQuickSettleMs = 16;
constexpr std::int32_t kQuickStepCode = 4;
constexpr std::int32_t kSettleMs = 64;
constexpr std::int32_t kStepCode = 6;
// "Motor is moving. Please stop the motor before execute new action."
constexpr int kMovingCode = 25;
constexpr const char* kAxisLetters[] = {"X", "Y", "Z"};
// A stored full range outside 50 .. 150 um is taken as this.
constexpr float kLoadedRangeFallbackUm = 85.0f;

// The FLASH of the piezo controller takes the record after the ready byte and confirms nothing.
constexpr BlockTransferSteps kFlashWriteSteps{10000, 1000, 10000, false, plat::MessageIcon::None};

void Sleep(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

}  // namespace

// The link, the dialog and the variant are kept as references, so all three must outlive this
// object; a temporary variant would dangle.
CPiezoSide::CPiezoSide(CPositionerLink& link, plat::Dialog& dialog, const PiezoSideVariant& variant)
    : m_piezoLink(link), m_piezoDialog(dialog), m_variant(variant)
{
}

// A controller once found is not asked again. A failed attempt leaves the flag at 0, so the next
// call repeats the request.
void CPiezoSide::DetectPiezoController()
{
    if (m_controllerPresent) {
        return;
    }
    SendBareRequest(kPresenceRequest);
    if (!m_piezoLink.m_linkOk) {
        ShowPiezoError(1);
        return;
    }
    CComPort& link = m_piezoLink.m_link;
    const std::int32_t answer = link.ReadByteTimed(kPresenceReplyMs);
    // The timeout flag counts as well as the byte, so whatever a timed-out read returns cannot
    // pass for an answer. The conditional operator binds last: both tests together choose 1 or 0.
    m_controllerPresent = !link.m_timedOut && answer == m_variant.presenceByte ? 1 : 0;
    if (!m_controllerPresent) {
        ShowPiezoError(9);
    }
    Sleep(5);
}

// Fetches the record in replies of at most four bytes: a count of 3 takes one reply of 3, a count
// of 8 takes two of 4. Bytes past `byteCount` keep their initial contents, and `byteCount` must
// not exceed the record's size, since the loop does not check it.
std::optional<PiezoRecord> CPiezoSide::ReadFlash(int axis, int byteCount)
{
    m_flashCount = byteCount;
    const std::int32_t words[] = {m_variant.flashRecordWords[axis - 1], m_flashCount};
    m_piezoLink.SendProbeCommand(kReadFlash, words);
    if (!m_piezoLink.m_linkOk) {
        ShowPiezoError(1);
        return std::nullopt;
    }
    PiezoRecord record;
    for (int k = 0; k < byteCount; k += 4) {
        const int chunk = std::min(4, byteCount - k);
        const std::optional<std::int32_t> bytes = ReadPiezoReply(chunk);
        if (!bytes) {
            ShowPiezoError(1);
            return std::nullopt;
        }
        for (int b = 0; b < chunk; ++b) {
            // The reply holds its first byte in the lowest bits. In the second reply of an 8-byte
            // read, k = 4 and b = 1 put bits 8 to 15 into byte 5.
            record.bytes[static_cast<std::size_t>(k + b)] = static_cast<std::uint8_t>(*bytes >> (8 * b));
        }
    }
    return record;
}

// Sends the command with the record's word and byte count, then hands the bytes to the block
// transfer. A true result means that the transfer ran through, not that the FLASH was read back.
bool CPiezoSide::WriteFlashRecord(int axis, const PiezoRecord& record)
{
    m_flashCount = static_cast<std::int32_t>(record.bytes.size());
    const std::int32_t words[] = {m_variant.flashRecordWords[axis - 1], m_flashCount};
    m_piezoLink.SendProbeCommand(kWriteFlash, words);
    if (!m_piezoLink.m_linkOk) {
        ShowPiezoError(1);
        return false;
    }
    CComPort& link = m_piezoLink.m_link;
    // The transfer expects an empty optional for silence, while the port reports it through a
    // flag; the second function translates one into the other.
    const BlockTransferLine line{[&link](std::uint8_t byte) { link.WriteByte(byte); },
                                 [&link](std::uint32_t ms) -> std::optional<std::uint8_t> {
                                     const std::int32_t byte = link.ReadByteTimed(ms);
                                     return link.m_timedOut ? std::nullopt
                                                            : std::optional<std::uint8_t>(static_cast<std::uint8_t>(byte));
                                 }};
    return RunBlockTransfer(line, record.bytes, kFlashWriteSteps) == 0;
}

// Leaves the calibrated flag to the callers, which judge the span after this. The gain comes last
// because it is computed from the two ends just stored.
void CPiezoSide::TakeRecordIntoAxis(int axis, const PiezoRecord& record)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    m_sensorLow[a] = static_cast<float>(record.Low());
    m_sensorHigh[a] = static_cast<float>(record.High());
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
}

// The three conditions are separate because they are set separately: new calibration readings
// change the span without touching the flag, and a full range is 0 until something fills it in.
bool CPiezoSide::AxisPositionable(int axis) const
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    return m_piezoCalibrated[a] && PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) &&
           m_fullRange[a] > 0.0f;
}

// Both readings are checked before either is stored, so a missing one leaves the axis with its
// former span and gain.
bool CPiezoSide::TakeCalibrationReadings(int axis, std::optional<std::int32_t> high, std::optional<std::int32_t> low)
{
    if (!high || !low) {
        ShowPiezoError(1);
        return false;
    }
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    m_sensorHigh[a] = static_cast<float>(*high);
    m_sensorLow[a] = static_cast<float>(*low);
    Sleep(2);
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
    return true;
}

void CPiezoSide::ReadPiezoCalibration(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    // Three bytes are enough for the erased test, so the whole record is fetched only when there
    // is one.
    const std::optional<PiezoRecord> head = ReadFlash(axis, 3);
    if (!head) {
        return;
    }
    if (head->IsErased()) {
        plat::ShowMessage("Information",
                          plat::Format("No %s piezo calibration data is stored. \nPlease calibrate.", kAxisLetters[a]),
                          plat::MessageIcon::None);
        return;
    }
    const std::optional<PiezoRecord> record = ReadFlash(axis, 8);
    if (!record) {
        return;
    }
    m_calibrationRecord[a] = *record;
    TakeRecordIntoAxis(axis, *record);
    // Equal readings at both ends give no gain and no positions: such a record calibrates nothing.
    m_piezoCalibrated[a] = PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) ? 1 : 0;
    // The sensor is asked only with the loop closed and a usable span. If that request fails, code
    // 1 is shown but the calibration just taken stays valid.
    if (!m_closedLoop || !m_piezoCalibrated[a]) {
        return;
    }
    SendBareRequest(kPositionRequestBase + axis);
    const std::optional<std::int32_t> reading = m_piezoLink.m_linkOk ? ReadPiezoReply(4) : std::nullopt;
    if (!reading) {
        ShowPiezoError(1);
        return;
    }
    // The cast through an unsigned type keeps a reply with its top bit set from turning into a
    // negative reading.
    const auto u = static_cast<float>(static_cast<std::uint32_t>(*reading));
    const float low = m_sensorLow[a];
    const float high = m_sensorHigh[a];
    // Maps the reading linearly onto the full range. With low 10000, high 60000 and a range of 100
    // um, a reading of 35000 gives 25000 * 100 / 50000 = 50 um. A reading outside the span gives
    // 0, and the calibrated check above keeps equal ends out of the division.
    g_piezoPosition[a] = u >= low && u <= high ? (u - low) * m_fullRange[a] / (high - low) : 0.0f;
}

// Sends nothing until X, Y and Z are all calibrated, even when just one axis has moved.
void CPiezoSide::EndPiezoMotion()
{
    if (m_piezoCalibrated[0] && m_piezoCalibrated[1] && m_piezoCalibrated[2]) {
        SendBareRequest(kEndMotionRequest);
        Sleep(1);
    }
}

// `stepUm` is one step, not the whole move: 0.5 travels 20 * 0.5 = 10 um. A link failure during
// the quick steps skips both the settling step and the end-of-motion request.
bool CPiezoSide::RampClosedLoop(int axis, float stepUm)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    m_settleMs[a] = kQuickSettleMs;
    m_stepCode[a] = kQuickStepCode;
    // k runs from 0 to 18, which makes 19 quick steps and leaves the twentieth for the slower
    // settings below.
    for (int k = 0; k < kRampSteps - 1; ++k) {
        StepPiezo(axis, stepUm);
        if (!m_piezoLink.m_linkOk) {
            return false;
        }
    }
    m_settleMs[a] = kSettleMs;
    m_stepCode[a] = kStepCode;
    StepPiezo(axis, stepUm);
    EndPiezoMotion();
    return true;
}

// Needs both the variant's flag and a running move; a variant without the flag lets the action go
// ahead during a move. A true result means the user has already been told, so callers just return.
bool CPiezoSide::RefusedWhileBusy()
{
    if (m_variant.refusesWhileBusy && m_piezoLink.m_moving) {
        ShowPiezoError(kMovingCode);
        return true;
    }
    return false;
}

void CPiezoSide::OnScanPiezo()
{
    if (RefusedWhileBusy()) {
        return;
    }
    // The handshake comes before the question, so a dead link is reported before the user agrees
    // to a long wait. The port gets this panel's model first, as it does for each command.
    m_piezoLink.m_link.m_modelNumber = m_piezoLink.m_linkModel;
    m_piezoLink.m_linkOk = m_piezoLink.m_link.Handshake();
    if (!m_piezoLink.m_linkOk) {
        ShowPiezoError(1);
        return;
    }
    if (plat::ShowMessage("Inform", "The voltage scan for piezo devices will take 100 seconds, Please wait.",
                          plat::MessageIcon::Question, plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    // The scan chooses axes and voltages; the panel's own DrivePiezo applies them.
    PiezoCalibration::ScanVoltages([this](int axis, float volts) { DrivePiezo(axis, volts); });
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Inform", "Scan Done.", plat::MessageIcon::None);
}

// The zeros and positions are globals, cleared once the three drives have been requested, so the
// display starts again from 0 at the low end.
void CPiezoSide::DriveAllToLowEnd()
{
    for (int axis = 1; axis <= 3; ++axis) {
        SetPiezoVoltage(axis, kLowDriveVolts);
    }
    g_piezoZero = {};
    g_piezoPosition = {};
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

// A cancelled dialog ends quietly. The extension is checked before the file is opened, and the
// records in memory are replaced only when the file has yielded a complete set.
void CPiezoSide::OnLoadCalibration()
{
    if (RefusedWhileBusy()) {
        return;
    }
    plat::FileDialogRequest request;
    request.filters = plat::ParseFileFilters(PiezoCalibration::kLoadFilter);
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const std::filesystem::path& path = chosen->paths.front();
    if (!PiezoCalibration::HasPzExtension(path)) {
        ShowPiezoError(20);
        return;
    }
    const PiezoCalibration::LoadedFile loaded = PiezoCalibration::LoadFile(path);
    if (loaded.unreadable) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return;
    }
    if (!loaded.records) {
        ShowPiezoError(20);
        return;
    }
    m_calibrationRecord = *loaded.records;
    if (LoadRecordsIntoFlash()) {
        DriveAllToLowEnd();
    }
}

bool CPiezoSide::LoadRecordsIntoFlash()
{
    for (int axis = 1; axis <= 3; ++axis) {
        const std::size_t a = static_cast<std::size_t>(axis - 1);
        const PiezoRecord& record = m_calibrationRecord[a];
        TakeRecordIntoAxis(axis, record);
        // The record holds the range in hundredths of a um: 8600 becomes 86.0 and is kept, while
        // 4000 becomes 40.0, falls below 50 and is replaced by the fallback.
        const float range = static_cast<float>(record.RangeWord()) / 100.0f;
        m_fullRange[a] = range < 50.0f || range > 150.0f ? kLoadedRangeFallbackUm : range;
        Sleep(m_variant.loadPauseMs);
        // The position reply is only a sign of life: the end of the load zeroes every position.
        SendBareRequest(kPositionRequestBase + axis);
        const bool answered = m_piezoLink.m_linkOk && ReadPiezoReply(4).has_value();
        // Only X decides whether the controller is alive; a missing reply on Y or Z does not stop
        // the load.
        if (!answered && axis == 1) {
            ShowPiezoError(1);
            return false;
        }
        if (!WriteFlashRecord(axis, record)) {
            return true;
        }
        // Set only after the record went out, so an axis does not gain the flag from a record that
        // failed to leave.
        m_piezoCalibrated[a] = PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) ? 1 : 0;
    }
    for (std::size_t a = 0; a < 3; ++a) {
        m_piezoDialog.SetText(kIdcFullRange[a], plat::Format("%.1f", static_cast<double>(m_fullRange[a])));
    }
    plat::ShowMessage("Info", "Load from disk and save to FLASH successful.", plat::MessageIcon::None);
    return true;
}

void CPiezoSide::OnSaveCalibration()
{
    if (RefusedWhileBusy()) {
        return;
    }
    if (!m_piezoDialog.UpdateData(true)) {
        return;
    }
    // X is read whatever m_linkOk says, because the flag may still hold the failure of an earlier
    // command. Y and Z follow only while the link holds.
    for (int axis = 1; axis <= 3 && (axis == 1 || m_piezoLink.m_linkOk); ++axis) {
        Sleep(10);
        ReadPiezoCalibration(axis);
    }
    if (!m_piezoLink.m_linkOk || !m_piezoCalibrated[0] || !m_piezoCalibrated[1] || !m_piezoCalibrated[2]) {
        return;
    }
    const PiezoCalibration::SaveChoice choice = PiezoCalibration::ChooseSaveFile(m_initialDir);
    if (choice.errorCode != 0) {
        ShowPiezoError(choice.errorCode);
    }
    // The path alone decides whether a file is written; the error code above only leads to a
    // message.
    if (choice.path) {
        PiezoCalibration::SaveFile(*choice.path, m_calibrationRecord, m_fullRange);
    }
}
