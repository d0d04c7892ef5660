/*
 * Checks how Prepare turns stored impedance into the curves of each plot kind, comparing the
 * display arrays with values worked out from model cells. A test fills the raw arrays through
 * ScanOf, for many frequencies, or AtOneFrequency, for many points at one frequency; both set
 * params and then call Store for each point. Prepare follows, and the test reads xDisp, yDisp,
 * Range and displayMode. A kind number has meaning only together with its technique: 13 gives a
 * series resistance for IMPT, but a plot built from Z'/(|Z|² omega) for IMP.
 */
#include <complex>

#include "PlotTestSupport.h"

using plot_support::PlotTest;

namespace {

constexpr double kPi = 3.14159265358979;
using Complex = std::complex<double>;

// 0.1 Hz to 100 kHz, ten points a decade.
std::vector<double> ScanFrequencies()
{
    // Step k gives 10^(-1 + k/10) Hz: k = 0 is 0.1, k = 30 is 100 and k = 60 is 100000. Both ends
    // count, hence the 61 in the range checks.
    std::vector<double> frequencies;
    for (int k = 0; k <= 60; ++k) frequencies.push_back(std::pow(10.0, -1.0 + k / 10.0));
    return frequencies;
}

Complex Randles(double omega)
{
    // A resistor in series with a parallel R-C: Z' falls from 1010 at low frequency to 10 at high
    // frequency, while Z'' stays negative. The semicircle therefore has its centre at 10 + 1000/2
    // = 510 and a radius of 500.
    constexpr double rs = 10.0, rct = 1000.0, cdl = 1e-6;
    return rs + rct / (1.0 + Complex(0, omega * rct * cdl));
}

class ImpedanceTest : public PlotTest {
protected:
    // Z' in block 0 and Z'' in block 1 (and a fit in blocks 2 and 3) against X.
    void Store(std::size_t i, double x, Complex z, Complex fitted = {})
    {
        // Blocks lie n() apart, so the point count must be set before the first call; changing it
        // later would leave the values at the wrong offsets.
        const std::size_t count = n();
        xRaw[i] = static_cast<float>(x);
        yRaw[i] = static_cast<float>(z.real());
        yRaw[count + i] = static_cast<float>(z.imag());
        yRaw[2 * count + i] = static_cast<float>(fitted.real());
        yRaw[3 * count + i] = static_cast<float>(fitted.imag());
    }

    void ScanOf(Complex (*cell)(double), std::int32_t kind)
    {
        const std::vector<double> frequencies = ScanFrequencies();
        params.technique = TechId::IMP;
        params.pointCount = static_cast<std::int32_t>(frequencies.size());
        params.plotKind = kind;
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const Complex z = cell(2 * kPi * frequencies[i]);
            // The fit is stored on every scan but shown only with srcFitted: the Nyquist range
            // ends at 61 without it and at 122 with it.
            Store(i, frequencies[i], z, z * 1.1);
        }
    }

    // Impedance at one frequency over time (or potential), one impedance per point.
    void AtOneFrequency(std::int32_t technique, std::int32_t kind, double frequency, const std::vector<Complex>& z)
    {
        params.technique = technique;
        params.pointCount = static_cast<std::int32_t>(z.size());
        params.plotKind = kind;
        params.frequency = static_cast<float>(frequency);
        // X is just the point index and the fit blocks get zeros; a test that needs a real X
        // overwrites xRaw before Prepare.
        for (std::size_t i = 0; i < z.size(); ++i) Store(i, static_cast<double>(i), z[i]);
    }
};

}  // namespace

TEST_F(ImpedanceTest, RandlesCellLiesOnItsNyquistSemicircle)
{
    ScanOf(Randles, 0);
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 61));
    for (std::size_t i = 0; i < n(); ++i) {
        // Distance from the centre (510, 0). The display holds -Z'', so the arc lies above the
        // axis.
        const double radius = std::hypot(xDisp[i] - 510.0, double(yDisp[i]));
        EXPECT_NEAR(radius / 500.0, 1.0, 1e-5) << i;
        EXPECT_GE(yDisp[i], 0.0f);
    }
}

