// Probe approach curves through the document's Sim commands: CV Simulate computes a theoretical
// curve, CV Fitting fits one to the present data; both through the scripted CPacFit dialog.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/CommandUi.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/PacFitTemplate.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

// Gives each test a new document with the PAC technique and a tip radius of 5. Answer queues the
// dialog's input and has to come before Command, because the dialog opens while the command runs.
class ProbeApproachCommand : public testing::Test {
protected:
    ProbeApproachCommand() : document(std::make_unique<CIzDoc>())
    {
        document->m_params.technique = TechId::PAC;
        document->m_params.secmParam = 5.0f;
    }

    // The dialog answered with the substrate and the dimensionless switch, then OK.
    void Answer(bool conductor, bool dimensionless)
    {
        HeadlessDialogScript script;
        script.Click(conductor ? kIdcPacConductor : kIdcPacInsulator);
        // A click toggles the switch, so it is clicked only when the stored option differs from
        // the wanted state. With the option at 0 and dimensionless true there is one click; with
        // the option at 1 there is none, as a click would turn it off.
        if ((document->m_simOptions[2] != 0) != dimensionless) script.Click(kIdcPacDimensionless);
        TestDialogs().Script(kIddPacFit, std::move(script.PressOk()));
    }

    void Command(plat::CommandId id) { DocCommandTarget(*document).OnCommand(id); }

    // A measured approach: the probe moves towards the substrate in 0.05 a steps and ends 0.3 a
    // from it; positions fall as the probe approaches, currents are negative amperes.
    void MeasuredApproach(bool conductor, std::int32_t n)
    {
        const ExperimentParams& p = document->m_params;
        const float radius = p.secmParam;
        // For an RG of 5 this is 2.08 / 1.779 = 1.169. The insulator call below passes RG as a
        // literal 5.0f, so the two agree only while m_pacRg is 5, as it is in a new document.
        const float c = 2.08f / std::pow(document->m_pacRg, 0.358f);
        for (std::int32_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Index 0 is the nearest point and the distance grows with the index: i = 0 gives 0.3
            // at position 100, i = 100 gives 5.3 at position 75 for a radius of 5.
            const float distance = 0.3f + 0.05f * static_cast<float>(i);
            const float current = conductor ? ConductorReference(distance) : CIzDoc::PacInsulatorCurrent(distance, 5.0f, c);
            document->m_xRaw[k] = 100.0f - radius * 0.05f * static_cast<float>(i);
            // The factor 2e-9 scales the whole curve, so the fit has to find it along with the
            // gap. The minus sign has to go as well, since the fit tests expect positive currents.
            document->m_yRaw[k] = -2e-9f * current;
        }
        document->m_params.pointCount = n;
        document->m_params.srcExperiment = 1;
    }

    // The conductor's curve at RG 5 (third range), written out independently of the program.
    static float ConductorReference(float distance)
    {
        // t is 0.968 here, which gives k1 = 0.719, k2 = 0.750, k3 = 0.268 and k4 = -1.625. At
        // distance 1 the current is 0.719 + 0.750 + 0.053 = 1.52, and far away it settles at k1 +
        // k3 = 0.987. The distance must not be 0, as two terms divide by it.
        const double t = (5.0 - 2.0) / 3.1;
        const double k1 = 0.6686604 + 0.051689625 * t, k2 = 0.6973984 + 0.053881586 * t;
        const double k3 = 0.3218171 - 0.05530709 * t, k4 = -1.744691 + 0.123780966 * t;
        return static_cast<float>(k1 + k2 / distance + k3 * std::exp(k4 / distance));
    }

    std::unique_ptr<CIzDoc> document;
};

TEST_F(ProbeApproachCommand, InsulatorCurrentStartsAtZeroAndApproachesOneFarAway)
{
    const float c = 2.08f / std::pow(5.0f, 0.358f);
    EXPECT_EQ(CIzDoc::PacInsulatorCurrent(0.0f, 5.0f, c), 0.0f);
    EXPECT_NEAR(CIzDoc::PacInsulatorCurrent(100.0f, 5.0f, c), 1.0f, 0.02f);
    // Blocked diffusion: the current falls as the tip comes closer.
    EXPECT_LT(CIzDoc::PacInsulatorCurrent(0.5f, 5.0f, c), CIzDoc::PacInsulatorCurrent(2.0f, 5.0f, c));
}

