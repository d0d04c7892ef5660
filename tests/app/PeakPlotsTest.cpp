// The peak parameter, semilog and polarization resistance plots through a real document, on
// synthetic data whose answers are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SweepGenerator.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/PlotDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewHooks.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;
using Curve = std::function<double(double e, int index)>;

// One set of constants feeds both the synthetic currents and the expected slopes, so the checks
// test the plot's arithmetic and not the accuracy of these values.
constexpr double kF = 96485.0;
constexpr double kR = 8.314;
constexpr double kT = 298.15;
constexpr double kArea = 0.0707;    // cm2
constexpr double kConc = 1e-6;      // mol/cm3
constexpr double kD = 1e-5;         // cm2/s
constexpr double kViscosity = 0.01; // cm2/s

// Peak current in amperes of a reversible one-electron wave at scan rate v in V/s. It grows with
// the root of v, so the value at v = 1, about 6.0e-5, is also the slope of peak current against
// sqrt(v); at 0.02 V/s the peak is about 8.5e-6 A.
double RandlesSevcik(double v)
{
    return 0.4463 * kF * kArea * kConc * std::sqrt(kF * v * kD / (kR * kT));
}

// Limiting current per root of the angular frequency in rad/s, about 4.23e-6 A. At 1600 rpm the
// frequency is 167.6 rad/s with a root of 12.94, which gives about 5.5e-5 A.
double LevichSlope()
{
    return 0.620 * kF * kArea * std::pow(kD, 2.0 / 3.0) * std::pow(kViscosity, -1.0 / 6.0) * kConc;
}

double Gaussian(double e, double height, double centre, double sigma)
{
    const double u = (e - centre) / sigma;
    return height * std::exp(-0.5 * u * u);
}

struct Line {
    double slope = 0.0;
    double intercept = 0.0;
    double correlation = 0.0;
};

// Least-squares line from running sums. For x = {1, 2} and y = {3, 5} the slope is (2 * 13 - 3 *
// 8) / (2 * 5 - 9) = 2 and the intercept (8 - 2 * 3) / 2 = 1. It needs at least two different x
// values, or the denominator vanishes, and y must be as long as x.
Line FitLine(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i], sy += y[i], sxx += x[i] * x[i], syy += y[i] * y[i], sxy += x[i] * y[i];
    }
    Line line;
    line.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    line.intercept = (sy - line.slope * sx) / n;
    line.correlation = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    return line;
}