TEST_F(ImpedanceTest, BodeKindsGiveLogMagnitudeAndPhaseInDegrees)
{
    const std::vector<double> frequencies = ScanFrequencies();
    for (const std::int32_t kind : {1, 2, 3}) {
        ScanOf(Randles, kind);
        // Kind 1 leaves 3 here; the reset keeps that from passing into the check of kind 2.
        displayMode = 0;
        Prepare();
        for (std::size_t i = 0; i < n(); ++i) {
            const Complex z = Randles(2 * kPi * frequencies[i]);
            const double logZ = std::log10(std::abs(z));
            // A capacitive cell has a negative argument, so the sign is turned to show a positive
            // phase.
            const double phase = -std::arg(z) * 180 / kPi;
            EXPECT_NEAR(xDisp[i], std::log10(frequencies[i]), 1e-4);
            EXPECT_NEAR(yDisp[i], kind == 3 ? phase : logZ, 1e-4) << kind << " " << i;
            // Kind 1 is the two-plot display: magnitude in block 0, phase in block 1, each with
            // its own X. The range still covers block 0 alone.
            if (kind == 1) {
                EXPECT_NEAR(xDisp[n() + i], std::log10(frequencies[i]), 1e-4);
                EXPECT_NEAR(yDisp[n() + i], phase, 1e-4);
            }
        }
        EXPECT_EQ(displayMode, kind == 1 ? 3 : 0);
        EXPECT_EQ(Range(), std::make_pair(0, 61));
    }
}

// A fit of the present data puts its curve after the measured one.
TEST_F(ImpedanceTest, FittedCurveFollowsTheMeasuredCurve)
{
    struct Case {
        std::int32_t kind;
        std::int32_t rangeEnd;   // in blocks
        std::size_t fittedBlock; // block of the first fitted curve
    };
    // Kinds 5 and 8 have two measured curves, so their fits start at block 2 and the range spans
    // four blocks; kinds 0, 2 and 13 have one of each.
    for (const Case c : {Case{0, 2, 1}, Case{1, 2, 2}, Case{2, 2, 1}, Case{5, 4, 2}, Case{8, 4, 2}, Case{13, 2, 1}}) {
        ScanOf(Randles, c.kind);
        params.srcFitted = 1;
        Prepare();
        EXPECT_EQ(Range(), std::make_pair(0, c.rangeEnd * 61)) << c.kind;
        // The fit is 1.1 times the measured impedance.
        const std::size_t at = c.fittedBlock * n() + 30;
        // Index 30 of the scan is 10^(-1 + 3) = 100 Hz.
        const Complex fitted = 1.1 * Randles(2 * kPi * std::pow(10.0, 2.0));
        switch (c.kind) {
        case 0:
            EXPECT_NEAR(xDisp[at], fitted.real(), 1e-3);
            EXPECT_NEAR(yDisp[at], -fitted.imag(), 1e-3);
            break;
        case 5: EXPECT_NEAR(yDisp[at], std::log10(-fitted.imag()), 1e-4); break;
        case 8: EXPECT_FLOAT_EQ(yDisp[at], static_cast<float>(fitted.imag())); break;
        // The value is only about 1.4e-6, so an absolute tolerance would pass almost anything; the
        // ratio is compared instead.
        case 13: EXPECT_NEAR(xDisp[at] / (fitted.real() / std::norm(fitted) / (2 * kPi * 100)), 1.0, 1e-5); break;
        default: EXPECT_NEAR(yDisp[at], std::log10(std::abs(fitted)), 1e-4) << c.kind; break;
        }
    }
}

TEST_F(ImpedanceTest, WarburgElementIsLinearInInverseRootOmega)
{
    constexpr double sigma = 150.0;
    // ScanOf takes a plain function pointer, so the lambda can't capture; sigma is usable inside
    // it because it is a constexpr constant.
    ScanOf([](double omega) { return sigma / std::sqrt(omega) * Complex(1, -1); }, 8);
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 122));
    for (std::size_t i = 0; i < n(); ++i) {
        // Z' and -Z'' both equal sigma/sqrt(omega), so dividing by sigma times X gives 1 only if X
        // is 1/sqrt(omega). Each curve is checked against the other block's X, so both blocks must
        // hold it.
        EXPECT_NEAR(yDisp[n() + i] / (sigma * xDisp[i]), 1.0, 1e-5);   // Z'
        EXPECT_NEAR(-yDisp[i] / (sigma * xDisp[n() + i]), 1.0, 1e-5);  // -Z''
    }
}

// Series R-C and parallel R-C give back their elements at every point.
TEST_F(ImpedanceTest, EquivalentSeriesAndParallelElements)
{
    constexpr double frequency = 1000.0;
    const double omega = 2 * kPi * frequency;
    std::vector<double> r, c;
    std::vector<Complex> series, parallel;
    for (int i = 0; i < 20; ++i) {
        r.push_back(50.0 + 10.0 * i);
        c.push_back(1e-7 * (1 + i));
        series.push_back(Complex(r.back(), -1.0 / (omega * c.back())));
        parallel.push_back(r.back() / Complex(1.0, omega * r.back() * c.back()));
    }
    for (const std::int32_t kind : {13, 14, 15, 16}) {
        const bool isSeries = kind <= 14;
        AtOneFrequency(TechId::IMPT, kind, frequency, isSeries ? series : parallel);
        Prepare();
        for (std::size_t i = 0; i < r.size(); ++i) {
            // Odd kinds give the resistance and even kinds the capacitance. Capacitances start at
            // 1e-7, hence the relative comparison.
            const double expected = kind % 2 == 1 ? r[i] : c[i];
            EXPECT_NEAR(yDisp[i] / expected, 1.0, 1e-5) << kind << " " << i;
        }
    }
}

