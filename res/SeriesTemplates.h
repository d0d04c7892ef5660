#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// The dialogs of the series of runs: the repetitive-run set-up and its prompts, and the two
// multiplexer dialogs with the electrode parameters of a group.
inline constexpr int kIddMrun = 172;
inline constexpr int kIddMrunZo = 818;
inline constexpr int kIddMrunPrm2 = 171;
inline constexpr int kIddMrunPrm3 = 330;
inline constexpr int kIddMplexer = 514;
inline constexpr int kIddMplxrZe = 574;
inline constexpr int kIddMpZePar = 575;

// Shared by the set-up dialogs: the prompt radios, the base name and Browse.
inline constexpr int kIdcPromptNone = 201;  // 202 Manual, 203 External Trigger
inline constexpr int kIdcPromptTrigger = 203;
inline constexpr int kIdcSeriesBaseName = 298;
inline constexpr int kIdcSeriesBrowse = 1230;

// "Repetitive Runs".
inline constexpr int kIdcRunCount = 297;
inline constexpr int kIdcRunIntervalSeconds = 299;
inline constexpr int kIdcRunAverage = 302;
inline constexpr int kIdcRunReport = 289;
inline constexpr int kIdcRunPeakShape = 1161;
inline constexpr int kIdcRunDataType = 1162;
inline constexpr int kIdcRepetitiveRun = 1309;

// The prompts that count up (the count-down prompt's boxes are in TimedPromptTemplates.h).
inline constexpr int kIdcRunElapsed = 305;

// "Multiplexer" (both forms).
inline constexpr std::size_t kMuxChannels = 64;
inline constexpr int kIdcImmediateSet = 1195;
inline constexpr int kIdcImmediateNumber = 1311;  // the channel, or the group
inline constexpr int kIdcRunMultiplexer = 1310;
inline constexpr int kIdcRelayIndividual = 204;  // 205 Common
inline constexpr int kIdcRelaySet = 1380;
// The eight-group form.
inline constexpr std::size_t kMuxGroups = 8;
inline constexpr int kIdcGroupFirst = 1348;  // "Group 1" .. 1355 "Group 8"
inline constexpr int kIdcGroupParamFlag = 1363;
inline constexpr int kIdcMplRead = 380;
inline constexpr int kIdcMplSave = 381;

// The check box of channel k is element k - 1; the "Group g Param" button is element g - 1.
extern const std::array<int, kMuxChannels> kIdcMuxChannel;
extern const std::array<int, kMuxGroups> kIdcGroupParam;

// "Experimental Parameters for Multiplexer": the controls of electrode j are element j - 1;
// electrode 1 has no "Scan" box (0).
struct ElectrodeControls {
    int potential;
    int sensitivity;
    int on;
    int scan;
};
extern const std::array<ElectrodeControls, kMuxGroups> kIdcElectrode;
// The entries of an electrode's sensitivity list (A/V), indexes 0 .. 6.
inline constexpr std::array<const char*, 7> kMuxSensitivityTexts{"1.e-003", "1.e-004", "1.e-005", "1.e-006",
                                                                  "1.e-007", "1.e-008", "1.e-009"};

const plat::DialogTemplate& MrunTemplate();
const plat::DialogTemplate& MrunZoTemplate();
const plat::DialogTemplate& MrunPrm2Template();
const plat::DialogTemplate& MrunPrm3Template();
const plat::DialogTemplate& MplexerTemplate();
const plat::DialogTemplate& MplxrZeTemplate();
const plat::DialogTemplate& MpZeParTemplate();