// Gives each test a program folder, a document and a redraw counter. Tests either write data files
// and let a command read them, or fill the document itself; the outcome is then read from the
// display arrays, the header and the recorded messages.
class PeakPlots : public testing::Test {
protected:
    PeakPlots()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        // Counts view updates, so a test can tell a finished plot (1) from a refused one (0). The
        // lambda holds this and is usable only while the fixture lives.
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++redraws; };
        doc = std::make_unique<CIzDoc>();
    }

    // A sweep of n points as a document stores it: X walks the triangle from initE by the step.
    static void FillSweep(CIzDoc& target, std::int32_t n, const Curve& current)
    {
        // The potentials as the run generates them, which a saved file's reader rebuilds alike.
        const ExperimentParams& p = target.m_params;
        // The step comes from the interval as the generator converts it, and the direction starts
        // at 1 for a rising sweep and 0 for a falling one. Advance changes potential and direction
        // as it goes.
        const double step = sweep::GeneratorStep(p.sampleIntervalUsed);
        std::int32_t direction = p.initPolarity != 0.0f ? 1 : 0;
        double e = p.initE;
        for (std::int32_t i = 0; i < n; ++i) {
            // Advance runs before the store, so element 0 holds the potential after the first
            // call. The current is evaluated at the rounded float, which keeps each stored pair
            // consistent.
            sweep::Advance(e, direction, step, p.lowE, p.highE);
            const auto x = static_cast<float>(e);
            target.m_xRaw[static_cast<std::size_t>(i)] = x;
            target.m_yRaw[static_cast<std::size_t>(i)] = static_cast<float>(current(x, i));
        }
        // The count has to be set before the copy, which carries it to the header together with
        // the points. n must fit the fixed capacity of the arrays, as the indexing above is not
        // checked.
        target.m_params.pointCount = n;
        target.CopyParamsToHeader();
    }

    // A data file of a voltammogram (technique, scan rate, rotation rate) with the given current.
    fs::path VoltammogramFile(const std::string& name, std::int32_t technique, float scanRate, float rpm,
                              const Curve& current, float initE = 0.0f, float peakShape = 0.0f)
    {
        CIzDoc source;
        ExperimentParams& p = source.m_params;
        p.technique = technique;
        p.initE = initE;
        p.highE = 0.5f;
        p.lowE = -0.5f;
        p.finalE = 0.5f;
        // The sweep rises first. With initE = 0 the 1000 points of 1 mV climb to 0.5 V and come
        // back to about 0, so they pass a peak at 0.25 V twice; segmentFrom and segmentTo limit
        // the search to the rise. With initE = -0.5 they are a single rise to 0.5 V.
        p.initPolarity = 1.0f;
        p.sampleIntervalUsed = 0.001f;
        p.scanRate = scanRate;
        p.rdeRate = rpm;
        p.segments = 2.0f;
        p.segmentFrom = 1;
        p.segmentTo = 1;
        p.peakShape = static_cast<std::int32_t>(peakShape);
        FillSweep(source, 1000, current);
        const fs::path path = folder.Path() / name;
        // With autosaving on, the file is written under m_autoSaveBase, so no save dialog has to
        // be scripted.
        source.m_autoSaving = 1;
        source.m_autoSaveBase = path.string();
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(source.WriteDataFile());
        return path;
    }

    // CV files of the scan rates, each with one anodic peak of Randles-Sevcik height near 0.25 V;
    // the grids are offset by fractions of a millivolt so that the peak potentials differ a little.
    std::vector<fs::path> RandlesSevcikFiles()
    {
        std::vector<fs::path> files;
        int k = 0;
        for (double v : {0.02, 0.05, 0.1, 0.2, 0.5}) {
            const double ip = RandlesSevcik(v);
            // The offset uses k before the increment and the name uses it after: cv1 starts at 0 V
            // and cv5 at 0.8 mV. Oxidation currents are negative here, hence the minus sign in the
            // curve.
            const float offset = 0.0002f * static_cast<float>(k++);
            files.push_back(VoltammogramFile("cv" + std::to_string(k) + ".bin", 0, static_cast<float>(v), 0.0f,
                                             [ip](double e, int) { return -Gaussian(e, ip, 0.25, 0.03); }, offset));
        }
        return files;
    }

    // Runs the whole command as a user would: choose the type, enter the window, pick the files,
    // optionally tick the two-potential option, press OK. The types used are 0 for scan rate, 1
    // for its root, 2 for its logarithm, 3 for Levich and 4 for Koutecky-Levich.
    void PeakParameterPlot(std::int32_t type, const std::vector<fs::path>& files, float from, float to,
                           bool twoE = false)
    {
        plat::FileDialogResult chosen;
        chosen.paths = files;
        // File choice and dialog script are queued ahead because the command runs the dialog to
        // its end before it returns.
        TestUi().QueueOpenFiles(chosen);
        HeadlessDialogScript script;
        script.Click(kIdcPlotTypeFirst + type)
            .SetText(kIdcPlotFrom, std::to_string(from))
            .SetText(kIdcPlotTo, std::to_string(to))
            .Click(kIdcPlotSelectFiles);
        if (twoE) script.Click(kIdcPlotTwoE);
        TestDialogs().Script(kIddPeakParameterPlot, script.PressOk());
        Command(kIdPeakParameterPlot);
    }

    // A failed ASSERT here ends only this helper; the calling test goes on with its own checks.
    void Command(plat::CommandId id)
    {
        DocCommandTarget target(*doc);
        ASSERT_TRUE(target.OnCommand(id));
    }

    // The display arrays have a fixed capacity, so only the first pointCount values, as the header
    // counts them, belong to the plot.
    std::vector<double> Shown(std::span<const float> values) const
    {
        const auto n = static_cast<std::size_t>(doc->m_dataParams.pointCount);
        return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n)};
    }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
    int redraws = 0;
};

