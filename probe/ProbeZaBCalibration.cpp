// Calibration of the actuator panel's piezo axes against a contact the instrument detects during a
// stepped approach of the actuator, the FLASH records of the closed-loop controller, and the
// ".pz" calibration files.
#include <cmath>
#include <cstdio>

#include "link/BlockTransfer.h"
#include "platform/BinaryExchange.h"
#include "platform/Format.h"
#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "probe/ProbeZaB.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"

namespace fs = std::filesystem;

namespace {

using namespace ZaberInstruction;

constexpr int kSearchEnd = 1;
constexpr int kSearchArm = 2;
constexpr int kWriteFlash = 111;
constexpr int kReadFlash = 112;
constexpr int kSensorRequestBase = 7;    // 7, 8, 9: three bytes
constexpr int kPositionRequestBase = 15; // 15, 16, 17: four bytes
constexpr int kApproachSteps = 5000;
constexpr int kApproachWhole = 1;
constexpr int kApproachSilent = 2;
constexpr int kContactSetMode = 768;
constexpr float kLowDriveVolts = 0.5f;
constexpr float kHighDriveVolts = 9.5f;
constexpr float kUsableSpan = 10000.0f;
constexpr float kServiceFullRangeUm = 86.0f;
constexpr float kLoadedRangeFallbackUm = 85.0f;
constexpr int kRampSteps = 500;
constexpr const char* kAxisLetters[] = {"X", "Y", "Z"};

// The FLASH takes the record after the ready byte and confirms nothing.
constexpr BlockTransferSteps kFlashWriteSteps{10000, 1000, 10000, false, plat::MessageIcon::None};

// Per axis: record word, retract, approach steps, back and forward, final move, sign of the range.
struct CalibrationAxis {
    int recordWord;
    float retractUm;
    float coarseStepUm;
    float fineStepUm;
    float backUm;
    float forwardUm;
    float finalUm;
    float rangeSign;
};
constexpr CalibrationAxis kAxes[] = {
    {244, -300.0f, 1.0f, 0.1f, -250.0f, 100.0f, -200.0f, 1.0f},
    {246, -300.0f, 1.0f, 0.1f, -250.0f, 100.0f, -200.0f, 1.0f},
    {248, 300.0f, -1.0f, -0.1f, 250.0f, -100.0f, 200.0f, -1.0f},
};

}  // namespace

std::optional<PiezoRecord> CProbeZaB::ReadFlash(int axis, int byteCount)
{
    m_flashRecordId = kAxes[axis - 1].recordWord;
    m_flashCount = byteCount;
    const std::int32_t words[] = {m_flashRecordId, m_flashCount};
    SendProbeCommand(kReadFlash, words);
    if (!m_linkOk) {
        ShowProbeError(1);
        return std::nullopt;
    }
    PiezoRecord record;
    for (int k = 0; k < byteCount; k += 4) {
        const int chunk = std::min(4, byteCount - k);
        const std::optional<std::int32_t> bytes = ReadReplyBytes(chunk);
        if (!bytes) {
            ShowProbeError(1);
            return std::nullopt;
        }
        for (int b = 0; b < chunk; ++b) {
            record.bytes[static_cast<std::size_t>(k + b)] = static_cast<std::uint8_t>(*bytes >> (8 * b));
        }
    }
    return record;
}

void CProbeZaB::TakeRecordIntoAxis(int axis, const PiezoRecord& record)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    m_sensorLow[a] = static_cast<float>(record.Low());
    m_sensorHigh[a] = static_cast<float>(record.High());
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
}

void CProbeZaB::ReadPiezoCalibration(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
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
    if (m_closedLoop && m_piezoCalibrated[a]) {
        const std::optional<std::int32_t> reading = ReadSensor(axis, kPositionRequestBase, 4);
        if (!reading) {
            ShowProbeError(1);
            return;
        }
        const auto r = static_cast<float>(static_cast<std::uint32_t>(*reading));
        const float low = m_sensorLow[a];
        const float high = m_sensorHigh[a];
        g_piezoPosition[a] = r >= low && r <= high ? (r - low) * m_fullRange[a] / (high - low) : 0.0f;
    }
}

bool CProbeZaB::WriteFlashRecord(int axis, const PiezoRecord& record)
{
    m_flashRecordId = kAxes[axis - 1].recordWord;
    m_flashCount = static_cast<std::int32_t>(record.bytes.size());
    const std::int32_t words[] = {m_flashRecordId, m_flashCount};
    SendProbeCommand(kWriteFlash, words);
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
    if (RunBlockTransfer(line, record.bytes, kFlashWriteSteps) != 0) {
        return false;
    }
    m_piezoCalibrated[static_cast<std::size_t>(axis - 1)] = 1;
    return true;
}

