#pragma once

#include <array>

#include "platform/DialogTemplate.h"
#include "res/ProbeTemplates.h"

// The panels of the Zaber actuator stage. Controls that share an id with the stepper-and-piezo
// panel take its constants (read-outs, travels, Move and Zero buttons, scroll bars, full ranges,
// calibration buttons, "Closed-loop Piezo", "Scan Piezo", "&Reset").

// "SECM Probe Control" of the actuator stage.
inline constexpr int kIddProbeZaB = 549;
inline constexpr int kIdcMotorLength25 = 201;
inline constexpr int kIdcMotorLength50 = 202;
inline constexpr int kIdcActuatorResetX = 203;  // radios X, Y (204), Z (205), All (206)
inline constexpr int kIdcActuatorResetAll = 206;
inline constexpr int kIdcRetract = 1348;
inline constexpr int kIdcMotorTest = 1450;
inline constexpr int kIdcPanelHelp = 57670;
const plat::DialogTemplate& ProbeZaBTemplate();

// "Motor and Piezo Test".
inline constexpr int kIddMptestZaB = 699;
inline constexpr int kIdcAbsoluteTarget = 1457;
inline constexpr int kIdcRelativeTravel = 1456;
inline constexpr std::array<int, 3> kIdcHighVoltage{1243, 1239, 1454};
inline constexpr int kIdcTestMotor1 = 201;  // radios Motor 1, Motor 2 (202), Motor 3 (203)
inline constexpr int kIdcTestMotor3 = 203;
inline constexpr int kIdcTestReset = 1344;
inline constexpr int kIdcRelativeMove = 1451;
inline constexpr int kIdcAbsoluteMove = 1452;
inline constexpr int kIdcCurrentPosition = 1453;
inline constexpr int kIdcSetVoltage = 1455;
const plat::DialogTemplate& MptestZaBTemplate();

// "Zaber Motor Test Panel".
inline constexpr int kIddZaber = 540;
inline constexpr int kIdcZaberCommand = 441;
inline constexpr int kIdcZaberMotorAll = 203;  // radios All, Motor 1 (204), Motor 2 (205), Motor 3 (206)
inline constexpr int kIdcZaberMotor3 = 206;
inline constexpr int kIdcZaberData = 353;
inline constexpr int kIdcZaberUnitUm = 201;  // radios um, bits/microstep (202)
inline constexpr int kIdcZaberUnitSteps = 202;
inline constexpr std::array<int, 6> kIdcSentBytes{354, 355, 356, 357, 358, 359};
inline constexpr std::array<int, 6> kIdcReplyBytes{360, 362, 363, 364, 365, 1200};
inline constexpr int kIdcReplySteps = 1201;
inline constexpr int kIdcReplyUm = 361;
inline constexpr int kIdcSendInstruction = 1001;
const plat::DialogTemplate& ZaberTemplate();

// "Probe Status" of the actuator stage.
inline constexpr int kIddXyzZaB = 628;
const plat::DialogTemplate& XyzZaBTemplate();
