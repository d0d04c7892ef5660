#include <random>
#include <set>

#include "PlotTestSupport.h"

using plot_support::PlotTest;

namespace {

constexpr std::int32_t kKinds = 20;  // more than the longest Data list of Graph Options
constexpr std::size_t kPoints = 16;
constexpr std::size_t kExtra = 4;

// The techniques of the dispatch table, with the probe scan curve in each SECM mode it treats apart.
struct Subject {
    std::int32_t technique;
    std::int32_t secmMode;
};

std::vector<Subject> AllSubjects()
{
    std::vector<Subject> subjects;
    for (std::int32_t technique = 0; technique < TechId::Count; ++technique) subjects.push_back({technique, 0});
    subjects.push_back({TechId::PSC, 3});
    subjects.push_back({TechId::PSC, 4});
    return subjects;
}

// One data set, shown once as the present data and once as a loaded file; compared where the view draws.
class LoadedTest : public PlotTest {
protected:
    struct Shown {
        std::vector<float> x;
        std::vector<float> y;
        std::pair<std::int32_t, std::int32_t> range;
        std::int32_t displayMode;
    };

    // A header of plausible run values: positive times and frequencies, L = n samples of M = 4, a
    // two-step record, two-limit potentials, a microbalance crystal, segments of sweep-step functions.
    static ExperimentParams DataHeader(Subject subject, std::int32_t kind)
    {
        ExperimentParams h;
        h.technique = subject.technique;
        h.secmMode = subject.secmMode;
        h.plotKind = kind;
        h.pointCount = static_cast<std::int32_t>(kPoints);
        h.extraPointCount = static_cast<std::int32_t>(kExtra);
        h.segmentCount = 8;
        h.segments = 2.0f;
        h.segmentFrom = 1, h.segmentTo = 1;
        h.sampleIntervalUsed = 0.1f;
        h.scanRate = 0.1f;
        h.initE = 0.0f, h.highE = 1.0f, h.lowE = 0.0f, h.finalE = 0.0f;
        h.runTime = 4.0f;
        h.totalPoints = static_cast<float>(kPoints);
        h.frequency = 10.0f;
        h.amplitude = 0.01f;
        h.current1 = 1e-3f, h.current2 = 2e-3f;
        h.scaleFactorA = 8e6f;
        h.electrodeArea = 0.5f;
        h.displayWordA = h.displayWordB = 1;
        h.stepRate = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
        h.stepInitE = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        for (std::size_t k = 0; k < h.segmentFlags.size(); ++k)
            h.segmentFlags[k] = static_cast<std::int32_t>(std::min(k + 1, kPoints));
        return h;
    }

    void FillData(std::uint32_t seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> value(0.1f, 1.0f);
        data.x.assign(kCapacity, 0.0f);
        data.y.assign(kCapacity, 0.0f);
        for (std::size_t i = 0; i < 8 * kPoints + kExtra; ++i) {
            data.x[i] = 0.1f * static_cast<float>(i % kPoints + 1);
            data.y[i] = value(random);
            auxRaw[i] = value(random);
        }
        pointTags.assign(kPoints + kExtra, 0);
        for (std::size_t i = 0; i < kPoints; ++i) pointTags[i] = i / 3 % 2 == 0 ? 0 : 1;
        for (std::size_t i = kPoints; i < kPoints + kExtra; ++i) pointTags[i] = i % 2 == 0 ? 2 : 3;
        loadedPointTags = pointTags;
    }

    // What the view draws: the display range, and in the two-plot display the same indexes plus n.
    Shown Snapshot() const
    {
        Shown shown{{}, {}, Range(), displayMode};
        auto take = [&](std::int64_t from, std::int64_t to) {
            for (std::int64_t i = std::max<std::int64_t>(from, 0); i < std::min<std::int64_t>(to, kCapacity); ++i) {
                shown.x.push_back(xDisp[static_cast<std::size_t>(i)]);
                shown.y.push_back(yDisp[static_cast<std::size_t>(i)]);
            }
        };
        take(header.displayFrom, header.displayTo);
        if (displayMode == 3) take(header.displayFrom + header.pointCount, header.displayTo + header.pointCount);
        return shown;
    }

