#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"

// Building blocks of the sweep dialogs' resources of the other series: the controls by kind and
// the field labels those dialogs share.
namespace technique_template {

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
    return {plat::ControlKind::GroupBox, id, std::move(label)};
}

// Every technique dialog ends with OK, Cancel and Help; OK starts a group so that a radio group
// before it ends there.
inline plat::DialogTemplate MakeTechniqueTemplate(int id, std::string caption,
                                                  std::vector<plat::ControlTemplate> controls)
{
    controls.push_back({plat::ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({plat::ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({plat::ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return {id, std::move(caption), std::move(controls)};
}

} // namespace technique_template
