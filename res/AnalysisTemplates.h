/*
 * Gives the numeric ids of six analysis dialogs and their controls, and declares one accessor per
 * dialog that returns its template. An id marked "+ row" or "+ species" is the base of a block to
 * which the zero-based index is added, so the gaps between bases limit how many rows fit. Control
 * ids need to be unique only within one dialog, and some are shared on purpose by dialogs with the
 * same fields.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the Analysis commands.
inline constexpr int kIddCalib = 378;
inline constexpr int kIddReport = 379;
// Uses the control ids of the calibration dialog for its rows, results, texts and table buttons.
inline constexpr int kIddStdadd = 380;
inline constexpr int kIddTimeDep = 382;
inline constexpr int kIddListRep = 384;
inline constexpr int kIddCorr = 387;

// Calibration curve and standard addition: one row per entry, the unknown's row, results, texts.
inline constexpr int kIdcEntryConc = 1000;  // + row (standards 1..6, additions 1..4)
// Runs parallel to kIdcEntryConc: row 3 has its concentration at 1003 and its peak height at 1013.
inline constexpr int kIdcEntryPeak = 1010;  // + row
// Directly follows the six standards at 1000 to 1005, so the entry block can't grow without moving
// this id.
inline constexpr int kIdcUnknownConc = 1006;
inline constexpr int kIdcUnknownPeak = 1016;
inline constexpr int kIdcSlope = 1020;
// Present in the calibration form only; standard addition shows just slope and correlation.
inline constexpr int kIdcIntercept = 1021;
inline constexpr int kIdcCorrelation = 1022;
inline constexpr int kIdcXAxisTitle = 1030;
inline constexpr int kIdcXAxisUnit = 1031;
inline constexpr int kIdcYAxisTitle = 1032;
inline constexpr int kIdcYAxisUnit = 1033;
inline constexpr int kIdcHeader = 1034;
inline constexpr int kIdcNote = 1035;
inline constexpr int kIdcRead = 1040;
inline constexpr int kIdcSave = 1041;
inline constexpr int kIdcCalculate = 1042;
inline constexpr int kIdcPlot = 1043;

// Corrosion rate.
inline constexpr int kIdcCorrSegment = 1100;
inline constexpr int kIdcCorrEqPotential = 1101;
inline constexpr int kIdcCorrTafelRange = 1102;
inline constexpr int kIdcCorrCathFrom = 1103;
inline constexpr int kIdcCorrCathTo = 1104;
inline constexpr int kIdcCorrAnodFrom = 1105;
inline constexpr int kIdcCorrAnodTo = 1106;
inline constexpr int kIdcCorrArea = 1107;
inline constexpr int kIdcCorrFormulaWeight = 1108;
inline constexpr int kIdcCorrElectrons = 1109;
inline constexpr int kIdcCorrDensity = 1110;
// The two check boxes of the fitting box; the ids from 1113 to 1121 are read-only results.
inline constexpr int kIdcCorrFixCathodic = 1111;
inline constexpr int kIdcCorrFixAnodic = 1112;
inline constexpr int kIdcCorrCathSlope = 1113;
inline constexpr int kIdcCorrAnodSlope = 1114;
inline constexpr int kIdcCorrCathIntercept = 1115;
inline constexpr int kIdcCorrAnodIntercept = 1116;
inline constexpr int kIdcCorrPolarizationR = 1117;
inline constexpr int kIdcCorrCurrent = 1118;
inline constexpr int kIdcCorrRateMil = 1119;
inline constexpr int kIdcCorrRateAng = 1120;
inline constexpr int kIdcCorrRateGram = 1121;
inline constexpr int kIdcCorrFit = 1122;
inline constexpr int kIdcCorrCalculate = 1123;
inline constexpr int kIdcCorrDefault = 1124;

// Data file report: one column per species.
inline constexpr int kIdcSpeciesName = 1200;  // + species
// Each base is four above the one before, which leaves room for exactly four species: 1204 to 1207
// here.
inline constexpr int kIdcSpeciesEpFrom = 1204;
inline constexpr int kIdcSpeciesEpTo = 1208;
inline constexpr int kIdcSpeciesSlope = 1212;
inline constexpr int kIdcSpeciesIntercept = 1216;
// Follows the last intercept, 1216 + 3 = 1219, without a gap.
inline constexpr int kIdcReportPeakShape = 1220;
inline constexpr int kIdcReportDataType = 1221;
inline constexpr int kIdcSpeciesCount = 1222;
inline constexpr int kIdcConcUnit = 1223;
inline constexpr int kIdcReportName = 1224;
inline constexpr int kIdcReportConc = 1225;  // radio group 1225 Conc., 1226 Current
inline constexpr int kIdcReportHeader = 1227;
inline constexpr int kIdcReportNote = 1228;
inline constexpr int kIdcReportRead = 1153;
inline constexpr int kIdcReportSave = 1152;
inline constexpr int kIdcReportRun = 1148;  // "R&eport", also in the time dependence

// The report viewer.
inline constexpr int kIdcReportText = 349;

// Time dependence.
inline constexpr int kIdcTimeEpFrom = 1300;
inline constexpr int kIdcTimeEpTo = 1301;
inline constexpr int kIdcTimeSlope = 1302;
inline constexpr int kIdcTimeIntercept = 1303;
inline constexpr int kIdcTimePeakShape = 1304;
inline constexpr int kIdcTimeDataType = 1305;
inline constexpr int kIdcTimeReportName = 1306;
inline constexpr int kIdcTimeConc = 1307;  // radio group 1307 Conc., 1308 Current
inline constexpr int kIdcTimeYAxisTitle = 1309;
inline constexpr int kIdcTimeYAxisUnit = 1310;
inline constexpr int kIdcTimeHeader = 1311;
inline constexpr int kIdcTimeNote = 1312;
inline constexpr int kIdcTimeBaseName = 1313;
inline constexpr int kIdcTimeFileCount = 1314;
inline constexpr int kIdcTimeOnePoint = 1315;
// Equal to kIddStdadd, and the next id is not a dialog's; the values don't meet, because a
// template keeps its dialog id apart from its control ids.
inline constexpr int kIdcTimeRead = 380;
inline constexpr int kIdcTimeSave = 381;
// Time dependence has its own read, save and plot ids, so handlers written for kIdcRead, kIdcSave
// and kIdcPlot don't match its buttons.
inline constexpr int kIdcTimePlot = 530;
inline constexpr int kIdcTimeCombine = 1635;
// Lies among the numbers of the report dialog but is used by none of its controls.
inline constexpr int kIdcTimeFolderBrowse = 1230;

// These references stay valid for the rest of the program's normal run, so callers needn't copy
// the template.
const plat::DialogTemplate& CalibTemplate();
const plat::DialogTemplate& StdaddTemplate();
const plat::DialogTemplate& CorrTemplate();
const plat::DialogTemplate& ReportTemplate();
const plat::DialogTemplate& ListRepTemplate();
const plat::DialogTemplate& TimeDepTemplate();
