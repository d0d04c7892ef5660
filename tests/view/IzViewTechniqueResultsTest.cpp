// The corrosion, noise, linear-sweep and CV-fit results of the results panel, against values
// known in closed form.
#include <cmath>
#include <string>

#include "platform/Format.h"
#include "tests/view/IzViewTestKit.h"
#include "view/ViewFont.h"

namespace {

class SpecialResults : public ViewTest {
protected:
    SpecialResults()
    {
        // Clears the whole table first, so a text found in a test does not come from a switch that
        // another test left on.
        g_plotOptions.fill(0);
        g_plotOptions[5] = 1;  // axes
        g_plotOptions[9] = 1;  // Result
    }

    // Present data whose display points are exactly the given ones (the display preparation of
    // the linear-sweep analyses would show a part of them).
    void SetShown(int technique, const std::vector<float>& x, const std::vector<float>& y,
                  const std::function<void(ExperimentParams&)>& adjust = {})
    {
        // Set to 0 before loading, so a test that needs another analysis must choose it after this
        // call; a choice made earlier is lost.
        doc->m_params.plotData2 = 0;
        SetPresentData(technique, x, y, adjust);
        // Overwrites what the preparation put in the display arrays. They must be at least as long
        // as x; the range set below ends one past the last point.
        std::copy(x.begin(), x.end(), doc->m_xDisp.begin());
        std::copy(y.begin(), y.end(), doc->m_yDisp.begin());
        doc->m_dataParams.displayFrom = 0;
        doc->m_dataParams.displayTo = static_cast<std::int32_t>(x.size());
    }

    // The number after `prefix` in the one text that starts with it.
    static double ValueAfter(const plat::RecordingDrawContext& dc, const std::string& prefix)
    {
        // The number may be followed by a unit, which std::stod ignores. A missing text gives NaN,
        // so the comparison in the caller fails as well instead of reading an empty list.
        const std::vector<std::string> texts = TextsStarting(dc, prefix);
        EXPECT_EQ(texts.size(), 1u) << prefix;
        return texts.empty() ? std::nan("") : std::stod(texts[0].substr(prefix.size()));
    }

    // A record of k points alternating c + a, c - a, one second apart; with a second block of
    // e + b, e - b after it.
    void SetNoise(int mode, std::size_t k, const std::function<void(ExperimentParams&)>& adjust = {})
    {
        // The arrays hold 2k values while pointCount is k, since it counts one block. With k = 10
        // the first block is 2.5e-6, 1.5e-6 and so on, and the second 0.252, 0.248, over the same
        // times.
        std::vector<float> x(2 * k);
        std::vector<float> y(2 * k);
        for (std::size_t i = 0; i < k; ++i) {
            const float sign = i % 2 == 0 ? 1.0f : -1.0f;
            x[i] = static_cast<float>(i);
            y[i] = kC + sign * kA;
            x[k + i] = x[i];
            y[k + i] = kE + sign * kB;
        }
        SetPresentData(37, x, y, [&](ExperimentParams& setup) {
            setup.ecnMode = mode;
            setup.pointCount = static_cast<std::int32_t>(k);
            setup.sampleIntervalUsed = 1.0f;
            if (adjust) {
                adjust(setup);
            }
        });
    }

    // Goes through the platform's formatter because the panel writes exponents of three digits, as
    // in 2.500e-007, which the standard library does not do on every platform.
    static std::string Exp(const char* format, double value) { return plat::Format(format, value); }

    static constexpr float kC = 2e-6f;
    static constexpr float kA = 5e-7f;
    static constexpr float kE = 0.25f;
    static constexpr float kB = 2e-3f;
};

TEST_F(SpecialResults, CathodicTafelAnalysisWritesOnlyItsNonZeroValuesInOrder)
{
    SetShown(3, {-0.3f, -0.2f, -0.1f, 0.0f, 0.1f, 0.2f}, {-6.0f, -6.5f, -7.0f, -7.5f, -7.0f, -6.5f});
    doc->m_corrosionPlot = 1;
    // Index 10 gives the cathodic slope, 19 its intercept, 13 the polarization resistance and 14
    // the corrosion current. The resistance is written without decimals, so 1234.4 becomes 1234.
    doc->m_corrosionValues[10] = 8.25f;
    doc->m_corrosionValues[19] = -9.125f;
    doc->m_corrosionValues[13] = 1234.4f;
    doc->m_corrosionValues[14] = 2.5e-7f;
    const std::vector<std::string> texts = Texts(Paint());
    const std::vector<std::string> expected = {"Cat Slp (1/V)=8.250", "Cat Int (log i)=-9.125", "Lin Pol R (ohm)=1234",
                                               "Corr i (A)=2.500e-007"};
    // Each search starts at the previous match, so the lines must come in this order, though other
    // texts may stand between them. A missing line leaves the iterator at the end and the ones
    // after it fail too.
    auto at = texts.begin();
    for (const std::string& line : expected) {
        at = std::find(at, texts.end(), line);
        EXPECT_NE(at, texts.end()) << line;
    }
    // The anodic and rate values were left at zero, so no line may start with their names; a
    // position of 0 in rfind limits the test to the start of the text.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.rfind("Ano", 0), std::string::npos) << text;
        EXPECT_EQ(text.rfind("Rate", 0), std::string::npos) << text;
    }
    doc->m_corrosionPlot = 0;
    EXPECT_TRUE(TextsStarting(Paint(), "Cat Slp").empty());
}

