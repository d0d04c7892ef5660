/*
 * Works out a corrosion current from one segment of a potential sweep by fitting straight lines to
 * parts of it. TakeFrom copies the data and settings in, the handlers work on those copies, and
 * StoreTo writes the results back. The Calculate, Fit and OK handlers all lead to Calculate, which
 * reads the controls, checks the windows, fits them and derives the rates. Every fit leaves its
 * result in the shared m_fitSlope and m_fitIntercept, so a caller must take them before the next
 * fit. SetHighLow and SegmentRange have to run before windows are checked or located.
 */
#include "dataproc/Corr.h"

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "dataproc/AnalysisSettingsFile.h"
#include "dataproc/DataEngine.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "res/AnalysisTemplates.h"

namespace {

using Field = plat::DialogField<CCorr>;

// The entries without limits are the ones the calculation fills in. The lower limit of 0.02 V on
// the Tafel range keeps a full default window above kMinWindowWidth.
const Field kCorrFields[] = {
    Field::Selection<&CCorr::m_segment>(kIdcCorrSegment),
    Field::Real<&CCorr::m_eqPotential>(kIdcCorrEqPotential, -10, 10),
    Field::Real<&CCorr::m_tafelRange>(kIdcCorrTafelRange, 0.02, 0.15),
    Field::Real<&CCorr::m_cathFrom>(kIdcCorrCathFrom, -10, 10),
    Field::Real<&CCorr::m_cathTo>(kIdcCorrCathTo, -10, 10),
    Field::Real<&CCorr::m_anodFrom>(kIdcCorrAnodFrom, -10, 10),
    Field::Real<&CCorr::m_anodTo>(kIdcCorrAnodTo, -10, 10),
    Field::Real<&CCorr::m_area>(kIdcCorrArea, 0, 10000),
    Field::Real<&CCorr::m_formulaWeight>(kIdcCorrFormulaWeight, 0, 1000000),
    Field::Real<&CCorr::m_electrons>(kIdcCorrElectrons, 0, 5),
    Field::Real<&CCorr::m_density>(kIdcCorrDensity, 0, 22),
    Field::Check<&CCorr::m_fixCathodic>(kIdcCorrFixCathodic),
    Field::Check<&CCorr::m_fixAnodic>(kIdcCorrFixAnodic),
    Field::Real<&CCorr::m_cathSlope>(kIdcCorrCathSlope),
    Field::Real<&CCorr::m_anodSlope>(kIdcCorrAnodSlope),
    Field::Real<&CCorr::m_cathIntercept>(kIdcCorrCathIntercept),
    Field::Real<&CCorr::m_anodIntercept>(kIdcCorrAnodIntercept),
    Field::Real<&CCorr::m_polarizationR>(kIdcCorrPolarizationR),
    Field::Real<&CCorr::m_corrCurrent>(kIdcCorrCurrent),
    Field::Real<&CCorr::m_rateMilPerYear>(kIdcCorrRateMil),
    Field::Real<&CCorr::m_rateAngPerMin>(kIdcCorrRateAng),
    Field::Real<&CCorr::m_rateGramPerHour>(kIdcCorrRateGram),
};

using Command = plat::DialogCommand<CCorr>;
const Command kCorrCommands[] = {
    {kIdcCorrSegment, plat::Notification::SelectionChanged, &CCorr::OnSegmentChange},
    {kIdcCorrDefault, plat::Notification::Clicked, &CCorr::OnDefaultSetting},
    {kIdcCorrCalculate, plat::Notification::Clicked, &CCorr::OnCalculate},
    {kIdcCorrFit, plat::Notification::Clicked, &CCorr::OnFit},
};

// Where each value lives in the document's m_corrosionValues.
struct StoredValue {
    float CCorr::*member;
    std::size_t index;
};
// TakeFrom and StoreTo both walk this table, so changing an index changes where a value is looked
// for in a document that already holds results. The area and the two fix flags are not here; they
// have their own members in the document.
constexpr StoredValue kStoredValues[] = {
    {&CCorr::m_density, 0},        {&CCorr::m_formulaWeight, 1},   {&CCorr::m_electrons, 2},
    {&CCorr::m_eqPotential, 3},    {&CCorr::m_anodTo, 4},          {&CCorr::m_cathTo, 5},
    {&CCorr::m_anodFrom, 6},       {&CCorr::m_cathFrom, 7},        {&CCorr::m_tafelRange, 8},
    {&CCorr::m_anodSlope, 9},      {&CCorr::m_cathSlope, 10},      {&CCorr::m_anodRawSlope, 11},
    {&CCorr::m_cathRawSlope, 12},  {&CCorr::m_polarizationR, 13},  {&CCorr::m_corrCurrent, 14},
    {&CCorr::m_rateAngPerMin, 15}, {&CCorr::m_rateMilPerYear, 16}, {&CCorr::m_rateGramPerHour, 17},
    {&CCorr::m_anodIntercept, 18}, {&CCorr::m_cathIntercept, 19},
};

// These codes index the text table in ShowError, so both must keep the same order.
constexpr int kMsgEquilibriumOutside = 1;
constexpr int kMsgNoCathodicRoom = 2;
constexpr int kMsgNoAnodicRoom = 3;
constexpr int kMsgNoZeroCurrent = 4;
constexpr int kMsgOneSegment = 5;

constexpr float kFaraday = 96484.0f;
constexpr double kWindowOffset = 0.06;    // V between the equilibrium potential and a Tafel window
// Exceeds kWindowOffset by 0.03 V, so a default window cut off at the end of the data is still
// wider than that.
constexpr double kWindowRoom = 0.09;      // V of data beyond the equilibrium potential for a default window
// Messages 2 and 3 quote this as 80 mV, so the texts must change with it.
constexpr double kFitRoom = 0.08;         // V of data beyond the equilibrium potential for Fit
constexpr double kBoundMargin = 0.002;    // V kept between a window bound and the data's ends
constexpr double kPolarizationHalf = 0.01;
constexpr double kMinWindowWidth = 0.01;
constexpr double kFirstShift = 0.05;
constexpr double kLastShift = 0.002;

// Potentials between -0.00051 and 0 show as 0.
float ZeroNearZero(float e)
{
    // Without this a potential of -0.0004 would be shown by "%.3f" as "-0.000".
    return (e > -0.00051f && e < 0.0f) ? 0.0f : e;
}

// Whole millivolts, rounded toward zero after a nudge of a thousandth of a millivolt.
float SnapToMillivolt(float v)
{
    // The nudge makes up for binary rounding: 0.06f divided by 0.001 is slightly under 60 and
    // would truncate to 59, but with 0.001 added it gives 60. A real fraction is still dropped, so
    // 0.0608 also becomes 0.060.
    const double m = v >= 0.0f ? std::trunc(v / 0.001 + 0.001) : std::trunc(v / 0.001 - 0.001);
    return static_cast<float>(m / 1000.0);
}

}  // namespace

