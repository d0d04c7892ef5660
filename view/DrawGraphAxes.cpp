// Axes of the plotting engine: tick layout on a ladder of 1, 2, 3, 4 and 5 times a power of ten
// (or of a thousand in engineering notation), tick labels, axis titles and the grid.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/TechniqueIds.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "view/DrawGraph.h"
#include "view/GraphGlobals.h"

namespace {

// A hair above 10, so that a quotient which rounding lifts just past 10 stays in its decade
// instead of moving to the next.
constexpr double kNormalTop = 10.000001;
constexpr int kXLongTick = 150;
constexpr int kXShortTick = 80;
constexpr int kYLongTick = 80;
constexpr int kYShortTick = 50;
constexpr int kXLabelGap = 200;
constexpr int kYLabelGap = 150;
constexpr int kXTitleGap = 1000;
// A range across zero that needs more intervals than this gets a doubled step and about half the
// intervals.
constexpr int kMaxXIntervalsAcrossZero = 12;
constexpr int kMaxYIntervalsAcrossZero = 16;
constexpr std::size_t kLongXLabel = 7;
// A font metric of this size or less counts as unusable, and Remembered falls back on the last
// good one.
constexpr int kSmallMetric = 10;
// Ends the search for decimals in LayoutAxis. FormatFixed prints a request above 6 with 7 places,
// so the higher counts look alike in the labels.
constexpr int kMaxDecimals = 12;
// Divisions and short ticks read from a file can ask for any number of ticks; more than this
// would be finer than a screen's pixels.
constexpr int kMostTicks = 20000;

// One row of the ladder. The bound is exclusive, and count times step reaches the bound of the row
// before it: above 1.4 the step is 0.2 with 8 intervals, which covers spans up to 1.6. The search
// takes the first match, so rows must stay in falling order of their bounds.
struct LadderRow {
    float above;
    float step;
    int count;
};

// Normalised span -> tick step and number of intervals; the first row whose bound the span
// exceeds wins.
constexpr std::array<LadderRow, 66> kTickLadder = {{
    {2000.0f, 300.0f, 7}, {1800.0f, 200.0f, 10}, {1600.0f, 200.0f, 9}, {1400.0f, 200.0f, 8},
    {1200.0f, 200.0f, 7}, {1100.0f, 100.0f, 12}, {1000.0f, 100.0f, 11}, {900.0f, 100.0f, 10},
    {800.0f, 100.0f, 9},  {700.0f, 100.0f, 8},   {600.0f, 100.0f, 7},   {500.0f, 100.0f, 6},
    {450.0f, 50.0f, 10},  {400.0f, 50.0f, 9},    {350.0f, 50.0f, 8},    {320.0f, 40.0f, 9},
    {300.0f, 40.0f, 8},   {270.0f, 30.0f, 10},   {240.0f, 30.0f, 9},    {210.0f, 30.0f, 8},
    {200.0f, 30.0f, 7},   {180.0f, 20.0f, 10},   {160.0f, 20.0f, 9},    {140.0f, 20.0f, 8},
    {120.0f, 20.0f, 7},   {110.0f, 10.0f, 12},   {100.0f, 10.0f, 11},   {90.0f, 10.0f, 10},
    {80.0f, 10.0f, 9},    {70.0f, 10.0f, 8},     {60.0f, 10.0f, 7},     {50.0f, 10.0f, 6},
    {45.0f, 5.0f, 10},    {40.0f, 5.0f, 9},      {35.0f, 5.0f, 8},      {32.0f, 4.0f, 9},
    {30.0f, 4.0f, 8},     {27.0f, 3.0f, 10},     {24.0f, 3.0f, 9},      {21.0f, 3.0f, 8},
    {20.0f, 3.0f, 7},     {18.0f, 2.0f, 10},     {16.0f, 2.0f, 9},      {14.0f, 2.0f, 8},
    {12.0f, 2.0f, 7},     {11.0f, 1.0f, 12},     {10.0f, 1.0f, 11},     {9.0f, 1.0f, 10},
    {8.0f, 1.0f, 9},      {7.0f, 1.0f, 8},       {6.0f, 1.0f, 7},       {5.0f, 1.0f, 6},
    {4.5f, 0.5f, 10},     {4.0f, 0.5f, 9},       {3.5f, 0.5f, 8},       {3.2f, 0.4f, 9},
    {3.0f, 0.4f, 8},      {2.7f, 0.3f, 10},      {2.4f, 0.3f, 9},       {2.1f, 0.3f, 8},
    {2.0f, 0.3f, 7},      {1.8f, 0.2f, 10},      {1.6f, 0.2f, 9},       {1.4f, 0.2f, 8},
    {1.2f, 0.2f, 7},      {1.0f, 0.2f, 6},
}};
// Used when no row matches, which means a span of 1.0 or less, or one that is not a number. Ten
// intervals of 0.1 cover exactly 1.0.
constexpr float kLastRowStep = 0.1f;
constexpr int kLastRowCount = 10;

// The power of ten p with 1 < |value| / p <= 10.000001; 1 for a value without a decade.
int DecadeExponent(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) {
        return 0;
    }
    // The logarithm only gives a starting point, and the two loops settle the decade. For 1000 it
    // yields 3, but 1000 / 1000 is not above 1, so the exponent drops to 2 and the value
    // normalises to 10.
    int exponent = plat::SaturateToInt(std::floor(std::log10(magnitude)));
    while (magnitude / std::pow(10.0, exponent) > kNormalTop) {
        ++exponent;
    }
    while (magnitude / std::pow(10.0, exponent) <= 1.0) {
        --exponent;
    }
    return exponent;
}

