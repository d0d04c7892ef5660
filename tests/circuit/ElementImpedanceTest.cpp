/*
 * Compares the impedance the circuit model computes for one element with closed formulas worked
 * out in double. Evaluate puts a type and its parameters into slot 3 of a model, runs the
 * calculation and reads back the real and imaginary parts. Around the frequency sweep stand tests
 * for open circuits, zero parameters, long diffusion elements and types without a formula. The
 * hyperbolic helpers are also called directly and compared with the standard library.
 */
#include <cmath>
#include <functional>

#include "CircuitTestSupport.h"

using circuit_test::Complex;
using circuit_test::NearRelative;
using circuit_test::NewModel;

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// Stands for an open circuit. A capacitor reaches it in the negative imaginary part alone, the
// Warburg, constant phase and Gerischer types in both parts.
constexpr float kOpen = 1e20f;

// Parameters left out of a row become zero through aggregate initialisation, so a resistor row
// needs just one number.
struct ElementCase {
    const char* name;
    std::int32_t type;
    std::array<float, 3> values;
    std::function<Complex(double omega)> expected;
};

Complex Jw(double omega)
{
    return {0.0, omega};
}

// Each type against its complex formula in double.
const std::vector<ElementCase>& Cases()
{
    // Built once, on the first call. The formulas use double constants while the model gets them
    // as float; that rounding is below 1e-7 relative, well inside the 1e-5 allowed by the sweep.
    static const std::vector<ElementCase> cases = {
        {"resistor", 1, {47.0f}, [](double) { return Complex(47.0, 0.0); }},
        {"capacitor", 2, {2.2e-6f}, [](double w) { return 1.0 / (Jw(w) * 2.2e-6); }},
        {"inductor", 3, {1.5e-3f}, [](double w) { return Jw(w) * 1.5e-3; }},
        {"Warburg", 4, {3e-3f}, [](double w) { return 1.0 / (3e-3 * std::sqrt(Jw(w))); }},
        {"constant phase", 5, {2e-5f, 0.8f}, [](double w) { return 1.0 / (2e-5 * std::pow(Jw(w), 0.8)); }},
        {"Cole-Cole", 6, {500.0f, 0.7f, 1e-3f}, [](double w) { return 500.0 / (1.0 + std::pow(Jw(w) * 1e-3, 0.7)); }},
        {"Cole-Davidson", 7, {500.0f, 0.6f, 1e-3f}, [](double w) { return 500.0 / std::pow(1.0 + Jw(w) * 1e-3, 0.6); }},
        {"open finite diffusion",
         8,
         {4e-3f, 0.5f},
         [](double w) { return std::tanh(0.5 * std::sqrt(Jw(w))) / (4e-3 * std::sqrt(Jw(w))); }},
        {"finite diffusion",
         9,
         {4e-3f, 0.5f},
         [](double w) { return 1.0 / std::tanh(0.5 * std::sqrt(Jw(w))) / (4e-3 * std::sqrt(Jw(w))); }},
        {"Gerischer", 10, {2e-3f, 30.0f}, [](double w) { return 1.0 / (2e-3 * std::sqrt(30.0 + Jw(w))); }},
    };
    return cases;
}

// Takes the root of omega as a separate argument to the model, so both must come from the same
// value. The impedance fields are not reset here: a type that writes nothing returns what the slot
// held before.
Complex Evaluate(CCircuitModel& model, std::int32_t type, std::array<float, 3> values, float omega)
{
    model.m_elementCount = 3;
    CircuitElement& element = model.m_elements[3];
    element.type = type;
    element.value = {values[0], values[1], values[2], 0.0f, 0.0f};
    model.ElementImpedance(3, omega, std::sqrt(omega));
    return {element.zRe, element.zIm};
}

}  // namespace

