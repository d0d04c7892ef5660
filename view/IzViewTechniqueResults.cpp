// The results that replace or precede the peak results: the corrosion analysis of Tafel data,
// the statistics of electrochemical noise, the polarization resistance and the photovoltaic
// figures of linear sweeps, and the constants of a CV fit.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "dataproc/DataEngine.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "sim/CvFitEngine.h"
#include "view/IzView.h"
#include "view/ViewFont.h"

namespace {

// Pairs an index into m_corrosionValues with a format; the value is passed as one double, so a
// format must hold exactly one floating-point conversion.
struct CorrosionLine {
    std::size_t value;
    const char* format;
};
// The table's order is the order on the panel, not that of the elements. Elements 18 and 19 are
// also the start values of the lines in DrawTafelLines.
constexpr std::array<CorrosionLine, 9> kCorrosionLines = {{
    {10, "Cat Slp (1/V)=%.3f"},
    {9, "Ano Slp (1/V)=%.3f"},
    {19, "Cat Int (log i)=%.3f"},
    {18, "Ano Int (log i)=%.3f"},
    {13, "Lin Pol R (ohm)=%.0f"},
    {14, "Corr i (A)=%.3e"},
    {16, "Rate (mil/year)=%.3e"},
    {15, "Rate (Angs/min)=%.3e"},
    {17, "Rate (gram/hr)=%.3e"},
}};

// Mean and sample standard deviation of values [from, to).
struct Statistics {
    double mean = 0.0;
    double deviation = 0.0;
};

// Makes two passes, first for the mean and then for the squared distances, summing in double. It
// needs at least two values because it divides by count - 1: the values 1, 2, 3 give mean 2 and
// deviation sqrt(2 / 2) = 1.
Statistics StatisticsOf(const DataArray& values, std::size_t from, std::size_t to)
{
    const auto count = static_cast<double>(to - from);
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += values[i];
    }
    const double mean = sum / count;
    double squares = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double d = values[i] - mean;
        squares += d * d;
    }
    return {mean, std::sqrt(squares / (count - 1.0))};
}

// A sign change (or a zero) between two neighbouring values.
bool Crosses(float a, float b)
{
    // A zero on either side counts, so in -1, 0, 1 both pairs cross. The callers therefore stop
    // at, or remember, the first hit.
    return (a >= 0.0f && 0.0f >= b) || (a <= 0.0f && 0.0f <= b);
}

std::string Compact(const std::string& text)
{
    return CCvFitEngine::CompactExponent(text);
}

// Where a fitted value is the element `element` of the fitting state: the error (two words) and
// the result flag come before the simulation values.
float FitStateValue(const CIzDoc& doc, std::size_t element)
{
    // Element 5 is simValues[2] and element 7 is simValues[4]. An element below 3 would wrap the
    // unsigned index, so callers must start at 3 or above.
    return doc.m_fitState.simValues[element - 3];
}

}  // namespace

// The line height is measured from the font selected at the time of the call, so the font must be
// chosen first.
void CIzView::UseResultsText(plat::DrawContext& dc)
{
    dc.SetTextColour(ViewColour(g_fontColors[4]));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + metrics.externalLeading;
}

// In the colour, mapping and line height that the paint left.
void CIzView::WriteCorrosionResults(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    if (!doc.m_corrosionPlot) {
        return;
    }
    m_panelLine += 1.0f;
    for (const CorrosionLine& line : kCorrosionLines) {
        const float value = doc.m_corrosionValues[line.value];
        // A value of exactly zero is left out together with its row, so no gap shows in the panel.
        if (value != 0.0f) {
            WriteResultLine(dc, plat::Format(line.format, static_cast<double>(value)), 1.0f);
        }
    }
}

