/*
 * Builds six dialogs out of constant tables and runs them through TechniqueDialog. Each section
 * goes the same way: a Members struct holds the values, a template lays out the controls, a field
 * array ties control ids to members, further arrays describe behaviour, a descriptor gathers them
 * all, and a class hands that descriptor to its base. The tables meet through control ids and
 * member pointers, so an id changed in a template must change in every table of its section. The
 * tables are inline, so several test files can include the header and share one object for each.
 */
#pragma once

#include <array>

#include "platform/DialogTemplate.h"
#include "techdlg/SensitivityConventions.h"
#include "techdlg/SensitivityLists.h"
#include "techdlg/TechniqueClassList.h"
#include "techdlg/TechniqueDialog.h"

// Small technique dialog classes over the shared engine, one per kind of control and per handler
// pattern, with templates of their own. They stand in for the families in the engine's tests and
// are no dialogs of the program.
namespace fixture {

using plat::ControlKind;
using plat::kGroupStart;
using plat::kIdCancel;
using plat::kIdHelp;
using plat::kIdOk;
using plat::kSorted;
using plat::kStyleNone;

// One id for each fixture template, 9101 to 9106. The numbers in the rows below name controls
// instead and count only inside their own template: 1069 is "Scan Complete Cycles" in one and "No
// &Quiet Time" in another.
inline constexpr int kRealsId = 9101;
inline constexpr int kIntegersId = 9102;
inline constexpr int kChoicesId = 9103;
inline constexpr int kSweepFrameId = 9104;
inline constexpr int kE2ScanId = 9105;
inline constexpr int kPulseFrameId = 9106;

// Takes the list by value, so the braced controls of a caller become the function's own vector,
// which it extends and gives back. The buttons come after the caller's controls: the three edits
// of kRealsTemplate make six controls, with OK as the fourth.
inline std::vector<plat::ControlTemplate> WithStandardButtons(std::vector<plat::ControlTemplate> controls)
{
    // Starting a group at OK ends any group that the caller's controls left open, such as a radio
    // group, and keeps the three buttons together.
    controls.push_back({ControlKind::DefaultButton, kIdOk, "OK", kGroupStart});
    controls.push_back({ControlKind::PushButton, kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, kIdHelp, "&Help"});
    return controls;
}

// ---- Real edits; the tab order differs from the exchange order (134, 137, 138). The members start
// inside their ranges, so that only what a test types decides. ----
struct RealsMembers {
    float m_initE = 1.0f;
    float m_scanRate = 0.1f;
    float m_sampleInterval = 0.01f;
};
// Sorting these rows to match kRealsFields would remove the difference between the two orders, and
// a test could no longer tell one from the other.
inline const plat::DialogTemplate kRealsTemplate{kRealsId, "Fixture Reals",
                                                 WithStandardButtons({
                                                     {ControlKind::Edit, 138, "Sa&mple Interval (V)"},
                                                     {ControlKind::Edit, 134, "&Init E (V)"},
                                                     {ControlKind::Edit, 137, "Scan &Rate (V/s)"},
                                                 })};
using RealsField = plat::DialogField<RealsMembers>;
// The last two arguments are the lowest and highest value. The defaults fit: 1.0 lies in -10 to
// 10, 0.1 in 1e-6 to 80 and 0.01 in 0.001 to 0.064. A typed 0.065 would be just over the last
// limit.
inline const RealsField kRealsFields[] = {
    RealsField::Real<&RealsMembers::m_initE>(134, -10, 10),
    RealsField::Real<&RealsMembers::m_scanRate>(137, 1e-6, 80),
    RealsField::Real<&RealsMembers::m_sampleInterval>(138, 0.001, 0.064),
};
// Names the template and the fields, so both must be declared above it. It is const and shared by
// every CFixtureReals, so it holds nothing that belongs to one open dialog.
inline const TechniqueDescriptor<RealsMembers> kReals{kRealsTemplate, kRealsFields};
class CFixtureReals : public TechniqueDialog<RealsMembers> {
public:
    // The base needs no template argument here, because inside the class its name already means
    // TechniqueDialog<RealsMembers>.
    CFixtureReals() : TechniqueDialog(kReals) {}
};

// ---- Integer edits: a bounded count, a count of pulses, an unbounded number ----
struct IntegersMembers {
    int m_sweepSegments = 5;
    int m_cycles = 5;
    int m_points = 5;
};
inline const plat::DialogTemplate kIntegersTemplate{kIntegersId, "Fixture Integers",
                                                    WithStandardButtons({
                                                        {ControlKind::Edit, 128, "S&weep Segments"},
                                                        {ControlKind::Edit, 1051, "&Cycles"},
                                                        {ControlKind::Edit, 1052, "&Points"},
                                                    })};
using IntegersField = plat::DialogField<IntegersMembers>;
// The start value 5 satisfies both bounded rows. The row for 1052 passes no limits; it is the only
// unbounded integer in these fixtures, so a range added here would remove that case.
inline const IntegersField kIntegersFields[] = {
    IntegersField::Integer<&IntegersMembers::m_sweepSegments>(128, 1, 1000000),
    IntegersField::Integer<&IntegersMembers::m_cycles>(1051, 1, 100000),
    IntegersField::Integer<&IntegersMembers::m_points>(1052),
};
// Only the first two members of the descriptor are given. The rest keep their defaults, so this
// dialog has no list fills, toggles or other handlers.
inline const TechniqueDescriptor<IntegersMembers> kIntegers{kIntegersTemplate, kIntegersFields};
class CFixtureIntegers : public TechniqueDialog<IntegersMembers> {
public:
    CFixtureIntegers() : TechniqueDialog(kIntegers) {}
};

// ---- A check box, combos (two marked sorted in the template, one with the template's own entries)
// and a radio group ----
struct ChoicesMembers {
    int m_completeCycles = 0;
    // The choices start at -1, which names no entry, so an untouched choice can be told from a
    // real one. The check box above starts at 0, unchecked.
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_scalesDuringRun = -1;
    int m_scale = -1;
    float m_quietTime = 0.0f;
};
// After the caption a row gives the style, the id of the enclosing group box and the combo's own
// entries. Combo 377 is in no box and passes 0 there to reach the entries. The radio group opens
// at 201 and ends at edit 139, the next control with kGroupStart, so its buttons are 201, 202 and
// 203.
inline const plat::DialogTemplate kChoicesTemplate{
    kChoicesId, "Fixture Choices",
    WithStandardButtons({
        {ControlKind::CheckBox, 1069, "Scan Complete Cycles"},
        {ControlKind::ComboDropList, 436, "Initial Scan &Polarity", kSorted},
        {ControlKind::ComboDropList, 321, "&Sensitivity (A/V)", kSorted},
        {ControlKind::ComboDropList, 377, "Scales &during Run", kStyleNone, 0, {"1", "2", "3"}},
        {ControlKind::GroupBox, 1300, "Scale"},
        {ControlKind::RadioButton, 201, "&Low", kGroupStart, 1300},
        {ControlKind::RadioButton, 202, "&Medium", kStyleNone, 1300},
        {ControlKind::RadioButton, 203, "H&igh", kStyleNone, 1300},
        {ControlKind::Edit, 139, "&Quiet Time (sec)", kGroupStart},
    })};
using ChoicesField = plat::DialogField<ChoicesMembers>;
// The Radio row names only the first button of the group; 202 and 203 need no rows, since one
// member holds the choice for all three.
inline const ChoicesField kChoicesFields[] = {
    ChoicesField::Check<&ChoicesMembers::m_completeCycles>(1069),
    ChoicesField::Selection<&ChoicesMembers::m_initPolarity>(436),
    ChoicesField::Selection<&ChoicesMembers::m_sensIndex>(321),
    ChoicesField::Selection<&ChoicesMembers::m_scalesDuringRun>(377),
    ChoicesField::Radio<&ChoicesMembers::m_scale>(201),
    ChoicesField::Real<&ChoicesMembers::m_quietTime>(139, 0, 100000),
};
// Covers the two combos marked kSorted, whose entries come from the g_ tables. Combo 377 has no
// row because its template row brings "1", "2" and "3" itself. Each row names the same member as
// the Selection row for that id, and the two must stay in step.
inline const ListFill<ChoicesMembers> kChoicesLists[] = {
    {436, g_polarityNames, &ChoicesMembers::m_initPolarity},
    {321, g_sensDecadeFrom2e1To1e10, &ChoicesMembers::m_sensIndex},
};
inline const TechniqueDescriptor<ChoicesMembers> kChoices{kChoicesTemplate, kChoicesFields, kChoicesLists};
class CFixtureChoices : public TechniqueDialog<ChoicesMembers> {
public:
    CFixtureChoices() : TechniqueDialog(kChoices) {}
};

// ---- A sweep dialog with the radio group of the second electrode, "Enable Final E", QCM and
// automatic sensitivity, and the three-way list choice ----
struct SweepFrameMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    int m_finalEOn = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    int m_qcmOn = 0;
    int m_e2Mode = -1;
    float m_e2Potential = 0.0f;
    float m_differentialE = 0.0f;
    int m_sens2Index = -1;
    // This flag and the next two have no row in kSweepFrameFields. They are tied to the dialog
    // through kSweepFrameElectrode2, which names them together with m_e2Mode.
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
    // Has no control of its own; kSweepFrameSens points to it, so a test sets it in code to pick
    // the sensitivity lists.
    int m_sensListChoice = 1;
};
// Radio buttons 201 to 204 must stay together: the group opens at 201 and ends at edit 522, the
// next kGroupStart. Combos 321 and 510 have no entries here and no ListFill row, because they
// belong to the sensitivity selector.
inline const plat::DialogTemplate kSweepFrameTemplate{
    kSweepFrameId, "Fixture Sweep Frame",
    WithStandardButtons({
        {ControlKind::Edit, 134, "&Init E (V)"},
        {ControlKind::Edit, 135, "&Final E (V)"},
        {ControlKind::CheckBox, 1461, "Enable Final E"},
        {ControlKind::ComboDropList, 436, "Initial Scan &Polarity", kSorted},
        {ControlKind::ComboDropList, 321, "&Sensitivity (A/V)"},
        {ControlKind::CheckBox, 523, "&Auto Sens if Scan Rate <= 0.01 V/s"},
        {ControlKind::CheckBox, 1113, "QCM On if Scan Rate <= 1V/s"},
        {ControlKind::GroupBox, 1258, "Electrode 2"},
        {ControlKind::RadioButton, 201, "Off", kGroupStart, 1258},
        {ControlKind::RadioButton, 202, "Constant E", kStyleNone, 1258},
        {ControlKind::RadioButton, 203, "Scan", kStyleNone, 1258},
        {ControlKind::RadioButton, 204, "Diff Scan", kStyleNone, 1258},
        {ControlKind::Edit, 522, "Potential (V)", kGroupStart, 1258},
        {ControlKind::Edit, 1257, "Differential E (V)", kStyleNone, 1258},
        {ControlKind::ComboDropList, 510, "Sensitivity (A/V)", kStyleNone, 1258},
    })};
