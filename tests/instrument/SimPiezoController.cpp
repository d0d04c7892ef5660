/*
 * Simulates a three-axis piezo controller whose replies are appended to the caller's buffer. Each
 * axis has a drive voltage and, after a target request, a target that the sensor reading follows
 * instead of the drive until the drive is set again. FLASH writes run as a small state machine: a
 * start frame opens one, then raw bytes pass through the guard exchange and into the record.
 * Requests and writes share the current axis, so a write without a record word depends on the
 * request before it.
 */
#include "tests/instrument/SimPiezoController.h"

#include <algorithm>
#include <cmath>

#include "link/ModelCatalog.h"

namespace {

constexpr int kFirstRecordWord = 244;

}  // namespace

SimPiezoController::SimPiezoController(Options options) : m_options(options), m_flash(options.flash) {}

void SimPiezoController::SendLittleEndian(std::vector<std::uint8_t>& output, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) {
        output.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    }
}

double SimPiezoController::ExtensionShare(int axis) const
{
    // At 5 V this is (5 - 0.5) / 9 = 0.5; drives beyond 0.5 to 9.5 V hold the axis at that end.
    return std::clamp((m_drive[axis] - kLowDrive) / (kHighDrive - kLowDrive), 0.0, 1.0);
}

void SimPiezoController::SetDriveWord(int axis, int word)
{
    m_currentAxis = axis;
    m_drive[axis] = word * 10.0 / 65535.0;
    // Dropping the target puts the sensor back on the drive; otherwise readings would stay at the
    // old target.
    m_target[axis].reset();
}

std::int32_t SimPiezoController::SensorReading(int axis) const
{
    const double low = m_options.sensorLow;
    const double span = m_options.sensorHigh - m_options.sensorLow;
    if (m_target[axis]) {
        return static_cast<std::int32_t>(std::lround(*m_target[axis] + m_options.sensorErrorShare * span));
    }
    return static_cast<std::int32_t>(std::lround(low + ExtensionShare(axis) * span));
}

void SimPiezoController::Request(const std::vector<int>& w, std::vector<std::uint8_t>& output)
{
    if (w.size() != 5) {
        return;
    }
    const int request = w[0];
    if (request == 0) {
        output.push_back(m_options.presenceByte);
    } else if (request >= 1 && request <= 3) {
        m_currentAxis = request - 1;
        // Low word first: words 16960 and 15 make 15 * 65536 + 16960 = 1000000 counts. The drive
        // voltage stays as it was.
        m_target[m_currentAxis] = w[2] | w[3] << 16;
    } else if (request >= 4 && request <= 6) {
        SetDriveWord(request - 4, w[2]);
    } else if (request >= 7 && request <= 9 && !m_options.silent) {
        m_currentAxis = request - 7;
        SendLittleEndian(output, static_cast<std::uint32_t>(SensorReading(m_currentAxis)), 3);
    } else if (request >= 15 && request <= 17 && !m_options.silent) {
        m_currentAxis = request - 15;
        SendLittleEndian(output, static_cast<std::uint32_t>(SensorReading(m_currentAxis)), 4);
    }
}

int SimPiezoController::FlashAxis(int recordWord, int unaddressed) const
{
    // Word 246 gives axis 1. Word 245 is odd and 250 gives 3, so both fall back to `unaddressed`,
    // as does 0.
    const int addressed = (recordWord - kFirstRecordWord) / 2;
    const bool isRecordWord = recordWord >= kFirstRecordWord && (recordWord - kFirstRecordWord) % 2 == 0 && addressed < 3;
    return isRecordWord ? addressed : unaddressed;
}

void SimPiezoController::ReadFlash(const std::vector<int>& w, std::vector<std::uint8_t>& output)
{
    if (w.size() != 2 || m_options.silent) {
        return;
    }
    const bool addressed = FlashAxis(w[0], -1) >= 0;
    const Record& record = m_flash[FlashAxis(w[0], m_readAxis)];
    const int count = std::min(w[1], 8);
    for (int k = 0; k < count; ++k) {
        output.push_back(record[k]);
    }
    const bool erasedHead = record[0] == 255 && record[1] == 255 && record[2] == 255;
    // The turn passes on after a whole record, or whatever the count when the record starts with
    // three 255s. A shorter read of a written record leaves it, so the next read gives the same
    // record.
    if (!addressed && (count == 8 || erasedHead)) {
        m_readAxis = (m_readAxis + 1) % 3;
    }
}

void SimPiezoController::StartFlashWrite(const std::vector<int>& w)
{
    if (w.size() != 2) {
        return;
    }
    m_flashWrite = FlashWrite{};
    m_flashWrite->count = static_cast<std::size_t>(w[1]);
    m_flashWrite->axis = FlashAxis(w[0], m_currentAxis);
}

std::optional<int> SimPiezoController::ReceiveFlashByte(std::uint8_t byte, std::vector<std::uint8_t>& output)
{
    FlashWrite& write = *m_flashWrite;
    const auto& guards = ModelCatalog::kCalibrationGuardBytes;
    if (write.guards < guards.size()) {
        const std::size_t number = ++write.guards;
        if (byte != guards[number - 1] || m_options.flashFault == static_cast<int>(number)) {
            m_flashWrite.reset();  // no echo: the write is abandoned
            return std::nullopt;
        }
        output.push_back(byte);
        if (number == guards.size()) {
            if (m_options.flashFault == 5) {
                m_flashWrite.reset();
                return std::nullopt;
            }
            output.push_back(1);
        }
        return std::nullopt;
    }
    write.bytes.push_back(byte);
    if (write.bytes.size() < write.count) {
        return std::nullopt;
    }
    // Copied out first, because the reset below destroys what `write` refers to.
    const int axis = write.axis;
    // A count below 8 replaces only the head of the record.
    std::copy_n(write.bytes.begin(), std::min<std::size_t>(8, write.bytes.size()), m_flash[axis].begin());
    m_flashWrite.reset();
    return axis;
}
