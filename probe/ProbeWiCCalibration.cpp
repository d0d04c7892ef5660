// Calibration of the piezo axes of the stepper-and-piezo panel against the stepper stage and a
// boundary the instrument detects, the FLASH record write, and the ".pz" calibration files.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "link/BlockTransfer.h"
#include "platform/BinaryExchange.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/ReplacingFile.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "probe/ProbeWiC.h"
#include "probe/StepperArithmetic.h"
#include "res/ProbeTemplates.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSetRange = 0;
constexpr int kSearchEnd = 1;
constexpr int kSearchArm = 2;
constexpr int kAnalogOut = 4;
constexpr int kBoundarySearch = 79;
constexpr int kWriteFlash = 111;
constexpr int kSearchForwardFlags = 15;
constexpr int kSearchWholeDistance = 1;
constexpr int kSearchMotorSilent = 2;
constexpr std::uint32_t kSearchStatusMs = 60000;
constexpr float kLowDriveVolts = 0.5f;
constexpr float kHighDriveVolts = 9.5f;
constexpr float kUsableSpan = 10000.0f;
constexpr float kServiceFullRangeUm = 86.0f;
constexpr float kLoadedRangeFallbackUm = 85.0f;
constexpr int kPositionRequestBase = 14;

// The FLASH of the piezo controller takes the record after the ready byte and confirms nothing.
constexpr BlockTransferSteps kFlashWriteSteps{10000, 1000, 10000, false, plat::MessageIcon::None};

struct Search {
    float speedUm;
    float distanceUm;
};
constexpr Search kFirstSearch{100.0f, 5000.0f};
constexpr Search kNearSearch{20.0f, 200.0f};

}  // namespace

void CProbeWiC::SetAnalogOutput(float volts)
{
    m_analogWord = plat::SaturateToInt(volts * 32767.0f / 10.0f + 32768.0f);
    SendCommand(kAnalogOut);
    Sleep(2);
}

void CProbeWiC::SetCurrentRange(int code)
{
    m_rangeWord = code;
    SendCommand(kSetRange);
    Sleep(18);
}

bool CProbeWiC::WriteFlashRecord(const PiezoRecord& record)
{
    m_flashCount = static_cast<std::int32_t>(record.bytes.size());
    SendCommand(kWriteFlash);
    if (!m_linkOk) {
        ShowProbeError(1);
        return false;
    }
    const BlockTransferLine line{[this](std::uint8_t byte) { m_link.WriteByte(byte); },
                                 [this](std::uint32_t ms) -> std::optional<std::uint8_t> {
                                     const std::int32_t byte = m_link.ReadByteTimed(ms);
                                     return m_link.m_timedOut ? std::nullopt
                                                              : std::optional<std::uint8_t>(static_cast<std::uint8_t>(byte));
                                 }};
    return RunBlockTransfer(line, record.bytes, kFlashWriteSteps) == 0;
}

std::optional<int> CProbeWiC::RunBoundarySearch(int axis, float speedUm, float distanceUm)
{
    m_commandAxis = axis;
    const std::int32_t speedCount = StepperArithmetic::SearchCount(speedUm, g_stageType);
    const std::int32_t distanceCount = StepperArithmetic::SearchCount(distanceUm, g_stageType);
    m_moveWords = {distanceCount & 0xFFFF, distanceCount >> 16, speedCount & 0xFFFF, speedCount >> 16,
                   kSearchForwardFlags};
    SendCommand(kBoundarySearch);
    if (!m_linkOk) {
        ShowProbeError(1);
        return std::nullopt;
    }
    const std::int32_t status = m_link.ReadByteTimed(kSearchStatusMs);
    if (m_link.m_timedOut) {
        ShowProbeError(15);
        return std::nullopt;
    }
    return status;
}

bool CProbeWiC::BoundaryReached(std::optional<int> status, int missCode)
{
    if (!status) {
        return false;
    }
    if (*status == kSearchWholeDistance) {
        ShowProbeError(missCode);
        return false;
    }
    if (*status == kSearchMotorSilent) {
        ShowProbeError(4);
        return false;
    }
    return true;
}

void CProbeWiC::RampPiezo(int axis, float fromVolts, float toVolts, int steps)
{
    for (int i = 0; i < steps; ++i) {
        SetPiezoVoltage(axis, fromVolts + (toVolts - fromVolts) / static_cast<float>(steps) * static_cast<float>(i));
        Sleep(5);
    }
    SetPiezoVoltage(axis, toVolts);
}