using SweepFrame = SweepFrameMembers;
using SweepFrameField = plat::DialogField<SweepFrame>;
inline const SweepFrameField kSweepFrameFields[] = {
    SweepFrameField::Real<&SweepFrame::m_initE>(134, -10, 10),
    SweepFrameField::Real<&SweepFrame::m_finalE>(135, -10, 10),
    SweepFrameField::Check<&SweepFrame::m_finalEOn>(1461),
    SweepFrameField::Selection<&SweepFrame::m_initPolarity>(436),
    SweepFrameField::Selection<&SweepFrame::m_sensIndex>(321),
    SweepFrameField::Check<&SweepFrame::m_autoSens>(523),
    SweepFrameField::Check<&SweepFrame::m_qcmOn>(1113),
    SweepFrameField::Radio<&SweepFrame::m_e2Mode>(201),
    SweepFrameField::Real<&SweepFrame::m_e2Potential>(522, -10, 10),
    SweepFrameField::Real<&SweepFrame::m_differentialE>(1257, -0.2, 0.2),
    SweepFrameField::Selection<&SweepFrame::m_sens2Index>(510),
};
inline const ListFill<SweepFrame> kSweepFrameLists[] = {{436, g_polarityNames, &SweepFrame::m_initPolarity}};
// The ids and members repeat the Selection rows for 321 and 510. Only 510 states a role; 321 keeps
// the default one.
inline const SensitivityCombo<SweepFrame> kSweepFrameSensCombos[] = {
    {321, &SweepFrame::m_sensIndex},
    {510, &SweepFrame::m_sens2Index, SensitivityComboRole::Second},
};
// Joins the choice member, the rule kThreeWayChoice and the two combos, so that one value governs
// the lists of both.
inline const SensitivitySelector<SweepFrame> kSweepFrameSens{&SweepFrame::m_sensListChoice, kThreeWayChoice,
                                                             kSweepFrameSensCombos};
