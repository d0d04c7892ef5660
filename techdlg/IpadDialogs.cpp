/*
 * Describes two closely related dialogs as constant tables and passes each its descriptor in the
 * constructor. Both use the same control numbers and limits, so a change to a shared limit has to
 * be made in both field tables. They part at control 321: CIpad fills it from one fixed list,
 * while CIpadKiC leaves it to a sensitivity selector that works with m_sensList.
 */
#include "techdlg/IpadDialogs.h"

#include "res/IpadDialogTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CIpad ----
using Ipad = IpadMembers;
using IpadField = plat::DialogField<Ipad>;
// The two scan times start at 0.15 and the other four step times at 0.05. A value of 0.1 is
// therefore within the limits of m_holdTime but too short for m_forwardScanTime.
const IpadField kIpadFields[] = {
    IpadField::Integer<&Ipad::m_cycles>(128, 5, 65535),
    IpadField::Real<&Ipad::m_startE>(1076, -3.276, 3.276),
    IpadField::Real<&Ipad::m_peakE>(1077, -3.276, 3.276),
    IpadField::Real<&Ipad::m_returnE>(1080, -3.276, 3.276),
    IpadField::Real<&Ipad::m_holdE>(1084, -3.276, 3.276),
    IpadField::Real<&Ipad::m_oxdE>(1088, -3.276, 3.276),
    IpadField::Real<&Ipad::m_redE>(1092, -3.276, 3.276),
    IpadField::Real<&Ipad::m_startHoldTime>(1072, 0.05, 1),
    IpadField::Real<&Ipad::m_forwardScanTime>(1075, 0.15, 1),
    IpadField::Real<&Ipad::m_reverseScanTime>(1081, 0.15, 1),
    IpadField::Real<&Ipad::m_holdTime>(1085, 0.05, 1),
    IpadField::Real<&Ipad::m_oxdTime>(1089, 0.05, 1),
    IpadField::Real<&Ipad::m_redTime>(1093, 0.05, 1),
    IpadField::Selection<&Ipad::m_sensIndex>(321),
    IpadField::Real<&Ipad::m_quietTime>(139, 0, 100000),
    IpadField::Selection<&Ipad::m_scalesIndex>(377),
};
const ListFill<Ipad> kIpadLists[] = {
    {377, g_scalesDuringRunNames, &Ipad::m_scalesIndex},
    {321, SensLadder1to12, &Ipad::m_sensIndex},
};
// One template function serves both dialogs, so the ID passed here decides which template goes
// with these fields.
const TechniqueDescriptor<Ipad> kIpad{.dialogTemplate = IpadDialogTemplate(kIddIpad),
    .fields = kIpadFields,
    .lists = kIpadLists};

// ---- CIpadKiC ----
using IpadKiC = IpadKiCMembers;
using IpadKiCField = plat::DialogField<IpadKiC>;
const IpadKiCField kIpadKiCFields[] = {
    IpadKiCField::Integer<&IpadKiC::m_cycles>(128, 5, 65535),
    IpadKiCField::Real<&IpadKiC::m_startE>(1076, -3.276, 3.276),
    IpadKiCField::Real<&IpadKiC::m_peakE>(1077, -3.276, 3.276),
    IpadKiCField::Real<&IpadKiC::m_returnE>(1080, -3.276, 3.276),
    IpadKiCField::Real<&IpadKiC::m_holdE>(1084, -3.276, 3.276),
    IpadKiCField::Real<&IpadKiC::m_oxdE>(1088, -3.276, 3.276),
    IpadKiCField::Real<&IpadKiC::m_redE>(1092, -3.276, 3.276),
    IpadKiCField::Real<&IpadKiC::m_startHoldTime>(1072, 0.05, 1),
    IpadKiCField::Real<&IpadKiC::m_forwardScanTime>(1075, 0.15, 1),
    IpadKiCField::Real<&IpadKiC::m_reverseScanTime>(1081, 0.15, 1),
    IpadKiCField::Real<&IpadKiC::m_holdTime>(1085, 0.05, 1),
    IpadKiCField::Real<&IpadKiC::m_oxdTime>(1089, 0.05, 1),
    IpadKiCField::Real<&IpadKiC::m_redTime>(1093, 0.05, 1),
    IpadKiCField::Selection<&IpadKiC::m_sensIndex>(321),
    IpadKiCField::Real<&IpadKiC::m_quietTime>(139, 0, 100000),
    IpadKiCField::Selection<&IpadKiC::m_scalesIndex>(377),
};
// Control 321 is missing here on purpose of the table split: the selector below names it, and a
// list fill would give it a second source.
const ListFill<IpadKiC> kIpadKiCLists[] = {
    {377, g_scalesDuringRunNames, &IpadKiC::m_scalesIndex},
};
// The role is left out, so it takes the default of the combo type.
const SensitivityCombo<IpadKiC> kIpadKiCCombos[] = {
    {321, &IpadKiC::m_sensIndex},
};
const SensitivitySelector<IpadKiC> kIpadKiCSensitivity{&IpadKiC::m_sensList, kDecadeRange, kIpadKiCCombos};
const TechniqueDescriptor<IpadKiC> kIpadKiC{.dialogTemplate = IpadDialogTemplate(kIddIpadKiC),
    .fields = kIpadKiCFields,
    .lists = kIpadKiCLists,
    .sensitivity = &kIpadKiCSensitivity};

}  // namespace

CIpad::CIpad() : TechniqueDialog(kIpad) {}
CIpadKiC::CIpadKiC() : TechniqueDialog(kIpadKiC) {}
