// The segments of sweep-step functions as plot kinds 0 to 11 show them: after a run against the
// simulated instrument, and after the run was saved and opened again; and a file whose segment
// ends are damaged shows nothing of those segments instead of reading outside its points; a
// sweep whose stored rate turns its potentials into no finite time refuses the file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SweepStepFiles.h"
#include "tests/run/DocumentRun.h"

namespace {

namespace fs = std::filesystem;

using SegmentPoints = std::array<std::int32_t, 12>;

// Sweeps of 300, 300, 200 and 100 points at 1 mV a point, steps of 50 and 30 points of 10 ms; the
// other segments are empty.
void SetSweepStep(ExperimentParams& p)
{
    p.technique = TechId::SSF;
    p.sampleInterval = 0.001f;
    p.runTime = 0.01f;
    p.quietTime = 0.0f;
    const std::array<std::array<float, 3>, 6> sweeps{{
        {0.0f, 0.3f, 0.3f}, {0.5f, 0.2f, 1.0f}, {-0.1f, -0.3f, 0.1f}, {0.2f, 0.1f, 0.5001f}, {0.0f, 0.0f, 0.1f},
        {0.0f, 0.0f, 0.1f},
    }};
    for (std::size_t k = 0; k < 6; ++k) {
        p.stepInitE[k] = sweeps[k][0];
        p.stepFinalE[k] = sweeps[k][1];
        p.stepRate[k] = sweeps[k][2];
    }
    p.levelE = {0.4f, -0.1f, 0.0f, 0.0f, 0.0f, 0.0f};
    p.levelT = {0.5f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f};
}

constexpr SegmentPoints kRunSegments = {300, 50, 300, 30, 200, 0, 100, 0, 0, 0, 0, 0};

// The points each plot kind 0 to 11 shows of the document's present data; the document keeps its
// own kind (a file saved with an empty segment's kind shows nothing and is not opened).
SegmentPoints ShownPerKind(CIzDoc& doc)
{
    const std::int32_t ownKind = doc.m_params.plotKind;
    SegmentPoints shown{};
    for (std::int32_t kind = 0; kind < 12; ++kind) {
        doc.m_params.plotKind = kind;
        doc.PreparePlotData();
        shown[static_cast<std::size_t>(kind)] = doc.m_dataParams.displayTo - doc.m_dataParams.displayFrom;
    }
    doc.m_params.plotKind = ownKind;
    doc.PreparePlotData();
    return shown;
}

class SweepStepSegments : public DocumentRunFixture {};

TEST_F(SweepStepSegments, EachSegmentShowsItsPointsAfterTheRunAndAfterSavingAndOpening)
{
    plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
    SetSweepStep(m_doc->m_params);
    RunDocumentThroughThePaint(*m_doc, 12, {"--cell=resistor", "--resistance=100000", "--time-scale=20"}, dc);
    TestUi().Reset();
    ASSERT_EQ(m_doc->m_runFailed, 0);
    ASSERT_EQ(m_doc->m_params.pointCount, 980);
    EXPECT_EQ(ShownPerKind(*m_doc), kRunSegments);

    const fs::path path = m_folder.Path() / "ssf.bin";
    m_doc->m_autoSaving = 1;
    m_doc->m_autoSaveBase = path.string();
    ASSERT_TRUE(m_doc->WriteDataFile());
    g_overrideWarning = 0;
    // The reader takes a technique the chooser does not offer only with no instrument selected.
    CIzDoc reopened;
    reopened.m_modelNumber = 0;
    ASSERT_TRUE(reopened.OnOpenDocument(path.string()));
    EXPECT_EQ(reopened.m_segmentIndex[0], 0);
    EXPECT_EQ(reopened.m_segmentIndex[12], 980);
    EXPECT_EQ(ShownPerKind(reopened), kRunSegments);
    // Segment 3 (a sweep) is the 300 points after the first sweep and step.
    reopened.m_params.plotKind = 2;
    reopened.PreparePlotData();
    EXPECT_EQ(reopened.m_dataParams.displayFrom, 350);
    EXPECT_EQ(reopened.m_xDisp[350], m_doc->m_xRaw[350]);
}

TEST(SweepStepSegmentEnds, EndsOutOfOrderOrBeyondThePointsShowNothingOfTheirSegment)
{
    apptest::QuickCalibration();
    CIzDoc doc;
    ExperimentParams& p = doc.m_params;
    p.technique = TechId::SSF;
    p.pointCount = 40;
    for (std::size_t i = 0; i < 40; ++i) doc.m_xRaw[i] = static_cast<float>(i);
    // Segment 2 ends before it starts; segment 4 ends past the points and segment 5 starts there.
    p.segmentFlags = {10, 20, 15, 30, 4000, 40, 40, 40, 40, 40, 40, 40};
    doc.CopyParamsToHeader();
    struct Shown {
        std::int32_t from;
        std::int32_t count;
    };
    const Shown expected[] = {{0, 10}, {10, 10}, {0, 0}, {15, 15}, {0, 0}, {0, 0}, {0, 0}};
    for (std::int32_t kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        const Shown& e = expected[static_cast<std::size_t>(kind)];
        doc.m_params.plotKind = kind;
        doc.PreparePlotData();
        EXPECT_EQ(doc.m_dataParams.displayTo - doc.m_dataParams.displayFrom, e.count);
        if (e.count > 0) {
            EXPECT_EQ(doc.m_dataParams.displayFrom, e.from);
        }
    }
    // The sweep segments moved together take only the segments that lie within the points.
    doc.m_params.plotKind = 12;
    doc.PreparePlotData();
    EXPECT_EQ(doc.m_dataParams.displayTo - doc.m_dataParams.displayFrom, 10 + 0);
}

// Time is the sweep's distance from its start over its rate: a rate of 0 stored in a file gives
// no time, and the open says "No data available." with the document as it was; with a rate the
// file opens with every X a time.
TEST(SweepStepTime, ARateThatGivesNoFiniteTimeRefusesTheFile)
{
    apptest::QuickCalibration();
    apptest::TempFolder folder;
    struct Case {
        const char* name;
        float rate;
        bool twoChannels;
        std::int32_t plotKind;
        bool opens;
    };
    const Case cases[] = {
        {"two channels, rate 0", 0.0f, true, 0, false},
        {"all segments against time, rate 0", 0.0f, false, 14, false},
        {"two channels, rate 0.1 V/s", 0.1f, true, 0, true},
        {"all segments against time, rate 0.1 V/s", 0.1f, false, 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = WriteSweepStep(folder.Path() / "ssf.bin", c.rate, c.twoChannels, c.plotKind);
        TestUi().Reset();
        if (!c.opens) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        CIzDoc doc;
        doc.m_modelNumber = 0;
        const ExperimentParams before = doc.m_dataParams;
        ASSERT_EQ(doc.OnOpenDocument(path.string()), c.opens);
        if (!c.opens) {
            ASSERT_EQ(TestUi().Messages().size(), 1u);
            EXPECT_EQ(TestUi().Messages()[0].text, "No data available.");
            EXPECT_TRUE(doc.m_dataParams == before);
            EXPECT_TRUE(doc.m_dataFilePath.empty());
            continue;
        }
        EXPECT_TRUE(TestUi().Messages().empty());
        const ExperimentParams& shown = doc.m_dataParams;
        ASSERT_EQ(shown.displayTo - shown.displayFrom, 100);
        for (std::int32_t i = shown.displayFrom; i < shown.displayTo; ++i) {
            ASSERT_TRUE(std::isfinite(doc.m_xDisp[static_cast<std::size_t>(i)])) << i;
        }
        // The sweep's last point, 50 mV from its start at 0.1 V/s, comes after 0.5 s.
        EXPECT_NEAR(doc.m_xDisp[49], 0.5f, 1e-4f);
    }
}

}  // namespace
