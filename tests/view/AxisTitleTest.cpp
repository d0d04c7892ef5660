/*
 * Checks the titles and units that AxisTitle derives from the technique, the plot kind and the
 * display switches of a CDrawGraph. Tests set those fields, call AxisTitle and compare its four
 * text fields, often changing one switch and calling again on the same object. The last test goes
 * on to DrawXAxis, which joins title and unit into the line shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TechniqueIds.h"
#include "platform/RecordingDrawContext.h"
#include "plot/PlotGlobals.h"
#include "view/DrawGraph.h"

namespace {

struct Titles {
    std::string xTitle, xUnit, yTitle, yUnit;
    bool operator==(const Titles&) const = default;
};

// Lets a failed comparison show the four texts in readable form.
std::ostream& operator<<(std::ostream& out, const Titles& t)
{
    return out << t.xTitle << " / " << t.xUnit << " ; " << t.yTitle << " / " << t.yUnit;
}

Titles Of(const CDrawGraph& g)
{
    return {g.m_xTitle, g.m_xUnit, g.m_yTitle, g.m_yUnit};
}

// Builds a new graph for each call, so a case depends only on its technique, its kind and the
// initial values of the other fields.
Titles Chosen(int technique, int kind)
{
    CDrawGraph g;
    g.m_technique = technique;
    g.m_plotKind = kind;
    g.AxisTitle();
    return Of(g);
}

TEST(AxisTitle, CyclicVoltammogram)
{
    EXPECT_EQ(Chosen(TechId::CV, 0), (Titles{"Potential", "V", "Current", "A"}));

    // No technique is set here, as a new graph already has a potential axis in V.
    CDrawGraph g;
    g.m_vsReference = 1;
    g.m_refElectrode = "Ag/AgCl";
    g.AxisTitle();
    EXPECT_EQ(g.m_xUnit, "V vs Ag/AgCl");
    // With an empty electrode name the unit falls back to plain V, even though m_vsReference is
    // still 1.
    g.m_refElectrode.clear();
    g.AxisTitle();
    EXPECT_EQ(g.m_xUnit, "V");
}

TEST(AxisTitle, CyclicVoltammogramAgainstTime)
{
    g_cvTimeDisplay = 1;
    CDrawGraph view;
    view.AxisTitle();
    EXPECT_EQ(view.m_xTitle, "Time");
    EXPECT_EQ(view.m_xUnit, "sec");
    // The live display keeps the potential axis while g_cvTimeDisplay is still on, so the switch
    // acts only on the other view.
    CDrawGraph live;
    live.m_liveDisplay = 1;
    live.AxisTitle();
    EXPECT_EQ(live.m_xTitle, "Potential");
    EXPECT_EQ(live.m_xUnit, "V");
}

TEST(AxisTitle, NyquistPlot)
{
    EXPECT_EQ(Chosen(TechId::IMP, 0), (Titles{"Z'", "ohm", "-Z\"", "ohm"}));
    // Here the title carries the unit inside the logarithm, so the unit field must stay empty or
    // the axis would show it twice.
    EXPECT_EQ(Chosen(TechId::IMP, 3), (Titles{"log (Freq/Hz)", "", "-Phase", "deg"}));
    EXPECT_EQ(Chosen(TechId::IMPE, 17), (Titles{"Potential", "V", "1/(Cs*Cs)", "F^-2"}));
    EXPECT_EQ(Chosen(TechId::IMPT, 11), (Titles{"Time", "sec", "Y\" & Y'", "mho"}));
}

TEST(AxisTitle, ProcessingOfTheData)
{
    CDrawGraph g;
    g.m_procIntegrated = 1;
    g.AxisTitle();
    EXPECT_EQ(Of(g), (Titles{"Potential", "V", "Charge", "C"}));
    // Integrated, then differentiated: neither rule applies.
    g.m_procDeriv1 = 1;
    g.AxisTitle();
    EXPECT_EQ(Of(g), (Titles{"Potential", "V", "Current", "A"}));
    // Only the first derivative is left on now, which divides the current by the potential and
    // gives A/V.
    g.m_procIntegrated = 0;
    g.m_technique = TechId::DPV;
    g.AxisTitle();
    EXPECT_EQ(g.m_yUnit, "A/V");
    // The first derivative's switch is still 1, so this also shows that the third derivative takes
    // precedence.
    g.m_procDeriv3 = 1;
    g.AxisTitle();
    EXPECT_EQ(Of(g), (Titles{"Potential", "V", "3rd Derivative", ""}));
}

TEST(AxisTitle, SpecialDisplaysAndVocabulary)
{
    CDrawGraph probe;
    probe.m_technique = TechId::PSC;
    probe.m_secmMode = 2;
    probe.AxisTitle();
    EXPECT_EQ(Of(probe), (Titles{"Distance", "um", "Height", "um"}));
    // Dimensionless titles win over those of m_secmMode, which is still 2, and both units become
    // empty.
    probe.m_dimensionless = 1;
    probe.AxisTitle();
    EXPECT_EQ(Of(probe), (Titles{"Dimensionless Distance", "", "Dimensionless Current", ""}));

    EXPECT_EQ(Chosen(TechId::ACV, 4).yUnit, " ohm");

    CDrawGraph spectrum;
    spectrum.m_fourierData = 1;
    spectrum.m_ftOptionC = 2;
    spectrum.AxisTitle();
    EXPECT_EQ(Of(spectrum), (Titles{"Frequency", "Hz", "log (FT Imag Coefficient)", ""}));

    CDrawGraph odd;
    odd.m_potentialY = 1;
    odd.AxisTitle();
    EXPECT_EQ(odd.m_yTitle, "Potetnial");
}

TEST(AxisTitle, SweepWithQcmDropsTheSecondChannel)
{
    CDrawGraph g;
    g.m_qcmSignal = 1;
    g.m_dualChannel = 1;
    g.m_plotKind = 3;
    g.AxisTitle();
    // AxisTitle does more than set texts: it clears m_dualChannel, so code that reads this field
    // gets a different answer before and after the call.
    EXPECT_EQ(g.m_dualChannel, 0);
    EXPECT_EQ(g.m_yTitle, "Delta Mass");
}

TEST(AxisTitle, TwoPlotDisplay)
{
    CDrawGraph g;
    g.m_plotVariant = 3;
    g.m_technique = TechId::CP;
    g.m_plotKind = 10;
    g.AxisTitle();
    EXPECT_EQ(Of(g), (Titles{"Time", "sec", "Delta Freq", "Hz"}));
    // The kind is still 10; the QCM signal alone turns the frequency title into the resistance
    // one.
    g.m_qcmSignal = 1;
    g.AxisTitle();
    EXPECT_EQ(g.m_yTitle, "Resistance");
    // Processing rules never follow the two-plot table.
    g.m_procIntegrated = 1;
    g.AxisTitle();
    EXPECT_EQ(g.m_yTitle, "Resistance");
}

TEST(AxisTitle, TitleLineJoinsFactorAndUnit)
{
    CDrawGraph g;
    g.m_titleSeparator = " / ";
    g.m_xTitle = "Time";
    g.m_xUnit = "";
    g.m_technique = TechId::CA;
    g.m_xMin = 0.0f;
    g.m_xMax = 5.0f;
    // Hidden axes need nothing from the context, yet DrawXAxis still builds the title line.
    g.m_showAxes = 0;
    plat::RecordingDrawContext unused(plat::DeviceCaps{});
    g.DrawXAxis(unused);
    // The joined line goes to m_xTitleShown, and m_xTitle keeps the bare title for the next
    // drawing.
    EXPECT_EQ(g.m_xTitle, "Time");
    g.m_userXTitle = 1;
    g.m_userXTitleText = "t";
    g.m_userXUnitText = "s";
    g.DrawXAxis(unused);
    EXPECT_EQ(g.m_xTitleShown, "t / s");
}

}  // namespace
