#pragma once

#include <array>

// The settings and results of the numeric engine with their start values: the members that
// callers copy in before an operation and read after it. Init puts them all back to these values.
struct CDataEngineState {
    static constexpr int kPeakRows = 17;
    static constexpr int kMaxPeaks = 30;
    static constexpr int kFootIndexes = 30;
    static constexpr int kCoefficients = 31;

    // Settings.
    int m_cathodicPositive = 1;  // current-sign convention; with the polarity choice decides maxima or minima
    int m_technique = 0;
    int m_count = 0;  // transform length left by the spectrum; point count of MathOperation
    int m_fitPoints = 0;
    int m_order = 0;     // derivative order of the least-squares convolution (0 smooths)
    int m_lsPoints = 5;  // window of the least-squares convolution, odd
    int m_smoothMethod = 0;
    int m_smoothPoints = 7;
    int m_derivPoints = 7;
    int m_derivOrder = 1;
    int m_semiIntegral = 0;  // 0 semi-derivative, 1 semi-integral
    int m_ftXAxis = 0;  // spectrum X: 0 component number, 1 frequency in 1/s, 2 in 1/V
    int m_ftLog = 0;
    int m_ftPart = 0;   // spectrum Y: 0 magnitude, 1 real part, 2 imaginary part
    int m_peakShape = 0;  // 0 Gaussian, 1 Diffusive (left tangent), 2 Sigmoidal (wave)
    int m_peakPolarity = 1;
    int m_lineFrequency = 60;
    int m_notch2nd = 0;
    int m_notch3rd = 0;
    float m_peakPolarityF = 0.0f;
    float m_scanRate = 0.1f;
    float m_interval = 0.001f;  // X step between points, or the time step where the caller converted it
    float m_stepPeriod = 0.1f;
    float m_minHeight = 1e-9f;
    float m_minWidth = 0.5f;
    float m_maxWidth = 100.0f;
    float m_operand = 0.0f;
    float m_cutoff = 30.0f;  // FFT smoothing cut-off in 1/s or 1/V
    float m_notchHalfWidth = 10.0f;

    // Results.
    float m_slope = 0.0f;
    float m_intercept = 0.0f;
    float m_correlation = 0.0f;
    int m_peakDown = 0;  // 1 when the last search looked for minima
    int m_peakCount = 0;
    int m_peakIndex = 0;
    int m_halfLeftIndex = 0;
    int m_halfRightIndex = 0;
    int m_leftFoot = 0;
    int m_rightFoot = 0;
    int m_waveLeft = 0;
    int m_waveRight = 0;
    std::array<int, kFootIndexes> m_leftFootIndex{};
    std::array<int, kFootIndexes> m_rightFootIndex{};
    float m_height = 0.0f;
    float m_halfValue = 0.0f;
    float m_area = 0.0f;
    float m_waveBase = 0.0f;
    float m_footX1 = 0.0f;
    float m_footY1 = 0.0f;
    float m_footX2 = 0.0f;
    float m_footY2 = 0.0f;
    float m_tangentX1 = 0.0f;
    float m_tangentY1 = 0.0f;
    float m_tangentX2 = 0.0f;
    float m_tangentY2 = 0.0f;
    // m_peaks[row][peak]: 17 values for each of 30 peaks.
    std::array<std::array<float, kMaxPeaks>, kPeakRows> m_peaks{};
    std::array<double, kCoefficients> m_coeffs{};
};
