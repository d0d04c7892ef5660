// A.C. voltammetry: the excitation table the loop sends (one line at the fundamental in its
// spectrum), and runs against the simulated instrument: in-phase and quadrature currents through
// a resistor, the table kept in the instrument between runs, and the automatic gain.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "tests/run/RunTestSupport.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 11;
constexpr double kDacVoltsPerLsb = 0.0001525879;

// The words written after the first occurrence of `header` on the line.
std::vector<std::int32_t> WordsAfter(const std::vector<std::uint8_t>& written, const std::vector<std::uint8_t>& header,
                                     std::size_t count)
{
    const auto at = std::search(written.begin(), written.end(), header.begin(), header.end());
    std::vector<std::int32_t> words;
    if (at == written.end()) {
        return words;
    }
    for (auto byte = at + static_cast<std::ptrdiff_t>(header.size()); words.size() < count && byte + 1 < written.end();
         byte += 2) {
        words.push_back(*byte | (*(byte + 1) << 8));
    }
    return words;
}

// Plain discrete Fourier transform, X[k] = sum x[i] e^(-2 pi i k i / N).
std::vector<std::complex<double>> Dft(const std::vector<double>& x)
{
    const std::size_t n = x.size();
    std::vector<std::complex<double>> spectrum(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            const double angle = -2.0 * std::numbers::pi * static_cast<double>(k * i) / static_cast<double>(n);
            spectrum[k] += x[i] * std::polar(1.0, angle);
        }
    }
    return spectrum;
}

class AcTableTest : public RunEngineTest {};

TEST_F(AcTableTest, ExcitationTableHoldsOneCycleOfTheSignedAmplitude)
{
    struct Case {
        const char* name;
        float initE, finalE;
        double signedAmplitude;
    };
    // 1000 Hz: 40 samples per cycle; 25 mV is 163.84 DAC steps; identity 40 + 250.
    for (const Case& c : {Case{"scan up", 0.0f, 0.1f, 0.025}, Case{"scan down", 0.1f, 0.0f, -0.025}}) {
        SCOPED_TRACE(c.name);
        line.ClearTranscript();
        engine = std::make_unique<CRunEngine>();
        engine->m_modelNumber = 100;
        engine->m_link.m_modelNumber = 100;
        engine->m_technique = 9;
        engine->m_frequency = 1000.0f;
        engine->m_pulsePeriod = 0.2f;
        engine->m_amplitude = 0.025f;
        engine->m_initE = c.initE;
        engine->m_finalE = c.finalE;
        engine->m_incrE = 0.01f;
        ExpectHandshake();
        line.ExpectExchange(Words({67, 0}), {0, 0});  // the instrument holds no table
        ExpectHandshake();
        EXPECT_EQ(engine->AcquireAcv(dc), 0);  // nobody acknowledges the table: the run ends there
        EXPECT_TRUE(line.ScriptErrors().empty());
        constexpr std::size_t kN = 40;
        const std::vector<std::int32_t> words = WordsAfter(line.Transcript(), Words({23, 3, kN + 4, 768, 290}), kN + 4);
        ASSERT_EQ(words.size(), kN + 4);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(words[kN + i], words[i]) << i;  // the first four samples once more
        }
        std::vector<double> cycle;
        for (std::size_t i = 0; i < kN; ++i) {
            cycle.push_back(static_cast<double>(static_cast<std::int16_t>(words[i])));
        }
        const std::vector<std::complex<double>> spectrum = Dft(cycle);
        // Each word is A sin / lsb cut to a whole step, so no bin can carry more than N steps of
        // error; the fundamental of A sin is -i N A / 2 in steps.
        const double bound = static_cast<double>(kN);
        const double fundamental = static_cast<double>(kN) * c.signedAmplitude / kDacVoltsPerLsb / 2.0;
        EXPECT_NEAR(spectrum[1].imag(), -fundamental, bound);
        EXPECT_NEAR(spectrum[kN - 1].imag(), fundamental, bound);
        EXPECT_LT(std::fabs(spectrum[1].real()), bound);
        for (std::size_t k = 0; k < kN; ++k) {
            if (k != 1 && k != kN - 1) {
                EXPECT_LT(std::abs(spectrum[k]), bound) << "bin " << k;
            }
        }
    }
}

class AcRunTest : public SimRunFixture {
protected:
    static constexpr double kOhms = 10000.0;

    AcRunTest() : SimRunFixture(kPort) { SetUp(engine, 0.0f, 0.05f, 1000.0f, 0.026f); }

    // The A.C. run of these parameters on the simulated instrument's settings (four points).
    static void SetUp(CRunEngine& run, float initE, float finalE, float frequency, float amplitude)
    {
        run.m_modelNumber = 100;
        run.m_link.m_modelNumber = 100;
        run.m_sensIndex = kRange10uAPerVolt;
        run.m_quietTime = 0.0f;
        run.m_checkConnection = 0;
        run.m_stopDelayMs = 20;
        run.m_smdeDrops = 0;
        run.m_cathodicPositive = 1;
        run.m_technique = 9;
        run.m_initE = initE;
        run.m_finalE = finalE;
        run.m_incrE = std::fabs(finalE - initE) / 5.0f;
        run.m_frequency = frequency;
        run.m_amplitude = amplitude;
        run.m_pulsePeriod = 0.1f + 3.5f / frequency;  // three cycles a point
    }

    bool RunResistor(double ohms = kOhms)
    {
        return RunAgainst({"--resistance=" + std::to_string(ohms), "--time-scale=20"});
    }

    struct Currents {
        double inPhase;
        double quadrature;
        double total;
    };