// Rounds down to a multiple of three. Integer division cuts toward zero, so negative exponents
// need their own formula: 5 becomes 3, -1 and -3 become -3, and -4 becomes -6.
int FloorToThousands(int exponent)
{
    return exponent >= 0 ? exponent / 3 * 3 : -((-exponent + 2) / 3 * 3);
}

// For these techniques the X axis shows plain values with no common factor, unless engineering
// labels are on; LayoutAxis asks for this.
bool IsPotentialAxis(int technique)
{
    switch (technique) {
    case TechId::CV: case TechId::LSV: case TechId::SCV: case TechId::TAFEL: case TechId::DPV:
    case TechId::NPV: case TechId::SWV: case TechId::ACV: case TechId::SHACV: case TechId::HMV:
    case TechId::DNPV: case TechId::SSF: case TechId::IMPE: case TechId::SISECM:
        return true;
    default:
        return false;
    }
}

int Trunc(double value)
{
    return plat::SaturateToInt(value);
}

// Remembers a text measure of a usable size and replaces a too small one by the remembered one.
int Remembered(int measured, std::int32_t& memory)
{
    if (measured <= kSmallMetric) {
        return memory;
    }
    memory = measured;
    return measured;
}

// Counts characters rather than bytes in UTF-8 text by skipping continuation bytes, those of the
// form 10xxxxxx. Y label and title widths are estimated from this count.
std::size_t CodePoints(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

plat::Rgb ToRgb(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

}  // namespace

// The divisor that brings a value into its decade, or into its group of three decades. 25000 gives
// 10000 and normalises to 2.5; in engineering notation it gives 1000 and normalises to 25.
double CDrawGraph::DecadeScale(double value, int engineering)
{
    int exponent = DecadeExponent(value);
    if (engineering == 1) {
        exponent = FloorToThousands(exponent);
    }
    return std::pow(10.0, exponent);
}

// Returns the number of intervals and leaves the step in m_tickStep, so a caller must read that
// member before anything else sets it. A span of 3.4 passes the 3.2 row and gets 9 intervals of
// 0.4, covering 3.6.
int CDrawGraph::ChooseTickStep(float normalisedSpan)
{
    for (const LadderRow& row : kTickLadder) {
        if (normalisedSpan > row.above) {
            m_tickStep = row.step;
            return row.count;
        }
    }
    m_tickStep = kLastRowStep;
    return kLastRowCount;
}

// Finds the first count on a coarsening scale (by ones to 20, by tens to 200, then by hundreds)
// whose steps cover the value. 0.75 with a step of 0.2 needs 3.75 steps and gives 4; 25.5 steps
// give 30. The small tolerance keeps 3.000001 at 3. The result is at least 1 and at most 2000.
int CDrawGraph::TicksToCover(double value, double step)
{
    const double covered = value / step;
    for (int entry = 1; entry <= 2000;) {
        if (covered <= entry + 1e-5) {
            return entry;
        }
        entry += entry < 20 ? 1 : entry < 200 ? 10 : 100;
    }
    return 2000;
}

// Rounds a step up to two significant digits, so that the asked number of divisions still covers
// the span. Zero, negative and non-finite steps come back unchanged.
double CDrawGraph::RoundStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step)) {
        return step;
    }
    const double power = std::pow(10.0, DecadeExponent(step));
    // n holds the normalised step in thousandths and m in tenths, rounded up. A remainder below 2
    // thousandths is taken as noise. For 0.333 the normalised step is 3.33, n is 3330, m is 34 and
    // the result is 0.34; 2.5 stays 2.5.
    const int n = Trunc(step / power * 1000.0 + 0.5);
    const int m = n / 100 + (n % 100 >= 2 ? 1 : 0);
    return m / 10.0 * power;
}

