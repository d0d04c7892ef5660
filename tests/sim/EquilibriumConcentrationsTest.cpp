/*
 * Checks the equilibrium concentrations that CSimDlg works out for a parsed mechanism, and the
 * matrix routines of sim/SimMatrix.h. A concentration test sets up a mechanism with its starting
 * amounts, overwrites the kinetic values and initial potential it needs, and only then solves and
 * reads m_eqConc. The results are held against mass balances over the starting amounts and against
 * reaction quotients. Species, lines and matrix rows count from 1, and species are numbered in the
 * order in which the text first names them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/SimDlg.h"
#include "sim/SimMatrix.h"
#include "tests/TestEnvironment.h"
#include "tests/sim/SimTestKit.h"

namespace {

// The expected value is the divisor, so it must not be zero; expected zeros are compared directly
// instead.
double Relative(double value, double expected)
{
    return std::fabs(value - expected) / std::fabs(expected);
}

// Every line's reaction quotient at the result against its constant.
void ExpectEveryLineAtEquilibrium(const CSimDlg& dialog, double tolerance)
{
    for (int k = 1; k <= dialog.m_lineCount; ++k) {
        const auto& place = dialog.m_reactionSpecies[k];
        // Place 0 means that no species stands there and counts as a factor of 1, so a line A = B
        // reduces to c(B) / c(A).
        const auto c = [&](int p) { return p == 0 ? 1.0 : static_cast<double>(dialog.m_eqConc[p]); };
        const double quotient = c(place[3]) * c(place[4]) / (c(place[1]) * c(place[2]));
        EXPECT_LT(Relative(quotient, dialog.m_keq[k]), tolerance) << "line " << k;
    }
}

// At the standard potential the constant is exp(0) = 1, so 1e-3 of A ends as 0.5e-3 of each form.
// The return value 1 of SolveLinearEquilibrium shows that a mechanism without a second-order line
// is solved on the linear path.
TEST(EquilibriumConcentrations, CoupleAtItsStandardPotentialSplitsEvenly)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, "A + e = B", {1e-3f});
    dialog.m_initE = 0.0f;
    dialog.m_kinB[1] = 0.0f;
    EXPECT_EQ(dialog.SolveLinearEquilibrium(), 1);
    EXPECT_EQ(dialog.PrepareEquilibrium(), 1);
    EXPECT_FLOAT_EQ(dialog.m_eqConc[1], 0.5e-3f);
    EXPECT_FLOAT_EQ(dialog.m_eqConc[2], 0.5e-3f);
}

TEST(EquilibriumConcentrations, CoupleFollowsNernst)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, "A + e = B", {0.7e-3f, 0.3e-3f});
    // One decade at 25 C: RT ln(10) / F is 0.05916 V, so B / A must be 0.1. The rounded potential
    // is why the ratio is held to 1e-3 only, while the total 0.7e-3 + 0.3e-3 is held to 1e-6.
    dialog.m_initE = 0.05916f;
    dialog.m_kinB[1] = 0.0f;
    ASSERT_EQ(dialog.PrepareEquilibrium(), 1);
    EXPECT_LT(Relative(dialog.m_eqConc[2] / dialog.m_eqConc[1], 0.1), 1e-3);
    EXPECT_LT(Relative(dialog.m_eqConc[1] + dialog.m_eqConc[2], 1e-3), 1e-6);
}

TEST(EquilibriumConcentrations, FollowUpLineSharesByItsConstant)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, CSimDlg::CannedMechanismText(6), {1.0f});
    dialog.m_initE = 0.0f;
    dialog.m_kinB[1] = 0.0f;
    dialog.m_kinA[2] = 2.0f;
    dialog.m_kinB[2] = 1.0f;
    ASSERT_EQ(dialog.PrepareEquilibrium(), 1);
    EXPECT_LT(Relative(dialog.m_eqConc[3], 2.0 * dialog.m_eqConc[2]), 1e-6);
    EXPECT_LT(Relative(dialog.m_eqConc[1] + dialog.m_eqConc[2] + dialog.m_eqConc[3], 1.0), 1e-6);
}

// The electron transfer shares no species with A + B = C, so the second line can be worked out by
// hand: its constant is 10 / 1 = 10, with a + c = 1.2 and b + c = 0.7.
class SecondOrderLine : public testing::Test {
protected:
    // Species F, G (the electron transfer), A, B, C.
    void SetUp() override
    {
        SetUpMechanism(dialog, "F + e = G\r\nA + B = C", {1.0f, 0.0f, 1.0f, 0.5f, 0.2f});
        dialog.m_kinA[2] = 10.0f;
        dialog.m_kinB[2] = 1.0f;
    }

    CSimDlg dialog;
};

// With those balances c = 10 (1.2 - c)(0.7 - c) has the roots 0.6 and 1.4. Only 0.6 leaves both
// reactants non-negative, giving a = 0.6 and b = 0.1; the last two checks rule out the other root.
TEST_F(SecondOrderLine, TakesTheIterativePathAndKeepsTheAmounts)
{
    ASSERT_EQ(dialog.SolveLinearEquilibrium(), 0);
    ASSERT_EQ(dialog.PrepareEquilibrium(), 1);
    const double a = dialog.m_eqConc[3];
    const double b = dialog.m_eqConc[4];
    const double c = dialog.m_eqConc[5];
    EXPECT_LT(Relative(a + c, 1.2), 1e-6);
    EXPECT_LT(Relative(b + c, 0.7), 1e-6);
    EXPECT_LT(Relative(c / (a * b), 10.0), 1e-4);
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, 0.0);
}

// A forward rate of 0 makes the constant 0, so the 0.2 of C splits completely: 1.0 + 0.2 = 1.2 and
// 0.5 + 0.2 = 0.7.
TEST_F(SecondOrderLine, ZeroForwardRateMovesAllProductBack)
{
    dialog.m_kinA[2] = 0.0f;
    ASSERT_EQ(dialog.PrepareEquilibrium(), 1);
    EXPECT_FLOAT_EQ(dialog.m_eqConc[3], 1.2f);
    EXPECT_FLOAT_EQ(dialog.m_eqConc[4], 0.7f);
    EXPECT_FLOAT_EQ(dialog.m_eqConc[5], 0.0f);
}

TEST(EquilibriumConcentrations, DissociationStaysNonNegative)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, "F + e = G\r\nA = B + C", {1.0f, 0.0f, 1.0f});
    // The constant is 1 / 100 = 0.01. From 1.0 of A, x * x / (1 - x) = 0.01 gives about 0.095 each
    // of B and C.
    dialog.m_kinA[2] = 1.0f;
    dialog.m_kinB[2] = 100.0f;
    ASSERT_EQ(dialog.PrepareEquilibrium(), 1);
    for (int p = 3; p <= 5; ++p) {
        EXPECT_GE(dialog.m_eqConc[p], 0.0f);
    }
    EXPECT_LT(Relative(dialog.m_eqConc[4] * dialog.m_eqConc[5] / dialog.m_eqConc[3], 0.01), 1e-4);
}

TEST(EquilibriumConcentrations, SquareSchemeMeetsEveryConstant)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, CSimDlg::CannedMechanismText(10), {1.0f, 0.0f, 0.5f});
    dialog.m_initE = 0.0f;
    dialog.m_kinA = {0, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f};
    dialog.m_kinB = {0, 0.02f, -0.03f, 1.0f, 1.0f, 1.0f};
    ASSERT_EQ(dialog.PrepareEquilibrium(), 1);
    EXPECT_EQ(dialog.m_dependentCount, 2);
    // The quotients are compared with m_keq, which for the two dependent lines holds the constant
    // derived from the other lines, not the ratio entered above.
    ExpectEveryLineAtEquilibrium(dialog, 1e-4);
    EXPECT_LT(Relative(dialog.m_eqConc[1] + dialog.m_eqConc[2] + dialog.m_eqConc[3] + dialog.m_eqConc[4], 1.5), 1e-6);
}

TEST(EquilibriumConcentrations, ZeroTotalReportsAndKeepsTheInput)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, "A + e = B", {0.0f, 0.0f});
    // A stale value: the refused calculation must still replace it with the starting concentration
    // 0.
    dialog.m_eqConc[1] = 7.0f;
    int result = -1;
    const ShownMessages shown = WithMessages(1, [&] { result = dialog.ComputeEquilibriumConcentrations(); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown.lastText, "Total concentration is zero, please check the concentration.");
    EXPECT_EQ(dialog.m_eqConc[1], 0.0f);
}

TEST(SimMatrix, GaussJordanInvertsTheHilbertMatrix)
{
    const double inverse[5][5] = {
        {25, -300, 1050, -1400, 630},
        {-300, 4800, -18900, 26880, -12600},
        {1050, -18900, 79380, -117600, 56700},
        {-1400, 26880, -117600, 179200, -88200},
        {630, -12600, 56700, -88200, 44100},
    };
    // The Hilbert matrix is badly conditioned but has an exact integer inverse, which makes it a
    // sharp test of elimination. The table above counts from 0 and SimMatrix from 1, hence the
    // shifted indices below.
    SimMatrix a{};
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            a[i][j] = 1.0 / (i + j - 1);
        }
    }
    SimMatrix b{};
    // This has to come before GaussJordan, which overwrites its argument with the inverse.
    InvertMatrix(5, a, b);
    EXPECT_DOUBLE_EQ(a[2][3], 0.25);  // the source keeps its values
    GaussJordan(5, a);
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            EXPECT_LT(Relative(a[i][j], inverse[i - 1][j - 1]), 1e-6) << i << ", " << j;
            EXPECT_DOUBLE_EQ(b[i][j], a[i][j]);
        }
    }
}

TEST(SimMatrix, DiagonalInverseAndProducts)
{
    SimMatrix a{};
    a[1][1] = 2.0;
    a[2][2] = -4.0;
    SimMatrix b{};
    b[1][2] = 9.0;  // cleared by the diagonal inverse
    InvertMatrix(2, a, b);
    EXPECT_DOUBLE_EQ(b[1][1], 0.5);
    EXPECT_DOUBLE_EQ(b[2][2], -0.25);
    EXPECT_DOUBLE_EQ(b[1][2], 0.0);
    SimMatrix product{};
    MultiplyMatrices(2, a, b, product);
    EXPECT_DOUBLE_EQ(product[1][1], 1.0);
    EXPECT_DOUBLE_EQ(product[2][2], 1.0);
    EXPECT_DOUBLE_EQ(product[1][2], 0.0);
    const SimVector x{0.0, 3.0, 5.0};
    SimVector y{};
    MultiplyMatrixVector(2, a, x, y);
    EXPECT_DOUBLE_EQ(y[1], 6.0);
    EXPECT_DOUBLE_EQ(y[2], -20.0);
}

// Row 2 is twice row 1, so the determinant 1 * 4 - 2 * 2 is 0 and no inverse exists. The
// elimination must still return without a NaN in a[1][1].
TEST(SimMatrix, SingularMatrixGivesNumbersNotAFailure)
{
    SimMatrix a{};
    a[1][1] = 1.0;
    a[1][2] = 2.0;
    a[2][1] = 2.0;
    a[2][2] = 4.0;
    GaussJordan(2, a);
    EXPECT_FALSE(std::isnan(a[1][1]));
}

}  // namespace
