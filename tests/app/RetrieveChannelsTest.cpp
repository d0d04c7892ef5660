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

namespace {

constexpr std::int32_t kCapacity = 16;
constexpr std::int32_t kTagged = 43;

// A channel journal written byte by byte: text length, text, the 340-byte header and the points.
class ChannelJournalFile {
public:
    ChannelJournalFile(std::int32_t technique, std::string_view text = "")
    {
        Int(static_cast<std::int32_t>(2 * text.size()));
        for (const char c : text) m_bytes += {c, '\0'};
        m_headerAt = m_bytes.size();
        m_bytes.append(340, '\0');
        SetInt(4, 2026);
        SetInt(28, 7);     // instrumentCode
        SetInt(80, technique);
        SetFloat(136, 0.25f);  // initE
        SetFloat(192, 0.1f);   // sampleIntervalUsed
        SetFloat(196, 0.5f);   // the hold phases' sample interval
    }
    void SetInt(std::size_t offset, std::int32_t value) { Put(m_headerAt + offset, std::bit_cast<std::uint32_t>(value)); }
    void SetFloat(std::size_t offset, float value) { SetInt(offset, std::bit_cast<std::int32_t>(value)); }
    void Int(std::int32_t value) { m_bytes.append(4, '\0'), Put(m_bytes.size() - 4, std::bit_cast<std::uint32_t>(value)); }
    void Float(float value) { Int(std::bit_cast<std::int32_t>(value)); }
    // Points k = 0 .. count - 1: X = k, Y = 100 + k, and with tags the tag of each point.
    void Points(std::int32_t count, std::int32_t (*tag)(std::int32_t) = nullptr)
    {
        for (std::int32_t k = 0; k < count; ++k) {
            Float(static_cast<float>(k));
            Float(static_cast<float>(100 + k));
            if (tag != nullptr) Int(tag(k));
        }
    }
    const std::string& Bytes() const { return m_bytes; }
    void Write(std::int32_t channel) const
    {
        std::ofstream file(g_programFiles.DataFile("_" + std::to_string(channel) + ".tmp"), std::ios::binary);
        file.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
    }

private:
    void Put(std::size_t at, std::uint32_t value)
    {
        for (int k = 0; k < 4; ++k) m_bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * k));
    }
    std::string m_bytes;
    std::size_t m_headerAt = 0;
};

class RetrieveChannels : public testing::Test {
protected:
    RetrieveChannels()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        doc = std::make_unique<CIzDoc>();
        g_maxPoints = kCapacity;
        for (auto* array : {&doc->m_xRaw, &doc->m_yRaw, &doc->m_auxRaw, &doc->m_xDisp, &doc->m_yDisp, &doc->m_auxDisp}) {
            array->assign(kCapacity, 0.0f);
        }
        doc->m_pointTags.assign(kCapacity, 0);
    }
    const ExperimentParams& Setup(std::size_t channel) const { return doc->m_channelParams.setups[channel - 1]; }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
};

TEST_F(RetrieveChannels, AMissingJournalKeepsItsChannelAndChannelOneIsShown)
{
    doc->m_channelParams.titles[2] = "kept";
    doc->m_channelParams.setups[2].initE = -1.0f;
    for (std::int32_t c = 1; c <= 8; ++c) {
        if (c == 3) continue;
        ChannelJournalFile journal(0);
        journal.Points(c);
        journal.Write(c);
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
        journal.Write(1);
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
    refused.Write(2);
    ChannelJournalFile accepted(0);
    accepted.Points(5);
    accepted.Write(4);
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
    journal.Write(1);
    doc->RetrieveAllChannels();
    EXPECT_EQ(Setup(1).sampleIntervalUsed, 0.1f * 4.0f);
    EXPECT_EQ(Setup(1).pointCount, 12);
    EXPECT_EQ(doc->m_channelArrays.x[0][1], 4.0f);
}

// Technique 43 is offered by no model the chooser knows, so its layout is read by the reader alone.
TEST(ChannelJournalReader, TheHoldPartEndsBehindTheMainPart)
{
    ChannelJournalFile file(kTagged);
    file.SetFloat(224, 1.0f);  // highEHoldTime: ten sample intervals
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