// m_y takes its size from m_x, which works because m_x is declared first in the class.
CCorr::CCorr() : plat::Dialog(CorrTemplate()), m_x(static_cast<std::size_t>(g_maxPoints)), m_y(m_x.size())
{
}

void CCorr::TakeFrom(const CIzDoc& doc)
{
    m_segment = doc.m_corrosionMode;
    m_initE = doc.m_dataParams.initE;
    m_finalE = doc.m_dataParams.finalE;
    m_sampleInterval = doc.m_dataParams.sampleIntervalUsed;
    // Limited by both this dialog's buffer and the document's potentials, so that copying them
    // neither writes past the one nor reads past the other.
    m_pointCount = std::clamp<std::int32_t>(doc.m_params.pointCount, 0, static_cast<std::int32_t>(
                                                                            std::min(m_x.size(), doc.m_xRaw.size())));
    m_segmentCount = plat::SaturateToInt(doc.m_params.segments);
    for (const StoredValue& stored : kStoredValues) this->*stored.member = doc.m_corrosionValues[stored.index];
    m_area = doc.m_params.electrodeArea;
    m_fixAnodic = doc.m_corrFixAnodic;
    m_fixCathodic = doc.m_corrFixCathodic;
    std::copy_n(doc.m_xRaw.begin(), m_pointCount, m_x.begin());
    std::copy_n(doc.m_yRaw.begin(), m_pointCount, m_y.begin());
}

