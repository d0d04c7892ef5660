/*
 * Runs the complete fit on spectra computed from the model's own circuit, so the true element
 * values are known. A test draws a circuit, loads its spectrum as data, moves some values away
 * from the truth and only then starts the fit; moving them earlier would move the data too.
 * Results are read from the model and from the texts captured by the recording draw context. Stop
 * requests and clock changes are posted to the message pump beforehand and take effect while the
 * fit is running. The last test calls the choice of the best stage directly.
 */
#include <cmath>
#include <cstdlib>

#include "CircuitFitSupport.h"
#include "TestEnvironment.h"
#include "app/FrameGlobals.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"

using namespace circuit_test;

namespace {

// One fit with what is needed to judge it afterwards. Start has to run before Texts or
// ExpectSoundEnd, because it creates the draw context and records the error of the starting
// values.
struct FitRun {
    std::unique_ptr<CCircuitModel> model = NewModel();
    std::unique_ptr<plat::RecordingDrawContext> dc;
    float startError = 0.0f;

    void Start()
    {
        dc = PreparedContext(*model, 800, 600);
        // FitError only compares curves that are already calculated, so the points are evaluated
        // from the current element values first. The upper index is inclusive.
        model->EvaluatePoints(0, model->m_pointCount - 1);
        startError = model->FitError();
        // A stop left by an earlier test would end this fit early. A stop still waiting in the
        // message queue is not lost, as it is delivered later.
        g_circuitFitStop = 0;
        model->Fit(*dc);
    }

    // Keeps the order in which the texts were drawn, so front() is the first one shown and back()
    // the final one.
    std::vector<DrawnText> Texts(std::string_view prefix) const
    {
        std::vector<DrawnText> found;
        for (DrawnText& text : DrawnTexts(*dc)) {
            if (text.text.starts_with(prefix)) found.push_back(std::move(text));
        }
        return found;
    }

    // The error sum after the fit, every value within its bounds and none negative.
    void ExpectSoundEnd() const
    {
        // The curve is calculated again from the final values, so the check covers what the
        // elements really hold and not an error remembered by the fit.
        model->EvaluatePoints(0, model->m_pointCount - 1);
        EXPECT_LE(model->FitError(), startError);
        for (std::int32_t k = 3; k <= model->m_elementCount; ++k) {
            const CircuitElement& element = model->m_elements[static_cast<std::size_t>(k)];
            for (std::size_t j = 0; j < static_cast<std::size_t>(element.paramCount); ++j) {
                EXPECT_GE(element.value[j], 0.0f) << k;
                EXPECT_GE(element.value[j], element.lower[j]) << k;
                EXPECT_LE(element.value[j], element.upper[j]) << k;
            }
        }
        EXPECT_EQ(g_circuitFitRunning, 0);
        // The last error text must be the red final one; blue texts of the running fit may come
        // before it.
        const auto finals = Texts("Error = ");
        ASSERT_FALSE(finals.empty());
        EXPECT_EQ(finals.back().colour, (plat::Rgb{255, 0, 0}));
        EXPECT_EQ(finals.back().at, (plat::Point{1000, 9500}));
    }
};

// Expects a text found by Texts with the same prefix. strtod stops at the first character that is
// not part of the number, so padding after it does no harm.
double ShownError(const DrawnText& text)
{
    return std::strtod(text.text.c_str() + std::string("Error = ").size(), nullptr);
}

}  // namespace

TEST(CircuitFit, ParallelPairFromAFarStartEndsOnTheTrueValues)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*run.model, DecadeGrid(12, true));
    // The resistance starts 5 times too small and the capacitance 30 times too large. The limit of
    // 1e-4 then asks for 1000 ohm to within 0.1 ohm.
    run.model->m_elements[3].value[0] = 200.0f;
    run.model->m_elements[4].value[0] = 3e-5f;
    run.Start();
    EXPECT_LT(Relative(run.model->m_elements[3].value[0], 1000.0), 1e-4) << run.model->m_elements[3].value[0];
    EXPECT_LT(Relative(run.model->m_elements[4].value[0], 1e-6), 1e-4) << run.model->m_elements[4].value[0];
    EXPECT_LT(run.model->m_fitError, 1e-4f);
    EXPECT_LT(ShownError(run.Texts("Error = ").back()), 1e-4);
    run.ExpectSoundEnd();
    // The history holds the values from before the fit.
    EXPECT_EQ(run.model->m_undoElements[0][3].value[0], 200.0f);
}

