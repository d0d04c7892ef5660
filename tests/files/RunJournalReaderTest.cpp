// The run journal reader on hand-built journals: the header table against the run engine's writer,
// thinning, averaging, second channels, cut points and the bounded layouts.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "files/RunJournalReader.h"
#include "run/RunEngine.h"

namespace {

constexpr std::int32_t kCapacity = 16;

// A journal after its first 32 bytes, as a list of words.
class Journal {
public:
    void Int(std::int32_t value) { m_words.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Float(float value) { m_words.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Header() { m_words.resize(m_words.size() + (CRunJournalReader::kHeaderBytes - 32) / 4, 0); }
    // Journal point k: X = k, Y of plane q = 100 q + k.
    void Points(std::int32_t from, std::int32_t to, std::int32_t planes)
    {
        for (std::int32_t k = from; k < to; ++k) {
            Float(static_cast<float>(k));
            for (std::int32_t q = 1; q <= planes; ++q) Float(static_cast<float>(100 * q + k));
        }
    }
    void DropLastWord() { m_words.pop_back(); }

    CRunJournalReader Reader(std::int32_t capacity = kCapacity)
    {
        m_next = 0;
        return CRunJournalReader(
            [this](std::int32_t& word) {
                if (m_next >= m_words.size()) return 0;
                word = std::bit_cast<std::int32_t>(m_words[m_next++]);
                return 4;
            },
            capacity);
    }
    // The data section alone, read with the set-up given.
    JournalData Data(const ExperimentParams& params, std::int32_t capacity = kCapacity)
    {
        return Reader(capacity).ReadData(params);
    }

private:
    std::vector<std::uint32_t> m_words;
    std::size_t m_next = 0;
};

ExperimentParams Technique(std::int32_t technique)
{
    ExperimentParams params;
    params.technique = technique;
    return params;
}

float At(const std::vector<float>& values, std::int32_t index)
{
    return values.at(static_cast<std::size_t>(index));
}

TEST(RunJournalReader, HeaderReadsWhatTheRunEngineWrites)
{
    CRunEngine engine;
    engine.m_technique = 6;
    engine.m_polarographicMode = 1;
    engine.m_e2On = 1;
    engine.m_sensIndex = 5;
    engine.m_segmentCount = 7;
    engine.m_initE = -0.25f;
    engine.m_finalE = 0.75f;
    engine.m_scanRate = 0.05f;
    engine.m_sampleIntervalUsed = 0.004f;
    engine.m_pulseWidth = 0.06f;
    engine.m_amplitude = 0.05f;
    engine.m_quietE = 0.125f;
    engine.m_holdTime = 3.0f;
    engine.m_word.SetF(RunSlot::kStepE, 0.5f);
    engine.m_word.SetF(RunSlot::kStepE + 1, -0.5f);
    engine.m_word.SetF(RunSlot::kStepE + 4, 0.375f);
    engine.m_word.SetF(RunSlot::kStepT + 1, 9.0f);
    engine.m_word.SetF(RunSlot::kSweepRate + 2, 0.2f);
    const auto words = engine.JournalHeader();

    std::size_t next = 0;
    CRunJournalReader reader(
        [&](std::int32_t& word) {
            word = std::bit_cast<std::int32_t>(words.at(next++));
            return 4;
        },
        kCapacity);
    ExperimentParams read;
    const auto magic = std::bit_cast<std::int32_t>(words[next++]);
    ASSERT_TRUE(reader.ReadRunDate(read));
    const auto technique = std::bit_cast<std::int32_t>(words[next++]);
    reader.ReadHeader(read);
    EXPECT_EQ(next, CRunJournalReader::kHeaderBytes / 4);

    EXPECT_EQ(magic, CRunJournalReader::kMagic);
    EXPECT_EQ(technique, 6);
    EXPECT_GE(read.runYear, 2000);
    EXPECT_GE(read.runMonth, 1);
    EXPECT_EQ(read.polarographicMode, 1);
    EXPECT_EQ(read.e2On, 1);
    EXPECT_EQ(read.sensIndex, 5);
    EXPECT_EQ(read.segmentCount, 7);
    EXPECT_EQ(read.pointCount, 0);
    EXPECT_EQ(read.initE, -0.25f);
    EXPECT_EQ(read.finalE, 0.75f);
    EXPECT_EQ(read.scanRate, 0.05f);
    EXPECT_EQ(read.sampleIntervalUsed, 0.004f);
    EXPECT_EQ(read.pulseWidth, 0.06f);
    EXPECT_EQ(read.amplitude, 0.05f);
    EXPECT_EQ(read.quietE, 0.125f);
    EXPECT_EQ(read.holdTime, 3.0f);
    EXPECT_EQ(read.levelE[0], 0.5f);
    EXPECT_EQ(read.levelE[1], -0.5f);
    EXPECT_EQ(read.levelE[4], 0.375f);
    EXPECT_EQ(read.levelT[1], 9.0f);
    EXPECT_EQ(read.stepRate[2], 0.2f);
}

TEST(RunJournalReader, CopyHeaderFieldsTakesTheHeaderAndNothingElse)
{
    ExperimentParams from;
    from.runYear = 2026;
    from.initE = 0.5f;
    from.levelE[1] = 0.25f;
    from.filterSetting[3] = 4;
    from.electrodeArea = 9.0f;  // not in the journal
    ExperimentParams to;
    to.electrodeArea = 1.0f;
    CRunJournalReader::CopyHeaderFields(from, to);
    EXPECT_EQ(to.runYear, 2026);
    EXPECT_EQ(to.initE, 0.5f);
    EXPECT_EQ(to.levelE[1], 0.25f);
    EXPECT_EQ(to.filterSetting[3], 4);
    EXPECT_EQ(to.electrodeArea, 1.0f);
}

TEST(RunJournalReader, ThinningKeepsEveryPointBelowCapacity)
{
    Journal journal;
    journal.Points(0, kCapacity - 1, 1);
    const JournalData data = journal.Data(Technique(0));
    ASSERT_EQ(data.pointCount, kCapacity - 1);
    for (std::int32_t i = 0; i < kCapacity - 1; ++i) {
        EXPECT_EQ(At(data.x, i), static_cast<float>(i));
        EXPECT_EQ(At(data.y, i), static_cast<float>(100 + i));
    }
}

TEST(RunJournalReader, ThinningCompactsToTheEvenPointsAtCapacity)
{
    Journal journal;
    journal.Points(0, kCapacity, 1);
    const JournalData data = journal.Data(Technique(0));
    ASSERT_EQ(data.pointCount, kCapacity / 2);
    for (std::int32_t j = 0; j < kCapacity / 2; ++j) {
        EXPECT_EQ(At(data.x, j), static_cast<float>(2 * j));
        EXPECT_EQ(At(data.y, j), static_cast<float>(100 + 2 * j));
    }
}

TEST(RunJournalReader, ThinningAfterCompactionKeepsEverySecondPoint)
{
    Journal journal;
    journal.Points(0, kCapacity + 2, 1);
    const JournalData data = journal.Data(Technique(0));
    ASSERT_EQ(data.pointCount, kCapacity / 2 + 1);
    EXPECT_EQ(At(data.x, kCapacity / 2), static_cast<float>(kCapacity + 1));
    EXPECT_EQ(At(data.y, kCapacity / 2), static_cast<float>(100 + kCapacity + 1));
}

TEST(RunJournalReader, AveragingCompactsToPairwiseMeansWithTheOddX)
{
    Journal journal;
    journal.Points(0, kCapacity, 1);
    JournalData data = journal.Data(Technique(26));
    ASSERT_EQ(data.pointCount, kCapacity / 2);
    for (std::int32_t j = 0; j < kCapacity / 2; ++j) {
        EXPECT_EQ(At(data.x, j), static_cast<float>(2 * j + 1));
        EXPECT_EQ(At(data.y, j), static_cast<float>(100 + 2 * j) + 0.5f);
    }

    Journal twoMore;
    twoMore.Points(0, kCapacity + 2, 1);
    data = twoMore.Data(Technique(26));
    ASSERT_EQ(data.pointCount, kCapacity / 2 + 1);
    EXPECT_EQ(At(data.x, kCapacity / 2), static_cast<float>(kCapacity + 1));
    EXPECT_EQ(At(data.y, kCapacity / 2), static_cast<float>(100 + kCapacity) + 0.5f);

    Journal oneMore;
    oneMore.Points(0, kCapacity + 1, 1);
    EXPECT_EQ(oneMore.Data(Technique(26)).pointCount, kCapacity / 2);  // half a group is dropped
}

TEST(RunJournalReader, SecondChannelFollowsTheFirstWithXTwice)
{
    Journal journal;
    journal.Points(0, 5, 2);
    ExperimentParams cv = Technique(0);
    cv.e2On = 1;
    cv.segments = 2.0f;
    const JournalData data = journal.Data(cv);
    ASSERT_EQ(data.pointCount, 5);
    EXPECT_EQ(data.dualChannelData, 1);
    EXPECT_EQ(data.segmentTo, 2);
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(At(data.y, i), static_cast<float>(100 + i));
        EXPECT_EQ(At(data.y, 5 + i), static_cast<float>(200 + i));
        EXPECT_EQ(At(data.x, i), static_cast<float>(i));
        EXPECT_EQ(At(data.x, 5 + i), static_cast<float>(i));
    }
    EXPECT_EQ(At(data.y, 10), 0.0f);
}

TEST(RunJournalReader, APointCutInTheMiddleIsNotCounted)
{
    Journal journal;
    journal.Points(0, 4, 2);
    journal.DropLastWord();
    ExperimentParams cv = Technique(1);
    cv.e2On = 1;
    const JournalData data = journal.Data(cv);
    EXPECT_EQ(data.pointCount, 3);
    EXPECT_EQ(At(data.y, 3), 200.0f);  // channel 2 follows the three points
}

TEST(RunJournalReader, ThreeAndSixSignalsStopAtTheirPlaneCapacity)
{
    for (const bool dual : {false, true}) {
        const std::int32_t planes = dual ? 6 : 3;
        Journal journal;
        journal.Points(0, 3 * kCapacity, planes);
        ExperimentParams swv = Technique(8);
        swv.e2On = dual ? 1 : 0;
        const JournalData data = journal.Data(swv, 60);
        const std::int32_t n = 60 / planes;
        ASSERT_EQ(data.pointCount, n) << planes;
        for (std::int32_t q = 0; q < planes; ++q) {
            EXPECT_EQ(At(data.y, q * n + n - 1), static_cast<float>(100 * (q + 1) + n - 1)) << q;
            EXPECT_EQ(At(data.x, q * n), 0.0f);
        }
    }
}

TEST(RunJournalReader, FourSignalsAverageIntoQuarterPlanes)
{
    Journal journal;
    journal.Points(0, 3, 4);
    const JournalData data = journal.Data(Technique(20));
    ASSERT_EQ(data.pointCount, 3);
    EXPECT_EQ(At(data.y, 3 * 3 + 2), 402.0f);
    EXPECT_EQ(At(data.x, 3 * 3 + 2), 2.0f);
}

TEST(RunJournalReader, SegmentTableOfSweepStepFunctionsIsCumulative)
{
    Journal journal;
    for (std::int32_t k = 1; k <= 12; ++k) journal.Int(k);
    journal.Points(0, 3, 1);
    const JournalData data = journal.Data(Technique(27));
    ASSERT_TRUE(data.segmentFlags.has_value());
    EXPECT_EQ((*data.segmentFlags)[0], 1);
    EXPECT_EQ((*data.segmentFlags)[11], 78);
    EXPECT_EQ(data.plotKind, 14);
    EXPECT_EQ(data.pointCount, 3);
}

TEST(RunJournalReader, SecmGridStaysInsideItsBuffer)
{
    ExperimentParams secm = Technique(23);
    secm.incrDist = 1.0f;
    secm.xDistance = -600.0f;  // more columns than a row holds
    secm.yDistance = 3.0f;     // more rows than the capacity holds
    Journal journal;
    for (std::int32_t k = 0; k < 600 * 3; ++k) journal.Float(static_cast<float>(k));
    const JournalData data = journal.Data(secm, 1024);
    EXPECT_EQ(data.dataSetsB, 2);
    EXPECT_EQ(data.pointCount, 2 * 512);
    ASSERT_EQ(data.secmImage.size(), 2u * 512u);
    EXPECT_EQ(data.secmImage[512], 600.0f);  // row 1 starts with journal value 600
}

TEST(RunJournalReader, RandomJournalsNeverReadOrWriteOutOfBounds)
{
    std::mt19937 random(22);
    for (int round = 0; round < 400; ++round) {
        Journal journal;
        const int words = std::uniform_int_distribution<int>(0, 200)(random);
        for (int k = 0; k < words; ++k) journal.Int(static_cast<std::int32_t>(random()));
        ExperimentParams params = Technique(std::uniform_int_distribution<int>(0, 45)(random));
        params.e2On = static_cast<std::int32_t>(random() % 2);
        params.auxInputOn = static_cast<std::int32_t>(random() % 2);
        params.secmLongMove = static_cast<std::int32_t>(random() % 3);
        params.incrDist = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        params.xDistance = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        params.yDistance = 40.0f;
        const std::int32_t capacity = std::uniform_int_distribution<int>(0, 40)(random);
        const JournalData data = journal.Data(params, capacity);
        EXPECT_GE(data.pointCount, 0);
        EXPECT_LE(static_cast<std::size_t>(data.pointCount), std::max<std::size_t>(capacity, data.secmImage.size()));
    }
}

}  // namespace
