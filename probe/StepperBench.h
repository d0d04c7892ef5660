#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Dialog.h"
#include "probe/PositionerLink.h"
#include "probe/StepperBenchVariant.h"

// A bench panel of the stage's stepper-motor driver: moves one axis by a distance at a speed or
// in increments at a step frequency, drives it to its zero end, reads its position, runs a cycle
// test over the three axes and chooses the stage type the stepper stage panels use; it also sets
// the driver's eight DACs, calibrates and stores their gains and offsets, and downloads the
// driver's waveform table at 115200 baud. The two panels differ only in their variant.
//
// A move's wait pumps messages, so handlers run inside it; m_moving makes all but Stop refuse.
// The DAC, calibration and waveform handlers run to their end without pumping.
class CStepperBench : public plat::Dialog, public CPositionerLink {
public:
    explicit CStepperBench(const StepperBenchVariant& variant, const plat::DialogTemplate& dialogTemplate);

    // Handlers of the moves.
    void OnMove();
    void OnHome();
    void OnReadPosition();
    void OnStageType(int type);
    void OnCycle();
    void OnStop();
    // Handlers of the DACs, their calibration and the waveform table.
    void OnSetDacs();
    void OnReadCalibration();
    void OnWriteCalibration();
    void OnGenerateWaveform();
    void OnDac78Point(int point);  // 0 high, 1 low, 2 offset point, 3 operating
    void OnDac78WriteGain();
    void OnDac78WriteOffset();
    void OnDacPoint(int point);  // 0 high, 1 low, 2 middle
    void OnDacWriteGain();
    void OnDacWriteOffset();
    void OnAdjustOffset();

    // Changes the shared port's speed in place (9600, 19200 or 115200 baud); error 8 and false
    // when the port is not open or refuses it.
    bool SetBaudRate(int baud);

    float m_travel;
    float m_frequency = 10000.0f;
    float m_increment = 0.02f;
    float m_speed = 200.0f;
    std::int32_t m_controlMode = 1;
    float m_position = 0.0f;
    float m_amplitude;
    std::array<float, 8> m_dac;
    std::array<float, 8> m_gain{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 8> m_offset{};
    std::int32_t m_waveform;
    float m_dacLowReading;
    float m_dac78LowReading;
    float m_dacMidReading;
    float m_dac78HighReading;
    float m_dac78OffsetReading;
    float m_amp1;
    float m_amp2;
    float m_dacHighReading;
    std::int32_t m_dacSelect = 0;
    std::int32_t m_dac78Select = 0;
    float m_cycleSpeed;
    std::int32_t m_cycles = 10;
    std::int32_t m_stageTypeSel = 0;
    std::int32_t m_motor = 0;
    // 1 from the start of a cycle test; 0 when its last move ended with status 33.
    std::int32_t m_cycleOk = 0;
    std::int32_t m_flagDirection = 1;
    std::int32_t m_flagBit1 = 1;
    std::int32_t m_flagBit2 = 0;
    std::int32_t m_flagBit3 = 1;
    std::int32_t m_calibBytes = 48;
    std::int32_t m_tableBytes = 0;
    std::int32_t m_timerReload = 0;
    std::int32_t m_prescaler = 0;
    std::int32_t m_divider = 0;
    std::int32_t m_distanceLo = 0;
    std::int32_t m_distanceHi = 0;
    std::int32_t m_speedLo = 0;
    std::int32_t m_speedHi = 0;
    std::int32_t m_flags = 0;
    std::array<std::int32_t, 8> m_dacWord{};
    std::array<std::int32_t, 8> m_gainWord{32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768};
    std::array<std::int32_t, 8> m_offsetWord{};
    std::array<std::int32_t, 8> m_auxWord{32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768};
    const float m_motorVoltage;
    const float m_dacReference;
    float m_maxSpeed;
    // Stored by the driver beside each gain and offset; written back as last read, never shown.
    std::array<float, 8> m_auxGain{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // The driver's commands.
    enum Command {
        kWaveformTable = 130,
        kHome = 131,
        kIncrementMove = 132,
        kSpeedMove = 133,
        kReadPosition = 134,
        kReadCalibration = 135,
        kWriteCalibration = 136,
        kSetDacs = 140,
    };

    // Frames a command of the panel with its data words.
    void SendCommand(int code);
    std::vector<std::int32_t> CommandWords(int code) const;
    void ShowError(int code);
    void Sleep(std::uint32_t milliseconds);
    // Takes the controls in and refuses while a move runs; true when the handler may go on.
    bool TakeControlsIn();
    void ComposeMoveFlags();
    void SetStepPeriod(float periodSeconds);
    void SetMoveWords(std::int32_t distanceCount, std::int32_t speedCount);
    // The wait for a move's status byte; none after Stop (the escape byte went out) or on a
    // hung-up line (reported).
    std::optional<int> AwaitStatus();
    void CycleMove(int axis, double distanceUm);
    // One leg of the cycle test over X, Y and Z; false when the test ends.
    bool CycleLeg(double distanceUm, bool firstLeg);

    void SendByte(int byte);
    // Two bytes, low first, within the link's read limit each; none on expiry.
    std::optional<std::int32_t> ReadWord();
    // The guarded exchange after a block command, then `words`; true when it got through.
    bool SendBlock(const std::vector<std::int32_t>& words);
    // The driver's status byte after a block, within 10000 ms.
    int ReadBlockStatus();
    void ShowCalibration();
    void ShowInformation(const char* text);

    const StepperBenchVariant& m_variant;
};
