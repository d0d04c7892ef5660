/*
 * Exercises the Za B parameter set, mostly through its edit: which dialog opens for an id and
 * channel switch, what it shows, what returns on OK or cancel, and which corrections and warnings
 * follow. A table of rows gives the dialog ids and the member-to-control pairs, and helpers either
 * script a dialog by hand or accept it with the values the set already held. An accepted edit, or
 * an id without a dialog, goes on to turn sensitivity indices into values and to normalise, and a
 * box log created beforehand records the messages. There is no fixture here, so tests that loop
 * over edits reset the shared dialog record themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/ScanningProbeTemplates.h"
#include "series/ParamZaB.h"
#include "series/SecondGroupBoxes.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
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

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Asks a default-constructed dialog for its id, so the table below follows the dialog classes
// instead of repeating their numbers.
template <class Dialog>
int IdOf()
{
    return Dialog().Id();
}

// ---- The expected routing of series Za B.

const std::string kElectrode2 = "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";
// The sweeps' electrode-2 radio group shows electrode 2 scanning (e2On and e2Scan set).
const std::string kSweepElectrode2 = "e2Mode#201 levelE[1]@522 differentialE@1257 sens2Index@510 channelsSwapped@1063";
// The trailing space matters, because rows append further pairs straight after it. Steps 7 to 12
// have no room in the six-element level arrays and use stepInitE for the potentials and stepFinalE
// for the times: 1094 and 1096 are the boxes where series Wa puts levelE[6] and levelT[6].
const std::string kStepControls =
    "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
    "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
    "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
    "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
    "stepFinalE[5]@1106 ";

// Each row holds the id, the dialog for one channel, the dialog for two channels, the members
// shown by both, and the extra members of the two-channel dialog. An id with a single dialog names
// it twice and leaves the last text empty. After a member name, @ gives its control and # the
// first button of a radio group. The same array can sit on different controls: stepInitE[0] is on
// 1070 for id 27 but on 1094 for ids 29 and 32.
std::vector<Row> ZaBRows()
{
    return {
        {0, IdOf<CCvYiB>(), IdOf<CCvYoB>(),
         "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
         "initPolarity@436 completeCycles@1069 highResADC@1111 auxInputOn@1062",
         kSweepElectrode2},
        {1, IdOf<CLsvYiB>(), IdOf<CLsvYoB>(),
         "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 highResADC@1111 "
         "auxInputOn@1062",
         kSweepElectrode2},
        {4, IdOf<CCaYiB>(), IdOf<CCaYoB>(),
         "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 "
         "sensIndex@321 initPolarity@436 auxInputOn@1062",
         kElectrode2},
        {5, IdOf<CCcZaB>(), IdOf<CCcZaB>(),
         "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321", ""},
        {6, IdOf<CDpvYiB>(), IdOf<CDpvYoB>(),
         "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
         "sensIndex@321",
         kElectrode2},
        {7, IdOf<CNpvYiB>(), IdOf<CNpvYoB>(),
         "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321",
         kElectrode2},
        {8, IdOf<CSwvYiB>(), IdOf<CSwvYoB>(),
         "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kElectrode2},
        {11, IdOf<CItYiB>(), IdOf<CItYoB>(),
         "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062 "
         "externalTrigger@450",
         "e2On@521 i2On@523 levelE[1]@522 sens2Index@510"},
        {12, IdOf<CBeZaB>(), IdOf<CBeZaB>(),
         "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504 sensIndex@321", ""},
        {13, IdOf<CHmvZaB>(), IdOf<CHmvZaB>(),
         "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
         "sensIndex@321",
         ""},
        {15, IdOf<CCpZaB>(), IdOf<CCpZaB>(),
         "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 "
         "sweepSegments@128 sampleInterval@138 currentSwitchMode#201 auxInputOn@1062",
         ""},
        {16, IdOf<CPsaZaB>(), IdOf<CPsaZaB>(),
         "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138", ""},
        {18, IdOf<CDpaZaB>(), IdOf<CDpaZaB>(),
         "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
         "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 "
         "externalTrigger@451",
         ""},
        {19, IdOf<CTpaZaB>(), IdOf<CTpaYoB>(),
         "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
         "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 "
         "externalTrigger@451",
         "e2On@521 e2Scan@538 substrateEOnValue@1416 sens2Index@510"},
        {20, IdOf<CDdpaZaB>(), IdOf<CDdpaZaB>(),
         "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
         "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
         "quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 cleanOpenCircuit[1]@452 "
         "externalTrigger@451",
         ""},
        {21, IdOf<CCpcrZaB>(), IdOf<CCpcrZaB>(),
         "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138", ""},
        {23, IdOf<CSecmZaB>(), IdOf<CSecmZaB>(),
         "probeE@1006 substrateE@1007 e2On@521 sensIndex@321 sens2Index@510 xDistance@1010 yDistance@1011 "
         "incrDist@1013 incrTime@1014 secmLongMove#201 secmMode#1106 quietTime@139 current1@1110 "
         "currentTolerance@1109 maxIncr@1043 returnToOrigin@1059 i2On@523 secmMotorMode#203 highResADC@1111",
         ""},
        {24, IdOf<CPacZaB>(), IdOf<CPacZaB>(),
         "probeE@1006 substrateE@1007 probeEOn@1259 pulseE@1008 pulseT@1260 delayTime@1261 e2On@521 i2On@523 "
         "sensIndex@321 sens2Index@510 endCurrentRatio@477 maxIncr@1043 quietTime@139 withdrawDist@1056 "
         "endCurrentLevel@1061 endCurrentMode#201 secmMotorMode#203 incrTime@1014 approachSpeed#206 highResADC@1111",
         ""},
        {25, IdOf<CPxcZaB>(), IdOf<CPxcZaB>(),
         "probeE@1006 substrateE@1007 probeEOn@1259 pulseE@1008 pulseT@1260 delayTime@1261 e2On@521 i2On@523 "
         "sensIndex@321 sens2Index@510 xDistance@1033 incrDist@1013 incrTime@1014 quietTime@139 "
         "endCurrentLevel@1061 currentLimit@1062 secmScanDir#201 endCurrentMode#204 secmMode#1106 "
         "secmMotorMode#206 current1@1110 currentTolerance@1109 maxIncr@1043 highResADC@1111",
         ""},
        {26, IdOf<COcptKia>(), IdOf<COcptKia>(), "runTime@158 sampleInterval@138 highE@149 lowE@150", ""},
        {27, IdOf<CSsf>(), IdOf<CSsf>(),
         "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 "
         "stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 "
         "stepFinalE[4]@1087 stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 "
         "stepRate[4]@355 stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 "
         "levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 "
         "levelT[4]@1089 levelT[5]@1093 initE@134 sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321",
         ""},
        {29, IdOf<CStepZaB>(), IdOf<CStepZaB>(),
         kStepControls + "initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321", ""},
        {32, IdOf<CCpcsZaB>(), IdOf<CCpcsZaB>(), kStepControls + "segments@128 sampleInterval@1095 highE@149 lowE@150",
         ""},
        {34, IdOf<CSpcZaB>(), IdOf<CSpcZaB>(),
         "probeE@1006 probeEOnValue@539 substrateE@1007 substrateEOnValue@1009 e2On@521 sensIndex@321 "
         "sens2Index@510 xDistance@1010 yDistance@1011 incrDist@1013 levelT[0]@524 levelT[1]@525 secmLongMove#201 "
         "returnToOrigin@1059 secmMotorMode#203",
         ""},
    };
}

// Built on the first call and kept until the program ends, so references to its rows stay valid.
// As that first call comes from a test, the namespace-level strings it joins are already
// initialised.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = ZaBRows();
    return rows;
}

// Binds this series' table to the shared helper, which accepts the dialog for the set's technique
// and channel switch without changing a control. An id without a dialog passes through as well and
// returns 1.
int EditAsIs(CParamZaB& set)
{
    return zabtest::EditAsIs(Rows(), set);
}

// Every member a row names, with a value of its own; none of them trips a correction made before
// a dialog (an interval of 10 ms keeps the auxiliary channel, the stripping current is positive).
std::map<std::string, seriestest::Shown> FillZaB(CParamZaB& s)
{
    using K = seriestest::Shown::Kind;
    // The general fill goes first and the lines below refine it for this series, so their order
    // counts: a later entry for a name replaces the earlier one.
    auto shown = seriestest::FillDistinct(s);
    zabtest::FillProbe(s, shown);
    zabtest::Real(shown, "sampleInterval", s.sampleInterval, 0.01f, "0.01");
    zabtest::Real(shown, "differentialE", s.differentialE, 0.05f, "0.05");
    zabtest::Real(shown, "current1", s.current1, 2e-4f, "0.0002");
    zabtest::Real(shown, "current2", s.current2, -3e-4f, "-0.0003");
    zabtest::Word(shown, "highResADC", s.highResADC, 1);
    zabtest::Word(shown, "auxInputOn", s.auxInputOn, 1);
    zabtest::Word(shown, "currentSwitchMode", s.currentSwitchMode, 1, K::Selection);
    zabtest::Word(shown, "secmMotorMode", s.secmMotorMode, 2, K::Selection);
    zabtest::Word(shown, "approachSpeed", s.approachSpeed, 1, K::Selection);
    zabtest::Word(shown, "cleanOpenCircuit[0]", s.cleanOpenCircuit[0], 1);
    zabtest::Word(shown, "cleanOpenCircuit[1]", s.cleanOpenCircuit[1], 1);
    zabtest::Word(shown, "secmMode", s.secmMode, 1, K::Selection);
    // Not a member of the set but the position of the electrode-2 radio group, which stands for
    // several flags together.
    shown["e2Mode"] = {K::Selection, "", 2};
    // Only the position is adjusted, the kind stays as filled above. The stored count is one more
    // than the zero-based entry, so 3 scales show entry 2 and choosing entry 0 gives 1.
    shown["scalesDuringRun"].position = 1;  // 2 scales: the combo's second entry
    return shown;
}

// ---- Routing.

TEST(ParamZaBEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    // This works only because the fill avoids the corrections made before a dialog opens. Those
    // survive a cancel and would break the comparison of the whole set.
    zabtest::ExpectRowsShowTheSetAndCancelKeepsIt<CParamZaB>(Rows(), &FillZaB);
}

// Which ids have a case, read from the series-by-technique matrix: one dialog (1) or a one- and a
// two-channel dialog (2); every other id has none and is reported.
int MatrixEntry(int technique)
{
    // Written out separately from the rows, so that the table and this list check each other. A
    // new dialog needs an entry in both.
    switch (technique) {
    case 0: case 1: case 4: case 6: case 7: case 8: case 11: case 19:
        return 2;
    case 5: case 12: case 13: case 15: case 16: case 18: case 20: case 21: case 23: case 24: case 25: case 26:
    case 27: case 29: case 32: case 34:
        return 1;
    default:
        return 0;
    }
}

TEST(ParamZaBEdit, TheMatrixForEveryIdAndChannelSwitchWithTheInvalidTechniqueBox)
{
    for (int technique = -2; technique <= 46; ++technique) {
        // Collects the four edits of one id in order. The first runs with the channel switch at 0,
        // the others with 1, 5 and -1, since any nonzero value must count as two channels.
        std::vector<int> opened;
        // Lives across all four edits, which is why four boxes are expected for an id without a
        // dialog.
        zabtest::BoxLog log;
        for (const int twoChannel : {0, 1, 5, -1}) {
            TestDialogs().Reset();
            CParamZaB set;
            set.technique = technique;
            set.twoChannel = twoChannel;
            // Index 13 lies beyond the ten decades and still has a value, 1e-9, for every id tried
            // here. Index 9 is the last decade, 1e-12.
            set.sensIndex = 13;
            set.sens2Index = 9;
            set.sampleInterval = 0.01f;
            set.xDistance = 1.0f;  // no travel warning: the boxes are the invalid-technique box alone
            // Shows that the normaliser ran, with or without a dialog: 9.95 tenths of a second
            // become 10.
            set.quietTime = 0.995f;
            EXPECT_EQ(EditAsIs(set), 1) << technique;
            for (const auto& run : TestDialogs().Runs()) {
                opened.push_back(run.dialogId);
            }
            EXPECT_EQ(set.sensitivity, 1e-9f) << technique;
            EXPECT_EQ(set.sensitivity2, 1e-12f) << technique;
            EXPECT_EQ(set.quietTime, 1.0f) << technique;
        }
        const int entry = MatrixEntry(technique);
        if (entry == 0) {
            EXPECT_TRUE(opened.empty()) << technique;
            const std::string box = std::string(plat::kExchangeCaption) + ": " +
                                    series::second::InvalidTechniqueText(technique);
            EXPECT_EQ(log.Boxes(), std::vector<std::string>(4, box)) << technique;
            // Checks the start of the box as literal text. The comparison above takes its text
            // from the production function, so a changed wording there would go unnoticed without
            // this one.
            EXPECT_EQ(log.Boxes()[0].find(std::string(plat::kExchangeCaption) + ": Invalid technique ID = " +
                                          std::to_string(technique) + ".\n\n"),
                      0u);
            // Unlike the warning boxes, which follow a beep, this one comes up silently.
            EXPECT_EQ(log.Beeps(), 0);
            continue;
        }
        EXPECT_TRUE(log.Boxes().empty()) << technique;
        // Fatal, because the lines below index the first run and slice off the rest.
        ASSERT_EQ(opened.size(), 4u) << technique;
        // The result is dereferenced directly, so each id with a matrix entry must also have a
        // row.
        const Row& row = *std::find_if(Rows().begin(), Rows().end(), [&](const Row& r) { return r.technique == technique; });
        EXPECT_EQ(opened[0], row.oneChannel) << technique;
        const int variant = entry == 2 ? row.twoChannels : row.oneChannel;
        // An id with one dialog must open it for every switch value. With two dialogs the last
        // three runs must all be the two-channel one.
        EXPECT_EQ(std::vector<int>(opened.begin() + 1, opened.end()), std::vector<int>(3, variant)) << technique;
        if (entry == 2) {
            EXPECT_NE(row.oneChannel, row.twoChannels) << technique;
        }
    }
}

TEST(ParamZaBEdit, OneChannelDialogsLeaveTheSecondChannelAsTheCallerPutIt)
{
    for (const int technique : {0, 1, 4, 6, 7, 8, 11, 19}) {
        CParamZaB set;
        set.technique = technique;
        // Values that a check box would not return, so any write to the second channel during the
        // edit becomes visible.
        set.e2On = 7;
        set.i2On = 8;
        set.e2Scan = 9;
        set.levelE[1] = 0.4f;
        set.substrateEOnValue = 0.3f;
        // Outside the index table, so the conversion must leave sensitivity2 at 0.25.
        set.sens2Index = 30;
        set.sensitivity2 = 0.25f;
        set.sampleInterval = 0.01f;
        zabtest::BoxLog log;
        EXPECT_EQ(EditAsIs(set), 1) << technique;
        EXPECT_EQ(set.e2On, 7);
        EXPECT_EQ(set.i2On, 8);
        EXPECT_EQ(set.e2Scan, 9);
        EXPECT_EQ(set.levelE[1], 0.4f);  // the levels are not rounded in this series
        EXPECT_EQ(set.substrateEOnValue, 0.3f);
        EXPECT_EQ(set.sens2Index, 30);
        EXPECT_EQ(set.sensitivity2, 0.25f);  // index outside the table
    }
}

TEST(ParamZaBEdit, TheTwoChannelSweepReturnsItsElectrodeGroupAndSecondChannel)
{
    CParamZaB set;
    set.twoChannel = 1;
    set.scanRate = 0.2f;
    // Both range lists come up at the default entry 4. Button 204 is the offset scan, 1257 takes
    // its offset, and the second range is moved to entry 9, so that afterwards the two channels
    // hold different values.
    TestDialogs().Script(IdOf<CCvYoB>(), HeadlessDialogScript()
                                             .ExpectSelection(321, 4)
                                             .ExpectSelection(510, 4)
                                             .Click(204)  // "Diff Scan"
                                             .SetText(1257, "0.05")
                                             .Choose(510, 9)
                                             .SetText(128, "5")
                                             .PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    // The radio choice is spread over three flags: choosing the offset scan must clear the other
    // two as well as set its own.
    EXPECT_EQ(set.e2On, 0);
    EXPECT_EQ(set.e2Scan, 0);
    EXPECT_EQ(set.e2OffsetScan, 1);
    EXPECT_EQ(set.differentialE, 0.05f);
    EXPECT_EQ(set.sens2Index, 9);
    EXPECT_EQ(set.sensitivity2, 1e-12f);
    EXPECT_EQ(set.sweepSegments, 5.0f);
    // Control 128 belongs to sweepSegments. The typed count must also arrive in segments.
    EXPECT_EQ(set.segments, 5.0f);
    EXPECT_TRUE(log.Boxes().empty());
}

TEST(ParamZaBEdit, TheTwoChannelTriplePulseDialogIsToldTheDecadeList)
{
    CParamZaB set;
    set.technique = 19;
    set.twoChannel = 1;
    set.sensIndex = 9;
    set.sweepSegments = 10.0f;  // within the dialog's ranges, so that OK is taken
    set.levelT = {1.0f, 1.0f, 1.0f, 100.0f, 100.0f, 100.0f};
    TestDialogs().Script(IdOf<CTpaYoB>(), HeadlessDialogScript()
                                              .Run([](plat::Dialog& d) {
                                                  // Ten entries, one for each decade, so index 9 is
                                                  // the last and becomes 1e-12 after OK. A shorter
                                                  // list could not show that selection.
                                                  EXPECT_EQ(d.ItemCount(321), 10);
                                                  EXPECT_EQ(d.ItemCount(510), 10);
                                                  EXPECT_EQ(d.Selection(321), 9);
                                              })
                                              .Click(521)
                                              .SetText(1416, "0.35")
                                              .PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.e2On, 1);
    EXPECT_EQ(set.substrateEOnValue, 0.35f);
    EXPECT_EQ(set.sensitivity, 1e-12f);
}

// ---- Corrections made before a dialog, and the after-OK fix-ups.

struct BeforeCase {
    const char* name;
    int technique;
    float interval;
    bool cancel;
    // The expected state of the auxiliary channel, checked twice: in the open dialog and in the
    // set once the edit has returned.
    int auxAfter;
};

TEST(ParamZaBEdit, TheAuxiliaryChannelIsClearedBeforeTheDialogAndStaysClearedAfterCancel)
{
    // The comparison is strict: 4 ms clears the channel, while 0.004999 s, the bound itself, keeps
    // it. Chronopotentiometry has a bound ten times smaller, so 0.49995 ms still falls below it
    // and 1 ms does not. CV keeps the channel even at 0.4 ms.
    const BeforeCase cases[] = {
        {"CA 4 ms cancelled", 4, 0.004f, true, 0},
        {"CA 5 ms cancelled", 4, 0.005f, true, 1},
        {"CA at the bound itself", 4, 0.004999f, true, 1},
        {"IT 4 ms cancelled", 11, 0.004f, true, 0},
        {"IT 5 ms accepted", 11, 0.005f, false, 1},
        {"CP 0.4 ms cancelled", 15, 0.0004f, true, 0},
        {"CP 0.4 ms accepted", 15, 0.0004f, false, 0},
        {"CP 1 ms accepted", 15, 0.001f, false, 1},
        {"CP 0.49995 ms, below the bound before the dialog", 15, 0.00049995f, true, 0},
        {"CV has no such bound", 0, 0.0004f, true, 1},
    };
    for (const BeforeCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int twoChannel : {0, 1}) {
            CParamZaB set;
            set.technique = c.technique;
            set.twoChannel = twoChannel;
            set.sampleInterval = c.interval;
            set.auxInputOn = 1;
            // The id depends on the channel switch, so it is looked up after all fields are set.
            // For id 15 both switch values lead to the same dialog.
            const int dialog = zabtest::DialogOf(Rows(), set);
            // The box is read before anything closes the dialog, which proves that the correction
            // came first. Ending with 2 cancels and ending with -1 accepts.
            TestDialogs().Script(dialog, HeadlessDialogScript()
                                             .ExpectCheck(1062, c.auxAfter)
                                             .Run([&](plat::Dialog& d) { d.EndDialog(c.cancel ? 2 : -1); }));
            zabtest::BoxLog log;
            EXPECT_EQ(set.EditParameters(), c.cancel ? 0 : 1);
            EXPECT_EQ(set.auxInputOn, c.auxAfter);
            TestDialogs().Reset();
        }
    }
}

TEST(ParamZaBEdit, AfterOkTheBoundsAreTheReturnedIntervalsOwn)
{
    struct AfterCase {
        int technique;
        const char* typed;
        int auxAfter;
    };
    // Chronopotentiometry checks 0.0004999 after its dialog, not the 0.00049999 of before it.
    const AfterCase cases[] = {
        {4, "0.004", 0}, {4, "0.005", 1}, {11, "0.004", 0}, {15, "0.00049995", 1}, {15, "0.00049", 0},
    };
    for (const AfterCase& c : cases) {
        CParamZaB set;
        set.technique = c.technique;
        // 10 ms passes the check made before the dialog, so a cleared channel can only come from
        // the interval typed into it.
        set.sampleInterval = 0.01f;
        set.auxInputOn = 1;
        TestDialogs().Script(zabtest::DialogOf(Rows(), set), HeadlessDialogScript().SetText(138, c.typed).PressOk());
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1) << c.technique << " " << c.typed;
        EXPECT_EQ(set.auxInputOn, c.auxAfter) << c.technique << " " << c.typed;
        TestDialogs().Reset();
    }
}

TEST(ParamZaBEdit, TheStrippingCurrentIsMadePositiveBeforeItsDialogEvenWhenCancelled)
{
    CParamZaB set;
    set.technique = 16;
    set.current1 = -2e-5f;
    // The sign is already gone when the dialog opens. The control writes the exponent with three
    // digits, so the expected text is 2e-005 and not 2e-05.
    TestDialogs().Script(IdOf<CPsaZaB>(), HeadlessDialogScript().ExpectText(458, "2e-005").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    // The edit returned 0, yet the new sign stays: a cancel does not undo this correction.
    EXPECT_EQ(set.current1, 2e-5f);
}

TEST(ParamZaBEdit, TheItIntervalGoesToBothIntervalFieldsAndWithinATenthOfTheRun)
{
    CParamZaB set;
    set.technique = 11;
    // A start value unlike the typed one, so that the copy made after the dialog can be seen.
    set.sampleIntervalUsed = 7.0f;
    set.runTime = 0.5f;
    set.scalesDuringRun = 3;
    TestDialogs().Script(IdOf<CItYiB>(), HeadlessDialogScript()
                                             .ExpectSelection(377, 2)
                                             .SetText(138, "0.1")
                                             .Choose(377, 0)
                                             .Click(450)
                                             .PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sampleIntervalUsed, 0.1f);  // the returned interval, before normalisation
    EXPECT_EQ(set.runTime, OnGrid(500, 0.001f));
    // A tenth of the 0.5 s run is 0.05 s, and the typed 0.1 s is cut to that. The expectation
    // repeats the division in double and the narrowing to float because the match is exact. The
    // next check gives the same result as a plain number.
    EXPECT_EQ(set.sampleInterval, static_cast<float>(static_cast<double>(OnGrid(500, 0.001f)) / 10.0));
    EXPECT_FLOAT_EQ(set.sampleInterval, 0.05f);
    EXPECT_EQ(set.scalesDuringRun, 1);
    EXPECT_EQ(set.externalTrigger, 1);
}

TEST(ParamZaBEdit, NewPatternIsReadBackFromTheButtonThatEndedTheDialog)
{
    struct PatternCase {
        int button;
        int newPattern;
    };
    // Both buttons close the dialog as accepted, and only the flag tells them apart.
    for (const PatternCase c : {PatternCase{kIdcCreateNewPattern, 1}, PatternCase{plat::kIdOk, 0}}) {
        CParamZaB set;
        set.technique = 34;
        // Starts at the opposite of the expected value, so a flag that the edit never wrote would
        // fail in both cases.
        set.newPattern = 1 - c.newPattern;  // never shown to the dialog
        set.xDistance = 100.0f;
        set.yDistance = 100.0f;
        set.incrDist = 1.0f;
        TestDialogs().Script(IdOf<CSpcZaB>(), HeadlessDialogScript().SetText(1010, "200").Click(c.button));
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.newPattern, c.newPattern);
        EXPECT_EQ(set.xDistance, 200.0f);  // every other field comes back as on OK
        TestDialogs().Reset();
    }
}

// Both numbers are cut and not rounded: 2.7 shows 2 and 3.5 shows 3. After OK the set holds the
// shown whole numbers, so the fractions are lost even if nobody touched the controls.
TEST(ParamZaBEdit, TheModulationFrequencyAndCyclesShowTheirWholeNumbers)
{
    CParamZaB set;
    set.technique = 13;
    set.frequency = 2.7f;
    set.segments = 3.5f;
    TestDialogs().Script(IdOf<CHmvZaB>(), HeadlessDialogScript().ExpectText(157, "2").ExpectText(465, "3").PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.frequency, 2.0f);
    EXPECT_EQ(set.segments, 3.0f);
}

TEST(ParamZaBEdit, TheApproachSpeedStartsNormalAndComesBack)
{
    CParamZaB set;
    EXPECT_EQ(set.approachSpeed, 0);
    set.technique = 24;
    set.endCurrentRatio = 10.0f;
    set.delayTime = 0.5f;
    set.incrTime = 0.01f;
    // Takes the second button of the group that starts at 206 from the dialog's own template, so
    // the test does not depend on the buttons being numbered in a row.
    const auto fast = plat::RadioGroupIds(CPacZaB().Template(), 206).at(1);
    TestDialogs().Script(IdOf<CPacZaB>(), HeadlessDialogScript().ExpectCheck(fast, 0).Click(fast).PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.approachSpeed, 1);
}

// ---- Sensitivity.

TEST(ParamZaB, DefaultsAndAFreshSetTurning1e6Into1e7)
{
    const CParamZaB fresh;
    EXPECT_EQ(fresh.modelNumber, ModelCatalog::kParamSetModelYa);
    // Index 4 and 1e-6 do not belong together: in this series index 4 means 1e-7. The mismatch
    // stands until the first accepted edit converts the index, which is what the second half of
    // this test relies on.
    EXPECT_EQ(fresh.sensIndex, 4);
    EXPECT_EQ(fresh.sensitivity, 1e-6f);
    EXPECT_EQ(fresh.scalesDuringRun, 3);
    EXPECT_EQ(fresh.sampleWidth, 0.0167f);
    EXPECT_EQ(fresh.maxIncr, 0.5f);
    EXPECT_EQ(fresh.withdrawDist, 50.0f);
    EXPECT_EQ(fresh.currentTolerance, 5.0f);
    EXPECT_EQ(fresh.levelT[5], 100.0f);
    EXPECT_EQ(fresh.cycleCounts, (std::array<float, 5>{10.0f, 5.0f, 2.0f, 1.0f, 1.0f}));
    // Nothing is changed in the dialog. OK alone makes the index win over the stored value, on
    // both channels.
    CParamZaB set;
    TestDialogs().Script(IdOf<CCvYiB>(), HeadlessDialogScript().PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 1e-7f);
    EXPECT_EQ(set.sensitivity2, 1e-7f);
}

TEST(ParamZaB, ChronocoulometryIndicesAndTheChargeShortCut)
{
    struct IndexCase {
        int index;
        float value;
    };
    // The list has 14 entries: the ten decades, then the charge ranges 1e-6 to 1e-9 at 10 to 13.
    // Index 14 is one past the end, so the value set beforehand, 0.5, must survive.
    for (const IndexCase c : {IndexCase{10, 1e-6f}, IndexCase{12, 1e-8f}, IndexCase{13, 1e-9f}, IndexCase{14, 0.5f}}) {
        CParamZaB set;
        set.technique = 5;
        set.sensitivity = 0.5f;
        set.sensIndex = c.index;
        TestDialogs().Script(IdOf<CCcZaB>(), HeadlessDialogScript()
                                                 .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 14); })
                                                 .Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, c.value) << c.index;
        if (c.index < 14) {
            // For chronocoulometry the mapper takes the index as given and rewrites the value from
            // it, the reverse of its usual direction.
            set.SensitivityToIndex1();  // a charge index stays, with its value
            EXPECT_EQ(set.sensIndex, c.index);
            EXPECT_EQ(set.sensitivity, c.value) << c.index;
        }
        TestDialogs().Reset();
    }
    // Chosen in the dialog: the charge range 1e-8 C/V stays as it is under the mapper.
    CParamZaB set;
    set.technique = 5;
    TestDialogs().Script(IdOf<CCcZaB>(), HeadlessDialogScript().Choose(321, 12).PressOk());
    zabtest::BoxLog log;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 1e-8f);
    // A value that the ladder would send to index 0. The charge index 12 wins and puts 1e-8 back.
    set.sensitivity = 0.3f;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 12);
    EXPECT_EQ(set.sensitivity, 1e-8f);
    // Another technique with the same index walks the ladder: 1e-8 is index 5.
    set.technique = 4;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 5);
    EXPECT_EQ(set.sensitivity, 1e-8f);
}

// The position in the list is the sensitivity index, on both channels.
constexpr std::array<float, 10> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f,  1e-7f,
                                            1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

TEST(ParamZaBMappers, EveryRungRoundTripsOnBothChannels)
{
    for (std::size_t i = 0; i < kDecades.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // The second channel runs through the decades backwards, so the two channels never hold
        // the same index and a mix-up between them would fail.
        const auto other = static_cast<std::int32_t>(kDecades.size() - 1 - i);
        CParamZaB set;
        set.technique = 30;  // no dialog: index -> value and the normaliser only
        set.sensIndex = index;
        set.sens2Index = other;
        // Id 30 raises the invalid-technique box, which this log takes in.
        zabtest::BoxLog log;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, kDecades[i]);
        EXPECT_EQ(set.sensitivity2, kDecades[kDecades.size() - 1 - i]);
        // An index that no rung has, so the mappers must write the right one and cannot pass by
        // leaving it alone.
        set.sensIndex = -5;
        set.sens2Index = -5;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sens2Index, other);
        EXPECT_EQ(set.sensitivity, kDecades[i]);
        EXPECT_EQ(set.sensitivity2, kDecades[kDecades.size() - 1 - i]);
    }
}

TEST(ParamZaBMappers, ValuesGoToTheNearestDecadeAndNothingBelowTheLast)
{
    struct MapCase {
        float value;
        std::int32_t index;
        float mapped;
    };
    // A decade takes values from about half of itself upwards: 5.0005e-4 still goes down to 1e-4
    // and 5.002e-4 goes up to 1e-3. Anything larger, infinity included, ends on the top rung. The
    // last decade starts the same way, so 5.1e-13 becomes 1e-12, while 5e-13, zero and negative
    // values match nothing and keep both index and value.
    const MapCase cases[] = {
        {3e-4f, 1, 1e-4f},   {6e-4f, 0, 1e-3f},       {5.0005e-4f, 1, 1e-4f}, {5.002e-4f, 0, 1e-3f},
        {1e30f, 0, 1e-3f},   {kInf, 0, 1e-3f},        {5.1e-13f, 9, 1e-12f}, {5e-13f, 4, 5e-13f},
        {0.0f, 4, 0.0f},     {-1e-3f, 4, -1e-3f},
    };
    for (const MapCase& c : cases) {
        // Chronocoulometry with a charge index pins channel 1 at index 11 and 1e-7 whatever the
        // value was. Channel 2 has no such exception and walks the ladder.
        for (const bool second : {false, true}) {
            CParamZaB set;
            set.technique = 5;
            set.sensIndex = 11;  // a charge index: chronocoulometry keeps it on channel 1
            set.sens2Index = 4;
            float& value = second ? set.sensitivity2 : set.sensitivity;
            value = c.value;
            second ? set.SensitivityToIndex2() : set.SensitivityToIndex1();
            if (second) {
                EXPECT_EQ(set.sens2Index, c.index) << c.value;
                EXPECT_EQ(value, c.mapped) << c.value;
            } else {
                EXPECT_EQ(set.sensIndex, 11) << c.value;
                EXPECT_EQ(value, 1e-7f) << c.value;
            }
        }
        // The same values on channel 1 under another technique, where the ladder applies. The
        // default index 4 is what the unmatched values must keep.
        CParamZaB set;
        set.technique = 4;
        set.sensitivity = c.value;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        EXPECT_EQ(set.sensitivity, c.mapped) << c.value;
    }
    CParamZaB set;
    // NaN fails every ordered comparison, so no rung takes it. It needs isnan below because it
    // does not equal itself.
    set.sensitivity = kNaN;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_TRUE(std::isnan(set.sensitivity));
}

// ---- Normalisation, through the edit with the dialog's values as the set held them.

std::string Text(float value)
{
    // Default stream formatting drops trailing zeros, so 20.0 reads as 20 in the expected probe
    // texts.
    std::ostringstream out;
    out << value;
    return out.str();
}

// One rule of the normaliser: arrange changes a fresh set, the edit runs, and check looks at the
// result. These are plain function pointers, so the lambdas in the table cannot capture. The two
// last members have defaults, which lets an entry stop after its codes.
struct NormaliseCase {
    const char* name;
    void (*arrange)(CParamZaB&);
    void (*check)(const CParamZaB&);
    std::vector<int> codes;  // the warnings, in order
    // What the set held when each box came up (the member a rule corrects), if the case asks.
    std::string (*probe)(const CParamZaB&) = nullptr;
    // The probe's answers in order, one for each box. They are compared whole, without the filter
    // used for the warnings, so a case with a probe must raise no other box.
    std::vector<std::string> seen = {};
};

// An entry that sets no technique runs as CV, the default. For the sweep rules two channels means
// that e2On, e2Scan or e2OffsetScan is set. The switch twoChannel only picks the dialog, so the
// case with that switch alone keeps its 25 V/s. The probes show when a correction happens relative
// to its box: the cut scan rate is already 20 when warning 1 appears.
const NormaliseCase kNormaliseCases[] = {
    {"potentials but not the levels, and the quiet time",
     [](CParamZaB& s) {
         // The potentials go to whole millivolts, 123.4 becoming 123, while levelE passes through
         // with its fractions. The quiet time goes to tenths of a second: 20.95 becomes 21.
         s.technique = 18;
         s.initE = 0.1234f;
         s.levelE = {0.1234f, -0.1236f, 0.0005f, -0.0005f, 2.0f, -2.0f};
         s.quietTime = 2.095f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.initE, OnGrid(123, 0.001f));
         EXPECT_EQ(s.levelE, (std::array<float, 6>{0.1234f, -0.1236f, 0.0005f, -0.0005f, 2.0f, -2.0f}));
         EXPECT_EQ(s.quietTime, OnGrid(21, 0.1f));
     },
     {}},
    {"CV two-channel at 25 V/s: cut to 20, then warning 1",
     [](CParamZaB& s) { s.e2On = 1; s.scanRate = 25.0f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.scanRate, 20.0f); }, {1},
     [](const CParamZaB& s) { return Text(s.scanRate); }, {"20"}},
    {"LSV scanning at an offset at 25 V/s", [](CParamZaB& s) { s.technique = 1; s.e2OffsetScan = 1; s.scanRate = 25.0f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.scanRate, 20.0f); }, {1}},
    {"CV one-channel at 25 V/s: no change", [](CParamZaB& s) { s.twoChannel = 1; s.scanRate = 25.0f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.scanRate, 25.0f); }, {}},
    {"CV two-channel at exactly 20 V/s", [](CParamZaB& s) { s.e2Scan = 1; s.scanRate = 20.0f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.scanRate, 20.0f); }, {}},
    {"CV two-channel with the auxiliary channel: it goes off, then warning 9",
     [](CParamZaB& s) { s.e2Scan = 1; s.auxInputOn = 1; },
     [](const CParamZaB& s) { EXPECT_EQ(s.auxInputOn, 0); }, {9},
     [](const CParamZaB& s) { return std::to_string(s.auxInputOn); }, {"0"}},
    {"LSV one-channel keeps the auxiliary channel", [](CParamZaB& s) { s.technique = 1; s.auxInputOn = 1; },
     [](const CParamZaB& s) { EXPECT_EQ(s.auxInputOn, 1); }, {}},
    {"CV at 25 V/s on two channels with the auxiliary channel: warnings 1 then 9",
     [](CParamZaB& s) { s.e2On = 1; s.scanRate = 25.0f; s.auxInputOn = 1; },
     [](const CParamZaB& s) {
         // The two corrections are independent, and both are made in the same pass.
         EXPECT_EQ(s.scanRate, 20.0f);
         EXPECT_EQ(s.auxInputOn, 0);
     },
     {1, 9}},
    {"CA pulse width 0.00337 s", [](CParamZaB& s) { s.technique = 4; s.pulseWidth = 0.00337f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.pulseWidth, OnGrid(6, 0.0005f)); }, {}},
    {"CA pulse width 1.237 s", [](CParamZaB& s) { s.technique = 4; s.pulseWidth = 1.237f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.pulseWidth, OnGrid(123, 0.01f)); }, {}},
    {"CC pulse width 123.7 s", [](CParamZaB& s) { s.technique = 5; s.pulseWidth = 123.7f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.pulseWidth, 123.0f); }, {}},
    {"CC pulse width 0.25 s stays", [](CParamZaB& s) { s.technique = 5; s.pulseWidth = 0.25f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.pulseWidth, 0.25f); }, {}},
    {"DPV 0.05 s in 0.08 s: the width halves the period, the sampling width its third",
     [](CParamZaB& s) {
         // Half of the 80 ms period is 40 ms, so the 50 ms width is cut to 40 ms. The 70 ms
         // sampling width no longer fits in it and becomes a third of the new width, about 13.3
         // ms. The third must be taken from the width after its cut.
         s.technique = 6;
         s.pulseWidth = 0.05f;
         s.pulsePeriod = 0.08f;
         s.sampleWidth = 0.07f;
     },
     [](const CParamZaB& s) {
         const float width = static_cast<float>(static_cast<double>(OnGrid(80, 0.001f)) / 2.0);
         EXPECT_EQ(s.pulseWidth, width);
         EXPECT_EQ(s.sampleWidth, static_cast<float>(static_cast<double>(width) / 3.0));
         EXPECT_EQ(s.pulsePeriod, OnGrid(80, 0.001f));
     },
     {}},
    {"NPV 1 ms in 2 ms: a third of the width, the period raised",
     [](CParamZaB& s) {
         // The width is exactly half the period and stays at 1 ms. The sampling width is raised
         // from 0.1 ms to a third of the width. Then the period must hold both plus 2.5 ms, so it
         // grows from 2 ms to about 3.83 ms.
         s.technique = 7;
         s.pulseWidth = 0.001f;
         s.pulsePeriod = 0.002f;
         s.sampleWidth = 0.0001f;
     },
     [](const CParamZaB& s) {
         const double width = static_cast<double>(OnGrid(1, 0.001f));
         const float third = static_cast<float>(width / 3.0);
         EXPECT_EQ(s.pulseWidth, OnGrid(1, 0.001f));
         EXPECT_EQ(s.sampleWidth, third);
         EXPECT_EQ(s.pulsePeriod,
                   static_cast<float>(width + static_cast<double>(third) + static_cast<double>(0.0025f)));
     },
     {}},
    {"DPV 1 ms in 1 ms: the width halves, the sampling width at most the width less 0.5 ms",
     [](CParamZaB& s) {
         // The width is cut to half the period, 0.5 ms. The period is then raised to the sum of
         // both widths and 2.5 ms, about 3 ms, and the width is not worked out again from the
         // longer period.
         s.technique = 6;
         s.pulseWidth = 0.001f;
         s.pulsePeriod = 0.001f;
     },
     [](const CParamZaB& s) {
         const double width = static_cast<double>(OnGrid(1, 0.001f)) / 2.0;
         // 0.5 ms less 0.5 ms leaves just the rounding difference between the float width and the
         // double constant, a sampling width of almost nothing. The casts must follow this order
         // to give the same remainder.
         const float sample = static_cast<float>(static_cast<double>(static_cast<float>(width)) - 0.0005);
         EXPECT_EQ(s.pulseWidth, static_cast<float>(width));
         EXPECT_EQ(s.sampleWidth, sample);
         EXPECT_LT(s.sampleWidth, s.pulseWidth / 3.0f);
         EXPECT_EQ(s.pulsePeriod, static_cast<float>(static_cast<double>(s.pulseWidth) +
                                                      static_cast<double>(sample) + static_cast<double>(0.0025f)));
     },
     {}},
    {"SWV grids: the second width too",
     [](CParamZaB& s) {
         // The increment and the second width are cut, 4.9 to 4 and 250.9 to 250 mV and ms, while
         // the period of 99.95 ms goes up to 100.
         s.technique = 8;
         s.incrE = 0.0049f;
         s.pulseWidth2 = 0.2509f;
         s.pulsePeriod = 0.09995f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.incrE, OnGrid(4, 0.001f));
         EXPECT_EQ(s.pulseWidth2, OnGrid(250, 0.001f));
         EXPECT_EQ(s.pulsePeriod, OnGrid(100, 0.001f));
     },
     {}},
    {"BE on the 10 ms near-half grid and whole seconds",
     [](CParamZaB& s) {
         // Exact halves go down: 2.5 steps of 10 ms become 2, and 10.5 s becomes 10 s.
         s.technique = 12;
         s.sampleInterval = 0.025f;
         s.holdTime = 10.5f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.01f));
         EXPECT_EQ(s.holdTime, 10.0f);
     },
     {}},
    {"BE 0.026 s and 10.51 s",
     [](CParamZaB& s) {
         // The counterpart just above the half: 2.6 steps become 3, and 10.51 s becomes 11 s.
         s.technique = 12;
         s.sampleInterval = 0.026f;
         s.holdTime = 10.51f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.sampleInterval, OnGrid(3, 0.01f));
         EXPECT_EQ(s.holdTime, 11.0f);
     },
     {}},
    {"HMV: the amplitude at most the rotation rate",
     [](CParamZaB& s) {
         // The amplitude of 500 is cut to the rotation rate of 100. The increment of 2.6 mV is cut
         // to 2 and not rounded.
         s.technique = 13;
         s.frequency = 2.0f;
         s.segments = 3.0f;
         s.rdeRate = 100.0f;
         s.amplitude = 500.0f;
         s.incrE = 0.0026f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.amplitude, 100.0f);
         EXPECT_EQ(s.incrE, OnGrid(2, 0.001f));
     },
     {}},
    {"CP limits in order", [](CParamZaB& s) { s.technique = 15; s.highE = -0.5f; s.lowE = 0.5f; s.sampleInterval = 0.01f; },
     [](const CParamZaB& s) {
         // The limits were given the wrong way round and come back exchanged, not clamped.
         EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(-500, 0.001f));
     },
     {}},
    {"TPA increment 0.0004 V: 0, the window's polarity kept",
     [](CParamZaB& s) {
         // 0.4 mV is cut to 0, and with no increment the polarity keeps what the potential window
         // gave it: 1, since finalE 0.1 lies above initE -0.2.
         s.technique = 19;
         s.incrE = 0.0004f;
         s.initE = -0.2f;
         s.finalE = 0.1f;
         s.levelE[2] = 0.3f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.incrE, 0.0f);
         EXPECT_EQ(s.initPolarity, 1.0f);
     },
     {}},
    {"TPA increment 0.005 V with the final potential below potential 3",
     [](CParamZaB& s) {
         // Same potentials as before but a real increment. The direction now comes from levelE[2]
         // to finalE, 0.3 down to 0.1, and the polarity turns to 0.
         s.technique = 19;
         s.incrE = 0.005f;
         s.initE = -0.2f;
         s.finalE = 0.1f;
         s.levelE[2] = 0.3f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.incrE, OnGrid(5, 0.001f));
         EXPECT_EQ(s.initPolarity, 0.0f);
     },
     {}},
    {"TPA increment -0.0046 V", [](CParamZaB& s) { s.technique = 19; s.incrE = -0.0046f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.incrE, OnGrid(-4, 0.001f)); }, {}},
    {"CV with swapped electrodes at 0.3 V/s: the swap goes, then warning 5",
     [](CParamZaB& s) { s.channelsSwapped = 1; s.scanRate = 0.3f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.channelsSwapped, 0); }, {5},
     [](const CParamZaB& s) { return std::to_string(s.channelsSwapped); }, {"0"}},
    {"LSV with swapped electrodes at 0.3 V/s", [](CParamZaB& s) { s.technique = 1; s.channelsSwapped = 1; s.scanRate = 0.3f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.channelsSwapped, 0); }, {5}},
    {"CV with swapped electrodes at 0.25 V/s", [](CParamZaB& s) { s.channelsSwapped = 1; s.scanRate = 0.25f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.channelsSwapped, 1); }, {}},
    {"CV two-channel at 25 V/s with swapped electrodes and the auxiliary channel: 1, 5, 9",
     [](CParamZaB& s) {
         // Three rules on one set, each with its own warning. Cutting the rate to 20 V/s does not
         // rescue the swap, as 20 is still far above 0.25.
         s.e2On = 1;
         s.scanRate = 25.0f;
         s.channelsSwapped = 1;
         s.auxInputOn = 1;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.scanRate, 20.0f);
         EXPECT_EQ(s.channelsSwapped, 0);
         EXPECT_EQ(s.auxInputOn, 0);
     },
     {1, 5, 9}},
    {"SECM 1000 um by 0 um in 1 um steps: the increment doubles to 2 um, warning 3",
     [](CParamZaB& s) {
         // 1000 steps along X are too many, and one doubling gives 500, which is accepted. The
         // warning has nothing to do with the doubling: the Y distance of 0 leaves fewer than two
         // points.
         s.technique = 23;
         s.xDistance = 1000.0f;
         s.yDistance = 0.0f;
         s.incrDist = 1.0f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.incrDist, 2.0f);
         EXPECT_EQ(s.xDistance, 1000.0f);
     },
     {3}},
    {"SECM 10 um by 10 um in 10 um steps: warnings 2 and 3, nothing changed",
     [](CParamZaB& s) {
         // One step of 10 um over 10 um is not enough in either direction, so both warnings come,
         // X before Y. The rule only warns here and corrects nothing. A negative distance is
         // judged by its size and keeps its sign.
         s.technique = 23;
         s.xDistance = 10.0f;
         s.yDistance = -10.0f;
         s.incrDist = 10.0f;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.incrDist, 10.0f);
         EXPECT_EQ(s.yDistance, -10.0f);
     },
     {2, 3}},
    {"SPC 100 um by 6000 um in 1 um steps: doubled for Y",
     [](CParamZaB& s) {
         // The increment goes 1, 2, 4, 8, 16. At 8 um the 6000 um still take 750 steps, at 16 um
         // they take 375. The shorter X distance has no say in it.
         s.technique = 34;
         s.xDistance = 100.0f;
         s.yDistance = 6000.0f;
         s.incrDist = 1.0f;
     },
     [](const CParamZaB& s) { EXPECT_EQ(s.incrDist, 16.0f); }, {}},
    {"SPC with an increment of 0 under a distance: no doubling, the rule ends",
     [](CParamZaB& s) {
         // Doubling 0 gives 0 again, so a loop that waits for few enough steps would never finish.
         // The rule has to stop on such an increment.
         s.technique = 34;
         s.xDistance = 1000.0f;
         s.yDistance = 0.0f;
         s.incrDist = 0.0f;
     },
     [](const CParamZaB& s) { EXPECT_EQ(s.incrDist, 0.0f); }, {}},
    {"PSC with no travel distance: 1 um, then warning 4", [](CParamZaB& s) { s.technique = 25; s.xDistance = 0.0f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.xDistance, 1.0f); }, {4},
     [](const CParamZaB& s) { return Text(s.xDistance); }, {"1"}},
    {"PSC along Z in the constant-current mode: amperometry, then warning 8",
     [](CParamZaB& s) {
         // Direction 2 is Z and mode 2 is constant current. The mode goes to 0 before the rule for
         // the second channel looks at it. In the other order this case would raise warning 11 as
         // well and lose e2On.
         s.technique = 25;
         s.xDistance = 10.0f;
         s.secmScanDir = 2;
         s.secmMode = 2;
         s.e2On = 1;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.secmMode, 0);
         EXPECT_EQ(s.e2On, 1);  // amperometry leaves the substrate its channel
     },
     {8}, [](const CParamZaB& s) { return std::to_string(s.secmMode); }, {"0"}},
    {"PSC along X in the constant-current mode keeps it",
     [](CParamZaB& s) { s.technique = 25; s.xDistance = 10.0f; s.secmMode = 2; },
     [](const CParamZaB& s) { EXPECT_EQ(s.secmMode, 2); }, {}},
    {"SECM potentiometric with the substrate on: warning 10, then the channels off and high resolution",
     [](CParamZaB& s) {
         // Mode 1 is the potentiometric one. It takes the second channel away and forces the
         // high-resolution converter on, even though the case never asked for it.
         s.technique = 23;
         s.xDistance = 10.0f;
         s.yDistance = 10.0f;
         s.incrDist = 1.0f;
         s.secmMode = 1;
         s.e2On = 1;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.e2On, 0);
         EXPECT_EQ(s.i2On, 0);
         EXPECT_EQ(s.highResADC, 1);
     },
     {10},
     [](const CParamZaB& s) {
         // Three flags in one text. The expected 100 means that the substrate is still on and high
         // resolution still off while the box is up, so here the warning precedes the correction,
         // unlike in the other probed cases.
         return std::to_string(s.e2On) + std::to_string(s.i2On) + std::to_string(s.highResADC);
     },
     {"100"}},
    {"PSC in the constant-current mode with the substrate current: warning 11, the channels off",
     [](CParamZaB& s) {
         // Mode 2 clears the channels like mode 1, triggered here by i2On alone, but it leaves the
         // high-resolution flag at 0.
         s.technique = 25;
         s.xDistance = 10.0f;
         s.secmMode = 2;
         s.i2On = 1;
     },
     [](const CParamZaB& s) {
         EXPECT_EQ(s.i2On, 0);
         EXPECT_EQ(s.e2On, 0);
         EXPECT_EQ(s.highResADC, 0);
     },
     {11}},
    {"PAC keeps the substrate in any mode",
     [](CParamZaB& s) { s.technique = 24; s.secmMode = 1; s.e2On = 1; s.endCurrentRatio = 10.0f; },
     [](const CParamZaB& s) { EXPECT_EQ(s.e2On, 1); }, {}},
};

// The warning texts of series Za B, word for word.
const std::map<int, std::string> kWarningTexts = {
    {1, "Maximum 20 V/s for two channel measurement."},
    {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
    {3, "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment."},
    {4, "Distance can not be zero.\nPlease readjust distance."},
    {5, "Scan rate must be less than 0.25V/s for electrode swap."},
    {8, "No constant current mode for Z scan. Automatically changed to Amperometric mode."},
    {9, "No auxiliary channel when two current channels are turned on."},
    {10, "No 2nd channel available for potentiometric mode."},
    {11, "No 2nd channel available for constant current mode."},
};

// Builds the box texts as the log records them, caption first. A code that has no entry in the map
// throws and so fails the test.
std::vector<std::string> Warnings(const std::vector<int>& codes)
{
    std::vector<std::string> boxes;
    for (const int code : codes) {
        boxes.push_back("Warning: " + kWarningTexts.at(code));
    }
    return boxes;
}

// Runs one table entry through a full edit and not through the normaliser alone, so the values
// have also passed through the dialog where the id has one.
void RunNormaliseCase(const NormaliseCase& c)
{
    SCOPED_TRACE(c.name);
    CParamZaB set;
    // Set before arrange, so that a case can still choose its own interval. At 10 ms the interval
    // does not itself switch off the auxiliary channel.
    set.sampleInterval = 0.01f;
    c.arrange(set);
    // The callback runs while a box is up and reads the set by reference, which is how a case sees
    // the moment between a correction and its warning. The log must therefore be created after the
    // set.
    zabtest::BoxLog log([&] { return c.probe != nullptr ? c.probe(set) : std::string(); });
    EXPECT_EQ(EditAsIs(set), 1);
    c.check(set);
    const std::vector<std::string> expected = Warnings(c.codes);
    std::vector<std::string> warnings;
    for (const std::string& box : log.Boxes()) {
        // Keeps just the boxes that begin with the warning caption, so a box with any other
        // caption does not count against the case.
        if (box.rfind("Warning: ", 0) == 0) {
            warnings.push_back(box);
        }
    }
    EXPECT_EQ(warnings, expected);
    if (c.probe != nullptr) {
        EXPECT_EQ(log.Seen(), c.seen);
    }
    TestDialogs().Reset();
}

TEST(ParamZaBNormalise, TheSeriesRulesThroughTheEdit)
{
    for (const NormaliseCase& c : kNormaliseCases) {
        RunNormaliseCase(c);
    }
}

TEST(ParamZaBNormalise, TheSweepSampleIntervalOnItsGridOrItsOneTwoFiveBands)
{
    struct IntervalCase {
        float in;
        float out;
    };
    // 0.0005001 as a float is 0.00050010002, above the band's double bound 0.0005001: it is in
    // (0.0005001, 0.0009999] and becomes 1 mV.
    const IntervalCase cases[] = {
        {0.0015f, OnGrid(1, 0.001f)}, {0.00155f, OnGrid(2, 0.001f)}, {0.0016f, OnGrid(2, 0.001f)},
        {0.0007f, 0.001f},            {0.0004f, 0.0005f},            {0.0003f, 0.0005f},
        {0.00015f, 0.0002f},          {0.0005001f, 0.001f},          {0.0005f, 0.0005f},
        {4e-7f, 4e-7f},               {3e-7f, 3e-7f},                {7e-7f, 1e-6f},
    };
    // Both sweeps share the rule. From 1 mV up the interval goes to whole millivolts with halves
    // going down, so 1.5 becomes 1 and 1.55 becomes 2. Below that it goes up to the next step of
    // 1, 2 or 5: 0.15 mV becomes 0.2 and 0.3 mV becomes 0.5. Values under the lowest band, such as
    // 4e-7, are left alone.
    for (const int technique : {0, 1}) {
        for (const IntervalCase& c : cases) {
            CParamZaB set;
            set.technique = technique;
            set.sampleInterval = c.in;
            zabtest::BoxLog log;
            EXPECT_EQ(EditAsIs(set), 1);
            EXPECT_EQ(set.sampleInterval, c.out) << technique << " " << c.in;
            TestDialogs().Reset();
        }
    }
    // Pins the rounding that one case above depends on. If the float fell below the double bound,
    // the expected result would be 0.5 mV and not 1 mV.
    EXPECT_GT(static_cast<double>(0.0005001f), 0.0005001);
}

// Ids without a dialog: the invalid-technique box, then their rules.
TEST(ParamZaBNormalise, TechniquesWithoutADialogAreStillNormalised)
{
    // Like the table above but without codes, because each of these edits must raise the
    // invalid-technique box and nothing else.
    struct FreeCase {
        const char* name;
        void (*arrange)(CParamZaB&);
        void (*check)(const CParamZaB&);
    };
    const FreeCase cases[] = {
        {"IMP equal limits at 5 kHz",
         [](CParamZaB& s) { s.technique = 14; s.lowFreq = 5000.0f; s.highFreq = 5000.0f; },
         [](const CParamZaB& s) {
             // The limits widen to full decades, 5 kHz going down to 1 kHz. With equal limits the
             // upper one goes a decade further, to 100 kHz. The next case shows the usual step,
             // where 2 kHz goes to 10 kHz.
             EXPECT_EQ(s.highFreq, 100000.0f);
             EXPECT_EQ(s.lowFreq, 1000.0f);
         }},
        {"IMP 50 Hz and 2 kHz", [](CParamZaB& s) { s.technique = 14; s.lowFreq = 50.0f; s.highFreq = 2000.0f; },
         [](const CParamZaB& s) {
             EXPECT_EQ(s.highFreq, 10000.0f);
             EXPECT_EQ(s.lowFreq, 10.0f);
         }},
        {"IMPT at 1 Hz: ten cycles", [](CParamZaB& s) { s.technique = 17; s.frequency = 1.0f; s.sampleInterval = 3.0f; },
         [](const CParamZaB& s) {
             // Ten cycles at 1 Hz take 10 s, so the interval of 3 s is raised to that. The run
             // time of 400 s already covers ten intervals and stays.
             EXPECT_EQ(s.sampleInterval, 10.0f);
             EXPECT_EQ(s.runTime, 400.0f);
         }},
        {"IMPT at 100 Hz: 5 s and a run of ten",
         [](CParamZaB& s) {
             // Ten cycles would take just 0.1 s here, so the lower limit of 5 s decides. The run
             // must then last ten intervals, and 30 s becomes 50 s.
             s.technique = 17;
             s.frequency = 100.0f;
             s.sampleInterval = 1.0f;
             s.runTime = 30.0f;
         },
         [](const CParamZaB& s) {
             EXPECT_EQ(s.sampleInterval, 5.0f);
             EXPECT_EQ(s.runTime, 50.0f);
         }},
        {"IMPT at 0 Hz raises nothing; whole seconds and the run follow",
         [](CParamZaB& s) {
             // Zero has no cycle length, so both the ten-cycle rule and the 5 s limit are skipped
             // and 3 s stays. The run time rule still applies: ten times 3 s is 30 s.
             s.technique = 17;
             s.frequency = 0.0f;
             s.sampleInterval = 3.0f;
             s.runTime = 20.0f;
         },
         [](const CParamZaB& s) {
             EXPECT_EQ(s.sampleInterval, 3.0f);
             EXPECT_EQ(s.runTime, 30.0f);
         }},
        {"IMPT at -5 Hz raises nothing",
         [](CParamZaB& s) {
             // A negative frequency is treated like zero. What remains is the rounding to whole
             // seconds, 2.7 to 3.
             s.technique = 17;
             s.frequency = -5.0f;
             s.sampleInterval = 2.7f;
         },
         [](const CParamZaB& s) {
             EXPECT_EQ(s.sampleInterval, 3.0f);
             EXPECT_EQ(s.runTime, 400.0f);
         }},
        {"SCV: increment, period and sampling width",
         [](CParamZaB& s) {
             // The increment of 0.3 mV goes down to 0.2 mV. The sampling width may fill at most
             // half of the 0.2 s period, so it is cut to 0.1 s.
             s.technique = 2;
             s.incrE = 0.0003f;
             s.pulsePeriod = 0.2f;
             s.sampleWidth = 0.2f;
         },
         [](const CParamZaB& s) {
             EXPECT_EQ(s.incrE, 0.0002f);
             EXPECT_EQ(s.pulsePeriod, OnGrid(200, 0.001f));
             EXPECT_EQ(s.sampleWidth, static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 2.0));
         }},
        {"ACV increment", [](CParamZaB& s) { s.technique = 9; s.incrE = 0.0049f; },
         [](const CParamZaB& s) { EXPECT_EQ(s.incrE, OnGrid(4, 0.001f)); }},
        {"DNPV widths", [](CParamZaB& s) { s.technique = 22; s.pulseWidth = 0.0512f; s.pulseWidth2 = 0.0302f; },
         [](const CParamZaB& s) {
             // Both pulse widths go to whole milliseconds: 51.2 becomes 51 and 30.2 becomes 30.
             EXPECT_EQ(s.pulseWidth, OnGrid(51, 0.001f));
             EXPECT_EQ(s.pulseWidth2, OnGrid(30, 0.001f));
         }},
        {"a window from the initial and final potentials",
         [](CParamZaB& s) { s.technique = 40; s.initE = 0.5f; s.finalE = -0.5f; s.initPolarity = 1.0f; },
         [](const CParamZaB& s) {
             // finalE lies below initE, so the sweep runs downwards: initE becomes the upper
             // limit, finalE the lower, and the polarity set to 1 beforehand is turned to 0.
             EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(-500, 0.001f));
             EXPECT_EQ(s.initPolarity, 0.0f);
         }},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CParamZaB set;
        c.arrange(set);
        zabtest::BoxLog log;
        // Called directly and without a script, as no dialog opens for these ids. The last check
        // of the loop confirms that.
        EXPECT_EQ(set.EditParameters(), 1);
        c.check(set);
        EXPECT_EQ(log.Boxes(), std::vector<std::string>{std::string(plat::kExchangeCaption) + ": " +
                                                        series::second::InvalidTechniqueText(set.technique)});
        EXPECT_TRUE(TestDialogs().Runs().empty());
    }
}

TEST(ParamZaB, TheWarningBoxesByCode)
{
    struct CodeCase {
        int code;
        std::string text;
    };
    // Unknown codes, 0 and 12, still give a box with an empty text. Codes 6 and 7 are checked here
    // alone, since none of the normaliser cases above raises them.
    const CodeCase cases[] = {
        {0, ""},
        {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
        {4, "Distance can not be zero.\nPlease readjust distance."},
        {6, "No electrodes swap if both electrode potentials scan."},
        {7, "No electrodes swap if auxiliary channel is turned on."},
        {8, "No constant current mode for Z scan. Automatically changed to Amperometric mode."},
        {11, "No 2nd channel available for constant current mode."},
        {12, ""},
    };
    for (const CodeCase& c : cases) {
        const CParamZaB set;
        zabtest::BoxLog log;
        set.ShowParamWarning(c.code);
        EXPECT_EQ(log.Boxes(), std::vector<std::string>{"Warning: " + c.text}) << c.code;
        // One beep had sounded by the time the box came up, so the sound comes before the box and
        // not after it is closed.
        EXPECT_EQ(log.BeepsBefore(), std::vector<int>{1}) << c.code;
        EXPECT_EQ(log.Icons(), std::vector<plat::MessageIcon>{plat::MessageIcon::Warning}) << c.code;
    }
}

// ---- Robustness.

template <class Visit>
void ForEachFloat(CParamZaB& s, Visit visit)
{
    // A hand-kept list: a float member added to the set must be added here too, or the robustness
    // run leaves it at its default. The order decides which value a member gets in a given round.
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
    // The five tables share one array type, which is what lets their addresses stand in one list.
    // cycleCounts has five elements and so needs a loop of its own.
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate}) {
        for (float& element : *table) visit(element);
    }
    for (float& element : s.cycleCounts) visit(element);
}

TEST(ParamZaBRobustness, HostileValuesInEveryFloatForEveryIdEndEveryEditAndNormalisation)
{
    // Zero, a negative number, NaN, both infinities and two huge values: the inputs that upset
    // divisions, comparisons, conversions to integers and loops that wait for a limit.
    const float hostile[] = {0.0f, -1.0f, kNaN, kInf, -kInf, 1e30f, -1e30f};
    // A fixed seed, so a failure comes back with the same words on the next run.
    std::mt19937 rng(80);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            for (const int twoChannel : {0, 1}) {
                CParamZaB set;
                // Each round starts one value further along the list and then deals the values out
                // in turn. Over the seven rounds every visited float therefore takes each of the
                // seven values once.
                std::size_t next = kind;
                ForEachFloat(set, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
                for (std::int32_t* member :
                     {&set.e2On, &set.i2On, &set.e2Scan, &set.e2OffsetScan, &set.channelsSwapped, &set.auxInputOn,
                      &set.scalesDuringRun, &set.sensIndex, &set.sens2Index, &set.secmMode, &set.secmScanDir,
                      &set.approachSpeed, &set.secmMotorMode, &set.currentSwitchMode}) {
                    *member = word(rng);
                }
                // Set after the hostile values, so the loop stays in control of which dialog opens
                // and whether it is the one- or two-channel one.
                set.technique = technique;
                set.twoChannel = twoChannel;
                // A copy goes straight to the normaliser and the mappers, because a dialog might
                // change the raw values before they get there. There is nothing to compare: the
                // point is that the calls return.
                CParamZaB normalised = set;
                normalised.NormalizeParameters();
                normalised.SensitivityToIndex1();
                normalised.SensitivityToIndex2();
                // 0 means that the id has no dialog, and then there is nothing to script.
                if (const int dialog = zabtest::DialogOf(Rows(), set); dialog != 0) {
                    TestDialogs().Script(dialog, HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
                }
                EXPECT_EQ(set.EditParameters(), 1) << technique;
                TestDialogs().Reset();
            }
        }
    }
    // A zero increment under a distance, and a distance under a zero increment, for the probe rules.
    for (const int technique : {23, 25, 34}) {
        for (const float increment : {0.0f, -1.0f, kNaN}) {
            CParamZaB set;
            set.technique = technique;
            set.xDistance = 1000.0f;
            // No finite increment divides an infinite distance into few enough steps, so only the
            // check on the increment itself can end the doubling rule here.
            set.yDistance = kInf;
            set.incrDist = increment;
            set.NormalizeParameters();
            // The increment must come back untouched, neither doubled nor made positive. NaN never
            // equals itself, so for it the second half of the condition holds and the test shows
            // just that the call returned.
            EXPECT_TRUE(set.incrDist == increment || std::isnan(increment)) << technique;
        }
    }
}

}  // namespace