// With WhileSet::Enable, edit 135 is usable while box 1461 is checked. The other toggles in this
// header leave the argument out and work the other way round.
inline const Toggle<SweepFrame> kSweepFrameToggles[] = {{1461, &SweepFrame::m_finalEOn, 135, WhileSet::Enable}};
// The two boxes and their members form a pair that must not be set together. Both members start at
// 0, so a new dialog already keeps to this.
inline const ExclusiveChecks<SweepFrame> kSweepFrameExclusions[] = {
    {1113, &SweepFrame::m_qcmOn, 523, &SweepFrame::m_autoSens}};
// The order is the first radio button, the mode member, the on, scan and offset-scan flags, then
// the potential and differential edits. The flags are all int members, so two of them swapped
// would still compile.
inline const ElectrodeModeGroup<SweepFrame> kSweepFrameElectrode2{
    201, &SweepFrame::m_e2Mode, &SweepFrame::m_e2On, &SweepFrame::m_e2Scan, &SweepFrame::m_e2OffsetScan, 522, 1257};
// Named initializers must follow the order in which TechniqueDescriptor declares its members.
// electrodeMode and sensitivity are given as addresses, so those objects must live as long as the
// descriptor, which they do at namespace scope.
inline const TechniqueDescriptor<SweepFrame> kSweepFrame{.dialogTemplate = kSweepFrameTemplate,
                                                         .fields = kSweepFrameFields,
                                                         .lists = kSweepFrameLists,
                                                         .toggles = kSweepFrameToggles,
                                                         .electrodeMode = &kSweepFrameElectrode2,
                                                         .sensitivity = &kSweepFrameSens,
                                                         .exclusions = kSweepFrameExclusions};
