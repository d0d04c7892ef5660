// Every command that reads a data file takes or refuses the same files: File Open, the overlay
// reader and the data file report agree on a header that claims points the file stores nothing
// for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "dataproc/DataFilePeaks.h"
#include "files/DocFile.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kClaimedPoints = 60000;

// A CV whose header claims many points with the current channel off and X rebuilt: the point
// record holds no value, so the file stays a few hundred bytes long. `segment` is the one shown.
bool WriteHollowScan(const fs::path& path, std::int32_t segment)
{
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = TechId::CV;
    d.pointCount = kClaimedPoints;
    d.initE = 0.0f, d.highE = 0.5f, d.lowE = -0.5f, d.initPolarity = 1.0f;
    d.sampleIntervalUsed = 0.001f;
    d.scanRate = 0.1f;
    d.segments = 2.0f;
    d.segmentCount = kClaimedPoints / 2;
    d.segmentFrom = d.segmentTo = segment;
    d.electrodeOn[0] = 0;
    return file.StoreFile(path.string()) == 1;
}

// The present data the document holds before each open: they must survive a refused file.
void MakePresentData(CIzDoc& doc)
{
    ExperimentParams& p = doc.m_params;
    p.technique = TechId::CV;
    p.pointCount = 20;
    p.initE = 0.0f, p.highE = 1.0f, p.lowE = -1.0f, p.initPolarity = 1.0f;
    p.sampleIntervalUsed = 0.01f;
    p.segments = 1.0f;
    p.segmentFrom = p.segmentTo = 1;
    for (std::size_t i = 0; i < 20; ++i) doc.m_xRaw[i] = 0.01f * static_cast<float>(i);
    doc.CopyParamsToHeader();
}

TEST(DataFileReaders, AgreeOnAHeaderClaimingPointsTheFileDoesNotStore)
{
    apptest::QuickCalibration();
    g_overrideWarning = 0;
    apptest::TempFolder folder;
    struct Case {
        std::int32_t segment;
        bool shown;
    };
    // Segment 1 is shown (zeros); segment 100 starts past the claimed points, so nothing is shown.
    for (const Case c : {Case{1, true}, Case{100, false}}) {
        SCOPED_TRACE(c.segment);
        const fs::path path = folder.Path() / ("hollow" + std::to_string(c.segment) + ".bin");
        ASSERT_TRUE(WriteHollowScan(path, c.segment));
        EXPECT_LT(fs::file_size(path), 4096u);
        // Each reader says nothing of a shown file and "No data available." of the other, once.
        auto expectRefusal = [&](bool taken, std::size_t before) {
            EXPECT_EQ(taken, c.shown);
            const auto& messages = TestUi().Messages();
            ASSERT_EQ(messages.size() - before, c.shown ? 0u : 1u);
            if (!c.shown) {
                EXPECT_EQ(messages.back().text, "No data available.");
            }
        };
        if (!c.shown) {
            for (int reader = 0; reader < 3; ++reader) TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }

        auto doc = std::make_unique<CIzDoc>();
        MakePresentData(*doc);
        std::size_t before = TestUi().Messages().size();
        expectRefusal(doc->OnOpenDocument(path.string()), before);
        EXPECT_EQ(doc->m_dataParams.pointCount, c.shown ? kClaimedPoints : 20);
        if (c.shown)
            EXPECT_GT(doc->m_dataParams.displayTo, doc->m_dataParams.displayFrom);
        else
            EXPECT_EQ(doc->m_xRaw[5], 0.01f * 5.0f);

        doc->m_overlayNames = {path.string()};
        doc->m_fileListCount = 1;
        before = TestUi().Messages().size();
        expectRefusal(doc->LoadOverlayFile() == 1, before);

        before = TestUi().Messages().size();
        expectRefusal(CDataFilePeaks::Evaluate(path, 0, 1).has_value(), before);
    }
}

}  // namespace