void CIzView::WriteNoiseResults(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& setup = doc.m_params;
    const std::int32_t mode = doc.m_dataParams.ecnMode;
    // The potential block follows the current block: both lie inside the raw array.
    const auto capacity = static_cast<std::int64_t>(doc.m_yRaw.size());
    // In mode 2 each block may fill at most half of the array. With 1000 raw values and a point
    // count of 600, n becomes 500, and the second block ends exactly at the last value.
    const std::int64_t n = std::clamp<std::int64_t>(setup.pointCount, 0, mode == 2 ? capacity / 2 : capacity);
    std::int64_t from = 0;
    std::int64_t to = n;
    if (setup.plotOptionE) {
        // Turns the visible X range into indices: an axis from 2 to 5 with interval 0.5 selects
        // elements 4 to 10, the end excluded. Clamping the end to `from` keeps a reversed range
        // from becoming negative.
        from = std::clamp<std::int64_t>(plat::SaturateToInt(setup.axisXMin / setup.sampleIntervalUsed), 0, n);
        to = std::clamp<std::int64_t>(plat::SaturateToInt(setup.axisXMax / setup.sampleIntervalUsed), from, n);
    }
    // A window of fewer than three values is given up in favour of the whole block.
    if (to - from < 3) {
        from = 0;
        to = n;
    }
    UseResultsText(dc);
    m_panelLine += 1.0f;
    if (to - from < 2) {
        return;  // no deviation of fewer than two values
    }
    const auto at = [](std::int64_t i) { return static_cast<std::size_t>(i); };
    const Statistics first = StatisticsOf(doc.m_yRaw, at(from), at(to));
    const auto line = [this, &dc](const char* format, double value) { WriteResultLine(dc, plat::Format(format, value), 1.0f); };
    if (mode == 0 || mode == 2) {
        line("i mean (A) =%.3e", first.mean);
        line("i Deviation (A) =%.3e", first.deviation);
    }
    if (mode == 1) {
        line("E mean (V) =%.3e", first.mean);
        line("E Deviation (V) =%.3e", first.deviation);
    }
    if (mode == 2) {
        // The same window, shifted by one block; since `to` is at most n and n at most half the
        // array, it cannot run past the end.
        const Statistics second = StatisticsOf(doc.m_yRaw, at(from + n), at(to + n));
        m_panelLine += 1.0f;
        line("E mean (V) =%.3e", second.mean);
        line("E Deviation (V) =%.3e", second.deviation);
        m_panelLine += 1.0f;
        // Potential deviation over current deviation: 1e-3 V and 1e-6 A give 1000 ohm.
        line("SD Resistance (ohm) =%.3e", second.deviation / first.deviation);
    }
}

// A straight line through the whole sweep, the potential where the current crosses zero and the
// line's resistance.
void CIzView::WritePolarizationResistance(plat::DrawContext& dc, CDataEngine& engine)
{
    const CIzDoc& doc = m_doc;
    // Has to come first, because the line drawn next and the slope and correlation printed below
    // belong to this fit.
    FitLineThroughDisplay(engine);
    SetGraphMapping(dc);
    DrawFitLineAcross(dc);

    // The line was drawn in graph coordinates; the text rows need the page's mapping back.
    SetPageMapping(dc);
    const DataArray& x = doc.m_xDisp;
    const DataArray& y = doc.m_yDisp;
    const auto count = static_cast<std::size_t>(std::clamp(doc.m_dataParams.pointCount, 0,
                                                           static_cast<std::int32_t>(std::min(x.size(), y.size()))));
    // Written as i + 1 < count because count is unsigned and may be 0, where count - 1 would wrap
    // to a huge number.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (Crosses(y[i], y[i + 1])) {
            // There is no interpolation: the neighbour with the smaller current is taken, so
            // currents -2 and 1 report the second point's potential, and a tie reports the first.
            const float e = std::fabs(y[i + 1]) < std::fabs(y[i]) ? x[i + 1] : x[i];
            WriteResultLine(dc, plat::Format("E (V, i=0) = %.3f ", static_cast<double>(e)), 1.0f);
            break;
        }
    }
    // The member changes meaning here: from now on it holds the resistance instead of the slope,
    // so a slope of 0.002 becomes 500. A flat line gives 1e20 instead of a division by zero.
    // Running this step again without a new fit would turn the value back.
    m_fitSlope = std::fabs(m_fitSlope) > 0.0f ? 1.0f / std::fabs(m_fitSlope) : 1e20f;
    const char* format = doc.m_params.currentDensity ? "R = %s ohm cm^2" : "Polar. R = %s ohm";
    WriteResultLine(dc, plat::Format(format, FormatNumber(m_fitSlope).c_str()), 1.0f);
    m_fitCorrelation = std::fabs(m_fitCorrelation);
    WriteResultLine(dc, plat::Format("Cor = %.5f", static_cast<double>(m_fitCorrelation)), 1.5f);
}