TEST_F(PeakPlots, PeakCurrentAgainstTheRootOfTheScanRateIsTheRandlesSevcikLine)
{
    PeakParameterPlot(1, RandlesSevcikFiles(), 0.1f, 0.4f);
    // The streamed text is evaluated only on failure, that is when there is a first message to
    // index.
    ASSERT_TRUE(TestUi().Messages().empty()) << TestUi().Messages()[0].text;
    ASSERT_EQ(doc->m_dataParams.pointCount, 5);
    const Line line = FitLine(Shown(doc->m_xDisp), Shown(doc->m_yDisp));
    // Since the peak is a constant times sqrt(v), the expected slope is the peak at 1 V/s and the
    // line passes through the origin. The slope is positive although the stored currents are
    // negative, so the plot shows peak heights.
    const double slope = RandlesSevcik(1.0);
    EXPECT_NEAR(line.slope, slope, 0.01 * slope);
    EXPECT_NEAR(line.intercept, 0.0, 0.01 * RandlesSevcik(0.02));
    EXPECT_GT(line.correlation, 0.999);
    EXPECT_EQ(doc->m_peakParamPlot, 1);
    EXPECT_EQ(doc->m_dataText[4], "Sqrt (Scan Rate)");
    EXPECT_EQ(doc->m_dataText[6], "Peak Current");
    EXPECT_EQ(doc->m_dataText[7], "A");
    EXPECT_EQ(doc->m_peakParamPlotKind, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(TestUi().OpenFileRequests().at(0).title, "Peak Parameter vs Scan Rate Plot");
}

TEST_F(PeakPlots, PeakPotentialAgainstTheLogOfTheScanRateIsFlat)
{
    PeakParameterPlot(2, RandlesSevcikFiles(), 0.1f, 0.4f);
    ASSERT_EQ(doc->m_dataParams.pointCount, 5);
    // All five peaks are centred at 0.25 V; the tolerance of 1 mV is one step of the sweep.
    for (double e : Shown(doc->m_yDisp)) EXPECT_NEAR(e, 0.25, 0.001);
    EXPECT_NEAR(doc->m_xDisp[4], std::log10(0.5), 1e-6);
    EXPECT_EQ(doc->m_dataText[4], "Log (Scan Rate)");
    EXPECT_EQ(doc->m_dataText[6], "Peak Potential");
}

TEST_F(PeakPlots, TwoEsWithTypeZeroStillSearchesThePeaks)
{
    // The window ends lie five sigma from the peak, where the current is nearly zero on both
    // sides. A difference between the two potentials would therefore be close to 0, while the peak
    // search gives about 8.5e-6 A for the first file.
    PeakParameterPlot(0, RandlesSevcikFiles(), 0.1f, 0.4f, true);
    ASSERT_EQ(doc->m_dataParams.pointCount, 5);
    EXPECT_NEAR(doc->m_yDisp[0], RandlesSevcik(0.02), 0.01 * RandlesSevcik(0.02));
    EXPECT_NEAR(doc->m_xDisp[4], 0.5, 1e-6);
    EXPECT_EQ(doc->m_dataText[5], "(V/s)");
}

TEST_F(PeakPlots, RotatingDiskFilesGiveTheLevichAndKouteckyLevichPlots)
{
    // Limiting currents of an oxidation wave at 0 V; the file at rest is skipped.
    std::vector<fs::path> files;
    // The resting file stands between the others and carries a current of 1e-3 A, far above the
    // 5.5e-5 A at 1600 rpm, so including it would spoil both the count and the slope.
    for (double rpm : {400.0, 900.0, 1600.0, 0.0, 2500.0}) {
        const double omega = rpm / 60.0 * 2.0 * std::numbers::pi;
        const double il = rpm > 0 ? LevichSlope() * std::sqrt(omega) : 1e-3;
        files.push_back(VoltammogramFile("rde" + std::to_string(static_cast<int>(rpm)) + ".bin", 1, 0.01f,
                                         static_cast<float>(rpm),
                                         [il](double e, int) { return -il / (1.0 + std::exp(-kF * e / (kR * kT))); },
                                         -0.5f, 2.0f));
    }
    PeakParameterPlot(3, files, -0.2f, 0.2f);
    ASSERT_TRUE(TestUi().Messages().empty()) << TestUi().Messages()[0].text;
    ASSERT_EQ(doc->m_dataParams.pointCount, 4);
    const Line levich = FitLine(Shown(doc->m_xDisp), Shown(doc->m_yDisp));
    EXPECT_NEAR(levich.slope, LevichSlope(), 0.01 * LevichSlope());
    EXPECT_EQ(doc->m_dataText[4], "Sqrt (Angular Freq)");

    TestUi().Reset();
    PeakParameterPlot(4, files, -0.2f, 0.2f);
    ASSERT_EQ(doc->m_dataParams.pointCount, 4);
    // The abscissa is one over the root of the angular frequency: 1 / 12.94 = 0.0773.
    EXPECT_NEAR(doc->m_xDisp[2], 0.0773, 0.00005);  // 1600 rpm
    EXPECT_EQ(doc->m_dataText[6], "1 / Current (A)");

    // The current difference between the two potentials instead of the wave's height.
    TestUi().Reset();
    PeakParameterPlot(3, files, -0.2f, 0.2f, true);
    ASSERT_EQ(doc->m_dataParams.pointCount, 4);
    // The fraction of the limiting current flowing at potential e. It is about 0.9996 at 0.2 V and
    // 0.0004 at -0.2 V, so the expected slope is 0.9992 of the Levich slope.
    const auto share = [](double e) { return 1.0 / (1.0 + std::exp(-kF * e / (kR * kT))); };
    const double between = LevichSlope() * (share(0.2) - share(-0.2));
    EXPECT_NEAR(FitLine(Shown(doc->m_xDisp), Shown(doc->m_yDisp)).slope, between, 0.001 * between);
}

TEST_F(PeakPlots, EveryUsableFileGivesItsPointBeyondAHundred)
{
    std::vector<fs::path> files;
    // Scan rates run from 0.01 to 1.01 V/s, so the last point, at index 100, must show 1.01 if no
    // file was dropped.
    for (int k = 1; k <= 101; ++k) {
        const double v = 0.01 * k;
        const double ip = RandlesSevcik(v);
        files.push_back(VoltammogramFile("many" + std::to_string(k) + ".bin", 0, static_cast<float>(v), 0.0f,
                                         [ip](double e, int) { return -Gaussian(e, ip, 0.25, 0.03); }));
    }
    PeakParameterPlot(0, files, 0.1f, 0.4f);
    ASSERT_EQ(doc->m_dataParams.pointCount, 101);
    EXPECT_NEAR(doc->m_xDisp[100], 1.01, 1e-6);
    EXPECT_NEAR(doc->m_yDisp[100], RandlesSevcik(1.01), 0.01 * RandlesSevcik(1.01));
}

TEST_F(PeakPlots, TooFewFilesOrPeaksAreRefused)
{
    const std::vector<fs::path> cv = RandlesSevcikFiles();
    // Each refusal shows one message box and needs its own queued answer. The messages are not
    // reset in between, which is why the checks read entries 0, 1 and 2.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    PeakParameterPlot(1, {cv[0], cv[1]}, 0.1f, 0.4f);
    EXPECT_EQ(TestUi().Messages().at(0).text, "At least three CV or LSV data files are needed to make a plot.");

    // Its peak at -0.3 V lies outside the window of 0.1 to 0.4 V. Three files pass the first
    // count, but only two peaks are found, so the second check has to catch it.
    const fs::path elsewhere = VoltammogramFile("far.bin", 0, 0.3f, 0.0f, [](double e, int) {
        return -Gaussian(e, 1e-5, -0.3, 0.03);
    });
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    PeakParameterPlot(1, {cv[0], cv[1], elsewhere}, 0.1f, 0.4f);
    EXPECT_EQ(TestUi().Messages().at(1).text, "At least three CV or LSV peaks are needed to make a plot.");

    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    PeakParameterPlot(1, cv, 0.2f, 0.2f);
    EXPECT_EQ(TestUi().Messages().at(2).text, "Plot will not work if the potential window is zero.");
    EXPECT_EQ(redraws, 0);
}

TEST_F(PeakPlots, ASecondSegmentIsSearchedWithTheOtherPolarity)
{
    // First segment falling from 0.5 V with a reduction peak at 0.1 V, the second rising with an
    // oxidation peak at 0.1 V of another height.
    CIzDoc source;
    ExperimentParams& p = source.m_params;
    p.technique = 0;
    p.initE = 0.5f, p.highE = 0.5f, p.lowE = -0.5f, p.initPolarity = 0.0f;
    p.sampleIntervalUsed = 0.001f, p.segments = 2.0f, p.scanRate = 0.1f;
    p.segmentFrom = 2, p.segmentTo = 2;
    // The 1 V between the limits takes 1000 points at 1 mV, so index 1000 starts the second
    // segment. The heights differ, 3e-6 against 7e-6 A, so a peak taken from the wrong segment
    // would show.
    FillSweep(source, 2000, [](double e, int i) {
        return i < 1000 ? Gaussian(e, 3e-6, 0.1, 0.03) : -Gaussian(e, 7e-6, 0.1, 0.03);
    });
    const fs::path path = folder.Path() / "two.bin";
    source.m_autoSaving = 1;
    source.m_autoSaveBase = path.string();
    ASSERT_TRUE(source.WriteDataFile());

    // Sets the file list directly and calls the reader itself, without dialog or command.
    doc->m_overlayNames = {path.string()};
    doc->ReadPeakOfNextFile(0.0f, 0.2f);
    EXPECT_NEAR(std::fabs(doc->m_peakPlotValues[7]), 7e-6, 7e-8);
    EXPECT_NEAR(doc->m_peakPlotValues[6], 0.1, 0.001);
    EXPECT_EQ(doc->m_peakPlotOptions[0], 0);
    EXPECT_FLOAT_EQ(doc->m_peakPlotValues[8], 0.1f);
}

// Writes files whose segment data do not fit their points. At 1000 points a segment, segment 2^30
// would begin near point 10^12, beyond a 32-bit integer.
TEST_F(PeakPlots, SegmentValuesFromAFileNeverReachOutsideTheData)
{
    struct Case {
        const char* name;
        float interval;
        std::int32_t segmentFrom;
        bool outsideTheData;  // the segment lies wholly outside the points: nothing to search
    };
    const Case cases[] = {{"zero interval", 0.0f, 1, false},
                          {"negative start", -0.001f, 3, true},
                          {"huge segment", 0.001f, 1 << 30, true}};
    for (const Case& c : cases) {
        CIzDoc source;
        ExperimentParams& p = source.m_params;
        p.technique = 0, p.initE = 0.0f, p.highE = 0.5f, p.lowE = -0.5f, p.initPolarity = 1.0f;
        p.sampleIntervalUsed = 0.001f, p.segments = 2.0f, p.segmentFrom = 1, p.segmentTo = 1;
        FillSweep(source, 1000, [](double e, int) { return -Gaussian(e, 1e-6, 0.25, 0.03); });
        // Changed only after FillSweep, which needs a usable interval to generate the potentials;
        // the file then holds sound points beside the odd parameters.
        source.m_params.sampleIntervalUsed = c.interval;
        source.m_params.segmentFrom = c.segmentFrom;
        const fs::path path = folder.Path() / "odd.bin";
        source.m_autoSaving = 1;
        source.m_autoSaveBase = path.string();
        ASSERT_TRUE(source.WriteDataFile()) << c.name;
        doc->m_overlayNames = {path.string()};
        const std::size_t before = TestUi().Messages().size();
        doc->ReadPeakOfNextFile(0.1f, 0.4f);  // no crash, no sanitizer report
        // The file is read as it is, without a word: only File Open refuses data it would not show.
        EXPECT_EQ(TestUi().Messages().size(), before) << c.name;
        // The document is shared by the cases, so a peak left over from an earlier one would also
        // show here. The zero interval makes no claim about the value found.
        if (c.outsideTheData) {
            EXPECT_EQ(doc->m_peakPlotValues[7], 0.0f) << c.name;
        }
    }
}

TEST_F(PeakPlots, OutOfRangeWindowIsRefusedLikeEveryField)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The value 11 is refused on OK: the dialog stays open with the focus back in the field and is
    // left by Cancel. The single message shows that Cancel does not complain again.
    TestDialogs().Script(kIddPeakParameterPlot, HeadlessDialogScript()
                                                    .ExpectCaption("Peak Parameters Plot")
                                                    .SetText(kIdcPlotFrom, "11")
                                                    .PressOk()
                                                    .ExpectFocus(kIdcPlotFrom)
                                                    .PressCancel());
    Command(kIdPeakParameterPlot);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Enter a number between -10 and 10.");
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

// A reversible reduction wave on a sweep towards negative potentials, as present data.
class SemilogPlot : public PeakPlots {
protected:
    // SetUp runs after the base constructor, so the document already exists. The 601 points fall
    // from 0.3 to -0.3 V in steps of 1 mV, and the positive current reaches half of kLimit at
    // kHalfWave.
    void SetUp() override
    {
        ExperimentParams& p = doc->m_params;
        p.technique = 1;
        p.initE = 0.3f, p.finalE = -0.3f, p.highE = 0.3f, p.lowE = -0.3f, p.initPolarity = 0.0f;
        p.sampleIntervalUsed = 0.001f;
        p.peakShape = 2;
        FillSweep(*doc, 601, [](double e, int) { return kLimit / (1.0 + std::exp(kF * (e - kHalfWave) / (kR * kT))); });
    }

    void Run(float from, float to)
    {
        TestDialogs().Script(kIddSemilogPlot, HeadlessDialogScript()
                                                  .ExpectCaption("Current-Potential Semilog Plot")
                                                  .SetText(kIdcPlotFrom, std::to_string(from))
                                                  .SetText(kIdcPlotTo, std::to_string(to))
                                                  .PressOk());
        Command(kIdSemilogPlot);
    }

    static constexpr double kLimit = 1e-5;
    static constexpr double kHalfWave = 0.02;
};

TEST_F(SemilogPlot, WaveGivesTheNernstSlopeThroughTheHalfWavePotential)
{
    // The window reaches 60 mV to either side of the half-wave potential and is given in both
    // orders, which must yield the same line. The second pass plots the same document again, so
    // the first must leave its sweep usable.
    for (const auto& [from, to] : {std::pair{-0.04f, 0.08f}, std::pair{0.08f, -0.04f}}) {
        redraws = 0;
        Run(from, to);
        ASSERT_TRUE(TestUi().Messages().empty()) << TestUi().Messages()[0].text;
        ASSERT_GT(doc->m_dataParams.pointCount, 50);
        const Line line = FitLine(Shown(doc->m_xDisp), Shown(doc->m_yDisp));
        // For this wave (id - i) / i = exp(F (E - E1/2) / (R T)), so E rises by ln(10) R T / F per
        // decade and equals the half-wave potential, 0.02 V, where the logarithm is 0.
        const double nernst = std::log(10.0) * kR * kT / kF;  // 59.16 mV
        EXPECT_NEAR(line.slope, nernst, 0.01 * nernst) << from;
        EXPECT_NEAR(line.intercept, kHalfWave, 0.001) << from;
        EXPECT_EQ(doc->m_semilogPlot, 1);
        EXPECT_EQ(doc->m_dataText[4], "log (id-i)/i");
        EXPECT_EQ(doc->m_dataText[6], "Potential");
        EXPECT_EQ(redraws, 1);
    }
}

TEST_F(SemilogPlot, NoWaveInTheWindowSaysSo)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // At -0.2 V the current is already within 0.02 % of its limit, so the window sees only the
    // plateau.
    Run(-0.29f, -0.2f);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Sygmoidal wave is not found in the given potential window.");
    EXPECT_EQ(redraws, 0);
}

