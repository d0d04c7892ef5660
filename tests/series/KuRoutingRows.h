/*
 * Supplies routing expectations as plain data and joins them into one table per series. The two
 * string constants hold text that several rows repeat, kSharedRows spells out one row per
 * technique, and RowsWith puts a caller's rows in front of a copy of them. Nothing is checked or
 * computed from the classes under test, so a changed dialog or control number has to be changed
 * here by hand as well.
 */
#pragma once

#include <vector>

#include "tests/series/KuSetTesting.h"

// The expected routing of series Ku C and Ku D, transcribed apart from the
// sets: the rows both series share; each test file adds the sweeps and the A.C. voltammetry of its
// series.
namespace kutest {

// Shared by the rows of techniques 2, 4, 6, 7 and 8. Rows 11, 18 and 19 write their own text
// because their controls differ: 11 has i2On@523 and no e2Scan, while 18 and 19 already list
// levelE[1]@522 among their ordinary members and name substrateEOnValue@1416 here instead. A
// change to this constant therefore does not reach those three.
inline constexpr const char* kElectrode2 = "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";
// Rows that use this text can still end in different counts: 10 in most of them, but 14 for
// technique 5 and 7 for technique 37. Technique 27 does not use it and has "1.e-002" with 8.
inline constexpr const char* kSeriesList = "1.e-003";

// Each member is paired with its control as member@control, and a control number has meaning only
// within its row: 155 is sampleWidth for technique 2 but rdeRate for 13. The two numbers after the
// technique differ exactly where the fifth value is not empty, as in 632 and 634 for technique 4.
// Rows without sensIndex@321 end in an empty text and 0. Adjacent string pieces are joined as they
// stand, so each seam needs a space; in rows 27, 29 and 32 it leads the last piece, without which
// levelT[5]@1093 would run into the next name.
inline const std::vector<Row> kSharedRows = {
    {2, 649, 658,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321",
     kElectrode2, kSeriesList, 10},
    {3, 654, 654,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321", "",
     kSeriesList, 10},
    {4, 632, 634,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062",
     kElectrode2, kSeriesList, 10},
    {5, 633, 633,
     "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321", "",
     kSeriesList, 14},
    {6, 640, 659,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321",
     kElectrode2, kSeriesList, 10},
    {7, 648, 657,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321",
     kElectrode2, kSeriesList, 10},
    {8, 652, 653, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kElectrode2,
     kSeriesList, 10},
    {10, 650, 650,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     "", kSeriesList, 10},
    {11, 794, 795,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062 "
     "filterType1@1637 filterType2@1638 filterPoints1@1639 filterPoints2@1640 filterCutoff1@1641 filterCutoff2@1642",
     "e2On@521 i2On@523 levelE[1]@522 sens2Index@510", kSeriesList, 10},
    {12, 725, 725,
     "initE@134 sampleInterval@138 endCurrentRatio@477 runTime@1681 preelectrolysisE@503 holdTime@504 sensIndex@321 "
     "autoSens@523",
     "", kSeriesList, 10},
    {13, 641, 641,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321",
     "", kSeriesList, 10},
    {15, 530, 530,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 currentSwitchMode@202 auxInputOn@1062",
     "", "", 0},
    {16, 517, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138", "",
     "", 0},
    {18, 639, 762,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
     "e2On@521 e2Scan@538 substrateEOnValue@1416 sens2Index@510", kSeriesList, 10},
    {19, 655, 673,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
     "externalTrigger@451 e2On@521 e2Scan@538 substrateEOnValue@1416 sens2Index@510", kSeriesList, 10},
    {20, 637, 637,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 cleanOpenCircuit[1]@452",
     "", kSeriesList, 10},
    {21, 186, 186, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138", "", "", 0},
    {22, 638, 638,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 cleanOpenCircuit[0]@450",
     "", kSeriesList, 10},
    {26, 832, 832, "runTime@158 sampleInterval@138 highE@149 lowE@150", "", "", 0},
    {27, 343, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 "
     "stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 "
     "stepFinalE[3]@1083 stepFinalE[4]@1087 stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 "
     "stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 stepRate[5]@356 levelE[0]@1076 "
     "levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093"
     " initE@134 sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321",
     "", "1.e-002", 8},
    {29, 651, 651,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 "
     "stepInitE[5]@1105 levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 "
     "levelT[4]@1089 levelT[5]@1093 stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 "
     "stepFinalE[3]@1102 stepFinalE[4]@1104 stepFinalE[5]@1106"
     " initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321",
     "", kSeriesList, 10},
    {32, 512, 512,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 "
     "stepInitE[5]@1105 levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 "
     "levelT[4]@1089 levelT[5]@1093 stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 "
     "stepFinalE[3]@1102 stepFinalE[4]@1104 stepFinalE[5]@1106"
     " segments@128 sampleInterval@1095 highE@149 lowE@150",
     "", "", 0},
    {33, 656, 656,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "scalesDuringRun@377 sensIndex@321",
     "", kSeriesList, 10},
    {37, 667, 667, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 ecnMode@202", "", kSeriesList, 7},
};

// The routing of a series: its own rows, then the shared ones.
inline std::vector<Row> RowsWith(std::initializer_list<Row> own)
{
    // The caller's rows come first, so a search that stops at the first match, as DialogOf and
    // RowOf do in the Ki and Ko kits, would prefer them to a shared row of the same technique.
    // Duplicates are neither removed nor reported, and the result is not sorted: two own rows give
    // 26 in all, with technique 2 of the shared part at index 2. An empty list gives just the
    // shared rows. As kSharedRows is defined above, a file that includes this header can call the
    // function while initialising its own namespace-scope tables.
    std::vector<Row> rows(own);
    rows.insert(rows.end(), kSharedRows.begin(), kSharedRows.end());
    return rows;
}

}  // namespace kutest