class CFixtureSweepFrame : public TechniqueDialog<SweepFrameMembers> {
public:
    CFixtureSweepFrame() : TechniqueDialog(kSweepFrame) {}
};

// ---- The second electrode's "On" and "Scan" boxes: "Scan" disables the potential ----
struct E2ScanMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
};
inline const plat::DialogTemplate kE2ScanTemplate{
    kE2ScanId, "Fixture Electrode 2",
    WithStandardButtons({
        {ControlKind::GroupBox, 1258, "Electrode 2"},
        {ControlKind::CheckBox, 521, "On", kStyleNone, 1258},
        {ControlKind::CheckBox, 538, "Scan", kStyleNone, 1258},
        {ControlKind::Edit, 522, "Potential (V)", kStyleNone, 1258},
        {ControlKind::ComboDropList, 510, "Sensitivity (A/V)", kStyleNone, 1258},
    })};
using E2ScanField = plat::DialogField<E2ScanMembers>;
// Both flags have a check box and so a field row each, whereas in the sweep frame the same two
// members hang on a radio group.
inline const E2ScanField kE2ScanFields[] = {
    E2ScanField::Check<&E2ScanMembers::m_e2On>(521),
    E2ScanField::Check<&E2ScanMembers::m_e2Scan>(538),
    E2ScanField::Real<&E2ScanMembers::m_e2Potential>(522, -10, 10),
    E2ScanField::Selection<&E2ScanMembers::m_sens2Index>(510),
};
// Combo 510 gets one fixed list here instead of a sensitivity selector, so the struct needs no
// member for a list choice.
inline const ListFill<E2ScanMembers> kE2ScanLists[] = {{510, g_sensDecadeFrom1e1To1e7, &E2ScanMembers::m_sens2Index}};
// Leaving out the fourth value gives the default direction: edit 522 is disabled while m_e2Scan is
// set. The box "On" has no toggle, so it leaves the edit alone.
inline const Toggle<E2ScanMembers> kE2ScanToggles[] = {{538, &E2ScanMembers::m_e2Scan, 522}};
// These initializers go by position, so the order template, fields, lists, toggles is fixed by the
// descriptor's declaration.
inline const TechniqueDescriptor<E2ScanMembers> kE2Scan{kE2ScanTemplate, kE2ScanFields, kE2ScanLists, kE2ScanToggles};
class CFixtureE2Scan : public TechniqueDialog<E2ScanMembers> {
public:
    CFixtureE2Scan() : TechniqueDialog(kE2Scan) {}
};

// ---- A pulse dialog with the handler patterns: a toggle, a radio click, a nested dialog; and the
// decade-range list selector over a main and a second electrode's combo ----
struct PulseFrameMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    int m_holdOn = 0;
    int m_polarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    // Bound to no control; kPulseFrameSens points to it, as kSweepFrameSens does to
    // m_sensListChoice.
    int m_sensList = 1;
};
// The group opened at 201 ends at combo 321, which leaves two buttons in it. Push button 1500
// holds no value, so it appears in kPulseFrameSubDialogs and not in kPulseFrameFields.
inline const plat::DialogTemplate kPulseFrameTemplate{
    kPulseFrameId, "Fixture Pulse Frame",
    WithStandardButtons({
        {ControlKind::Edit, 134, "&Init E (V)"},
        {ControlKind::Edit, 139, "&Quiet Time (sec)"},
        {ControlKind::CheckBox, 1069, "No &Quiet Time"},
        {ControlKind::GroupBox, 1300, "Polarity"},
        {ControlKind::RadioButton, 201, "&Cathodic", kGroupStart, 1300},
        {ControlKind::RadioButton, 202, "&Anodic", kStyleNone, 1300},
        {ControlKind::ComboDropList, 321, "&Sensitivity (A/V)", kGroupStart},
        {ControlKind::ComboDropList, 510, "Sensitivity &2 (A/V)"},
        {ControlKind::PushButton, 1500, "&Limits..."},
    })};
