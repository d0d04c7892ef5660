// The feet of a series of peak candidates are the feet the engine's own walks find, on slopes
// with flat stretches, ties, signed zeros and values that are not numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <string>

#include "dataproc/PeakCandidateScan.h"
#include "dataproc/PeakFootSearch.h"
#include "tests/dataproc/DataEngineTestKit.h"

namespace {

using enginetest::ReadyEngine;

constexpr int kPoints = 600;

// Slopes drawn from a few values, so that flat stretches, ties and sign changes are common.
void FillSlopes(CWorkArray& slope, std::mt19937& random, int stretch)
{
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.0f, std::numeric_limits<float>::quiet_NaN()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(values)) - 1);
    std::uniform_int_distribution<int> zeroOrPick(0, stretch);
    for (int k = 0; k < kPoints; ++k) {
        slope[k] = zeroOrPick(random) == 0 ? values[pick(random)] : 0.0f;
    }
}

TEST(PeakFootSearch, FindsTheFeetTheWalksFindForEverySeriesOfCandidates)
{
    std::mt19937 random(55);
    for (int round = 0; round < 300; ++round) {
        ReadyEngine ready(kPoints);
        CDataEngine& engine = ready.engine;
        FillSlopes(engine.m_re, random, round % 5);
        const int start = std::uniform_int_distribution<int>(0, 50)(random);
        const int end = std::uniform_int_distribution<int>(kPoints - 50, kPoints)(random);
        const int minSpan = std::uniform_int_distribution<int>(1, round % 3 == 0 ? 2 * kPoints : 80)(random);
        PeakFootSearch feet(std::span<const float>(engine.m_re.data(), engine.m_re.size()), end);
        const auto clamp = [&](long long index, int high) {
            return static_cast<int>(std::clamp<long long>(index, start, high));
        };
        // Candidates move forward by one point or jump past an accepted peak, as the search does.
        for (long long i = start + 2; i < end - 3;) {
            SCOPED_TRACE("round " + std::to_string(round) + " candidate " + std::to_string(i));
            const bool risingLeft = engine.m_re[static_cast<int>(i) - 1] > 0.0f;
            const bool risingRight = engine.m_re[static_cast<int>(i) + 1] > 0.0f;
            const int leftFrom = clamp(i - minSpan / 4 - 1, end);
            const int leftLimit = clamp(i - minSpan, end);
            const int rightFrom = clamp(i + minSpan / 4 + 1, end - 1);
            const int rightLimit = clamp(i + minSpan, end);
            ASSERT_EQ(feet.Left(leftFrom, leftLimit, risingLeft), engine.FindLeftFoot(leftFrom, leftLimit, risingLeft));
            ASSERT_EQ(feet.Right(rightFrom, rightLimit, risingRight),
                      engine.FindRightFoot(rightFrom, rightLimit, risingRight));
            i += std::uniform_int_distribution<int>(0, 9)(random) == 0 ? minSpan + 1 : 1;
        }
    }
}

}  // namespace

namespace {

// A maximum has no slope rising after it or falling before it within the half window, and a
// minimum the other way round: the test one candidate at a time.
bool OneCandidate(const CWorkArray& slope, int i, int half, bool minima)
{
    for (int j = 1; j <= half; ++j) {
        const bool against = minima ? (slope[i + j] < 0.0f || slope[i - j] > 0.0f)
                                    : (slope[i + j] > 0.0f || slope[i - j] < 0.0f);
        if (against) return false;
    }
    return true;
}

// The candidate test of a series of candidates moving forward answers as the test of one
// candidate at a time, for maxima and minima and every half window the search uses.
TEST(PeakCandidateScan, AnswersAsTheTestOfOneCandidateForEverySeriesOfCandidates)
{
    std::mt19937 random(53);
    for (int round = 0; round < 300; ++round) {
        ReadyEngine ready(kPoints);
        CDataEngine& engine = ready.engine;
        FillSlopes(engine.m_re, random, round % 5);
        const bool minima = round % 2 == 1;
        const int half = std::uniform_int_distribution<int>(2, 24)(random);
        PeakCandidateScan scan(std::span<const float>(engine.m_re.data(), engine.m_re.size()), half, minima);
        for (long long i = half; i < kPoints - half - 1;) {
            SCOPED_TRACE("round " + std::to_string(round) + " candidate " + std::to_string(i));
            ASSERT_EQ(scan.IsCandidate(i), OneCandidate(engine.m_re, static_cast<int>(i), half, minima));
            i += std::uniform_int_distribution<int>(0, 9)(random) == 0 ? std::uniform_int_distribution<int>(2, 90)(random) : 1;
        }
    }
}

}  // namespace