    // The data as the present data: set-up and header alike, raw and display arrays alike.
    Shown AsPresent(const ExperimentParams& h)
    {
        params = header = h;
        xRaw = xDisp = data.x;
        yRaw = yDisp = data.y;
        displayMode = 0;
        Prepare();
        return Snapshot();
    }

    // The data as a loaded file beside other present data, which must come through untouched.
    Shown AsLoaded(const ExperimentParams& h)
    {
        params = ExperimentParams{};
        params.technique = TechId::CA;
        params.pointCount = 50;
        header = h;
        DataArray otherX(kCapacity, 3.0f), otherY(kCapacity, -2.0f);
        xRaw = otherX, yRaw = otherY;
        const DataArray aux = auxRaw;
        const ExperimentParams setup = params;
        xDisp = data.x;
        yDisp = data.y;
        displayMode = 0;
        PrepareLoaded();
        EXPECT_EQ(params, setup);
        EXPECT_EQ(xRaw, otherX);
        EXPECT_EQ(yRaw, otherY);
        EXPECT_EQ(auxRaw, aux);
        return Snapshot();
    }

    struct {
        DataArray x;
        DataArray y;
    } data;
};

// Where a loaded file is shown apart from the present data (single channel, no density, no fit).
bool ShownApart(Subject s, std::int32_t kind)
{
    switch (s.technique) {
    case TechId::SWV: return kind == 3;                          // reverse kind in forward order
    case TechId::CA: return kind == 6 || kind == 7;              // third signal
    case TechId::QCM: return kind == 2 || kind == 3;             // third signal
    case TechId::ACV:
    case TechId::SHACV: return kind == 6;                        // third signal
    case TechId::OCPT: return kind == 7 || kind == 8;            // third signal
    case TechId::ECN: return kind == 1;                          // no spectrum
    case TechId::PSC: return s.secmMode <= 2 && kind == 1;       // running charge in place of density
    default: return false;
    }
}

// Apart with a second current channel (channel choice 0) as well.
bool ShownApartWithTwoChannels(Subject s, std::int32_t kind)
{
    switch (s.technique) {
    case TechId::SWV: return kind >= 1 && kind <= 6;             // the kinds are made all the same
    case TechId::DPA: return kind == 0 || kind == 2 || kind == 3;
    case TechId::SSF: return true;                               // X stays as loaded
    case TechId::PSC: return false;                              // channel choice and density in both
    default: return ShownApart(s, kind);
    }
}

}  // namespace

TEST_F(LoadedTest, LoadedDataAreShownAsThePresentDataAre)
{
    for (const bool twoChannels : {false, true}) {
        for (const Subject s : AllSubjects()) {
            for (std::int32_t kind = 0; kind < kKinds; ++kind) {
                FillData(static_cast<std::uint32_t>(s.technique * 100 + kind));
                ExperimentParams h = DataHeader(s, kind);
                h.dualChannelData = twoChannels;
                const Shown present = AsPresent(h);
                const Shown loaded = AsLoaded(h);
                const bool apart = twoChannels ? ShownApartWithTwoChannels(s, kind) : ShownApart(s, kind);
                const bool same = present.x == loaded.x && present.y == loaded.y && present.range == loaded.range &&
                                  present.displayMode == loaded.displayMode;
                EXPECT_EQ(same, !apart) << "technique " << s.technique << " mode " << s.secmMode << " kind " << kind
                                        << (twoChannels ? " two channels" : "");
            }
        }
    }
}