using PulseFrame = PulseFrameMembers;
using PulseFrameField = plat::DialogField<PulseFrame>;
inline const PulseFrameField kPulseFrameFields[] = {
    PulseFrameField::Real<&PulseFrame::m_initE>(134, -10, 10),
    PulseFrameField::Real<&PulseFrame::m_quietTime>(139, 0, 100000),
    PulseFrameField::Check<&PulseFrame::m_holdOn>(1069),
    PulseFrameField::Radio<&PulseFrame::m_polarity>(201),
    PulseFrameField::Selection<&PulseFrame::m_sensIndex>(321),
    PulseFrameField::Selection<&PulseFrame::m_sens2Index>(510),
};
inline const SensitivityCombo<PulseFrame> kPulseFrameSensCombos[] = {
    {321, &PulseFrame::m_sensIndex},
    {510, &PulseFrame::m_sens2Index, SensitivityComboRole::Second},
};
// Uses the same two combo ids as the sweep frame but the rule kDecadeRange, so the two fixtures
// between them cover both kinds of selector.
inline const SensitivitySelector<PulseFrame> kPulseFrameSens{&PulseFrame::m_sensList, kDecadeRange,
                                                             kPulseFrameSensCombos};
// Uses the default direction, as in kE2ScanToggles: a checked 1069 disables the quiet time edit
// 139.
inline const Toggle<PulseFrame> kPulseFrameToggles[] = {{1069, &PulseFrame::m_holdOn, 139}};
// Names the same first button and member as the Radio row above, so a click and the data exchange
// both work on m_polarity.
inline const RadioClick<PulseFrame> kPulseFrameRadios[] = {{201, &PulseFrame::m_polarity}};
// Stores the address of a RunSubDialog instance made for this pair of dialogs, so CFixtureReals
// must be declared above. Shares pairs the two m_initE members. Both dialogs limit that value to
// -10 to 10, so one that is valid in the first is valid in the second. The scan rate and sample
// interval are not paired.
inline const SubDialogButton<PulseFrame> kPulseFrameSubDialogs[] = {
    {1500, &RunSubDialog<CFixtureReals, Shares<&PulseFrame::m_initE, &RealsMembers::m_initE>>}};
// There is no lists entry, since the selector looks after both combos. Named initializers allow
// such a gap, while values given by position would shift into the wrong members.
inline const TechniqueDescriptor<PulseFrame> kPulseFrame{.dialogTemplate = kPulseFrameTemplate,
                                                         .fields = kPulseFrameFields,
                                                         .toggles = kPulseFrameToggles,
                                                         .sensitivity = &kPulseFrameSens,
                                                         .radioClicks = kPulseFrameRadios,
                                                         .subDialogs = kPulseFrameSubDialogs};
class CFixturePulseFrame : public TechniqueDialog<PulseFrameMembers> {
public:
    CFixturePulseFrame() : TechniqueDialog(kPulseFrame) {}
};

// Stands last because it needs all six classes declared. A new fixture has to be given a row here
// to be part of the table, and its string must be kept equal to the class name by hand. Two
// fixtures are entered as SweepAndAc and four as Pulse.
inline const TechniqueClassEntry kFixtureClasses[] = {
    TechniqueClass<CFixtureReals>("CFixtureReals", TechniqueFamily::Pulse),
    TechniqueClass<CFixtureIntegers>("CFixtureIntegers", TechniqueFamily::Pulse),
    TechniqueClass<CFixtureChoices>("CFixtureChoices", TechniqueFamily::Pulse),
    TechniqueClass<CFixtureSweepFrame>("CFixtureSweepFrame", TechniqueFamily::SweepAndAc),
    TechniqueClass<CFixtureE2Scan>("CFixtureE2Scan", TechniqueFamily::SweepAndAc),
    TechniqueClass<CFixturePulseFrame>("CFixturePulseFrame", TechniqueFamily::Pulse),
};

}  // namespace fixture