void CProbeWiC::OnPiezoCalibrate(int axis)
{
    if (RefusedWhileMoving()) {
        return;
    }
    // Busy from the start: the first back-off still pumps messages, and no other frame may start.
    m_moving = 1;
    const std::int32_t savedMaxSpeed = m_useMaxSpeed;
    const float savedSpeed = m_speed;
    Sleep(25);
    m_speed = m_maxSpeed;
    MoveStage(axis, -300.0);
    if (!m_linkOk || !m_positionValid) {
        m_useMaxSpeed = savedMaxSpeed;
        m_speed = savedSpeed;
        m_moving = 0;
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    m_pumpMessages = 0;
    CalibrateAgainstBoundary(axis);
    EndCalibration(axis);
    m_useMaxSpeed = savedMaxSpeed;
    m_speed = savedSpeed;
    m_moving = 0;
}

void CProbeWiC::CalibrateAgainstBoundary(int axis)
{
    const int a = axis - 1;
    RampPiezo(axis, kLowDriveVolts, kHighDriveVolts, 20);
    SetAnalogOutput(3.0f);
    SetCurrentRange(4);
    SendCommand(kSearchArm);
    Sleep(100);

    Sleep(25);
    if (!BoundaryReached(RunBoundarySearch(axis, kFirstSearch.speedUm, kFirstSearch.distanceUm), 8)) {
        return;
    }
    Sleep(50);
    m_speed = 100.0f;
    MoveStage(axis, -100.0);
    Sleep(25);
    if (!BoundaryReached(RunBoundarySearch(axis, kNearSearch.speedUm, kNearSearch.distanceUm), 16)) {
        return;
    }
    Sleep(20);
    ReadStagePosition(axis);
    const double first = m_lastPosition;
    const std::optional<std::int32_t> high = ReadSensor3(axis);
    if (!m_linkOk || !high) {
        ShowProbeError(1);
        return;
    }
    m_sensorHigh[a] = static_cast<float>(*high);
    Sleep(2);
    RampPiezo(axis, kHighDriveVolts, kLowDriveVolts, 500);
    Sleep(10);

    if (!BoundaryReached(RunBoundarySearch(axis, kNearSearch.speedUm, kNearSearch.distanceUm), 17)) {
        return;
    }
    Sleep(20);
    ReadStagePosition(axis);
    m_fullRange[a] = static_cast<float>(m_lastPosition - first);
    const std::int32_t rangeWord = PiezoCalibration::RangeWord(m_fullRange[a]);
    const std::optional<std::int32_t> low = ReadSensor3(axis);
    if (!low) {
        ShowProbeError(1);
        return;
    }
    m_sensorLow[a] = static_cast<float>(*low);
    Sleep(2);
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
    if (WriteFlashRecord(PiezoRecord::Make(*low, *high, rangeWord))) {
        m_piezoCalibrated[a] = PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) ? 1 : 0;
        if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
            ShowProbeError(21);
        }
    }
}