// Counts of headers index the arrays: every group leaves the copy where its blocks do not fit.
TEST_F(LoadedTest, HeadersOfEveryCountRunThroughEveryGroup)
{
    const std::int32_t capacity = static_cast<std::int32_t>(kCapacity);
    for (const std::int32_t n : {0, 1, capacity / 3 + 1, capacity / 2 + 1, capacity, capacity + 1, 1 << 30, -5}) {
        for (const std::int32_t extra : {0, capacity, 1 << 30}) {
            for (const Subject s : AllSubjects()) {
                for (std::int32_t kind = 0; kind < kKinds; ++kind) {
                    FillData(1);
                    ExperimentParams h = DataHeader(s, kind);
                    h.pointCount = n;
                    h.extraPointCount = extra;
                    h.totalPoints = static_cast<float>(n);
                    h.plotOptionD = 1;
                    h.qcmOn = 1;
                    AsPresent(h);
                    EXPECT_LE(header.displayTo, capacity);
                    AsLoaded(h);
                    EXPECT_LE(header.displayTo, capacity);
                    EXPECT_LE(header.displayFrom, header.displayTo);
                }
            }
        }
    }
}

TEST_F(LoadedTest, FourierSpectrumOfTheProcessingCommandIsUntouched)
{
    FillData(3);
    ExperimentParams h = DataHeader({TechId::IMP, 0}, 1);
    h.procFourier = 1;
    header.displayFrom = 3, header.displayTo = 7;
    params = ExperimentParams{};
    header = h;
    header.displayFrom = 3, header.displayTo = 7;
    xDisp = data.x, yDisp = data.y;
    PrepareLoaded();
    EXPECT_EQ(Range(), std::make_pair(3, 7));
    EXPECT_EQ(xDisp, data.x);
    EXPECT_EQ(yDisp, data.y);
}

// The differences of loaded data, each with the result it must give.
TEST_F(LoadedTest, ReversedSweepIsShownWholeAndUndivided)
{
    FillData(4);
    ExperimentParams h = DataHeader({TechId::CV, 0}, 0);
    h.resultsValid = 1;
    h.currentDensity = 1;
    h.segmentFrom = 2, h.segmentTo = 2;
    const Shown loaded = AsLoaded(h);
    EXPECT_EQ(loaded.range, std::make_pair(0, static_cast<std::int32_t>(kPoints)));
    EXPECT_EQ(yDisp, data.y);
}

TEST_F(LoadedTest, CurrentsAreDividedOnceAndKeptByTheStepPlots)
{
    FillData(5);
    ExperimentParams h = DataHeader({TechId::CA, 0}, 1);
    h.currentDensity = 1;
    AsLoaded(h);
    // Cottrell: X = 1/sqrt(t); Y the loaded current divided by the area (the present data keep it undivided).
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(xDisp[i], 1.0f / std::sqrt(data.x[i]));
        EXPECT_EQ(yDisp[i], data.y[i] / 0.5f);
    }
    h.technique = TechId::CC;
    AsLoaded(h);
    // Anson: the second step is the divided charge less the divided charge at the end of the first.
    EXPECT_EQ(yDisp[3], data.y[3] / 0.5f);
    EXPECT_EQ(yDisp[9], data.y[9] / 0.5f - data.y[7] / 0.5f);
    h.technique = TechId::SSTEP;
    h.plotKind = 3;  // all three channels, of which only the first is divided
    AsLoaded(h);
    EXPECT_EQ(Range(), std::make_pair(0, 48));
    EXPECT_EQ(yDisp[2], data.y[2] / 0.5f);
    EXPECT_EQ(yDisp[20], data.y[20]);
}

TEST_F(LoadedTest, SecondStepOfALoadedHeaderHasAFinerThreshold)
{
    FillData(6);
    ExperimentParams h = DataHeader({TechId::CA, 0}, 1);
    h.segments = 1.05f;
    EXPECT_EQ(AsPresent(h).range, std::make_pair(0, 8));
    EXPECT_EQ(AsLoaded(h).range, std::make_pair(0, 16));
}