// Short-circuit current, open-circuit voltage, maximum power point and fill factor of a solar
// cell's sweep; the displayed Y values are the current, or with powerCurve the power.
void CIzView::WritePhotovoltaicResults(plat::DrawContext& dc, bool powerCurve)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    // The raw array counts too, because the power curve reads its short-circuit current from
    // there.
    const auto capacity = static_cast<std::int32_t>(std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), doc.m_yRaw.size()}));
    const std::int32_t from = std::clamp(header.displayFrom, 0, capacity);
    const std::int32_t to = std::clamp(header.displayTo, from, capacity);
    // Two points are the minimum, since the step d below is taken from the first pair.
    if (to - from < 2) {
        return;
    }
    const auto x = [&doc](std::int32_t i) { return doc.m_xDisp[static_cast<std::size_t>(i)]; };
    const auto y = [&doc](std::int32_t i) { return doc.m_yDisp[static_cast<std::size_t>(i)]; };
    // The short-circuit current as a current: on the power curve the raw current at that point.
    const auto current = [&](std::int32_t i) { return std::fabs(powerCurve ? doc.m_yRaw[static_cast<std::size_t>(i)] : y(i)); };
    bool iscFound = false;
    bool vocFound = false;
    float isc = 0.0f;
    float voc = 0.0f;
    // One pass looks for both crossings, keeps the first of each, and takes the value at the left
    // point of the pair.
    for (std::int32_t i = from; i < to - 1; ++i) {
        if (!iscFound && Crosses(x(i), x(i + 1))) {
            iscFound = true;
            isc = current(i);
        }
        // Power is also zero where the potential is zero, so without the test for a positive
        // potential the power curve could report that point as the open-circuit voltage.
        if (!vocFound && x(i) > 0.0f && Crosses(y(i), y(i + 1))) {
            vocFound = true;
            voc = x(i);
        }
    }
    if (!iscFound) {
        const std::int32_t last = to - 1;
        const float d = x(from + 1) - x(from);
        // A sweep that starts just above zero never crosses it. Its first point is accepted if it
        // lies less than two steps away: with step 0.01 a start at 0.01 passes and one at 0.05
        // does not. The test below does the same for the last point of a falling sweep.
        if (x(from) == 0.0f || (d > 0.0f && 0.0f < x(from) && x(from) < 2.0f * d)) {
            iscFound = true;
            isc = current(from);
        }
        if (x(last) == 0.0f || (d < 0.0f && 0.0f < x(last) && x(last) < -2.0f * d)) {
            iscFound = true;
            isc = current(last);
        }
    }
    float powerMax = 0.0f;
    float powerCurrent = 0.0f;
    float powerPotential = 0.0f;
    // Without both crossings the search is skipped, and the three maximum power rows show zeros.
    if (iscFound && vocFound) {
        for (std::int32_t i = from; i < to - 1; ++i) {
            // Only potentials from 0 to the open-circuit voltage count, so larger products outside
            // that span cannot win.
            if (x(i) < 0.0f || x(i) > voc) {
                continue;
            }
            const float power = powerCurve ? std::fabs(y(i)) : std::fabs(x(i) * y(i));
            if (power > powerMax) {
                powerMax = power;
                // The power curve has no current in Y, so it is recovered as power over potential:
                // 0.02 W at 0.5 V gives 0.04 A.
                powerCurrent = powerCurve ? std::fabs(y(i) / x(i)) : std::fabs(y(i));
                powerPotential = x(i);
            }
        }
    }
    if (!powerCurve && doc.m_params.dualChannelData) {
        return;
    }
    const bool density = header.currentDensity != 0;
    // On the power curve isc came from the raw current and must be divided by the area to match
    // the Jsc label; otherwise it came from the displayed Y and stays as it is.
    if (powerCurve && density && header.electrodeArea > 0.0f) {
        isc /= header.electrodeArea;
    }
    if (iscFound) {
        WriteResultLine(dc, plat::Format(density ? "Jsc (A) = %.3e" : "Isc (A) = %.3e", static_cast<double>(isc)), 1.0f);
    }
    if (vocFound) {
        WriteResultLine(dc, plat::Format("Voc (V) = %.3f", static_cast<double>(voc)), 1.0f);
    }
    WriteResultLine(dc, plat::Format("Pwr Max i (A) = %.3e", static_cast<double>(powerCurrent)), 1.0f);
    WriteResultLine(dc, plat::Format("Pwr Max E (V) = %.3f", static_cast<double>(powerPotential)), 1.0f);
    WriteResultLine(dc, plat::Format("Pwr Max (W) = %.3e", static_cast<double>(powerMax)), 1.0f);
    // Both divisors must be nonzero. A maximum power of 0.012 W with 0.6 V and 0.025 A gives a
    // fill factor of 0.8.
    if (iscFound && vocFound && isc != 0.0f && voc != 0.0f) {
        WriteResultLine(dc, plat::Format("FF = PM/Voc/Isc = %.4f", static_cast<double>(powerMax / voc / isc)), 1.0f);
        if (density) {
            // A maximum power of 0.015 prints as 15.0000%. The percent sign goes in as an argument
            // because a bare one in the format would start a conversion.
            WriteResultLine(dc, plat::Format("Efficiency = %.4f%s", static_cast<double>(powerMax * 1000.0f), "%"), 1.0f);
        }
    }
}