TEST_F(SpecialResults, NoiseStatisticsOfAlternatingRecords)
{
    struct Case {
        int mode;
        std::vector<std::string> lines;
    };
    // Ten alternating values lie kA away from their mean, so the squares sum to 10 kA^2. Divided
    // by 10 - 1 this gives kA * sqrt(10/9), about 5.27e-7.
    const double deviation = kA * std::sqrt(10.0 / 9.0);
    const double potentialDeviation = kB * std::sqrt(10.0 / 9.0);
    // Mode 1 reads the first block as the potential, which is why its lines expect kC. Mode 2
    // takes the current from the first block and the potential from the second. The factor
    // sqrt(10/9) cancels in the resistance, leaving 2e-3 / 5e-7 = 4000 ohm.
    const std::vector<Case> cases = {
        {0, {Exp("i mean (A) =%.3e", kC), Exp("i Deviation (A) =%.3e", deviation)}},
        {1, {Exp("E mean (V) =%.3e", kC), Exp("E Deviation (V) =%.3e", deviation)}},
        {2,
         {Exp("i mean (A) =%.3e", kC), Exp("i Deviation (A) =%.3e", deviation), Exp("E mean (V) =%.3e", kE),
          Exp("E Deviation (V) =%.3e", potentialDeviation), Exp("SD Resistance (ohm) =%.3e", kB / kA)}},
    };
    for (const Case& c : cases) {
        SetNoise(c.mode, 10);
        const plat::RecordingDrawContext& dc = Paint();
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(HasText(dc, line)) << c.mode << ": " << line;
        }
        // Also catches a mean that does not belong to the mode: one line for a single record, two
        // for both.
        EXPECT_EQ(TextsStarting(dc, "E mean").size() + TextsStarting(dc, "i mean").size(), c.mode == 2 ? 2u : 1u);
    }
}

TEST_F(SpecialResults, NoiseWindowOfTheFrozenXRangeAndItsFallBack)
{
    // The set-up's frozen X range: its values stay as the user gave them.
    const auto window = [this](float from, float to) {
        SetNoise(0, 10, [from, to](ExperimentParams& setup) {
            setup.plotOptionE = 1;
            setup.axisXMin = from;
            setup.axisXMax = to;
        });
        doc->m_zoomed = 1;
        // Returns copies of the texts, so the result of one window does not depend on the paint of
        // the next.
        return Texts(Paint());
    };
    const std::vector<std::string> four = window(0.0f, 4.0f);
    // The factor 4/3 means four samples, at 0, 1, 2 and 3 s, so the upper end of the range is not
    // counted. Five samples would give sqrt(1.2) instead, 5.477e-7 against 5.774e-7.
    EXPECT_NE(std::find(four.begin(), four.end(), Exp("i Deviation (A) =%.3e", kA * std::sqrt(4.0 / 3.0))), four.end());
    // Only the samples at 2 and 3 s lie in this range, too few to use, so the whole record of ten
    // is taken. Two samples would give kA * sqrt(2), about 7.07e-7, instead of 5.27e-7.
    const std::vector<std::string> two = window(2.0f, 4.0f);
    EXPECT_NE(std::find(two.begin(), two.end(), Exp("i Deviation (A) =%.3e", kA * std::sqrt(10.0 / 9.0))), two.end());
}

TEST_F(SpecialResults, NoiseCountOfTheSetUpStaysLocalAndInsideTheArrays)
{
    SetNoise(2, 10);
    const std::int32_t headerCount = doc->m_dataParams.pointCount;
    // A set-up whose two blocks would not fit the arrays.
    doc->m_params.pointCount = static_cast<std::int32_t>(doc->m_yRaw.size()) - 4;
    const plat::RecordingDrawContext& dc = Paint();
    // The count used for the statistics is limited without being written back to the header, and
    // the resistance still appears once.
    EXPECT_EQ(doc->m_dataParams.pointCount, headerCount);
    EXPECT_EQ(TextsStarting(dc, "SD Resistance").size(), 1u);
}