TEST(CircuitFit, RandlesCircuitWithWarburgNeverEndsWorse)
{
    FitRun run;
    DrawRandles(*run.model);
    ReadyForFit(*run.model);
    // Two points per decade over six decades give 13 points. The test asks for an error no worse
    // than at the start and values within their bounds, not for a return to the true values.
    LoadOwnSpectrum(*run.model, DecadeGrid(2, true));
    run.model->m_elements[3].value[0] = 35.0f;
    run.model->m_elements[5].value[0] = 90.0f;
    run.model->m_savedValues[3][0] = 35.0f;
    run.Start();
    run.ExpectSoundEnd();
}

TEST(CircuitFit, AStartWithinTheToleranceEndsAtOnce)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*run.model, DecadeGrid(12, true));
    run.Start();
    // The data come from these very values, so the starting error is already within the tolerance.
    // Nothing is changed, and no undo entry is made either.
    EXPECT_EQ(run.model->m_fitEvaluations, 2);
    EXPECT_EQ(run.model->m_elements[3].value[0], 1000.0f);
    EXPECT_EQ(run.model->m_undoHasElements, 0);
    run.ExpectSoundEnd();
}

TEST(CircuitFit, EveryValueFixedGoesStraightToTheEnd)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*run.model, DecadeGrid(12, true));
    // Both values are fixed at twice the truth, so the error is large but nothing may move. The
    // fit must still end normally, with the same two evaluations as a start within the tolerance
    // and a final text in red.
    for (std::size_t k : {3u, 4u}) {
        run.model->m_elements[k].fixed[0] = 1;
        run.model->m_elements[k].value[0] *= 2.0f;
    }
    run.Start();
    EXPECT_EQ(run.model->m_fitEvaluations, 2);
    EXPECT_EQ(run.model->m_freeParamCount, 0);
    EXPECT_EQ(run.model->m_elements[3].value[0], 2000.0f);
    EXPECT_EQ(run.Texts("Error = ").back().colour, (plat::Rgb{255, 0, 0}));
}

TEST(CircuitFit, ALooseElementNeverChanges)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    CircuitBuilder build(*run.model);
    const std::int32_t loose = build.Add(1, 5.0f);
    // DrawParallelRc prepared just the two elements it drew, so the resistor added afterwards
    // needs another pass. It has no wires, and the fit itself is expected to mark it as fixed.
    ReadyForFit(*run.model);
    LoadOwnSpectrum(*run.model, DecadeGrid(4, true));
    run.model->m_elements[3].value[0] = 1500.0f;
    run.Start();
    EXPECT_EQ(run.model->m_elements[static_cast<std::size_t>(loose)].value[0], 5.0f);
    EXPECT_EQ(run.model->m_elements[static_cast<std::size_t>(loose)].fixed[0], 1);
}

TEST(CircuitFit, AStopRequestEndsTheStageAndKeepsTheBestStage)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*run.model, DecadeGrid(12, true));
    run.model->m_elements[3].value[0] = 200.0f;
    run.model->m_elements[4].value[0] = 3e-5f;
    // A capacitor held at 30 times its true value keeps the error above the tolerance, so the fit
    // cannot end by reaching it before the stop arrives.
    run.model->m_elements[4].fixed[0] = 1;
    run.model->m_savedValues[4][0] = 3e-5f;
    // The Fitting Stop command reaches the fit through the message queue.
    plat::Pump().Post([] { g_circuitFitStop = 1; });
    run.Start();
    EXPECT_LT(run.model->m_fitEvaluations, 200);
    EXPECT_EQ(run.model->m_elements[4].value[0], 3e-5f);
    // The lower bound of a fixed value is expected to sit on the value itself, no longer on the
    // default for its type.
    EXPECT_EQ(run.model->m_elements[4].lower[0], 3e-5f);
    run.ExpectSoundEnd();
}