std::optional<int> CProbeZaB::Approach(int axis, float stepUm)
{
    m_approachCount = kApproachSteps;
    m_zaberCommand = kMoveRelative;
    m_instructionValue = stepUm;
    m_instruction = {axis, kMoveRelative, 0, 0, 0, 0};
    BuildInstruction();
    const std::array<std::int32_t, 3> instruction = InstructionWords();
    const std::int32_t words[] = {m_approachCount, instruction[0], instruction[1], instruction[2]};
    SendProbeCommand(kRelayApproach, words);
    if (!m_linkOk) {
        ShowProbeError(1);
        return std::nullopt;
    }
    const std::int32_t result = m_link.ReadByteTimed(kApproachResultMs);
    if (m_link.m_timedOut || result == kApproachSilent) {
        MotorSilent();
        return std::nullopt;
    }
    if (result == kApproachWhole) {
        ShowProbeError(8);
        return std::nullopt;
    }
    return result;
}

void CProbeZaB::OnPiezoCalibrate(int axis)
{
    SendMotorInstruction(axis, kMoveRelative, kAxes[axis - 1].retractUm);
    if (!Answered()) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    CalibrateAgainstContact(axis);
    EndCalibration(axis);
}

void CProbeZaB::CalibrateAgainstContact(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    const CalibrationAxis& steps = kAxes[a];
    DrivePiezo(axis, kHighDriveVolts);
    SetAnalogOutput(10.0f);
    SetCurrentRange(0);
    SendProbeCommand(kSearchArm);
    Sleep(100);
    SendMotorInstruction(axis, kSetMode, static_cast<float>(kContactSetMode));
    Sleep(100);
    if (!Approach(axis, steps.coarseStepUm)) {
        return;
    }
    Sleep(100);
    SendMotorInstruction(axis, kMoveRelative, steps.backUm);
    SendMotorInstruction(axis, kMoveRelative, steps.forwardUm);
    Sleep(100);
    if (!Approach(axis, steps.fineStepUm)) {
        return;
    }
    SendMotorInstruction(axis, kReturnPosition, 0.0f);
    if (!Answered()) {
        return;
    }
    const float first = m_replyPosition;
    std::optional<std::int32_t> high;
    if (ClosedLoopModel()) {
        high = ReadSensor(axis, kSensorRequestBase, 3);
        Sleep(2);
    }
    for (int i = 0; i < kRampSteps; ++i) {
        DrivePiezo(axis, kHighDriveVolts - 9.0f / kRampSteps * static_cast<float>(i));
        Sleep(5);
    }
    DrivePiezo(axis, kLowDriveVolts);
    Sleep(100);
    if (!Approach(axis, steps.fineStepUm)) {
        return;
    }
    SendMotorInstruction(axis, kReturnPosition, 0.0f);
    if (!Answered()) {
        return;
    }
    m_fullRange[a] = steps.rangeSign * (m_replyPosition - first);
    const std::int32_t rangeWord = PiezoCalibration::RangeWord(m_fullRange[a]);
    m_calibrationRecord[a].SetRangeWord(rangeWord);
    if (!ClosedLoopModel() || (axis == kZ && !m_closedLoop)) {
        return;
    }
    const std::optional<std::int32_t> low = ReadSensor(axis, kSensorRequestBase, 3);
    if (!high || !low) {
        ShowProbeError(1);
        return;
    }
    m_sensorHigh[a] = static_cast<float>(*high);
    m_sensorLow[a] = static_cast<float>(*low);
    Sleep(2);
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
    if (WriteFlashRecord(axis, PiezoRecord::Make(*low, *high, rangeWord)) &&
        std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
        ShowProbeError(21);
    }
}

