// The multi-electrode journal reader on hand-built journals: the header table with its repeated
// fields, the slot switches, the technique-to-layout table, simultaneous and sequential reading,
// and journals cut anywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/MultiElectrodeJournalReader.h"
#include "tests/files/JournalTestSupport.h"

namespace {

using journaltest::MultiElectrodeJournal;
using Layout = CMultiElectrodeJournalReader::SlotLayout;
using enum CJournalPlanes::Reduction;

constexpr std::int32_t kCapacity = 12;
constexpr std::int32_t kCv = 0;
constexpr std::int32_t kOcpt = 26;
constexpr std::int32_t kDpa = 18;
constexpr std::int32_t kSwv = 8;
constexpr std::int32_t kSsf = 27;

struct Read {
    ExperimentParams params;
    JournalData data;
    std::size_t bytesLeft = 0;
};

// Reads a journal from byte 32 on (the document reads the first 32 bytes itself), the technique
// taken from byte 28.
Read ReadJournal(const std::string& bytes, std::int32_t capacity = kCapacity)
{
    std::size_t next = 28;
    auto word = [&](std::int32_t& value) {
        const std::size_t available = std::min<std::size_t>(4, bytes.size() - std::min(next, bytes.size()));
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < available; ++k) {
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[next + k])) << (8 * k);
        }
        next += available;
        if (available == 4) value = static_cast<std::int32_t>(bits);
        return static_cast<std::int32_t>(available);
    };
    Read read;
    word(read.params.technique);
    CMultiElectrodeJournalReader reader(word, capacity);
    reader.ReadHeader(read.params);
    read.data = reader.ReadData(read.params);
    read.bytesLeft = bytes.size() - std::min(next, bytes.size());
    return read;
}

const std::vector<float>& Slot(const Read& read, std::size_t slot)
{
    return slot == 1 ? read.data.y : read.data.electrodeY.at(slot - 2);
}

TEST(MultiElectrodeJournalReader, HeaderFieldsReadTwiceKeepTheLaterValue)
{
    MultiElectrodeJournal journal(kCv, 0, {1});
    journal.SetInt(60, 0);      // e2Scan, then again at 124
    journal.SetInt(124, 1);
    journal.SetInt(196, 3);     // sens2Index, then again at 248
    journal.SetInt(248, 5);
    journal.SetFloat(348, 1e-6f);  // sensitivity2, then again at 516
    journal.SetFloat(516, 2e-6f);
    journal.SetInt(88, 1);      // individualCells
    journal.SetInt(128 + 4 * 5, 1);  // electrodeScan[5]
    journal.SetInt(208 + 4 * 3, 9);  // electrodeGain[3]
    journal.SetFloat(512, 0.5f);     // levelE[1] stands before levelE[0]
    journal.SetFloat(532, 0.25f);
    journal.SetFloat(536 + 4 * 17, 0.75f);  // levelE[19]
    journal.SetFloat(624, 0.125f);          // pulseWidth2
    journal.SetFloat(676 + 4 * 5, 3.0f);    // stepRate[5]
    const Read read = ReadJournal(journal.Bytes());
    const ExperimentParams& p = read.params;
    EXPECT_EQ(read.bytesLeft, 0u);
    EXPECT_EQ(p.e2Scan, 1);
    EXPECT_EQ(p.sens2Index, 5);
    EXPECT_EQ(p.sensitivity2, 2e-6f);
    EXPECT_EQ(p.individualCells, 1);
    EXPECT_EQ(p.electrodeOn[0], 1);
    EXPECT_EQ(p.electrodeScan[5], 1);
    EXPECT_EQ(p.electrodeGain[3], 9);
    EXPECT_EQ(p.levelE[1], 0.5f);
    EXPECT_EQ(p.levelE[0], 0.25f);
    EXPECT_EQ(p.levelE[19], 0.75f);
    EXPECT_EQ(p.pulseWidth2, 0.125f);
    EXPECT_EQ(p.stepRate[5], 3.0f);
    EXPECT_EQ(p.segments, 1.0f);
    EXPECT_EQ(p.sensitivity, 1e-6f);
}

TEST(MultiElectrodeJournalReader, SlotSwitches)
{
    ExperimentParams p;
    EXPECT_EQ(CMultiElectrodeJournalReader::SlotsOn(p), (std::array<bool, 8>{}));
    p.electrodeOn[0] = 1;
    p.e2Scan = 1;               // slot 2
    p.electrodeOn[3] = 1;       // slot 4
    p.electrodeScan[5] = 1;     // slot 8
    EXPECT_EQ(CMultiElectrodeJournalReader::SlotsOn(p),
              (std::array<bool, 8>{true, true, false, true, false, false, false, true}));
}