void CProbeWiC::EndCalibration(int axis)
{
    Sleep(20);
    SetAnalogOutput(0.0f);
    SetCurrentRange(3);
    SendCommand(kSearchEnd);
    Sleep(100);
    MoveStage(axis, -200.0);
    SetPiezoVoltage(axis, kLowDriveVolts);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    m_pumpMessages = 1;
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

void CProbeWiC::OnDummyCalibrate(int axis)
{
    if (axis == 0) {
        for (int each = kX; each <= kZ; ++each) {
            if (each > kX) {
                Sleep(5000);
            }
            OnDummyCalibrate(each);
        }
        return;
    }
    const int a = axis - 1;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SetPiezoVoltage(axis, kLowDriveVolts);
    Sleep(5000);
    RampPiezo(axis, kLowDriveVolts, kHighDriveVolts, 500);
    Sleep(1000);
    const std::optional<std::int32_t> high = ReadSensor3(axis);
    Sleep(2);
    RampPiezo(axis, kHighDriveVolts, kLowDriveVolts, 500);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    Sleep(1000);
    m_fullRange[a] = kServiceFullRangeUm;
    const std::optional<std::int32_t> low = ReadSensor3(axis);
    if (!high || !low) {
        ShowProbeError(1);
        return;
    }
    m_sensorHigh[a] = static_cast<float>(*high);
    m_sensorLow[a] = static_cast<float>(*low);
    Sleep(2);
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
    if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
        ShowProbeError(22 + a);
        return;
    }
    if (WriteFlashRecord(PiezoRecord::Make(*low, *high, PiezoCalibration::RangeWord(kServiceFullRangeUm)))) {
        m_piezoCalibrated[a] = 1;
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    SetPiezoVoltage(axis, kLowDriveVolts);
    g_piezoZero[a] = 0.0f;
    g_piezoPosition[a] = 0.0f;
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

// ---- Files ----

void CProbeWiC::OnSaveCalibration()
{
    if (RefusedWhileMoving() || !UpdateData(true)) {
        return;
    }
    for (int axis = kX; axis <= kZ && (axis == kX || m_linkOk); ++axis) {
        Sleep(10);
        ReadPiezoCalibration(axis);
    }
    if (!m_linkOk || !m_piezoCalibrated[0] || !m_piezoCalibrated[1] || !m_piezoCalibrated[2]) {
        return;
    }
    const PiezoCalibration::SaveChoice choice = PiezoCalibration::ChooseSaveFile(m_initialDir);
    if (choice.errorCode != 0) {
        ShowProbeError(choice.errorCode);
    }
    if (!choice.path) {
        return;
    }
    const fs::path& path = *choice.path;
    std::array<PiezoRecord, 3> records = m_calibrationRecord;
    for (int a = 0; a < 3; ++a) {
        records[a].SetRangeWord(PiezoCalibration::RangeWord(m_fullRange[a]));
    }
    plat::BinaryExchange exchange;
    PiezoCalibration::ExchangeFile(exchange, records);
    plat::ReplacingFile file(path);
    std::FILE* stream = file.Open();
    const bool written = stream != nullptr &&
                         std::fwrite(exchange.Bytes().data(), 1, exchange.Bytes().size(), stream) ==
                             exchange.Bytes().size() &&
                         file.Commit();
    if (!written) {
        plat::ShowMessage("Error", "Can not open file for write.", plat::MessageIcon::None);
    }
}

void CProbeWiC::OnLoadCalibration()
{
    if (RefusedWhileMoving()) {
        return;
    }
    plat::FileDialogRequest request;
    request.filters = plat::ParseFileFilters(PiezoCalibration::kLoadFilter);
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const fs::path& path = chosen->paths.front();
    if (!PiezoCalibration::HasPzExtension(path)) {
        ShowProbeError(20);
        return;
    }
    const std::optional<std::vector<std::uint8_t>> head = PiezoCalibration::ReadFileHead(path, PiezoCalibration::kFileBytes);
    if (!head) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return;
    }
    // A short file would leave records half read, and they would go to the FLASH: refused whole.
    plat::BinaryExchange exchange(*head);
    if (!PiezoCalibration::ExchangeFile(exchange, m_calibrationRecord)) {
        ShowProbeError(20);
        return;
    }
    if (!LoadRecordsIntoFlash()) {
        return;
    }
    for (int axis = kX; axis <= kZ; ++axis) {
        SetPiezoVoltage(axis, kLowDriveVolts);
    }
    g_piezoZero = {};
    g_piezoPosition = {};
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

bool CProbeWiC::LoadRecordsIntoFlash()
{
    for (int axis = kX; axis <= kZ; ++axis) {
        const int a = axis - 1;
        const PiezoRecord& record = m_calibrationRecord[a];
        TakeRecordIntoAxis(axis, record);
        const float range = static_cast<float>(record.RangeWord()) / 100.0f;
        m_fullRange[a] = range < 50.0f || range > 150.0f ? kLoadedRangeFallbackUm : range;
        Sleep(50);
        SendPiezoRequest(kPositionRequestBase + axis, 0);
        const bool answered = m_linkOk && ReadReply(4).has_value();
        if (!answered && axis == kX) {
            ShowProbeError(1);
            return false;
        }
        if (!WriteFlashRecord(record)) {
            return true;
        }
        m_piezoCalibrated[a] = PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) ? 1 : 0;
    }
    for (int a = 0; a < 3; ++a) {
        SetText(kIdcFullRange[a], plat::Format("%.1f", static_cast<double>(m_fullRange[a])));
    }
    plat::ShowMessage("Info", "Load from disk and save to FLASH successful.", plat::MessageIcon::None);
    return true;
}