TEST_F(ProbeApproachCommand, SimulationGivesThousandPointsOfEitherSubstrate)
{
    struct Case {
        bool conductor, dimensionless;
        float x0, x1, y999;
    };
    const float c = 2.08f / std::pow(5.0f, 0.358f);
    // Both curves have 1000 points 0.01 radii apart. The insulator starts at 0 and so ends at
    // 9.99; the conductor's formula has no value at 0, so it starts one step in and ends at 10.
    // With the switch off, distances are multiplied by the radius (0.01 * 5 = 0.05) and currents
    // by 1e-9.
    const Case cases[] = {
        {false, true, 0.0f, 0.01f, CIzDoc::PacInsulatorCurrent(9.99f, 5.0f, c)},
        {true, true, 0.01f, 0.02f, ConductorReference(10.0f)},
        {false, false, 0.0f, 0.05f, 1e-9f * CIzDoc::PacInsulatorCurrent(9.99f, 5.0f, c)},
        {true, false, 0.05f, 0.1f, 1e-9f * ConductorReference(10.0f)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.conductor) + " " + std::to_string(k.dimensionless));
        Answer(k.conductor, k.dimensionless);
        Command(kIdCvSimulate);
        const ExperimentParams& p = document->m_params;
        ASSERT_EQ(p.pointCount, 1000);
        EXPECT_EQ(p.secmScanDir, 2);
        EXPECT_FLOAT_EQ(document->m_xRaw[0], k.x0);
        EXPECT_FLOAT_EQ(document->m_xRaw[1], k.x1);
        // The tolerance is relative because the expected values are near 1 or near 1e-9; a fixed
        // 1e-5 would let wrong ampere values pass.
        EXPECT_NEAR(document->m_yRaw[999], k.y999, std::fabs(k.y999) * 1e-5f);
        if (!k.conductor) {
            EXPECT_EQ(document->m_yRaw[0], 0.0f);
        }
        EXPECT_EQ(p.srcSimulation, 1);
        EXPECT_EQ(p.srcFitted, 0);
        EXPECT_EQ(document->m_titleText, "Sim Unsaved");
        EXPECT_EQ(document->m_dataSaved, 0);
        EXPECT_EQ(document->m_pacSubstrate, k.conductor ? 1 : 0);
    }
}

TEST_F(ProbeApproachCommand, CancelLeavesTheDocumentAsItWas)
{
    document->m_params.pointCount = 3;
    TestDialogs().Script(kIddPacFit, HeadlessDialogScript().SetText(kIdcPacRg, "8").PressCancel());
    Command(kIdCvSimulate);
    EXPECT_EQ(document->m_params.pointCount, 3);
    EXPECT_FLOAT_EQ(document->m_pacRg, 5.0f);
    EXPECT_NE(document->m_titleText, "Sim Unsaved");
}

TEST_F(ProbeApproachCommand, FitFindsTheGapOfAMeasuredApproach)
{
    for (const bool conductor : {false, true}) {
        SCOPED_TRACE(conductor);
        // A second fit on the same document would be refused, because the first one sets
        // srcFitted; each substrate needs a document of its own.
        document = std::make_unique<CIzDoc>();
        document->m_params.technique = TechId::PAC;
        document->m_params.secmParam = 5.0f;
        constexpr std::int32_t n = 200;
        MeasuredApproach(conductor, n);
        Answer(conductor, true);
        Command(kIdCvFitting);
        const ExperimentParams& p = document->m_params;
        ASSERT_EQ(p.srcFitted, 1);
        EXPECT_EQ(p.pointCount, n);
        // The point nearest the substrate is found 0.3 tip radii from it.
        EXPECT_NEAR(document->m_xRaw[0], 0.3f, 0.01f);
        // The fitted theory is stored behind the data: points 0 to 199 are measured, 200 to 399
        // are theory at the same distances, while pointCount stays 200.
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); i += 20) {
            EXPECT_NEAR(document->m_yRaw[i], document->m_yRaw[n + i], 0.01f) << i;
            EXPECT_FLOAT_EQ(document->m_xRaw[n + i], document->m_xRaw[i]);
        }
    }
}