TEST(MultiElectrodeJournalReader, TechniquesChooseTheirLayout)
{
    const Layout plain{1, Capacity}, three{3, Capacity}, averaged{1, Average}, twoAveraged{2, Average};
    const struct {
        std::int32_t technique;
        Layout layout;
    } cases[] = {{0, plain},     {1, plain},     {2, plain},      {4, plain},     {6, plain},     {7, plain},
                 {8, three},     {9, three},     {10, three},     {11, averaged}, {15, averaged}, {16, averaged},
                 {18, twoAveraged}, {19, averaged}, {21, averaged}, {26, averaged}, {27, plain},  {32, averaged},
                 {33, averaged}, {43, averaged}, {12, plain},     {99, plain}};
    for (const auto& c : cases) {
        EXPECT_EQ(CMultiElectrodeJournalReader::LayoutOf(c.technique), c.layout) << c.technique;
    }
}

TEST(MultiElectrodeJournalReader, SimultaneousPointsFeedEverySlotThatIsOn)
{
    MultiElectrodeJournal journal(kCv, CMultiElectrodeJournalReader::kSimultaneous, {1, 3});
    journal.SetFloat(332, 2.7f);  // segments: segmentTo 2
    for (int k = 0; k < 4; ++k) {
        const auto f = static_cast<float>(k);
        journal.Point(0.1f * f, {10.0f + f, 30.0f + f});
    }
    const Read read = ReadJournal(journal.Bytes());
    EXPECT_EQ(read.data.pointCount, 4);
    EXPECT_EQ(read.data.segmentTo, 2);
    EXPECT_EQ(read.data.x[3], 0.3f);
    EXPECT_EQ(Slot(read, 1)[3], 13.0f);
    EXPECT_EQ(Slot(read, 3)[3], 33.0f);
    EXPECT_TRUE(read.data.electrodeY[0].empty());  // slot 2 is off
}

TEST(MultiElectrodeJournalReader, PlainSimultaneousStopsAtTheCapacity)
{
    MultiElectrodeJournal journal(kCv, CMultiElectrodeJournalReader::kSimultaneous, {2});
    for (int k = 0; k < kCapacity + 3; ++k) journal.Point(static_cast<float>(k), {static_cast<float>(k)});
    const Read read = ReadJournal(journal.Bytes());
    EXPECT_EQ(read.data.pointCount, kCapacity);
    EXPECT_EQ(Slot(read, 2)[kCapacity - 1], static_cast<float>(kCapacity - 1));
}

TEST(MultiElectrodeJournalReader, SequentialBlocksOverwriteXAndCountTheFirst)
{
    MultiElectrodeJournal journal(kCv, CMultiElectrodeJournalReader::kSequential, {1, 2});
    for (int k = 1; k <= 3; ++k) journal.Point(static_cast<float>(k), {10.0f + static_cast<float>(k)});
    journal.EndBlock(1);
    for (int k = 1; k <= 5; ++k) journal.Point(100.0f + static_cast<float>(k), {20.0f + static_cast<float>(k)});
    journal.EndBlock(1);
    const Read read = ReadJournal(journal.Bytes());
    EXPECT_EQ(read.data.pointCount, 3);
    EXPECT_EQ(read.data.x[0], 101.0f);
    EXPECT_EQ(read.data.x[4], 105.0f);
    EXPECT_EQ(Slot(read, 1)[2], 13.0f);
    EXPECT_EQ(Slot(read, 1)[3], 0.0f);
    EXPECT_EQ(Slot(read, 2)[4], 25.0f);
    EXPECT_EQ(read.bytesLeft, 0u);
}

TEST(MultiElectrodeJournalReader, ASequentialBlockPastTheCapacityIsReadToItsEnd)
{
    MultiElectrodeJournal journal(kCv, CMultiElectrodeJournalReader::kSequential, {1, 2});
    for (int k = 1; k <= kCapacity + 4; ++k) journal.Point(static_cast<float>(k), {1.0f});
    journal.EndBlock(1);
    journal.Point(7.0f, {70.0f});
    journal.EndBlock(1);
    const Read read = ReadJournal(journal.Bytes());
    EXPECT_EQ(read.data.pointCount, kCapacity);
    EXPECT_EQ(read.data.x[0], 7.0f);
    EXPECT_EQ(Slot(read, 2)[0], 70.0f);
}

TEST(MultiElectrodeJournalReader, AnotherSequenceReadsNoData)
{
    MultiElectrodeJournal journal(kCv, 2, {1});
    journal.Point(1.0f, {2.0f});
    const Read read = ReadJournal(journal.Bytes());
    EXPECT_EQ(read.data.pointCount, 0);
    EXPECT_EQ(read.data.y[0], 0.0f);
}

