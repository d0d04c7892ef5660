/*
 * Gives each command one number that menus, tool bars, accelerators, prompts and handlers can
 * agree on. The constants are grouped by menu, not sorted by value, and the values of one group
 * may be scattered, so a new number has to be compared with the whole list before use. They are
 * inline constexpr, which lets many source files include them and still share one definition.
 * Except for kIdWindowList the values are above 32767, so a signed 16-bit variable can't hold
 * them.
 */
#pragma once

#include "platform/CommandTable.h"

// The program's command ids: menus, tool bars, accelerators, prompts and handlers share them.
// Ids 57600 and up and 59392, 59393 are the standard frame commands.

// File.
inline constexpr plat::CommandId kIdFileNew = 57600;
// The graph's context menu offers this command in two of its popups, and a handler sees the same
// id from either.
inline constexpr plat::CommandId kIdFileOpen = 57601;
inline constexpr plat::CommandId kIdFileClose = 57602;
inline constexpr plat::CommandId kIdFileSave = 57603;
inline constexpr plat::CommandId kIdFileSaveAs = 57604;
inline constexpr plat::CommandId kIdFilePrintSetup = 57606;
inline constexpr plat::CommandId kIdFilePrint = 57607;
inline constexpr plat::CommandId kIdFilePrintDirect = 57608;
inline constexpr plat::CommandId kIdFilePrintPreview = 57609;
inline constexpr plat::CommandId kIdFileSendMail = 57612;
inline constexpr plat::CommandId kIdFileRecentFile = 57616;
// From here to kIdFileOpenOtherFamily the ids come from the program's own range, although they
// belong to the same menu as the 576xx ids above. A test for the File menu therefore can't be a
// simple range check.
inline constexpr plat::CommandId kIdFileDelete = 32847;
inline constexpr plat::CommandId kIdFileRetrieve = 32968;
inline constexpr plat::CommandId kIdFileUpdateProgram = 32970;
inline constexpr plat::CommandId kIdFileListData = 32841;
inline constexpr plat::CommandId kIdFileConvertToText = 32842;
inline constexpr plat::CommandId kIdFileTextFormat = 32843;
inline constexpr plat::CommandId kIdFileImportText = 32971;
inline constexpr plat::CommandId kIdFilePrintMultiple = 32848;
inline constexpr plat::CommandId kIdFileOpenOtherFamily = 33112;  // in other instrument families' menus
inline constexpr plat::CommandId kIdAppExit = 57665;

// Setup.
inline constexpr plat::CommandId kIdSetupTechnique = 32789;
inline constexpr plat::CommandId kIdSetupParameters = 32790;
inline constexpr plat::CommandId kIdSetupSystem = 32791;
inline constexpr plat::CommandId kIdSetupHardwareTest = 32792;

// Control.
inline constexpr plat::CommandId kIdRunExperiment = 32793;
// One id covers both pausing and resuming, so whoever handles it needs to know the current state.
inline constexpr plat::CommandId kIdPauseResume = 32794;
inline constexpr plat::CommandId kIdStopRun = 32795;
inline constexpr plat::CommandId kIdReverseScan = 32796;
inline constexpr plat::CommandId kIdRepetitiveRuns = 32797;
inline constexpr plat::CommandId kIdRunStatus = 32798;
inline constexpr plat::CommandId kIdMacroCommand = 32799;
inline constexpr plat::CommandId kIdOpenCircuitPotential = 32800;
inline constexpr plat::CommandId kIdIrCompensation = 32801;
inline constexpr plat::CommandId kIdCell = 32803;
inline constexpr plat::CommandId kIdPreconditioning = 32804;
inline constexpr plat::CommandId kIdRotatingDisk = 32805;
inline constexpr plat::CommandId kIdStrippingMode = 32806;
inline constexpr plat::CommandId kIdStepFunctions = 32844;
inline constexpr plat::CommandId kIdFilterSetting = 32846;
inline constexpr plat::CommandId kIdSecmProbe = 32929;
inline constexpr plat::CommandId kIdMultiplexer = 32972;
inline constexpr plat::CommandId kIdZeroCurrent = 32981;
inline constexpr plat::CommandId kIdZeroTime = 32984;
inline constexpr plat::CommandId kIdControlOther = 32987;

