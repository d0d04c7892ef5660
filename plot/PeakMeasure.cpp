/*
 * Measures peaks, waves and straight lines on work arrays of X and Y, and can subtract a baseline
 * from them. Init must come first, since it resets the record and allocates the arrays; the data,
 * search range and marks are filled in after it. Measure then turns mark positions into indexes,
 * picks a method by technique and peak shape, and leaves its results in the record, returning 1,
 * or 0 when there is too little data. A Range excludes its end, whereas the peak and wave loops
 * include both marks.
 */
#include "plot/PeakMeasure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/DocGlobals.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"

namespace {

// Starting value for the nearest-point searches; a point must be closer than this to be chosen.
constexpr float kFar = 1e20f;

void ShowTooFew(const char* text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning);
}

bool IsAmperometric(std::int32_t technique, float incrE)
{
    return technique == 11 || technique == 18 || technique == 20 || technique == 33 ||
           (technique == 19 && incrE == 0.0f);
}

}  // namespace

bool CPeakMeasure::Init()
{
    // Only the record part is reset to its defaults, so anything the caller sets before Init is
    // lost. The work arrays are dealt with separately below.
    static_cast<PeakMeasureRecord&>(*this) = PeakMeasureRecord{};
    const auto count = static_cast<std::size_t>(std::max(g_maxPoints, 0));
    if (xWork.Allocate(count) && yWork.Allocate(count)) {
        return true;
    }
    // The first array may have been allocated before the second failed, so both are released.
    Free();
    plat::ShowMessage("Error", "Not enough memory for the peak measurement.", plat::MessageIcon::Warning);
    return false;
}

void CPeakMeasure::Free()
{
    xWork.Free();
    yWork.Free();
}

bool CPeakMeasure::HasWorkArrays() const
{
    return !xWork.empty() && xWork.size() == yWork.size();
}

// Limits a pair of indexes to the points both arrays have. The end is clamped against the start,
// so it never lies before it: with 100 points, 120 to 50 becomes the empty range 100 to 100.
CPeakMeasure::Range CPeakMeasure::Bounded(std::int32_t from, std::int32_t to) const
{
    const auto size = static_cast<std::int32_t>(std::min(xWork.size(), yWork.size()));
    const std::int32_t first = std::clamp(from, 0, size);
    return {first, std::clamp(to, first, size)};
}

CPeakMeasure::Range CPeakMeasure::SearchRange() const
{
    return Bounded(fromIndex, toIndex);
}

// Selects the points of one potential step. With a stepLength of 50, step 2 gives 50 up to 100 and
// any other selection 0 up to 50, ends excluded. The saturating sum keeps a huge length from
// overflowing.
CPeakMeasure::Range CPeakMeasure::StepBlock() const
{
    const std::int32_t length = std::max(stepLength, 0);
    if (stepSelect == 2) {
        return Bounded(length, plat::SaturateOffset(length, length));
    }
    return Bounded(0, length);
}