// The fitted and fixed constants of each reaction, in columns from the panel line on.
void CIzView::WriteCvFitConstants(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    const CCvFitEngine& fit = doc.m_cvFit;
    // A local row, so m_panelLine stays the top of each column and is not moved by this method.
    float row = m_panelLine;
    int x = 8000;
    const auto write = [&](const std::string& text, bool fixed) {
        dc.SetTextColour(ViewColour(fixed ? doc.m_fitFixedColor : doc.m_fitValueColor));
        dc.TextOut({x, 9500 - plat::SaturateToInt(m_lineHeight * row)}, text);
        row += 1.0f;
        // Tested after the step, so the next text already starts in the new column. With line
        // height 300, row 30 is still written at 9000 below the top, while row 31 would be at 9300
        // and moves to the column 1000 units to the right.
        if (plat::SaturateToInt(m_lineHeight * row) > 9000) {
            row = m_panelLine;
            x += 1000;
        }
    };
    // The reaction count comes with the fit's settings: every value read lies inside the tables.
    const int reactions = std::clamp(fit.m_reactionCount, 0, kSimMaxLines);
    // Reactions count from 1, and the same number indexes the fit's tables and appears in the
    // labels.
    for (int u = 1; u <= reactions; ++u) {
        const auto r = static_cast<std::size_t>(u);
        // Kinds from 3 on are shown with Kf and Kb and no alpha; the others with Ko, Eo and Alpha,
        // read from the same places in the fitting state.
        const bool rateConstants = fit.m_reactionKind[r] >= 3;
        const bool rateFixed = fit.m_fixK0[r] != 0;
        const char* rate = rateConstants ? (rateFixed ? "Kf%d fix= %.3g    " : "Kf%d = %.3g    ")
                                         : (rateFixed ? "Ko%d fix= %.3g    " : "Ko%d = %.3g    ");
        // The three groups lie 14 elements apart: for reaction 1 they are elements 7, 21 and 35,
        // which FitStateValue maps to simValues 4, 18 and 32.
        write(plat::Format(rate, u, static_cast<double>(FitStateValue(doc, 6 + r))), rateFixed);
        const float potential = FitStateValue(doc, 20 + r);
        // Exactly this float is a marker, not a potential, so the comparison is deliberately
        // without tolerance, and a text in the fixed colour replaces the number.
        if (potential == 1e-8f) {
            write("DecideK    ", true);
        } else {
            const bool potentialFixed = fit.m_fixE0[r] != 0;
            const char* format = rateConstants ? (potentialFixed ? "Kb%d fix= %.3g    " : "Kb%d = %.3g    ")
                                               : (potentialFixed ? "Eo%d fix= %.3g    " : "Eo%d = %.3g    ");
            write(Compact(plat::Format(format, u, static_cast<double>(potential))), potentialFixed);
        }
        if (!rateConstants) {
            const bool alphaFixed = fit.m_fixAlpha[r] != 0;
            write(Compact(plat::Format(alphaFixed ? "Alpha%d fix= %.3g    " : "Alpha%d = %.3g    ", u,
                                       static_cast<double>(FitStateValue(doc, 34 + r)))),
                  alphaFixed);
        }
    }
    // Dimensionless fits have no capacitance.
    if (!fit.m_dimensionless) {
        // One value for the whole fit, so it is written once after the reactions, from element 5
        // of the fitting state.
        const bool fixed = fit.m_fixCapacitance != 0;
        write(Compact(plat::Format(fixed ? "C fix= %.3guF  " : "C = %.3guF  ", static_cast<double>(FitStateValue(doc, 5)))),
              fixed);
    }
}
