#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Dialog.h"

class CIzDoc;

// Analysis > Special Analysis: the corrosion rate of one segment of a Tafel sweep. It finds the
// equilibrium potential, the linear polarization resistance around it and straight Tafel lines
// (log10 |i| against E) in a cathodic and an anodic window, and from them the corrosion current
// and three rates. Fit shifts the windows until the two lines meet at the equilibrium potential.
class CCorr : public plat::Dialog {
public:
    // An index range of the data, both ends inclusive.
    struct IndexRange {
        std::int32_t first = 0;
        std::int32_t last = 0;
    };

    CCorr();

    // Filled from the document (command), and the results stored back after OK.
    void TakeFrom(const CIzDoc& doc);
    void StoreTo(CIzDoc& doc) const;

    void OnSegmentChange();
    void OnDefaultSetting();
    void OnCalculate();
    void OnFit();
    // Fit modes: 0 the current, 1 log10 of its magnitude.
    bool Calculate();
    void DefaultRanges();
    void SegmentRange();
    void FitIndexRange(std::int32_t first, std::int32_t last, int mode);
    void FitPotentialWindow(float upper, float lower, int mode);
    // The three rates from the corrosion current, area, density, formula weight and electrons.
    void ComputeRates();

    // Fields.
    std::int32_t m_segment = 0;
    float m_eqPotential = 0.0f;
    float m_tafelRange = 0.06f;
    float m_cathFrom = 0.0f;
    float m_cathTo = 0.0f;
    float m_anodFrom = 0.0f;
    float m_anodTo = 0.0f;
    float m_area = 0.0f;
    float m_formulaWeight = 0.0f;
    float m_electrons = 0.0f;
    float m_density = 0.0f;
    std::int32_t m_fixCathodic = 0;
    std::int32_t m_fixAnodic = 0;
    float m_cathSlope = 0.0f;
    float m_anodSlope = 0.0f;
    float m_cathIntercept = 0.0f;
    float m_anodIntercept = 0.0f;
    float m_polarizationR = 0.0f;
    float m_corrCurrent = 0.0f;
    float m_rateMilPerYear = 0.0f;
    float m_rateAngPerMin = 0.0f;
    float m_rateGramPerHour = 0.0f;

    // The data and the state of the fits.
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    std::int32_t m_pointCount = 0;
    std::int32_t m_segmentCount = 0;
    std::int32_t m_segFrom = 0;
    std::int32_t m_segTo = 0;
    std::int32_t m_zeroIndex = 0;
    IndexRange m_cathFit;
    IndexRange m_anodFit;
    IndexRange m_lastFit;
    float m_cathRawSlope = 0.0f;
    float m_anodRawSlope = 0.0f;
    float m_fitSlope = 0.0f;
    float m_fitIntercept = 0.0f;
    float m_fitCorrelation = 0.0f;
    bool m_cathUnusable = false;
    bool m_anodUnusable = false;
    std::vector<float> m_x;  // potential
    std::vector<float> m_y;  // current

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;

private:
    struct Window {
        float lower = 0.0f;
        float upper = 0.0f;
    };
    enum class WindowLimit { None, Low, High };

    float X(std::int32_t index) const;
    float Y(std::int32_t index) const;
    void SetHighLow();
    void ClampBoundsInside();
    // The point of smallest |current| in the segment; updates m_zeroIndex.
    float ZeroCurrentPotential();
    // The first index of the segment where the current changes sign, or -1.
    std::int32_t ZeroCrossing() const;
    IndexRange LocateWindow(float upper, float lower) const;
    // Fits the window in mode 1 and gives its line's log10 current at e0.
    float LineAt(const Window& window, float e0);
    bool StartWindows(float e0, Window& cath, Window& anod) const;
    bool ShiftSearch(Window& moving, bool cathodic, WindowLimit limit, float e0, std::array<float, 2>& lines,
                     bool& below);
    void FitTafelWindow(bool cathodic, const char* format);
    bool WindowsUsable();
    float FitPolarizationResistance();
    void ShowValue(int id, const char* format, float value);
    void ShowError(int code) const;
};