// Picks the prefix from the bound larger in size, in the same groups of three decades that
// FloorToThousands forms. Exponents from -15 to 14 have an entry; outside them, and for a zero or
// non-finite bound, m_unitPrefix keeps its value.
void CDrawGraph::EngineeringPrefix(double a, double b)
{
    const double largest = std::max(std::fabs(a), std::fabs(b));
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        return;
    }
    const int e = DecadeExponent(largest);
    if (e > -16 && e < 0) {
        static constexpr const char* kSmall[] = {"", "m", "u", "n", "p", "f"};
        // Exponents -1 to -3 give index 1 and -4 to -6 give index 2. The 0.001 guards the cut to
        // an integer.
        const int k = Trunc(-(e - 0.001));
        m_unitPrefix = kSmall[(k + 2) / 3];
    } else if (e >= 0 && e < 15) {
        static constexpr const char* kLarge[] = {"", "k", "M", "G", "T"};
        // Exponents 0 to 2 share the empty prefix. Exactly 1000 has exponent 2 and so still
        // carries no prefix.
        const int k = Trunc(e + 0.001);
        m_unitPrefix = kLarge[k / 3];
    }
}

// Writes a label value with fixed decimals. A tiny remainder from lo + i * step, which would print
// as 0.0 or -0.0, comes out as a plain 0.
std::string CDrawGraph::FormatFixed(double value, int decimals)
{
    if (value == 0.0) {
        return "0";
    }
    const int places = decimals >= 0 && decimals <= 6 ? decimals : 7;
    std::string text = plat::Format("%.*f", places, value);
    // A fixed-point text reads back as zero exactly when it has no digit other than 0.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; })) {
        return "0";
    }
    return text;
}

std::string CDrawGraph::FormatExp(double value, int decimals)
{
    const int places = decimals >= 0 && decimals <= 6 ? decimals : 7;
    std::string text = plat::Format("%.*e", places, value);
    // Shortens an exponent written with three digits: 1e-006 loses one zero here and another
    // below, ending as 1e-6, while 1e-012 ends as 1e-12. A two-digit exponent has its sign in this
    // place and is left as it is.
    if (text.size() >= 3 && text[text.size() - 3] == '0') {
        text.erase(text.size() - 3, 1);
        if (text.size() >= 2 && text[text.size() - 2] == '0') {
            text.erase(text.size() - 2, 1);
        }
    }
    return text;
}

// Tells into how many short intervals a labelled one is split.
int CDrawGraph::TicksPerLabel(double step, int shortTicks)
{
    if (shortTicks > 0) {
        // Four short ticks make five intervals, hence the added one. Limiting the count first
        // prevents overflow and keeps kMostTicks / ticksPerLabel in LayoutAxis at 1 or more, which
        // its clamp needs as an upper bound.
        return std::min(shortTicks, kMostTicks - 1) + 1;
    }
    double normal = std::fabs(step);
    if (!(normal > 0.0) || !std::isfinite(normal)) {
        return 5;
    }
    while (normal <= 1.0) {
        normal *= 10.0;
    }
    while (normal > kNormalTop) {
        normal /= 10.0;
    }
    // The split puts short ticks on round values: a step of 2 is cut into four parts of 0.5, 3
    // into three of 1 and 10 into five of 2.
    switch (Trunc(normal)) {
    case 10: return 5;
    case 9: return 3;
    case 8: return 4;
    case 7: return 7;
    case 6: return 6;
    case 5: return 5;
    case 4: return 4;
    case 3: return 3;
    case 2: return 4;
    default: return 5;
    }
}

