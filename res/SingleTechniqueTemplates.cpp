/*
 * Builds four dialog templates once, during static initialization, and hands them out by const
 * reference. Small helpers turn an id and a label into one control, a template's initializer lists
 * these in order, and Make appends the closing buttons and moves the whole into the template. The
 * lists of gains and channels stand above the template that copies them, because constants in one
 * source file are initialized in the order of their definitions.
 */
#include "res/SingleTechniqueTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

constexpr int kSonicationBox = 3101;

ControlTemplate Number(int id, std::string label)
{
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart};
}

ControlTemplate List(int id, std::string label, std::vector<std::string> items = {})
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kGroupStart, 0, std::move(items)};
}

ControlTemplate Check(int id, std::string label)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kGroupStart};
}

enum class HelpButton { With, Without };

// Takes the controls by value and appends to that copy, so the closing buttons come after whatever
// the caller listed. OK starts a new group and Cancel and Help join it; Without leaves out Help
// alone.
DialogTemplate Make(int id, std::string caption, Controls controls, HelpButton help = HelpButton::With)
{
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    if (help == HelpButton::With) {
        controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    }
    return {id, std::move(caption), std::move(controls)};
}

// The gain stages and the channel take their entries from the template itself.
const std::vector<std::string> kGains{"1", "10"};
// The label is not the index: "Current" is entry 0 and "Eref" entry 4, while "5" sits at index 6
// and "8" at index 9.
const std::vector<std::string> kChannels{"Current", "Potentiai", "i1", "i2", "Eref", "Vext", "5", "6", "7", "8"};

const DialogTemplate kQcm = Make(kIddQcm, "Quartz Crystal Microbalance Parameters",
                                 {Number(158, "Run Time (sec)"), Number(138, "Sample Interval (sec)")});

const DialogTemplate kLvdt =
    Make(kIddLvdt, "Linear Variable Diff Transformer Parameters",
         {Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(156, "Sample Interval (sec)"),
          Number(158, "Run Time (sec)"), List(321, "Sensitivity (A/V)")});

const DialogTemplate kSmpl = Make(
    kIddSmpl, "Sampling Scheme Parameters",
    {Number(134, "Init E (V)"), Number(138, "Sample Interval (sec)"), Number(1529, "Signal Frequency (Hz)"),
     Number(273, "Phase (degree)"), Number(1530, "Number of Points"), Number(154, "Amplitude (V)"),
     List(321, "Sensitivity (A/V)"), List(1378, "Gain 0", kGains), List(1524, "Gain 1", kGains),
     List(1525, "Gain 2", kGains), List(1526, "Gain 3", kGains), List(1527, "Channel", kChannels),
     Check(1263, "Internal Dummy Cell"), Check(1531, "Simulation")});

// Of the two radios only 201 carries kGroupStart, so 201 and 202 form one group; both name
// kSonicationBox as their group box. This dialog closes with OK and Cancel alone.
const DialogTemplate kSonicKiB = Make(
    kIddSonicKiB, "Parameters for CP with  Sonication",
    {Number(458, "Current (A)"), Number(524, "On Timer (s)"), Number(525, "Off Timer (s)"),
     Number(526, "Sonication Timer (s)"), Number(1392, "Sonication Intensity (%)"), Number(138, "Sample Interval (s)"),
     Number(128, "Number of Cycles"), {ControlKind::GroupBox, kSonicationBox, "Sonication On When", plat::kGroupStart},
     {ControlKind::RadioButton, 201, "Current Off", plat::kGroupStart, kSonicationBox},
     {ControlKind::RadioButton, 202, "Current On", plat::kStyleNone, kSonicationBox}},
    HelpButton::Without);

}  // namespace

const plat::DialogTemplate& QcmTemplate() { return kQcm; }
const plat::DialogTemplate& LvdtTemplate() { return kLvdt; }
const plat::DialogTemplate& SmplTemplate() { return kSmpl; }
const plat::DialogTemplate& SonicKiBTemplate() { return kSonicKiB; }
