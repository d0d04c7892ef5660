// Equivalent-circuit fits of two circuits to their own noise-free spectra, from start values far
// from the true ones; and a Randles circuit drawn with the editor's insertion values fitted to
// exact and noisy data, beside a plain least-squares fit of its closed-form impedance.
#include <benchmark/benchmark.h>
#include <ceres/ceres.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/FrameGlobals.h"
#include "CircuitBenchWiring.h"
#include "circuit/CircuitModel.h"
#include "circuit/ElementTypeTable.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessUi.h"

namespace {

// One circuit element for Place: the entry at index k goes to slot k + 3, and both values are for
// the element's first parameter.
struct Element {
    std::int32_t type;
    float trueValue;
    float startValue;
};

// Slots 3 onwards with the type's parameter count, free count and fixed flags, at `value`.
void Place(CCircuitModel& model, const std::vector<Element>& elements, bool trueValues)
{
    // Slots 1 and 2 are the two ends of the circuit, to which the wiring functions connect. The
    // increment comes before the use, so the first element lands in slot 3, and three elements
    // leave the count at 5.
    model.m_elementCount = 2;
    for (const Element& e : elements) {
        CircuitElement& element = model.m_elements[static_cast<std::size_t>(++model.m_elementCount)];
        // Types count from 1 and table rows from 0: type 4 reads row 3.
        const ElementTypeDefaults& row = ElementTypeTable()[static_cast<std::size_t>(e.type - 1)];
        element.type = e.type;
        element.paramCount = row.paramCount;
        element.freeCount = row.freeCount;
        element.fixed = {row.fixed[0], row.fixed[1], row.fixed[2], 0, 0};
        // The second parameter starts at 0.5 for each type; for the constant phase element it is
        // the exponent, so that fit starts at 0.5 against a true 0.85.
        element.value = {trueValues ? e.trueValue : e.startValue, 0.5f, 0.0f, 0.0f, 0.0f};
        model.m_savedValues[static_cast<std::size_t>(model.m_elementCount)] = element.value;
    }
}

// R1 in series with R2 parallel to C.
const std::vector<Element> kSeriesParallel = {{1, 20.0f, 35.0f}, {1, 1000.0f, 400.0f}, {2, 1e-6f, 5e-6f}};
// A positive number means the right end of that slot, a negative one the left end: 1 to -3 joins
// the right end of slot 1 to the left end of slot 3. R1 is slot 3, R2 slot 4 and C slot 5; the
// right ends of 4 and 5 meet at slot 2.
void WireSeriesParallel(CCircuitModel& model)
{
    WireBenchCircuit(model, 1, -3);
    WireBenchCircuit(model, 3, -4);
    WireBenchCircuit(model, 3, -5);
    WireBenchCircuit(model, 4, -2);
    WireBenchCircuit(model, 5, -2);
}

// Rs, then Cdl parallel to Rct in series with a Warburg element.
const std::vector<Element> kRandles = {{1, 20.0f, 35.0f}, {2, 2e-5f, 5e-5f}, {1, 250.0f, 90.0f}, {4, 1e-3f, 3e-3f}};
// Rs is slot 3, Cdl slot 4, Rct slot 5 and the Warburg element slot 6. The wire from -4 to -5
// joins two left ends, so Rct branches off where Cdl begins; 5 to -6 then puts the Warburg element
// behind Rct.
void WireRandles(CCircuitModel& model)
{
    WireBenchCircuit(model, 1, -3);
    WireBenchCircuit(model, 3, -4);
    WireBenchCircuit(model, -4, -5);
    WireBenchCircuit(model, 5, -6);
    WireBenchCircuit(model, 4, -2);
    WireBenchCircuit(model, 6, -2);
}

// `points` frequencies from 100 kHz down to 0.1 Hz, the model's own impedance as the data.
void LoadSpectrum(CCircuitModel& model, std::int32_t points)
{
    // Expects a model already wired and holding the true values. At least two points are needed,
    // as points - 1 is a divisor; the first frequency is 1e5 and the last 1e5 * 1e-6 = 0.1.
    model.m_dataCount = points;
    for (std::int32_t i = 0; i < points; ++i) {
        model.m_dataFreq[static_cast<std::size_t>(i)] = static_cast<float>(1e5 * std::pow(1e-6, double(i) / (points - 1)));
    }
    model.PrepareFitData();
    model.m_fitFirst = 0;
    model.m_fitLast = points;
    model.m_fitPointCount = points;
    model.EvaluatePoints(0, points - 1);
    // The calculated impedance becomes the data, and PrepareFitData runs again because the data it
    // was first called on has been replaced.
    std::copy_n(model.m_calcZRe.begin(), points, model.m_dataZre.begin());
    std::copy_n(model.m_calcZIm.begin(), points, model.m_dataZim.begin());
    model.PrepareFitData();
}

// The order matters: true values and wiring first, then the spectrum made from them, and only then
// the start values that the fit begins from.
void FitOwnSpectrum(benchmark::State& state, const std::vector<Element>& elements, void (*wire)(CCircuitModel&))
{
    plat::HeadlessUi ui;
    plat::InstallUi(&ui);
    auto model = std::make_unique<CCircuitModel>();
    Place(*model, elements, true);
    wire(*model);
    LoadSpectrum(*model, static_cast<std::int32_t>(state.range(0)));
    plat::RecordingDrawContext dc(plat::DeviceCaps{800, 600});
    for (auto _ : state) {
        // A fit leaves its result in the model, so each iteration goes back to the start values
        // outside the timed part. Wiring and spectrum stay as set up before the loop.
        state.PauseTiming();
        dc.Clear();
        Place(*model, elements, false);
        g_circuitFitStop = 0;
        state.ResumeTiming();
        model->Fit(dc);
    }
    for (std::size_t k = 0; k < elements.size(); ++k) {
        // The counters describe the last fit. A fitted 1010 for a true 1000 gives 0.01.
        const double fitted = model->m_elements[k + 3].value[0];
        state.counters["rel_error_slot" + std::to_string(k + 3)] = std::fabs(fitted - elements[k].trueValue) / elements[k].trueValue;
    }
    state.counters["evaluations"] = static_cast<double>(model->m_fitEvaluations);
    state.counters["final_error"] = model->m_fitError;
    // The installed ui is a local of this function, so the pointer is withdrawn before it goes out
    // of scope.
    plat::InstallUi(nullptr);
}

void BM_FitSeriesParallel(benchmark::State& state)
{
    FitOwnSpectrum(state, kSeriesParallel, WireSeriesParallel);
}

void BM_FitRandlesWithWarburg(benchmark::State& state)
{
    FitOwnSpectrum(state, kRandles, WireRandles);
}

// Rs 15 ohm, then Cdl 25 uF (or a constant phase element of n 0.85) parallel to Rct 120 ohm in
// series with a Warburg element of sigma 50 ohm s^-1/2.
struct Randles {
    double rs = 15.0;
    double cdl = 25e-6;
    double n = 1.0;
    double rct = 120.0;
    // A Warburg impedance sigma (1 - j) / sqrt(omega) equals 1 / (Y0 sqrt(j omega)) when Y0 = 1 /
    // (sigma sqrt(2)); sigma 50 gives about 0.01414.
    double warburgY0 = 1.0 / (50.0 * std::sqrt(2.0));