// Lays out a range with zero inside it. With an automatic step both sides are counted in whole
// steps from zero, so zero falls on a labelled tick. The longer side sets scale and step, and the
// shorter is covered with that same step.
void CDrawGraph::LayoutRangeAcrossZero(AxisLayout& layout, double lo, double hi, double span, int divisions,
                                       int engineering, int maxIntervals)
{
    const bool positiveLong = hi > -lo;
    double longSide = positiveLong ? hi : -lo;
    double shortSide = positiveLong ? -lo : hi;
    const double scale = DecadeScale(longSide, engineering);
    longSide /= scale;
    shortSide /= scale;
    int nLong = ChooseTickStep(static_cast<float>(longSide));
    double step = m_tickStep;
    int nShort = TicksToCover(shortSide, step);
    if (nLong + nShort > maxIntervals) {
        // An odd count is made even before halving, so the doubled step still covers the side: 7
        // steps of 1 become 4 of 2. A range of -0.8 to 0.8 needs 8 + 8 intervals, which X cuts to
        // 4 + 4 while Y, with its limit of 16, keeps them.
        nLong = (nLong + nLong % 2) / 2;
        nShort = (nShort + nShort % 2) / 2;
        step *= 2.0;
    }
    if (divisions > 0) {
        layout.step = RoundStep(span / scale / divisions);
        layout.hi = hi / scale;
        layout.lo = lo / scale;
        layout.count = divisions;
    } else {
        layout.step = step;
        layout.hi = (positiveLong ? nLong : nShort) * step;
        layout.lo = -(positiveLong ? nShort : nLong) * step;
        layout.count = nLong + nShort;
    }
    layout.factor = scale;
}

// Lays out a range that does not cross zero, scaling twice: the decade of the span finds the step,
// then the decade of the outer bound shapes the labels. For 1.2 to 1.9 the first scale is 0.1,
// giving 12 to 19 in 7 steps of 1. The second is 10, giving 1.2 to 1.9 with a step of 0.1 and a
// factor of 1.
void CDrawGraph::LayoutRangeOneSide(AxisLayout& layout, double minimum, double lo, double hi, double span,
                                    int divisions, int engineering)
{
    const double scale = DecadeScale(span, engineering);
    span /= scale;
    hi /= scale;
    lo /= scale;
    int count = ChooseTickStep(static_cast<float>(span));
    double step = m_tickStep;
    if (divisions > 0) {
        step = RoundStep(span / divisions);
        // The lower bound stays and the upper one moves to a whole step. A scaled span of 7 in 3
        // divisions gives a step of 2.4; 7 / 2.4 + 0.9 is 3.8, so 3 steps are kept and the axis
        // ends 7.2 above lo.
        count = Trunc(std::fabs((hi - lo) / step + 0.9));
        hi = lo + count * step;
    } else {
        const double loSteps = std::fabs(lo / step);
        const double hiSteps = std::fabs(hi / step);
        // The tolerance counts a bound lying just short of a whole step as being on it.
        int iLo = Trunc(loSteps + 1e-5);
        int iHi = Trunc(hiSteps + 1e-5);
        // The steps are counted as distances from zero. Here the lower bound rounds down and the
        // upper one up; in the negative branch the roles swap, because lo is the one farther from
        // zero. Either way the range only widens.
        if (minimum >= 0.0) {
            lo = iLo * step;
            if (std::fabs(hiSteps - iHi) > 1e-5) {
                ++iHi;
            }
            hi = iHi * step;
        } else {
            if (std::fabs(loSteps - iLo) > 1e-5) {
                ++iLo;
            }
            lo = -iLo * step;
            hi = -iHi * step;
        }
        count = std::abs(iHi - iLo);
    }
    // The outer bound decides: hi above zero, or lo when it is negative, since the second test
    // overrides the first.
    double secondScale = 1.0;
    if (hi > 0.0) {
        secondScale = DecadeScale(hi, engineering);
    }
    if (lo < 0.0) {
        secondScale = DecadeScale(lo, engineering);
    }
    layout.hi = hi / secondScale;
    layout.lo = lo / secondScale;
    layout.step = step / secondScale;
    layout.count = count;
    // Both scales go into the factor, which keeps label value times factor equal to the data
    // value.
    layout.factor = scale * secondScale;
}

