// The run journal of a multi-electrode run read into a real document: slot 1 into the present
// data, the other slots into the channels' Y arrays, and every refusal leaving the document as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/RetrieveTestSupport.h"
#include "tests/files/JournalTestSupport.h"

namespace {

using journaltest::MultiElectrodeJournal;
using retrievetest::DocumentState;

constexpr std::int32_t kCapacity = 16;
constexpr std::int32_t kCv = 0;
constexpr std::int32_t kOcpt = 26;

class RetrieveMultiElectrode : public retrievetest::RetrieveTest {
protected:
    RetrieveMultiElectrode() : RetrieveTest(kCapacity)
    {
        for (auto& y : doc->m_channelArrays.y) y.assign(kCapacity, -1.0f);
    }
};

TEST_F(RetrieveMultiElectrode, SimultaneousSlotsGoToThePresentDataAndTheirChannels)
{
    MultiElectrodeJournal file(kCv, CMultiElectrodeJournalReader::kSimultaneous, {1, 3});
    for (int k = 0; k < 5; ++k) {
        const auto f = static_cast<float>(k);
        file.Point(0.01f * f, {1e-6f * (10.0f + f), 1e-6f * (30.0f + f)});
    }
    file.Write(journal);
    doc->RetrieveMultiElectrode();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(doc->m_params.technique, kCv);
    EXPECT_EQ(doc->m_params.pointCount, 5);
    EXPECT_EQ(doc->m_params.runYear, 2026);
    EXPECT_EQ(doc->m_params.electrodeOn[2], 1);
    EXPECT_EQ(doc->m_params.sensitivity, 1e-6f);
    EXPECT_EQ(doc->m_dataParams.pointCount, 5);
    EXPECT_EQ(doc->m_paramText[0], "CV");
    EXPECT_EQ(doc->m_titleText, "Retrieved Data Unsaved");
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(doc->m_xRaw[4], 0.04f);
    EXPECT_EQ(doc->m_yRaw[4], 1e-6f * 14.0f);
    EXPECT_EQ(doc->m_channelArrays.y[2][4], 1e-6f * 34.0f);
    EXPECT_EQ(doc->m_channelArrays.y[1][0], -1.0f);  // slot 2 is off: channel 2 keeps its data
}

TEST_F(RetrieveMultiElectrode, SequentialCountsThePointsOfTheFirstBlock)
{
    MultiElectrodeJournal file(kCv, CMultiElectrodeJournalReader::kSequential, {2, 5});
    for (int k = 1; k <= 3; ++k) file.Point(0.01f * static_cast<float>(k), {1e-6f});
    file.EndBlock(1);
    for (int k = 1; k <= 7; ++k) file.Point(0.02f * static_cast<float>(k), {2e-6f});
    file.EndBlock(1);
    file.Write(journal);
    doc->RetrieveMultiElectrode();
    EXPECT_EQ(doc->m_params.pointCount, 3);
    EXPECT_EQ(doc->m_params.electrodeSequence, 1);
    EXPECT_EQ(doc->m_channelArrays.y[1][2], 1e-6f);
    EXPECT_EQ(doc->m_channelArrays.y[4][6], 2e-6f);
    EXPECT_EQ(doc->m_xRaw[0], 0.02f);
}

TEST_F(RetrieveMultiElectrode, OpenCircuitPotentialAveragesAtTheCapacity)
{
    MultiElectrodeJournal file(kOcpt, CMultiElectrodeJournalReader::kSimultaneous, {1});
    for (int k = 0; k < kCapacity; ++k) file.Point(static_cast<float>(k), {static_cast<float>(2 * k)});
    file.Write(journal);
    doc->RetrieveMultiElectrode();
    ASSERT_EQ(doc->m_params.pointCount, kCapacity / 2);
    for (std::size_t j = 0; j < kCapacity / 2; ++j) {
        EXPECT_EQ(doc->m_xRaw[j], static_cast<float>(2 * j + 1));
        EXPECT_EQ(doc->m_yRaw[j], static_cast<float>(4 * j + 1));
    }
}

struct Refusal {
    const char* name;
    std::int32_t technique;
    std::int32_t sequence;
    std::size_t bytes;  // written of the journal
    const char* message;
};

class RetrieveMultiElectrodeRefusal : public RetrieveMultiElectrode, public testing::WithParamInterface<Refusal> {};

TEST_P(RetrieveMultiElectrodeRefusal, LeavesTheDocumentAsItWas)
{
    const Refusal& refusal = GetParam();
    GiveDocumentData();
    const DocumentState before(*doc);
    MultiElectrodeJournal file(refusal.technique, refusal.sequence, {1, 2});
    file.Point(1.0f, {2.0f, 3.0f});
    file.Write(journal, refusal.bytes);
    const std::vector<std::string> expected = ExpectMessage(refusal.message);
    doc->RetrieveMultiElectrode();
    EXPECT_TRUE(DocumentState(*doc) == before);
    EXPECT_EQ(MessageTexts(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, RetrieveMultiElectrodeRefusal,
    testing::Values(Refusal{"AnotherSequence", kCv, 2, std::string::npos, "No experimental data retrieved."},
                    Refusal{"CutInTheHeader", kCv, 0, 400, "No experimental data retrieved."},
                    Refusal{"CutInTheFirstPoint", kCv, 0, 748, "No experimental data retrieved."},
                    Refusal{"ShorterThanItsStart", kCv, 0, 30, ""},
                    Refusal{"TechniqueNotOffered", 8, 0, std::string::npos, "Invalid technique for this model."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(RetrieveMultiElectrode, NoJournalGivesError29)
{
    const DocumentState before(*doc);
    const std::vector<std::string> expected = ExpectMessage("No experimental data retrieved.");
    doc->RetrieveMultiElectrode();
    EXPECT_EQ(MessageTexts(), expected);
    EXPECT_TRUE(DocumentState(*doc) == before);
}

}  // namespace
