// The circuit editor through the program's own objects: events recorded by the view and carried
// out by its next paint, the commands of the document and the results handed back to it.
#include <complex>

#include "CircuitEditorKit.h"
#include "res/CircuitDialogTemplates.h"

namespace {

using circuit_test::EditorSession;
using Complex = std::complex<double>;

class EditorScript : public EditorSession {};

TEST_F(EditorScript, SeriesResistorAndParallelPairSimulateIntoThePresentData)
{
    DrawSeriesAndParallel();
    // The count includes the two terminals in slots 1 and 2, so three drawn elements make five.
    ASSERT_EQ(circuit().m_elementCount, 5);
    ASSERT_EQ(circuit().m_wireCount, 5);
    ASSERT_TRUE(circuit().IsComplete());
    TestDialogs().Script(392, plat::HeadlessDialogScript().SetText(350, "1000").PressOk());
    // A reference, not a copy, so the check after the dialog sees the value that the dialog wrote
    // into the slot.
    const CircuitElement& second = circuit().m_elements[static_cast<std::size_t>(r2)];
    DoubleClick(second.x + 200, second.y);
    ASSERT_FLOAT_EQ(second.value[0], 1000.0f);
    TestDialogs().Script(393, plat::HeadlessDialogScript().SetText(350, "2e-6").PressOk());
    const CircuitElement& capacitor = circuit().m_elements[static_cast<std::size_t>(c)];
    DoubleClick(capacitor.x + 200, capacitor.y);
    document->m_dataParams.lowFreq = 0.1f;
    document->m_dataParams.highFreq = 1e5f;
    document->m_dataParams.impParamA = 10.0f;

    Command(kIdCircuitSimulate);
    Paint();

    const ExperimentParams& p = document->m_params;
    EXPECT_EQ(document->m_circuitEditorOn, 0);
    EXPECT_EQ(g_circuitEditorShown, 0);
    EXPECT_EQ(p.srcSimulation, 1);
    EXPECT_EQ(p.srcFitted, 0);
    EXPECT_FLOAT_EQ(p.lowFreq, 0.1f);
    EXPECT_FLOAT_EQ(p.highFreq, 1e5f);
    EXPECT_FLOAT_EQ(p.impParamA, 10.0f);
    // The source parameters must keep their values after being copied into the present data.
    EXPECT_FLOAT_EQ(document->m_dataParams.impParamA, 10.0f);
    const auto n = static_cast<std::size_t>(p.pointCount);
    ASSERT_EQ(n, static_cast<std::size_t>(circuit().m_pointCount));
    ASSERT_GT(n, 50u);
    for (std::size_t i = 0; i < n; ++i) {
        const double omega = 2.0 * 3.14159265358979 * document->m_xRaw[i];
        // The leading 1.0 is the series resistor, still at its insertion value. The pair's time
        // constant is 1000 * 2e-6 = 2e-3 s, so at omega = 500 the pair gives 1000 / (1 + j) = 500
        // - 500j and the whole circuit 501 - 500j.
        const Complex expected = 1.0 + 1000.0 / (1.0 + Complex(0.0, omega * 1000.0 * 2e-6));
        // m_yRaw holds all n real parts first and then the n imaginary parts, so point i is split
        // between i and n + i.
        const Complex got(document->m_yRaw[i], document->m_yRaw[n + i]);
        EXPECT_LE(std::abs(got - expected), 1e-5 * std::abs(expected)) << "point " << i;
    }
    EXPECT_EQ(document->m_impTableCount[0], 5);
    EXPECT_EQ(document->m_impTableCount[1], 5);
}

}  // namespace