void CCorr::StoreTo(CIzDoc& doc) const
{
    doc.m_corrosionMode = m_segment;
    for (const StoredValue& stored : kStoredValues) doc.m_corrosionValues[stored.index] = this->*stored.member;
    doc.m_params.electrodeArea = m_area;
    doc.m_corrFixAnodic = m_fixAnodic;
    doc.m_corrFixCathodic = m_fixCathodic;
    // The order is fixed by position: cathodic first and last index, anodic first and last index,
    // then the zero-current index.
    doc.m_corrosionOptions = {m_cathFit.first, m_cathFit.last, m_anodFit.first, m_anodFit.last, m_zeroIndex};
}

bool CCorr::OnInitDialog()
{
    AddItem(kIdcCorrSegment, "1");
    AddItem(kIdcCorrSegment, "2");
    plat::Dialog::OnInitDialog();
    SetHighLow();
    SegmentRange();
    // All five being exactly zero is taken to mean that no windows have been set yet. Otherwise
    // the values from the document are kept as they are.
    if (m_eqPotential == 0.0f && m_cathFrom == 0.0f && m_cathTo == 0.0f && m_anodFrom == 0.0f && m_anodTo == 0.0f) {
        DefaultRanges();
    }
    return true;
}

void CCorr::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kCorrFields);
}

bool CCorr::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kCorrCommands, id, notification);
}

float CCorr::X(std::int32_t index) const
{
    // Returning 0 outside the data lets callers probe without checking: LocateWindow reads up to
    // two points past m_segFrom, and ZeroCurrentPotential reads m_segFrom even when the segment is
    // empty.
    return index >= 0 && index < m_pointCount ? m_x[static_cast<std::size_t>(index)] : 0.0f;
}

float CCorr::Y(std::int32_t index) const
{
    return index >= 0 && index < m_pointCount ? m_y[static_cast<std::size_t>(index)] : 0.0f;
}

void CCorr::SetHighLow()
{
    m_highE = std::max(m_initE, m_finalE);
    m_lowE = std::min(m_initE, m_finalE);
}

// Both ends are bounded by the point count: a header whose potentials and interval promise more
// points than the data hold must not lead the fits past them.
void CCorr::SegmentRange()
{
    const double perSegment = std::fabs(m_finalE - m_initE) / std::fabs(m_sampleInterval);
    // A sweep from 0.2 V to -0.6 V in 0.001 V steps has about 800 points per segment, so the first
    // segment covers roughly 0 to 800 and the second 800 to 1600.
    const int first = m_segment == 0 ? 0 : plat::SaturateToInt(perSegment);
    const int last = plat::SaturateToInt(perSegment * (m_segment == 0 ? 1 : 2));
    m_segFrom = std::min(first, m_pointCount);
    // m_segTo is used as an exclusive end, which is why it may equal the point count. Clamping
    // from m_segFrom upward keeps the range from running backwards; at worst it is empty.
    m_segTo = std::clamp(last, m_segFrom, m_pointCount);
}

void CCorr::ClampBoundsInside()
{
    const float low = static_cast<float>(m_lowE + kBoundMargin);
    const float high = static_cast<float>(m_highE - kBoundMargin);
    // With the data starting at -0.6 V, a bound of -0.6 becomes -0.598. Only the members change
    // here; the controls keep their text.
    for (float* bound : {&m_cathFrom, &m_cathTo, &m_anodFrom, &m_anodTo}) {
        *bound = std::max(low, std::min(high, *bound));
    }
}

float CCorr::ZeroCurrentPotential()
{
    float smallest = std::fabs(Y(m_segFrom));
    std::int32_t taken = m_segFrom;
    for (std::int32_t i = m_segFrom + 1; i < m_segTo; ++i) {
        // The strict comparison keeps the earliest point when several share the smallest
        // magnitude.
        if (std::fabs(Y(i)) < smallest) {
            smallest = std::fabs(Y(i));
            taken = i;
            m_zeroIndex = i;
        }
    }
    return ZeroNearZero(X(taken));
}