TEST(ElementImpedance, EveryTypeFollowsItsFormulaFromMilliToTenMegaRadians)
{
    auto model = NewModel();
    for (const ElementCase& c : Cases()) {
        // The step 0.25 is exact in binary, so the sweep has 41 points and includes 7.0. Omega is
        // rounded to float first and the formula gets the rounded value, which keeps that rounding
        // out of the comparison.
        for (double exponent = -3.0; exponent <= 7.0; exponent += 0.25) {
            const auto omega = static_cast<float>(std::pow(10.0, exponent));
            EXPECT_TRUE(NearRelative(Evaluate(*model, c.type, c.values, omega), c.expected(omega), 1e-5))
                << c.name << " at omega " << omega;
        }
    }
}

TEST(ElementImpedance, OpenAndFloorValues)
{
    auto model = NewModel();
    struct Edge {
        const char* name;
        std::int32_t type;
        std::array<float, 3> values;
        float omega;
        Complex expected;
    };
    // The underflow row raises 1e-3 to the power 40, giving 1e-120, which is zero in float, so the
    // element counts as open. With a time constant of zero or below, Cole-Cole leaves its plain
    // resistance, 250.
    const std::vector<Edge> edges = {
        {"capacitor at omega 1e-20", 2, {1e-6f}, 1e-20f, {0.0, -kOpen}},
        {"capacitor with C 1e-20", 2, {1e-20f}, 100.0f, {0.0, -kOpen}},
        {"negative capacitor", 2, {-1e-6f}, 100.0f, {0.0, -kOpen}},
        {"Warburg with Y0 0", 4, {0.0f}, 100.0f, {kOpen, -kOpen}},
        {"Warburg at omega 0", 4, {1e-3f}, 0.0f, {kOpen, -kOpen}},
        {"constant phase with Y0 0", 5, {0.0f, 0.8f}, 100.0f, {kOpen, -kOpen}},
        {"constant phase whose power underflows", 5, {1e-3f, 40.0f}, 1e-3f, {kOpen, -kOpen}},
        {"Cole-Cole with tau 0", 6, {250.0f, 0.7f, 0.0f}, 100.0f, {250.0, 0.0}},
        {"Cole-Cole with negative tau", 6, {250.0f, 0.7f, -1.0f}, 100.0f, {250.0, 0.0}},
        {"Cole-Davidson with tau 0", 7, {250.0f, 0.6f, 0.0f}, 100.0f, {250.0, 0.0}},
        {"Gerischer with Y0 0", 10, {0.0f, 30.0f}, 100.0f, {kOpen, -kOpen}},
    };
    for (const Edge& edge : edges) {
        EXPECT_EQ(Evaluate(*model, edge.type, edge.values, edge.omega), edge.expected) << edge.name;
    }
}

TEST(ElementImpedance, DiffusionElementWithoutAdmittanceHasAFlooredDenominator)
{
    auto model = NewModel();
    for (const std::int32_t type : {8, 9}) {
        // A zero admittance would make the denominator zero. The result has to stay finite yet
        // large enough to act as open, hence the two checks.
        const Complex z = Evaluate(*model, type, {0.0f, 0.5f}, 100.0f);
        EXPECT_TRUE(std::isfinite(z.real()) && std::isfinite(z.imag())) << type;
        EXPECT_GT(std::abs(z.real()), 1e18) << type;
    }
}

TEST(ElementImpedance, ColeDavidsonModulusFollowsTheDecayLaw)
{
    auto model = NewModel();
    for (const float tau : {1.0f, 3e-4f}) {
        for (const float omega : {0.5f, 20.0f, 7000.0f}) {
            const double wt = static_cast<double>(omega) * tau;
            // The modulus of (1 + jwt)^-b is (1 + (wt)^2)^(-b/2). For tau 1 and omega 20 that is
            // 80 * 401^-0.225, about 20.8.
            const double modulus = 80.0 * std::pow(1.0 + wt * wt, -0.45 / 2.0);
            EXPECT_NEAR(std::abs(Evaluate(*model, 7, {80.0f, 0.45f, tau}, omega)), modulus, 1e-5 * modulus);
        }
    }
}