    std::complex<double> At(double omega) const
    {
        const std::complex<double> jw(0.0, omega);
        // Built from the inside out: Warburg plus Rct, inverted to an admittance, plus that of
        // Cdl, inverted again, plus Rs. With n = 1 the power is j omega itself, a plain capacitor.
        // Omega must be above 0, or the Warburg term divides by zero.
        return rs + 1.0 / (cdl * std::pow(jw, n) + 1.0 / (rct + 1.0 / (warburgY0 * std::sqrt(jw))));
    }
};

// Complex arithmetic over the solver's scalar type (plain or with derivatives).
template <typename T>
struct Pair {
    T re;
    T im;
    Pair operator+(const Pair& o) const { return {re + o.re, im + o.im}; }
    Pair Inverse() const
    {
        // 1 / (a + jb) = (a - jb) / (a² + b²): 3 + 4j gives 0.12 - 0.16j. A value of zero in both
        // parts would divide by zero.
        const T den = re * re + im * im;
        return {re / den, -im / den};
    }
};

// Rs + 1/(j omega Cdl + 1/(Rct + 1/(Y0 sqrt(j omega)))) with p = (Rs, Cdl, Rct, Y0).
template <typename T>
Pair<T> RandlesImpedance(const T* p, double omega)
{
    const double root = std::sqrt(omega / 2.0);  // sqrt(j omega) = root (1 + j)
    const Pair<T> warburg = Pair<T>{p[3] * root, p[3] * root}.Inverse();
    const Pair<T> branch = (Pair<T>{p[2], T(0)} + warburg).Inverse();
    // The capacitor's admittance is purely imaginary, so this form has no exponent and matches
    // Randles::At only for n = 1.
    return Pair<T>{p[0], T(0)} + (Pair<T>{T(0), p[1] * omega} + branch).Inverse();
}

// Both vectors run in step: z[i] is the impedance at omega[i].
struct Spectrum {
    std::vector<double> omega;
    std::vector<std::complex<double>> z;
};

// 60 frequencies from 100 kHz down to 10 mHz; noise relative to the modulus, per part.
Spectrum RandlesSpectrum(const Randles& truth, double noise, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Box-Muller: two uniform draws give one normal value of mean 0 and deviation 1. The draws lie
    // in [0, 1), so taking 1 - u keeps the logarithm away from 0.
    auto gauss = [&] { return std::sqrt(-2.0 * std::log(1.0 - uniform(random))) * std::cos(2.0 * M_PI * uniform(random)); };
    Spectrum spectrum;
    for (int i = 0; i < 60; ++i) {
        // Rounded to float because the model stores its frequencies as float; truth.At then sees
        // the frequency that the fit will use.
        const auto f = static_cast<float>(1e5 * std::pow(1e-7, i / 59.0));
        const double omega = static_cast<double>(f) * 6.283185f;
        const std::complex<double> z = truth.At(omega);
        spectrum.omega.push_back(omega);
        // With noise 0.01 and a modulus of 100, each part gets a deviation of 1. Noise 0 leaves
        // the exact values.
        spectrum.z.push_back({z.real() + noise * std::abs(z) * gauss(), z.imag() + noise * std::abs(z) * gauss()});
    }
    return spectrum;
}

// Noise in parts per million and the seed from the arguments; the constant phase variant with
// its exponent free.
void FitRandlesFromInsertionValues(benchmark::State& state, bool constantPhase)
{
    plat::HeadlessUi ui;
    plat::InstallUi(&ui);
    Randles truth;
    if (constantPhase) truth.n = 0.85;
    // The first argument is in parts per million: 10000 becomes 0.01, or 1 % of the modulus.
    const Spectrum spectrum = RandlesSpectrum(truth, static_cast<double>(state.range(0)) * 1e-6, static_cast<unsigned>(state.range(1)));
    // The true values are 0 because Place is called with false and does not read them; the errors
    // below are taken against truth instead.
    const std::vector<Element> insertion = {{1, 0.0f, 1.0f}, {constantPhase ? 5 : 2, 0.0f, constantPhase ? 1e-4f : 1e-6f},
                                            {1, 0.0f, 1.0f}, {4, 0.0f, 1e-4f}};
    auto model = std::make_unique<CCircuitModel>();
    plat::RecordingDrawContext dc(plat::DeviceCaps{800, 600});
    for (auto _ : state) {
        state.PauseTiming();
        dc.Clear();
        Place(*model, insertion, false);
        // WireBenchCircuit appends to the link lists and wires, so the counts go back to 0 first;
        // otherwise a further iteration would add the six wires again.
        for (CircuitElement& element : model->m_elements) element.leftCount = element.rightCount = 0;
        model->m_wireCount = 0;
        WireRandles(*model);
        // Slot 4 is the constant phase element and index 1 its exponent. Place has just copied the
        // table's flags, so this must come after it.
        if (constantPhase) model->m_elements[4].fixed[1] = 0;
        for (std::int32_t k = 3; k <= 6; ++k) model->SetDefaultBounds(k);
        model->m_dataCount = 60;
        for (std::size_t i = 0; i < 60; ++i) {
            // Divides by the same float constant that RandlesSpectrum multiplied by, which brings
            // back its frequency.
            model->m_dataFreq[i] = static_cast<float>(spectrum.omega[i] / 6.283185f);
            model->m_dataZre[i] = static_cast<float>(spectrum.z[i].real());
            model->m_dataZim[i] = static_cast<float>(spectrum.z[i].imag());
        }
        model->PrepareFitData();
        model->m_fitFirst = 0;
        model->m_fitLast = model->m_fitPointCount = 60;
        // Overwrites the error left by an earlier iteration with a very large one before the fit
        // starts.
        model->m_fitError = 1e20f;
        g_circuitFitStop = 0;
        state.ResumeTiming();
        model->Fit(dc);
    }
    const double truths[4] = {truth.rs, truth.cdl, truth.rct, truth.warburgY0};
    for (std::size_t k = 0; k < 4; ++k) {
        state.counters["rel_error_slot" + std::to_string(k + 3)] = std::fabs(model->m_elements[k + 3].value[0] - truths[k]) / truths[k];
    }
    if (constantPhase) state.counters["rel_error_n"] = std::fabs(model->m_elements[4].value[1] - truth.n) / truth.n;
    state.counters["evaluations"] = static_cast<double>(model->m_fitEvaluations);
    state.counters["final_error"] = model->m_fitError;
    plat::InstallUi(nullptr);
}

void BM_FitRandlesFromInsertionValues(benchmark::State& state)
{
    FitRandlesFromInsertionValues(state, false);
}

void BM_FitRandlesWithConstantPhaseFromInsertionValues(benchmark::State& state)
{
    FitRandlesFromInsertionValues(state, true);
}

// The peer: Levenberg-Marquardt on the closed-form impedance with the same modulus weighting,
// automatic derivatives, from the same insertion values.
struct ClosedFormResiduals {
    // Borrowed, not owned: the spectrum must live as long as the problem that uses this functor.
    const Spectrum* spectrum;

