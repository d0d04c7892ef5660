/*
 * Checks CParamZa from the choice of dialog to the stored result. ZaRows states which dialog each
 * technique opens and which member each control shows; the routing tests compare this with the
 * dialogs the headless backend records. The normalisation cases run through EditParameters with
 * the dialog's values accepted unchanged, and a BoxLog collects the warnings and beeps raised on
 * the way. The mapper tests turn sensitivity indices into values and back, and the last test feeds
 * extreme floats to every technique id. Scripts and recorded runs live in the shared TestDialogs
 * backend, so cases that open dialogs reset it between edits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/ScanningProbeTemplates.h"
#include "series/ParamZa.h"
#include "series/SecondGroupBoxes.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaBSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using zabtest::Row;

// NaN compares unequal to everything, itself included, so results that may be NaN are tested with
// std::isnan in this file.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

template <class Dialog>
int IdOf()
{
    // Builds a temporary dialog just to ask for its id, so the routing table follows the dialog
    // classes instead of repeating numbers. Dialog needs a default constructor.
    return Dialog().Id();
}

// ---- The expected routing of series Za.

const std::string kElectrode2 = "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";

// Each row gives the technique, the one-channel and two-channel dialogs, the members both show and
// the members the second channel adds. An entry such as sampleInterval@138 ties a member to a
// control. Naming the same class twice means that the channel switch does not change the dialog.
// Control ids have a meaning only within their dialog: 523 is i2On for technique 11 but levelE[4]
// for technique 20.
std::vector<Row> ZaRows()
{
    return {
        {0, IdOf<CCvYi>(), IdOf<CCvYo>(),
         "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
         "initPolarity@436 completeCycles@1069",
         kElectrode2 + " channelsSwapped@1063"},
        {1, IdOf<CLsvYi>(), IdOf<CLsvYo>(),
         "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321", kElectrode2},
        {4, IdOf<CCaZa>(), IdOf<CCaYo>(),
         "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 "
         "sensIndex@321 initPolarity@436",
         kElectrode2},
        {5, IdOf<CCcZa>(), IdOf<CCcZa>(),
         "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321", ""},
        {6, IdOf<CDpvYi>(), IdOf<CDpvYo>(),
         "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 pulsePeriod@156 quietTime@139 sensIndex@321",
         kElectrode2},
        {7, IdOf<CNpvYi>(), IdOf<CNpvYo>(),
         "initE@134 finalE@135 incrE@153 pulseWidth@152 pulsePeriod@156 quietTime@139 sensIndex@321", kElectrode2},
        {8, IdOf<CSwvYi>(), IdOf<CSwvYo>(),
         "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kElectrode2},
        {11, IdOf<CItYi>(), IdOf<CItYo>(),
         "initE@134 sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377 "
         "externalTrigger@450",
         "e2On@521 i2On@523 levelE[1]@522 sens2Index@510"},
        {12, IdOf<CBeZa>(), IdOf<CBeZa>(),
         "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504 sensIndex@321", ""},
        {16, IdOf<CPsaZa>(), IdOf<CPsaZa>(),
         "depositionE@456 finalE@135 depositionTime@457 sampleInterval@138 quietTime@139", ""},
        {18, IdOf<CDpaZa>(), IdOf<CDpaZa>(),
         "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
         "runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377 externalTrigger@450",
         ""},
        {19, IdOf<CTpaZa>(), IdOf<CTpaZa>(),
         "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
         "finalE@135 runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377 externalTrigger@450",
         ""},
        {20, IdOf<CDdpaZa>(), IdOf<CDdpaZa>(),
         "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
         "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 runTime@158 "
         "quietTime@139 sensIndex@321 scalesDuringRun@377 externalTrigger@450",
         ""},
        {23, IdOf<CSecmZa>(), IdOf<CSecmZa>(),
         "probeE@1006 substrateE@1007 e2On@521 i2On@523 sensIndex@321 sens2Index@510 xDistance@1010 "
         "yDistance@1011 incrDist@1013 incrTime@1014 secmLongMove#201 secmMode#1106 scanBothDirections#205 "
         "endCurrentMode#207 endCurrentRatio@477 endCurrentLevel@1061 maxIncr@1043 quietTime@139 withdrawDist@1056 "
         "currentTolerance@1109 returnToOrigin@1059 approachBeforeImaging@1192",
         ""},
        {24, IdOf<CPacZa>(), IdOf<CPacZa>(),
         "probeE@1006 substrateE@1007 probeEOn@1259 pulseE@1008 pulseT@1260 delayTime@1261 e2On@521 i2On@523 "
         "sensIndex@321 sens2Index@510 endCurrentMode#201 endCurrentRatio@477 endCurrentLevel@1061 maxIncr@1043 "
         "quietTime@139 withdrawDist@1056",
         ""},
        {25, IdOf<CPxcZa>(), IdOf<CPxcZa>(),
         "probeE@1006 substrateE@1007 probeEOn@1259 pulseE@1008 pulseT@1260 delayTime@1261 e2On@521 i2On@523 "
         "sensIndex@321 sens2Index@510 xDistance@1033 incrDist@1013 incrTime@1014 quietTime@139 "
         "endCurrentMode#204 endCurrentLevel@1061 currentLimit@1062 secmScanDir#201 secmMode#1106",
         ""},
        {26, IdOf<COcptKi>(), IdOf<COcptKi>(), "runTime@158 highE@149 lowE@150", ""},
        {27, IdOf<CSsf>(), IdOf<CSsf>(),
         "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 "
         "stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 "
         "stepFinalE[4]@1087 stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 "
         "stepRate[4]@355 stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 "
         "levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 "
         "levelT[4]@1089 levelT[5]@1093 initE@134 sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321",
         ""},
        {34, IdOf<CScZa>(), IdOf<CScZa>(),
         "probeE@1006 probeEOnValue@539 substrateE@1007 substrateEOnValue@1009 e2On@521 sensIndex@321 "
         "sens2Index@510 xDistance@1010 yDistance@1011 incrDist@1013 levelT[0]@524 levelT[1]@525 secmLongMove#201 "
         "returnToOrigin@1059",
         ""},
    };
}

const std::vector<Row>& Rows()
{
    // Built on the first call, so the dialog constructors run when a test needs them and after
    // kElectrode2 has been initialised. Every call returns the same vector; the search that takes
    // begin() and end() from two separate calls depends on that.
    static const std::vector<Row> rows = ZaRows();
    return rows;
}

int EditAsIs(CParamZa& set)
{
    // Binds this series' rows to the shared helper, which accepts the dialog without changing its
    // values. Ids without a dialog may be passed too; the matrix test expects 1 for them as well.
    return zabtest::EditAsIs(Rows(), set);
}

std::map<std::string, seriestest::Shown> FillZa(CParamZa& s)
{
    using K = seriestest::Shown::Kind;
    // FillDistinct must come first because it creates the map that the later calls extend. The set
    // and the map have to stay in step: a member given a value without its matching entry would be
    // compared with the wrong text or position.
    auto shown = seriestest::FillDistinct(s);
    zabtest::FillProbe(s, shown);
    zabtest::Word(shown, "approachBeforeImaging", s.approachBeforeImaging, 1);
    zabtest::Word(shown, "scanBothDirections", s.scanBothDirections, 1, K::Selection);
    zabtest::Word(shown, "secmMode", s.secmMode, 1, K::Selection);
    shown["scalesDuringRun"].position = 1;  // 2 scales: the combo's second entry
    return shown;
}

// ---- Routing.

TEST(ParamZaEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    zabtest::ExpectRowsShowTheSetAndCancelKeepsIt<CParamZa>(Rows(), &FillZa);
}

// One dialog (1) or a one- and a two-channel dialog (2), from the series-by-technique matrix.
int MatrixEntry(int technique)
{
    // Kept separate from ZaRows on purpose of the cross-check: the matrix test compares the two,
    // so a new technique has to be entered in both. The default of 0 stands for ids that open no
    // dialog and raise the invalid technique box.
    switch (technique) {
    case 0: case 1: case 4: case 6: case 7: case 8: case 11:
        return 2;
    case 5: case 12: case 16: case 18: case 19: case 20: case 23: case 24: case 25: case 26: case 27: case 34:
        return 1;
    default:
        return 0;
    }
}

std::string InvalidBox(int technique)
{
    // Joins caption and text with a colon, the form in which BoxLog::Boxes() lists a message box.
    return std::string(plat::kExchangeCaption) + ": " + series::second::InvalidTechniqueText(technique);
}

TEST(ParamZaEdit, TheMatrixForEveryIdAndChannelSwitchWithTheInvalidTechniqueBox)
{
    // The range runs past both ends of the table, whose ids go from 0 to 34, so negative ids and
    // ids above the last technique are covered as well.
    for (int technique = -2; technique <= 46; ++technique) {
        // Declared outside the channel loop so that it gathers the dialogs of all four edits, in
        // the order of the switch values 0, 1, 5 and -1.
        std::vector<int> opened;
        zabtest::BoxLog log;
        for (const int twoChannel : {0, 1, 5, -1}) {
            // The reset also drops the runs recorded by the previous edit; without it they would
            // be added to opened a second time.
            TestDialogs().Reset();
            CParamZa set;
            set.technique = technique;
            set.twoChannel = twoChannel;
            // Indices 9 and 0 must come out as 1e-12 and 1e-3, and a quiet time of 0.995 as 1.0.
            // These are checked for every id, which shows that conversion and normalisation run
            // even when no dialog opened.
            set.sensIndex = 9;
            set.sens2Index = 0;
            // A distance other than zero keeps technique 25 from raising warning 4, which would
            // upset the check for an empty box log below.
            set.xDistance = 1.0f;
            set.quietTime = 0.995f;
            EXPECT_EQ(EditAsIs(set), 1) << technique;
            for (const auto& run : TestDialogs().Runs()) {
                opened.push_back(run.dialogId);
            }
            EXPECT_EQ(set.sensitivity, 1e-12f) << technique;
            EXPECT_EQ(set.sensitivity2, 1e-3f) << technique;
            EXPECT_EQ(set.quietTime, 1.0f) << technique;
        }
        const int entry = MatrixEntry(technique);
        if (entry == 0) {
            EXPECT_TRUE(opened.empty()) << technique;
            EXPECT_EQ(log.Boxes(), std::vector<std::string>(4, InvalidBox(technique))) << technique;
            // rfind with start position 0 can match only at the very beginning, so a result of 0
            // means that the box text starts with this prefix.
            EXPECT_EQ(log.Boxes()[0].rfind(std::string(plat::kExchangeCaption) + ": Invalid technique ID = " +
                                               std::to_string(technique) + ".\n\n",
                                           0),
                      0u);
            continue;
        }
        EXPECT_TRUE(log.Boxes().empty()) << technique;
        // An assertion that stops the test, because the lines below index opened[0] and step past
        // begin(), which needs entries to be there.
        ASSERT_EQ(opened.size(), 4u) << technique;
        // The result is dereferenced without a test for end(), so every id that MatrixEntry lists
        // must have a row in ZaRows.
        const Row& row =
            *std::find_if(Rows().begin(), Rows().end(), [&](const Row& r) { return r.technique == technique; });
        EXPECT_EQ(opened[0], row.oneChannel) << technique;
        // The switch value 0 gives the one-channel dialog, and 1, 5 and -1 all give the other one:
        // any value except zero counts as two channels.
        const int variant = entry == 2 ? row.twoChannels : row.oneChannel;
        EXPECT_EQ(std::vector<int>(opened.begin() + 1, opened.end()), std::vector<int>(3, variant)) << technique;
        if (entry == 2) {
            // If both columns held the same id, the comparisons above would pass even with the
            // channel switch ignored.
            EXPECT_NE(row.oneChannel, row.twoChannels) << technique;
        }
    }
}

TEST(ParamZaEdit, CancelLeavesTheSetExactlyAsItWasEvenWithValuesTheNormaliserWouldMove)
{
    // No case corrects the set before its dialog: the potentials stay unrounded, the differential
    // scan rate uncut, the interval off its band and the sensitivity underived.
    for (const int twoChannel : {0, 1}) {
        CParamZa set;
        set.twoChannel = twoChannel;
        set.initE = 0.1234f;
        set.levelE[1] = -0.1236f;
        set.scanRate = 0.3f;
        set.e2OffsetScan = 1;
        set.sampleInterval = 0.0005001f;
        set.quietTime = 2.05f;
        const CParamZa before = set;
        // The script also types a new scan rate before it cancels, so the comparison covers edited
        // text as well as the untouched values. The technique stays at its default, which opens
        // the cyclic sweep dialogs.
        TestDialogs().Script(twoChannel != 0 ? IdOf<CCvYo>() : IdOf<CCvYi>(),
                             HeadlessDialogScript().SetText(137, "0.2").PressCancel());
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_TRUE(seriestest::SameBits(set, before));
        EXPECT_TRUE(log.Boxes().empty());
        TestDialogs().Reset();
    }
}

TEST(ParamZaEdit, StaircaseHasNoDialogButItsRuleStillApplies)
{
    // Technique 2 raises the invalid technique box, without a beep, yet the edit returns 1 and
    // normalises. The sample width comes down from 0.2 to 0.1, half the pulse period. The
    // potentials 0.3 and -0.1 become the high and low limits, and for this falling sweep the
    // polarity changes from 1 to 0.
    CParamZa set;
    set.technique = 2;
    set.pulsePeriod = 0.2f;
    set.sampleWidth = 0.2f;
    set.initE = 0.3f;
    set.finalE = -0.1f;
    set.initPolarity = 1.0f;
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(log.Boxes(), std::vector<std::string>{InvalidBox(2)});
    EXPECT_EQ(log.Beeps(), 0);
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(set.sampleWidth, 0.1f);
    EXPECT_EQ(set.highE, OnGrid(300, 0.001f));
    EXPECT_EQ(set.lowE, OnGrid(-100, 0.001f));
    EXPECT_EQ(set.initPolarity, 0.0f);
}

TEST(ParamZaEdit, TheTwoChannelItDialogReturnsTheSecondChannelAndTheUsedInterval)
{
    CParamZa set;
    set.technique = 11;
    set.twoChannel = 1;
    // A marker value: the test passes only if the edit replaces 7.0 with the interval typed in the
    // dialog.
    set.sampleIntervalUsed = 7.0f;
    set.runTime = 400.0f;
    // Combo positions count from zero while scalesDuringRun counts scales: the default 3 opens at
    // position 2, and choosing position 1 stores 2. Choosing entry 9 of the second sensitivity
    // list must store index 9 and give 1e-12.
    TestDialogs().Script(IdOf<CItYo>(), HeadlessDialogScript()
                                            .ExpectSelection(377, 2)
                                            .SetText(138, "0.2")
                                            .Click(521)
                                            .Click(523)
                                            .SetText(522, "0.25")
                                            .Choose(510, 9)
                                            .Choose(377, 1)
                                            .PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sampleInterval, 0.2f);
    EXPECT_EQ(set.sampleIntervalUsed, 0.2f);
    EXPECT_EQ(set.e2On, 1);
    EXPECT_EQ(set.i2On, 1);
    EXPECT_EQ(set.levelE[1], OnGrid(250, 0.001f));  // the level potentials are rounded in this series
    EXPECT_EQ(set.sens2Index, 9);
    EXPECT_EQ(set.sensitivity2, 1e-12f);
    EXPECT_EQ(set.scalesDuringRun, 2);
    EXPECT_TRUE(log.Boxes().empty());
}

TEST(ParamZaEdit, NewPatternIsReadBackFromTheButtonThatEndedTheDialog)
{
    struct PatternCase {
        int button;
        int newPattern;
    };
    for (const PatternCase c : {PatternCase{kIdcCreateNewPattern, 1}, PatternCase{plat::kIdOk, 0}}) {
        CParamZa set;
        set.technique = 34;
        // Starts from the opposite of the expected value, so an edit that leaves the field alone
        // fails in both cases.
        set.newPattern = 1 - c.newPattern;
        set.xDistance = 100.0f;
        set.yDistance = 100.0f;
        set.incrDist = 1.0f;
        // Either button ends the dialog as accepted. The typed 150 has to arrive with both, which
        // shows that creating a new pattern does not discard the other fields.
        TestDialogs().Script(IdOf<CScZa>(), HeadlessDialogScript().SetText(1011, "150").Click(c.button));
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.newPattern, c.newPattern);
        EXPECT_EQ(set.yDistance, 150.0f);
        TestDialogs().Reset();
    }
}

TEST(ParamZa, DefaultsAndTheIndicesOutsideTheTable)
{
    const CParamZa fresh;
    EXPECT_EQ(fresh.modelNumber, ModelCatalog::kParamSetModelYa);
    EXPECT_EQ(fresh.sensIndex, 4);
    EXPECT_EQ(fresh.sens2Index, 4);
    EXPECT_EQ(fresh.sensitivity, 1e-6f);
    EXPECT_EQ(fresh.scalesDuringRun, 3);
    EXPECT_EQ(fresh.maxIncr, 0.5f);
    EXPECT_EQ(fresh.withdrawDist, 50.0f);
    EXPECT_EQ(fresh.currentTolerance, 5.0f);
    EXPECT_EQ(fresh.levelT[0], 100.0f);
    // These differ from the cycle counts of CParamZaD, which start with 5, 2, 1, so the two series
    // need separate expectations.
    EXPECT_EQ(fresh.cycleCounts, (std::array<float, 5>{10.0f, 5.0f, 2.0f, 1.0f, 1.0f}));
    // The valid indices are 0 to 9. With an index just above, further above or below that range,
    // both sensitivities must end at 1e-6, the value a fresh set holds.
    for (const int index : {10, 12, 14, -1}) {
        CParamZa set;
        // Technique 30 has no dialog, so the edit goes on to the conversion without a script. The
        // log is there to take the invalid technique box.
        set.technique = 30;
        set.sensIndex = index;
        set.sens2Index = index;
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, 1e-6f) << index;
        EXPECT_EQ(set.sensitivity2, 1e-6f) << index;
    }
}

// ---- Mappers.

constexpr std::array<float, 10> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f,  1e-7f,
                                            1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

TEST(ParamZaMappers, EveryRungRoundTripsOnBothChannelsAndValuesGoToTheNearestDecade)
{
    for (std::size_t i = 0; i < kDecades.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // The second channel walks the table backwards, so index 0 is paired with 9 and 4 with 5.
        // With ten rungs the two never coincide, and a mapper that touches the wrong channel is
        // noticed.
        const auto other = static_cast<std::int32_t>(kDecades.size() - 1 - i);
        CParamZa set;
        set.technique = 30;
        set.sensIndex = index;
        set.sens2Index = other;
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, kDecades[i]);
        EXPECT_EQ(set.sensitivity2, kDecades[kDecades.size() - 1 - i]);
        // An index outside the table, so the mappers must write the right one themselves; an index
        // left over from the edit cannot pass.
        set.sensIndex = -5;
        set.sens2Index = -5;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sens2Index, other);
    }
    // index and mapped are the results expected from value. 3e-4 goes to 1e-4 at index 1, while
    // 6e-4 goes up to 1e-3 at index 0. At the low end 5.1e-13 still reaches 1e-12, but 5e-13 is
    // left as it is with the default index 4, and so are NaN and negative values. Infinity takes
    // the top rung.
    struct MapCase {
        float value;
        std::int32_t index;
        float mapped;
    };
    // Chronocoulometry has no charge ranges here: the ladder applies to every technique.
    const MapCase cases[] = {
        {3e-4f, 1, 1e-4f}, {6e-4f, 0, 1e-3f}, {2e-9f, 6, 1e-9f}, {5.1e-13f, 9, 1e-12f}, {5e-13f, 4, 5e-13f},
        {kNaN, 4, kNaN},   {-2.0f, 4, -2.0f}, {kInf, 0, 1e-3f},
    };
    for (const MapCase& c : cases) {
        for (const bool second : {false, true}) {
            CParamZa set;
            set.technique = 5;
            // A reference into the set, so after the mapper has run it shows the value moved to
            // its rung, not the input.
            float& value = second ? set.sensitivity2 : set.sensitivity;
            value = c.value;
            second ? set.SensitivityToIndex2() : set.SensitivityToIndex1();
            EXPECT_EQ(second ? set.sens2Index : set.sensIndex, c.index) << c.value;
            // An equality check would fail for NaN even when the mapper has left it alone.
            if (std::isnan(c.mapped)) {
                EXPECT_TRUE(std::isnan(value));
            } else {
                EXPECT_EQ(value, c.mapped) << c.value;
            }
        }
    }
}

// ---- Normalisation, through the edit with the dialog's values as the set held them.

const std::map<int, std::string> kWarningTexts = {
    {0, "Minimum 0.1 sec pulse width for two channel measurement."},
    {1, "Maximum 20 Hz for two channel measurement."},
    {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
    {3, "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment."},
    {4, "Distance can not be zero.\nPlease readjust distance."},
    {5, "Maximum 0.25V/s scan rate for differential CV scan."},
};

std::string Text(float value)
{
    // A default stream prints six significant digits, so 0.05f gives "0.05" and not the longer
    // decimal expansion of the float. The seen strings of the cases rely on this.
    std::ostringstream out;
    out << value;
    return out.str();
}

// One rule check: arrange changes a fresh set, check looks at the result, and codes lists the
// expected warnings in order. probe is optional; it is called when a box appears, and seen holds
// what it should return then. The members are plain function pointers, so the lambdas in the table
// cannot capture anything.
struct NormaliseCase {
    const char* name;
    void (*arrange)(CParamZa&);
    void (*check)(const CParamZa&);
    std::vector<int> codes;
    std::string (*probe)(const CParamZa&) = nullptr;
    std::vector<std::string> seen = {};
};

float Half(float value)
{
    // Divides in double and narrows once at the end, because the expected values are compared bit
    // for bit.
    return static_cast<float>(static_cast<double>(value) / 2.0);
}

float Third(float value)
{
    // Unlike halving, this quotient is usually not exact: a third of 0.1 is stored as the float
    // nearest to 0.0333. Writing the expectation as a division avoids a rounded literal.
    return static_cast<float>(static_cast<double>(value) / 3.0);
}

const NormaliseCase kNormaliseCases[] = {
    {"potentials and the six levels, and the quiet time",
     [](CParamZa& s) {
         s.technique = 18;
         s.initE = 0.1234f;
         s.levelE = {0.1234f, -0.1236f, 0.0005f, -0.0005f, 2.0f, -2.0f};
         s.quietTime = 2.05f;
     },
     [](const CParamZa& s) {
         // The potentials go to the nearest millivolt: 0.1234 V gives 123 steps and -0.1236 V
         // gives -124. The two half steps, 0.0005 and -0.0005, move away from zero to 1 and -1.
         EXPECT_EQ(s.initE, OnGrid(123, 0.001f));
         EXPECT_EQ(s.levelE, (std::array<float, 6>{OnGrid(123, 0.001f), OnGrid(-124, 0.001f), OnGrid(1, 0.001f),
                                                    OnGrid(-1, 0.001f), OnGrid(2000, 0.001f), OnGrid(-2000, 0.001f)}));
         // 2.05 is stored as a float slightly below 2.05, so it goes down to 2.0.
         EXPECT_EQ(s.quietTime, 2.0f);
     },
     {}},
    {"two-channel DPV 0.05 s in 0.15 s: warning 0 first, then 0.1 s and 0.2 s",
     [](CParamZa& s) {
         s.technique = 6;
         s.twoChannel = 1;
         // The two-channel limits depend on e2On, not on twoChannel. A later case sets twoChannel
         // without e2On and keeps its 0.05 s, while the square wave case is limited with e2On
         // alone.
         s.e2On = 1;
         s.pulseWidth = 0.05f;
         s.pulsePeriod = 0.15f;
         s.sampleWidth = 0.09f;
     },
     [](const CParamZa& s) {
         // The order of the steps shows in the numbers: the width is raised from 0.05 to 0.1, the
         // period then grows from 0.15 to 0.2 to hold twice that width, and the sample width falls
         // from 0.09 to a third of the new width. The probe sees 0.05 and 0.15, so the warning
         // comes before the change.
         EXPECT_EQ(s.pulseWidth, OnGrid(100, 0.001f));
         EXPECT_EQ(s.pulsePeriod, OnGrid(200, 0.001f));
         EXPECT_EQ(s.sampleWidth, Third(OnGrid(100, 0.001f)));
     },
     {0}, [](const CParamZa& s) { return Text(s.pulseWidth) + " " + Text(s.pulsePeriod); }, {"0.05 0.15"}},
    {"two-channel NPV 0.2 s in 0.15 s: no warning, the width halves the period",
     [](CParamZa& s) {
         s.technique = 7;
         s.e2Scan = 1;
         s.pulseWidth = 0.2f;
         s.pulsePeriod = 0.15f;
     },
     [](const CParamZa& s) {
         // Here the period stays and the width gives way: 0.2 is more than half of 0.15, so it
         // becomes 0.075, and the sample width a third of that, 0.025.
         EXPECT_EQ(s.pulsePeriod, OnGrid(150, 0.001f));
         EXPECT_EQ(s.pulseWidth, Half(OnGrid(150, 0.001f)));
         EXPECT_EQ(s.sampleWidth, Third(Half(OnGrid(150, 0.001f))));
         // Compared with a tolerance of a few last digits, because the value reached through two
         // divisions need not be the same float as the literal 0.025f.
         EXPECT_FLOAT_EQ(s.sampleWidth, 0.025f);
     },
     {}},
    {"one-channel DPV keeps a short width", [](CParamZa& s) { s.technique = 6; s.twoChannel = 1; s.pulseWidth = 0.05f; },
     [](const CParamZa& s) { EXPECT_EQ(s.pulseWidth, OnGrid(50, 0.001f)); }, {}},
    {"two-channel SWV at 50 Hz: warning 1 first, then 20 Hz",
     [](CParamZa& s) { s.technique = 8; s.e2On = 1; s.frequency = 50.0f; },
     [](const CParamZa& s) { EXPECT_EQ(s.frequency, 20.0f); }, {1},
     [](const CParamZa& s) { return Text(s.frequency); }, {"50"}},
    {"one-channel SWV at 50 Hz", [](CParamZa& s) { s.technique = 8; s.twoChannel = 1; s.frequency = 50.0f; },
     [](const CParamZa& s) { EXPECT_EQ(s.frequency, 50.0f); }, {}},
    {"differential CV at 0.25 V/s", [](CParamZa& s) { s.e2OffsetScan = 1; s.scanRate = 0.25f; },
     [](const CParamZa& s) { EXPECT_EQ(s.scanRate, 0.25f); }, {}},
    {"differential CV at 0.3 V/s: warning 5 first, then 0.25 V/s",
     [](CParamZa& s) { s.e2OffsetScan = 1; s.scanRate = 0.3f; },
     [](const CParamZa& s) { EXPECT_EQ(s.scanRate, 0.25f); }, {5},
     [](const CParamZa& s) { return Text(s.scanRate); }, {"0.3"}},
    {"differential LSV entered as 0.256 V/s: the stored value is above the limit",
     [](CParamZa& s) { s.technique = 1; s.e2OffsetScan = 1; s.scanRate = 0.256f; },
     [](const CParamZa& s) { EXPECT_EQ(s.scanRate, 0.25f); }, {5}},
    {"CV at 0.3 V/s without the differential scan", [](CParamZa& s) { s.e2On = 1; s.scanRate = 0.3f; },
     [](const CParamZa& s) { EXPECT_EQ(s.scanRate, 0.3f); }, {}},
    {"CA pulse width 0.00337 s", [](CParamZa& s) { s.technique = 4; s.pulseWidth = 0.00337f; },
     [](const CParamZa& s) { EXPECT_EQ(s.pulseWidth, OnGrid(6, 0.0005f)); }, {}},
    {"CA pulse width 1.237 s", [](CParamZa& s) { s.technique = 4; s.pulseWidth = 1.237f; },
     [](const CParamZa& s) { EXPECT_EQ(s.pulseWidth, OnGrid(123, 0.01f)); }, {}},
    {"CC pulse width 123.7 s", [](CParamZa& s) { s.technique = 5; s.pulseWidth = 123.7f; },
     [](const CParamZa& s) { EXPECT_EQ(s.pulseWidth, 123.0f); }, {}},
    {"CC pulse width 0.25 s", [](CParamZa& s) { s.technique = 5; s.pulseWidth = 0.25f; },
     [](const CParamZa& s) { EXPECT_EQ(s.pulseWidth, 0.25f); }, {}},
    {"BE 0.25 s and 10.5 s",
     [](CParamZa& s) {
         s.technique = 12;
         s.sampleInterval = 0.25f;
         s.holdTime = 10.5f;
     },
     [](const CParamZa& s) {
         // Both inputs lie halfway between two steps and end on the lower one: 0.25 becomes 0.2
         // and 10.5 becomes 10.
         EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.1f));
         EXPECT_EQ(s.holdTime, 10.0f);
     },
     {}},
    {"BE 0.26 s and 10.51 s",
     [](CParamZa& s) {
         s.technique = 12;
         s.sampleInterval = 0.26f;
         s.holdTime = 10.51f;
     },
     [](const CParamZa& s) {
         // Just past the halfway point the values go up: 0.26 becomes 0.3 and 10.51 becomes 11.
         // Together with the case before, this fixes where the rounding turns.
         EXPECT_EQ(s.sampleInterval, OnGrid(3, 0.1f));
         EXPECT_EQ(s.holdTime, 11.0f);
     },
     {}},
    {"PSA interval on the 1 mV near-half grid", [](CParamZa& s) { s.technique = 16; s.sampleInterval = 0.0025f; },
     [](const CParamZa& s) { EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.001f)); }, {}},
    {"TPA increment -0.0046 V and the fourth and fifth spare floats",
     [](CParamZa& s) {
         s.technique = 19;
         s.incrE = -0.0046f;
         s.spareFloats = {0.001f, 0.001f, 0.001f, 0.0099f, -1.0f, 0.001f};
     },
     [](const CParamZa& s) {
         // The increment is cut, not rounded: 4.6 steps become 4, on the negative side too.
         EXPECT_EQ(s.incrE, -OnGrid(4, 0.001f));
         // Only the entries at indices 3 and 4 are cleared, for 0.0099 and -1. The others hold
         // 0.001, which is smaller than 0.0099, and must still survive.
         EXPECT_EQ(s.spareFloats, (std::array<float, 6>{0.001f, 0.001f, 0.001f, 0.0f, 0.0f, 0.001f}));
     },
     {}},
    {"TPA increment 0.0046 V", [](CParamZa& s) { s.technique = 19; s.incrE = 0.0046f; s.spareFloats[3] = 0.01f; },
     [](const CParamZa& s) {
         EXPECT_EQ(s.incrE, OnGrid(4, 0.001f));
         // 0.01 is kept where 0.0099 was cleared, which places the limit for this entry between
         // the two.
         EXPECT_EQ(s.spareFloats[3], 0.01f);
     },
     {}},
    {"TPA increment 0.0004 V", [](CParamZa& s) { s.technique = 19; s.incrE = 0.0004f; },
     [](const CParamZa& s) { EXPECT_EQ(s.incrE, 0.0f); }, {}},
    {"SECM 1000 um by 0 um in 1 um steps: the increment doubles to 2 um, warning 3",
     [](CParamZa& s) {
         s.technique = 23;
         s.xDistance = 1000.0f;
         s.yDistance = 0.0f;
         s.incrDist = 1.0f;
     },
     [](const CParamZa& s) {
         // 1000 um in 1 um steps is too many, and one doubling to 2 um brings it down to 500. The
         // distance itself is not shortened. A Y distance of 0 cannot hold two points, hence
         // warning 3.
         EXPECT_EQ(s.incrDist, 2.0f);
         EXPECT_EQ(s.xDistance, 1000.0f);
     },
     {3}},
    {"SECM 10 um by 10 um in 10 um steps: warnings 2 and 3",
     [](CParamZa& s) {
         s.technique = 23;
         // One step of 10 um along 10 um is too little in both directions. The warnings come for X
         // first and then for Y, and the increment is left for the user to change.
         s.xDistance = 10.0f;
         s.yDistance = 10.0f;
         s.incrDist = 10.0f;
     },
     [](const CParamZa& s) { EXPECT_EQ(s.incrDist, 10.0f); }, {2, 3}},
    {"SPC with an increment of 0 under a distance: no doubling, the rule ends",
     [](CParamZa& s) {
         s.technique = 34;
         s.xDistance = 1000.0f;
         s.yDistance = 5.0f;
         // Doubling zero gives zero again, so a rule that doubles until the distance fits must
         // leave this increment alone or it would never finish. No warning is expected either.
         s.incrDist = 0.0f;
     },
     [](const CParamZa& s) { EXPECT_EQ(s.incrDist, 0.0f); }, {}},
    {"PSC with no travel distance: 1 um and warning 4", [](CParamZa& s) { s.technique = 25; s.xDistance = 0.0f; },
     [](const CParamZa& s) { EXPECT_EQ(s.xDistance, 1.0f); }, {4}},
    {"SECM potentiometric keeps the substrate in this series",
     [](CParamZa& s) {
         s.technique = 23;
         // 10 um in 1 um steps needs neither a doubling nor a warning, so the case turns on e2On
         // alone.
         s.xDistance = 10.0f;
         s.yDistance = 10.0f;
         s.incrDist = 1.0f;
         s.secmMode = 1;
         s.e2On = 1;
     },
     [](const CParamZa& s) { EXPECT_EQ(s.e2On, 1); }, {}},
    {"OCPT limits in order", [](CParamZa& s) { s.technique = 26; s.highE = -0.5f; s.lowE = 0.5f; },
     [](const CParamZa& s) {
         // The limits were entered the wrong way round, -0.5 as high and 0.5 as low, and must come
         // out exchanged.
         EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(-500, 0.001f));
     },
     {}},
};

void RunNormaliseCase(const NormaliseCase& c)
{
    SCOPED_TRACE(c.name);
    CParamZa set;
    c.arrange(set);
    // The callback reads the set by reference while the edit is still running, which is how a case
    // can tell whether a value was corrected before or after its box appeared. The set is declared
    // before the log so that it outlives it.
    zabtest::BoxLog log([&] { return c.probe != nullptr ? c.probe(set) : std::string(); });
    EXPECT_EQ(EditAsIs(set), 1);
    c.check(set);
    std::vector<std::string> expected;
    for (const int code : c.codes) {
        // at() throws for a code without a text, so a wrong code in the table cannot pass as an
        // empty warning.
        expected.push_back("Warning: " + kWarningTexts.at(code));
    }
    EXPECT_EQ(log.Boxes(), expected);
    // Each warning brings exactly one beep, and a case without warnings must stay silent.
    EXPECT_EQ(log.Beeps(), static_cast<int>(c.codes.size()));
    // Without a probe the callback returns empty strings, which say nothing worth comparing.
    if (c.probe != nullptr) {
        EXPECT_EQ(log.Seen(), c.seen);
    }
    TestDialogs().Reset();
}

TEST(ParamZaNormalise, TheSeriesRulesThroughTheEdit)
{
    for (const NormaliseCase& c : kNormaliseCases) {
        RunNormaliseCase(c);
    }
}

TEST(ParamZaNormalise, TheSweepSampleIntervalOnItsGridOrItsOneTwoFiveBands)
{
    // Below 1 ms the interval goes up to the next value of a 1, 2, 5 series: 0.00015 becomes
    // 0.0002, 0.0003 becomes 0.0005 and 0.0007 becomes 0.001. From there on it goes to whole
    // milliseconds, where 0.0015 gives 1 and 0.0016 gives 2. The tiny values 3e-7 and 4e-7 pass
    // unchanged.
    struct IntervalCase {
        float in;
        float out;
    };
    // 0.0005001 as a float is 0.00050010002, above the band's double bound 0.0005001: it is in
    // (0.0005001, 0.0009999] and becomes 1 mV.
    const IntervalCase cases[] = {
        {0.0007f, 0.001f},  {0.0003f, 0.0005f},           {0.0005001f, 0.001f},
        {0.0015f, OnGrid(1, 0.001f)}, {0.0016f, OnGrid(2, 0.001f)}, {3e-7f, 3e-7f},
        {0.00015f, 0.0002f}, {4e-7f, 4e-7f},
    };
    for (const int technique : {0, 1}) {
        for (const IntervalCase& c : cases) {
            CParamZa set;
            set.technique = technique;
            set.sampleInterval = c.in;
            zabtest::BoxLog log;
            EXPECT_EQ(EditAsIs(set), 1);
            EXPECT_EQ(set.sampleInterval, c.out) << technique << " " << c.in;
            TestDialogs().Reset();
        }
    }
}

TEST(ParamZa, TheWarningBoxesByCode)
{
    // Codes 6 and -1 have no text. They still bring up a box, with nothing after the "Warning: "
    // part.
    for (const int code : {0, 1, 2, 3, 4, 5, 6, -1}) {
        const CParamZa set;
        zabtest::BoxLog log;
        set.ShowParamWarning(code);
        const auto text = kWarningTexts.find(code);
        EXPECT_EQ(log.Boxes(), std::vector<std::string>{"Warning: " + (text == kWarningTexts.end() ? "" : text->second)})
            << code;
        // The one entry says that a single beep had sounded by the time the box appeared, so the
        // beep comes first.
        EXPECT_EQ(log.BeepsBefore(), std::vector<int>{1}) << code;
    }
}

// ---- Robustness.

template <class Visit>
void ForEachFloat(CParamZa& s, Visit visit)
{
    // The members are listed by hand, so a float added to the set must be added here too, or the
    // robustness test will not reach it.
    for (float* member :
         {&s.initE, &s.finalE, &s.highE, &s.lowE, &s.differentialE, &s.scanRate, &s.incrE, &s.initPolarity,
          &s.segments, &s.sweepSegments, &s.sampleIntervalUsed, &s.sampleInterval, &s.sensitivity, &s.sensitivity2,
          &s.quietTime, &s.pulseWidth, &s.pulseWidth2, &s.sampleWidth, &s.runTime, &s.pulsePeriod, &s.amplitude,
          &s.frequency, &s.phase, &s.endCurrentRatio, &s.preelectrolysisE, &s.holdTime, &s.lowFreq, &s.highFreq,
          &s.impParamA, &s.measTime, &s.depositionE, &s.depositionTime, &s.current1, &s.current2, &s.rdeRate,
          &s.probeE, &s.probeEOnValue, &s.substrateE, &s.substrateEOnValue, &s.pulseE, &s.pulseT, &s.delayTime,
          &s.incrDist, &s.incrTime, &s.xDistance, &s.yDistance, &s.maxIncr, &s.withdrawDist, &s.endCurrentLevel,
          &s.currentLimit, &s.currentTolerance}) {
        visit(*member);
    }
    // A braced list in a range loop needs one common pointer type, so only tables of the same size
    // can share it. cycleCounts has five elements instead of six and therefore gets its own loop.
    for (auto* table : {&s.spareFloats, &s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate}) {
        for (float& element : *table) visit(element);
    }
    for (float& element : s.cycleCounts) visit(element);
}

TEST(ParamZaRobustness, HostileValuesInEveryFloatForEveryIdEndEveryEditAndNormalisation)
{
    const float hostile[] = {0.0f, -1.0f, kNaN, kInf, -kInf, 1e30f, -1e30f};
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 rng(81);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            for (const int twoChannel : {0, 1}) {
                CParamZa set;
                std::size_t next = kind;
                // The values are dealt out in turn, starting at kind. The first float gets
                // hostile[kind], the second the next one, and so on around the seven values. Over
                // the seven rounds every visited float therefore meets every hostile value, and
                // neighbouring floats hold different ones.
                ForEachFloat(set, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
                for (std::int32_t* member : {&set.e2On, &set.i2On, &set.e2Scan, &set.e2OffsetScan, &set.scalesDuringRun,
                                             &set.sensIndex, &set.sens2Index, &set.secmMode, &set.secmScanDir}) {
                    *member = word(rng);
                }
                set.technique = technique;
                set.twoChannel = twoChannel;
                // Normalisation and the mappers run on a copy, so the edit below still starts from
                // the raw values. What counts for these direct calls is that they return; nothing
                // is checked about their result.
                CParamZa normalised = set;
                normalised.NormalizeParameters();
                normalised.SensitivityToIndex1();
                normalised.SensitivityToIndex2();
                // DialogOf gives 0 for an id without a dialog. Nothing is scripted then, but the
                // edit must still end with 1.
                if (const int dialog = zabtest::DialogOf(Rows(), set); dialog != 0) {
                    TestDialogs().Script(dialog, HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
                }
                EXPECT_EQ(set.EditParameters(), 1) << technique;
                TestDialogs().Reset();
            }
        }
    }
    // The three techniques with a distance and an increment, given increments that doubling can
    // never make large enough: 0 stays 0, -1 only grows more negative and NaN stays NaN. The
    // infinite Y distance adds a span that no finite step could cover.
    for (const int technique : {23, 25, 34}) {
        for (const float increment : {0.0f, -1.0f, kNaN}) {
            CParamZa set;
            set.technique = technique;
            set.xDistance = 1000.0f;
            set.yDistance = kInf;
            set.incrDist = increment;
            set.NormalizeParameters();
            // 0 and -1 must be kept exactly. For a NaN increment the second half is true from the
            // start, so that case only shows that the call returns.
            EXPECT_TRUE(set.incrDist == increment || std::isnan(increment)) << technique;
        }
    }
}

}  // namespace