TEST(CircuitFit, TheTextsShowTheRunningErrorTheFinalErrorAndTheTime)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    run.model->m_elements[4].type = 5;  // a constant phase element, which no semicircle estimate pins
    run.model->m_elements[4].value[1] = 0.8f;
    // The type was changed after DrawParallelRc, so the parameter count, fixed flags and bounds
    // have to be taken again for type 5. The second value must be set before the spectrum is
    // loaded, since the data depend on it.
    ReadyForFit(*run.model);
    LoadOwnSpectrum(*run.model, DecadeGrid(2, true));
    run.model->m_elements[3].value[0] = 700.0f;
    // Delivered while the fit is running, this moves the test clock by 2500 ms between its start
    // and end, which makes the shown time exact.
    plat::Pump().Post([] { TestClock().Advance(2500); });
    run.Start();
    const auto errors = run.Texts("Error = ");
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors.front().colour, (plat::Rgb{0, 0, 255}));
    EXPECT_EQ(errors.front().at, (plat::Point{1000, 9500}));
    const auto times = run.Texts("Time = ");
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.back().text, "Time = 2.5 sec     ");
    EXPECT_EQ(times.back().colour, (plat::Rgb{255, 0, 0}));
    EXPECT_EQ(times.back().at, (plat::Point{3500, 9500}));
    EXPECT_EQ(run.model->m_fitElapsedMs, 2500u);
}

TEST(CircuitFit, FittedCurveIsFlatOutsideTheWindow)
{
    FitRun run;
    DrawParallelRc(*run.model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*run.model, DecadeGrid(4, true));
    run.model->m_lowFreq = 1.0f;
    run.model->m_highFreq = 1000.0f;
    ASSERT_EQ(run.model->SetFitWindow(), 1);
    run.model->m_elements[3].value[0] = 800.0f;
    run.Start();
    run.model->StoreResults(CCircuitModel::kFittedCurve);
    const std::size_t half = CCircuitModel::kMaxGridPoints;
    const auto first = static_cast<std::size_t>(run.model->m_fitFirst);
    const auto last = static_cast<std::size_t>(run.model->m_fitLast);
    ASSERT_LT(last, static_cast<std::size_t>(run.model->m_pointCount));
    // The fitted curve is stored in the second half of the data arrays, from index kMaxGridPoints
    // on. Points before the window repeat its first calculated value; points after it repeat the
    // value at m_fitLast, including its frequency.
    EXPECT_EQ(run.model->m_dataZre[half + 0], run.model->m_calcZRe[first]);
    EXPECT_EQ(run.model->m_dataZim[half + last + 1], run.model->m_calcZIm[last]);
    EXPECT_EQ(run.model->m_dataFreq[half + last + 1], run.model->m_omega[last] / 6.283185f);
}

TEST(CircuitFit, TheBestStagePassesOverNegativeValues)
{
    auto model = NewModel();
    DrawParallelRc(*model, 1000.0f, 1e-6f);
    auto records = std::make_unique<CCircuitModel::StageRecords>();
    records->error[0] = 5.0f;
    records->values[0][3][0] = 900.0f;
    records->error[2] = 1.0f;  // smallest, but with a negative value
    records->values[2][3][0] = -4.0f;
    records->error[5] = 2.0f;
    records->values[5][3][0] = 990.0f;
    records->values[5][4][0] = 2e-6f;
    // Record 2 drops out because of its -4, so record 5 with error 2 wins over record 0 with error
    // 5. Its values and its error both go to the model.
    model->ChooseBestStage(*records);
    EXPECT_EQ(model->m_elements[3].value[0], 990.0f);
    EXPECT_EQ(model->m_elements[4].value[0], 2e-6f);
    EXPECT_EQ(model->m_fitError, 2.0f);
}