TEST(MultiElectrodeJournalReader, AveragingCompactsEverySlotAtTheCapacity)
{
    MultiElectrodeJournal journal(kOcpt, CMultiElectrodeJournalReader::kSimultaneous, {1, 2});
    for (int k = 0; k < kCapacity + 3; ++k) {
        journal.Point(static_cast<float>(k), {static_cast<float>(2 * k), static_cast<float>(4 * k)});
    }
    const Read read = ReadJournal(journal.Bytes());
    // N points compacted to N/2, then one group of two; the third further point is dropped.
    EXPECT_EQ(read.data.pointCount, kCapacity / 2 + 1);
    EXPECT_EQ(read.data.x[0], 1.0f);
    EXPECT_EQ(Slot(read, 1)[0], 1.0f);   // (0 + 2) / 2
    EXPECT_EQ(Slot(read, 2)[5], 42.0f);  // (40 + 44) / 2
    EXPECT_EQ(read.data.x[kCapacity / 2], static_cast<float>(kCapacity + 1));
    EXPECT_EQ(Slot(read, 1)[kCapacity / 2], static_cast<float>(2 * kCapacity + 1));
}

TEST(MultiElectrodeJournalReader, SequentialAveragingStartsAfreshPerBlock)
{
    MultiElectrodeJournal journal(kOcpt, CMultiElectrodeJournalReader::kSequential, {1, 2});
    for (int k = 1; k <= kCapacity; ++k) journal.Point(static_cast<float>(k), {static_cast<float>(k)});
    journal.EndBlock(1);
    for (int k = 1; k <= 3; ++k) journal.Point(static_cast<float>(k), {static_cast<float>(10 * k)});
    journal.EndBlock(1);
    const Read read = ReadJournal(journal.Bytes());
    EXPECT_EQ(read.data.pointCount, kCapacity / 2);
    EXPECT_EQ(Slot(read, 1)[0], 1.5f);
    EXPECT_EQ(Slot(read, 2)[0], 10.0f);
    EXPECT_EQ(Slot(read, 2)[2], 30.0f);
}

TEST(MultiElectrodeJournalReader, TwoAveragedValuesPerSlotFollowEachOther)
{
    MultiElectrodeJournal journal(kDpa, CMultiElectrodeJournalReader::kSimultaneous, {1, 4});
    for (int k = 0; k < 3; ++k) {
        const auto f = static_cast<float>(k);
        journal.Point(f, {10.0f + f, 20.0f + f, 40.0f + f, 50.0f + f});
    }
    const Read read = ReadJournal(journal.Bytes());
    ASSERT_EQ(read.data.pointCount, 3);
    // Read at i and N/2 + i, closed up to i and pointCount + i; X once per value.
    EXPECT_EQ(Slot(read, 1), (std::vector<float>{10, 11, 12, 20, 21, 22, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slot(read, 4), (std::vector<float>{40, 41, 42, 50, 51, 52, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(read.data.x, (std::vector<float>{0, 1, 2, 0, 1, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(MultiElectrodeJournalReader, ThreeValuesPerSlotStopAtThePlaneCapacity)
{
    MultiElectrodeJournal journal(kSwv, CMultiElectrodeJournalReader::kSimultaneous, {1});
    for (int k = 0; k < kCapacity; ++k) {
        const auto f = static_cast<float>(k);
        journal.Point(f, {f, 10.0f + f, 20.0f + f});
    }
    const Read read = ReadJournal(journal.Bytes());
    ASSERT_EQ(read.data.pointCount, kCapacity / 3);
    EXPECT_EQ(Slot(read, 1), (std::vector<float>{0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}));
}

TEST(MultiElectrodeJournalReader, SegmentedStepReadsItsSegmentTable)
{
    MultiElectrodeJournal journal(kSsf, CMultiElectrodeJournalReader::kSimultaneous, {1});
    for (int k = 0; k < 12; ++k) journal.Int(2);
    journal.Point(1.0f, {5.0f});
    const Read read = ReadJournal(journal.Bytes());
    ASSERT_TRUE(read.data.segmentFlags.has_value());
    EXPECT_EQ((*read.data.segmentFlags)[11], 24);
    EXPECT_EQ(read.data.plotKind, 14);
    EXPECT_EQ(read.data.pointCount, 1);
    EXPECT_EQ(read.data.y[0], 5.0f);
}

// Every cut of a journal, in every layout and sequence, reads without touching memory outside
// the arrays (the sanitizer build watches) and never counts more points than the arrays hold.
TEST(MultiElectrodeJournalReader, JournalsCutAnywhereStayWithinTheArrays)
{
    for (const std::int32_t technique : {kCv, kOcpt, kDpa, kSwv, kSsf}) {
        for (const std::int32_t sequence : {0, 1}) {
            MultiElectrodeJournal journal(technique, sequence, {1, 2, 8});
            for (int k = 0; k < 2 * kCapacity; ++k) {
                const auto f = static_cast<float>(k + 1);
                journal.Point(f, {f, f, f, f, f, f, f, f, f});
            }
            const std::string& bytes = journal.Bytes();
            for (std::size_t cut = 0; cut <= bytes.size(); cut += 3) {
                const Read read = ReadJournal(bytes.substr(0, cut));
                ASSERT_GE(read.data.pointCount, 0);
                ASSERT_LE(read.data.pointCount, kCapacity) << technique << " " << sequence << " " << cut;
                ASSERT_EQ(read.data.x.size(), static_cast<std::size_t>(kCapacity));
            }
        }
    }
}

}  // namespace