    template <typename T>
    bool operator()(const T* p, T* residuals) const
    {
        for (std::size_t i = 0; i < spectrum->omega.size(); ++i) {
            const Pair<T> z = RandlesImpedance(p, spectrum->omega[i]);
            // Dividing by the data's modulus makes the residuals relative: 1 ohm off at 100 ohm
            // weighs as much as 10 ohm off at 1000. Each frequency fills two residuals, real part
            // first.
            const double modulus = std::abs(spectrum->z[i]);
            residuals[2 * i] = (z.re - spectrum->z[i].real()) / modulus;
            residuals[2 * i + 1] = (z.im - spectrum->z[i].imag()) / modulus;
        }
        return true;
    }
};

void BM_ClosedFormLeastSquaresRandles(benchmark::State& state)
{
    const Randles truth;
    const Spectrum spectrum = RandlesSpectrum(truth, static_cast<double>(state.range(0)) * 1e-6, static_cast<unsigned>(state.range(1)));
    std::array<double, 4> p{};
    std::int64_t evaluations = 0;
    for (auto _ : state) {
        // Solve writes its solution into p, so each iteration puts the insertion values back.
        p = {1.0, 1e-6, 1.0, 1e-4};
        ceres::Problem problem;
        // The template sizes must match the data: 60 frequencies with two parts make 120
        // residuals, over 4 parameters. The problem takes ownership of the cost function, and that
        // of the functor, so neither is deleted here.
        problem.AddResidualBlock(new ceres::AutoDiffCostFunction<ClosedFormResiduals, 120, 4>(
                                     new ClosedFormResiduals{&spectrum}),
                                 nullptr, p.data());
        // Keeps the parameters positive; a Y0 of 0 would make the Warburg inverse divide by zero.
        for (int i = 0; i < 4; ++i) problem.SetParameterLowerBound(p.data(), i, 1e-12);
        ceres::Solver::Options options;
        options.linear_solver_type = ceres::DENSE_QR;
        options.max_num_iterations = 200;
        options.logging_type = ceres::SILENT;
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        evaluations = summary.num_residual_evaluations;
    }
    const double truths[4] = {truth.rs, truth.cdl, truth.rct, truth.warburgY0};
    // Numbered from slot 3 like the model's fits, so the counters of both compare by name.
    for (std::size_t k = 0; k < 4; ++k) state.counters["rel_error_slot" + std::to_string(k + 3)] = std::fabs(p[k] - truths[k]) / truths[k];
    state.counters["evaluations"] = static_cast<double>(evaluations);
}

}  // namespace

// The arguments are noise in parts per million and seed: one exact spectrum, then three with 1 %
// noise. Iterations(1) times a single fit for each pair.
BENCHMARK(BM_FitRandlesFromInsertionValues)
    ->Args({0, 0})->Args({10000, 1})->Args({10000, 2})->Args({10000, 3})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitRandlesWithConstantPhaseFromInsertionValues)
    ->Args({0, 0})->Args({10000, 1})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosedFormLeastSquaresRandles)
    ->Args({0, 0})->Args({10000, 1})->Args({10000, 2})->Args({10000, 3})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// The argument is the number of frequencies in the spectrum.
BENCHMARK(BM_FitSeriesParallel)->Arg(60)->Arg(2599)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitRandlesWithWarburg)->Arg(60)->Arg(2599)->Iterations(1)->Unit(benchmark::kMillisecond);
