#include <gtest/gtest.h>

#include <cstdint>

#include "app/TechniqueIds.h"
#include "series/ParamKaB.h"
#include "series/ParamKeA.h"
#include "series/ParamKiC.h"
#include "series/ParamKoC.h"
#include "series/ParamKuC.h"
#include "series/ParamKuD.h"
#include "series/ParamWa.h"
#include "series/ParamZaC.h"
#include "series/ParamZaD.h"
#include "series/ParamZeA.h"
#include "series/ParamZiB.h"
#include "series/ParamZu.h"
#include "series/SeriesRulesWindows.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using namespace series::rule;

struct Probe {
    float initE = 0.0f;
    float highE = 0.5f;
    float lowE = -0.5f;
    float finalE = 0.0f;
    float initPolarity = 0.0f;
    float segments = 2.0f;
    float sweepSegments = 2.0f;
    std::int32_t finalEOn = 1;
};

struct Window {
    float initE;
    float highE;
    float lowE;
    float finalE;
    float polarity;
    float segments;
};

struct Outcome {
    float segments;
    float sweepSegments;
    std::int32_t finalEOn;
    float finalE;
    float polarity;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "segments " << o.segments << ", sweep segments " << o.sweepSegments << ", final E on " << o.finalEOn
               << ", final E " << o.finalE << ", polarity " << o.polarity;
}

template <class Set>
void Fill(Set& set, const Window& w)
{
    set.initE = w.initE;
    set.highE = w.highE;
    set.lowE = w.lowE;
    set.finalE = w.finalE;
    set.initPolarity = w.polarity;
    set.segments = w.segments;
    set.sweepSegments = w.segments;
    set.finalEOn = 1;
}

template <class Set>
Outcome OutcomeOf(const Set& set)
{
    return {set.segments, set.sweepSegments, set.finalEOn, set.finalE, set.initPolarity};
}

using Rule = void (*)(Probe&);

constexpr CyclicWindowForm kByParity{.negative = NegativeCount::ByParity};
constexpr CyclicWindowForm kSegmentsOnly{.negative = NegativeCount::ByParity, .countsSweepSegments = false};
constexpr CyclicWindowForm kNoNegativeDrop{.negative = NegativeCount::DropsNothing};
constexpr CyclicWindowForm kVertexOrder{.order = VertexOrder::SetsPolarity};