// Scans every point, so X need not be sorted; on a tie the lower index wins. An empty range
// returns from, which can lie one past the last point, so callers check the distance between marks
// before they read data.
std::int32_t CPeakMeasure::NearestIndex(float x, std::int32_t from, std::int32_t to) const
{
    std::int32_t nearest = from;
    float best = kFar;
    for (std::int32_t i = from; i < to; ++i) {
        const float d = std::fabs(x - xWork[static_cast<std::size_t>(i)]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// Fits a least-squares line to the points from first up to, but not including, last. Fewer than
// three points leave all three results at zero. For (0,1), (1,3), (2,5) the means are 1 and 3, sxx
// is 2, sxy 4 and syy 8, giving slope 2, intercept 1 and correlation 1.
void CPeakMeasure::FitLine(std::int32_t first, std::int32_t last)
{
    const Range range = Bounded(first, last);
    const std::int32_t n = range.to - range.from;
    slope = intercept = correlation = 0.0f;
    if (n < 3) {
        return;
    }
    float sumX = 0.0f;
    float sumY = 0.0f;
    for (std::int32_t i = range.from; i < range.to; ++i) {
        sumX += xWork[static_cast<std::size_t>(i)];
        sumY += yWork[static_cast<std::size_t>(i)];
    }
    const float meanX = sumX / static_cast<float>(n);
    const float meanY = sumY / static_cast<float>(n);
    float sxx = 0.0f;
    float syy = 0.0f;
    float sxy = 0.0f;
    // Summing deviations from the means, in a second pass, keeps the float sums small when X or Y
    // has a large offset.
    for (std::int32_t i = range.from; i < range.to; ++i) {
        const float dx = xWork[static_cast<std::size_t>(i)] - meanX;
        const float dy = yWork[static_cast<std::size_t>(i)] - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    slope = sxy / sxx;
    intercept = meanY - slope * meanX;
    const float s = std::sqrt(sxx * syy);
    // Points with equal Y make s zero; the correlation is then reported as 0 and the division is
    // avoided.
    correlation = s == 0.0f ? 0.0f : sxy / s;
}

void CPeakMeasure::SetDirectionFromPolarity()
{
    if (IsAmperometric(technique, incrE)) {
        scanPolarity = static_cast<float>(amperometricPolarity);
    }
    // The small addition lifts a polarity stored just below a whole number, such as 0.9995, over
    // it before the conversion. Values other than 0 and 1 leave direction as it was.
    const int p = plat::SaturateToInt(static_cast<double>(scanPolarity) + 0.001);
    if (p == 0) {
        direction = cathodicPositive != 0 ? 0 : 1;
    } else if (p == 1) {
        direction = cathodicPositive != 0 ? 1 : 0;
    }
}

std::int32_t CPeakMeasure::Measure()
{
    if (!HasWorkArrays()) {
        return 0;
    }
    // This has to precede the wave measurement, which uses direction to decide which pair of marks
    // is the base. The peak measurements replace it with their own finding.
    SetDirectionFromPolarity();
    if (technique == 3) {
        const Range range = SearchRange();
        markIndex[3] = NearestIndex(markX[3], range.from, range.to);
        return MeasureLine(range);
    }
    if (technique == 4 || technique == 5) {
        if (stepSelect == 1 || stepSelect == 2) {
            return MeasureLine(StepBlock());
        }
        return FitBetweenMarks();  // no step chosen: the marks keep their indexes
    }
    const Range range = SearchRange();
    markIndex[0] = NearestIndex(markX[0], range.from, range.to);
    markIndex[1] = NearestIndex(markX[1], range.from, range.to);
    switch (peakShape) {
    case 0: return MeasurePeak(10, "At least 10 points to define a Gausian peak.", &CPeakMeasure::MeasureGaussianPeak);
    case 1: return MeasurePeak(5, "At least 5 points to define a diffusive peak.", &CPeakMeasure::MeasureDiffusivePeak);
    case 2: return MeasureWave(range);
    default: return 1;
    }
}

std::int32_t CPeakMeasure::MeasureLine(Range range)
{
    // The marks are looked up inside the given range only, so for a step technique they cannot
    // land in the other step.
    markIndex[0] = NearestIndex(markX[0], range.from, range.to);
    markIndex[1] = NearestIndex(markX[1], range.from, range.to);
    return FitBetweenMarks();
}

// Only the indexes are ordered: the marks' X and Y stay where they are.
std::int32_t CPeakMeasure::FitBetweenMarks()
{
    if (markIndex[0] > markIndex[1]) {
        std::swap(markIndex[0], markIndex[1]);
    }
    // The second mark's point is not part of the fit, so an index distance of 3 means exactly
    // three points.
    if (markIndex[1] - markIndex[0] < 3) {
        ShowTooFew("At least 3 points for curve fitting.");
        return 0;
    }
    FitLine(markIndex[0], markIndex[1]);
    return 1;
}

// Puts marks 0 and 1 in index order, requires a minimum distance between them and runs the given
// measurement. That distance also guarantees that PointWidth has a neighbour on the left at the
// last mark.
std::int32_t CPeakMeasure::MeasurePeak(std::int32_t minimumSpan, const char* tooFewMessage,
                                       void (CPeakMeasure::*measure)())
{
    OrderMarkPair(0, 1);
    if (markIndex[1] - markIndex[0] < minimumSpan) {
        ShowTooFew(tooFewMessage);
        return 0;
    }
    (this->*measure)();
    return 1;
}

std::int32_t CPeakMeasure::MeasureWave(Range range)
{
    markIndex[2] = NearestIndex(markX[2], range.from, range.to);
    markIndex[3] = NearestIndex(markX[3], range.from, range.to);
    OrderMarkPair(0, 1);
    OrderMarkPair(2, 3);
    // Marks 0 and 1 must define the base line and 2 and 3 the plateau. For direction 0 the base is
    // the lower pair: with markY[0] at 5 and markY[3] at 2 the pairs change places. Direction 1 is
    // the reverse.
    if ((direction == 0 && markY[0] > markY[3]) || (direction == 1 && markY[0] < markY[3])) {
        ExchangeMarks(0, 2);
        ExchangeMarks(1, 3);
    }
    // The distance is signed, so a base pair lying to the right of the plateau pair is refused
    // here too.
    if (markIndex[3] - markIndex[0] < 10) {
        plat::Ui().Beep(plat::BeepKind::Default);
        return 0;
    }
    MeasureSigmoidalWave();
    return 1;
}

void CPeakMeasure::OrderMarkPair(std::size_t first, std::size_t second)
{
    if (markIndex[first] > markIndex[second]) {
        ExchangeMarks(first, second);
    }
}

// Index, X and Y move together, because the line formulas below combine the coordinates of a mark.
void CPeakMeasure::ExchangeMarks(std::size_t a, std::size_t b)
{
    std::swap(markIndex[a], markIndex[b]);
    std::swap(markX[a], markX[b]);
    std::swap(markY[a], markY[b]);
}

// Height at x of the line through marks 0 and 1, extended beyond them. With marks at (0,1) and
// (10,3), x = 5 gives 2. The two X values must differ.
float CPeakMeasure::Baseline(float x) const
{
    return markY[0] + (markY[1] - markY[0]) * (x - markX[0]) / (markX[1] - markX[0]);
}

float CPeakMeasure::Corrected(std::int32_t i) const
{
    const auto at = static_cast<std::size_t>(i);
    return yWork[at] - Baseline(xWork[at]);
}

// The plateau counterpart of Baseline, drawn through marks 2 and 3 and anchored at mark 3: the
// second term vanishes at markX[3] and gives markY[2] at markX[2]. These X values must differ as
// well.
float CPeakMeasure::UpperLine(float x) const
{
    return markY[3] - (markY[3] - markY[2]) * (markX[3] - x) / (markX[3] - markX[2]);
}

// The forward difference before the last mark, the backward one at it.
float CPeakMeasure::PointWidth(std::int32_t i, std::int32_t last) const
{
    const auto at = static_cast<std::size_t>(i);
    return i < last ? std::fabs(xWork[at + 1] - xWork[at]) : std::fabs(xWork[at] - xWork[at - 1]);
}

// The direction follows the sign of the corrected sum; the first extremum wins.
void CPeakMeasure::FindPeakExtremum(std::int32_t first, std::int32_t last)
{
    float sum = 0.0f;
    for (std::int32_t i = first; i <= last; ++i) {
        sum += Corrected(i);
    }
    // This overrides the direction derived from the polarity. A sum of exactly zero counts as a
    // peak below the baseline.
    direction = sum > 0.0f ? 0 : 1;
    peakIndex = first;
    // Starting from zero means that only points on the chosen side of the baseline can become the
    // peak.
    peakHeight = 0.0f;
    for (std::int32_t i = first; i <= last; ++i) {
        const float h = Corrected(i);
        if ((direction == 0 && h > peakHeight) || (direction == 1 && h < peakHeight)) {
            peakHeight = h;
            peakIndex = i;
        }
    }
}

// Only the part on the peak's side of the baseline counts, so a peak below it has a negative area.
void CPeakMeasure::AddArea(std::int32_t first, std::int32_t last, std::int32_t widthEnd)
{
    peakArea = 0.0f;
    for (std::int32_t i = first; i <= last; ++i) {
        const float h = Corrected(i);
        if ((direction == 0 && h > 0.0f) || (direction == 1 && h < 0.0f)) {
            // The width depends on widthEnd and not on last, so an area that stops at the peak
            // still uses the forward spacing there.
            peakArea += h * PointWidth(i, widthEnd);
        }
    }
}

// Finds the point whose corrected height is closest to half the peak height; an empty range
// returns start. The half keeps its sign, so peaks below the baseline work too: for a height of -4
// the target is -2, and -2.25 beats -1.5.
std::int32_t CPeakMeasure::HalfHeightIndex(std::int32_t first, std::int32_t last, std::int32_t start) const
{
    const float half = peakHeight / 2.0f;
    std::int32_t found = start;
    float best = kFar;
    for (std::int32_t i = first; i <= last; ++i) {
        const float d = Corrected(i) - half;
        if (std::fabs(d) < std::fabs(best)) {
            best = d;
            found = i;
        }
    }
    return found;
}

void CPeakMeasure::MeasureGaussianPeak()
{
    const std::int32_t m1 = markIndex[0];
    const std::int32_t m2 = markIndex[1];
    FindPeakExtremum(m1, m2);
    AddArea(m1, m2, m2);
    halfLeftIndex = HalfHeightIndex(m1, peakIndex, m1);
    // The right side stops one point before the second mark. If the peak lies on that mark the
    // range is empty and the peak's own index is returned.
    halfRightIndex = HalfHeightIndex(peakIndex, m2 - 1, peakIndex);
}

void CPeakMeasure::MeasureDiffusivePeak()
{
    const std::int32_t m1 = markIndex[0];
    const std::int32_t m2 = markIndex[1];
    FindPeakExtremum(m1, m2);
    // Only the rising side is measured: the area ends at the peak, and halfRightIndex is not
    // written.
    AddArea(m1, peakIndex, m2);
    halfLeftIndex = HalfHeightIndex(m1, peakIndex, m1);
}

// Finds the point closest to midway between the base line and the plateau line, and takes the
// vertical distance between the lines there as the height. With the lines at 1 and 5 the target is
// 3, and the height is 4.
void CPeakMeasure::MeasureSigmoidalWave()
{
    const std::int32_t m1 = markIndex[0];
    const std::int32_t m4 = markIndex[3];
    peakIndex = m1;
    peakHeight = 0.0f;
    baselineAtPeak = markY[0];
    const float hi = markY[0] < markY[3] ? markY[3] : markY[0];
    const float lo = markY[0] < markY[3] ? markY[0] : markY[3];
    float best = kFar;
    for (std::int32_t i = m1; i <= m4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float y = yWork[at];
        // Only points strictly between the heights of marks 0 and 3 compete. If there are none,
        // the starting values stay: index of mark 0, height 0 and that mark's Y as baseline.
        if (!(lo < y && y < hi)) {
            continue;
        }
        const float x = xWork[at];
        const float lower = Baseline(x);
        const float upper = UpperLine(x);
        const float d = std::fabs(std::fabs((lower + upper) / 2.0f) - std::fabs(y));
        if (d < best) {
            best = d;
            peakIndex = i;
            peakHeight = upper - lower;
            baselineAtPeak = lower;
        }
    }
}

// Removes the slope between marks 0 and 1 from yWork in place. The line pivots on mark 0, so the
// level there is kept, as are the points on its far side.
void CPeakMeasure::SubtractLinearBaseline()
{
    if (!HasWorkArrays()) {
        return;
    }
    const Range range = SearchRange();
    const std::int32_t m1 = markIndex[0] = NearestIndex(markX[0], range.from, range.to);
    const std::int32_t m2 = markIndex[1] = NearestIndex(markX[1], range.from, range.to);
    // The marks are not put in order: their order gives the direction in which the correction
    // runs. On the same point there is no slope to remove.
    if (m1 == m2) {
        return;
    }
    const float k = (markY[1] - markY[0]) / (markX[1] - markX[0]);
    // The full correction, taken at the data point of mark 1. Everything beyond it is shifted by
    // this constant, so the curve has no jump where the ramp ends. With marks at (0,1) and (10,3),
    // x = 5 loses 1, and x = 10 and beyond lose 2.
    const float rise = k * (xWork[static_cast<std::size_t>(m2)] - markX[0]);
    if (m1 < m2) {
        for (std::int32_t i = m1; i < m2; ++i) {
            yWork[static_cast<std::size_t>(i)] -= k * (xWork[static_cast<std::size_t>(i)] - markX[0]);
        }
        for (std::int32_t i = m2; i < range.to; ++i) {
            yWork[static_cast<std::size_t>(i)] -= rise;
        }
        return;
    }
    // Mirror case, with mark 1 to the left: the ramp runs down to it and the constant shift
    // continues to the start of the search range.
    for (std::int32_t i = m1; i > m2; --i) {
        yWork[static_cast<std::size_t>(i)] -= k * (xWork[static_cast<std::size_t>(i)] - markX[0]);
    }
    for (std::int32_t i = m2; i >= range.from; --i) {
        yWork[static_cast<std::size_t>(i)] -= rise;
    }
}

// Shifts the search range down by the Y of mark 0, in place, so repeated calls add up. Empty
// arrays need no test, because the range is then empty.
void CPeakMeasure::SubtractOffset()
{
    const Range range = SearchRange();
    for (std::int32_t i = range.from; i < range.to; ++i) {
        yWork[static_cast<std::size_t>(i)] -= markY[0];
    }
}
