#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Dialog.h"
#include "probe/PositionerLink.h"

// "SECM Probe Control" of an inchworm stage: three motors moved in clicks, each on a ramp counter
// that the panel follows from the instrument's status bytes (the stage reports no position);
// potentials and current ranges of probe and substrate around a move with the currents shown
// while it runs; the instrument's ADC offset test and a calibration run per axis.
//
// A move's loop pumps at most two messages between status bytes, so Stop, OK, Cancel and the
// read-out timers run inside it; Stop writes the escape byte at once.
class CProbe : public plat::Dialog, public CPositionerLink {
public:
    CProbe();

    // Operations (axis 1 X, 2 Y, 3 Z).
    void PingInstrument();
    void PrepareCell();
    void ReleaseCell();
    // False when the status bytes stopped coming (reported).
    bool MoveAxis(float rate, float travel, int axis);
    void AdcOffsetTest();
    // Range code of sensitivity entry `index`; sets m_sensValue and m_extraGain.
    std::int32_t SensitivityCode(int index);
    void SetRangeCodes(std::int32_t probe, std::int32_t substrate);
    void SetExtraGains(std::int32_t probe, std::int32_t substrate);
    void SetPotentials(float probeE, float substrateE);
    void UpdateReadout();
    void ShowProbeError(int code);

    // What the panel's opener fills in, since the panel never sets it: the calibration edits from
    // the process-wide calibration, ratios of 1, a radius of 1 um and 1e-6 A/V for both currents.
    void FillOpeningValues();
    // After OK: the calibration edits become the process-wide calibration.
    void KeepCalibration() const;

    // Handlers.
    void OnMove(int axis);
    void OnStop();
    void OnZero(int axis);
    void OnCalibrate(int axis);

    std::array<float, 3> m_travel{10.0f, 10.0f, 10.0f};
    std::array<float, 3> m_rate{1.0f, 1.0f, 1.0f};
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    std::array<float, 3> m_calibDistance{};
    std::int32_t m_probeOn = 0;
    std::int32_t m_substrateOn = 0;
    float m_probeRadius = 0.0f;
    float m_ratioX = 0.0f;
    float m_ratioY = 0.0f;
    std::array<float, 3> m_calibClicks{};
    std::int32_t m_step = 0;
    std::int32_t m_ticks = 0;
    std::int32_t m_probeSensIndex = 0;
    std::int32_t m_substrateSensIndex = 0;
    std::int32_t m_extraGain = 0;
    std::array<std::int32_t, 6> m_driveWords{};
    std::array<std::int32_t, 2> m_probeAdcWords{};
    std::array<std::int32_t, 2> m_substrateAdcWords{};
    std::int32_t m_direction = 0;
    std::int32_t m_clickWord = 0;
    std::int32_t m_stepWord = 0;
    std::int32_t m_countUp = 0;
    std::int32_t m_ticksLow = 0;
    std::int32_t m_ticksHigh = 0;
    std::int32_t m_probeDacWord = 0;
    std::int32_t m_substrateDacWord = 0;
    std::array<std::int32_t, 3> m_counterWords{};
    std::int32_t m_probeRangeCode = 0;
    std::int32_t m_substrateRangeCode = 0;
    std::int32_t m_probeExtraGain = 0;
    std::int32_t m_substrateExtraGain = 0;
    std::int32_t m_adcTestResult = 0;
    std::uint32_t m_moveTop = 50000;
    std::uint32_t m_moveSpan = 47000;
    std::array<std::int32_t, 4> m_switchWords{};
    float m_sensValue = 1e-6f;
    float m_probeSens = 1e-6f;
    float m_substrateSens = 1e-6f;
    std::array<float, 3> m_position{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;
    void OnTimer(unsigned timerId) override;

private:
    std::vector<std::int32_t> CommandWords(int code) const;
    void Send(int code);
    void SendSwitch(int code);
    void Sleep(std::uint32_t milliseconds);
    // The "Link Failed." box of the link checks.
    void ShowLinkFailed();
    // Command 6 or 7 with ADC set-up words, then its one-byte answer.
    void SetUpAdc(int code, std::int32_t first, std::int32_t second);
    // Command 14 or 15 and the volts of its reading.
    float ReadAdcVolts(int code);
    void SetProbePotential(float volts);
    // Command 73..75 with the axis's phase, then its one-byte answer.
    void SendPhase(int axis);
    // The next status byte of a move or calibration run, none after 2 s of silence (the escape
    // byte written and the link failure shown).
    std::optional<std::int32_t> NextStatus();
    // Escape byte, one "Link Failed." box, blank current read-outs.
    void ReportSilence();
    // The two readings after status 1 into the process-wide currents; false when they did not come.
    bool TakeCurrents();
    // The two runs of a calibration; false when one ended with an error (reported).
    bool CalibrateReverse(int axis);
    void CalibrateForward(int axis);
};