// The phase of a Cole-Davidson element is taken in double: the product of its exponent and the
// single-precision arctangent, then the double cosine and sine, rounded once when stored.
TEST(ElementImpedance, ColeDavidsonPhaseIsTakenInDouble)
{
    auto model = NewModel();
    const float r = 733.0f;
    const float beta = 0.37f;
    const float tau = 2.9e-3f;
    int differing = 0;
    for (double exponent = -1.0; exponent <= 5.0; exponent += 0.05) {
        const auto omega = static_cast<float>(std::pow(10.0, exponent));
        const float wt = omega * tau;
        const double modulus = std::exp(beta * std::log(static_cast<double>(sqrtf(1.0f + wt * wt))));
        const double phase = static_cast<double>(beta * atanf(wt));
        const Complex expected(static_cast<float>(r * std::cos(phase) / modulus),
                               static_cast<float>(-r * std::sin(phase) / modulus));
        const Complex single(static_cast<float>(r * static_cast<double>(cosf(beta * atanf(wt))) / modulus),
                             static_cast<float>(-r * static_cast<double>(sinf(beta * atanf(wt))) / modulus));
        // Counts the points where float cosine and sine would store another value. Without such
        // points the exact comparison could not tell the two ways of calculating apart.
        if (single != expected) ++differing;
        EXPECT_EQ(Evaluate(*model, 7, {r, beta, tau}, omega), expected) << "omega " << omega;
    }
    // The table reaches frequencies where single-precision trigonometry would show.
    EXPECT_GT(differing, 0);
}

// Beyond x = 154 the hyperbolic helpers hold e^(2x) at e^154: tanh and coth are 1 within single
// precision and both diffusion elements reach the Warburg value.
TEST(ElementImpedance, LongDiffusionElementsReachTheWarburgValue)
{
    auto model = NewModel();
    const float omega = 1e6f;
    const float b = 1.0f;  // x = B sqrt(omega / 2) = 707
    // This is 1 / (Y0 sqrt(jw)) written out, since 1 / sqrt(j) equals (1 - j) / sqrt(2). Here it
    // gives about 0.177 in each part, the imaginary one negative.
    const Complex warburg = (1.0 - Complex(0.0, 1.0)) / (4e-3 * std::sqrt(2.0 * omega));
    for (const std::int32_t type : {8, 9}) {
        EXPECT_TRUE(NearRelative(Evaluate(*model, type, {4e-3f, b}, omega), warburg, 1e-6)) << type;
    }
    double re = 0.0;
    double im = 0.0;
    // With x = 400 the term e^(2x) would be e^800, past the double range that ends near e^709. The
    // coth call below uses -400 to show that the limit keeps the sign.
    CCircuitModel::ComplexTanh(400.0, 0.3, re, im);
    EXPECT_DOUBLE_EQ(re, 1.0);
    EXPECT_NEAR(im, 0.0, 1e-60);
    CCircuitModel::ComplexCoth(-400.0, 0.3, re, im);
    EXPECT_DOUBLE_EQ(re, -1.0);
}

TEST(ElementImpedance, HyperbolicHelpersMatchTheLibrary)
{
    for (const auto& [x, y] : {std::pair{0.3, 0.3}, std::pair{2.0, -1.1}, std::pair{-0.7, 2.5}, std::pair{12.0, 0.4}}) {
        double re = 0.0;
        double im = 0.0;
        CCircuitModel::ComplexTanh(x, y, re, im);
        EXPECT_TRUE(NearRelative({re, im}, std::tanh(Complex(x, y)), 1e-12));
        CCircuitModel::ComplexCoth(x, y, re, im);
        EXPECT_TRUE(NearRelative({re, im}, 1.0 / std::tanh(Complex(x, y)), 1e-12));
    }
}

TEST(ElementImpedance, UnknownTypeAndTerminalsKeepTheirImpedance)
{
    auto model = NewModel();
    for (const std::int32_t type : {0, 11, 89, 90, -1}) {
        // Set again for each type, so a value written for one type cannot pass as the untouched
        // value of the next.
        model->m_elements[3].zRe = 12.0f;
        model->m_elements[3].zIm = -7.0f;
        EXPECT_EQ(Evaluate(*model, type, {1.0f, 1.0f, 1.0f}, 10.0f), Complex(12.0, -7.0)) << type;
    }
}
