/*
 * Declares the ids and accessors through which other code opens the two listing dialogs and
 * reaches their controls.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The "Data List" dialog: the listing in a read-only text box.
inline constexpr int kIddDataList = 162;
// Unique only within its dialog: kIdcAutoScanModel of the link dialogs is 349 too.
inline constexpr int kIdcDataListText = 349;

// The "Text File Format" dialog.
inline constexpr int kIddTextFormat = 261;
// Ids 1001 to 1023 run without a gap in the order of the template's controls.
inline constexpr int kIdcTextMemo = 1001;
inline constexpr int kIdcTextParameters = 1002;
inline constexpr int kIdcTextResults = 1003;
inline constexpr int kIdcTextNumericData = 1004;
inline constexpr int kIdcTextSeparatorComma = 1005;  // first of the four separator radio buttons
// The separators must stay consecutive if a choice is to be computed as id minus
// kIdcTextSeparatorComma, which gives 1 for TAB and 3 for Linefeed.
inline constexpr int kIdcTextSeparatorTab = 1006;
inline constexpr int kIdcTextSeparatorSpace = 1007;
inline constexpr int kIdcTextSeparatorLinefeed = 1008;
inline constexpr int kIdcTextSigFigures = 1009;
inline constexpr int kIdcTextPointInterval = 1010;
inline constexpr int kIdcTextDigiSim = 1011;
inline constexpr int kIdcTextExcel3D = 1012;
inline constexpr int kIdcTextNanoscope = 1013;
inline constexpr int kIdcTextBatteryCP = 1014;
inline constexpr int kIdcTextCompareLimit = 1015;
inline constexpr int kIdcTextImpThreeColumn = 1016;
inline constexpr int kIdcTextSegmentSeparator = 1017;
inline constexpr int kIdcTextSelectedSegments = 1018;
inline constexpr int kIdcTextFromSegment = 1019;
inline constexpr int kIdcTextToSegment = 1020;
inline constexpr int kIdcTextCharge = 1021;
inline constexpr int kIdcTextChargeReset = 1022;
inline constexpr int kIdcTextTime = 1023;

const plat::DialogTemplate& DataListTemplate();
const plat::DialogTemplate& TextFormatTemplate();
