#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"

// Building pieces of the technique dialog templates of the other series: the kinds of controls
// they carry, the field labels the sweep dialogs share, and the frame that ends every template
// with OK, Cancel and Help (a few templates place controls after Help).
namespace technique_template {

using Controls = std::vector<plat::ControlTemplate>;

inline constexpr const char *kSweepSegmentsLabel = "S&weep Segments";
inline constexpr const char *kInitELabel = "&Init E (V)";
inline constexpr const char *kFinalELabel = "Final E (V)";
inline constexpr const char *kFinalEAccessLabel = "&Final E (V)";
inline constexpr const char *kHighELabel = "&High E (V)";
inline constexpr const char *kLowELabel = "&Low E (V)";
inline constexpr const char *kScanRateLabel = "Scan &Rate (V/s)";
inline constexpr const char *kSampleIntervalLabel = "Sa&mple Interval (V)";
inline constexpr const char *kQuietTimeLabel = "&Quiet Time (sec)";
inline constexpr const char *kSensitivityLabel = "&Sensitivity (A/V)";
inline constexpr const char *kPolarityLabel = "Initial Scan &Polarity";
inline constexpr const char *kE2PotentialLabel = "Potential (V)";
inline constexpr const char *kE2SensitivityLabel = "Sensitivity (A/V)";
inline constexpr const char *kDifferentialELabel = "Differential E (V)";

inline plat::ControlTemplate Number(int id, std::string label, int groupBox = 0)
{
    return {plat::ControlKind::Edit, id, std::move(label), plat::kStyleNone, groupBox};
}

inline plat::ControlTemplate List(int id, std::string label, int groupBox = 0)
{
    return {plat::ControlKind::ComboDropList, id, std::move(label), plat::kStyleNone, groupBox};
}

// The polarity list is sorted; its two names already are.
inline plat::ControlTemplate SortedList(int id, std::string label)
{
    return {plat::ControlKind::ComboDropList, id, std::move(label), plat::kSorted};
}

inline plat::ControlTemplate Check(int id, std::string label, int groupBox = 0)
{
    return {plat::ControlKind::CheckBox, id, std::move(label), plat::kStyleNone, groupBox};
}

inline plat::ControlTemplate Radio(int id, std::string label, int groupBox, unsigned style = plat::kStyleNone)
{
    return {plat::ControlKind::RadioButton, id, std::move(label), style, groupBox};
}

inline plat::ControlTemplate Group(int id, std::string label)
{
    return {plat::ControlKind::GroupBox, id, std::move(label), plat::kGroupStart};
}

inline Controls Join(Controls first, const Controls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// OK starts a group so that a radio group before it ends there; so does the first control after
// Help.
inline plat::DialogTemplate Framed(int id, std::string caption, Controls controls, const Controls& afterHelp = {})
{
    controls.push_back({plat::ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({plat::ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({plat::ControlKind::PushButton, plat::kIdHelp, "&Help"});
    for (plat::ControlTemplate control : afterHelp) {
        if (controls.back().id == plat::kIdHelp) {
            control.style |= plat::kGroupStart;
        }
        controls.push_back(std::move(control));
    }
    return {id, std::move(caption), std::move(controls)};
}

}  // namespace technique_template