// Graphics.
inline constexpr plat::CommandId kIdPresentDataPlot = 32807;
inline constexpr plat::CommandId kIdNewOverlayPlots = 32808;
inline constexpr plat::CommandId kIdNewParallelPlots = 32809;
// In this pair parallel comes before overlay, with a gap between them (32810 and 32812), while the
// pair above runs overlay, then parallel. No fixed offset leads from an overlay command to its
// parallel partner.
inline constexpr plat::CommandId kIdAddDataToParallel = 32810;
inline constexpr plat::CommandId kIdAddDataToOverlay = 32812;
inline constexpr plat::CommandId kIdZoomIn = 32813;
inline constexpr plat::CommandId kIdManualResults = 32814;
inline constexpr plat::CommandId kIdPeakDefinition = 32815;
inline constexpr plat::CommandId kIdXyPlot = 32816;
inline constexpr plat::CommandId kIdPeakParameterPlot = 32817;
inline constexpr plat::CommandId kIdSemilogPlot = 32818;
inline constexpr plat::CommandId kIdGraphOptions = 32819;
inline constexpr plat::CommandId kIdColorAndLegend = 32820;
inline constexpr plat::CommandId kIdFont = 32821;
inline constexpr plat::CommandId kIdCopyToClipboard = 32822;
inline constexpr plat::CommandId kIdSpecialPlots = 32930;
inline constexpr plat::CommandId kIdReplotOverlay = 33114;
inline constexpr plat::CommandId kIdReplotParallel = 33115;
// The two manage commands lie 2 apart (33117 and 33119), the two replot commands only 1 apart
// (33114 and 33115).
inline constexpr plat::CommandId kIdManageOverlay = 33117;
inline constexpr plat::CommandId kIdManageParallel = 33119;

// DataProc.
inline constexpr plat::CommandId kIdSmooth = 32823;
inline constexpr plat::CommandId kIdDerivatives = 32824;
inline constexpr plat::CommandId kIdIntegration = 32825;
inline constexpr plat::CommandId kIdSemiintegral = 32826;
inline constexpr plat::CommandId kIdInterpolation = 32827;
inline constexpr plat::CommandId kIdLinearBaseline = 32828;
inline constexpr plat::CommandId kIdPointRemoving = 32829;
inline constexpr plat::CommandId kIdPointModifying = 32830;
inline constexpr plat::CommandId kIdBackgroundSubtraction = 32831;
inline constexpr plat::CommandId kIdSignalAveraging = 32832;
inline constexpr plat::CommandId kIdMathOperation = 32833;
inline constexpr plat::CommandId kIdFourierSpectrum = 32834;
inline constexpr plat::CommandId kIdBaselineFitting = 32974;

// Analysis.
inline constexpr plat::CommandId kIdCalibrationCurve = 32931;
inline constexpr plat::CommandId kIdStandardAddition = 32932;
inline constexpr plat::CommandId kIdDataFileReport = 32933;
inline constexpr plat::CommandId kIdTimeDependence = 32934;
inline constexpr plat::CommandId kIdSpecialAnalysis = 32935;

// Sim.
inline constexpr plat::CommandId kIdSimMechanism = 32835;
inline constexpr plat::CommandId kIdCvSimulate = 32836;
inline constexpr plat::CommandId kIdCvFitting = 32998;

// View.
inline constexpr plat::CommandId kIdDataInformation = 32837;
inline constexpr plat::CommandId kIdDataListing = 32838;
inline constexpr plat::CommandId kIdEquations = 32839;
inline constexpr plat::CommandId kIdClock = 32840;
inline constexpr plat::CommandId kIdSecmProbeStatus = 32924;
inline constexpr plat::CommandId kIdViewToolbar = 59392;
inline constexpr plat::CommandId kIdViewStatusBar = 59393;
inline constexpr plat::CommandId kIdViewCustomize = 33000;
inline constexpr plat::CommandId kIdGraphicsTestvtk = 32997;  // in no menu and no tool bar

// Channel menu of the eight-channel instrument.
inline constexpr plat::CommandId kIdChannelFirst = 33044;  // "Ch &1" .. "Ch &8": 33044..33051
inline constexpr plat::CommandId kIdChannelLast = 33051;
// Lies outside the range of the single channels, so a test from kIdChannelFirst to kIdChannelLast
// does not catch it and it needs its own case. It directly follows kIdExitCursorLock (33124) in
// value.
inline constexpr plat::CommandId kIdChannelAll = 33125;

// Window.
inline constexpr plat::CommandId kIdWindowNew = 57648;
inline constexpr plat::CommandId kIdWindowArrange = 57649;
inline constexpr plat::CommandId kIdWindowCascade = 57650;
inline constexpr plat::CommandId kIdWindowTile = 57652;
// The one small value in the list; every other id here is 32789 or more. A check that accepts only
// the program's high ids would drop it.
inline constexpr plat::CommandId kIdWindowList = 216;
inline constexpr plat::CommandId kIdNextWindow = 33038;
inline constexpr plat::CommandId kIdPreviousWindow = 33039;

