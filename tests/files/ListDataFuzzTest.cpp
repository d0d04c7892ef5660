// Listings of mutated data files and of wild headers: every count and index taken from the data is
// bounded before use (the sanitizer build watches), and every listing ends.
#include <cmath>
#include <limits>
#include <random>

#include "DocFileTestSupport.h"
#include "app/DocGlobals.h"
#include "files/ListData.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/ListingTemplates.h"
#include "tests/TestEnvironment.h"

using doctest_support::DocFileTest;

namespace {

// The pool mixes zero for divisors, negatives for indexes, 255 to 257 around the g_maxPoints of
// 256 that the test sets, and values near the int limits whose sums and products overflow.
constexpr std::int32_t kWildInts[] = {-1, 0, 1, 3, 7, 255, 256, 257, 3058, 100000, std::numeric_limits<int>::max(),
                                      std::numeric_limits<int>::min()};
// NaN fails every ordered comparison, so a range check written the wrong way round lets it
// through. 1e30f and infinity do not fit an int, and converting them without a check is undefined
// behaviour.
constexpr float kWildFloats[] = {0.0f, -1.0f, 0.5f, 2.0f, 17.0f, 1e-30f, 1e30f, 3058.0f, -1e30f,
                                 std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};

// Header fields from which the sections take counts, indexes and divisors.
void WildHeader(ExperimentParams& d, std::mt19937& random)
{
    // Both pickers capture the generator by reference, so each draw advances the one sequence of
    // the test; a copy would repeat its values.
    const auto pickInt = [&random] { return kWildInts[random() % std::size(kWildInts)]; };
    const auto pickFloat = [&random] { return kWildFloats[random() % std::size(kWildFloats)]; };
    std::int32_t* ints[] = {&d.pointCount, &d.extraPointCount, &d.segmentCount, &d.displayFrom, &d.displayTo,
                            &d.dataSetsA, &d.dataSetsB, &d.circuitFitResult[0], &d.circuitFitResult[1],
                            &d.segmentFlags[0], &d.segmentFlags[1], &d.segmentFlags[5], &d.plotKind,
                            &d.secmMode, &d.secmLongMove, &d.ecnMode, &d.plotData2, &d.secmScanDir,
                            &d.runMonth, &d.runResultB, &d.peakShape, &d.technique, &d.procFourier, &d.qcmOn,
                            &d.plotOptionC, &d.plotOptionD, &d.dualChannelData, &d.auxInputOn, &d.srcFitted,
                            &d.displayWordA, &d.procPointsRemoved, &d.ftOptionC};
    float* floats[] = {&d.segments, &d.sampleIntervalUsed, &d.scanRate, &d.highE, &d.lowE, &d.initE,
                       &d.runTime, &d.totalPoints, &d.levelT[0], &d.levelT[1], &d.levelT[2], &d.levelT[3],
                       &d.stepFinalE[0], &d.stepRate[0], &d.stepRate[1], &d.incrDist, &d.xDistance,
                       &d.yDistance, &d.initPolarity, &d.lowFreq, &d.highFreq};
    // One to six fields change and the rest keep their loaded values. A field may be drawn twice,
    // in which case the later value stands.
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int k = 0; k < edits; ++k) {
        if (random() % 2 == 0) {
            *ints[random() % std::size(ints)] = pickInt();
        } else {
            *floats[random() % std::size(floats)] = pickFloat();
        }
    }
    // Of the wild integers only 0, 1, 3 and 7 lie within 0 to 45, so a third of the headers get a
    // technique from that range here, including odd ones that no seed file has. It comes last so
    // that it overrides a wild one.
    if (random() % 3 == 0) d.technique = static_cast<std::int32_t>(random() % 46);
}