// The worked examples of cyclic voltammetry with a final potential, on the rule itself.
TEST(CyclicWindowWithFinalPotential, WorkedExamples)
{
    struct Case {
        const char* what;
        Rule rule;
        Window in;
        Outcome out;
    };
    const Rule plain = &CyclicWindowWithFinalPotential<Probe>;
    const Case cases[] = {
        {"two segments down first end near the low limit", plain, {0, 0.5f, -0.5f, -0.495f, 0, 2}, {1, 1, 0, -0.495f, 0}},
        {"further off nothing drops", plain, {0, 0.5f, -0.5f, -0.48f, 0, 2}, {2, 2, 1, -0.48f, 0}},
        {"up first the drop comes above 0.49", plain, {0, 0.5f, -0.5f, 0.495f, 1, 2}, {1, 1, 0, 0.495f, 1}},
        {"three segments down first end near the high limit", plain, {0, 0.5f, -0.5f, 0.495f, 0, 3}, {2, 2, 0, 0.495f, 0}},
        {"a final potential outside goes to the nearer limit", plain, {0, 0.5f, -0.5f, -0.7f, 0, 2}, {1, 1, 0, -0.5f, 0}},
        {"a wider window, up first", plain, {0, 1, -1, 0.995f, 1, 2}, {1, 1, 0, 0.995f, 1}},
        {"a wider window, 0.98 stays", plain, {0, 1, -1, 0.98f, 1, 2}, {2, 2, 1, 0.98f, 1}},
        {"initial potential at the high limit", plain, {0.5f, 0.5f, -0.5f, -0.495f, 1, 2}, {1, 1, 0, -0.495f, 0}},
        {"at the high limit a final potential of 0 stays", plain, {0.5f, 0.5f, -0.5f, 0, 1, 2}, {2, 2, 1, 0, 0}},
        {"at the high limit 0.7 becomes 0.5 and three segments drop", plain, {0.5f, 0.5f, -0.5f, 0.7f, 1, 3},
         {2, 2, 0, 0.5f, 0}},
        {"a polarity other than 0 and 1 drops nothing", plain, {0, 0.5f, -0.5f, -0.495f, 0.5f, 2}, {2, 2, 1, -0.495f, 0.5f}},
        // The vertex order sets the polarity: High E below Low E is exchanged and scans down first.
        {"vertex order, high above low", &CyclicWindowWithFinalPotential<Probe, kVertexOrder>,
         {0, 0.5f, -0.5f, 0.495f, 0, 2}, {1, 1, 0, 0.495f, 1}},
        {"vertex order, high below low", &CyclicWindowWithFinalPotential<Probe, kVertexOrder>,
         {0, -0.5f, 0.5f, -0.495f, 1, 2}, {1, 1, 0, -0.495f, 0}},
        // `segments` alone counted: one sweep segment keeps the final potential, one segment clears it.
        {"segments alone, the drop leaves the sweep segments", &CyclicWindowWithFinalPotential<Probe, kSegmentsOnly>,
         {0, 0.5f, -0.5f, -0.495f, 0, 2}, {1, 2, 0, -0.495f, 0}},
    };
    for (const Case& c : cases) {
        Probe probe;
        Fill(probe, c.in);
        c.rule(probe);
        EXPECT_EQ(OutcomeOf(probe), c.out) << c.what;
    }
    Probe one;
    one.sweepSegments = 1.0f;
    one.finalE = 0.7f;
    CyclicWindowWithFinalPotential<Probe>(one);
    EXPECT_EQ(one.finalEOn, 0);
    EXPECT_EQ(one.finalE, 0.7f) << "not clamped without the final potential";
    Probe counted;
    counted.segments = 1.0f;
    CyclicWindowWithFinalPotential<Probe, kSegmentsOnly>(counted);
    EXPECT_EQ(counted.finalEOn, 0);
}

// The count is trunc(segments + 0.001), so -2 segments count -1 and -3 count -2, while -1 counts
// 0 and is even in every form. A count of -1 is odd by parity and neither odd nor even as a signed
// remainder; -2 is even unless no negative count drops.
TEST(CyclicWindowWithFinalPotential, NegativeCountsByForm)
{
    struct Case {
        const char* what;
        Rule rule;
        float countMinusOne;  // segments after -2 with the final potential near the high limit
        float countMinusTwo;  // segments after -3 with the final potential near the low limit
    };
    const Case cases[] = {
        {"signed remainder", &CyclicWindowWithFinalPotential<Probe>, -2, -4},
        {"by parity", &CyclicWindowWithFinalPotential<Probe, kByParity>, -3, -4},
        {"no negative drop", &CyclicWindowWithFinalPotential<Probe, kNoNegativeDrop>, -2, -3},
    };
    for (const Case& c : cases) {
        Probe odd;
        Fill(odd, {0, 0.5f, -0.5f, 0.495f, 0, -2});
        c.rule(odd);
        EXPECT_EQ(odd.segments, c.countMinusOne) << c.what;
        EXPECT_EQ(odd.finalEOn, c.countMinusOne == -2 ? 1 : 0) << c.what;
        Probe even;
        Fill(even, {0, 0.5f, -0.5f, -0.495f, 0, -3});
        c.rule(even);
        EXPECT_EQ(even.segments, c.countMinusTwo) << c.what;
        Probe zero;
        Fill(zero, {0, 0.5f, -0.5f, -0.495f, 0, -1});
        c.rule(zero);
        EXPECT_EQ(zero.segments, -2.0f) << c.what << ": -1 segments count 0, an even count";
    }
}