// Only the capacitances are divided by the area: kinds 14, 16, 17 and 18.
TEST_F(ImpedanceTest, AreaDividesTheCapacitanceKindsOnly)
{
    constexpr double frequency = 100.0;
    const std::vector<Complex> z{Complex(20.0, -1.0 / (2 * kPi * frequency * 2e-6))};
    for (std::int32_t kind = 0; kind <= 18; ++kind) {
        AtOneFrequency(TechId::IMPE, kind, frequency, z);
        Prepare();
        // Copied out because the second Prepare writes yDisp again.
        const float undivided = yDisp[0];
        params.currentDensity = 1;
        params.electrodeArea = 0.5f;
        Prepare();
        const float divided = yDisp[0];
        // With area 0.5 a capacitance of 2e-6 becomes 4e-6. Kinds 17 and 18 show 1/C², so they
        // scale with the area squared: 2.5e11 becomes 6.25e10.
        if (kind == 14 || kind == 16)
            EXPECT_FLOAT_EQ(divided, undivided / 0.5f) << kind;
        else if (kind == 17 || kind == 18)
            EXPECT_NEAR(divided / (undivided * 0.25f), 1.0, 1e-6) << kind;
        else
            EXPECT_EQ(divided, undivided) << kind;
        // AtOneFrequency leaves the density switch alone, so without this reset the next kind's
        // undivided value would already be divided.
        params = ExperimentParams{};
    }
}

TEST_F(ImpedanceTest, MottSchottkyPlotIsTheLineOfTheFlatBandPotential)
{
    constexpr double frequency = 1000.0, a = 2e13, flatBand = -0.5;
    std::vector<Complex> z;
    for (int i = 0; i < 30; ++i) {
        const double e = 0.05 * i;
        // Chosen so that 1/C² = a (E - flatBand). The flat band lies below every E, which keeps
        // the root real: at E = 0 it is 1e13.
        const double cs = 1.0 / std::sqrt(a * (e - flatBand));
        z.push_back(Complex(15.0, -1.0 / (2 * kPi * frequency * cs)));
    }
    AtOneFrequency(TechId::IMPE, 17, frequency, z);
    // Potentials replace the point indexes that AtOneFrequency stored.
    for (std::size_t i = 0; i < z.size(); ++i) xRaw[i] = static_cast<float>(0.05 * static_cast<double>(i));
    Prepare();
    for (std::size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(yDisp[i] / (a * (xDisp[i] - flatBand)), 1.0, 1e-5) << i;
}

// Guards of logarithms and divisions, and the floors of the impedance over time and potential.
TEST_F(ImpedanceTest, GuardValues)
{
    struct Case {
        std::int32_t technique;
        std::int32_t kind;
        Complex z;
        float y;
    };
    const Case cases[] = {
        {TechId::IMP, 6, Complex(1e30, 0), -20.0f},      // admittance 0
        {TechId::IMP, 11, Complex(5, 0), 1e20f},         // Z'' = 0
        {TechId::IMP, 7, Complex(0, 0), 1e20f},          // no admittance of a zero impedance
        {TechId::IMPT, 0, Complex(0, 0), -3.0f},         // log10 0.001
        {TechId::IMPE, 0, Complex(0, 0), -20.0f},        // log10 1e-20
        {TechId::IMPT, 6, Complex(0, 2), -6.0f},         // log Z'' ... Y[n] = log of the floored Z'
        {TechId::PSC, 0, Complex(0, 0), -3.0f},          // the probe scan curve has the floors of IMPT
        {TechId::PSC, 7, Complex(3, 4), 3.0f},           // ... and only its kinds 0 to 6
        {TechId::IMPT, 17, Complex(3, 4), 3.0f},         // no Mott-Schottky over time
    };
    for (const Case& c : cases) {
        params = ExperimentParams{};
        AtOneFrequency(c.technique, c.kind, 10.0, {c.z});
        params.secmMode = 3;
        // Replaces the index 0, whose logarithm is undefined, with the 10 Hz passed above.
        xRaw[0] = 10.0f;
        Prepare();
        // With a single point, block 1 starts at index 1, and there this kind shows the floored
        // Z'.
        const float shown = c.kind == 6 && c.technique == TechId::IMPT ? yDisp[1] : yDisp[0];
        EXPECT_FLOAT_EQ(shown, c.y) << c.technique << " kind " << c.kind;
    }
}