TEST_F(LoadedTest, SquareWaveKindsWithoutChannelChoice)
{
    FillData(7);
    ExperimentParams h = DataHeader({TechId::SWV, 0}, 3);
    h.dualChannelData = 1;
    h.plotData2 = 1;
    h.currentDensity = 1;
    AsLoaded(h);
    // Reverse currents in forward order, divided, X kept.
    for (std::size_t i = 0; i < kPoints; ++i) {
        EXPECT_EQ(yDisp[i], data.y[2 * kPoints + i] / 0.5f);
        EXPECT_EQ(xDisp[i], data.x[i]);
    }
    h.plotKind = 5;
    AsLoaded(h);
    EXPECT_EQ(Range(), std::make_pair(0, 48));
    EXPECT_EQ(yDisp[2 * kPoints], data.y[3 * kPoints - 1] / 0.5f);
    EXPECT_EQ(xDisp[2 * kPoints], data.x[kPoints - 1]);
}

TEST_F(LoadedTest, PulseAmperometryDividesBothBlocksFirst)
{
    FillData(8);
    ExperimentParams h = DataHeader({TechId::DPA, 0}, 0);
    h.dualChannelData = 1;
    h.plotData2 = 1;
    h.currentDensity = 1;
    AsLoaded(h);
    EXPECT_EQ(Range(), std::make_pair(0, 16));
    EXPECT_EQ(yDisp[4], data.y[4] / 0.5f - data.y[kPoints + 4] / 0.5f);
}

TEST_F(LoadedTest, AcVoltammetryShowsTheFirstChannel)
{
    FillData(9);
    ExperimentParams h = DataHeader({TechId::ACV, 0}, 0);
    h.dualChannelData = 1;
    h.plotData2 = 1;
    h.e2Scan = 0;
    AsLoaded(h);
    EXPECT_EQ(Range(), std::make_pair(0, 16));
    EXPECT_EQ(yDisp[2], data.y[2]);  // not channel 2's absolute current of block 3
}

TEST_F(LoadedTest, NoiseKeepsItsTimeRecords)
{
    FillData(10);
    for (const std::int32_t mode : {0, 1}) {
        ExperimentParams h = DataHeader({TechId::ECN, 0}, 1 - mode);
        h.ecnMode = mode;
        AsLoaded(h);
        EXPECT_EQ(header.plotKind, mode);
        EXPECT_EQ(header.pointCount, static_cast<std::int32_t>(kPoints));
        EXPECT_EQ(yDisp, data.y);
    }
}

TEST_F(LoadedTest, FourierAcCorrectsTheLoadedValues)
{
    FillData(11);
    ExperimentParams h = DataHeader({TechId::FTACV, 0}, 3);
    AsLoaded(h);
    EXPECT_NE(yDisp[0], data.y[0]);
    // The raw arrays (checked by AsLoaded) keep the present data.
}

TEST_F(LoadedTest, ImpedanceWithoutTheFittedCurve)
{
    FillData(12);
    ExperimentParams h = DataHeader({TechId::IMP, 0}, 0);
    h.srcFitted = 1;
    AsLoaded(h);
    EXPECT_EQ(Range(), std::make_pair(0, 16));
    EXPECT_EQ(xDisp[kPoints + 1], data.x[kPoints + 1]);
}

TEST_F(LoadedTest, ImpedanceOverPotentialTakesTheFloorsOverTime)
{
    FillData(13);
    ExperimentParams h = DataHeader({TechId::IMPE, 0}, 0);
    data.y[0] = data.y[kPoints] = 0.0f;
    AsLoaded(h);
    EXPECT_FLOAT_EQ(yDisp[0], -3.0f);
    h.plotKind = 6;
    AsLoaded(h);
    EXPECT_FLOAT_EQ(yDisp[0], -6.0f);
    EXPECT_FLOAT_EQ(yDisp[kPoints], -6.0f);
}

