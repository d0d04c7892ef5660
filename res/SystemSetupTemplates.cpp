/*
 * Builds the two System Setup dialogs at program start with one function, so they differ only in
 * id and in whether they have the port speed group. SystemSetup appends the controls in order: the
 * radio groups, the data length list, the check boxes and the buttons. The accessors return the
 * two finished constants.
 */
#include "res/SystemSetupTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using Controls = std::vector<ControlTemplate>;

// Ids of the group boxes. Each radio button stores the number of its box, so the seven values must
// differ from each other and from the control ids in the header.
constexpr int kPortGroup = 2701;
constexpr int kSpeedGroup = 2702;
constexpr int kLineGroup = 2703;
constexpr int kPotentialGroup = 2704;
constexpr int kCurrentGroup = 2705;
constexpr int kPolarityGroup = 2706;
constexpr int kWindowsGroup = 2707;

// Only the first button gets kGroupStart; the later ones get kStyleNone and so join its group. For
// the line frequency, 60 Hz starts the group and 50 Hz belongs to it. The buttons come by value,
// so their labels can be moved out.
void AddRadioGroup(Controls& controls, int group, const char* caption,
                   std::vector<std::pair<int, std::string>> buttons)
{
    controls.emplace_back(ControlKind::GroupBox, group, caption, plat::kGroupStart);
    unsigned style = plat::kGroupStart;
    for (auto& [id, label] : buttons) {
        controls.emplace_back(ControlKind::RadioButton, id, std::move(label), style, group);
        style = plat::kStyleNone;
    }
}

plat::DialogTemplate SystemSetup(int id, bool speedGroup)
{
    Controls controls;
    // The mnemonics are the digits 1 to 9 and 0; Com 11 and Com 12 have none.
    const char* portLabels[] = {"Com &1", "Com &2", "Com &3", "Com &4", "Com &5",  "Com &6",
                                "Com &7", "Com &8", "Com &9", "Com 1&0", "Com 11", "Com 12"};
    std::vector<std::pair<int, std::string>> ports;
    // The ids are computed, so the port ids must stay consecutive: k = 11 gives 1222 + 11 = 1233,
    // which is kIdcCom12.
    for (int k = 0; k < 12; ++k) {
        ports.emplace_back(kIdcCom1 + k, portLabels[k]);
    }
    AddRadioGroup(controls, kPortGroup, "Communication Port", std::move(ports));
    if (speedGroup) {
        AddRadioGroup(controls, kSpeedGroup, "Com Port Speed", {{kIdcSpeedStandard, "Standard"}, {kIdcSpeedFast, "Fast"}});
    }
    AddRadioGroup(controls, kLineGroup, "Line Frequency", {{kIdc60Hz, "60 Hz"}, {kIdc50Hz, "50 Hz"}});
    AddRadioGroup(controls, kPotentialGroup, "Potential Axis",
                  {{kIdcPotentialLeft, "Positive &Left"}, {kIdcPotentialRight, "Positive &Right"}});
    AddRadioGroup(controls, kCurrentGroup, "Current Axis", {{kIdcCurrentUp, "Positive &Up"}, {kIdcCurrentDown, "Positive &Down"}});
    AddRadioGroup(controls, kPolarityGroup, "Current Polarity",
                  {{kIdcCathodicPositive, "&Cathodic Positive"}, {kIdcAnodicPositive, "&Anodic Positive"}});
    AddRadioGroup(controls, kWindowsGroup, "Windows", {{kIdcWindowsEnglish, "English"}, {kIdcWindowsOriental, "Oriental"}});
    // Starting a new group here ends the radio group of the Windows buttons.
    controls.emplace_back(ControlKind::ComboDropList, kIdcDataLength, "Data Length:", plat::kGroupStart);
    for (const auto& [checkId, label] : std::vector<std::pair<int, const char*>>{
             {kIdcSaveRetrieveData, "Save retrieve data during run"},
             {kIdcAutoSaveAfterRun, "Auto data save after run"},
             {kIdcOverrideWarning, "Present Data Override Warning"},
             {kIdcSaveTextAsWell, "Save Text File As Well"},
             {kIdcCheckComIdle, "Check Com port while idling"},
             {kIdcAutoDetectCom, "Au&tomatically detect Com port"}}) {
        controls.emplace_back(ControlKind::CheckBox, checkId, label, plat::kGroupStart);
    }
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    controls.emplace_back(ControlKind::PushButton, plat::kIdHelp, "Help");
    controls.emplace_back(ControlKind::PushButton, kIdcAdcCalibration, "ADC Calibration");
    controls.emplace_back(ControlKind::PushButton, kIdcSetComPort, "&Set Com Port");
    return plat::DialogTemplate{id, "System Setup", std::move(controls)};
}

const plat::DialogTemplate kSystem2 = SystemSetup(kIddSystem2, true);
const plat::DialogTemplate kSystem = SystemSetup(kIddSystem, false);

}  // namespace

const plat::DialogTemplate& System2Template()
{
    return kSystem2;
}

const plat::DialogTemplate& SystemTemplate()
{
    return kSystem;
}