TEST_F(SpecialResults, ButlerVolmerSweepGivesTheSternGearyResistance)
{
    constexpr double ba = 0.12;
    constexpr double bc = 0.12;
    constexpr double icorr = 1e-6;
    constexpr double ecorr = 0.05;
    std::vector<float> x;
    std::vector<float> y;
    // 41 points from 40 to 60 mV in steps of 0.5 mV. At k = 0 both exponentials are 1, so the
    // current crosses zero at ecorr.
    for (int k = -20; k <= 20; ++k) {
        const double eta = 0.0005 * k;
        x.push_back(static_cast<float>(ecorr + eta));
        y.push_back(static_cast<float>(icorr * (std::exp(2.303 * eta / ba) - std::exp(-2.303 * eta / bc))));
    }
    SetShown(1, x, y);
    doc->m_params.plotData2 = 1;
    const plat::RecordingDrawContext& dc = Paint();
    // 0.0144 / (2.303e-6 * 0.24) is about 26053 ohm.
    const double sternGeary = ba * bc / (2.303 * icorr * (ba + bc));
    // The two percent leave room for the bend of the curve: 10 mV from ecorr the exponent is 0.19
    // and the current about 0.6 percent above the straight line.
    EXPECT_NEAR(ValueAfter(dc, "Polar. R = "), sternGeary, 0.02 * sternGeary);
    // The crossing may be off by one step of the sweep, plus a little for rounding.
    EXPECT_NEAR(ValueAfter(dc, "E (V, i=0) = "), ecorr, 0.0005 + 1e-6);
    EXPECT_GT(ValueAfter(dc, "Cor = "), 0.99);

    // With current density the label is "R = " alone; a line that starts with "Polar." would not
    // match this prefix.
    doc->m_params.currentDensity = 1;
    EXPECT_EQ(TextsStarting(Paint(), "R = ").size(), 1u);
}

TEST_F(SpecialResults, SweepWithoutZeroCrossingOrSlope)
{
    const std::vector<float> x = {0.0f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f};
    // The currents stay positive, so there is no potential of zero current to report. They rise by
    // 1e-6 A per 0.01 V, which gives 1e4 ohm.
    SetShown(1, x, {1e-6f, 2e-6f, 3e-6f, 4e-6f, 5e-6f, 6e-6f});
    doc->m_params.plotData2 = 1;
    const plat::RecordingDrawContext& rising = Paint();
    EXPECT_TRUE(TextsStarting(rising, "E (V, i=0)").empty());
    EXPECT_NEAR(ValueAfter(rising, "Polar. R = "), 1e4, 1.0);
    EXPECT_EQ(TextsStarting(rising, "Cor = ").size(), 1u);

    // A constant current has no slope to divide by, and the panel then shows 1e20 as the
    // resistance.
    SetShown(1, x, std::vector<float>(6, 2e-6f));
    // Needed again because SetShown has just put the choice back to 0.
    doc->m_params.plotData2 = 1;
    EXPECT_DOUBLE_EQ(ValueAfter(Paint(), "Polar. R = "), 1e20);
}

class Photovoltaic : public SpecialResults {
protected:
    static constexpr double kIsc = 0.03;
    static constexpr double kI0 = 1e-9;
    static constexpr double kVt = 0.02585;
    static constexpr double kStep = 0.005;

    // A diode in the light: at 0 V the exponential term is zero and the current is exactly kIsc,
    // and it falls to zero at kVt * ln(kIsc / kI0 + 1), about 0.445 V.
    static double Current(double v) { return kIsc - kI0 * (std::exp(v / kVt) - 1.0); }

    // The diode's sweep from 0 V to `last` V.
    void SetDiode(double last, int choice = 2)
    {
        std::vector<float> x;
        std::vector<float> y;
        // The small addition keeps the last point when the product is rounded up. A sweep to 0.7 V
        // has 141 points, one to 0.3 V has 61.
        for (int k = 0; k * kStep <= last + 1e-9; ++k) {
            x.push_back(static_cast<float>(k * kStep));
            y.push_back(static_cast<float>(Current(k * kStep)));
        }
        SetShown(1, x, y);
        // Comes after SetShown, which resets the choice.
        doc->m_params.plotData2 = choice;
    }
};

