/*
 * Gives tests the expected member-to-control mapping as plain text, independent of the sets under
 * test. A mapping is a space-separated list of member@control entries, such as initE@134. A row
 * joins a leading number, two template numbers, a main list and a second list for the two-channel
 * case. Lists needed in more than one place are named constants, and the shared rows are built at
 * start-up from those and from literals. A test hands its own rows to the function at the end and
 * gets one combined table back; the named lists that no shared row uses are for such own rows.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "tests/series/ZaSetTesting.h"

// The expected routing of series Za C and Za D, transcribed apart from the
// sets: dialog templates, members with their controls, two-channel additions. The rows both
// series share; each test file adds its cyclic voltammetry, its impedance and the additions of
// its model B and C dialogs.
namespace zatest {

// Second list of the shared rows 2, 4, 6, 7 and 8, so an edit here changes the expectation of all
// five. It claims control 522 for levelE[1]; rows 18 and 19 already have levelE[1]@522 in their
// main lists, so they spell out their own second list with substrateEOnValue@1416 instead.
inline constexpr const char* kElectrode2 = "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";
// Differs from the plain second-electrode list in more than its extra members: e2On and e2Scan
// stand at 0 here, not at 521 and 538. Three members share that 0, so the number cannot be used to
// tell entries apart; look them up by member name.
inline constexpr const char* kSweepElectrode2 =
    "e2On@0 e2Scan@0 e2OffsetScan@0 levelE[1]@522 differentialE@1257 sens2Index@510 channelsSwapped@1063";
// Adjacent literals are glued together with nothing between them, so each piece except the last
// must end in a space. Without it, quietTime@139 and sensIndex@321 would fuse into the single
// entry quietTime@139sensIndex@321. No control number here also occurs in the sweep
// second-electrode list, so the two can stand in one row without a clash.
inline constexpr const char* kCyclicMembers =
    "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
    "sensIndex@321 initPolarity@436 autoSens@523 finalEOn@1461 auxInputOn@1062";
// The indices do not follow the control numbers evenly, so check each entry when editing.
// pointsPerDecade[i] is at 1425 + i for i from 0 to 4, but at 1429 - i for 5 to 10: index 4 gives
// 1429, index 5 gives 1424 and index 10 gives 1419. bandAverages[1] to [4] run from 279 to 282,
// while [0] is at 283 and [5] at 1409. cycleCounts skips 469, which belongs to lowFreq.
inline constexpr const char* kImpedanceMembers =
    "impMeasureMode@201 initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 impManualSens[0]@0 "
    "impManualSens[10]@0 bandAverages[5]@1409 cycleCounts[0]@466 cycleCounts[1]@467 cycleCounts[2]@468 "
    "cycleCounts[3]@470 cycleCounts[4]@471 bandAverages[4]@282 bandAverages[3]@281 bandAverages[2]@280 "
    "bandAverages[1]@279 bandAverages[0]@283 pointsPerDecade[4]@1429 pointsPerDecade[3]@1428 "
    "pointsPerDecade[2]@1427 pointsPerDecade[1]@1426 pointsPerDecade[0]@1425 pointsPerDecade[5]@1424 "
    "pointsPerDecade[6]@1423 pointsPerDecade[7]@1422 pointsPerDecade[8]@1421 pointsPerDecade[9]@1420 "
    "pointsPerDecade[10]@1419 impBias@1338";

// Rows stand in ascending order of their leading number, with gaps such as 14 and 23 to 25. Where
// the two template numbers are equal the second list is empty, and where they differ it is filled:
// row 3 has 654 twice and no additions, row 4 has 632 and 634 with some. A control number has
// meaning only inside its row: 523 is autoSens in row 1, i2On in row 11 and levelE[4] in row 20.
// Never carry a number from one row to another by member name alone; sampleInterval is at 138 in
// row 1 but at 1094 in row 27.
inline const std::vector<Row> kSharedRows = {
    {1, 646, 720,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "ocpAsCenterE@1114",
     kSweepElectrode2},
    {2, 649, 658,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321",
     kElectrode2},
    {3, 654, 654,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321", ""},
    {4, 632, 634,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062",
     kElectrode2},
    {5, 633, 633,
     "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321", ""},
    {6, 640, 659,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321",
     kElectrode2},
    {7, 648, 657,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321",
     kElectrode2},
    {8, 652, 653, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321",
     kElectrode2},
    {9, 631, 631,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     ""},
    {10, 650, 650,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     ""},
    {11, 644, 645,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062",
     "e2On@521 i2On@523 levelE[1]@522 sens2Index@510"},
    {12, 725, 725,
     "initE@134 sampleInterval@138 endCurrentRatio@477 runTime@1681 preelectrolysisE@503 holdTime@504 sensIndex@321 "
     "autoSens@523",
     ""},
    {13, 641, 641,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321",
     ""},
    {15, 713, 713,
     "current1@449 current2@450 highE@149 levelT[2]@1550 lowE@150 levelT[3]@1551 levelT[0]@524 levelT[1]@525 "
     "initPolarity@377 sweepSegments@128 sampleInterval@138 currentSwitchMode@201",
     ""},
    {16, 517, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138", ""},
    {17, 643, 643,
     "initE@134 amplitude@154 frequency@157 bandAverages[5]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impManualSens[1]@321 impBias@1338",
     ""},
    {18, 639, 762,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
     "e2On@521 e2Scan@538 substrateEOnValue@1416 sens2Index@510"},
    {19, 655, 673,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
     "externalTrigger@451 e2On@521 e2Scan@538 substrateEOnValue@1416 sens2Index@510"},
    {20, 637, 637,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 cleanOpenCircuit[1]@452",
     ""},
    {21, 712, 712, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138", ""},
    {22, 638, 638,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 cleanOpenCircuit[0]@450",
     ""},
    {26, 832, 832, "runTime@158 sampleInterval@138 highE@149 lowE@150", ""},
    {27, 343, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 "
     "stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 "
     "stepFinalE[4]@1087 stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 "
     "stepRate[4]@355 stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 "
     "levelE[5]@1092 levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "initE@134 sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321 auxInputOn@0",
     ""},
    {28, 642, 642,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 bandAverages[5]@465 quietTime@139 "
     "impManualSens[1]@321 impBias@1338",
     ""},
    {29, 651, 651,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321",
     ""},
    {32, 714, 714,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 segments@128 sampleInterval@1095 highE@149 lowE@150",
     ""},
    {33, 656, 656,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "scalesDuringRun@377 sensIndex@321",
     ""},
    {34, 740, 740,
     "probeE@1006 probeEOnValue@539 substrateE@1007 substrateEOnValue@1009 e2On@521 sensIndex@321 sens2Index@510 "
     "xDistance@1010 yDistance@1011 incrDist@1013 levelT[0]@524 levelT[1]@525 secmLongMove@201 returnToOrigin@1059 "
     "secmMotorMode@203",
     ""},
    {37, 667, 667, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 sens2Index@204 ecnMode@201", ""},
    {38, 728, 728,
     "initE@134 srcInternalDummy@1263 samplingSimulation@1531 sampleIntervalUsed@138 frequency@1529 phase@273 "
     "amplitude@154 samplingPoints@1530 sensIndex@321 samplingGain[0]@1378 samplingGain[1]@1524 "
     "samplingGain[2]@1525 samplingGain[3]@1526 samplingChannel@1527",
     ""},
    {39, 761, 761,
     "stepInitE[0]@134 stepInitE[1]@1073 stepFinalE[0]@135 stepFinalE[1]@1074 stepRate[0]@137 stepRate[1]@141 "
     "sampleInterval@138 sampleWidth@1211 segments@128 cycleCounts[0]@129 quietTime@139 runTime@143 sensIndex@321 "
     "sens2Index@510 pulseWidth@152 pulseWidth2@540 levelT[0]@1552 levelT[1]@1212 delayTime@1261 "
     "currentTolerance@1553 secmScanDir@201 samplingChannel@203 secmMotorMode@205",
     ""},
    {40, 780, 780, "amplitude@154 frequency@157 pulsePeriod@156 runTime@158 sensIndex@321", ""},
    {41, 784, 784, "initE@134 finalE@135 frequency@157 amplitude@154 segments@128 quietTime@139 sensIndex@321", ""},
    {42, 796, 796,
     "probeE@1006 substrateE@1007 e2On@521 sensIndex@321 sens2Index@510 sampleIntervalUsed@138 runTime@158 "
     "quietTime@139 current1@1110 maxIncr@1043 secmScanDir@201",
     ""},
    {44, 888, 888, "initE@134 amplitude@154 frequency@157 sampleInterval@138 runTime@158 quietTime@139 sensIndex@321",
     ""},
};

// Here i2On holds control 523, so autoSens is at 524, unlike in the cyclic list, where it is at
// 523. The pulse times are not adjacent either: pulseT is at 1260 and pulseT2 at 1262, with
// delayTime between them at 1261.
inline constexpr const char* kSecmMembers =
    "probeE@1006 substrateE@1007 e2On@521 sensIndex@321 sens2Index@510 xDistance@1010 yDistance@1011 incrDist@1013 "
    "incrTime@1014 secmLongMove@201 quietTime@139 returnToOrigin@1059 i2On@523 amplitude@154 frequency@157 "
    "impBias@1549 autoSens@524 probeEOn@1259 pulseE@1008 pulseT@1260 pulseE2@1009 pulseT2@1262 delayTime@1261";
// Repeats no member of the list above, so joining the two yields no duplicates. Neither string
// begins or ends with a space, so a plain concatenation has to insert one.
inline constexpr const char* kSecmAdditions = "current1@1110 currentTolerance@1109 maxIncr@1043 secmMotorMode@203";
// Has maxIncr@1043 in the main list, whereas the other two scanning lists leave it to their
// additions. Adding it to the approach additions as well would list it twice.
inline constexpr const char* kApproachMembers =
    "probeE@1006 substrateE@1007 probeEOn@1259 pulseE@1008 pulseT@1260 pulseE2@1009 pulseT2@1262 delayTime@1261 "
    "e2On@521 i2On@523 sensIndex@321 sens2Index@510 endCurrentRatio@477 maxIncr@1043 quietTime@139 "
    "withdrawDist@1056 endCurrentLevel@1061 endCurrentMode@201 incrTime@1014 approachSpeed@206";
// secmMotorMode moves with the dialog: 204 here, 203 in the additions above and 206 in the scan
// additions. 206 is not free in this case, since approachSpeed holds it.
inline constexpr const char* kApproachAdditions = "secmMotorMode@204";
// Close to the approach list but not interchangeable with it: endCurrentMode is at 204 instead of
// 201, which secmScanDir takes here. xDistance is at 1033, not at 1010 as in the first scanning
// list, and there is no yDistance.
inline constexpr const char* kScanMembers =
    "probeE@1006 substrateE@1007 probeEOn@1259 pulseE@1008 pulseT@1260 pulseE2@1009 pulseT2@1262 delayTime@1261 "
    "e2On@521 i2On@523 sensIndex@321 sens2Index@510 xDistance@1033 incrDist@1013 incrTime@1014 quietTime@139 "
    "endCurrentLevel@1061 currentLimit@1062 secmScanDir@201 endCurrentMode@204 amplitude@154 frequency@157 "
    "impBias@1549 autoSens@524";
// secmMotorMode is at 206 because endCurrentMode already holds 204 in the scan members.
// impedanceSetpoint occurs in this list alone.
inline constexpr const char* kScanAdditions =
    "secmMotorMode@206 current1@1110 currentTolerance@1109 impedanceSetpoint@1636 maxIncr@1043";

// The routing of a series: its own rows, then the shared ones.
inline std::vector<Row> RowsWith(std::initializer_list<Row> own)
{
    // Own rows keep their order and come first, so two own rows take indices 0 and 1 and shared
    // row 1 lands at index 2. The result is therefore not sorted by leading number. Nothing is
    // merged or replaced: an own row with the number of a shared one leaves both in the table. An
    // empty list gives just the shared rows. Each call returns a fresh vector, so a caller may
    // change it without touching the shared table.
    std::vector<Row> rows(own);
    rows.insert(rows.end(), kSharedRows.begin(), kSharedRows.end());
    return rows;
}

}  // namespace zatest
