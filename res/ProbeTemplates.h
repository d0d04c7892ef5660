/*
 * Names the dialogs and controls of the stage panels, the macro editor and the status window, and
 * declares an accessor for each template. Ids that come in threes are arrays in X, Y, Z order, so
 * code can serve all axes with one loop. A control id is unique within its dialog but not across
 * them, so a handler has to know which dialog a message came from.
 */
#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// "SECM Probe Control": the stepper-and-piezo stage panel.
inline constexpr int kIddProbeWiC = 730;
// Stepper side.
inline constexpr int kIdcResetX = 201;  // radios X, Y (202), Z (203), All (204)
// Continues the run from kIdcResetX; the template builds Y and Z by adding 1 and 2 to it.
inline constexpr int kIdcResetAll = 204;
inline constexpr int kIdcReset = 1344;
inline constexpr int kIdcSpeed = 1464;
inline constexpr int kIdcMaxSpeed = 1470;
inline constexpr int kIdcStoredFirst = 1471;  // 1471..1482: X, Y, Z of positions 1 to 4
// The index is the stored position less one, so position 3 has Set id 1486 here and Goto id 1489
// below.
inline constexpr std::array<int, 4> kIdcSetPosition{1483, 1485, 1486, 1487};
inline constexpr std::array<int, 4> kIdcGotoPosition{1484, 1488, 1489, 1490};
// The ids do not run on from X to Z, so index the array instead of adding the axis number to the
// first entry.
inline constexpr std::array<int, 3> kIdcStageAbsolute{1004, 351, 353};
inline constexpr std::array<int, 3> kIdcStageRelative{1005, 352, 354};
inline constexpr std::array<int, 3> kIdcStageZero{1346, 1347, 1008};
inline constexpr std::array<int, 3> kIdcStageTravel{1019, 1020, 1021};
inline constexpr std::array<int, 3> kIdcStageMove{1025, 1026, 1027};
inline constexpr std::array<int, 3> kIdcStageScroll{1000, 1001, 1002};
// Piezo side.
inline constexpr std::array<int, 3> kIdcFullRange{1339, 1340, 1341};
// Y and Z come before X in number: 1345 is X, 1342 is Y. Sorting these values would swap the axes.
inline constexpr std::array<int, 3> kIdcCalibrate{1345, 1342, 1343};
inline constexpr int kIdcSaveCalibration = 381;
inline constexpr int kIdcLoadCalibration = 1546;
inline constexpr int kIdcDummyCalibrateAll = 1755;
inline constexpr std::array<int, 3> kIdcDummyCalibrate{1757, 1758, 1759};
inline constexpr std::array<int, 3> kIdcPiezoAbsolute{1009, 355, 357};
inline constexpr std::array<int, 3> kIdcPiezoRelative{1010, 356, 358};
inline constexpr std::array<int, 3> kIdcPiezoZero{1011, 1013, 1014};
inline constexpr std::array<int, 3> kIdcPiezoTravel{1022, 1023, 1024};
inline constexpr std::array<int, 3> kIdcPiezoMove{1028, 1029, 1030};
inline constexpr std::array<int, 3> kIdcPiezoScroll{1012, 1015, 1031};
inline constexpr int kIdcScanPiezo = 1458;
// The same number means kIdcSubstrateCurrent, a read-out, in the click counter panel.
inline constexpr int kIdcClosedLoop = 450;
// Both.
inline constexpr int kIdcTimeLeft = 278;
inline constexpr int kIdcStop = 1376;

const plat::DialogTemplate& ProbeWiCTemplate();

// "SECM Probe Control" of a stepper stage alone: the stepper controls above, without the piezo
// ones.
inline constexpr int kIddProbeZaC = 703;
// Shares the stepper ids with the larger panel, so a handler for both must not expect the piezo
// controls to exist.
const plat::DialogTemplate& ProbeZaCTemplate();

// "Macro Command" of the stage scripts.
inline constexpr int kIddMotmacro = 855;
inline constexpr int kIdcMotorScript = 308;
inline constexpr int kIdcScriptStatus = 349;
inline constexpr int kIdcLoopsLeft = 1709;
inline constexpr int kIdcScriptRead = 309;
inline constexpr int kIdcScriptSave = 310;
inline constexpr int kIdcScriptRun = 312;
// Equal to kIdcStop of the stage panels, though it stops the macro here.
inline constexpr int kIdcScriptStop = 1376;
inline constexpr int kIdcScriptHelp = 9;
const plat::DialogTemplate& MotmacroTemplate();

// "SECM Probe Control" of the inchworm stage (click counter).
inline constexpr int kIddProbe = 302;
inline constexpr std::array<int, 3> kIdcClickTravel{1019, 1020, 1021};
// These numbers are the piezo travel fields in the stage panel and the rate fields here, so the
// two panels cannot share a handler for them.
inline constexpr std::array<int, 3> kIdcClickRate{1022, 1023, 1024};
inline constexpr int kIdcProbeE = 1006;
inline constexpr int kIdcSubstrateE = 1007;
inline constexpr std::array<int, 3> kIdcCalibDistance{1037, 1038, 1039};
inline constexpr int kIdcProbeOn = 1012;
inline constexpr int kIdcSubstrateOn = 521;
inline constexpr int kIdcProbeRadius = 1046;
inline constexpr int kIdcRatioX = 1047;
inline constexpr int kIdcRatioY = 1048;
inline constexpr std::array<int, 3> kIdcCalibClicks{1053, 1054, 1055};
// In this panel 1001 and 1002 are Zero buttons for X and Y; in the stage panels they are the
// scroll bars of Y and Z.
inline constexpr std::array<int, 3> kIdcClickZero{1001, 1002, 1003};
inline constexpr std::array<int, 3> kIdcClickMove{1025, 1026, 1027};
// The values jump after X (1028, 1035, 1036), so a range test would also catch unrelated ids.
inline constexpr std::array<int, 3> kIdcClickStop{1028, 1035, 1036};
inline constexpr std::array<int, 3> kIdcClickCalibrate{1018, 1040, 1041};
inline constexpr int kIdcProbeSens = 321;
inline constexpr int kIdcSubstrateSens = 510;
// Both the panel and "Probe Status".
inline constexpr std::array<int, 3> kIdcClickAbsolute{1004, 351, 353};
// Both position arrays hold the same values as kIdcStageAbsolute and kIdcStageRelative, so a
// change on one side ends that match.
inline constexpr std::array<int, 3> kIdcClickRelative{1005, 352, 354};
inline constexpr int kIdcProbeCurrent = 449;
inline constexpr int kIdcSubstrateCurrent = 450;
const plat::DialogTemplate& ProbeTemplate();

// "Probe Status": the modeless read-out of the inchworm stage.
inline constexpr int kIddXyz = 297;
const plat::DialogTemplate& XyzTemplate();
