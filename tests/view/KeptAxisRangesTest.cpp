// The axis ranges kept between paints of unchanged data: every change of the display data through
// the program (a processing step, the view's own baseline line, a file opened, a run) is painted
// with the ranges of a fresh scan, and an overlay's paint leaves the present data's ranges.

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/ProcOptions.h"
#include "link/LinkGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/DataProcTemplates.h"
#include "run/RunHooks.h"
#include "tests/CvDataFiles.h"
#include "tests/app/AppTestSupport.h"
#include "tests/run/DocumentRun.h"
#include "tests/view/IzViewTestKit.h"

namespace {

using Ranges = std::array<float, 4>;

class KeptAxisRanges : public ViewTest {
protected:
    KeptAxisRanges()
    {
        apptest::UseProgramFolder(folder);
        g_plotOptions.fill(0);
        g_plotOptions[5] = 1;  // screen axes
        SetCv();
    }

    Ranges Painted()
    {
        Paint();
        const ExperimentParams& setup = doc->m_params;
        return {setup.axisXMin, setup.axisXMax, setup.axisYMin, setup.axisYMax};
    }

    // The ranges of the display data as they are now, every point scanned again.
    Ranges Scanned()
    {
        doc->DisplayArraysChanged();
        return Painted();
    }

    // The change is painted with new ranges, those of a fresh scan.
    void ExpectRangesOfTheChangedData(const std::function<void()>& change)
    {
        const Ranges before = Painted();
        ASSERT_EQ(Painted(), before);
        change();
        const Ranges after = Painted();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, Scanned());
    }

    apptest::TempFolder folder;
};

TEST_F(KeptAxisRanges, AProcessingStepShownWithoutOverride)
{
    doc->m_procOptions[ProcOption::Integration] = 0;
    ExpectRangesOfTheChangedData([&] {
        TestDialogs().Script(kIddInteg, plat::HeadlessDialogScript().PressOk());
        doc->OnIntegration();
    });
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
}

TEST_F(KeptAxisRanges, TheViewsBaselineLineTakenOffTheDisplay)
{
    doc->m_procOptions[ProcOption::LinearBaseline] = 0;
    ExpectRangesOfTheChangedData([&] {
        view->m_zoomXFrom = 0.4f;
        view->m_zoomYFrom = 0.5e-6f;
        view->m_zoomXTo = -0.4f;
        view->m_zoomYTo = 0.5e-6f;
        view->SubtractBaselineLine(0);
    });
}

TEST_F(KeptAxisRanges, AFileOpened)
{
    const std::filesystem::path path = WriteCv(folder.Path() / "larger.bin", 0.1f, 5e-6f);
    ExpectRangesOfTheChangedData([&] { ASSERT_TRUE(doc->OnOpenDocument(path.string())); });
}

TEST_F(KeptAxisRanges, AnOverlayPaintLeavesThePresentDataRanges)
{
    const Ranges present = Painted();
    doc->m_overlayFolder = {WriteCv(folder.Path() / "overlay.bin", 0.1f, 5e-6f).string()};
    doc->m_overlayNames = doc->m_overlayFolder;
    doc->m_fileListCount = 1;
    doc->m_displayMode = 1;
    Paint();
    doc->m_displayMode = 0;
    EXPECT_EQ(Painted(), present);
    EXPECT_EQ(Scanned(), present);
}

// A cyclic voltammogram run on the simulated instrument's resistor replaces present data of as
// many points, so that the run's points are painted over the same index range.
class KeptAxisRangesOfARun : public KeptAxisRanges {
protected:
    void SetUp() override
    {
        std::vector<float> x(3000);
        std::vector<float> y(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = 0.5f - 1e-3f * static_cast<float>(i % 1000);
            y[i] = 1e-6f * x[i];
        }
        SetCvData(x, y);
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;  // no detection: the run is pointed at its instrument
        g_checkConnectionBeforeRun = 0;
        g_autoSaveAfterRun = 0;
        InstallRunHooks();
        doc->m_modelNumber = 100;
        doc->m_smdeDrops = 0;
        ExperimentParams& p = doc->m_params;
        p.initE = 0.0f;
        p.highE = 1.0f;
        p.lowE = -1.0f;
        p.finalE = -1.0f;
        p.initPolarity = 1.0f;
        p.sweepSegments = 2.0f;
        p.segments = 2.0f;
        p.sampleInterval = 0.001f;
        p.scanRate = 0.1f;
        p.sensIndex = 2;
        p.quietTime = 0.0f;
    }
    void TearDown() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
    }
};

TEST_F(KeptAxisRangesOfARun, ARun)
{
    ExpectRangesOfTheChangedData([&] {
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        RunDocumentThroughThePaint(*doc, 9, {"--cell=resistor", "--time-scale=200"}, dc);
        ASSERT_EQ(doc->m_runFailed, 0);
        ASSERT_EQ(doc->m_dataParams.pointCount, 3000);
        EXPECT_TRUE(Paint().Ops().empty());  // the first paint after a run asks for the next
    });
}

}  // namespace
