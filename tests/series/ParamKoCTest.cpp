/*
 * Exercises CParamKoC through its two main entry points: EditParameters, driven by scripted
 * headless dialogs, and NormalizeParameters, called directly. An edit runs in a fixed order:
 * corrections before the dialog, the exchange with the controls, and, when the dialog is
 * confirmed, further rules, the conversion of both sensitivity indices to values and the
 * normaliser. A table of techniques, dialogs and controls, written out independently of the class,
 * supplies the expected routing, while the normaliser tests pair a function that fills a set with
 * one that checks it. The dialog and UI fixtures are shared, so tests that loop over several edits
 * reset them between cases. Most comparisons of floats are exact, which is why many expected
 * values are computed in the same precision and order as the set's own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "series/ParamKoC.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KiSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::Shown;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const std::string kBudgetText = "Too many data points. Automatically increase the sample interval.";

using kitest::ScopedCapacity;

// Widens to double and prints with the stream's default six significant digits, which hides the
// tail of single precision: 0.1f prints as "0.1", not 0.100000001. The expected control texts are
// compared with this form, so another precision here would change all of them.
std::string Text(float value)
{
    std::ostringstream text;
    text << static_cast<double>(value);
    return text.str();
}

// Every member a dialog can show, each with a value of its own that no rule before a dialog
// moves, and what its control shows.
std::map<std::string, Shown> FillDistinct(CParamKoC& s)
{
    using K = Shown::Kind;
    // The keys are the member names used in the table of rows, with the index in brackets for
    // array elements, such as "levelE[1]". A row can only name members that have an entry here.
    std::map<std::string, Shown> shown;
    // Writes the member and its expected text in one step, so the two cannot drift apart when a
    // value is changed.
    const auto real = [&](const std::string& name, float& member, float value) {
        member = value;
        shown[name] = {K::Text, Text(value)};
    };
    // Records the number both as text and as a value, so one helper serves check boxes and list
    // selections; `kind` says which of them the control is.
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    real("initE", s.initE, 0.1f);
    real("finalE", s.finalE, 0.2f);
    real("highE", s.highE, 0.3f);
    real("lowE", s.lowE, -0.3f);
    real("differentialE", s.differentialE, 0.05f);
    // Together with the interval of 0.01 this gives 0.04 / 0.01 = 4 points a second per volt,
    // under the limit of 5.001, and a scan slow enough for the auxiliary signal. Both flags are
    // set below and have to survive the rules before the dialog, so check those limits before
    // changing either number.
    real("scanRate", s.scanRate, 0.04f);
    real("incrE", s.incrE, 0.002f);
    // The polarity is a float in the set but a list selection in the dialogs, so it is entered by
    // hand rather than through either helper.
    s.initPolarity = 1.0f;
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, 4.0f);
    real("sweepSegments", s.sweepSegments, 3.0f);
    real("sampleInterval", s.sampleInterval, 0.01f);
    real("quietTime", s.quietTime, 3.0f);
    real("pulseWidth", s.pulseWidth, 0.06f);
    real("pulseWidth2", s.pulseWidth2, 0.07f);
    real("sampleWidth", s.sampleWidth, 0.02f);
    real("runTime", s.runTime, 50.0f);
    real("pulsePeriod", s.pulsePeriod, 0.5f);
    real("amplitude", s.amplitude, 0.03f);
    real("frequency", s.frequency, 25.0f);
    real("endCurrentRatio", s.endCurrentRatio, 9.0f);
    real("preelectrolysisE", s.preelectrolysisE, -0.4f);
    real("holdTime", s.holdTime, 6.0f);
    real("lowFreq", s.lowFreq, 5.0f);
    real("highFreq", s.highFreq, 5000.0f);
    real("depositionE", s.depositionE, -0.6f);
    real("depositionTime", s.depositionTime, 12.0f);
    real("current1", s.current1, 0.002f);
    real("current2", s.current2, 0.003f);
    real("rdeRate", s.rdeRate, 400.0f);
    // The elements step by a fixed amount, so two controls swapped within an array show up: levelE
    // runs 0.41 to 0.46, levelT 1.5 to 6.5 and stepRate 0.01 to 0.06. The rates stay below the 0.2
    // above which the sweep-step technique would clear the auxiliary word.
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("levelE" + at, s.levelE[k], 0.41f + 0.01f * static_cast<float>(k));
        real("levelT" + at, s.levelT[k], 1.5f + static_cast<float>(k));
        real("stepInitE" + at, s.stepInitE[k], -0.1f * static_cast<float>(k + 1));
        real("stepFinalE" + at, s.stepFinalE[k], 0.5f + 0.25f * static_cast<float>(k));
        real("stepRate" + at, s.stepRate[k], 0.01f * static_cast<float>(k + 1));
    }
    for (int k = 0; k < 10; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("cycleCounts" + at, s.cycleCounts[k], static_cast<float>(k + 2));
        // Alternates 1, 0, 1, 0 and so on, so neighbouring lists differ from each other.
        word("impPointsIndex" + at, s.impPointsIndex[k], (k + 1) % 2, K::Selection);
    }
    word("impManualSens[0]", s.impManualSens[0], 2, K::Selection);
    word("sensIndex", s.sensIndex, 2, K::Selection);
    word("sens2Index", s.sens2Index, 3, K::Selection);
    // Both `e2On` and `e2Scan` are set. Dialogs with two separate check boxes must show both
    // checked, while a radio group can show only one button and must settle on Scan.
    word("e2On", s.e2On, 1, K::Check);
    word("i2On", s.i2On, 1, K::Check);
    word("e2Scan", s.e2Scan, 1, K::Check);
    word("e2OffsetScan", s.e2OffsetScan, 0, K::Check);
    word("autoSens", s.autoSens, 1, K::Check);
    word("auxInputOn", s.auxInputOn, 1, K::Check);
    word("finalEOn", s.finalEOn, 1, K::Check);
    word("ocpAsCenterE", s.ocpAsCenterE, 1, K::Check);
    word("cleanOpenCircuit[0]", s.cleanOpenCircuit[0], 1, K::Check);
    word("cleanOpenCircuit[1]", s.cleanOpenCircuit[1], 1, K::Check);
    word("impBias", s.impBias, 2, K::Selection);
    word("currentSwitchMode", s.currentSwitchMode, 1, K::Check);  // its second radio button
    word("ecnMode", s.ecnMode, 1, K::Check);                      // its second radio button
    // The list position is one less than the member: 3 is shown as selection 2. Coming back,
    // selection 2 becomes 3 again, as the i-t curve test checks.
    s.scalesDuringRun = 3;
    shown["scalesDuringRun"] = {K::Selection, "", 2};
    return shown;
}

// The expected routing of series Ko C, transcribed apart from the set: the dialog
// template, the members with their controls, and the first entry and length of the channel-1
// list the dialog shows (empty: no such list). The electrode-2 radio group of the sweeps opens on
// the later word that is set: with `e2On` and `e2Scan` both set, "Scan" (control 203).
struct Row {
    int technique;
    int dialog;
    // Entries of the form name@control separated by blanks. The name is a key of the map from
    // FillDistinct and the number is the control's id in this row's dialog. The same id can stand
    // for different members in different dialogs: 523 is `autoSens` in dialog 636 and `i2On` in
    // 645.
    const char* members;
    const char* firstSensitivity;
    // Counts the entries of list 321 and is compared only when `firstSensitivity` is not empty;
    // rows without such a list hold 0.
    int sensitivityEntries;
};

constexpr const char* kDecades = "1.e-001";
// Starts with a blank because it is appended straight to a row's own list, which ends without one.
// Without it the last entry of the row and the first one here would run together.
constexpr const char* kElectrode2 = " e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";
// Ends with a blank because it goes in front of the remaining entries. In the multi-potential
// technique the times of steps one to six are in `levelT` and those of steps seven to twelve in
// `stepFinalE`, with `levelE` and `stepInitE` as the matching potentials.
constexpr const char* kTwelveSteps =
    "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
    "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
    "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
    "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
    "stepFinalE[5]@1106 ";
constexpr const char* kSixLevels =
    "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
    "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 ";

const std::vector<Row>& Rows()
{
    // Built on the first call and kept until the program ends, so the pointers RowOf hands out
    // into it stay valid. Ids between the rows, such as 23 to 25, 30 and 34, are left out on
    // purpose: the routing test takes an absent id to mean that no dialog opens.
    static const std::vector<Row> rows = {
        {0, 636,
         "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 levelE[1]@522 "
         "differentialE@1257 sweepSegments@128 initPolarity@436 sensIndex@321 sens2Index@510 autoSens@523 "
         "auxInputOn@1062 finalEOn@1461 e2Scan@203",
         kDecades, 12},
        {1, 647,
         "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 levelE[1]@522 differentialE@1257 "
         "sensIndex@321 sens2Index@510 autoSens@523 auxInputOn@1062 ocpAsCenterE@1114 e2Scan@203",
         kDecades, 12},
        {2, 658, "initE@134 finalE@135 incrE@153 sampleWidth@155 pulsePeriod@156 quietTime@139 sweepSegments@128 "
                 "sensIndex@321",
         kDecades, 12},
        {3, 654, "initE@134 finalE@135 holdTime@278 scanRate@137 quietTime@139 sweepSegments@128 sensIndex@321 "
                 "autoSens@523",
         kDecades, 12},
        {4, 634, "initE@134 highE@149 lowE@150 sampleInterval@138 pulseWidth@152 quietTime@139 sweepSegments@128 "
                 "initPolarity@436 sensIndex@321 auxInputOn@1062",
         kDecades, 12},
        {5, 633, "initE@134 finalE@135 sampleInterval@138 pulseWidth@152 quietTime@139 sweepSegments@128 sensIndex@321",
         kDecades, 16},
        {6, 659, "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 "
                 "quietTime@139 sensIndex@321",
         kDecades, 12},
        {7, 657, "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
                 "sensIndex@321",
         kDecades, 12},
        {8, 653, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kDecades, 12},
        {9, 631, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 "
                 "sensIndex@321 impBias@1338 autoSens@523",
         kDecades, 12},
        {10, 650, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 "
                  "sensIndex@321 impBias@1338 autoSens@523",
         kDecades, 12},
        {11, 645, "initE@134 sampleInterval@138 runTime@158 quietTime@139 levelE[1]@522 scalesDuringRun@377 "
                  "sensIndex@321 sens2Index@510 auxInputOn@1062 e2On@521 i2On@523",
         kDecades, 12},
        {12, 725, "initE@134 sampleInterval@138 endCurrentRatio@477 runTime@1681 preelectrolysisE@503 holdTime@504 "
                  "sensIndex@321 autoSens@523",
         kDecades, 12},
        {13, 641, "initE@134 finalE@135 incrE@153 rdeRate@155 amplitude@154 quietTime@139 sensIndex@321", kDecades, 12},
        {14, 664,
         "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[0]@279 cycleCounts[1]@280 "
         "cycleCounts[2]@281 cycleCounts[3]@282 cycleCounts[4]@1409 cycleCounts[5]@466 cycleCounts[6]@467 "
         "cycleCounts[7]@468 cycleCounts[8]@470 cycleCounts[9]@471 impPointsIndex[0]@1068 impPointsIndex[1]@1071 "
         "impPointsIndex[2]@1072 impPointsIndex[3]@1073 impPointsIndex[4]@1074 impPointsIndex[5]@1079 "
         "impPointsIndex[6]@1078 impPointsIndex[7]@1077 impPointsIndex[8]@1076 impPointsIndex[9]@1075 impBias@1338",
         "", 0},
        {15, 760, "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 sampleInterval@138 "
                  "initPolarity@377 sweepSegments@128 currentSwitchMode@202 auxInputOn@1062",
         "", 0},
        {16, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138", "", 0},
        {17, 643, "initE@134 amplitude@154 frequency@157 sampleInterval@156 runTime@158 quietTime@139 "
                  "cycleCounts[4]@465 impManualSens[0]@321 impBias@1338",
         "", 0},
        {18, 639, "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
                  "quietTime@139 sweepSegments@128 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
         kDecades, 12},
        {19, 655, "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 "
                  "initE@134 finalE@135 quietTime@139 sweepSegments@128 scalesDuringRun@377 sensIndex@321 "
                  "cleanOpenCircuit[0]@450",
         kDecades, 12},
        {20, 637, "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 "
                  "levelT[0]@524 levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 "
                  "quietTime@139 sweepSegments@128 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 "
                  "cleanOpenCircuit[1]@452",
         kDecades, 12},
        {21, 186, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138", "", 0},
        {22, 638, "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 "
                  "pulsePeriod@156 quietTime@139 sensIndex@321 cleanOpenCircuit[0]@450",
         kDecades, 12},
        {26, 446, "runTime@158 sampleInterval@138 highE@149 lowE@150", "", 0},
        {27, 343,
         "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 "
         "stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 "
         "stepFinalE[4]@1087 stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 "
         "stepRate[4]@355 stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 "
         "levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 "
         "levelT[4]@1089 levelT[5]@1093 initE@134 sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321",
         "1.e-002", 8},
        {28, 642, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 cycleCounts[4]@465 "
                  "impManualSens[0]@321 impBias@1338",
         "", 0},
        {29, 651, "", kDecades, 12},
        {31, 439, "", kDecades, 34},
        {32, 512, "", "", 0},
        {33, 656, "", kDecades, 12},
        {35, 587, "initE@531 finalE@522 frequency@157 segments@465", "", 0},
        {37, 667, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 ecnMode@202", "", 0},
    };
    return rows;
}

// The members of the rows whose lists are long, joined from their parts.
std::string MembersOf(const Row& row)
{
    // The staircase and pulse techniques 2, 4, 6, 7 and 8 share one return and get the electrode-2
    // controls after their own. Techniques 29, 31, 32 and 33 have an empty list in the table, and
    // their entries are put together here, so a test has to call this function rather than read
    // `members`.
    switch (row.technique) {
    case 2:
    case 4:
    case 6:
    case 7:
    case 8:
        return std::string(row.members) + kElectrode2;
    case 29:
        return std::string(kTwelveSteps) + "initE@134 sampleInterval@1095 quietTime@139 segments@128 sensIndex@321";
    case 31:
        return std::string(kSixLevels) +
               "stepRate[1]@1211 stepRate[3]@1212 stepRate[5]@1213 initE@134 quietTime@139 segments@128 sensIndex@321";
    case 32:
        return std::string(kTwelveSteps) + "sampleInterval@1095 highE@149 lowE@150 segments@128";
    case 33:
        return std::string(kSixLevels) + "quietTime@139 segments@128 sensIndex@321";
    default:
        return row.members;
    }
}

// Returns the first row with this id, or null when the technique has no dialog; callers use the
// null to expect an edit without a dialog.
const Row* RowOf(int technique)
{
    for (const Row& row : Rows()) {
        if (row.technique == technique) {
            return &row;
        }
    }
    return nullptr;
}

// Starts from the constructor's defaults, sets the technique, applies `fill` and runs the
// normaliser. `fill` therefore needs to set just the members its case depends on, and whatever it
// leaves alone takes part with its default, which matters for long defaults such as the 100 s in
// `levelT`.
CParamKoC Normalised(int technique, const std::function<void(CParamKoC&)>& fill)
{
    CParamKoC set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

// ---- Record.

TEST(ParamKoCRecord, DefaultsOfTheSeries)
{
    const CParamKoC set;
    EXPECT_EQ(set.technique, 0);
    // Index and value have to agree on the decade ladder, where index k stands for 10^-(k+1): 5
    // gives 1e-6, and 0 for the second channel gives 0.1.
    EXPECT_EQ(set.sensIndex, 5);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.sens2Index, 0);
    EXPECT_EQ(set.sensitivity2, 0.1f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.scanRate, 0.1f);
    EXPECT_EQ(set.incrE, 0.004f);
    EXPECT_EQ(set.segments, 1.0f);
    EXPECT_EQ(set.sweepSegments, 1.0f);
    // The interval asked for and the one used start out equal; the edit of the i-t curve later
    // copies the first to the second.
    EXPECT_EQ(set.sampleInterval, 0.001f);
    EXPECT_EQ(set.sampleIntervalUsed, 0.001f);
    EXPECT_EQ(set.quietTime, 2.0f);
    EXPECT_EQ(set.sampleWidth, 0.0167f);
    EXPECT_EQ(set.runTime, 400.0f);
    EXPECT_EQ(set.lowFreq, 1.0f);
    EXPECT_EQ(set.highFreq, 10000.0f);
    // Ten entries for the ten impedance frequency bands, compared as whole arrays, so a shift by
    // one place fails as well. Entry 4 is the one the impedance-time rule divides by its
    // frequency.
    EXPECT_EQ(set.cycleCounts, (std::array<float, 10>{0, 0, 0, 0, 10, 5, 2, 1, 1, 1}));
    EXPECT_EQ(set.impPointsIndex, (std::array<std::int32_t, 10>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.levelT, (std::array<float, 6>{100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(set.spareFlag, 1);
    EXPECT_EQ(set.spareFloat3, 10.0f);
    EXPECT_EQ(set.spareFloat6, 0.5f);
}

// ---- Edit: routing and exchange.

// Every dialog opens with the set's values in its controls and its own sensitivity list; Cancel
// leaves the whole object bit for bit (the sensitivity disagrees with its index and is not derived
// again).
TEST(ParamKoCEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    for (const Row& row : Rows()) {
        CParamKoC set;
        // The map is made once per row, before the technique is chosen, and serves as the
        // expectation for whichever controls the row names.
        const auto shown = FillDistinct(set);
        set.technique = row.technique;
        // `sensIndex` is 2 here, which would convert to 1e-3. The deliberate mismatch of 0.5 makes
        // a conversion after Cancel visible as a changed bit.
        set.sensitivity = 0.5f;
        // Copied after the last assignment, so the comparison at the end covers the corrections
        // before the dialog as well as the exchange.
        const CParamKoC before = set;
        const std::string members = MembersOf(row);
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) {
                                                 seriestest::ExpectShown(d, shown, members);
                                                 // In some dialogs control 321 is a list bound to
                                                 // another member, such as `impManualSens[0]` in 643,
                                                 // so the list is checked only where the row
                                                 // describes one.
                                                 if (*row.firstSensitivity != '\0') {
                                                     EXPECT_EQ(d.ItemText(321, 0), row.firstSensitivity) << row.technique;
                                                     EXPECT_EQ(d.ItemCount(321), row.sensitivityEntries) << row.technique;
                                                 }
                                             })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(seriestest::SameBits(set, before)) << row.technique;
        EXPECT_EQ(TestDialogs().Runs().size(), 1u) << row.technique;
        // Clears the record of runs, so the check for exactly one run counts this row alone.
        TestDialogs().Reset();
    }
}

// For every id -2 .. 46: the dialog of the table opens (or none), a dialog given up (-1) counts as
// confirmation, then both indices become values and the set is normalised.
TEST(ParamKoCEdit, RoutingConversionAndNormalisationForEveryId)
{
    // Its scope covers the whole loop. With the default steps of 100 s at 0.001 s, id 29 holds
    // 100000 points a step, which brings up the point budget warning, and no answer is queued for
    // it here.
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        CParamKoC set;
        set.technique = technique;
        // Three traces to look for afterwards: index 9 must become 1e-10, index 11 must become
        // 1e-12, and a quiet time of 0.995 must land on the 0.1 s grid at 1.0. The first two prove
        // the conversion and the last one the normaliser.
        set.sensIndex = 9;
        set.sens2Index = 11;
        set.quietTime = 0.995f;
        const Row* row = RowOf(technique);
        if (row != nullptr) {
            TestDialogs().Script(row->dialog, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (row == nullptr) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // An assertion that stops the test, because the next line reads the first run.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, row->dialog) << technique;
        }
        EXPECT_EQ(set.sensitivity, 1e-10f) << technique;
        EXPECT_EQ(set.sensitivity2, 1e-12f) << technique;
        EXPECT_EQ(set.quietTime, 1.0f) << technique;
    }
    // The loop covers 49 ids, so 17 of them open nothing. RowOf stops at the first match, and this
    // count catches a row entered twice, which the loop would not notice.
    EXPECT_EQ(Rows().size(), 32u);
}

// The constructor's defaults with automatic sensitivity: 0.1 V/s over 0.001 V is 100 points a
// second per volt, above 5.001, so the dialog opens with it cleared and Cancel keeps it cleared;
// nothing else moves.
TEST(ParamKoCEdit, CancelKeepsOnlyTheCorrectionsMadeBeforeTheDialog)
{
    CParamKoC set;
    set.autoSens = 1;
    // Left exactly as constructed, so it holds automatic sensitivity off; comparing every bit
    // proves that clearing the flag is the one change the edit made.
    CParamKoC expected;
    TestDialogs().Script(636, HeadlessDialogScript().ExpectCheck(523, 0).PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_TRUE(seriestest::SameBits(set, expected));

    // For the stripping technique the current is made positive before the dialog opens. The
    // control already shows 0.001, and Cancel does not bring the negative value back.
    CParamKoC stripping;
    stripping.technique = 16;
    stripping.current1 = -0.001f;
    TestDialogs().Script(517, HeadlessDialogScript().ExpectText(458, "0.001").PressCancel());
    EXPECT_EQ(stripping.EditParameters(), 0);
    EXPECT_EQ(stripping.current1, 0.001f);
}

// The sweep rules before the dialog and after OK: automatic sensitivity up to 5.001 and 10.001
// points per second per volt, the auxiliary signal up to 0.2500001 V/s (0.25001 V/s for the linear
// sweep before its dialog) and at 1 mV per point. The dialog shows the interval it was given.
TEST(ParamKoCEdit, TheSweepRulesBeforeAndAfterTheDialog)
{
    struct Case {
        int technique;
        float scanRate;
        float interval;
        int autoSens;
        int auxInputOn;
        // The shown fields are the states of controls 523 and 1062 on opening, that is, after the
        // corrections made before the dialog. The held fields are the members once the edit has
        // returned, so a case where the two differ is one where OK brought a further rule into
        // play.
        int shownAutoSens;
        int shownAux;
        bool ok;  // else Cancel
        int heldAutoSens;
        int heldAux;
        float heldInterval;
    };
    // Points per second per volt are the scan rate over the interval: 0.006 / 0.001 = 6 is above
    // 5.001 and gets cleared, 0.005 / 0.001 = 5 stays. Of two cases with equal inputs, one ends in
    // Cancel and the other in OK, which separates the rules before the dialog from those after it.
    const Case cases[] = {
        // 6 points/s/V: cleared before, and what the dialog returned stands.
        {0, 0.006f, 0.001f, 1, 0, 0, 0, false, 0, 0, 0.001f},
        {0, 0.005f, 0.001f, 1, 0, 1, 0, true, 1, 0, 0.001f},
        {1, 0.005f, 0.001f, 1, 0, 1, 0, true, 1, 0, 0.001f},
        // The auxiliary signal with a short interval: the dialog shows 0.0005, the set holds 0.001.
        {0, 0.0001f, 0.0005f, 0, 1, 0, 1, false, 0, 1, 0.001f},
        {1, 0.0001f, 0.0005f, 0, 1, 0, 1, false, 0, 1, 0.001f},
        {1, 0.0001f, 0.0005f, 0, 1, 0, 1, true, 0, 1, 0.001f},
        // Too fast for it: cleared, the interval untouched.
        {0, 0.3f, 0.0005f, 0, 1, 0, 0, false, 0, 0, 0.0005f},
        // Between 0.2500001 and 0.25001 V/s: the linear sweep opens with it and clears it after OK.
        {1, 0.250005f, 0.001f, 0, 1, 0, 1, false, 0, 1, 0.001f},
        {1, 0.250005f, 0.001f, 0, 1, 0, 1, true, 0, 0, 0.001f},
        {0, 0.250005f, 0.001f, 0, 1, 0, 0, false, 0, 0, 0.001f},
    };
    for (const Case& c : cases) {
        CParamKoC set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        set.autoSens = c.autoSens;
        set.auxInputOn = c.auxInputOn;
        HeadlessDialogScript script;
        // Compares the interval with the one the case started from, even where the set has already
        // been raised to 0.001. The order matters: the value for the control is taken before the
        // auxiliary rule raises the member.
        script.ExpectCheck(523, c.shownAutoSens).ExpectCheck(1062, c.shownAux).ExpectText(138, Text(c.interval));
        c.ok ? script.PressOk() : script.PressCancel();
        TestDialogs().Script(c.technique == 0 ? 636 : 647, script);
        EXPECT_EQ(set.EditParameters(), c.ok ? 1 : 0) << c.scanRate;
        EXPECT_EQ(set.autoSens, c.heldAutoSens) << c.technique << " " << c.scanRate;
        EXPECT_EQ(set.auxInputOn, c.heldAux) << c.technique << " " << c.scanRate;
        EXPECT_EQ(set.sampleInterval, c.heldInterval) << c.technique << " " << c.scanRate;
        TestDialogs().Reset();
    }
}

// Automatic sensitivity the user checks again at 6 points a second per volt survives; at 10.05 it
// is cleared after OK.
TEST(ParamKoCEdit, AutomaticSensitivityCheckedAgainInTheDialog)
{
    // 0.006 / 0.001 = 6 lies between the limit of 5.001 before the dialog and that of 10.001 after
    // it, so the flag opens cleared but may be checked again. 0.01005 / 0.001 = 10.05 is above
    // both, so checking it again does not last.
    for (const float rate : {0.006f, 0.01005f}) {
        CParamKoC set;
        set.scanRate = rate;
        set.autoSens = 1;
        TestDialogs().Script(636, HeadlessDialogScript().ExpectCheck(523, 0).Click(523).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.autoSens, rate < 0.01f ? 1 : 0) << rate;
        TestDialogs().Reset();
    }
}

// The electrode-2 radio group shows the set's words and gives them back from the chosen button;
// the converter, which no dialog shows, goes off for a scan above 0.3200001 V/s with electrode 2
// in any mode the dialog returned.
TEST(ParamKoCEdit, TheElectrode2RadioGroupAndTheConverter)
{
    struct Case {
        int technique;
        float scanRate;
        // Each case starts with `e2On` alone set, which selects button 202.
        int opensOn;  // control of the button the set's words select
        int click;    // 201 Off, 202 Constant E, 203 Scan, 204 Diff Scan
        std::array<int, 3> words;
        // Expected `highResADC`, which starts at 1. It drops to 0 only when the scan is too fast
        // and the chosen button is not Off: 0.33 V/s with 201 keeps it, 0.33 with 202, 203 or 204
        // clears it, and 0.32 with 204 keeps it.
        int converter;
    };
    const Case cases[] = {
        {0, 0.33f, 202, 201, {0, 0, 0}, 1}, {0, 0.33f, 202, 202, {1, 0, 0}, 0}, {0, 0.33f, 202, 203, {0, 1, 0}, 0},
        {1, 0.33f, 202, 204, {0, 0, 1}, 0}, {1, 0.32f, 202, 204, {0, 0, 1}, 1}, {1, 0.33f, 202, 201, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        CParamKoC set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = 0.01f;
        set.e2On = 1;
        set.highResADC = 1;
        TestDialogs().Script(c.technique == 0 ? 636 : 647,
                             HeadlessDialogScript().ExpectCheck(c.opensOn, 1).Click(c.click).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        // The three words are compared together because choosing a button must also clear the ones
        // it replaces: starting from `e2On`, a click on Scan has to give 0, 1, 0.
        EXPECT_EQ((std::array<int, 3>{set.e2On, set.e2Scan, set.e2OffsetScan}), c.words) << c.click;
        EXPECT_EQ(set.highResADC, c.converter) << c.technique << " " << c.click << " " << c.scanRate;
        TestDialogs().Reset();
    }
    // The later word wins at opening; none set opens on Off.
    CParamKoC both;
    // `e2Scan` alone would open on 203; with `e2OffsetScan` set too, the group opens on 204.
    both.e2Scan = 1;
    both.e2OffsetScan = 1;
    TestDialogs().Script(636, HeadlessDialogScript().ExpectCheck(204, 1).PressCancel());
    EXPECT_EQ(both.EditParameters(), 0);
    CParamKoC none;
    TestDialogs().Script(647, HeadlessDialogScript().ExpectCheck(201, 1).PressCancel());
    none.technique = 1;
    EXPECT_EQ(none.EditParameters(), 0);
}

// The i-t curve: the auxiliary signal needs 5 ms; the interval returned is the interval used; the
// converter goes off when the dialog returns i2 on with less than 3.125 ms per point.
TEST(ParamKoCEdit, TheItCurveIntervalAndTheConverter)
{
    struct Case {
        float interval;
        bool i2On;
        int converter;
    };
    // Limit for the converter is 3.125 ms with i2 on: 2 ms clears it, 4 ms does not, and 2 ms with
    // i2 off leaves it alone. All three intervals are below 5 ms, so the auxiliary flag set
    // further down opens cleared in each case.
    for (const Case& c : {Case{0.002f, true, 0}, Case{0.004f, true, 1}, Case{0.002f, false, 1}}) {
        CParamKoC set;
        set.technique = 11;
        set.sampleInterval = c.interval;
        // A stale value far from any interval in the cases, so the later check fails unless the
        // edit really writes this member.
        set.sampleIntervalUsed = 9.0f;
        set.highResADC = 1;
        set.auxInputOn = 1;
        set.scalesDuringRun = 2;
        HeadlessDialogScript script;
        // The member 2 opens on selection 1, and choosing selection 2 must come back as 3. Control
        // 523 is the i2 check box in this dialog.
        script.ExpectCheck(1062, 0).ExpectSelection(377, 1).Choose(377, 2);
        if (c.i2On) {
            script.Click(523);
        }
        TestDialogs().Script(645, script.PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sampleIntervalUsed, c.interval);
        EXPECT_EQ(set.i2On, c.i2On ? 1 : 0);
        EXPECT_EQ(set.highResADC, c.converter) << c.interval << " i2 " << c.i2On;
        EXPECT_EQ(set.scalesDuringRun, 3);
        EXPECT_EQ(set.auxInputOn, 0);
        TestDialogs().Reset();
    }
}

// Chronoamperometry clears the auxiliary signal below 4.999 ms, before and after; chronopotentiometry
// below 0.49999 ms before the dialog and 0.4999 ms after it.
TEST(ParamKoCEdit, TheAuxiliaryIntervalRules)
{
    struct Case {
        int technique;
        int dialog;
        float interval;
        int shown;
        int held;  // after the user checks it again and presses OK
    };
    // The last case lies between the two limits for chronopotentiometry: 0.49995 ms is below
    // 0.49999, so the box opens cleared, but above 0.4999, so the user's check stands after OK.
    // With 0.4 ms both rules clear it, and with 0.5 ms neither does.
    const Case cases[] = {
        {4, 634, 0.004f, 0, 0},       {4, 634, 0.005f, 1, 1},        {15, 760, 0.0004f, 0, 0},
        {15, 760, 0.0005f, 1, 1},     {15, 760, 0.00049995f, 0, 1},
    };
    for (const Case& c : cases) {
        CParamKoC set;
        set.technique = c.technique;
        set.sampleInterval = c.interval;
        set.auxInputOn = 1;
        HeadlessDialogScript script;
        script.ExpectCheck(1062, c.shown);
        // Clicks only a box that opened cleared. A click on a checked one would turn it off, and
        // the rule after the dialog would have nothing to decide.
        if (c.shown == 0) {
            script.Click(1062);
        }
        TestDialogs().Script(c.dialog, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.auxInputOn, c.held) << c.technique << " " << c.interval;
        TestDialogs().Reset();
    }
}

// Sweep-step functions: fast sweeps or a short step interval clear the unseen auxiliary word,
// before the dialog and after OK.
TEST(ParamKoCEdit, SweepStepAuxiliaryWord)
{
    struct Case {
        float rate;
        float stepInterval;
        int held;
    };
    // The first case sits on both limits, 0.2 V/s and 5 ms, and keeps the flag. The other two each
    // break one limit, so a rule that needed both to fail would be caught.
    for (const Case& c : {Case{0.2f, 0.005f, 1}, Case{0.21f, 0.005f, 0}, Case{0.2f, 0.004f, 0}}) {
        CParamKoC set;
        set.technique = 27;
        // A rate in the middle of the array, so a check that looked only at the first step would
        // miss it.
        set.stepRate[3] = c.rate;
        // For this technique `runTime` holds the interval of the steps, not the length of the run;
        // `sampleInterval` has a control of its own in the same dialog.
        set.runTime = c.stepInterval;
        set.auxInputOn = 1;
        // Cancel keeps the later rules out, so the flag checked below is the one left by the
        // correction before the dialog.
        TestDialogs().Script(343, HeadlessDialogScript().PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.held) << c.rate << " " << c.stepInterval;
        TestDialogs().Reset();
    }
}

// Counts and the polarity reach the dialogs cut to whole numbers and come back exactly; the run's
// segments follow the edited ones where the table says so, and stay otherwise.
TEST(ParamKoCEdit, CountsAreCutAndTheSegmentsFollowWhereTheyShould)
{
    struct Case {
        int technique;
        int dialog;
        bool follows;
    };
    // Where the segments follow, 2.9 is cut to 2 and both counts end at 2.0, not rounded to 3.
    // Linear sweep and the i-t curve have no sweep segments in their dialogs, so their `segments`
    // must stay at 7.5, fraction included.
    const Case cases[] = {{0, 636, true},  {2, 658, true},  {3, 654, true},  {4, 634, true},  {5, 633, true},
                          {15, 760, true}, {18, 639, true}, {19, 655, true}, {20, 637, true}, {1, 647, false},
                          {11, 645, false}};
    for (const Case& c : cases) {
        CParamKoC set;
        // This also turns the final potential on. For the cyclic sweep, 0.2 V lies well inside the
        // limits of -0.3 and 0.3 V, so the normaliser does not drop the last segment and the count
        // stays at 2.
        FillDistinct(set);
        set.technique = c.technique;
        set.sweepSegments = 2.9f;
        set.segments = 7.5f;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        EXPECT_EQ(set.EditParameters(), 1) << c.technique;
        if (c.follows) {
            EXPECT_EQ(set.sweepSegments, 2.0f) << c.technique;
            EXPECT_EQ(set.segments, 2.0f) << c.technique;
        } else {
            EXPECT_EQ(set.segments, 7.5f) << c.technique;
        }
        TestDialogs().Reset();
    }
}

// The noise dialog's potential gain travels in `sens2Index` as a radio index (buttons from 204)
// and still becomes a channel-2 value.
TEST(ParamKoCEdit, ThePotentialGainOfTheNoiseDialogIsChannel2)
{
    CParamKoC set;
    FillDistinct(set);
    set.technique = 37;
    // `sens2Index` is 3, so button 204 + 3 = 207 opens checked. A click on 205 gives index 1,
    // which the ladder turns into 0.01. `ecnMode` belongs to another radio group and must keep its
    // 1.
    TestDialogs().Script(667, HeadlessDialogScript().ExpectCheck(207, 1).Click(205).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sens2Index, 1);
    EXPECT_EQ(set.sensitivity2, 0.01f);
    EXPECT_EQ(set.ecnMode, 1);
}

// ---- Index -> value and the mappers.

TEST(ParamKoCSensitivity, IndexToValueWhateverTheTechnique)
{
    struct Case {
        int technique;
        int sensIndex;
        int sens2Index;
        float sensitivity;
        float sensitivity2;
    };
    // For channel 1, indices 0 to 11 are the decades 0.1 to 1e-12 and 12 to 15 the charge values
    // 1e-6 to 1e-9, so 13 gives 1e-7. Channel 2 has only the decades. An index outside its
    // channel's range, such as -1, 16, or 12 on channel 2, leaves the value at 0.5. None of these
    // techniques has a dialog, so no script is needed.
    const Case cases[] = {
        {23, 13, 0, 1e-7f, 0.1f},  {40, 0, 11, 0.1f, 1e-12f},   {-1, 11, 5, 1e-12f, 1e-6f},
        {30, 16, 12, 0.5f, 0.5f},  {24, 12, -1, 1e-6f, 0.5f},   {25, 15, 3, 1e-9f, 1e-4f},
        {34, -1, 0, 0.5f, 0.1f},
    };
    for (const Case& c : cases) {
        CParamKoC set;
        set.technique = c.technique;
        set.sensIndex = c.sensIndex;
        set.sens2Index = c.sens2Index;
        set.sensitivity = 0.5f;
        set.sensitivity2 = 0.5f;
        // Shows that the normaliser runs even when no dialog opens: 0.1234 V goes onto the 1 mV
        // grid.
        set.initE = 0.1234f;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_TRUE(TestDialogs().Runs().empty());
        EXPECT_EQ(set.sensitivity, c.sensitivity) << c.sensIndex;
        EXPECT_EQ(set.sensitivity2, c.sensitivity2) << c.sens2Index;
        EXPECT_EQ(set.initE, 0.123f) << c.technique;
    }
}

// Every rung of both channels comes back to its own index; charge indices only through the short
// cut of chronocoulometry.
TEST(ParamKoCSensitivity, EveryRungMapsBackAndTheChargeShortCut)
{
    for (int k = 0; k < 12; ++k) {
        CParamKoC set;
        // Has no dialog, so the edit is a plain conversion from index to value followed by the
        // normaliser.
        set.technique = 30;
        set.sensIndex = k;
        set.sens2Index = k;
        ASSERT_EQ(set.EditParameters(), 1);
        const float value = set.sensitivity;
        // The power is taken in double and narrowed once, because repeated division in single
        // precision could end one bit away and fail the exact comparison.
        EXPECT_EQ(value, static_cast<float>(std::pow(10.0, -(k + 1)))) << k;
        EXPECT_EQ(set.sensitivity2, value) << k;
        // An index no rung has, so a mapper that returned without finding the value would leave -3
        // behind.
        set.sensIndex = -3;
        set.sens2Index = -3;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, k);
        EXPECT_EQ(set.sens2Index, k);
        EXPECT_EQ(set.sensitivity, value);
        EXPECT_EQ(set.sensitivity2, value);
    }
    const float charges[] = {1e-6f, 1e-7f, 1e-8f, 1e-9f};
    for (int k = 12; k < 16; ++k) {
        CParamKoC set;
        set.technique = 5;
        set.sensIndex = k;
        // Matches none of the charges. In chronocoulometry an index from 12 to 15 takes
        // precedence, and the mapper sets the value from the index instead of searching for the
        // value.
        set.sensitivity = 0.07f;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, k);
        EXPECT_EQ(set.sensitivity, charges[k - 12]);
        // Another technique snaps the value onto the decades.
        set.technique = 4;
        set.SensitivityToIndex1();
        // The same numbers also occur on the decade ladder, seven places earlier: index 12 stands
        // for 1e-6, which is index 5 there, and index 15 for 1e-9, which is index 8. The value
        // itself does not move.
        EXPECT_EQ(set.sensIndex, k - 7);
        EXPECT_EQ(set.sensitivity, charges[k - 12]);
    }
    struct Between {
        float value;
        int index;  // -1: unchanged
        float held;
    };
    // A value between rungs goes up to the next larger one: 3e-4 becomes 1e-3. A slight excess is
    // forgiven, so 1.0005e-4 stays at 1e-4 instead of jumping a decade. Above the top, 7.0 becomes
    // 0.1; below the bottom, or negative, both index and value are left alone.
    const Between between[] = {
        {3e-4f, 2, 1e-3f}, {1.0005e-4f, 3, 1e-4f}, {7.0f, 0, 0.1f}, {1e-13f, -1, 1e-13f}, {-1.0f, -1, -1.0f},
    };
    for (const Between& b : between) {
        CParamKoC set;
        set.sensitivity2 = b.value;
        set.sens2Index = -1;
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sens2Index, b.index) << b.value;
        EXPECT_EQ(set.sensitivity2, b.held) << b.value;
    }
    CParamKoC undefined;
    // NaN matches no rung, so the index must keep its default of 5 and the value must not be
    // replaced.
    undefined.sensitivity = kNaN;
    undefined.SensitivityToIndex1();
    EXPECT_EQ(undefined.sensIndex, 5);
    EXPECT_TRUE(std::isnan(undefined.sensitivity));
}

// The sweep-step dialog lists the decades from 1e-2 and the special-step dialog the 1-2-5 steps
// from 0.1, while the set converts every index it gets back by its decade ladder from 0.1.
TEST(ParamKoCSensitivity, TheStepDialogsListsDifferFromTheLadder)
{
    for (const int technique : {27, 31}) {
        CParamKoC set;
        set.technique = technique;
        set.stepRate.fill(0.1f);
        set.runTime = 0.01f;
        set.segments = 10.0f;
        // Entry 1 comes back as index 1 from either list, and the ladder makes 10^-2 of it,
        // whatever text that entry shows.
        TestDialogs().Script(technique == 27 ? 343 : 439, HeadlessDialogScript().Choose(321, 1).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensIndex, 1);
        EXPECT_EQ(set.sensitivity, 0.01f) << technique;
        TestDialogs().Reset();
    }
}

// ---- Normaliser.

struct Expect {
    // Name of the case, printed with a failure through the scoped trace; several cases made in
    // loops share one name and add their input to the message.
    const char* what;
    int technique;
    std::function<void(CParamKoC&)> fill;
    std::function<void(const CParamKoC&)> check;
};

// Runs each case on a fresh set, so no case sees values from the one before. The trace is needed
// because the expectations sit in lambdas, whose line alone does not tell which case failed when
// several share a check.
void RunTable(const std::vector<Expect>& table)
{
    for (const Expect& e : table) {
        SCOPED_TRACE(e.what);
        e.check(Normalised(e.technique, e.fill));
    }
}

TEST(ParamKoCNormalise, PotentialsQuietTimeAndWindows)
{
    RunTable({
        {"potentials to 1 mV", 26, [](CParamKoC& s) { s.initE = 0.1234f; s.finalE = -0.1236f; s.highE = 0.0005f; s.lowE = -0.0005f; },
         [](const CParamKoC& s) {
             // Counts grid steps instead of writing a decimal, since a value put on a grid in
             // single precision can differ from the literal in its last bit. The potentials go to
             // the nearest step, -0.1236 to -124 steps, and half a step goes away from zero on
             // both sides.
             EXPECT_EQ(s.initE, seriestest::OnGrid(123, 0.001f));
             EXPECT_EQ(s.finalE, seriestest::OnGrid(-124, 0.001f));
             EXPECT_EQ(s.highE, 0.001f);
             EXPECT_EQ(s.lowE, -0.001f);
         }},
        {"quiet time 2.07", 30, [](CParamKoC& s) { s.quietTime = 2.07f; }, [](const CParamKoC& s) { EXPECT_EQ(s.quietTime, seriestest::OnGrid(20, 0.1f)); }},
        {"quiet time 2.095", 30, [](CParamKoC& s) { s.quietTime = 2.095f; }, [](const CParamKoC& s) { EXPECT_EQ(s.quietTime, seriestest::OnGrid(21, 0.1f)); }},
        {"levels are not rounded", 32, [](CParamKoC& s) { s.levelE[0] = 0.1234f; }, [](const CParamKoC& s) { EXPECT_EQ(s.levelE[0], 0.1234f); }},
        {"CV equal limits above the start", 0, [](CParamKoC& s) { s.highE = 0.5f; s.lowE = 0.5f; s.initE = 0.2f; },
         [](const CParamKoC& s) {
             // Equal limits leave no window, so the start potential supplies the other end. A
             // start of 0.2 below limits of 0.5 becomes the low limit and the sweep has to go up,
             // polarity 1. A start above them becomes the high limit and gives polarity 0, even if
             // 1 was asked for.
             EXPECT_EQ(s.lowE, 0.2f);
             EXPECT_EQ(s.highE, 0.5f);
             EXPECT_EQ(s.initPolarity, 1.0f);
         }},
        {"CV equal limits below the start", 0, [](CParamKoC& s) { s.highE = 0.5f; s.lowE = 0.5f; s.initE = 0.7f; s.initPolarity = 1.0f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.highE, seriestest::OnGrid(700, 0.001f));
             EXPECT_EQ(s.lowE, 0.5f);
             EXPECT_EQ(s.initPolarity, 0.0f);
         }},
        {"CV limits swapped", 0, [](CParamKoC& s) { s.initE = 0.5f; s.highE = 0.2f; s.lowE = 0.8f; s.initPolarity = 1.0f; },
         [](const CParamKoC& s) {
             // The limits change places, and as the start of 0.5 lies strictly between them, both
             // directions are possible and the polarity asked for is kept.
             EXPECT_EQ(s.highE, 0.8f);
             EXPECT_EQ(s.lowE, 0.2f);
             EXPECT_EQ(s.initPolarity, 1.0f);
         }},
        {"CV start on the low limit", 0, [](CParamKoC& s) { s.initE = -0.2f; s.highE = 0.2f; s.lowE = -0.2f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.initPolarity, 1.0f); }},
        {"CV final E drops the last segment", 0,
         [](CParamKoC& s) {
             s.finalEOn = 1;
             s.segments = 2.0f;
             s.sweepSegments = 2.0f;
             s.initE = 0.0f;
             s.lowE = -0.5f;
             s.highE = 0.5f;
             s.finalE = -0.495f;
         },
         [](const CParamKoC& s) {
             // The final potential is only 5 mV from the low limit, so the last segment is dropped
             // and 2 becomes 1 in both counts. With one segment left there is no final potential
             // to go to, so its flag goes off too.
             EXPECT_EQ(s.segments, 1.0f);
             EXPECT_EQ(s.sweepSegments, 1.0f);
             EXPECT_EQ(s.finalEOn, 0);
         }},
        {"CV final E well inside keeps its segments", 0,
         [](CParamKoC& s) {
             s.finalEOn = 1;
             s.segments = 2.0f;
             s.sweepSegments = 2.0f;
             s.lowE = -0.5f;
             s.highE = 0.5f;
             s.finalE = -0.4f;
         },
         [](const CParamKoC& s) {
             // Here the final potential is 100 mV from the limit, which leaves the last segment
             // long enough to keep.
             EXPECT_EQ(s.segments, 2.0f);
             EXPECT_EQ(s.finalEOn, 1);
         }},
        {"CV final E clamped, odd count from a positive start", 0,
         [](CParamKoC& s) {
             s.finalEOn = 1;
             s.segments = 3.0f;
             s.sweepSegments = 3.0f;
             s.initE = -0.5f;
             s.lowE = -0.5f;
             s.highE = 0.5f;
             s.finalE = -0.9f;
         },
         [](const CParamKoC& s) {
             // A start on the low limit means going up first, so the third segment would run up
             // from -0.5 to the final potential. Clamping -0.9 into the window gives -0.5, exactly
             // where that segment begins, so nothing of it remains and the count drops to 2.
             EXPECT_EQ(s.finalE, -0.5f);
             EXPECT_EQ(s.segments, 2.0f);
             EXPECT_EQ(s.finalEOn, 0);
         }},
        {"CV one segment: no final E", 0, [](CParamKoC& s) { s.finalEOn = 1; s.sweepSegments = 1.0f; s.lowE = -0.5f; s.highE = 0.5f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.finalEOn, 0); }},
        {"CA equal limits apart from the start", 4, [](CParamKoC& s) { s.initE = 0.3f; s.highE = 0.1f; s.lowE = 0.1f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.highE, 0.3f);
             EXPECT_EQ(s.lowE, 0.1f);
             EXPECT_EQ(s.initPolarity, 0.0f);
         }},
        {"CP limits in order", 15, [](CParamKoC& s) { s.initE = 0.9f; s.finalE = 0.8f; s.highE = -0.1f; s.lowE = 0.4f; },
         [](const CParamKoC& s) {
             // Chronopotentiometry only puts its limits in order. The start and final potentials
             // of 0.9 and 0.8 lie outside them and must not widen the window.
             EXPECT_EQ(s.highE, 0.4f);
             EXPECT_EQ(s.lowE, -0.1f);
         }},
        {"default window, falling", 30, [](CParamKoC& s) { s.initE = 0.2f; s.finalE = -0.3f; s.initPolarity = 1.0f; },
         [](const CParamKoC& s) {
             // Techniques without limits of their own take the window from the start and final
             // potentials, the larger becoming the high limit. The polarity follows from their
             // order: falling from 0.2 to -0.3 gives 0, although 1 was set.
             EXPECT_EQ(s.highE, 0.2f);
             EXPECT_EQ(s.lowE, -0.3f);
             EXPECT_EQ(s.initPolarity, 0.0f);
         }},
        {"default window, rising (id above 32)", 44, [](CParamKoC& s) { s.initE = -0.3f; s.finalE = 0.2f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.highE, 0.2f);
             EXPECT_EQ(s.lowE, -0.3f);
             EXPECT_EQ(s.initPolarity, 1.0f);
         }},
    });
}

TEST(ParamKoCNormalise, AuxiliaryRecordingAndTheSecondElectrode)
{
    // Makes a fill function out of four flags. The inner lambda copies them, since it runs long
    // after this call has returned and references to the parameters would dangle.
    const auto words = [](int e2On, int e2Scan, int e2OffsetScan, int i2On) {
        return [=](CParamKoC& s) {
            s.auxInputOn = 1;
            s.e2On = e2On;
            s.e2Scan = e2Scan;
            s.e2OffsetScan = e2OffsetScan;
            s.i2On = i2On;
        };
    };
    // When auxiliary recording and the second electrode are both asked for, the electrode gives
    // way: all three of its words go off and the auxiliary flag stays.
    const auto cleared = [](const CParamKoC& s) {
        EXPECT_EQ(s.e2On, 0);
        EXPECT_EQ(s.e2Scan, 0);
        EXPECT_EQ(s.e2OffsetScan, 0);
        EXPECT_EQ(s.auxInputOn, 1);
    };
    RunTable({
        {"CV", 0, words(1, 0, 0, 0), cleared},
        {"LSV", 1, words(0, 0, 1, 0), cleared},
        {"CA", 4, words(0, 1, 1, 0), cleared},
        {"IT clears i2 only", 11, words(1, 0, 0, 1),
         [](const CParamKoC& s) {
             // On the i-t curve only the second current gives way; electrode 2 itself may stay on.
             EXPECT_EQ(s.i2On, 0);
             EXPECT_EQ(s.e2On, 1);
         }},
        {"SCV keeps electrode 2", 2, words(1, 1, 0, 0), [](const CParamKoC& s) { EXPECT_EQ(s.e2On, 1); }},
        {"SSF with electrode 2", 27,
         [](CParamKoC& s) {
             s.e2On = 1;
             s.stepRate = {8.0f, 5.0f, 5.5f, 0.1f, 0.0f, 9.0f};
             s.runTime = 0.0001f;
         },
         [](const CParamKoC& s) {
             // With electrode 2 on, rates above 5 V/s are capped, each step by itself, and slower
             // ones are left alone, zero included. The step interval is raised to 0.2 ms at the
             // same time. The next case shows that neither limit applies with the electrode off.
             EXPECT_EQ(s.stepRate, (std::array<float, 6>{5.0f, 5.0f, 5.0f, 0.1f, 0.0f, 5.0f}));
             EXPECT_EQ(s.runTime, 0.0002f);
         }},
        {"SSF without electrode 2", 27,
         [](CParamKoC& s) {
             s.stepRate[0] = 8.0f;
             s.runTime = 0.0001f;
         },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.stepRate[0], 8.0f);
             EXPECT_EQ(s.runTime, 0.0001f);
         }},
        {"multi-potential steps at 0.2 ms at least", 29,
         [](CParamKoC& s) {
             s.sampleInterval = 0.0001f;
             // Keeps the steps short so that only the 0.2 ms minimum acts. The default of 100 s
             // would hold 500000 points a step at that interval, and the point budget would then
             // double it further.
             s.levelT.fill(0.01f);
         },
         [](const CParamKoC& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }},
    });
}

TEST(ParamKoCNormalise, GridsAndLimits)
{
    std::vector<Expect> table;
    struct Interval {
        float in;
        float out;
    };
    // Below 1 mV the interval goes up to the next step of 1, 2 or 5: 0.0003 becomes 0.0005 and
    // 3e-6 becomes 5e-6. From 1 mV on it goes to the nearest whole millivolt, so 0.0016 becomes 2
    // steps. The tiny 4e-7 passes unchanged.
    for (const Interval& i : {Interval{0.0003f, 0.0005f}, Interval{0.00015f, 0.0002f}, Interval{0.0007f, 0.001f},
                              Interval{0.0016f, seriestest::OnGrid(2, 0.001f)}, Interval{0.0025f, seriestest::OnGrid(2, 0.001f)},
                              Interval{4e-7f, 4e-7f}, Interval{3e-6f, 5e-6f}}) {
        for (const int technique : {0, 1}) {
            // `i` is captured by value because the case runs in RunTable, after this loop variable
            // is gone.
            table.push_back({"sweep interval", technique, [i](CParamKoC& s) { s.sampleInterval = i.in; s.scanRate = 1.0f; },
                             [i](const CParamKoC& s) { EXPECT_EQ(s.sampleInterval, i.out) << i.in; }});
        }
    }
    // The staircase increment goes the other way from the sweep interval: 0.0003 falls to 0.0002
    // and 0.0007 to 0.0005.
    for (const Interval& i : {Interval{0.0003f, 0.0002f}, Interval{0.0012f, seriestest::OnGrid(1, 0.001f)},
                              Interval{0.0007f, 0.0005f}}) {
        table.push_back({"staircase increment", 2, [i](CParamKoC& s) { s.incrE = i.in; },
                         [i](const CParamKoC& s) { EXPECT_EQ(s.incrE, i.out) << i.in; }});
    }
    // The width is cut, not rounded: 0.0123 / 0.0005 is 24.6 and gives 24 steps. Above 100 s the
    // grid is whole seconds, so 123.7 becomes 123.
    for (const int technique : {4, 5}) {
        table.push_back({"step width", technique, [](CParamKoC& s) { s.pulseWidth = 0.0123f; },
                         [](const CParamKoC& s) { EXPECT_EQ(s.pulseWidth, seriestest::OnGrid(24, 0.0005f)); }});
        table.push_back({"step width above 100 s", technique, [](CParamKoC& s) { s.pulseWidth = 123.7f; },
                         [](const CParamKoC& s) { EXPECT_EQ(s.pulseWidth, 123.0f); }});
    }
    // Two groups below need their numbers worked out. Impedance against time needs enough seconds
    // for its cycles: 10 cycles at 1 Hz take 10 s, so an interval of 3 s is raised. Triple pulse
    // with an increment compares the final potential with `levelE[2]`: 0.5 above 0.2 gives
    // polarity 1, while 0.1 below it gives 0 even though the start is at 0.3. Without an
    // increment, the order of start and final potential decides.
    const std::vector<Expect> fixed = {
        {"DPV timing", 6, [](CParamKoC& s) { s.pulsePeriod = 0.1f; s.pulseWidth = 0.06f; s.sampleWidth = 0.0167f; },
         [](const CParamKoC& s) {
             // The pulse may take at most half of the period, so 0.06 is cut to 0.05 and the
             // period stays as entered.
             EXPECT_EQ(s.pulseWidth, 0.05f);
             EXPECT_EQ(s.pulsePeriod, 0.1f);
             EXPECT_EQ(s.sampleWidth, 0.0167f);
         }},
        {"NPV period raised", 7, [](CParamKoC& s) { s.pulsePeriod = 0.05f; s.pulseWidth = 0.025f; s.sampleWidth = 0.024f; },
         [](const CParamKoC& s) {
             // Here the period gives way instead: 0.025 + 0.024 + 0.0025 = 0.0515 is more than
             // 0.05. The sum is formed in double and narrowed once, to match the result to the
             // last bit.
             EXPECT_EQ(s.pulsePeriod, static_cast<float>(static_cast<double>(0.025f) + static_cast<double>(0.024f) +
                                                         static_cast<double>(0.0025f)));
         }},
        {"SWV grids", 8, [](CParamKoC& s) { s.incrE = 0.00456f; s.pulseWidth2 = 0.0567f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.incrE, seriestest::OnGrid(4, 0.001f));
             EXPECT_EQ(s.pulseWidth2, seriestest::OnGrid(56, 0.001f));
         }},
        {"DNPV widths a third of the period", 22, [](CParamKoC& s) { s.pulsePeriod = 0.2f; s.pulseWidth = 0.1f; s.pulseWidth2 = 0.1f; s.sampleWidth = 0.01f; },
         [](const CParamKoC& s) {
             // Two pulses share the period, so each may take a third of it: 0.2 / 3 is about
             // 0.0667, below the 0.1 entered for both.
             EXPECT_EQ(s.pulseWidth, static_cast<float>(static_cast<double>(0.2f) / 3.0));
             EXPECT_EQ(s.pulseWidth2, s.pulseWidth);
         }},
        {"staircase sample width", 2, [](CParamKoC& s) { s.pulsePeriod = 0.1f; s.sampleWidth = 0.09995f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.sampleWidth, 0.05f); }},
        {"ACV increment", 9, [](CParamKoC& s) { s.incrE = 0.0049f; }, [](const CParamKoC& s) { EXPECT_EQ(s.incrE, seriestest::OnGrid(4, 0.001f)); }},
        // The run goes on the 1 ms grid first (100.00001 s in single precision), then the interval
        // is a tenth of it: 10.000001 s.
        {"IT interval a tenth of the run", 11, [](CParamKoC& s) { s.runTime = 100.0f; s.sampleInterval = 20.0f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.runTime, seriestest::OnGrid(100000, 0.001f));
             // Divides the run as it stands on the grid, not the 100 s entered; starting from the
             // entered value would miss by the last bit.
             EXPECT_EQ(s.sampleInterval, static_cast<float>(static_cast<double>(s.runTime) / 10.0));
             EXPECT_FLOAT_EQ(s.sampleInterval, 10.0f);
         }},
        {"IT very long run not gridded", 11, [](CParamKoC& s) { s.runTime = 2000000.5f; s.sampleInterval = 0.1f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.runTime, 2000000.5f); }},
        {"BE", 12, [](CParamKoC& s) { s.sampleInterval = 0.1249f; s.holdTime = 2.5f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.sampleInterval, seriestest::OnGrid(12, 0.01f));
             EXPECT_EQ(s.holdTime, 2.0f);
         }},
        {"HMV amplitude within the rotation", 13, [](CParamKoC& s) { s.rdeRate = 500.0f; s.amplitude = 600.0f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.amplitude, 500.0f); }},
        {"IMP decades", 14, [](CParamKoC& s) { s.lowFreq = 500.0f; s.highFreq = 5000.0f; },
         [](const CParamKoC& s) {
             // The range opens outwards to whole decades: 500 Hz goes down to 100 and 5000 Hz up
             // to 10000. Equal ends get one decade between them, and ends in the wrong order are
             // swapped first, after which 20000 becomes 100000 while 5 stays.
             EXPECT_EQ(s.lowFreq, 100.0f);
             EXPECT_EQ(s.highFreq, 10000.0f);
         }},
        {"IMP equal", 14, [](CParamKoC& s) { s.lowFreq = 100.0f; s.highFreq = 100.0f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.lowFreq, 100.0f);
             EXPECT_EQ(s.highFreq, 1000.0f);
         }},
        {"IMP swapped, top", 14, [](CParamKoC& s) { s.lowFreq = 20000.0f; s.highFreq = 5.0f; },
         [](const CParamKoC& s) {
             EXPECT_EQ(s.lowFreq, 5.0f);
             EXPECT_EQ(s.highFreq, 100000.0f);
         }},
        {"IMPT at 1 Hz: the cycles of the 1-10 Hz band", 17,
         [](CParamKoC& s) { s.frequency = 1.0f; s.cycleCounts[4] = 10.0f; s.cycleCounts[0] = 50.0f; s.sampleInterval = 3.0f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.sampleInterval, 10.0f); }},
        {"IMPT at 100 Hz: 5 s", 17, [](CParamKoC& s) { s.frequency = 100.0f; s.sampleInterval = 2.0f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.sampleInterval, 5.0f); }},
        {"IMPT whole seconds, run time untouched", 17, [](CParamKoC& s) { s.frequency = 100.0f; s.sampleInterval = 7.7f; s.runTime = 3.0f; },
         [](const CParamKoC& s) {
             // 7.7 s is already above the 5 s minimum and is rounded up to 8, not cut to 7. The
             // shorter run time of 3 s does not follow it.
             EXPECT_EQ(s.sampleInterval, 8.0f);
             EXPECT_EQ(s.runTime, 3.0f);
         }},
        {"IMPT at 0 Hz ends", 17, [](CParamKoC& s) { s.frequency = 0.0f; },
         [](const CParamKoC& s) { EXPECT_GT(s.sampleInterval, 1e9f); }},
        {"TPA polarity from potential 3", 19, [](CParamKoC& s) { s.incrE = 0.01f; s.finalE = 0.5f; s.levelE[2] = 0.2f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.initPolarity, 1.0f); }},
        {"TPA polarity below potential 3", 19, [](CParamKoC& s) { s.incrE = 0.01f; s.initE = 0.3f; s.finalE = 0.1f; s.levelE[2] = 0.2f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.initPolarity, 0.0f); }},
        {"TPA without increment keeps the window's polarity", 19, [](CParamKoC& s) { s.incrE = 0.0f; s.initE = -0.1f; s.finalE = 0.1f; s.levelE[2] = 0.2f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.initPolarity, 1.0f); }},
    };
    // Appended so that the cases made in loops and the fixed ones run through the same checks and
    // traces.
    table.insert(table.end(), fixed.begin(), fixed.end());
    RunTable(table);
}

TEST(ParamKoCNormalise, SpecialStepsAndTheirCycles)
{
    // Fixes the point capacity while this test runs, because the limit on the cycles is derived
    // from it.
    const ScopedCapacity capacity(262144, 0);
    RunTable({
        {"sample width 5 ms before the end of its step", 31,
         [](CParamKoC& s) {
             // For this technique `stepRate` at 1, 3 and 5 holds sample widths, not rates. A width
             // must end 5 ms before its step does, so 0.098 in a step of 0.1 s is cut to 0.095.
             s.levelT[1] = 0.1f;
             s.stepRate[1] = 0.098f;
         },
         [](const CParamKoC& s) { EXPECT_EQ(s.stepRate[1], static_cast<float>(static_cast<double>(0.1f) - static_cast<double>(0.005f))); }},
        {"no time, no width", 31, [](CParamKoC& s) { s.levelT[3] = 0.0f; s.stepRate[3] = 0.05f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.stepRate[3], 0.0f); }},
        {"short step off, short width raised", 31, [](CParamKoC& s) { s.levelT[0] = 0.005f; s.stepRate[5] = 0.001f; },
         [](const CParamKoC& s) {
             // 5 ms is too short for a step and switches it off, yet it is the least a width other
             // than zero may be, so 1 ms is raised to it.
             EXPECT_EQ(s.levelT[0], 0.0f);
             EXPECT_EQ(s.stepRate[5], 0.005f);
         }},
        {"two sampled steps cap the cycles", 31,
         [](CParamKoC& s) {
             // Each sampled step stores one point a cycle, so two of them allow 262144 / 2 =
             // 131072 cycles. Without a sampled step nothing is stored, and the next case keeps
             // its 5 million cycles.
             s.stepRate[1] = 0.05f;
             s.stepRate[3] = 0.05f;
             s.segments = 200000.0f;
         },
         [](const CParamKoC& s) { EXPECT_EQ(s.segments, 131072.0f); }},
        {"no sampled step leaves the cycles", 31, [](CParamKoC& s) { s.segments = 5e6f; },
         [](const CParamKoC& s) { EXPECT_EQ(s.segments, 5e6f); }},
    });
}

// Multi-potential steps: the interval doubles until the run fits and no step holds more than
// 65535 points; a raise is announced by one "Warning" box without a beep.
TEST(ParamKoCNormalise, ThePointBudgetOfMultiPotentialSteps)
{
    struct Case {
        const char* what;
        std::int32_t maxPoints;
        std::array<float, 6> levels;
        std::array<float, 6> stepsSevenOn;
        float cycles;
        float interval;
        float expected;
    };
    // The first case runs ten steps of 1 s for 1000 cycles, 10000 s in all. An interval of 0.032
    // still needs 312500 points, above 262120, and 0.064 needs 156250, so 0.001 is doubled six
    // times. The 200 s step would fit the total, but 100000 points at 0.002 exceed the 65535 for
    // one step, and one doubling leaves 50000.
    const Case cases[] = {
        {"262120 points whatever the capacity", 262144 << 6, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 0}, 1000.0f,
         0.001f, 0.064f},
        {"the same with the smallest capacity", 262144, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 0}, 1000.0f,
         0.001f, 0.064f},
        {"one step of 200 s", 262144, {200, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1.0f, 0.002f, 0.004f},
        {"a budget that fits", 262144, {10, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1.0f, 0.01f, 0.01f},
        {"raised to 0.2 ms first, then fits", 262144, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1.0f, 0.00001f, 0.0002f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedCapacity capacity(c.maxPoints, 0);
        TestUi().Reset();
        // Lifting the interval to its 0.2 ms minimum is silent; only doubling beyond it brings up
        // the box. The last case goes from 0.00001 to 0.0002, needs 5000 points and must not show
        // one.
        const bool box = c.expected > 0.0002f && c.expected != c.interval;
        if (box) {
            // The answer has to be queued before the normaliser runs, since the box comes up
            // inside that call.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        const CParamKoC set = Normalised(29, [&](CParamKoC& s) {
            s.levelT = c.levels;
            s.stepFinalE = c.stepsSevenOn;
            s.segments = c.cycles;
            s.sampleInterval = c.interval;
        });
        EXPECT_EQ(set.sampleInterval, c.expected);
        // Stops the test when the number of boxes is wrong, because the lines below read the first
        // message.
        ASSERT_EQ(TestUi().Messages().size(), box ? 1u : 0u);
        EXPECT_TRUE(TestUi().Beeps().empty());
        if (box) {
            EXPECT_EQ(TestUi().Messages()[0].text, kBudgetText);
            EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
            EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
            EXPECT_EQ(TestUi().Messages()[0].buttons, plat::MessageButtons::Ok);
        }
    }
}

// ---- Robustness.

template <class Visit>
void ForEachFloat(CParamKoC& s, Visit visit)
{
    // Visits the members in a fixed order, so a position counted in one pass names the same member
    // in the next. A float added to the class has to be added here too, or the hostile values will
    // not reach it. Results of `visit` are ignored, and it should capture its state by reference.
    for (float* member :
         {&s.initE, &s.finalE, &s.highE, &s.lowE, &s.differentialE, &s.scanRate, &s.incrE, &s.initPolarity,
          &s.segments, &s.sweepSegments, &s.sampleIntervalUsed, &s.sampleInterval, &s.sensitivity, &s.sensitivity2,
          &s.quietTime, &s.pulseWidth, &s.pulseWidth2, &s.sampleWidth, &s.runTime, &s.pulsePeriod, &s.amplitude,
          &s.frequency, &s.spareFloat2, &s.endCurrentRatio, &s.preelectrolysisE, &s.holdTime, &s.lowFreq,
          &s.highFreq, &s.spareFloat3, &s.spareFloat4, &s.depositionE, &s.depositionTime, &s.current1, &s.current2,
          &s.rdeRate, &s.spareFloat6}) {
        visit(*member);
    }
    // The braced list needs one common pointer type, so only arrays of the same type can share
    // this loop; the others are visited separately below.
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate, &s.spareFloats5}) {
        for (float& element : *table) {
            visit(element);
        }
    }
    for (float& element : s.spareFloats1) {
        visit(element);
    }
    for (float& element : s.cycleCounts) {
        visit(element);
    }
}

// Values no dialog takes and no normaliser expects: each float member alone for every id through
// the normaliser, and all of them at once through an edit with OK (a refused value gives the
// dialog up, which confirms too); every call ends.
TEST(ParamKoCRobustness, HostileValuesInEveryFloatForEveryId)
{
    const float hostile[] = {0.0f, -1.0f, kNaN, kInf, -kInf, 1e30f};
    seriestest::PermissiveUi ui;
    // Counted with the same visitor that later places the values, so the loop limit follows the
    // list of members by itself.
    std::size_t members = 0;
    {
        CParamKoC plain;
        ForEachFloat(plain, [&](float&) { ++members; });
    }
    for (int technique = -2; technique <= 46; ++technique) {
        for (const float value : hostile) {
            for (std::size_t member = 0; member < members; ++member) {
                CParamKoC set;
                set.technique = technique;
                // Turns on the second electrode and the final potential, so that the rules that
                // depend on them also meet the hostile values.
                set.e2On = 1;
                set.finalEOn = 1;
                std::size_t at = 0;
                ForEachFloat(set, [&](float& f) {
                    // `at` advances for each float visited and matches `member` once, so exactly
                    // one value is replaced and the rest keep their defaults.
                    if (at++ == member) {
                        f = value;
                    }
                });
                // Nothing is compared afterwards: the check is that the call returns. Loops such
                // as the doubling of the interval need a way out when a time is NaN or infinite.
                set.NormalizeParameters();
            }
            CParamKoC set;
            set.technique = technique;
            set.e2On = 1;
            set.auxInputOn = 1;
            set.autoSens = 1;
            set.finalEOn = 1;
            // Now all floats are hostile together, which also brings in the conversions and the
            // rules around the dialog, with the flags those rules look at switched on.
            ForEachFloat(set, [&](float& f) { f = value; });
            const Row* row = RowOf(technique);
            // Only ids in the table open a dialog and need a script; the others go straight to the
            // conversion and must return 1 as well.
            if (row != nullptr) {
                TestDialogs().Script(row->dialog, HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
            }
            EXPECT_EQ(set.EditParameters(), 1) << technique;
            TestDialogs().Reset();
        }
    }
}

}  // namespace
