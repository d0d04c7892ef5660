// The DataProc commands against closed forms on synthetic present data, run through the commands
// and their dialogs as a user would: derivative, integral and semi-integral on both time bases,
// interpolation, the Fourier spectrum and the mathematical operations.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "res/DataProcTemplates.h"
#include "tests/app/DataProcTestSupport.h"

namespace dataproctest {
namespace {

constexpr double kPi = std::numbers::pi;

using ClosedForm = DataProcCommand;

TEST_F(ClosedForm, DerivativeOfALinearSweepIsPerSecond)
{
    const float v = 0.05f;
    SetLsv(1001, 0.0f, 0.001f, v, [](double e) { return std::sin(e); });
    Dialogs().Script(kIddDeriv, HeadlessDialogScript().PressOk());
    doc->OnDerivatives();
    for (int i = 0; i < 1001; ++i) {
        ASSERT_NEAR(YDisp(i), v * std::cos(X(i)), 1e-4 * v) << "point " << i;
    }
    EXPECT_EQ(redraws, 1);
}

TEST_F(ClosedForm, DerivativeOfChronoamperometryIsPerSampleInterval)
{
    SetTimeBase(TechId::CA, 1000, 0.002f, [](double t) { return std::sin(t); });
    Dialogs().Script(kIddDeriv, HeadlessDialogScript().PressOk());
    doc->OnDerivatives();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_NEAR(YDisp(i), std::cos(X(i)), 1e-4) << "point " << i;
    }
}

TEST_F(ClosedForm, IntegralAndSemiIntegralOfAConstantCurrent)
{
    struct Case {
        bool sweep;
        bool semi;
    };
    const double current = 2e-6;
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        double lastTime = 0.0;
        if (c.sweep) {
            const float v = 0.1f;
            SetLsv(1000, -0.2f, 0.002f, v, [current](double) { return current; });
            lastTime = (X(999) - doc->m_params.initE) / v;
        } else {
            SetTimeBase(TechId::CA, 1000, 0.004f, [current](double) { return current; });
            lastTime = X(999);
        }
        if (c.semi) {
            Dialogs().Script(kIddConvo, HeadlessDialogScript().Click(202).PressOk());
            doc->OnSemiintegSemideriv();
        } else {
            Dialogs().Script(kIddInteg, HeadlessDialogScript().PressOk());
            doc->OnIntegration();
        }
        const double expected = c.semi ? 2.0 * current * std::sqrt(lastTime / kPi) : current * lastTime;
        EXPECT_NEAR(YDisp(999), expected, 1e-3 * expected) << "sweep " << c.sweep << " semi " << c.semi;
    }
}

// The engine removes the line through the means of the first and last eight points before the
// transform; a sine placed symmetrically about the wrap leaves that line flat, so the
// trigonometric interpolation alone remains.
TEST_F(ClosedForm, InterpolationOfWholePeriodsReproducesTheSine)
{
    const double periods = 5.0;
    const auto wave = [periods](double point, double perPoint) {
        return std::sin(2.0 * kPi * periods * (point + 0.5 * perPoint) / 1024.0 / perPoint + kPi / 2.0);
    };
    SetTimeBase(TechId::IT, 1024, 0.01f, [wave](double t) { return wave(t / 0.01, 1.0); });
    Dialogs().Script(kIddInsert, HeadlessDialogScript().Choose(kIdcInsertionDensity, 1).PressOk());
    doc->OnInterpolation();
    ASSERT_EQ(doc->m_dataParams.pointCount, 4096);
    for (int r = 0; r < 4096; ++r) {
        ASSERT_NEAR(YDisp(r), wave(r, 4.0), 1e-4) << "point " << r;
    }
}

TEST_F(ClosedForm, InterpolationOfASweepFillsTheStepsBetweenTheOldPoints)
{
    SetLsv(1000, 0.1f, 0.002f, 0.1f, [](double e) { return e * e; });
    doc->m_procOptions[5] = 0;
    Dialogs().Script(kIddInsert, HeadlessDialogScript().Choose(kIdcInsertionDensity, 1).PressOk());
    doc->OnInterpolation();
    EXPECT_EQ(doc->m_dataParams.pointCount, 4000);
    EXPECT_EQ(doc->m_dataParams.displayTo, 4000);
    EXPECT_FLOAT_EQ(doc->m_dataParams.sampleIntervalUsed, 0.0005f);
    for (int r = 0; r < 4000; ++r) {
        const float step = (X(1) - X(0)) / 4.0f;
        ASSERT_FLOAT_EQ(XDisp(r), X(r / 4) + static_cast<float>(r % 4) * step) << "point " << r;
    }
}

TEST_F(ClosedForm, FourierSpectrumPadsToAPowerOfTwoAndFindsTheLineInHertz)
{
    const float interval = 0.01f;
    const double frequency = 100.0 / (1024 * 0.01);  // bin 100 of the padded transform
    SetTimeBase(TechId::IT, 1000, interval, [frequency](double t) { return std::cos(2.0 * kPi * frequency * t); });
    Dialogs().Script(kIddFt, HeadlessDialogScript().ExpectCheck(kIdcFtPerSecond, 1).PressOk());
    doc->OnFourierSpectrum();
    ASSERT_EQ(doc->m_dataParams.pointCount, 1024);
    int peak = 1;
    for (int k = 1; k < 512; ++k) {
        if (YDisp(k) > YDisp(peak)) {
            peak = k;
        }
    }
    EXPECT_NEAR(XDisp(peak), frequency, 1e-3);
    EXPECT_EQ(doc->m_ftDisplay, 1);
    EXPECT_EQ(doc->m_params.procFourier, 1);
    EXPECT_EQ(doc->m_dataParams.procFourier, 1);
    EXPECT_EQ(doc->m_titleText, "FT Unsaved");
}

TEST_F(ClosedForm, NineMathematicalOperations)
{
    struct Case {
        int op;
        float operand;
        double (*expected)(double y, double operand);
    };
    const Case cases[] = {
        {0, 2.0f, [](double y, double a) { return y + a; }},
        {1, 2.0f, [](double y, double a) { return y - a; }},
        {2, 3.0f, [](double y, double a) { return y * a; }},
        {3, 4.0f, [](double y, double a) { return y / a; }},
        {4, 1.0f, [](double y, double) { return std::exp(y); }},
        {5, 1.0f, [](double y, double) { return std::log10(std::fabs(y)); }},
        {6, 1.0f, [](double y, double) { return y * y; }},
        {7, 1.0f, [](double y, double) { return std::sqrt(std::fabs(y)); }},
        {8, 1.0f, [](double y, double) { return 1.0 / y; }},
    };
    for (const Case& c : cases) {
        SetTimeBase(TechId::IT, 50, 0.1f, [](double t) { return 0.5 + t; });
        Dialogs().Script(kIddMathOp, HeadlessDialogScript()
                                         .Click(kIdcAddition + c.op)
                                         .Click(kIdcYDataArray)
                                         .SetText(kIdcOperand, std::to_string(c.operand))
                                         .PressOk());
        doc->OnMathematicalOperation();
        for (int i = 0; i < 50; ++i) {
            const double y = 0.5 + 0.1 * i;
            ASSERT_NEAR(YDisp(i), c.expected(y, c.operand), 1e-5 * std::fabs(c.expected(y, c.operand)) + 1e-6)
                << "operation " << c.op << " point " << i;
        }
    }
}

}  // namespace
}  // namespace dataproctest
