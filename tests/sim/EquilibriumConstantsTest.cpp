/*
 * Checks how CSimDlg turns the entered kinetics into one equilibrium constant for each line, and
 * which lines it derives from the others. An electron transfer takes its constant from the Nernst
 * equation, with m_kinB as standard potential, while a chemical line takes m_kinA / m_kinB. Where
 * lines close a cycle, a dependent line's constant follows from the free lines and its m_kinB is
 * rewritten to fit. Further tests cover the correction of out-of-range input, the messages of
 * CheckKinetics and the limits of the cycle search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "sim/SimDlg.h"
#include "sim/ThermodynamicCycles.h"
#include "tests/TestEnvironment.h"
#include "tests/sim/SimTestKit.h"

namespace {

// Constants are compared to a relative 1e-9, so the tested code must use the same F and R to about
// that precision.
constexpr double kF = 96485.3;
constexpr double kR = 8.31451;

// The ratio of reduced to oxidised form: 1 at the standard potential, and ten times smaller for
// each 59.16 mV the potential lies above it at 25 C.
double Nernst(double initE, double standardE, double celsius)
{
    return std::exp(-kF * (initE - standardE) / (kR * (celsius + 273.15)));
}

double Relative(double value, double expected)
{
    return std::fabs(value - expected) / std::fabs(expected);
}

TEST(EquilibriumConstants, ElectronTransferFollowsNernstWhateverAlpha)
{
    // Alpha shifts the forward and backward rates together, so their ratio, the constant, must
    // come out the same for both values.
    for (const float alpha : {0.5f, 0.3f}) {
        CSimDlg dialog;
        SetUpMechanism(dialog, "A + e = B\r\nC - e = D", {1.0f});
        dialog.m_initE = 0.1f;
        dialog.m_kinB[1] = 0.05f;
        dialog.m_kinB[2] = -0.02f;
        dialog.m_kinC[1] = alpha;
        dialog.m_kinC[2] = alpha;
        dialog.m_temperature = 30.0f;
        dialog.ComputeEquilibriumConstants();
        // The potentials are passed as float literals on purpose: they carry the same rounding as
        // the dialog's members. A double 0.1 differs from 0.1f by about 1.5e-9 V, which already
        // changes the result by more than 1e-9.
        EXPECT_LT(Relative(dialog.m_keq[1], Nernst(0.1f, 0.05f, 30.0)), 1e-9);
        EXPECT_LT(Relative(dialog.m_keq[2], 1.0 / Nernst(0.1f, -0.02f, 30.0)), 1e-9);
        EXPECT_DOUBLE_EQ(dialog.m_kelvin, 303.15);
        EXPECT_EQ(dialog.m_dependentCount, 0);
    }
}

// The square scheme closes one cycle through all five lines: lines 4 and 5 follow from 1 to 3.
TEST(EquilibriumConstants, SquareSchemeDeterminesLinesFourAndFive)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, CSimDlg::CannedMechanismText(10), {1.0f});
    dialog.m_initE = 0.05f;
    dialog.m_kinA = {0, 1.0f, 2.0f, 2.0f, 3.0f, 5.0f};
    dialog.m_kinB = {0, 0.0f, -0.2f, 1.0f, 7.0f, 11.0f};
    dialog.ComputeEquilibriumConstants();
    ASSERT_EQ(dialog.m_dependentCount, 2);
    EXPECT_EQ(dialog.m_dependentLines[1], 4);
    EXPECT_EQ(dialog.m_dependentLines[2], 5);
    const double k1 = Nernst(0.05f, 0.0, 25.0);
    const double k2 = Nernst(0.05f, -0.2f, 25.0);
    const double k3 = 2.0;
    const double k4 = k2 * k3 / k1;
    const double k5 = k1 / k2;
    EXPECT_LT(Relative(dialog.m_keq[4], k4), 1e-9);
    EXPECT_LT(Relative(dialog.m_keq[5], k5), 1e-9);
    // A dependent line keeps its forward rate and gets kb = kf / K. The entered 7 and 11 are
    // replaced by about 3600 and 0.0021; m_kinB is a float, hence the wider tolerance.
    EXPECT_LT(Relative(dialog.m_kinB[4], 3.0 / k4), 1e-6);
    EXPECT_LT(Relative(dialog.m_kinB[5], 5.0 / k5), 1e-6);
    EXPECT_FLOAT_EQ(dialog.m_kinB[3], 1.0f);  // a free line keeps its value
}

TEST(EquilibriumConstants, CatalyticLineFollowsTheElectronTransfer)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, CSimDlg::CannedMechanismText(7), {1.0f});
    dialog.m_initE = 0.0f;
    dialog.m_kinB[1] = 0.03f;
    dialog.m_kinA[2] = 4.0f;
    dialog.m_kinB[2] = 123.0f;
    dialog.ComputeEquilibriumConstants();
    ASSERT_EQ(dialog.m_dependentCount, 1);
    EXPECT_EQ(dialog.m_dependentLines[1], 2);
    EXPECT_LT(Relative(dialog.m_kinB[2], 4.0 * Nernst(0.0, 0.03f, 25.0)), 1e-6);
}

TEST(EquilibriumConstants, ChainWithoutCycleKeepsEveryValue)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, CSimDlg::CannedMechanismText(6), {1.0f});
    dialog.m_kinA[2] = 2.0f;
    dialog.m_kinB[2] = 1.0f;
    dialog.ComputeEquilibriumConstants();
    EXPECT_EQ(dialog.m_dependentCount, 0);
    EXPECT_DOUBLE_EQ(dialog.m_keq[2], 2.0);
    EXPECT_FLOAT_EQ(dialog.m_kinB[2], 1.0f);
}

// Negative rates lose their sign, and a standard potential outside -10 to +10 V becomes 0. This
// correction takes place only when the total concentration is not zero, hence the 1.0 of A.
TEST(EquilibriumConstants, OutOfRangeValuesArePutRight)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, "A + e = B\r\nB = C\r\nC = D", {1.0f});
    dialog.m_kinA = {0, -0.5f, -2.0f, 3.0f};
    dialog.m_kinB = {0, 12.0f, -1.0f, 0.0f};
    dialog.ComputeEquilibriumConstants();
    EXPECT_FLOAT_EQ(dialog.m_kinA[1], 0.5f);
    EXPECT_FLOAT_EQ(dialog.m_kinB[1], 0.0f);
    EXPECT_FLOAT_EQ(dialog.m_kinA[2], 2.0f);
    EXPECT_FLOAT_EQ(dialog.m_kinB[2], 1.0f);
    EXPECT_DOUBLE_EQ(dialog.m_keq[3], 1e20);  // kb 0: an infinite constant
}

// Each case puts a single bad value into an otherwise valid mechanism, so the last message can
// come from that value alone.
struct CheckCase {
    const char* name;
    float kinA2;
    float kinB1;
    std::string lastMessage;
};

// With no matter at all nothing is put right, so the checks see the raw values: message 16 first.
TEST(EquilibriumConstants, ZeroTotalLeavesRawValuesToTheChecks)
{
    const CheckCase cases[] = {
        {"negative kf", -2.0f, 0.0f,
         "Negative rate constant appears in equation 2.\nPlease check the kinetic parameters."},
        {"potential out of range", 2.0f, 12.0f,
         "Potential is beyond the -10V to +10V range in equation 1.\nPlease check the kinetic parameters."},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSimDlg dialog;
        SetUpMechanism(dialog, CSimDlg::CannedMechanismText(6), {0.0f, 0.0f, 0.0f});
        dialog.m_kinA[2] = c.kinA2;
        dialog.m_kinB[1] = c.kinB1;
        dialog.m_kinB[2] = 1.0f;
        int result = -1;
        const ShownMessages shown = WithMessages(2, [&] { result = dialog.CheckKinetics(); });
        EXPECT_EQ(result, 0);
        // The zero total is reported first and does not end the check; the message on the bad
        // value follows it.
        ASSERT_EQ(shown.count, 2u);
        EXPECT_EQ(TestUi().Messages().front().text, "Total concentration is zero, please check the concentration.");
        EXPECT_EQ(shown.lastText, c.lastMessage);
        EXPECT_FLOAT_EQ(dialog.m_kinA[2], c.kinA2);
    }
}

TEST(EquilibriumConstants, CheckPassesAndFloorsDiffusionCoefficients)
{
    CSimDlg dialog;
    SetUpMechanism(dialog, CSimDlg::CannedMechanismText(6), {1.0f});
    // With matter present the sign is dropped first, so the check passes, unlike the same value in
    // the zero-total test.
    dialog.m_kinA[2] = -2.0f;  // put right before the check
    dialog.m_diffusion[0] = 0.0f;
    dialog.m_diffusion[2] = -1.0f;
    dialog.m_diffusion[3] = 2e-5f;
    EXPECT_EQ(dialog.CheckKinetics(), 1);
    // Zero and negative coefficients both become 1e-20, entry 0 included, while positive ones stay
    // as they are.
    EXPECT_FLOAT_EQ(dialog.m_diffusion[0], 1e-20f);
    EXPECT_FLOAT_EQ(dialog.m_diffusion[1], 1e-5f);
    EXPECT_FLOAT_EQ(dialog.m_diffusion[2], 1e-20f);
    EXPECT_FLOAT_EQ(dialog.m_diffusion[3], 2e-5f);
}

// Thirteen bimolecular lines over nine species close very many cycles; the search stays inside its
// bounds and every table inside its rows.
TEST(EquilibriumConstants, CrowdedMechanismStaysInsideItsBounds)
{
    // E is left out because the parser reads it as the electron.
    const std::string letters = "ABCDFGHIJ";
    std::set<std::pair<int, int>> used;
    // The parser refuses a pair of species that occurs twice, in either order, so pairs are stored
    // smaller index first. The set is captured by reference, so pairs added below count at once.
    const auto fresh = [&](int a, int b) { return a != b && !used.count({std::min(a, b), std::max(a, b)}); };
    std::string text = "A + e = B\r\n";
    int lines = 1;
    for (int a = 0; a < 9 && lines < 13; ++a) {
        for (int b = 0; b < 9 && lines < 13; ++b) {
            for (int c = 0; c < 9 && lines < 13; ++c) {
                // The fourth species follows from the other three, which makes the text the same
                // on every run. The first line found has a, b, c = 0, 1, 2 and d = 4, giving A + B
                // = C + F.
                const int d = (a + b + c + 1) % 9;
                const std::set<int> all{a, b, c, d};
                if (all.size() == 4 && fresh(a, b) && fresh(c, d)) {
                    used.insert({std::min(a, b), std::max(a, b)});
                    used.insert({std::min(c, d), std::max(c, d)});
                    text += std::string{letters[a], ' ', '+', ' ', letters[b], ' ', '=', ' ', letters[c], ' ', '+',
                                        ' ', letters[d], '\r', '\n'};
                    ++lines;
                }
            }
        }
    }
    CSimDlg dialog;
    ASSERT_EQ(ParseText(dialog, text), 1) << text;
    // Proves that the loops really found twelve chemical lines besides the electron transfer.
    ASSERT_EQ(dialog.m_lineCount, 13);
    dialog.m_conc[1] = 1.0f;
    for (int k = 1; k <= 13; ++k) {
        dialog.m_kinA[k] = 1.0f + k;
        dialog.m_kinB[k] = 1.0f;
    }
    dialog.BuildReactionTable();
    dialog.ComputeEquilibriumConstants();
    EXPECT_GE(dialog.m_dependentCount, 0);
    EXPECT_LE(dialog.m_dependentCount, 13);
    // A separate search over the same table, because the number of cycles cannot be read from
    // m_dependentCount.
    ThermodynamicCycles cycles(dialog.m_reactionSpecies, 13, 9);
    EXPECT_LE(cycles.Cycles().size(), ThermodynamicCycles::kMaxCycles);
}

}  // namespace
