// "Smooth After Run" through the document against the simulated instrument: the data of a run come
// back smoothed segment by segment, marked as smoothed, and the Smooth command's own override
// choice is left as it was; the techniques that are never smoothed after a run come back as taken.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/RealClock.h"
#include "platform/RecordingDrawContext.h"
#include "run/RunHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/run/DocumentRun.h"
#include "tests/support/QuadraticFit.h"
#include "view/ViewHooks.h"

namespace {

constexpr int kPort = 8;
constexpr int kPoints = 200;

// Least-squares quadratic over 7 points, written from the definition: each point takes the fit of
// the window centred on it, or of the first or last full window near the ends of the range.
void ReferenceSmooth7(std::vector<double>& y, int from, int to)
{
    constexpr int m = 3;
    std::vector<double> out(y);
    for (int i = from; i < to; ++i) {
        const int c = std::clamp(i, from + m, to - 1 - m);
        out[static_cast<std::size_t>(i)] = QuadraticFitAt(y, c, m, i);
    }
    y = std::move(out);
}

// Turns the document's technique into another once the run draws, so that the run's data come
// back as that technique's data (none of these techniques has an acquisition of its own).
class TechniqueSwitch : public plat::RecordingDrawContext {
public:
    TechniqueSwitch(CIzDoc& doc, std::int32_t technique)
        : RecordingDrawContext(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false}), m_doc(doc), m_technique(technique)
    {
    }

protected:
    void DoLineTo(plat::Point from, plat::Point to) override
    {
        m_doc.m_params.technique = m_technique;
        RecordingDrawContext::DoLineTo(from, to);
    }
    void DoPolyline(std::span<const plat::Point> points) override
    {
        m_doc.m_params.technique = m_technique;
        RecordingDrawContext::DoPolyline(points);
    }

private:
    CIzDoc& m_doc;
    std::int32_t m_technique;
};

class SmoothAfterRunTest : public DocumentRunFixture {
protected:
    // 0.4 V/s, 10 mV a point: few points per peak, so that smoothing shows.
    void SetCyclicSweep() { DocumentRunFixture::SetCyclicSweep(0.4f, 0.01f, 2); }

    void RunThroughThePaint(plat::DrawContext& dc)
    {
        RunDocumentThroughThePaint(*m_doc, kPort, {"--cell=couple", "--e0=0", "--time-scale=50"}, dc);
    }

    void RunThroughThePaint()
    {
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        RunThroughThePaint(dc);
    }

    std::vector<double> RawCurrents() const
    {
        return {m_doc->m_yRaw.begin(), m_doc->m_yRaw.begin() + kPoints};
    }
};

TEST_F(SmoothAfterRunTest, TheRunsDataComeBackSmoothedPerSegmentAndMarkedSo)
{
    SetCyclicSweep();
    RunThroughThePaint();
    ASSERT_EQ(m_doc->m_runFailed, 0);
    ASSERT_EQ(m_doc->m_params.pointCount, kPoints);
    EXPECT_EQ(m_doc->m_dataParams.procSmoothed, 0);
    const std::vector<double> unsmoothed = RawCurrents();
    std::vector<double> expected = unsmoothed;

    // The same run again, smoothed: the first segment is points 0 .. 99, the second 100 .. 199,
    // and each is smoothed twice.
    SetCyclicSweep();
    g_smoothAfterRun = 1;
    m_doc->m_procOptions[0] = 0;
    RunThroughThePaint();
    ASSERT_EQ(m_doc->m_runFailed, 0);
    for (int pass = 0; pass < 2; ++pass) {
        ReferenceSmooth7(expected, 0, 100);
    }
    for (int pass = 0; pass < 2; ++pass) {
        ReferenceSmooth7(expected, 100, kPoints);
    }
    const std::vector<double> smoothed = RawCurrents();
    double largestChange = 0.0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NEAR(smoothed[i], expected[i], 1e-10) << "point " << i;
        largestChange = std::max(largestChange, std::fabs(smoothed[i] - unsmoothed[i]));
    }
    EXPECT_EQ(m_doc->m_params.procSmoothed, 1);
    EXPECT_EQ(m_doc->m_dataParams.procSmoothed, 1) << "the header of the present data";
    EXPECT_EQ(m_doc->m_procOptions[0], 0) << "the Smooth command's override choice is restored";
    EXPECT_GT(largestChange, 1e-8) << "the couple's curvature and the converter steps change under smoothing";
    EXPECT_EQ(m_doc->m_titleText, "Run Unsaved");
}

TEST_F(SmoothAfterRunTest, BulkElectrolysisImpedanceProbeImagesAndPatternedConditioningAreNotSmoothed)
{
    g_smoothAfterRun = 1;
    for (const std::int32_t technique : {TechId::BE, TechId::IMP, TechId::SECM, TechId::SPC}) {
        SCOPED_TRACE(technique);
        SetCyclicSweep();
        m_doc->m_procOptions[0] = 0;
        TechniqueSwitch dc(*m_doc, technique);
        RunThroughThePaint(dc);
        ASSERT_EQ(m_doc->m_runFailed, 0);
        ASSERT_EQ(m_doc->m_params.technique, technique);
        EXPECT_EQ(m_doc->m_params.procSmoothed, 0);
        EXPECT_EQ(m_doc->m_procOptions[0], 0);
    }
}

}  // namespace