TEST_F(LoadedTest, PowerOfALoadedCurrentRampIsOnThePositiveAxis)
{
    FillData(14);
    ExperimentParams h = DataHeader({TechId::CPCR, 0}, 4);
    h.current1 = 1e-4f, h.current2 = -1e-3f;
    h.scanRate = 1e-3f;
    AsLoaded(h);
    for (std::size_t i = 0; i < kPoints; ++i) {
        EXPECT_FLOAT_EQ(xDisp[i], std::fabs(1e-4f - 1e-3f * data.x[i]));
        EXPECT_GE(yDisp[i], 0.0f);
    }
}

TEST_F(LoadedTest, TaggedCapacityOfALoadedFile)
{
    FillData(15);
    ExperimentParams h = DataHeader({TechId::CPWA, 0}, 3);
    loadedPointTags.assign(kPoints + kExtra, 0);
    loadedPointTags[kPoints + 1] = 1;
    loadedPointTags[kPoints + 2] = 2;  // the present data's coding leaves X
    AsLoaded(h);
    const float share = 1e-3f * 0.1f / 3600.0f * 1000.0f;
    float capacity = 0.0f;
    for (std::size_t i = 0; i < kPoints; ++i) capacity = capacity - share;
    EXPECT_FLOAT_EQ(xDisp[kPoints - 1], capacity);
    capacity = capacity - data.y[kPoints] * 0.1f / 3600.0f * 1000.0f;
    EXPECT_FLOAT_EQ(xDisp[kPoints], capacity);
    EXPECT_FLOAT_EQ(xDisp[kPoints + 1], capacity + data.y[kPoints + 1] * 0.1f / 3600.0f * 1000.0f);
    EXPECT_EQ(xDisp[kPoints + 2], data.x[kPoints + 2]);
}

TEST_F(LoadedTest, SweepStepWithTwoChannelsKeepsItsX)
{
    FillData(16);
    ExperimentParams h = DataHeader({TechId::SSF, 0}, 0);
    h.dualChannelData = 1;
    h.plotData2 = 1;
    AsLoaded(h);
    EXPECT_EQ(Range(), std::make_pair(16, 32));
    EXPECT_EQ(xDisp, data.x);
}

TEST_F(LoadedTest, ProbeScanKindsOfLoadedData)
{
    FillData(17);
    ExperimentParams h = DataHeader({TechId::PSC, 1}, 1);
    h.currentDensity = 1;
    AsLoaded(h);
    EXPECT_FLOAT_EQ(yDisp[1], data.y[0] * 0.1f + data.y[1] * 0.1f);  // running charge, undivided
    h.plotKind = 2;
    AsLoaded(h);
    EXPECT_EQ(yDisp, data.y);
}

// The loaders fill X and Y only: kinds that show the third signal leave a loaded file as it is.
TEST_F(LoadedTest, ThirdSignalKindsLeaveLoadedData)
{
    struct Case {
        std::int32_t technique;
        std::int32_t kind;
        bool microbalance;
    };
    const Case cases[] = {
        {TechId::CA, 6, false}, {TechId::CA, 7, false},   {TechId::IT, 8, true},    {TechId::IT, 9, true},
        {TechId::QCM, 2, false}, {TechId::QCM, 3, false}, {TechId::ACV, 6, false},  {TechId::CP, 10, false},
        {TechId::CP, 11, false}, {TechId::OCPT, 7, false}, {TechId::OCPT, 8, false},
    };
    for (const Case& c : cases) {
        FillData(18);
        ExperimentParams h = DataHeader({c.technique, 0}, c.kind);
        h.qcmOn = c.microbalance;
        h.plotOptionC = 1;  // chronopotentiometry with the microbalance resistance
        const Shown present = AsPresent(h);
        AsLoaded(h);
        EXPECT_EQ(Range(), std::make_pair(0, static_cast<std::int32_t>(kPoints))) << c.technique << " " << c.kind;
        EXPECT_EQ(displayMode, 0) << c.technique << " " << c.kind;
        EXPECT_EQ(xDisp, data.x);
        EXPECT_EQ(yDisp, data.y);
        EXPECT_NE(present.y, Snapshot().y) << c.technique << " " << c.kind;  // the present data show it
    }
}
