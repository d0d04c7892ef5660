#pragma once

#include <array>
#include <cstdint>

#include "link/ComPort.h"

// One accessory command outside a run (purge, stir, mercury drop, cell, step functions), built on
// the caller's stack. The caller copies the model number and the stir-line level in, calls one
// operation and tests m_linkOk ("Link Failed." when it is 0).
class CCellCmd {
public:
    static constexpr std::int32_t kHandshakeRetries = 10;
    static constexpr std::int32_t kRetryPauseMs = 200;
    static constexpr std::uint32_t kTickMs = 55;
    static constexpr std::size_t kWordCount = 37;

    CCellCmd();

    // Handshake with retries, then the command frame; m_linkOk tells whether it went out.
    void SendCommand(std::uint32_t code);
    void WriteWord(std::int32_t value);

    void PurgeOn();
    void PurgeOff();
    void StirOn();
    void StirOff();
    void CollectDrop();
    void CellOn();
    void CellOff();
    void CellSwitchOff();
    void CellSwitchOn();
    void SetRotationFlag();
    void ClearRotationFlag();
    // Hands the step sequence of the step-function fields to the instrument (command 66).
    void StartStepFunctions();
    // Stops the step functions and sets both potentials to 0 V.
    void StopAndZero();
    // Kept empty: commands 4 and 36 carry what m_word[1] and m_word[2] hold.
    void SetCellPotential(float volts);
    // Instrument version: the reply byte + 2, or 1 (no reply, or 255); 0 when the link failed.
    std::int32_t QueryVersion();
    // Range code of a current into m_word[32]; returns the current scaled to that range.
    float ChooseRange(float current);
    float ReadDifferentialVoltage();
    float ReadAveragedVoltage();
    float ReadScaledVoltage();

    // Busy-waits n ticks of 55 ms (no message pumping).
    void WaitTicks(std::uint32_t ticks);
    void SleepPumping(std::int32_t milliseconds);
    void PumpMessages();
    void SleepMs(float milliseconds);

    std::int32_t m_linkOk = 0;
    std::int32_t m_stirLineLevel = 0;
    std::int32_t m_modelNumber;
    CComPort m_link;
    std::array<std::int32_t, kWordCount> m_word{};

    // Parameter fields filled by callers.
    float m_cellOnPotential = 0.0f;
    // Step functions: potentials in V (currents in A when galvanostatic), times in s.
    float m_stepStartValue = 0.0f;
    float m_stepDuration = 0.0f;
    float m_stepValue1 = 0.0f;
    float m_stepTime1 = 0.0f;
    float m_stepValue2 = 0.0f;
    float m_stepTime2 = 0.0f;
    float m_stepSegments = 0.0f;
    std::int32_t m_stepGalvanostatic = 0;

private:
    void WriteFrameWords(std::uint32_t code);
};
