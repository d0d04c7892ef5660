/*
 * Checks which way the X and Y axes run, 1 meaning reversed and 0 not. The fixture holds the three
 * records the direction functions read; a test changes fields or globals, then Of asks for both
 * directions of a technique. The last test goes through the overload that takes a whole document.
 */
#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "plot/PlotGlobals.h"
#include "view/AxisDirection.h"

namespace {

struct Directions {
    int x;
    int y;
    bool operator==(const Directions&) const = default;
};

// GoogleTest finds this by the type's namespace and prints both directions when a comparison
// fails.
std::ostream& operator<<(std::ostream& out, const Directions& d)
{
    return out << "x " << d.x << " y " << d.y;
}

class AxisDirection : public testing::Test {
protected:
    // Writes the technique to the data record only; fields set earlier stay in force for the next
    // call.
    Directions Of(int technique)
    {
        data.technique = technique;
        return {IsXReversed(doc, setup, data), IsYReversed(doc, setup, data)};
    }

    AxisDirectionInputs doc;
    ExperimentParams setup;
    ExperimentParams data;
};

TEST_F(AxisDirection, DefaultConventions)
{
    // Positive potentials left, positive currents up.
    EXPECT_EQ(Of(TechId::CV), (Directions{1, 0}));
    EXPECT_EQ(Of(TechId::CA), (Directions{0, 0}));
    EXPECT_EQ(Of(TechId::DPV), (Directions{1, 0}));
}

TEST_F(AxisDirection, CurrentPositiveDown)
{
    g_currentAxisUp = 0;
    EXPECT_EQ(Of(TechId::CV).y, 1);
    EXPECT_EQ(Of(TechId::CA).y, 1);
    EXPECT_EQ(Of(TechId::TAFEL).y, 0);
}

TEST_F(AxisDirection, InvertCheckBoxes)
{
    // A box inverts the default instead of fixing a direction: CV goes from 1, 0 to 0, 1 and CA
    // from 0, 0 to 1, 1.
    doc.axisOptions[0] = 1;
    doc.axisOptions[1] = 1;
    EXPECT_EQ(Of(TechId::CV), (Directions{0, 1}));
    EXPECT_EQ(Of(TechId::CA), (Directions{1, 1}));
    g_potentialAxisLeft = 0;
    doc.axisOptions[0] = 0;
    EXPECT_EQ(Of(TechId::CV).x, 0);
}

TEST_F(AxisDirection, TimeDisplayAndSpecialPlotsFollowTheCheckBoxes)
{
    g_cvTimeDisplay = 1;
    EXPECT_EQ(Of(TechId::CV).x, 0);
    g_cvTimeDisplay = 0;
    for (int which = 0; which < 4; ++which) {
        // New records each pass keep exactly one switch on. The conditional chain yields the field
        // itself, so the assignment writes to it.
        AxisDirectionInputs special;
        ExperimentParams specialSetup;
        (which == 0   ? specialSetup.procFourier
         : which == 1 ? special.analysisPlot
         : which == 2 ? special.peakParamPlot
                      : special.semilogPlot) = 1;
        data.technique = TechId::CV;
        EXPECT_EQ(IsXReversed(special, specialSetup, data), 0) << which;
        // This setting turns Y over for an ordinary CV, so 0 shows that the special plots ignore
        // it.
        g_currentAxisUp = 0;
        EXPECT_EQ(IsYReversed(special, specialSetup, data), 0) << which;
        g_currentAxisUp = 1;
    }
    EXPECT_EQ(Of(TechId::IMP), (Directions{0, 0}));
}

TEST_F(AxisDirection, TechniqueSpecificRules)
{
    data.incrE = 0.0f;
    EXPECT_EQ(Of(TechId::TPA).x, 0);
    data.incrE = 0.01f;
    EXPECT_EQ(Of(TechId::TPA).x, 1);

    data.plotKind = 14;
    EXPECT_EQ(Of(TechId::SSF).x, 0);
    data.plotKind = 2;
    EXPECT_EQ(Of(TechId::SSF).x, 1);

    doc.graphData = 1;
    EXPECT_EQ(Of(TechId::TAFEL).x, 0);
}

TEST_F(AxisDirection, ProbeCurrentSignWord)
{
    // This word reverses Y for PAC until srcSimulation is set, which overrules it.
    setup.reservedInts[11] = 1;
    EXPECT_EQ(Of(TechId::PAC).y, 1);
    setup.srcSimulation = 1;
    EXPECT_EQ(Of(TechId::PAC).y, 0);
    setup.srcSimulation = 0;
    data.dualChannelData = 1;
    data.plotData2 = 1;
    EXPECT_EQ(Of(TechId::PSC).y, 0);  // the second channel's word is 0
}

}  // namespace

namespace {

TEST(AxisDirectionOfDocument, ReadsTheDocumentsRecordsAndSwitches)
{
    CIzDoc doc;
    doc.m_dataParams.technique = TechId::CV;
    EXPECT_EQ(IsXReversed(doc), 1);
    doc.m_axisOptions[0] = 1;
    EXPECT_EQ(IsXReversed(doc), 0);
    // A spectrum's X default is 0, and the box still set from above inverts it to 1.
    doc.m_params.procFourier = 1;
    EXPECT_EQ(IsXReversed(doc), 1);
    doc.m_axisOptions[1] = 1;
    EXPECT_EQ(IsYReversed(doc), 1);
}

}  // namespace
