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

class RetrieveAfterRunTest : public DocumentRunFixture {
protected:
    void SetUp() override
    {
        DocumentRunFixture::SetUp();
        g_saveRetrieveData = 1;
        SetCyclicSweep(0.1f, 0.001f, 2);
        InstallFileHooks();
    }
    void TearDown() override
    {
        DocumentRunFixture::TearDown();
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
};

TEST_F(RetrieveAfterRunTest, ARunCutByTheInstrumentIsRetrievedFromItsJournal)
{
    plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
    SimInstrumentProcess instrument(7, {"--cell=resistor", "--time-scale=200", "--cut-after=1200"});
    for (int k = 0; k < 4; ++k) TestUi().QueueMessageResult(plat::MessageResult::Ok);
    RunDocumentThroughThePaint(*m_doc, instrument, dc);
    TestUi().Reset();
    const std::vector<float> values = JournalValues();
    ASSERT_GT(values.size(), 2u * 1000u);
    ASSERT_LT(values.size(), 2u * 3000u);

    m_doc->m_dataSaved = 1;
    m_doc->OnFileRetrieve();
    {
        SCOPED_TRACE("File > Retrieve");
        ExpectJournalPoints(*m_doc, values);
    }
    // A new document takes the choice from the settings file, as after System Setup.
    m_doc->WriteSettingsFile(0);
    CIzDoc created;
    SCOPED_TRACE("new document");
    ExpectJournalPoints(created, values);
}

}  // namespace