void CProbeZaB::EndCalibration(int axis)
{
    SetAnalogOutput(0.0f);
    SetCurrentRange(0);
    SendProbeCommand(kSearchEnd);
    Sleep(100);
    SendMotorInstruction(axis, kMoveRelative, kAxes[axis - 1].finalUm);
    DrivePiezo(axis, kLowDriveVolts);
    SendMotorInstruction(axis, kSetMode, 0.0f);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

CProbeZaB::DummyOutcome CProbeZaB::DummyCalibrateAxis(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    for (int i = 0; i < kRampSteps; ++i) {
        SetPiezoVoltage(axis, 9.0f / kRampSteps * static_cast<float>(i) + kLowDriveVolts);
        Sleep(5);
    }
    SetPiezoVoltage(axis, kHighDriveVolts);
    Sleep(1000);
    const std::optional<std::int32_t> high = ReadSensor(axis, kSensorRequestBase, 3);
    Sleep(2);
    for (int i = 0; i < kRampSteps; ++i) {
        SetPiezoVoltage(axis, kHighDriveVolts - 9.0f / kRampSteps * static_cast<float>(i));
        Sleep(5);
    }
    SetPiezoVoltage(axis, kLowDriveVolts);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    Sleep(1000);
    m_fullRange[a] = kServiceFullRangeUm;
    const std::optional<std::int32_t> low = ReadSensor(axis, kSensorRequestBase, 3);
    if (!high || !low) {
        ShowProbeError(1);
        return DummyOutcome::NotWritten;
    }
    m_sensorHigh[a] = static_cast<float>(*high);
    m_sensorLow[a] = static_cast<float>(*low);
    Sleep(2);
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
    if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
        ShowProbeError(22 + axis - 1);
        return DummyOutcome::SpanTooSmall;
    }
    const PiezoRecord record = PiezoRecord::Make(*low, *high, PiezoCalibration::RangeWord(kServiceFullRangeUm));
    return WriteFlashRecord(axis, record) ? DummyOutcome::Written : DummyOutcome::NotWritten;
}

void CProbeZaB::DriveAllToLowEnd()
{
    for (int axis = kX; axis <= kZ; ++axis) {
        SetPiezoVoltage(axis, kLowDriveVolts);
    }
    g_piezoZero = {};
    g_piezoPosition = {};
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

void CProbeZaB::OnDummyCalibrate()
{
    for (int axis = kX; axis <= kZ; ++axis) {
        const DummyOutcome outcome = DummyCalibrateAxis(axis);
        if (outcome == DummyOutcome::SpanTooSmall) {
            return;
        }
        if (outcome == DummyOutcome::NotWritten) {
            break;
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    DriveAllToLowEnd();
}

// ---- Files ----

void CProbeZaB::OnSaveCalibration()
{
    if (!UpdateData(true)) {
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
    m_fileLoading = 0;
    std::array<PiezoRecord, 3> records = m_calibrationRecord;
    for (std::size_t a = 0; a < 3; ++a) {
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

void CProbeZaB::OnLoadCalibration()
{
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
    m_fileLoading = 1;
    // A short file would leave records half read, and they would go to the FLASH: refused whole.
    plat::BinaryExchange exchange(*head);
    if (!PiezoCalibration::ExchangeFile(exchange, m_calibrationRecord)) {
        ShowProbeError(20);
        return;
    }
    if (LoadRecordsIntoFlash()) {
        DriveAllToLowEnd();
    }
}

bool CProbeZaB::LoadRecordsIntoFlash()
{
    for (int axis = kX; axis <= kZ; ++axis) {
        const std::size_t a = static_cast<std::size_t>(axis - 1);
        const PiezoRecord& record = m_calibrationRecord[a];
        TakeRecordIntoAxis(axis, record);
        const float range = static_cast<float>(record.RangeWord()) / 100.0f;
        m_fullRange[a] = range < 50.0f || range > 150.0f ? kLoadedRangeFallbackUm : range;
        Sleep(10);
        const std::optional<std::int32_t> reading = ReadSensor(axis, kPositionRequestBase, 4);
        if (!reading && axis == kX) {
            ShowProbeError(1);
            return false;
        }
        if (reading) {
            const auto r = static_cast<float>(static_cast<std::uint32_t>(*reading));
            const float low = m_sensorLow[a];
            const float high = m_sensorHigh[a];
            g_piezoPosition[a] = r >= low && r <= high && high != low ? (r - low) * m_fullRange[a] / (high - low) : 0.0f;
        }
        if (!WriteFlashRecord(axis, record)) {
            return true;
        }
        m_piezoCalibrated[a] = PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) ? 1 : 0;
    }
    for (std::size_t a = 0; a < 3; ++a) {
        SetText(kIdcFullRange[a], plat::Format("%.1f", static_cast<double>(m_fullRange[a])));
    }
    plat::ShowMessage("Info", "Load from disk and save to FLASH successful.", plat::MessageIcon::None);
    return true;
}