std::int32_t CCorr::ZeroCrossing() const
{
    // Stops at m_segTo - 2 so that the pair i and i + 1 stays inside the segment.
    for (std::int32_t i = m_segFrom; i <= m_segTo - 2; ++i) {
        const float a = Y(i);
        const float b = Y(i + 1);
        // A current of exactly zero on either side counts as a crossing, so a curve that only
        // touches zero is accepted too.
        if ((a >= 0.0f && b <= 0.0f) || (a <= 0.0f && b >= 0.0f)) return i;
    }
    return -1;
}

void CCorr::ShowValue(int id, const char* format, float value)
{
    SetText(id, plat::Format(format, static_cast<double>(value)));
}

void CCorr::ShowError(int code) const
{
    static const char* const kTexts[] = {
        "",
        "Equilibrium Potential is out of potential range.",
        "Potential at least 80 mV more negative than equilibrium potential is required for fitting.",
        "Potential at least 80 mV more positive than equilibrium potential is required for fitting.",
        "Potential at zero current not found.",
        "Only 1 segment data is available.",
    };
    ShowAnalysisError("Error", kTexts[code]);
}

void CCorr::OnSegmentChange()
{
    if (!UpdateData(true)) return;
    // The choice is undone in both the member and the control, and the windows stay as they were,
    // since there is no second segment to derive them from.
    if (m_segmentCount == 1 && m_segment == 1) {
        ShowError(kMsgOneSegment);
        m_segment = 0;
        SetSelection(kIdcCorrSegment, 0);
        return;
    }
    DefaultRanges();
}

void CCorr::OnDefaultSetting()
{
    DefaultRanges();
}

void CCorr::DefaultRanges()
{
    SetHighLow();
    SegmentRange();
    m_eqPotential = ZeroCurrentPotential();
    ShowValue(kIdcCorrEqPotential, "%.3f", m_eqPotential);
    // A side with too little data keeps its previous bounds; WindowsUsable later decides whether
    // they can be used. With an equilibrium potential of -0.2 V and a range of 0.06 V, the
    // cathodic window is -0.32 to -0.26 and the anodic one -0.14 to -0.08.
    if (m_lowE < m_eqPotential - kWindowRoom) {
        m_cathFrom = static_cast<float>(m_eqPotential - (m_tafelRange + kWindowOffset));
        m_cathTo = static_cast<float>(m_eqPotential - kWindowOffset);
        m_cathFrom = std::max(m_cathFrom, m_lowE);
        ShowValue(kIdcCorrCathFrom, "%.3f", m_cathFrom);
        ShowValue(kIdcCorrCathTo, "%.3f", m_cathTo);
    }
    if (m_highE > m_eqPotential + kWindowRoom) {
        m_anodFrom = static_cast<float>(m_eqPotential + kWindowOffset);
        m_anodTo = static_cast<float>(m_eqPotential + m_tafelRange + kWindowOffset);
        m_anodTo = std::min(m_anodTo, m_highE);
        ShowValue(kIdcCorrAnodFrom, "%.3f", m_anodFrom);
        ShowValue(kIdcCorrAnodTo, "%.3f", m_anodTo);
    }
}

void CCorr::FitIndexRange(std::int32_t first, std::int32_t last, int mode)
{
    // Sized for the whole buffer, so points keep their own indices in the engine and only the
    // fitted stretch has to be filled.
    CDataEngine engine(static_cast<int>(m_x.size()));
    if (!engine.Init()) return;
    first = std::max(first, 0);
    last = std::min(last, m_pointCount - 1);
    for (std::int32_t i = first; i <= last; ++i) {
        engine.m_x[i] = X(i);
        const float magnitude = std::fabs(Y(i));
        // The logarithm of zero is minus infinity and would spoil the regression, so a zero
        // current enters as 1e-15, that is -15.
        engine.m_y[i] = mode == 0 ? Y(i) : std::log10(magnitude == 0.0f ? 1e-15f : magnitude);
    }
    // The range here includes its last index, while the regression is given the index after it.
    engine.LinearRegression(first, last + 1);
    m_fitSlope = engine.m_slope;
    m_fitIntercept = engine.m_intercept;
    m_fitCorrelation = engine.m_correlation;
    engine.Release();
}

