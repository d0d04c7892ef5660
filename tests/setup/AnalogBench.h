#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"

// An in-memory analog front end for the hardware-test object, whose handshake the tests supply:
// it takes the command frames that follow, keeps the DAC codes, scales and switch words, answers
// the sums of commands 7 and 9 from its inputs, reads and writes its calibration memory (the
// write behind the guard bytes) and answers the information query. Potential codes mean what the
// run engine's conversion says, (code - 32768) x step, so the test object's setters give the
// opposite sign. With the cell off an internal 1 Mohm runs from E1 to current channel 1; the
// connect words put an external 1 kohm on each channel; the potential input reads half of E1.
class AnalogBench : public plat::FakeSerialDevice {
public:
    // Misbehaviour of a calibration-memory write.
    struct WriteFaults {
        int wrongEcho = 0;    // guard byte 1..4 echoed wrong
        int missingEcho = 0;  // guard byte 1..4 not echoed
        bool noReady = false;
        bool noConfirm = false;
    };

    AnalogBench() { Open(1, 19200); memory.fill(0xFF); }

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        for (const std::uint8_t byte : bytes) {
            Take(byte);
        }
        return FakeSerialDevice::Write(bytes, timeoutMs);
    }

    // Puts a little-endian value into the calibration memory.
    void Store(std::size_t address, std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i) {
            memory.at(address + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

    // A calibrated instrument: mid-scale DAC codes, no ADC offsets, unit gains, and these
    // sensitivity words (channel 1 at 1e-2 and 1e-3 A/V, then channel 2).
    void StoreCalibration(std::array<int, 4> sensitivityWords)
    {
        for (std::size_t k = 0; k < 6; ++k) {
            Store(2 * k, k == 4 ? 0 : 32768, 2);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            Store(16 + 2 * k, static_cast<std::uint64_t>(sensitivityWords[k]), 2);
        }
        const double adc[] = {0.0, 0.0, 0.0, 2.0, 1.0};
        for (std::size_t k = 0; k < 5; ++k) {
            const auto code = static_cast<std::uint64_t>(std::llround(32768.0 + adc[k] * 32768.0 / 2.5));
            Store(32 + 4 * k, code * 20000u, 4);
        }
    }

    static double DacVolts(int code) { return (code - 32768) * (5.0 / 32768.0); }
    static double VoltsPerAmp(int index) { return std::pow(10.0, index + 2); }

    double Channel1Volts() const
    {
        const double amps = DacVolts(e1Code) / (cellConnect ? 1e3 : 1e6);
        return amps * VoltsPerAmp(sens1) * scaleGain1[Index(sens1)] * gains[0] + offsets[0] + scaleOffset1[Index(sens1)];
    }
    double Channel2Volts() const
    {
        const double amps = secondCellConnect ? DacVolts(e2Code) / 1e3 : 0.0;
        return amps * VoltsPerAmp(sens2) * scaleGain2[Index(sens2)] * gains[1] + offsets[1] + scaleOffset2[Index(sens2)];
    }
    double PotentialVolts() const { return DacVolts(e1Code) / 2.0 * gains[2] + offsets[2]; }

    // Analog model.
    std::array<double, 3> offsets{};            // current channel 1, current channel 2, potential
    std::array<double, 3> gains{1.0, 1.0, 1.0};
    std::array<double, 8> scaleGain1{1, 1, 1, 1, 1, 1, 1, 1};  // per sensitivity index
    std::array<double, 8> scaleGain2{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, 8> scaleOffset1{};
    std::array<double, 8> scaleOffset2{};
    // Information reply: version word and date digits (values 0..9).
    int romVersion = 1234;
    std::array<std::uint8_t, 6> dateDigits{0, 8, 0, 3, 0, 7};
    bool silent = false;
    WriteFaults faults;

    // State as the frames set it.
    std::array<std::uint8_t, 64> memory{};
    int e1Code = 32768, e2Code = 32768, rdeCode = 0;
    int sens1 = 0, sens2 = 0;
    int cellConnect = 0, secondCellConnect = 0;
    std::vector<int> codes;  // every command code taken, in order
    int memoryWrites = 0;

private:
    static std::size_t Index(int sens) { return static_cast<std::size_t>(std::clamp(sens, 0, 7)); }

    void Reply(std::initializer_list<std::uint8_t> bytes)
    {
        if (!silent) {
            QueueInput(bytes);
        }
    }
    void ReplySum(double volts, int samples)
    {
        const double code = std::clamp(std::round(32768.0 + volts * 32768.0 / 2.5), 0.0, 65535.0);
        const auto sum = static_cast<std::uint32_t>(code * samples);
        Reply({static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum >> 16),
               static_cast<std::uint8_t>(sum >> 24)});
    }

    void Take(std::uint8_t byte)
    {
        if (m_guard >= 0) {
            TakeWriteByte(byte);
            return;
        }
        m_pending.push_back(byte);
        if (m_pending.size() % 2 != 0) {
            return;
        }
        std::vector<int> words;
        for (std::size_t i = 0; i + 1 < m_pending.size(); i += 2) {
            words.push_back(m_pending[i] + 256 * m_pending[i + 1]);
        }
        if (words.size() < 2 || words.size() < 2 + static_cast<std::size_t>(words[1])) {
            return;
        }
        m_pending.clear();
        OnFrame(words[0], std::vector<int>(words.begin() + 2, words.end()));
    }

    void OnFrame(int code, const std::vector<int>& w)
    {
        codes.push_back(code);
        const auto word = [&w](std::size_t k) { return k < w.size() ? w[k] : 0; };
        switch (code) {
        case 0: sens1 = word(0); break;
        case 3: e1Code = word(0); break;
        case 4: e2Code = word(0); break;
        case 5: sens2 = word(0); break;
        case 8: rdeCode = word(0); break;
        case 7: ReplySum(Channel1Volts(), word(0)); break;
        case 9: ReplySum(word(0) == 1 ? PotentialVolts() : Channel2Volts(), word(1)); break;
        case 91: cellConnect = word(0); break;
        case 94: secondCellConnect = word(0); break;
        case 62: ReplyInformation(); break;
        case 112:
            for (int k = 0; k < word(1); ++k) {
                const std::size_t at = static_cast<std::size_t>(word(0) + k);
                Reply({at < memory.size() ? memory[at] : std::uint8_t{0xFF}});
            }
            break;
        case 111:
            m_guard = 0;
            m_writeAddress = word(0);
            m_writeCount = word(1);
            m_data.clear();
            break;
        default: break;
        }
    }

    void TakeWriteByte(std::uint8_t byte)
    {
        if (m_guard < 4) {
            const int number = ++m_guard;
            if (faults.missingEcho == number) {
                m_guard = -1;
            } else if (faults.wrongEcho == number) {
                Reply({static_cast<std::uint8_t>(byte ^ 0xFF)});
                m_guard = -1;
            } else {
                Reply({byte});
                if (number == 4 && !faults.noReady) {
                    Reply({ModelCatalog::kCalibrationReadyByte});
                }
            }
            return;
        }
        m_data.push_back(byte);
        if (static_cast<int>(m_data.size()) < m_writeCount) {
            return;
        }
        m_guard = -1;
        for (std::size_t k = 0; k < m_data.size(); ++k) {
            memory.at(static_cast<std::size_t>(m_writeAddress) + k) = m_data[k];
        }
        ++memoryWrites;
        if (!faults.noConfirm) {
            Reply({ModelCatalog::kCalibrationReadyByte});
        }
    }

    void ReplyInformation()
    {
        for (int i = 0; i < 16; ++i) {
            Reply({static_cast<std::uint8_t>('A' + i)});
        }
        Reply({static_cast<std::uint8_t>(romVersion >> 8), static_cast<std::uint8_t>(romVersion & 0xFF)});
        for (const std::uint8_t digit : dateDigits) {
            Reply({digit});
        }
        Reply({0, 0});
    }

    std::vector<std::uint8_t> m_pending;
    int m_guard = -1;  // guard bytes taken in a write, -1 outside one
    int m_writeAddress = 0;
    int m_writeCount = 0;
    std::vector<std::uint8_t> m_data;
};