// A linear sweep through the corrosion potential, i = (E - Ecorr) / Rp, as present data.
class PolarizationPlot : public PeakPlots {
protected:
    void LinearSweep(float initE, float step, float highE)
    {
        ExperimentParams& p = doc->m_params;
        p.technique = 1;
        p.initE = initE, p.highE = highE, p.lowE = -0.5f, p.initPolarity = 1.0f;
        p.sampleIntervalUsed = step;
        // A straight line through zero at -0.25 V with a slope of 1e-3 A/V. A sweep starting above
        // that potential and rising has no zero crossing.
        FillSweep(*doc, 301, [](double e, int) { return (e - kCorrosion) / kResistance; });
    }

    static constexpr double kCorrosion = -0.25;
    static constexpr double kResistance = 1000.0;
};

TEST_F(PolarizationPlot, WindowAroundTheZeroCrossingIsTheResistanceLine)
{
    LinearSweep(-0.4f, 0.001f, 0.0f);
    // The second field is the width of the window, centred on the crossing: 0.03 V around -0.25 V
    // runs from -0.265 to -0.235 V.
    TestDialogs().Script(kIddPolarizationPlot,
                         HeadlessDialogScript().ExpectCaption("Polarization Resistance Plot").ExpectText(kIdcPlotTo, "0.03").PressOk());
    Command(kIdSpecialPlots);
    ASSERT_TRUE(TestUi().Messages().empty());
    EXPECT_NEAR(doc->m_peakPlotValues[4], -0.25f, 1e-6);
    const auto n = doc->m_dataParams.pointCount;
    // Thirty steps of 1 mV hold 31 points; float rounding at the ends may cost one.
    EXPECT_GE(n, 30);
    EXPECT_LE(n, 31);
    EXPECT_GE(doc->m_xDisp[0], -0.265f - 1e-6f);
    EXPECT_LE(doc->m_xDisp[static_cast<std::size_t>(n - 1)], -0.235f + 1e-6f);
    const Line line = FitLine(Shown(doc->m_xDisp), Shown(doc->m_yDisp));
    EXPECT_NEAR(line.slope, 1.0 / kResistance, 0.001 / kResistance);
    EXPECT_EQ(doc->m_specialPlot, 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(PolarizationPlot, CrossingIsOfferedRoundedToAMillivolt)
{
    ExperimentParams& p = doc->m_params;
    p.technique = 1, p.pointCount = 3, p.highE = 0.0f, p.lowE = -0.5f;
    // The current changes sign between -0.2504 and -0.2496 V, and both round to -0.250 V. The
    // value is kept in m_peakPlotValues even though the dialog is cancelled.
    doc->m_xRaw[0] = -0.2504f, doc->m_xRaw[1] = -0.2496f, doc->m_xRaw[2] = -0.2488f;
    doc->m_yRaw[0] = -2e-6f, doc->m_yRaw[1] = 1e-6f, doc->m_yRaw[2] = 3e-6f;
    TestDialogs().Script(kIddPolarizationPlot, HeadlessDialogScript().ExpectText(kIdcPlotFrom, "-0.25").PressCancel());
    Command(kIdSpecialPlots);
    EXPECT_FLOAT_EQ(doc->m_peakPlotValues[4], -0.25f);
    EXPECT_EQ(redraws, 0);
}

TEST_F(PolarizationPlot, WindowBeyondTheSweepIsRefusedBeforeAnyPlot)
{
    LinearSweep(-0.4f, 0.001f, -0.24f);  // the window's top, -0.235 V, lies beyond it
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddPolarizationPlot, HeadlessDialogScript().PressOk());
    Command(kIdSpecialPlots);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Invalid potential window.");
    EXPECT_EQ(doc->m_specialPlot, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(PolarizationPlot, NoCrossingSaysSoAndStillOffersTheDialog)
{
    // Starts at -0.2 V, above the crossing, so every current is positive. After the message the
    // dialog still opens, with 0 as the potential.
    LinearSweep(-0.2f, 0.001f, 0.2f);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddPolarizationPlot, HeadlessDialogScript().ExpectText(kIdcPlotFrom, "0").PressCancel());
    Command(kIdSpecialPlots);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Potential at zero current not found.");
}

TEST_F(PolarizationPlot, CyclicVoltammetryDoesNothing)
{
    LinearSweep(-0.4f, 0.001f, 0.0f);
    // The sweep is the one that plots in the first test of this fixture; the technique alone stops
    // the command.
    doc->m_params.technique = 0;
    Command(kIdSpecialPlots);  // an unscripted dialog would fail the test
    EXPECT_EQ(redraws, 0);
}

}  // namespace