void RandomOptions(CListData& l, std::mt19937& random)
{
    for (std::int32_t* flag : {&l.m_sectMemo, &l.m_sectParameters, &l.m_sectResults, &l.m_charge, &l.m_chargeReset,
                               &l.m_time, &l.m_batteryCP, &l.m_segmentSeparator, &l.m_excel3D, &l.m_nanoscopeHeader,
                               &l.m_digiSimFormat, &l.m_impThreeColumn, &l.m_reportArea, &l.m_reportHalfPeak}) {
        *flag = static_cast<std::int32_t>(random() % 2);
    }
    // The numeric section stays on, unlike the random flags above, because it is the one that
    // walks the data arrays.
    l.m_sectNumericData = 1;
    const std::int32_t intervals[] = {-5, 0, 1, 2, 7, 3058};
    l.m_pointInterval = intervals[random() % std::size(intervals)];
    // The cast precedes the subtraction because the generator's result is unsigned; the range is
    // -2 to 11.
    l.m_sigFigures = static_cast<std::int32_t>(random() % 14) - 2;
    l.m_separator = static_cast<std::int32_t>(random() % 5);
    l.m_compareLimit = static_cast<std::int32_t>(random() % 40);
    // The two limits are drawn independently, so an empty selection such as from 3 to 1 occurs
    // too.
    l.m_fromSegment = static_cast<std::int32_t>(random() % 4);
    l.m_toSegment = static_cast<std::int32_t>(random() % 5);
    l.m_reportPotential = l.m_reportCurrent = 1;
}

}  // namespace

TEST_F(DocFileTest, ListingsOfMutatedFilesAndWildHeadersStayInTheirArrays)
{
    g_maxPoints = 256;
    // With a fixed seed and plain remainders instead of library distributions, a failing round
    // number can be reproduced.
    std::mt19937 random(62081);
    std::vector<std::vector<std::uint8_t>> seeds;
    // Even techniques 0 to 44 give 23 seed files, which the rounds below take in turn.
    for (int technique = 0; technique < 45; technique += 2) {
        CDocFile file;
        file.m_fields.technique = technique;
        file.m_fields.pointCount = 30 + technique % 20;
        file.m_fields.extraPointCount = 5;
        file.m_fields.segments = 3;
        file.m_fields.segmentCount = 20;
        file.m_fields.sampleIntervalUsed = 0.01f;
        file.m_fields.scanRate = 0.1f;
        file.m_fields.highE = 0.2f;
        file.m_fields.lowE = -0.2f;
        file.m_fields.dualChannelData = technique % 4 == 0;
        file.m_fields.electrodeOn[0] = 1;
        file.m_fields.stepRate = {0, 1, 0, 1, 0, 1};
        for (int i = 0; i < 200; ++i) file.m_yData[static_cast<std::size_t>(i)] = std::sin(0.1f * static_cast<float>(i));
        seeds.push_back(Write(file));
    }
    const std::vector<float> plane(4 * CListData::kImageColumns, 1.0f);
    const std::string output = (dir / "listing.txt").string();
    for (int round = 0; round < 1500; ++round) {
        std::vector<std::uint8_t> bytes = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int edits = static_cast<int>(random() % 4);
        for (int k = 0; k < edits; ++k) {
            // Positions start at 4, so the first four bytes stay as written. The remainder needs a
            // file longer than four bytes.
            const std::size_t at = 4 + random() % (bytes.size() - 4);
            bytes[at] = static_cast<std::uint8_t>(random());
        }
        ui.Reset();
        for (int k = 0; k < 4; ++k) ui.QueueMessageResult(plat::MessageResult::Ok);
        CDocFile file;
        // Files that the reader turns down are skipped before any option is drawn.
        if (Read(bytes, file) != 1) continue;

        CListData listing;
        RandomOptions(listing, random);
        listing.m_data = file.m_fields;
        // The header is changed after loading, so these values reach the listing without passing
        // through the reader.
        if (round % 2 == 0) WildHeader(listing.m_data, random);
        std::copy_n(file.m_xData.begin(), listing.Capacity(), listing.m_x.data());
        std::copy_n(file.m_yData.begin(), listing.Capacity(), listing.m_y.data());
        // The second plane holds 0, 512 or 1024 values, fewer than the first, so a bound taken
        // from one plane does not fit the other. Both spans view the same vector, which must
        // outlive the listing.
        listing.m_secmImage = {std::span<const float>(plane), std::span<const float>(plane).first(round % 3 * 512)};
        if (round % 5 == 0) {
            listing.m_toDialog = 1;
            // The OK press is scripted before DoModal, which would otherwise have no answer
            // waiting.
            TestDialogs().Script(kIddDataList, plat::HeadlessDialogScript().PressOk());
            listing.DoModal();
        } else {
            listing.m_outputPath = output;
            ASSERT_TRUE(listing.WriteTextFile()) << "round " << round;
        }
    }
}