TEST_F(ProbeApproachCommand, FitInAmperesScalesTheTheoryToTheMeasuredCurve)
{
    constexpr std::int32_t n = 200;
    MeasuredApproach(false, n);
    Answer(false, false);
    Command(kIdCvFitting);
    // Distances in micrometres, both curves in amperes and meeting each other.
    EXPECT_NEAR(document->m_xRaw[0], 0.3f * 5.0f, 0.05f);
    // Point 100 lies at 0.3 + 100 * 0.05 = 5.3 radii. The expected current carries the 2e-9 put in
    // by MeasuredApproach, and the tolerance of 2e-11 is one percent of that factor.
    EXPECT_NEAR(document->m_yRaw[100], 2e-9f * CIzDoc::PacInsulatorCurrent(5.3f, 5.0f, 2.08f / std::pow(5.0f, 0.358f)),
                2e-11f);
    EXPECT_NEAR(document->m_yRaw[n + 100], document->m_yRaw[100], 2e-11f);
}

TEST_F(ProbeApproachCommand, FittingASimulatedCurveKeepsItsDistances)
{
    Answer(false, true);
    Command(kIdCvSimulate);
    // Kept from before the fit, to show that a simulated curve is not shifted by a fitted gap the
    // way a measured one is.
    const float x10 = document->m_xRaw[10];
    Answer(false, true);
    Command(kIdCvFitting);
    EXPECT_EQ(document->m_params.srcFitted, 1);
    EXPECT_FLOAT_EQ(document->m_xRaw[0], 0.0f);
    EXPECT_FLOAT_EQ(document->m_xRaw[10], x10);
    EXPECT_NEAR(document->m_yRaw[500], document->m_yRaw[1000 + 500], 1e-5f);
}

TEST_F(ProbeApproachCommand, RefusalsChangeNothing)
{
    struct Case {
        const char* text;
        void (*setUp)(ExperimentParams&);
    };
    const Case cases[] = {
        {"No data available.", [](ExperimentParams& p) { p.pointCount = 9; }},
        {"Can not fit fitted data.", [](ExperimentParams& p) { p.srcFitted = 1; }},
        {"Can not fit non-Z direction data.",
         [](ExperimentParams& p) {
             p.technique = TechId::PSC;
             p.secmScanDir = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        document = std::make_unique<CIzDoc>();
        document->m_params.technique = TechId::PAC;
        MeasuredApproach(false, 50);
        c.setUp(document->m_params);
        const float x0 = document->m_xRaw[0];
        // Messages pile up over the cases, so the count is compared with the one before the
        // command. It is asserted first because back() needs at least one message.
        const std::size_t shown = TestUi().Messages().size();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        Command(kIdCvFitting);
        ASSERT_EQ(TestUi().Messages().size(), shown + 1);
        EXPECT_EQ(TestUi().Messages().back().text, c.text);
        EXPECT_FLOAT_EQ(document->m_xRaw[0], x0);
    }
}

TEST_F(ProbeApproachCommand, CvFittingIsEnabledForApproachCurvesUnlessRunning)
{
    for (const std::int32_t technique : {TechId::PAC, TechId::PSC, TechId::IT}) {
        document->m_params.technique = technique;
        plat::CommandUi ui(kIdCvFitting);
        ASSERT_TRUE(document->OnUpdateCommand(ui));
        // The handler may leave the enabled state unset, which counts as enabled here. The running
        // check below has no such default and needs an explicit false.
        EXPECT_EQ(ui.Enabled().value_or(true), technique != TechId::IT) << technique;
    }
    document->m_params.technique = TechId::PAC;
    document->m_running = 1;
    plat::CommandUi running(kIdCvFitting);
    document->OnUpdateCommand(running);
    EXPECT_EQ(running.Enabled(), false);
    document->m_running = 0;
}

}  // namespace