// The window's index range inside the segment, for a falling or a rising sweep.
CCorr::IndexRange CCorr::LocateWindow(float upper, float lower) const
{
    IndexRange range;
    // The direction is judged from the segment's second and third points, and it decides which
    // bound the sweep meets first.
    const bool falling = X(m_segFrom + 1) > X(m_segFrom + 2);
    const float start = falling ? upper : lower;
    const float end = falling ? lower : upper;
    const auto before = [falling](float x, float bound) { return falling ? x <= bound : x >= bound; };
    const auto beyond = [falling](float x, float bound) { return falling ? x < bound : x > bound; };
    // With falling potentials 0.5, 0.25, 0, -0.25, -0.5 and a window from 0.25 down to -0.3, this
    // loop stops at index 1. The next one finds -0.5 beyond the end at index 4 and steps back to
    // 3.
    for (std::int32_t i = m_segFrom; i < m_segTo; ++i) {
        if (before(X(i), start)) {
            range.first = i;
            break;
        }
    }
    for (std::int32_t i = m_segFrom; i < m_segTo; ++i) {
        // The exact match matters because a point lying on the bound belongs to the window;
        // FitPotentialWindow snaps its bounds to whole millivolts so that such matches can occur.
        if (X(i) == end) {
            range.last = i;
            break;
        }
        if (beyond(X(i), end)) {
            range.last = i - 1;
            break;
        }
    }
    return range;
}

void CCorr::FitPotentialWindow(float upper, float lower, int mode)
{
    m_lastFit = LocateWindow(SnapToMillivolt(upper), SnapToMillivolt(lower));
    FitIndexRange(m_lastFit.first, m_lastFit.last, mode);
}

// Fits one Tafel window and shows its slope and its line's log10 current at the equilibrium
// potential in `format`.
void CCorr::FitTafelWindow(bool cathodic, const char* format)
{
    const float from = cathodic ? m_cathFrom : m_anodFrom;
    const float to = cathodic ? m_cathTo : m_anodTo;
    // Sorting the two bounds lets the user enter them in either order.
    FitPotentialWindow(std::max(from, to), std::min(from, to), 1);
    (cathodic ? m_cathFit : m_anodFit) = m_lastFit;
    (cathodic ? m_cathRawSlope : m_anodRawSlope) = m_fitSlope;
    const float slope = std::fabs(m_fitSlope);
    // This is the line's value at the equilibrium potential, not at 0 V. With slope -10, fitted
    // intercept -8 and -0.2 V it is 2 - 8 = -6, a current of 1e-6 A. The signed slope is needed
    // here, not the magnitude shown.
    const float intercept = m_fitSlope * m_eqPotential + m_fitIntercept;
    (cathodic ? m_cathSlope : m_anodSlope) = slope;
    (cathodic ? m_cathIntercept : m_anodIntercept) = intercept;
    ShowValue(cathodic ? kIdcCorrCathSlope : kIdcCorrAnodSlope, format, slope);
    ShowValue(cathodic ? kIdcCorrCathIntercept : kIdcCorrAnodIntercept, format, intercept);
}

// The equilibrium potential inside the data and at least one usable Tafel window; message 1
// otherwise.
bool CCorr::WindowsUsable()
{
    m_cathUnusable = m_anodUnusable = false;
    if (m_eqPotential < m_lowE || m_eqPotential > m_highE) {
        ShowError(kMsgEquilibriumOutside);
        return false;
    }
    // Both ends must lie between the start of the data and the equilibrium potential and be at
    // least 0.01 V apart. The anodic test below mirrors this on the other side.
    m_cathUnusable = m_eqPotential < m_cathFrom || m_cathFrom < m_lowE || m_eqPotential < m_cathTo ||
                     m_cathTo < m_lowE || std::fabs(m_cathTo - m_cathFrom) < kMinWindowWidth;
    m_anodUnusable = m_anodFrom < m_eqPotential || m_highE < m_anodFrom || m_anodTo < m_eqPotential ||
                     m_highE < m_anodTo || std::fabs(m_anodTo - m_anodFrom) < kMinWindowWidth;
    if (m_cathUnusable && m_anodUnusable) {
        ShowError(kMsgEquilibriumOutside);
        return false;
    }
    return true;
}