    // The currents of an excitation of `amplitude` through the resistor as the loop reports them,
    // from the half-cycle sums of the n samples the instrument takes (the quadrature halves start
    // n / 4 samples on, so a sampled sine leaves a small quadrature part), with the sign the
    // polarity switch gives an oxidising (here upward) excitation.
    static Currents Expected(double amplitude, int n, double ohms = kOhms)
    {
        double inPhase = 0.0;
        double quadrature = 0.0;
        for (int k = 0; k < n; ++k) {
            const double sine = std::sin(2.0 * std::numbers::pi * k / n);
            inPhase += k < n / 2 ? sine : -sine;
            quadrature += (k + n / 4) % n < n / 2 ? sine : -sine;
        }
        const double scale = -amplitude / ohms / n;
        return {inPhase * scale, quadrature * scale, std::hypot(inPhase * scale, quadrature * scale)};
    }

    long TablesSent() const
    {
        const std::vector<std::string> lines = instrument->LogLines();
        // Frames of command 23 start with its word, 17 00.
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.rfind("frame 17 00", 0) == 0; });
    }

    std::vector<std::string> Texts(const std::string& part) const
    {
        std::vector<std::string> found;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.Text(op).find(part) != std::string::npos) {
                found.push_back(dc.Text(op));
            }
        }
        return found;
    }

    void ExpectCurrents(const CRunEngine& run, const Currents& expected) const
    {
        const std::int32_t n = run.m_pointCount;
        const auto y = [&run](std::int32_t k) { return static_cast<double>(run.m_yData[static_cast<std::size_t>(k)]); };
        const double tolerance = expected.total * 0.005;
        for (std::int32_t k = 0; k < n; ++k) {
            EXPECT_NEAR(y(k), expected.total, tolerance) << k;
            EXPECT_NEAR(y(n + k), expected.inPhase, tolerance) << k;
            EXPECT_NEAR(y(2 * n + k), expected.quadrature, tolerance) << k;
            EXPECT_EQ(run.m_xData[static_cast<std::size_t>(n + k)], run.m_xData[static_cast<std::size_t>(k)]);
            EXPECT_EQ(run.m_xData[static_cast<std::size_t>(2 * n + k)], run.m_xData[static_cast<std::size_t>(k)]);
        }
    }
};

TEST_F(AcRunTest, ResistorCurrentFollowsTheExcitation)
{
    ASSERT_TRUE(RunResistor());
    // The block announces five points; the loop takes one fewer.
    ASSERT_EQ(engine.m_pointCount, 4);
    for (std::int32_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(X(k), 0.01f * static_cast<float>(k + 1), 1e-6f);
    }
    ExpectCurrents(engine, Expected(0.026, 40));
}

TEST_F(AcRunTest, HeldTableIsUsedOnlyWhenThisProgramSentTheSameTable)
{
    ASSERT_TRUE(RunResistor());
    EXPECT_EQ(TablesSent(), 1);

    dc.Clear();
    CRunEngine same;
    SetUp(same, 0.0f, 0.05f, 1000.0f, 0.026f);
    ASSERT_EQ(same.Run(dc), 1);
    EXPECT_EQ(TablesSent(), 1);
    EXPECT_TRUE(Texts("Transmitting").empty());
    ExpectCurrents(same, Expected(0.026, 40));

    // The same identity for the downward scan, whose table is the negative one.
    CRunEngine down;
    SetUp(down, 0.05f, 0.0f, 1000.0f, 0.026f);
    ASSERT_EQ(down.Run(dc), 1);
    EXPECT_EQ(TablesSent(), 2);
    ExpectCurrents(down, Expected(-0.026, 40));

    // 300 Hz at 20 mV has the identity of 1000 Hz at 26 mV (100 + 200 = 40 + 260).
    CRunEngine other;
    SetUp(other, 0.0f, 0.05f, 300.0f, 0.020f);
    ASSERT_EQ(other.Run(dc), 1);
    EXPECT_EQ(TablesSent(), 3);
    ExpectCurrents(other, Expected(0.020, 100));
}

TEST_F(AcRunTest, AutomaticGainNeverRisesAgainAfterItWentDown)
{
    // From 0.4 V down to 0.1 V through 10 kOhm: the first point is over range at the starting gain
    // (1e-5 A/V) and is measured again one range lower; the last is a small signal there.
    SetUp(engine, 0.5f, 0.0f, 1000.0f, 0.025f);
    engine.m_autoSens = 1;
    ASSERT_TRUE(RunResistor());
    ASSERT_EQ(engine.m_pointCount, 4);
    const std::vector<std::string> status = Texts("AutoSens");
    ASSERT_EQ(status.size(), 4u);
    for (const std::string& text : status) {
        EXPECT_NE(text.find("AutoSens = 1e-004"), std::string::npos) << text;
    }
    ExpectCurrents(engine, Expected(-0.025, 40));
    EXPECT_TRUE(Texts("Overflow").empty());
}

TEST_F(AcRunTest, OverRangeAtTheLeastSensitiveGainIsTakenAndReported)
{
    SetUp(engine, 0.2f, 0.4f, 1000.0f, 0.025f);
    engine.m_incrE = 0.1f;  // one point, at 0.3 V: 30 mA through 10 Ohm
    engine.m_autoSens = 1;
    ASSERT_TRUE(RunResistor(10.0));
    ASSERT_EQ(engine.m_pointCount, 1);
    EXPECT_EQ(Texts("Point 0 Overflow!").size(), 1u);
    const std::vector<std::string> status = Texts("AutoSens");
    ASSERT_EQ(status.size(), 1u);
    // The least sensitive range with the factor the instrument's calibration holds: 0.01 / 1.05 A/V.
    EXPECT_NE(status[0].find("AutoSens = 1e-002"), std::string::npos) << status[0];
}

}  // namespace