// Widens the range to whole steps, decides the labels' factor and the short ticks; the range is
// written back in data units.
CDrawGraph::AxisLayout CDrawGraph::LayoutAxis(Axis axis, float& minimum, float& maximum, int divisions,
                                              int shortTicks, int engineering)
{
    // A bound that is infinite or not a number replaces the whole range by 0 to 1.
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
        minimum = 0.0f;
        maximum = 1.0f;
    }
    if (!(maximum > minimum)) {
        // An empty range has no decade: open it around its value.
        const float centre = minimum;
        // A range of 5 to 5 opens to 4.5 to 5.5, and 0 to 0 opens to -1 to 1. A range given
        // backwards also lands here and is opened around its minimum.
        const float half = centre != 0.0f ? std::fabs(centre) * 0.1f : 1.0f;
        minimum = centre - half;
        maximum = centre + half;
    }
    const double max = maximum;
    const double min = minimum;
    // Both bounds are pulled in by a hundred-thousandth of the range, so that noise in a bound
    // lying on a tick does not ask for a coarser row or an extra interval. For 0 to 1 the span
    // becomes 0.99998, which normalises to 9.9998 and takes ten intervals of step 1.
    const double eps = std::max(std::fabs(max - min) * 1e-5, 1e-30);
    const double hi = max - eps;
    const double lo = min + eps;
    const double span = hi - lo;

    AxisLayout layout;
    // A range that merely touches zero counts as one-sided.
    if (max > 0.0 && min < 0.0) {
        LayoutRangeAcrossZero(layout, lo, hi, span, divisions, engineering,
                              axis == Axis::X ? kMaxXIntervalsAcrossZero : kMaxYIntervalsAcrossZero);
    } else {
        LayoutRangeOneSide(layout, min, lo, hi, span, divisions, engineering);
    }
    layout.count = std::max(layout.count, 1);

    const double f = layout.factor;
    const int technique = m_analysisPlot ? TechId::IMP : m_technique;
    bool carryFactor = false;
    if (!(axis == Axis::X && IsPotentialAxis(technique) && g_xLabelEngineering == 0)) {
        const double hiData = std::fabs(layout.hi * f);
        const double loData = std::fabs(layout.lo * f);
        // The factor is split off only for large values, for ranges where both bounds are small,
        // or in engineering notation. 0.002 to 0.005 gets labels from 2 to 5 with a factor of
        // 0.001, while -0.005 to 0.02 is labelled directly.
        carryFactor = hiData > 10000.0 || loData > 10000.0 || (hiData < 0.01 && loData < 0.01) || engineering == 1;
    }
    if (!carryFactor) {
        // Bounds and step must be multiplied back together with resetting the factor, or labels
        // and title would disagree.
        layout.hi *= f;
        layout.lo *= f;
        layout.step *= f;
        layout.factor = 1.0;
    }
    minimum = static_cast<float>(layout.lo * layout.factor);
    maximum = static_cast<float>(layout.hi * layout.factor);
    if (engineering == 1) {
        EngineeringPrefix(maximum, minimum);
    }

    double extent = layout.hi - layout.lo;
    // One decimal below an extent of 100, none from there on, and one more for each tenfold below
    // 1: 0.7 gives 2 decimals and 0.07 gives 3.
    layout.decimals = extent < 100.0 ? 1 : 0;
    while (extent < 1.0 && extent > 0.0 && layout.decimals < kMaxDecimals) {
        extent *= 10.0;
        ++layout.decimals;
    }

    // Stores the distance between labels, so it has to come before the step is divided into short
    // ticks.
    m_tickStep = static_cast<float>(layout.step);
    layout.ticksPerLabel = TicksPerLabel(layout.step, shortTicks);
    layout.step /= layout.ticksPerLabel;
    // From here step and count refer to short ticks: 7 intervals of 0.1 become 35 ticks of 0.02.
    // The count stays a multiple of ticksPerLabel, so the last tick is a labelled one.
    layout.count = std::clamp(layout.count, 1, kMostTicks / layout.ticksPerLabel) * layout.ticksPerLabel;
    return layout;
}