TEST(StepWindowKeepingLimits, LimitsInOrderPolarityFromTheInitialPotentialEqualLimitsOpened)
{
    struct Case {
        Window in;
        float highE, lowE, polarity;
    };
    const Case cases[] = {
        {{0, -0.5f, 0.5f, 0, 0, 1}, 0.5f, -0.5f, 0},      // exchanged; inside, the polarity stays
        {{0.7f, 0.5f, -0.5f, 0, 1, 1}, 0.5f, -0.5f, 0},   // above the window, not widened
        {{-0.7f, 0.5f, -0.5f, 0, 0, 1}, 0.5f, -0.5f, 1},  // below it
        {{-0.5f, 0.5f, -0.5f, 0, 0, 1}, 0.5f, -0.5f, 1},  // at the low limit
        {{0.5f, 0.5f, -0.5f, 0, 1, 1}, 0.5f, -0.5f, 0},   // at the high limit
        {{0.2f, 0.1f, 0.1f, 0, 1, 1}, 0.2f, 0.1f, 0},     // equal limits open up to it
        {{-0.2f, 0.1f, 0.1f, 0, 0, 1}, 0.1f, -0.2f, 1},   // and down to it
    };
    for (const Case& c : cases) {
        Probe probe;
        Fill(probe, c.in);
        StepWindowKeepingLimits(probe);
        EXPECT_EQ(probe.highE, c.highE) << c.in.initE;
        EXPECT_EQ(probe.lowE, c.lowE) << c.in.initE;
        EXPECT_EQ(probe.initPolarity, c.polarity) << c.in.initE;
    }
}

// ---- Every series with the rule, through its normaliser: a negative count.

template <class Set>
Outcome NormalisedCv(const Window& w)
{
    seriestest::PermissiveUi ui;
    Set set{};
    set.technique = TechId::CV;
    Fill(set, w);
    set.scanRate = 0.1f;
    set.sampleInterval = 0.001f;
    set.NormalizeParameters();
    return OutcomeOf(set);
}

using Normalise = Outcome (*)(const Window&);

// -2 segments count -1, -3 count -2.
TEST(CyclicWindowWithFinalPotential, EverySeriesTakesItsOwnBranchForANegativeCount)
{
    struct Case {
        const char* series;
        Normalise normalise;
        float countMinusOne;  // segments after -2, final potential at the end an odd count starts from
        float countMinusTwo;  // segments after -3, final potential at the end an even count starts from
        float evenStart;      // that end: the low one when the first scan goes down
    };
    const Case cases[] = {
        {"ZeA", &NormalisedCv<CParamZeA>, -2, -4, -0.495f},
        {"Zu", &NormalisedCv<CParamZu>, -3, -4, -0.495f},
        {"Wa", &NormalisedCv<CParamWa>, -3, -4, -0.495f},
        {"ZiB", &NormalisedCv<CParamZiB>, -2, -4, -0.495f},
        {"KaB", &NormalisedCv<CParamKaB>, -2, -4, -0.495f},
        // The vertex order makes the first scan go up.
        {"KeA", &NormalisedCv<CParamKeA>, -2, -4, 0.495f},
        {"KiC", &NormalisedCv<CParamKiC>, -2, -3, -0.495f},
        {"Ko C", &NormalisedCv<CParamKoC>, -3, -4, -0.495f},
        {"Ku C", &NormalisedCv<CParamKuC>, -2, -4, -0.495f},
        {"Ku D", &NormalisedCv<CParamKuD>, -2, -4, -0.495f},
        {"Za C", &NormalisedCv<CParamZaC>, -2, -4, -0.495f},
        {"Za D", &NormalisedCv<CParamZaD>, -2, -4, -0.495f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.normalise({0, 0.5f, -0.5f, -c.evenStart, 0, -2}).segments, c.countMinusOne) << c.series;
        EXPECT_EQ(c.normalise({0, 0.5f, -0.5f, c.evenStart, 0, -3}).segments, c.countMinusTwo) << c.series;
        // Two segments drop one in every series.
        EXPECT_EQ(c.normalise({0, 0.5f, -0.5f, c.evenStart, 0, 2}).segments, 1.0f) << c.series;
    }
}

}  // namespace