// The linear polarization resistance over +-10 mV around the equilibrium potential; the
// conductance (A/V).
float CCorr::FitPolarizationResistance()
{
    const IndexRange window = LocateWindow(static_cast<float>(m_eqPotential + kPolarizationHalf),
                                           static_cast<float>(m_eqPotential - kPolarizationHalf));
    FitIndexRange(window.first, window.last, 0);
    const float conductance = std::fabs(m_fitSlope);
    m_polarizationR = conductance == 0.0f ? 1e20f : 1.0f / conductance;
    ShowValue(kIdcCorrPolarizationR, "%.1f", m_polarizationR);
    return conductance;
}

bool CCorr::Calculate()
{
    if (!UpdateData(true) || !WindowsUsable()) return false;
    // Must come after WindowsUsable. With data from -0.6 V, a bound of -0.65 makes its window
    // unusable; clamped first, it would become -0.598 and pass.
    ClampBoundsInside();
    SegmentRange();
    const bool crossing = ZeroCrossing() >= 0;
    const bool bothWindows = !m_cathUnusable && !m_anodUnusable;
    // The two-window formula needs the polarization resistance, which is fitted around a zero
    // crossing. A single window can do without it.
    if (!crossing && bothWindows) {
        ShowError(kMsgNoZeroCurrent);
        return false;
    }
    // The 0 is never used in a result: without a crossing only the one-window branch below can be
    // reached.
    const float conductance = crossing ? FitPolarizationResistance() : 0.0f;
    if (bothWindows) {
        // Stern-Geary, with the Tafel constants in V per decade.
        FitTafelWindow(true, "%.3f");
        FitTafelWindow(false, "%.3f");
        // The fitted slopes are in decades per volt, so their reciprocals are volts per decade.
        const float ba = 1.0f / m_anodSlope;
        const float bc = 1.0f / m_cathSlope;
        // With both constants at 0.1 V and a conductance of 2e-5 A/V this is 0.01 / (0.2 x 2.3) x
        // 2e-5, about 4.3e-7 A.
        m_corrCurrent = ba * bc / ((ba + bc) * 2.3f) * conductance;
    } else {
        // One usable window: the current is its line's value at the equilibrium potential.
        const bool cathodic = !m_cathUnusable;
        FitTafelWindow(cathodic, "%.3e");
        // 2.303 is close to ln 10, so this raises 10 to the intercept: -6 gives about 1e-6 A.
        m_corrCurrent = static_cast<float>(std::exp(2.303 * (cathodic ? m_cathIntercept : m_anodIntercept)));
    }
    ShowValue(kIdcCorrCurrent, "%.3e", m_corrCurrent);
    ComputeRates();
    return true;
}

void CCorr::ComputeRates()
{
    // The last three are divisors or factors of each rate or of the speed, so a single missing
    // value clears all the rates, even the gram rate, which needs neither area nor density.
    if (m_area == 0.0f || m_density == 0.0f || m_formulaWeight == 0.0f || m_electrons == 0.0f) {
        m_rateMilPerYear = m_rateAngPerMin = m_rateGramPerHour = 0.0f;
        for (const int id : {kIdcCorrRateMil, kIdcCorrRateAng, kIdcCorrRateGram}) SetText(id, "0");
        return;
    }
    // Penetration speed in cm/s, for an area in square centimetres and a density in grams per
    // cubic centimetre. For 1e-6 A, area 1, weight 55.85, 2 electrons and density 7.87 it is about
    // 3.7e-11, which gives roughly 0.46 mil per year and 0.22 angstrom per minute.
    const float speed = (m_corrCurrent / m_area) * m_formulaWeight / (m_electrons * kFaraday * m_density);
    m_rateMilPerYear = speed * 60.0f * 60.0f * 24.0f * 365.0f / 2.54f * 1000.0f;
    m_rateAngPerMin = speed * 60.0f * 1e8f;
    m_rateGramPerHour = m_corrCurrent * 60.0f * 60.0f / kFaraday / m_electrons * m_formulaWeight;
    ShowValue(kIdcCorrRateMil, "%.3e", m_rateMilPerYear);
    ShowValue(kIdcCorrRateAng, "%.3e", m_rateAngPerMin);
    ShowValue(kIdcCorrRateGram, "%.3e", m_rateGramPerHour);
}