// Appends factor and unit to the title, or prefix and unit in engineering notation. m_unitPrefix
// is shared by both axes, so this must follow the LayoutAxis call of the same axis.
std::string CDrawGraph::CompleteTitle(const std::string& title, const std::string& unit, double factor,
                                      int engineering) const
{
    // A unit or factor alone would read as a title of its own.
    if (title.empty()) {
        return {};
    }
    std::string text = title;
    if (engineering == 1) {
        if (!m_unitPrefix.empty() || !unit.empty()) {
            text += m_titleSeparator;
        }
        return text + m_unitPrefix + unit;
    }
    // The factor is a product of computed powers of ten, so it is compared with 1 by a margin.
    const bool showFactor = factor < 0.999 || factor > 1.001;
    if (showFactor || !unit.empty()) {
        text += m_titleSeparator;
    }
    if (showFactor) {
        text += FormatExp(factor, 0);
    }
    return text + unit;
}

void CDrawGraph::DrawXAxis(plat::DrawContext& dc)
{
    // Passes the range members by reference, so m_xMin and m_xMax hold the widened range
    // afterwards.
    const AxisLayout layout =
        LayoutAxis(Axis::X, m_xMin, m_xMax, m_xDivisions, m_xShortTicks, g_xLabelEngineering);
    m_xTickCount = layout.count;
    m_xTicksPerLabel = layout.ticksPerLabel;
    m_xTickSpacing = static_cast<float>(m_plotRight - m_plotLeft) / static_cast<float>(layout.count);
    if (m_userXTitle) {
        m_xTitle = m_userXTitleText;
        m_xUnit = m_userXUnitText;
    }
    m_xTitleShown = CompleteTitle(m_xTitle, m_xUnit, layout.factor, g_xLabelEngineering);
    // Range, tick spacing and title are already set at this point, so hiding the axes drops only
    // the drawing.
    if (!m_showAxes) {
        return;
    }
    Select(dc, m_framePen);
    dc.MoveTo({m_plotLeft, m_plotBottom});
    dc.LineTo({m_plotLeft, m_plotTop});
    dc.LineTo({m_plotRight, m_plotTop});
    dc.LineTo({m_plotRight, m_plotBottom});
    dc.LineTo({m_plotLeft, m_plotBottom});
    DrawXTicksAndLabels(dc, layout);
    DrawXTitle(dc);
}

void CDrawGraph::DrawXTicksAndLabels(plat::DrawContext& dc, const AxisLayout& layout)
{
    Select(dc, m_tickPen);
    for (int i = 0; i <= layout.count; ++i) {
        // Positions are computed from the tick number rather than summed up, so rounding does not
        // build up along the axis.
        const int x = m_plotLeft + Trunc(static_cast<float>(i) * m_xTickSpacing);
        const int length = i % layout.ticksPerLabel == 0 ? kXLongTick : kXShortTick;
        dc.MoveTo({x, m_plotTop});
        dc.LineTo({x, m_plotTop + length});
        dc.MoveTo({x, m_plotBottom});
        dc.LineTo({x, m_plotBottom - length});
    }

    // DrawYTicksAndLabels only selects m_labelFont, so the font has to exist before that runs.
    CreateScaledFont(m_labelFont, m_labelLogFont);
    Select(dc, m_labelFont);
    dc.SetTextColour(ToRgb(m_labelColor));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    std::size_t longest = 0;
    // The right end of the label drawn last: a label that would come closer to it than a space
    // is left out.
    std::optional<int> lastRight;
    const int space = std::abs(dc.GetTextExtent(" ").cx);
    for (int i = 0, labelIndex = 0; i <= layout.count; i += layout.ticksPerLabel, ++labelIndex) {
        const double value = m_xReversed ? layout.hi - i * layout.step : layout.lo + i * layout.step;
        std::string label = FormatFixed(value, layout.decimals);
        if (label.size() > kLongXLabel && label.back() == '0') {
            label.pop_back();
        }
        longest = std::max(longest, label.size());
        // longest only grows, so after the first label of more than 7 bytes the odd-numbered
        // labels are left out, that label included if its own number is odd.
        if (longest > kLongXLabel && labelIndex % 2 == 1) {
            continue;
        }
        const int x = m_plotLeft + Trunc(static_cast<float>(i) * m_xTickSpacing);
        const int halfWidth = std::abs(dc.GetTextExtent(label).cx) / 2;
        // Labels are centred on their tick, so half the width reaches to each side. The first
        // label has no neighbour and passes.
        if (lastRight && x - halfWidth < *lastRight + space) {
            continue;
        }
        lastRight = x + halfWidth;
        dc.TextOut({x, m_plotBottom - kXLabelGap}, label);
    }
}

