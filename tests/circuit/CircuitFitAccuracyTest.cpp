// Fits that must end on the best fit of the data: a Randles circuit with a Warburg element (or a
// constant phase element in place of the double-layer capacitor) drawn with the editor's insertion
// values and fitted, as the Fitting command runs it, to its exact impedance and to the same data
// with 1 % noise.
#include <cmath>
#include <complex>
#include <random>

#include "CircuitFitSupport.h"
#include "app/FrameGlobals.h"
#include "platform/MessagePump.h"

using namespace circuit_test;

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Truth {
    double rs = 15.0;
    double cdl = 25e-6;  // Y0 of the constant phase element in its variant
    double n = 1.0;      // 1: a capacitor
    double rct = 120.0;
    double warburgY0 = 1.0 / (50.0 * std::sqrt(2.0));

    Complex At(double omega) const
    {
        const Complex jw(0.0, omega);
        const Complex warburg = 1.0 / (warburgY0 * std::sqrt(jw));
        return rs + 1.0 / (cdl * std::pow(jw, n) + 1.0 / (rct + warburg));
    }
};

// Rs, then Cdl (a capacitor, or a constant phase element with its exponent free) parallel to Rct
// in series with a Warburg element, every element at the editor's insertion values.
void DrawRandlesAtInsertionValues(CCircuitModel& model, bool constantPhase)
{
    CircuitBuilder build(model);
    const std::int32_t rs = build.Add(1, 1.0f);
    const std::int32_t cdl = constantPhase ? build.Add(5, 1e-4f, 0.5f) : build.Add(2, 1e-6f);
    const std::int32_t rct = build.Add(1, 1.0f);
    const std::int32_t w = build.Add(4, 1e-4f);
    build.Wire(1, -rs);
    build.Wire(rs, -cdl);
    build.Wire(-cdl, -rct);
    build.Wire(rct, -w);
    build.Wire(cdl, -2);
    build.Wire(w, -2);
    ReadyForFit(model);
    if (constantPhase) model.m_elements[static_cast<std::size_t>(cdl)].fixed[1] = 0;
}

// 60 frequencies from 100 kHz down to 10 mHz; the noise is relative to the modulus, per part.
void LoadData(CCircuitModel& model, const Truth& truth, double noise, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    auto gauss = [&] { return std::sqrt(-2.0 * std::log(1.0 - uniform(random))) * std::cos(kTwoPi * uniform(random)); };
    const std::int32_t n = 60;
    model.m_dataCount = n;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto f = static_cast<float>(1e5 * std::pow(1e-7, double(i) / (n - 1)));
        const Complex z = truth.At(static_cast<double>(f) * kTwoPi);
        model.m_dataFreq[at] = f;
        model.m_dataZre[at] = static_cast<float>(z.real() + noise * std::abs(z) * gauss());
        model.m_dataZim[at] = static_cast<float>(z.imag() + noise * std::abs(z) * gauss());
    }
    model.m_fitFirst = 0;
    model.m_fitLast = model.m_fitPointCount = n;
}

// The Fitting command's sequence after its two paints.
void FitAsTheCommandDoes(CCircuitModel& model, plat::DrawContext& dc)
{
    ASSERT_EQ(model.PrepareFitData(), 1);
    model.m_fitError = 1e20f;
    g_circuitFitStop = 0;
    model.Fit(dc);
    model.StoreResults(CCircuitModel::kFittedCurve);
}

float ErrorSumAt(CCircuitModel& model, const std::array<float, 5>& values)
{
    std::array<float, 5> kept{};
    for (std::size_t k = 3; k <= 6; ++k) kept[k - 3] = model.m_elements[k].value[0];
    for (std::size_t k = 3; k <= 6; ++k) model.m_elements[k].value[0] = values[k - 3];
    model.EvaluatePoints(0, model.m_pointCount - 1);
    const float sum = model.FitError();
    for (std::size_t k = 3; k <= 6; ++k) model.m_elements[k].value[0] = kept[k - 3];
    return sum;
}

struct FitCase {
    const char* name;
    bool constantPhase;
    double noise;
    unsigned seed;
};

class RefinedFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(RefinedFit, EndsOnTheBestFitOfTheData)
{
    const FitCase& c = GetParam();
    Truth truth;
    if (c.constantPhase) truth.n = 0.85;
    auto model = NewModel();
    DrawRandlesAtInsertionValues(*model, c.constantPhase);
    LoadData(*model, truth, c.noise, c.seed);
    auto dc = PreparedContext(*model, 800, 600);
    FitAsTheCommandDoes(*model, *dc);