void CCorr::OnCalculate()
{
    Calculate();
}

void CCorr::OnOK()
{
    // When the calculation fails the base OnOK is not called, so the entries can be corrected.
    if (!Calculate()) return;
    float nearest = 1e20f;
    // The equilibrium potential may have been typed in, so the index that StoreTo saves is taken
    // again as the point nearest to it. The segment's first point is left out.
    for (std::int32_t i = m_segFrom + 1; i <= m_segTo - 1; ++i) {
        const float distance = std::fabs(X(i) - m_eqPotential);
        if (distance < nearest) {
            nearest = distance;
            m_zeroIndex = i;
        }
    }
    plat::Dialog::OnOK();
}

float CCorr::LineAt(const Window& window, float e0)
{
    // Overwrites m_lastFit and the shared fit results, but not the cathodic and anodic ones; those
    // are set by the Calculate that ends OnFit.
    FitPotentialWindow(window.upper, window.lower, 1);
    return m_fitSlope * e0 + m_fitIntercept;
}

// Shifts `moving` by steps from 0.05 V halved down to 0.002 V: down while the cathodic line lies
// below the anodic one at e0 (`below`), up otherwise. A limit stops a shift beyond its end of the
// data and moves a window that crossed it back inside, its width kept. True when a shift went
// against the first one's direction.
bool CCorr::ShiftSearch(Window& moving, bool cathodic, WindowLimit limit, float e0, std::array<float, 2>& lines,
                        bool& below)
{
    int firstDirection = 0;
    bool reversed = false;
    // The steps are 0.05, 0.025, 0.0125, 0.00625, 0.003125 and 0.0015625. The end test follows the
    // shift, so the first step at or under 0.002 is still taken, and a window moves less than 0.1
    // V in all.
    for (double step = kFirstShift;; step /= 2) {
        const int direction = below ? -1 : 1;
        // Only a further move outward ends the search here; a window resting on the end of the
        // data may still move back.
        if ((limit == WindowLimit::Low && direction < 0 && moving.lower <= m_lowE) ||
            (limit == WindowLimit::High && direction > 0 && moving.upper >= m_highE)) {
            break;
        }
        const float width = moving.upper - moving.lower;
        moving.lower = static_cast<float>(moving.lower + direction * step);
        moving.upper = static_cast<float>(moving.upper + direction * step);
        if (limit == WindowLimit::Low && moving.lower < m_lowE) {
            moving = {m_lowE, m_lowE + width};
        } else if (limit == WindowLimit::High && moving.upper >= m_highE) {
            moving = {m_highE - width, m_highE};
        }
        if (firstDirection == 0) {
            firstDirection = direction;
        } else if (direction != firstDirection) {
            reversed = true;
        }
        // Index 0 holds the cathodic line and index 1 the anodic one. Only the moved window is
        // fitted again, and the new comparison picks the direction of the next, smaller step.
        lines[cathodic ? 0 : 1] = LineAt(moving, e0);
        below = lines[0] < lines[1];
        if (step <= kLastShift) break;
    }
    return reversed;
}