TEST_F(Photovoltaic, DiodeCurveGivesIscVocMaximumPowerAndFillFactor)
{
    SetDiode(0.7);
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(ValueAfter(dc, "Isc (A) = "), 3e-2);
    const double voc = kVt * std::log(kIsc / kI0 + 1.0);
    EXPECT_NEAR(ValueAfter(dc, "Voc (V) = "), voc, kStep);
    double fine = 0.0;
    // Searches the formula in steps of 1 microvolt for the true maximum, against which the value
    // found among samples 5 mV apart is judged.
    for (double v = 0.0; v <= voc; v += 1e-6) {
        fine = std::max(fine, v * Current(v));
    }
    const double pmax = ValueAfter(dc, "Pwr Max (W) = ");
    // A sample cannot beat the true maximum, so the 0.1 percent is only for the rounding of the
    // printed number.
    EXPECT_LE(pmax, fine * 1.001);
    // The sample just below the best potential is less than one step away and carries at least the
    // same current, so at most kStep * kIsc = 1.5e-4 W is lost.
    EXPECT_GE(pmax, fine - kStep * kIsc);
    const double ff = ValueAfter(dc, "FF = PM/Voc/Isc = ");
    // The reference is built from printed, already rounded numbers, hence the wider tolerance.
    EXPECT_NEAR(ff, pmax / ValueAfter(dc, "Voc (V) = ") / kIsc, 2e-3);
    EXPECT_GT(ValueAfter(dc, "Pwr Max E (V) = "), 0.3);
    EXPECT_TRUE(TextsStarting(dc, "Efficiency").empty());
}

TEST_F(Photovoltaic, WithoutOpenCircuitCrossingNoMaximumPowerNorFillFactor)
{
    // At 0.3 V the current is still about 0.0299 A, so the sweep ends well before the crossing
    // near 0.445 V.
    SetDiode(0.3);
    doc->m_dataParams.currentDensity = 1;
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(ValueAfter(dc, "Jsc (A) = "), 3e-2);
    EXPECT_TRUE(TextsStarting(dc, "Voc").empty());
    // The three lines of the maximum power still appear, with zeros, while the fill factor, which
    // needs the open-circuit voltage, is left out.
    EXPECT_TRUE(HasText(dc, "Pwr Max i (A) = 0.000e+000"));
    EXPECT_TRUE(HasText(dc, "Pwr Max E (V) = 0.000"));
    EXPECT_TRUE(HasText(dc, "Pwr Max (W) = 0.000e+000"));
    EXPECT_TRUE(TextsStarting(dc, "FF").empty());
}

TEST_F(Photovoltaic, PowerCurveTakesTheRawCurrentAndThePowerDensity)
{
    SetDiode(0.7, 3);
    // Turns the shown curve into power, potential times current, for the 141 points of the sweep
    // to 0.7 V; the raw array keeps the current.
    for (std::size_t i = 0; i < 141; ++i) {
        doc->m_yDisp[i] = doc->m_xDisp[i] * doc->m_yRaw[i];
    }
    doc->m_dataParams.currentDensity = 1;
    doc->m_dataParams.electrodeArea = 2.0f;
    const plat::RecordingDrawContext& dc = Paint();
    // Zero power at 0 V: the short-circuit current is the raw current there, per area.
    EXPECT_EQ(ValueAfter(dc, "Jsc (A) = "), 1.5e-2);
    const double pmax = ValueAfter(dc, "Pwr Max (W) = ");
    EXPECT_GT(pmax, 0.0);
    EXPECT_NEAR(ValueAfter(dc, "FF = PM/Voc/Isc = "), pmax / ValueAfter(dc, "Voc (V) = ") / 1.5e-2, 2e-3);
    EXPECT_EQ(TextsStarting(dc, "Efficiency = ").size(), 1u);
}

class CvFitConstants : public SpecialResults {
protected:
    void SetFit(int reactions)
    {
        SetCv();
        doc->m_fitState.counter = 3;
        doc->m_fitState.bestError = 0.01;
        CCvFitEngine& fit = doc->m_cvFit;
        fit.m_reactionCount = reactions;
        fit.m_dimensionless = 0;
        auto& values = doc->m_fitState.simValues;
        // Three tables share one array and are counted from 1, at offsets 3, 17 and 31. Reaction 2
        // has its rate constant 3000 at index 5, its potential at 19 and its transfer coefficient
        // at 33.
        for (std::size_t u = 1; u <= 13; ++u) {
            values[3 + u] = 1.5e3f * static_cast<float>(u);  // rate constants
            values[17 + u] = 0.125f;                           // formal potentials
            values[31 + u] = 0.5f;                             // transfer coefficients
        }
        values[2] = 20.0f;  // capacitance in microfarad
    }

