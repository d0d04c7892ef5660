// The journals of the eight-channel instrument read into the channel sets of a real document.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "files/ChannelJournalReader.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/RetrieveTestSupport.h"
#include "tests/files/JournalTestSupport.h"

namespace {

constexpr std::int32_t kCapacity = 16;
constexpr std::int32_t kTagged = 43;

using journaltest::ChannelJournalFile;

void WriteChannel(const ChannelJournalFile& journal, std::int32_t channel)
{
    journal.Write(g_programFiles.DataFile("_" + std::to_string(channel) + ".tmp"));
}

class RetrieveChannels : public retrievetest::RetrieveTest {
protected:
    RetrieveChannels() : RetrieveTest(kCapacity) { doc->m_pointTags.assign(kCapacity, 0); }
    const ExperimentParams& Setup(std::size_t channel) const { return doc->m_channelParams.setups[channel - 1]; }
};

TEST_F(RetrieveChannels, AMissingJournalKeepsItsChannelAndChannelOneIsShown)
{
    doc->m_channelParams.titles[2] = "kept";
    doc->m_channelParams.setups[2].initE = -1.0f;
    for (std::int32_t c = 1; c <= 8; ++c) {
        if (c == 3) continue;
        ChannelJournalFile journal(0);
        journal.Points(c);
        WriteChannel(journal, c);
    }
    doc->RetrieveAllChannels();
    EXPECT_TRUE(TestUi().Messages().empty());
    for (std::size_t c : {1u, 2u, 4u, 5u, 6u, 7u, 8u}) {
        EXPECT_EQ(Setup(c).pointCount, static_cast<std::int32_t>(c));
        EXPECT_EQ(Setup(c).initE, 0.25f);
        EXPECT_EQ(doc->m_channelParams.titles[c - 1], "Retrieved Data Unsaved");
        EXPECT_EQ(doc->m_channelParams.texts[0][c - 1], "CV");
    }
    EXPECT_EQ(doc->m_channelParams.titles[2], "kept");
    EXPECT_EQ(Setup(3).initE, -1.0f);
    EXPECT_EQ(g_currentChannel, 1);
    EXPECT_EQ(doc->m_params.pointCount, 1);
    EXPECT_EQ(doc->m_yRaw[0], 100.0f);
    EXPECT_EQ(doc->m_params.instrumentCode, 7);
    EXPECT_EQ(doc->m_params.srcExperiment, 1);
}

TEST_F(RetrieveChannels, TheHeaderFollowsTheTextWhateverItsLength)
{
    for (const std::size_t length : {0u, 10u, 500u}) {
        ChannelJournalFile journal(0, std::string(length, 'a'));
        journal.Points(3);
        WriteChannel(journal, 1);
        doc->RetrieveAllChannels();
        EXPECT_EQ(Setup(1).runYear, 2026) << length;
        EXPECT_EQ(Setup(1).pointCount, 3) << length;
        EXPECT_EQ(doc->m_paramText8, std::string(std::min<std::size_t>(length, 99), 'a')) << length;
    }
}

TEST_F(RetrieveChannels, ARefusedTechniqueGivesError30AndTheOthersAreRead)
{
    ChannelJournalFile refused(8);
    refused.Points(4);
    WriteChannel(refused, 2);
    ChannelJournalFile accepted(0);
    accepted.Points(5);
    WriteChannel(accepted, 4);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->RetrieveAllChannels();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Invalid technique for this model.");
    EXPECT_EQ(Setup(2).technique, 0);
    EXPECT_EQ(Setup(2).pointCount, 0);
    EXPECT_EQ(Setup(4).pointCount, 5);
}

TEST_F(RetrieveChannels, EveryCompactionDoublesTheSampleInterval)
{
    ChannelJournalFile journal(0);
    journal.Points(3 * kCapacity);  // full after 16 and 32 points read: two compactions
    WriteChannel(journal, 1);
    doc->RetrieveAllChannels();
    EXPECT_EQ(Setup(1).sampleIntervalUsed, 0.1f * 4.0f);
    EXPECT_EQ(Setup(1).pointCount, 12);
    EXPECT_EQ(doc->m_channelArrays.x[0][1], 4.0f);
    EXPECT_EQ(doc->m_channelArrays.x[0][12], 0.0f);  // nothing is left behind the kept points
}

// Technique 43 is offered by no model the chooser knows, so its layout is read by the reader alone.
TEST(ChannelJournalReader, TheHoldPartEndsBehindTheMainPart)
{
    ChannelJournalFile file(kTagged);
    file.SetHeaderFloat(224, 1.0f);  // highEHoldTime: ten sample intervals
    file.Points(20, [](std::int32_t k) { return k % 2 == 0 ? 1 : 5; });
    std::istringstream bytes(file.Bytes());
    CChannelJournalReader reader(bytes, kCapacity);
    ChannelJournal journal;
    reader.ReadText();
    reader.ReadHeader(journal.setup);
    reader.ReadData(journal);
    const ExperimentParams& setup = journal.setup;
    ASSERT_EQ(setup.technique, kTagged);
    EXPECT_EQ(setup.pointCount, 5);       // 10 main points at capacity 8: 8, compacted to 4, then 1 of 2
    EXPECT_EQ(setup.extraPointCount, 5);  // the same for the 10 hold points
    EXPECT_EQ(setup.sampleIntervalUsed, 0.2f);
    EXPECT_EQ(setup.sampleInterval, 1.0f);
    const auto& tags = journal.tags;
    EXPECT_EQ(tags[0], 1);
    EXPECT_EQ(tags[4], 1);
    EXPECT_EQ(tags[5], 5);
    EXPECT_EQ(journal.x[5], 1.0f);
    EXPECT_EQ(journal.y[0], 100.0f);
}

}  // namespace
