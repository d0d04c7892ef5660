// The loader that the view calls per overlay or parallel file, on data files and X-Y files written
// by the program itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "plot/PlotGlobals.h"
#include "plot/XYPlot.h"
#include "platform/headless/HeadlessUi.h"
#include "res/PlotDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Loads one file at a time into the document's m_dataParams, m_dataText and display arrays. CvFile
// writes the input through a second document, Select names it, and LoadOverlayFile is the call
// under test.
class OverlayFileLoader : public testing::Test {
protected:
    OverlayFileLoader()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        // This switch is a global that outlives the fixture, so it is cleared here and again in
        // the destructor; otherwise the segment test could change what later tests load.
        g_applyToOverlay = 0;
        doc = std::make_unique<CIzDoc>();
    }
    ~OverlayFileLoader() override { g_applyToOverlay = 0; }

    // A CV data file of n points, three segments, with its own header texts and plot choices.
    fs::path CvFile(const std::string& name, std::int32_t n)
    {
        const fs::path path = folder.Path() / name;
        CIzDoc source;
        ExperimentParams& p = source.m_params;
        p.technique = 0;
        p.pointCount = n;
        p.initE = 0.0f, p.highE = 1.0f, p.lowE = -1.0f, p.initPolarity = 1.0f;
        p.sampleIntervalUsed = 0.01f;
        p.segments = 1.0f;
        p.segmentFrom = p.segmentTo = 1;
        // These choices differ from the zeros that the overlay test puts into the set-up, which
        // makes it visible whose value won.
        p.plotKind = 2;
        p.plotData2 = 1;
        p.electrodeArea = 0.5f;
        p.levelE[3] = 0.25f;
        for (std::int32_t i = 0; i < n; ++i) {
            source.m_xRaw[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i);
            source.m_yRaw[static_cast<std::size_t>(i)] = 1e-6f * static_cast<float>(i);
        }
        source.CopyParamsToHeader();
        source.m_paramText[4] = "header of " + name;
        source.m_paramText[5] = "note of " + name;
        // With auto-saving on and the base set to the full path, WriteDataFile writes to that path
        // without a file dialog to answer.
        source.m_autoSaving = 1;
        source.m_autoSaveBase = path.string();
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a path.
        EXPECT_TRUE(source.WriteDataFile());
        return path;
    }

    void Select(const fs::path& path)
    {
        // The loader takes its path from this list, so the tests select again before each load.
        doc->m_overlayNames = {path.string()};
        doc->m_fileListCount = 1;
    }

    // Declared before the document, so it is destroyed after it.
    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
};

TEST_F(OverlayFileLoader, DataFileFillsTheHeaderFieldsTextsAndDisplayArrays)
{
    Select(CvFile("a.bin", 30));
    // A value the file must replace, unlike sensIndex and text 1 below, which must survive the
    // load.
    doc->m_dataParams.electrodeArea = 9.0f;
    doc->m_dataParams.sensIndex = 7;  // not one of the loaded fields
    doc->m_dataText[1] = "kept";
    ASSERT_EQ(doc->LoadOverlayFile(), 1);
    const ExperimentParams& d = doc->m_dataParams;
    // Despite its name the field holds the full path of the loaded file.
    EXPECT_EQ(doc->m_currentFolder, (folder.Path() / "a.bin").string());
    EXPECT_EQ(d.technique, 0);
    EXPECT_EQ(d.pointCount, 30);
    EXPECT_FLOAT_EQ(d.electrodeArea, 0.5f);
    EXPECT_FLOAT_EQ(d.levelE[3], 0.25f);
    EXPECT_EQ(d.plotKind, 2);  // present-data mode keeps the file's own plot kind
    EXPECT_EQ(d.sensIndex, 7);
    EXPECT_EQ(doc->m_dataText[4], "header of a.bin");
    EXPECT_EQ(doc->m_dataText[5], "note of a.bin");
    EXPECT_EQ(doc->m_dataText[1], "kept");
    EXPECT_EQ(doc->m_dataRefElectrode, g_refElectrode);
    EXPECT_EQ(d.displayFrom, 0);
    EXPECT_EQ(d.displayTo, 30);
    EXPECT_FLOAT_EQ(doc->m_xDisp[29], 0.30f);  // rebuilt as the run steps: one step on at the first point
    // Y keeps the stored values, 29 * 1e-6 at the last point, whereas x at the same index is 0.30
    // and not the stored 0.29.
    EXPECT_FLOAT_EQ(doc->m_yDisp[29], 29e-6f);
}