    EXPECT_EQ(model->m_resultState, CCircuitModel::kFittedCurve);
    EXPECT_EQ(model->m_dataZre[CCircuitModel::kMaxGridPoints], model->m_calcZRe[0]);
    const auto& e = model->m_elements;
    const std::vector<std::pair<double, double>> fitted = {
        {e[3].value[0], truth.rs}, {e[4].value[0], truth.cdl}, {e[5].value[0], truth.rct}, {e[6].value[0], truth.warburgY0}};
    const double tolerance = c.noise == 0.0 ? 1e-3 : 0.05;
    for (std::size_t p = 0; p < fitted.size(); ++p) {
        EXPECT_LT(Relative(fitted[p].first, fitted[p].second), tolerance) << "slot " << p + 3 << ": " << fitted[p].first;
    }
    if (c.constantPhase) {
        EXPECT_LT(Relative(e[4].value[1], truth.n), tolerance) << e[4].value[1];
    }
    if (c.noise == 0.0) {
        EXPECT_LT(model->m_fitError, 1e-4f);
    } else {
        model->EvaluatePoints(0, model->m_pointCount - 1);
        const float fittedSum = model->FitError();
        const auto trueValues = std::array<float, 5>{static_cast<float>(truth.rs), static_cast<float>(truth.cdl),
                                                     static_cast<float>(truth.rct), static_cast<float>(truth.warburgY0)};
        const float n = e[4].value[1];
        if (c.constantPhase) model->m_elements[4].value[1] = static_cast<float>(truth.n);
        EXPECT_LE(fittedSum, ErrorSumAt(*model, trueValues));
        model->m_elements[4].value[1] = n;
    }
    // Every value within its bounds, the fitted curve stored, and the history holds the start.
    for (std::size_t k = 3; k <= 6; ++k) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(e[k].paramCount); ++j) {
            EXPECT_GE(e[k].value[j], e[k].lower[j]) << k;
            EXPECT_LE(e[k].value[j], e[k].upper[j]) << k;
        }
    }
    EXPECT_EQ(model->m_undoElements[0][3].value[0], 1.0f);
    EXPECT_EQ(model->m_undoElements[0][4].value[0], c.constantPhase ? 1e-4f : 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(RandlesFromTheInsertionValues, RefinedFit,
                         ::testing::Values(FitCase{"exact", false, 0.0, 0}, FitCase{"noise_seed_1", false, 0.01, 1},
                                           FitCase{"noise_seed_2", false, 0.01, 2}, FitCase{"noise_seed_3", false, 0.01, 3},
                                           FitCase{"constant_phase_exact", true, 0.0, 0},
                                           FitCase{"constant_phase_noise", true, 0.01, 1}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Counts the messages the fit lets through and sets the stop request at the given one.
class StopAtMessage {
public:
    explicit StopAtMessage(std::int64_t stopAt) : m_stopAt(stopAt) { Post(); }
    ~StopAtMessage() { plat::Pump().PumpPending(); }

    std::int64_t Count() const { return m_count; }

private:
    void Post()
    {
        plat::Pump().Post([this] {
            if (++m_count == m_stopAt) g_circuitFitStop = 1;
            if (g_circuitFitRunning != 0) Post();
        });
    }

    std::int64_t m_stopAt;
    std::int64_t m_count = 0;
};

float ErrorSumOfTheFit(CCircuitModel& model)
{
    model.EvaluatePoints(0, model.m_pointCount - 1);
    return model.FitError();
}

// The last messages of a fit on noisy data reach it during the refinement of the chosen stage:
// stopped there, it keeps the best refined values found before (the stages alone end well above).
TEST(RefinedFitStop, AStopDuringTheRefinementKeepsTheBestValuesFound)
{
    auto complete = NewModel();
    DrawRandlesAtInsertionValues(*complete, false);
    LoadData(*complete, Truth{}, 0.01, 2);
    auto dc = PreparedContext(*complete, 800, 600);
    std::int64_t messages = 0;
    {
        StopAtMessage counter(0);
        FitAsTheCommandDoes(*complete, *dc);
        messages = counter.Count();
    }
    const float best = ErrorSumOfTheFit(*complete);

    auto stopped = NewModel();
    DrawRandlesAtInsertionValues(*stopped, false);
    LoadData(*stopped, Truth{}, 0.01, 2);
    auto stoppedDc = PreparedContext(*stopped, 800, 600);
    {
        StopAtMessage stop(messages - 1);
        FitAsTheCommandDoes(*stopped, *stoppedDc);
        EXPECT_EQ(stop.Count(), messages - 1);
    }
    EXPECT_LE(ErrorSumOfTheFit(*stopped), best * 1.001f);
    EXPECT_EQ(g_circuitFitRunning, 0);
}

// A fixed parameter keeps its value through the stages and the refinement, and the others still
// reach the best fit they can with it.
TEST(RefinedFitFixed, AFixedValueStaysAndTheOthersFitAroundIt)
{
    auto model = NewModel();
    DrawRandlesAtInsertionValues(*model, false);
    model->m_elements[5].value[0] = 100.0f;
    model->m_elements[5].fixed[0] = 1;
    model->m_savedValues[5][0] = 100.0f;
    LoadData(*model, Truth{}, 0.0, 0);
    auto dc = PreparedContext(*model, 800, 600);
    FitAsTheCommandDoes(*model, *dc);
    EXPECT_EQ(model->m_elements[5].value[0], 100.0f);
    EXPECT_EQ(model->m_elements[5].lower[0], 100.0f);
    EXPECT_EQ(model->m_elements[5].upper[0], 100.0f);
    const float fitted = ErrorSumOfTheFit(*model);
    // Nudging any free value from the fit's result makes the error larger.
    for (std::size_t k : {3u, 4u, 6u}) {
        for (const float factor : {0.999f, 1.001f}) {
            const float kept = model->m_elements[k].value[0];
            model->m_elements[k].value[0] = kept * factor;
            EXPECT_GT(ErrorSumOfTheFit(*model), fitted) << k << " x " << factor;
            model->m_elements[k].value[0] = kept;
        }
    }
}

}  // namespace