// The windows the search starts from: the default windows around e0 unless fixed; false after
// message 1, 2 or 3 when the data leave no room for them.
bool CCorr::StartWindows(float e0, Window& cath, Window& anod) const
{
    if (e0 <= m_lowE || e0 >= m_highE) {
        ShowError(kMsgEquilibriumOutside);
        return false;
    }
    cath = {std::min(m_cathFrom, m_cathTo), std::max(m_cathFrom, m_cathTo)};
    anod = {std::min(m_anodFrom, m_anodTo), std::max(m_anodFrom, m_anodTo)};
    // The room is checked on both sides even when a window is fixed, so a fixed window does not
    // avoid message 2 or 3.
    if (e0 - kFitRoom <= m_lowE) {
        ShowError(kMsgNoCathodicRoom);
        return false;
    }
    // With e0 at -0.2 V and a range of 0.06 V the window is -0.32 to -0.26; if the data begin at
    // -0.3 V it is shortened to -0.3 to -0.26.
    if (m_fixCathodic == 0) {
        cath = {std::max(m_lowE, static_cast<float>(e0 - (m_tafelRange + kWindowOffset))),
                static_cast<float>(e0 - kWindowOffset)};
    }
    if (m_highE <= e0 + kFitRoom) {
        ShowError(kMsgNoAnodicRoom);
        return false;
    }
    if (m_fixAnodic == 0) {
        anod = {static_cast<float>(e0 + kWindowOffset),
                std::min(m_highE, static_cast<float>(e0 + m_tafelRange + kWindowOffset))};
    }
    return true;
}

void CCorr::OnFit()
{
    if (!UpdateData(true)) return;
    // With both windows fixed there is nothing to shift, so this is the same as Calculate.
    if (m_fixCathodic != 0 && m_fixAnodic != 0) {
        Calculate();
        return;
    }
    SetHighLow();
    ClampBoundsInside();
    SegmentRange();
    // Kept local: m_eqPotential is not changed by the search, and the final Calculate uses the
    // value in its control.
    const float e0 = ZeroCurrentPotential();
    Window cath;
    Window anod;
    if (!StartWindows(e0, cath, anod)) return;
    if (ZeroCrossing() < 0) {
        ShowError(kMsgNoZeroCurrent);
        return;
    }
    std::array<float, 2> lines = {LineAt(cath, e0), LineAt(anod, e0)};
    const bool startBelow = lines[0] < lines[1];
    bool below = startBelow;
    // The limit guards the end of the data that the first step heads for. A cathodic window
    // starting downward is held at the low end; one starting upward gets no limit.
    if (m_fixAnodic != 0) {
        ShiftSearch(cath, true, startBelow ? WindowLimit::Low : WindowLimit::None, e0, lines, below);
    } else if (m_fixCathodic != 0) {
        ShiftSearch(anod, false, startBelow ? WindowLimit::None : WindowLimit::High, e0, lines, below);
    } else {
        const Window startCath = cath;
        const Window startAnod = anod;
        const std::array<float, 2> startLines = lines;
        // With both windows free, the one whose first step leads away from e0 is tried first: the
        // cathodic downward or the anodic upward.
        const bool reversed = startBelow ? ShiftSearch(cath, true, WindowLimit::Low, e0, lines, below)
                                         : ShiftSearch(anod, false, WindowLimit::High, e0, lines, below);
        if (!reversed) {
            // The first search only ever moved one way: the other window searches instead.
            cath = startCath;
            anod = startAnod;
            // The first search has refitted one line, so the lines go back together with the
            // windows they belong to.
            lines = startLines;
            ShiftSearch(startBelow ? anod : cath, !startBelow, WindowLimit::None, e0, lines, below);
        }
    }
    m_cathFrom = cath.lower;
    m_cathTo = cath.upper;
    m_anodFrom = anod.lower;
    m_anodTo = anod.upper;
    // These must be shown before Calculate, which starts by reading the controls into the members
    // and would otherwise bring back the old bounds. The windows therefore reach the final fit
    // rounded to three decimals.
    for (const auto& [id, value] : {std::pair{kIdcCorrCathFrom, m_cathFrom}, std::pair{kIdcCorrCathTo, m_cathTo},
                                    std::pair{kIdcCorrAnodFrom, m_anodFrom}, std::pair{kIdcCorrAnodTo, m_anodTo}}) {
        ShowValue(id, "%.3f", value);
    }
    Calculate();
}