TEST_F(OverlayFileLoader, ARepaintReadsAFileAgainOnlyWhenItsSizeOrTimeChanged)
{
    const fs::path path = CvFile("a.bin", 30);
    const fs::path same = CvFile("b.bin", 30);   // the same size, other texts
    const fs::path longer = CvFile("c.bin", 31);
    const auto load = [&] {
        Select(path);
        EXPECT_EQ(doc->LoadOverlayFile(), 1);
        return doc->m_dataText[4];
    };
    EXPECT_EQ(load(), "header of a.bin");
    // Other bytes under the same size and time: the kept copy stands, nothing is read.
    const fs::file_time_type written = fs::last_write_time(path);
    fs::copy_file(same, path, fs::copy_options::overwrite_existing);
    // Copying gives the file a new time, so the old one is put back to leave the bytes as the sole
    // difference.
    fs::last_write_time(path, written);
    EXPECT_EQ(load(), "header of a.bin");
    // Now the time alone moves, by one second, and the texts of b.bin appear.
    fs::last_write_time(path, written + std::chrono::seconds(1));
    EXPECT_EQ(load(), "header of b.bin");
    fs::copy_file(longer, path, fs::copy_options::overwrite_existing);
    // The time equals that of the last load, so the longer file, 31 points against 30, is noticed
    // by its size.
    fs::last_write_time(path, written + std::chrono::seconds(1));
    EXPECT_EQ(load(), "header of c.bin");
    EXPECT_EQ(doc->m_dataParams.pointCount, 31);
    fs::remove(path);
    Select(path);
    // A kept copy does not stand in for a file that is gone.
    EXPECT_EQ(doc->LoadOverlayFile(), 0);
}

TEST_F(OverlayFileLoader, OverlayModeTakesThePlotChoicesOfTheSetUp)
{
    Select(CvFile("a.bin", 30));
    doc->m_displayMode = 1;
    // The file was written with 2 and 1 for these two, so zeros after the load must come from the
    // set-up.
    doc->m_params.plotKind = 0;
    doc->m_params.plotData2 = 0;
    ASSERT_EQ(doc->LoadOverlayFile(), 1);
    EXPECT_EQ(doc->m_dataParams.plotKind, 0);
    EXPECT_EQ(doc->m_dataParams.plotData2, 0);
    EXPECT_EQ(doc->m_displayMode, 1);
}

TEST_F(OverlayFileLoader, SegmentsFollowTheSetUpOnlyUnderApplyToOverlay)
{
    const fs::path path = CvFile("a.bin", 30);
    // The file has segment 1 and the set-up segment 2, so the loaded number tells the source. In
    // modes 1 and 2 alike, the switch at 0 gives 1 and at 1 gives 2.
    doc->m_params.segmentFrom = doc->m_params.segmentTo = 2;
    for (const std::int32_t mode : {1, 2}) {
        for (const std::int32_t apply : {0, 1}) {
            g_applyToOverlay = apply;
            doc->m_displayMode = mode;
            Select(path);
            ASSERT_EQ(doc->LoadOverlayFile(), 1);
            EXPECT_EQ(doc->m_dataParams.segmentFrom, apply != 0 ? 2 : 1) << mode << apply;
        }
    }
}

TEST_F(OverlayFileLoader, AnalysisPlotReadsTheXYFilePairsAndTexts)
{
    const fs::path path = folder.Path() / "c.xy";
    CXYPlot dialog;
    dialog.m_signature = g_fileSignature;
    dialog.SetText(kIdcXYXTitle, "Time");
    dialog.SetText(kIdcXYHeader, "Calibration");
    dialog.m_workText = "1,2\n3,4\n5,6";
    // Parsing comes first: it turns the work text into the pairs that WriteXYFile then stores.
    ASSERT_EQ(dialog.ParseData(), 1);
    ASSERT_EQ(dialog.WriteXYFile(path.string()), 1);
    // This flag makes the same loader call read an X-Y file instead of a data file.
    doc->m_analysisPlot = 1;
    Select(path);
    ASSERT_EQ(doc->LoadOverlayFile(), 1);
    // Index 2 is the third pair, 5,6. The x title arrives in text 4 and the header in text 2.
    EXPECT_FLOAT_EQ(doc->m_xDisp[2], 5.0f);
    EXPECT_FLOAT_EQ(doc->m_yDisp[2], 6.0f);
    EXPECT_EQ(doc->m_dataText[4], "Time");
    EXPECT_EQ(doc->m_dataText[2], "Calibration");
}

TEST_F(OverlayFileLoader, MissingOrForeignFileGivesZeroWithoutAMessage)
{
    Select(folder.Path() / "missing.bin");
    EXPECT_EQ(doc->LoadOverlayFile(), 0);
    const fs::path text = folder.Path() / "note.bin";
    // The file exists but holds eight plain letters, so this load fails on the content and not on
    // a missing path.
    apptest::WriteBytes(text, {'n', 'o', 't', ' ', 'd', 'a', 't', 'a'});
    doc->m_analysisPlot = 1;
    Select(text);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(doc->LoadOverlayFile(), 0);
    // The display range ends at 0 after the failed load, so there are no points to draw.
    EXPECT_EQ(doc->m_dataParams.displayTo, 0);
}

}  // namespace