    // Texts written by the block: those starting with a constant's name.
    static std::vector<const plat::RecordedOp*> Lines(const plat::RecordingDrawContext& dc)
    {
        // The pointers refer to operations held by dc, so the recording must outlive them and stay
        // unchanged.
        std::vector<const plat::RecordedOp*> lines;
        for (const plat::RecordedOp& op : dc.Ops()) {
            const std::string& t = op.kind == plat::RecordedKind::Text ? dc.Text(op) : std::string();
            for (const char* name : {"Kf", "Kb", "Ko", "Eo", "Alpha", "C ", "DecideK"}) {
                // The position keeps out other texts of the plot that happen to start with the
                // same letters, since the constants are written from x = 8000 on.
                if (t.rfind(name, 0) == 0 && dc.LogicalPoints(op)[0].x >= 8000) {
                    lines.push_back(&op);
                    break;
                }
            }
        }
        return lines;
    }
};

TEST_F(CvFitConstants, FittedAndFixedConstantsInTheirColours)
{
    SetFit(2);
    CCvFitEngine& fit = doc->m_cvFit;
    // This kind makes reaction 1 write "Kf" and "DecideK" in place of "Ko", "Eo" and "Alpha".
    fit.m_reactionKind[1] = 3;
    fit.m_fixK0[1] = 1;
    fit.m_fixAlpha[2] = 1;
    // The slot of the formal potential of reaction 1, filled with a tiny value for the "DecideK"
    // line expected below.
    doc->m_fitState.simValues[17 + 1] = 1e-8f;
    const plat::RecordingDrawContext& dc = Paint();
    std::vector<std::pair<std::string, plat::Rgb>> lines;
    for (const plat::RecordedOp* op : Lines(dc)) {
        lines.emplace_back(dc.Text(*op), dc.StateOf(*op).textColour);
    }
    const plat::Rgb fitted = ViewColour(doc->m_fitValueColor);
    const plat::Rgb fixed = ViewColour(doc->m_fitFixedColor);
    using Line = std::pair<std::string, plat::Rgb>;
    // Two lines for reaction 1, three for reaction 2 and one for the capacitance, in this order.
    // The fixed rate constant colours both lines of reaction 1, while in reaction 2 only the fixed
    // Alpha changes colour.
    EXPECT_EQ(lines, (std::vector<Line>{{"Kf1 fix= 1.5e+003    ", fixed},
                                        {"DecideK    ", fixed},
                                        {"Ko2 = 3e+003    ", fitted},
                                        {"Eo2 = 0.125    ", fitted},
                                        {"Alpha2 fix= 0.5    ", fixed},
                                        {"C = 20uF  ", fitted}}));
}

TEST_F(CvFitConstants, FiveReactionsContinueInASecondColumn)
{
    g_plotFonts[4].height = -40;  // a large Results font: fewer lines to a column
    SetFit(5);
    const plat::RecordingDrawContext& dc = Paint();
    const std::vector<const plat::RecordedOp*> lines = Lines(dc);
    // Five reactions of three lines each, and the capacitance.
    ASSERT_EQ(lines.size(), 16u);
    const int top = dc.LogicalPoints(*lines.front())[0].y;
    int secondColumn = -1;
    // Looks for the first line at x = 9000. Those before it must stand at 8000, and the second
    // column must start at the height of the first.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const plat::Point at = dc.LogicalPoints(*lines[i])[0];
        if (at.x == 9000) {
            secondColumn = static_cast<int>(i);
            EXPECT_EQ(at.y, top);
            break;
        }
        EXPECT_EQ(at.x, 8000);
        EXPECT_GE(9500 - at.y, 0);
    }
    ASSERT_GT(secondColumn, 0);
    // The last line of the first column was followed by a break only because one more line height
    // would have passed 9000 units below the top, so the column is not left early.
    EXPECT_GT(9500 - dc.LogicalPoints(*lines[static_cast<std::size_t>(secondColumn) - 1])[0].y + view->m_lineHeight, 9000);
    // A count read from a damaged file stays inside the tables.
    doc->m_cvFit.m_reactionCount = 1000;
    // The tables hold 13 reactions, so a count of 1000 is cut to 13 and gives 13 * 3 + 1 = 40
    // lines.
    EXPECT_EQ(Lines(Paint()).size(), 13u * 3u + 1u);
}

}  // namespace
