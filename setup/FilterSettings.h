#pragma once

#include <array>
#include <cstdint>

// Chooses the low-pass filter of each current converter from the technique, its timing and the
// sensitivity scale. Filter index 1..8 (1 = none, 2 fastest .. 8 slowest); filter code 0..6 is the
// capacitor step the instrument is given: code = index + 3 - sensitivity index.
class CFilterSettings {
public:
    CFilterSettings() = default;

    void LatchSelections();

    int BaseFilterIndex() const;
    int AutoFilterIndex1();
    int AutoFilterIndex2();
    int ClampFilterIndex1();
    int ClampFilterIndex2();

    // Used by the filter dialogs of the other series.
    int PotentialFilterIndex() const;
    int SecondSignalFilterIndex() const;
    int AutoFilterIndex3();
    int ClampFilterIndex3();
    int FourStepFilterIndex() const;

    int TimeScaleDecade() const;
    int HalfStepAutoIndex();
    int HalfStepClampIndex();

    std::int32_t m_autoSens = 0;
    std::int32_t m_pacOption = 0;
    std::int32_t m_technique = 0;
    std::int32_t m_sensIndex = 0;
    std::int32_t m_sens2Index = 0;
    std::int32_t m_sisecmModeA = 0;
    std::int32_t m_sisecmModeB = 0;
    std::int32_t m_manualFilter1 = 0;
    std::int32_t m_manualFilter2 = 0;
    std::int32_t m_manualFilter3 = 0;
    std::int32_t m_filterCode = 0;
    std::int32_t m_filterCode3 = 0;
    std::int32_t m_filterMode = 0;
    std::int32_t m_latchedSens1 = 0;
    std::int32_t m_latchedSens2 = 0;
    float m_scanRate = 0.1f;
    float m_scanRateB = 0.1f;
    float m_pulseWidth = 0.05f;
    float m_pulseWidthB = 0.05f;
    float m_sampleWidth = 0.0167f;
    float m_pulsePeriod = 0.2f;
    float m_frequency = 50.0f;
    float m_sampleIntervalUsed = 0.1f;
    float m_sampleIntervalUsedB = 0.1f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 400.0f;
    float m_probeSampleTime = 0.01f;
    std::array<float, 6> m_levelT{};

private:
    // Index of a sweep: 8 - ceilDecade(factor x rate); 1 for a rate that is not usable.
    static int SweepRule(double factor, float rate, int top = 8);
    // Index of a time base: decade(time / unit); 1 for a time that is not usable.
    static int TimeRule(double time, float unit);
    float PulseTrainTime18() const;
    float PulseTrainTime20() const;
    int ConverterIndex1() const;
    int ConverterIndex2() const;
    int ConverterIndex3() const;
    // Limits index r by what sensitivity s allows and stores the code; returns the limited index.
    static int ApplyCodeRule(int r, int s, std::int32_t& code);
    static int HalfStepResult(int c, int sensIndex, std::int32_t& code);
};