void CDrawGraph::DrawXTitle(plat::DrawContext& dc)
{
    Select(dc, m_thinPen);
    Select(dc, m_xTitleFont);
    dc.SetTextColour(ToRgb(m_titleColor));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.TextOut({m_plotLeft + (m_plotRight - m_plotLeft) / 2, m_plotBottom - kXTitleGap}, m_xTitleShown);
}

// Must run after DrawXAxis, because DrawGrid uses the tick counts and spacing of both axes and
// divides by m_xTicksPerLabel. For the SWG technique only the text state is reset.
void CDrawGraph::DrawYAxis(plat::DrawContext& dc)
{
    if (m_technique == TechId::SWG) {
        ResetTextState(dc);
        return;
    }
    const AxisLayout layout =
        LayoutAxis(Axis::Y, m_yMin, m_yMax, m_yDivisions, m_yShortTicks, g_yLabelEngineering);
    m_yTickCount = layout.count;
    m_yTicksPerLabel = layout.ticksPerLabel;
    m_yTickSpacing = static_cast<float>(m_plotTop - m_plotBottom) / static_cast<float>(layout.count);
    if (m_userYTitle) {
        m_yTitle = m_userYTitleText;
        m_yUnit = m_userYUnitText;
    }
    m_yTitleShown = CompleteTitle(m_yTitle, m_yUnit, layout.factor, g_yLabelEngineering);
    if (m_showAxes) {
        const int longestLabel = DrawYTicksAndLabels(dc, layout);
        DrawYTitle(dc, longestLabel);
        DrawGrid(dc);
    }
    // Done with hidden axes too, so the curve's pen and figure are ready for the points that
    // follow.
    SelectSymbol(dc);
    ResetTextState(dc);
}

int CDrawGraph::DrawYTicksAndLabels(plat::DrawContext& dc, const AxisLayout& layout)
{
    Select(dc, m_tickPen);
    for (int i = 0; i <= layout.count; ++i) {
        const int y = m_plotTop - Trunc(static_cast<float>(i) * m_yTickSpacing);
        const int length = i % layout.ticksPerLabel == 0 ? kYLongTick : kYShortTick;
        dc.MoveTo({m_plotRight, y});
        dc.LineTo({m_plotRight + length, y});
        dc.MoveTo({m_plotLeft, y});
        dc.LineTo({m_plotLeft - length, y});
    }

    Select(dc, m_labelFont);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    const int height = Remembered(metrics.height, m_yLabelHeightMem);
    // Called only to refresh the remembered width, from which DrawVerticalTitle estimates the room
    // the labels take.
    Remembered(metrics.averageCharWidth, m_yLabelWidthMem);
    const int halfLine = (height + metrics.externalLeading) / 2;
    dc.SetTextColour(ToRgb(m_labelColor));
    dc.SetTextAlign({plat::HorizontalAlign::Right, plat::VerticalAlign::Top});
    std::size_t longest = 1;
    for (int i = 0; i <= layout.count; i += layout.ticksPerLabel) {
        // Ticks are counted from the top down, so a normal axis starts with hi and a reversed one
        // with lo.
        const double value = m_yReversed ? layout.lo + i * layout.step : layout.hi - i * layout.step;
        const std::string label = FormatFixed(value, layout.decimals);
        longest = std::max(longest, CodePoints(label));
        const int y = m_plotTop - Trunc(static_cast<float>(i) * m_yTickSpacing);
        // The text hangs from its top edge, and y grows upward, so raising it by half a line
        // centres it on the tick.
        dc.TextOut({m_plotLeft - kYLabelGap, y + halfLine}, label);
    }
    return static_cast<int>(longest);
}

