// Retrieve end to end: a CV against the simulated instrument with the run journal on, cut by the
// instrument in the middle of the run; File > Retrieve and a new document bring back every point
// that the journal holds.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/IzDoc.h"
#include "files/FileHooks.h"
#include "files/RunJournalReader.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/run/DocumentRun.h"

namespace {

constexpr int kPort = 7;

class RetrieveAfterRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;
        g_saveRetrieveData = 1;
        g_checkConnectionBeforeRun = 0;
        m_doc = std::make_unique<CIzDoc>();
        m_doc->m_modelNumber = 100;
        ExperimentParams& p = m_doc->m_params;
        p.technique = 0;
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
        m_doc->m_paramText[0] = "CV";
        m_doc->m_smdeDrops = 0;
        InstallRunHooks();
        InstallFileHooks();
    }
    void TearDown() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
        ResetDocHooks();
    }

    // The journal's points: X and Y after the header.
    std::vector<float> JournalValues() const
    {
        std::ifstream in(g_programFiles.DataFile(".tmp"), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<float> values((bytes.size() - CRunJournalReader::kHeaderBytes) / 4);
        std::memcpy(values.data(), bytes.data() + CRunJournalReader::kHeaderBytes, 4 * values.size());
        return values;
    }

    static void ExpectJournalPoints(const CIzDoc& doc, const std::vector<float>& values)
    {
        const auto points = static_cast<std::int32_t>(values.size() / 2);
        ASSERT_EQ(doc.m_params.pointCount, points);
        for (std::int32_t i = 0; i < points; ++i) {
            ASSERT_EQ(doc.m_xRaw[static_cast<std::size_t>(i)], values[2 * static_cast<std::size_t>(i)]) << i;
            ASSERT_EQ(doc.m_yRaw[static_cast<std::size_t>(i)], values[2 * static_cast<std::size_t>(i) + 1]) << i;
        }
        EXPECT_EQ(doc.m_titleText, "Retrieved Data Unsaved");
        EXPECT_EQ(doc.m_dataSaved, 0);
    }

    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};

TEST_F(RetrieveAfterRunTest, ARunCutByTheInstrumentIsRetrievedFromItsJournal)
{
    plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
    SimInstrumentProcess instrument(kPort, {"--cell=resistor", "--time-scale=200", "--cut-after=1200"});
    for (int k = 0; k < 4; ++k) TestUi().QueueMessageResult(plat::MessageResult::Ok);
    RunDocumentThroughThePaint(*m_doc, instrument, dc);
    TestUi().Reset();
    const std::vector<float> values = JournalValues();
    ASSERT_GT(values.size(), 2u * 1000u);
    ASSERT_LT(values.size(), 2u * 3000u);

    m_doc->m_dataSaved = 1;
    m_doc->OnFileRetrieve();
    ExpectJournalPoints(*m_doc, values);

    CIzDoc created;
    ExpectJournalPoints(created, values);
}

}  // namespace
