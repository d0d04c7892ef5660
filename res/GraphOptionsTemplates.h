/*
 * Holds the numbers that tie the Graph Options templates to the code that addresses them: dialog
 * ids first, then control ids, then one accessor for each dialog. A control id has to be unique
 * only inside one dialog, so a few values occur twice, for controls that don't meet in the same
 * dialog. Before a control moves to another dialog, its number has to be checked against those
 * already there.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the Graph Options family, of Peak Definition and of their controls.
inline constexpr int kIddOptionAC = 174;
// The ids run from 174 to 179 without a gap and then jump to 326 and 430, so one range test can't
// cover the family.
inline constexpr int kIddOptionCC = 175;
inline constexpr int kIddOptionCV = 176;
inline constexpr int kIddOptCV2 = 177;
inline constexpr int kIddOptionGE = 178;
inline constexpr int kIddOptTafel = 179;
inline constexpr int kIddOptionSECM = 326;
inline constexpr int kIddOptionZe = 430;

// Controls every Graph Options dialog has.
inline constexpr int kIdcScreenAxis = 241;
// A printer id is the matching screen id plus 5, as 242 and 247 for the header, except for the
// baseline pair at 267 and 268.
inline constexpr int kIdcScreenHeader = 242;
inline constexpr int kIdcScreenParameters = 243;
inline constexpr int kIdcScreenResults = 244;
inline constexpr int kIdcXGrid = 245;
inline constexpr int kIdcPrinterAxis = 246;
inline constexpr int kIdcPrinterHeader = 247;
inline constexpr int kIdcPrinterParameters = 248;
inline constexpr int kIdcPrinterResults = 249;
inline constexpr int kIdcYGrid = 250;
inline constexpr int kIdcXInvert = 251;
inline constexpr int kIdcYInvert = 252;
// A freeze box and its two limits take three ids in a row: 253 to 255 for X, 256 to 258 for Y.
inline constexpr int kIdcXFreeze = 253;
inline constexpr int kIdcXMin = 254;
inline constexpr int kIdcXMax = 255;
inline constexpr int kIdcYFreeze = 256;
inline constexpr int kIdcYMin = 257;
inline constexpr int kIdcYMax = 258;
inline constexpr int kIdcXTitleOn = 259;
inline constexpr int kIdcXTitle = 260;
inline constexpr int kIdcYTitleOn = 261;
inline constexpr int kIdcYTitle = 262;
inline constexpr int kIdcXScale = 263;
inline constexpr int kIdcYScale = 264;
inline constexpr int kIdcScreenBaseline = 267;
inline constexpr int kIdcPrinterBaseline = 268;
inline constexpr int kIdcHeader = 269;
inline constexpr int kIdcNote = 281;
// The units stand apart from their titles: the X title uses 259 and 260, its unit 498.
inline constexpr int kIdcXUnit = 498;
inline constexpr int kIdcYUnit = 499;
inline constexpr int kIdcElectrodeArea = 520;
inline constexpr int kIdcCurrentDensity = 530;
// Every dialog but COptionSECM.
inline constexpr int kIdcEVsReference = 483;
inline constexpr int kIdcRefElectrode = 484;
inline constexpr int kIdcYFreezeDuringRun = 1678;
inline constexpr int kIdcCursorLock = 201;  // "Lock"; 202 "Free"
inline constexpr int kIdcCursorFree = 202;
// Technique parts.
inline constexpr int kIdcDataList = 266;
// The AC, CC and SECM dialogs have this second list; the others with a data list use kIdcDataList
// alone. In the SECM dialog the first list is labelled "Plot" and this one "Data".
inline constexpr int kIdcDataList2 = 270;
inline constexpr int kIdcSegmentFrom = 273;  // also "&Phase:" of COptionAC
inline constexpr int kIdcSegmentTo = 274;
inline constexpr int kIdcApplyToOverlay = 450;
// The two CV dialogs and COptionZe have this box, while kIdcApplyToOverlay is in the CV dialogs
// alone.
inline constexpr int kIdcCvTimeDisplay = 1528;
inline constexpr int kIdcNyquist = 1627;
inline constexpr int kIdcBode = 1628;
inline constexpr int kIdcProjectionsOnly = 1626;
inline constexpr int kIdcZInvert = 1064;
inline constexpr int kIdcZFreeze = 1050;
inline constexpr int kIdcZMin = 1051;
inline constexpr int kIdcZMax = 1052;
inline constexpr int kIdcOverlayDelay = 1261;
inline constexpr int kIdcView3dColor = 1605;
inline constexpr int kIdcView3dGridlines = 1606;
inline constexpr int kIdcView3dYScale = 1607;
inline constexpr int kIdcView3dTriangulate = 1608;
inline constexpr int kIdcView3dSmoothing = 1609;
inline constexpr int kIdcView3dGlasses = 1610;
inline constexpr int kIdcView3dZScale = 1611;
inline constexpr int kIdcView3dAxes = 1612;
inline constexpr int kIdcSecmCurrent = 201;  // "Z Data" radio pair of COptionSECM
inline constexpr int kIdcSecmDistance = 202;
inline constexpr int kIdcAcPhase = 273;
// The "Channel" group of COptionZe: "Ch 1" to "Ch 8" on consecutive ids, then the group boxes.
inline constexpr int kIdcChannel1 = 4301;
// Equals kIdcChannel1 + 8, so exactly eight channel boxes fit below it.
inline constexpr int kIdcChannels1To4 = 4309;
inline constexpr int kIdcChannels5To8 = 4310;
inline constexpr int kIdcAllChannels = 4311;
inline constexpr int kIdcChannelsParallel = 4312;  // "Parallel"; 4313 "Overlay"
inline constexpr int kIdcChannelsOverlay = 4313;
inline constexpr int kIdcSameChannelDisplay = 4314;
inline constexpr int kIdcSaveSelectedChannels = 4315;
inline constexpr int kIdcEightChannelPhase = 4316;  // 273 holds the first segment there

// One accessor for each dialog id above; the caller gets a const reference and owns nothing.
const plat::DialogTemplate& OptionACTemplate();
const plat::DialogTemplate& OptionCCTemplate();
const plat::DialogTemplate& OptionCVTemplate();
const plat::DialogTemplate& OptCV2Template();
const plat::DialogTemplate& OptionGETemplate();
const plat::DialogTemplate& OptTafelTemplate();
const plat::DialogTemplate& OptionSECMTemplate();
const plat::DialogTemplate& OptionZeTemplate();