// The title runs upward along the axis, left of the labels, centred 200 units below the middle
// of the box.
void CDrawGraph::DrawYTitle(plat::DrawContext& dc, int longestLabel)
{
    DrawVerticalTitle(dc, m_yTitleShown, longestLabel);
}

// Places the title by estimate, from average character widths rather than a measured extent. It
// needs the label width remembered by DrawYTicksAndLabels, so the labels come first.
void CDrawGraph::DrawVerticalTitle(plat::DrawContext& dc, const std::string& title, double labelChars)
{
    Select(dc, m_thinPen);
    Select(dc, m_yTitleFont);
    dc.SetTextColour(ToRgb(m_titleColor));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    const int height = Remembered(metrics.height, m_yTitleHeightMem) + metrics.externalLeading;
    const int width = Remembered(metrics.averageCharWidth, m_yTitleWidthMem);
    const double deviceRatio = static_cast<double>(m_deviceWidth) / static_cast<double>(m_deviceHeight);
    // Turned text has its width along y, where a logical unit covers a different device length
    // than along x. On a 2000 by 1000 device a width of 100 becomes 200 along the axis, and a
    // height of 200 becomes 100 across it.
    const int widthAlong = Trunc(width * deviceRatio);
    const int heightAcross = Trunc(height / deviceRatio);
    const int x = m_plotLeft - 600 - heightAcross - Trunc(labelChars * 0.9 * m_yLabelWidthMem);
    const int titleLength = static_cast<int>(CodePoints(title));
    // Starts half the estimated length below the centre point: 10 characters of 100 units start
    // 500 units lower.
    const int y = m_plotBottom + (m_plotTop - m_plotBottom) / 2 - 200 - titleLength * widthAlong / 2;
    dc.TextOut({x, y}, title);
}

void CDrawGraph::DrawGrid(plat::DrawContext& dc)
{
    Select(dc, m_gridPen);
    const plat::Rgb colour = ToRgb(m_gridColor);
    const bool dots = m_gridStyle == 0;
    if (m_xGrid) {
        // Only inner labelled ticks get a line, since the frame already marks the edges; 10
        // intervals give 9 lines.
        for (int i = 1; i < m_xTickCount / m_xTicksPerLabel; ++i) {
            const int x = m_plotLeft + Trunc(static_cast<float>(i) * m_xTickSpacing) * m_xTicksPerLabel;
            // Alternate lines run in opposite directions, so a line begins on the side where the
            // one before it ended.
            const bool fromTop = i % 2 == 0;
            if (dots) {
                // The dots follow the short ticks of the other axis, leaving out both edges of the
                // box.
                for (int j = 1; j < m_yTickCount; ++j) {
                    const int offset = Trunc(static_cast<float>(j) * m_yTickSpacing);
                    dc.SetPixel({x, fromTop ? m_plotTop - offset : m_plotBottom + offset}, colour);
                }
            } else {
                dc.MoveTo({x, fromTop ? m_plotTop : m_plotBottom});
                dc.LineTo({x, fromTop ? m_plotBottom : m_plotTop});
            }
        }
    }
    if (m_yGrid) {
        for (int i = 1; i < m_yTickCount / m_yTicksPerLabel; ++i) {
            const int y = m_plotBottom + Trunc(static_cast<float>(i) * m_yTickSpacing) * m_yTicksPerLabel;
            const bool fromRight = i % 2 == 0;
            if (dots) {
                for (int j = 1; j < m_xTickCount; ++j) {
                    const int offset = Trunc(static_cast<float>(j) * m_xTickSpacing);
                    dc.SetPixel({fromRight ? m_plotRight - offset : m_plotLeft + offset, y}, colour);
                }
            } else {
                dc.MoveTo({fromRight ? m_plotRight : m_plotLeft, y});
                dc.LineTo({fromRight ? m_plotLeft : m_plotRight, y});
            }
        }
    }
}

// Leaves black, left-aligned text in the text font on an opaque background, so label and title
// settings do not leak into later drawing.
void CDrawGraph::ResetTextState(plat::DrawContext& dc)
{
    dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
    dc.SetTextColour({0, 0, 0});
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    Select(dc, m_textFont);
}