// Help.
inline constexpr plat::CommandId kIdAppAbout = 57664;
inline constexpr plat::CommandId kIdHelpTopics = 57667;
inline constexpr plat::CommandId kIdContextHelp = 57669;
inline constexpr plat::CommandId kIdHelp = 57670;
inline constexpr plat::CommandId kIdHelpFinder = 57671;
inline constexpr plat::CommandId kIdOldHelp = 32999;

// Keys without menu items.
inline constexpr plat::CommandId kIdEditCopy = 57634;
// Separate from kIdCircuitCut, as kIdEditUndo is from kIdCircuitUndo. Binding a handler to one of
// a pair does not cover the other.
inline constexpr plat::CommandId kIdEditCut = 57635;
inline constexpr plat::CommandId kIdEditPaste = 57637;
inline constexpr plat::CommandId kIdEditUndo = 57643;
inline constexpr plat::CommandId kIdNextPane = 57680;
inline constexpr plat::CommandId kIdPreviousPane = 57681;

// Circuit editor (tool bar 412 and its drop-down menus).
inline constexpr plat::CommandId kIdCircuitUndo = 32942;
inline constexpr plat::CommandId kIdCircuitRedo = 32943;
inline constexpr plat::CommandId kIdCircuitRank = 32944;
inline constexpr plat::CommandId kIdCircuitMove = 32945;
inline constexpr plat::CommandId kIdCircuitClear = 32946;
inline constexpr plat::CommandId kIdCircuitCut = 32947;
// The element commands come in three runs: 32948 to 32952 here, 32993 and 32994, and 33040 to
// 33042 further down. One offset can't map them all to element types, and a range from first to
// last would take in many unrelated commands.
inline constexpr plat::CommandId kIdCircuitResistance = 32948;
inline constexpr plat::CommandId kIdCircuitCapacitance = 32949;
inline constexpr plat::CommandId kIdCircuitInductance = 32950;
inline constexpr plat::CommandId kIdCircuitWarburg = 32951;
inline constexpr plat::CommandId kIdCircuitCpe = 32952;
inline constexpr plat::CommandId kIdCircuitReadFile = 32953;
inline constexpr plat::CommandId kIdCircuitSaveFile = 32954;
inline constexpr plat::CommandId kIdCircuitParam = 32955;
inline constexpr plat::CommandId kIdCircuitSimulate = 32956;
inline constexpr plat::CommandId kIdCircuitFitting = 32957;
inline constexpr plat::CommandId kIdCircuitFittingStop = 32958;
inline constexpr plat::CommandId kIdCircuitExit = 32959;
inline constexpr plat::CommandId kIdCircuitMoveRight = 32960;
inline constexpr plat::CommandId kIdCircuitMoveLeft = 32961;
inline constexpr plat::CommandId kIdCircuitMoveUp = 32962;
inline constexpr plat::CommandId kIdCircuitMoveDown = 32963;
// The four modes are consecutive, so id - kIdCircuitMode1 gives a zero-based mode index;
// renumbering one would break such arithmetic.
inline constexpr plat::CommandId kIdCircuitMode1 = 32964;
inline constexpr plat::CommandId kIdCircuitMode2 = 32965;
inline constexpr plat::CommandId kIdCircuitMode3 = 32966;
inline constexpr plat::CommandId kIdCircuitMode4 = 32967;
inline constexpr plat::CommandId kIdApplyBarLayout = 32992;
inline constexpr plat::CommandId kIdCircuitColeCole = 32993;
inline constexpr plat::CommandId kIdCircuitColeDavidson = 32994;
inline constexpr plat::CommandId kIdCircuitOpenFld = 33040;
inline constexpr plat::CommandId kIdCircuitFld = 33041;
inline constexpr plat::CommandId kIdCircuitGerischer = 33042;

// Internal commands that stand in no menu.
inline constexpr plat::CommandId kIdMechanismRequest = 60002;
// Distinct from kIdCircuitExit (32959), the tool bar's command, and from kIdAppExit (57665), which
// belongs to the File menu.
inline constexpr plat::CommandId kIdExitCircuitEditor = 60003;

// Commands of the graph's context menu, served by the view.
inline constexpr plat::CommandId kIdViewContextHelp = 33120;
inline constexpr plat::CommandId kIdAxisOptions = 33121;
inline constexpr plat::CommandId kIdRescaleAxis = 33122;
inline constexpr plat::CommandId kIdInsertText = 33123;
inline constexpr plat::CommandId kIdExitCursorLock = 33124;
