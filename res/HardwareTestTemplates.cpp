/*
 * Describes five instrument service dialogs as constant templates: self-test results, the hardware
 * test bench, DAC calibration, the closed loop controller and iR compensation. Four are written
 * out as literal lists, while the DAC calibration is assembled by functions because its columns
 * repeat one pattern. The objects are initialized from top to bottom, so the item lists have to
 * stand above the template that copies them. Callers reach the templates through the accessors at
 * the end, and not before this file's static initialization has run.
 */
#include "res/HardwareTestTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// The results edit is read-only and multi-line: it shows a report of several lines that the user
// can't change. OK starts a new group, so the buttons are separate from the report.
const plat::DialogTemplate kSelftest{
    kIddSelftest,
    "Hardware Test Results",
    {
        ControlTemplate{ControlKind::Edit, kIdcSelftestResults, "", plat::kReadOnly | plat::kMultiLine},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

// These ids only tie controls to their group boxes. Each dialog here has its own run, 2801 to 2806
// for this one, then 2811, 2821 and 2831 onwards, so a new box should take the next free number of
// its dialog's run.
constexpr int kDacGroup = 2801;
constexpr int kSensGroup = 2802;
constexpr int kAdjustGroup = 2803;
constexpr int kAdcGroup = 2804;
constexpr int kFilterGroup = 2805;
constexpr int kRepeatGroup = 2806;

// Must stay above kHardwareTest, which copies it while being initialized; placed below, it would
// be read before it was constructed. Both sensitivity lists use it. The entry at position k reads
// 1e-(k+2), so position 3 is "1e-5".
const std::vector<std::string> kScales = {"1e-2", "1e-3", "1e-4", "1e-5", "1e-6", "1e-7", "1e-8", "1e-9"};
// Shared by both filter lists and bound to the same order of initialization. The first of the
// seven entries is "0", so the capacitor values start at position 1.
const std::vector<std::string> kFilters = {"0", "4.7 pF", "47 pF", "470 pF", "0.0047 uF", "0.047 uF", "0.47 uF"};

// Makes the items "COM 1" to "COM 12". Positions count from 0 and ports from 1, so the entry at
// position 4 is "COM 5", and code that goes from a position to a port number has to add 1.
std::vector<std::string> PortNames()
{
    std::vector<std::string> names;
    for (int port = 1; port <= 12; ++port) {
        names.push_back("COM " + std::to_string(port));
    }
    return names;
}

// The E1, E2 and RDE radios are one choice: only E1 carries kGroupStart, and giving it to another
// would split the set. Almost each other control opens a group of its own. The three ADC edits are
// read-only since they show readings, while the offset and full scale edits can be typed into. The
// port list passes 0 as its group box because the items come after that argument, and its names
// are built by the call to PortNames.
const plat::DialogTemplate kHardwareTest{
    kIddHardwareTest,
    "Hardware Test",
    {
        ControlTemplate{ControlKind::GroupBox, kDacGroup, "DACs", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcBenchDac1, "&DAC1:", plat::kGroupStart, kDacGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchDac2, "DAC&2:", plat::kGroupStart, kDacGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchRde, "&RDE:", plat::kGroupStart, kDacGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcBenchCalibrated, "Calibrated", plat::kGroupStart, kDacGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchSetDacs, "Se&t", plat::kGroupStart, kDacGroup},
        ControlTemplate{ControlKind::GroupBox, kSensGroup, "Sens", plat::kGroupStart},
        ControlTemplate{ControlKind::ComboDropList, kIdcBenchSens1, "Sens &1:", plat::kGroupStart, kSensGroup, kScales},
        ControlTemplate{ControlKind::ComboDropList, kIdcBenchSens2, "&Sens 2:", plat::kGroupStart, kSensGroup, kScales},
        ControlTemplate{ControlKind::PushButton, kIdcBenchSetSens, "S&et", plat::kGroupStart, kSensGroup},
        ControlTemplate{ControlKind::GroupBox, kAdjustGroup, "DAC Offset and Gain Adj", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcBenchE1, "E1", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcBenchE2, "E2", plat::kStyleNone, kAdjustGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcBenchRdeDac, "RDE", plat::kStyleNone, kAdjustGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchReadOffset, "Read Offset", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchOffset, "", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchAdjustOffset, "Adjust Offset", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchReadFullScale, "Read FS", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchFullScale, "", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchAdjustFullScale, "Adjust FS", plat::kGroupStart, kAdjustGroup},
        ControlTemplate{ControlKind::GroupBox, kAdcGroup, "ADCs", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcBenchI1, "i 1:", plat::kGroupStart | plat::kReadOnly, kAdcGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchI2, "i 2:", plat::kGroupStart | plat::kReadOnly, kAdcGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchE, "E", plat::kGroupStart | plat::kReadOnly, kAdcGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcBenchAdcCorrect, "Offset", plat::kGroupStart, kAdcGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcBenchAdcVolts, "Volt", plat::kGroupStart, kAdcGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchReadAdc, "&Read", plat::kGroupStart, kAdcGroup},
        ControlTemplate{ControlKind::GroupBox, kFilterGroup, "Filters", plat::kGroupStart},
        ControlTemplate{ControlKind::ComboDropList, kIdcBenchFilter1, "Filter 1:", plat::kGroupStart, kFilterGroup,
                        kFilters},
        ControlTemplate{ControlKind::ComboDropList, kIdcBenchFilter2, "Filter 2:", plat::kGroupStart, kFilterGroup,
                        kFilters},
        ControlTemplate{ControlKind::PushButton, kIdcBenchSetFilters, "Set", plat::kGroupStart, kFilterGroup},
        ControlTemplate{ControlKind::GroupBox, kRepeatGroup, "Repetitive Hardware Test", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcBenchTimes, "Times:", plat::kGroupStart, kRepeatGroup},
        ControlTemplate{ControlKind::Edit, kIdcBenchDelay, "Delay (s):", plat::kGroupStart, kRepeatGroup},
        ControlTemplate{ControlKind::PushButton, kIdcBenchRepetitiveTest, "Repetitive Test", plat::kGroupStart,
                        kRepeatGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcBenchDiagnose, "Diagnose", plat::kGroupStart},
        ControlTemplate{ControlKind::ComboDropList, kIdcBenchComPort, "", plat::kGroupStart, 0, PortNames()},
        ControlTemplate{ControlKind::PushButton, kIdcBenchSetComPort, "Set ComPort", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchCellOn, "Cell O&n", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchCellOff, "Cell O&ff", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchSensCalib, "Sens Calib", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchAdcOffset, "ADC Offset", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchFindModel, "Find Model", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcBenchModel, "Model:", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchSelfTest, "Se&lf Test", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcBenchTestChannel2, "Test CH 2", plat::kGroupStart},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

// One column of the DAC calibration: a group box with an edit per DAC.
void AddDacColumn(std::vector<ControlTemplate>& controls, int group, const char* caption,
                  const std::array<int, 8>& ids, unsigned style)
{
    // The box has to be added under the same id that the edits name as their group, so both take
    // it from the group argument.
    controls.emplace_back(ControlKind::GroupBox, group, caption, plat::kGroupStart);
    // Entry k of ids becomes "DAC k+1: ", so ids[0] is "DAC 1: " and ids[7] is "DAC 8: ". The
    // given style is combined with kGroupStart, and thus kStyleNone gives a plain edit and
    // kReadOnly one that only shows a value.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        controls.emplace_back(ControlKind::Edit, ids[k], "DAC " + std::to_string(k + 1) + ": ", plat::kGroupStart | style,
                              group);
    }
}

// Expands a first id into eight consecutive ones, so first = 100 would give 100 to 107. The seven
// ids after the first must be free in the dialog, because nothing here checks for a clash with
// other controls.
std::array<int, 8> Run(int first)
{
    std::array<int, 8> ids{};
    for (std::size_t k = 0; k < ids.size(); ++k) {
        ids[k] = first + static_cast<int>(k);
    }
    return ids;
}

// Collects the controls in the order of the columns, then the action buttons, then OK and Cancel.
// Five columns of one box and eight edits make 45 controls, and with nine action buttons and the
// last two the dialog has 56.
plat::DialogTemplate DacZeB()
{
    std::vector<ControlTemplate> controls;
    // The +10V column takes its ids straight from a table of eight, while the other columns expand
    // theirs from a first id with Run. Code that looks up an edit of this column has to go through
    // the table too.
    AddDacColumn(controls, 2811, "+10V", kIdcDacPlus10, plat::kStyleNone);
    AddDacColumn(controls, 2812, "-10V", Run(kIdcDacMinus10First), plat::kStyleNone);
    AddDacColumn(controls, 2813, "0V", Run(kIdcDacZeroFirst), plat::kStyleNone);
    // Gain and Offset are read-only, so the user can type only into the three voltage columns.
    AddDacColumn(controls, 2814, "Gain", Run(kIdcDacGainFirst), plat::kReadOnly);
    AddDacColumn(controls, 2815, "Offset", Run(kIdcDacOffsetFirst), plat::kReadOnly);
    // Two of these buttons read "0V", two captions of the raw and the plain set, so only the id
    // tells them apart. The list is a temporary that the range-for keeps alive until the loop
    // ends, and its order is the order of the buttons.
    for (const auto& [id, label] : std::vector<std::pair<int, const char*>>{{kIdcDacRawPlus10, "+10V"},
                                                                          {kIdcDacRawZero, "0V"},
                                                                          {kIdcDacRawMinus10, "-10V"},
                                                                          {kIdcDacPlus9, "+9V"},
                                                                          {kIdcDacZero, "0V"},
                                                                          {kIdcDacMinus9, "-9V"},
                                                                          {kIdcDacCalibrate, "Calibrate"},
                                                                          {kIdcDacWrite, "&Write"},
                                                                          {kIdcDacRead, "&Read"}}) {
        controls.emplace_back(ControlKind::PushButton, id, label, plat::kGroupStart);
    }
    // OK opens the last group and Cancel continues it, the same closing pair as in the other
    // dialogs that have a Cancel button.
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    // The vector is moved into the template, as it is a local that isn't used again.
    return plat::DialogTemplate{kIddDacZeB, "DAC Calibration", std::move(controls)};
}

// Runs the builder once during static initialization; later calls of the accessor reuse this
// object.
const plat::DialogTemplate kDacZeB = DacZeB();

constexpr int kTrackGroup = 2821;
constexpr int kDirectGroup = 2822;
constexpr int kReadingGroup = 2823;

// The direct DAC edits X, Y, Z and U use kIdcLoopDacX plus 0 to 3, so the three ids after it must
// stay free; the track and reading edits have a named id for each axis. The 16 rates and 8 gains
// are choices of the ADS1256 converter. Its last two gain codes both mean 64, hence the double
// entry, and removing one would leave seven positions for eight codes. A rate such as "30,000"
// doesn't parse as a plain number: std::stoi would stop at the comma and return 30.
const plat::DialogTemplate kCloseLp{
    kIddCloseLp,
    "Closed Loop Controller",
    {
        ControlTemplate{ControlKind::GroupBox, kTrackGroup, "XYZ Position Track", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcLoopTrackX, "X:", plat::kGroupStart, kTrackGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopTrackY, "Y:", plat::kGroupStart, kTrackGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopTrackZ, "Z:", plat::kGroupStart, kTrackGroup},
        ControlTemplate{ControlKind::PushButton, kIdcLoopTrack, "Track", plat::kGroupStart, kTrackGroup},
        ControlTemplate{ControlKind::PushButton, kIdcLoopStop, "Stop", plat::kGroupStart, kTrackGroup},
        ControlTemplate{ControlKind::GroupBox, kDirectGroup, "DACs Direct Set", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcLoopDacX, "X:", plat::kGroupStart, kDirectGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopDacX + 1, "Y:", plat::kGroupStart, kDirectGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopDacX + 2, "Z:", plat::kGroupStart, kDirectGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopDacX + 3, "U:", plat::kGroupStart, kDirectGroup},
        ControlTemplate{ControlKind::PushButton, kIdcLoopSetDacs, "Se&t", plat::kGroupStart, kDirectGroup},
        ControlTemplate{ControlKind::GroupBox, kReadingGroup, "ADS1256 Reading", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcLoopReadX, "X:", plat::kGroupStart | plat::kReadOnly, kReadingGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopReadY, "Y:", plat::kGroupStart | plat::kReadOnly, kReadingGroup},
        ControlTemplate{ControlKind::Edit, kIdcLoopReadZ, "Z:", plat::kGroupStart | plat::kReadOnly, kReadingGroup},
        ControlTemplate{ControlKind::PushButton, kIdcLoopRead, "&Read", plat::kGroupStart, kReadingGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcLoopHvFilter, "HV Filter On", plat::kGroupStart},
        ControlTemplate{ControlKind::ComboDropList, kIdcLoopDataRate, "Data Rate (Hz):", plat::kGroupStart, 0,
                        {"30,000", "15,000", "7,500", "3,750", "2,000", "1,000", "500", "100", "60", "50", "30",
                         "25", "15", "10", "5", "2.5"}},
        ControlTemplate{ControlKind::ComboDropList, kIdcLoopGain, "Gain:", plat::kGroupStart, 0,
                        {"1", "2", "4", "8", "16", "32", "64", "64"}},
        ControlTemplate{ControlKind::PushButton, kIdcLoopSetConverter, "&Set", plat::kGroupStart},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    },
};

// The two radio pairs need a box each, since Automatic or Manual is chosen independently of Once
// or Always.
constexpr int kModeGroup = 2831;
constexpr int kRepeatChoiceGroup = 2832;
constexpr int kManualGroup = 2833;
constexpr int kResultGroup = 2834;

// The upper edits are inputs for the test, and the four in the results box are read-only outputs.
// The compensation level occurs on both sides under separate ids, kIdcIrCompLevel for the wanted
// value and kIdcIrLevelFound for the result. In each radio pair only the first button carries
// kGroupStart. The box for the next run has three states, so code that reads it must handle the
// indeterminate state and not just on and off.
const plat::DialogTemplate kIrComp{
    kIddIrComp,
    "iR Compensation",
    {
        ControlTemplate{ControlKind::Edit, kIdcIrTestE, "Test &E (V)", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcIrStepAmplitude, "&Step Amplitude (V)", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcIrCompLevel, "Comp &Level (%)", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcIrOvershoot, "O&vershoot (%)", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, kIdcIrTest, "&Test", plat::kGroupStart},
        ControlTemplate{ControlKind::GroupBox, kResultGroup, "Test Results", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcIrResistance, "Resistance (ohm)", plat::kGroupStart | plat::kReadOnly,
                        kResultGroup},
        ControlTemplate{ControlKind::Edit, kIdcIrRcConstant, "RC Constant (usec)", plat::kGroupStart | plat::kReadOnly,
                        kResultGroup},
        ControlTemplate{ControlKind::Edit, kIdcIrLevelFound, "Comp Level (%)", plat::kGroupStart | plat::kReadOnly,
                        kResultGroup},
        ControlTemplate{ControlKind::Edit, kIdcIrUncompensated, "Uncomp R (ohm)", plat::kGroupStart | plat::kReadOnly,
                        kResultGroup},
        ControlTemplate{ControlKind::GroupBox, kModeGroup, "Compensation", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcIrAutomatic, "&Automatic", plat::kGroupStart, kModeGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcIrManual, "&Manual", plat::kStyleNone, kModeGroup},
        ControlTemplate{ControlKind::GroupBox, kRepeatChoiceGroup, "Apply", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcIrOnce, "&Once", plat::kGroupStart, kRepeatChoiceGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcIrAlways, "Al&ways", plat::kStyleNone, kRepeatChoiceGroup},
        ControlTemplate{ControlKind::GroupBox, kManualGroup, "Manual Compensation", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcIrManualResistance, "&Resistance (ohm)", plat::kGroupStart,
                        kManualGroup},
        ControlTemplate{ControlKind::ThreeStateCheckBox, kIdcIrNextRun, "&iR Compensation for Next Run",
                        plat::kGroupStart},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    },
};

}  // namespace

// Returns a reference to the file's own constant, which lives until the program ends, so the
// caller neither frees it nor needs a copy just to read it.
const plat::DialogTemplate& IrCompTemplate()
{
    return kIrComp;
}

const plat::DialogTemplate& CloseLpTemplate()
{
    return kCloseLp;
}

// Hands out the finished template and doesn't run the builder again, so repeated calls cost
// nothing and give the same object.
const plat::DialogTemplate& DacZeBTemplate()
{
    return kDacZeB;
}

const plat::DialogTemplate& HardwareTestTemplate()
{
    return kHardwareTest;
}

const plat::DialogTemplate& SelftestTemplate()
{
    return kSelftest;
}
