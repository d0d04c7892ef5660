/*
 * Supplies the tables that turn the shared dialog engine into four Tafel plot dialogs. For each
 * class a field table binds members to control ids, an optional list or sensitivity selector
 * decides what goes into combo 321, and a descriptor ties these together. The constructors at the
 * end hand that descriptor to TechniqueDialog, which keeps a reference to it. The tables therefore
 * stand at namespace scope, where they outlast the dialogs, and each comes before the descriptor
 * that points to it.
 */
#include "techdlg/TafelDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CTafelZi: one fixed scale ----
using Zi = TafelZiMembers;
using ZiField = plat::DialogField<Zi>;
// A fresh record holds 0 segments and a scan rate of 0, both below these ranges, so the opener has
// to write the members before DoModal.
const ZiField kZiFields[] = {
    ZiField::Check<&Zi::m_autoSens>(523),
    ZiField::Selection<&Zi::m_sensIndex>(321),
    ZiField::Integer<&Zi::m_sweepSegments>(128, 1, 2),
    ZiField::Real<&Zi::m_finalE>(135, -10, 10),
    ZiField::Real<&Zi::m_initE>(134, -10, 10),
    ZiField::Real<&Zi::m_quietTime>(139, 0, 100000),
    ZiField::Real<&Zi::m_holdTime>(278, 0, 100000),
    ZiField::Real<&Zi::m_scanRate>(137, 0.000001, 0.01),
};
const ListFill<Zi> kZiLists[] = {{321, g_sensDecadeFrom2e1To1e10, &Zi::m_sensIndex}};
const TechniqueDescriptor<Zi> kZi{.dialogTemplate = TafelZiTemplate(), .fields = kZiFields, .lists = kZiLists};

// ---- CTafelKi: only the exchange ----
using Ki = TafelKiMembers;
using KiField = plat::DialogField<Ki>;
const KiField kKiFields[] = {
    KiField::Integer<&Ki::m_sweepSegments>(128, 1, 2),
    KiField::Real<&Ki::m_finalE>(135, -10, 10),
    KiField::Real<&Ki::m_initE>(134, -10, 10),
    KiField::Real<&Ki::m_quietTime>(139, 0, 100000),
    KiField::Real<&Ki::m_holdTime>(278, 0, 100000),
    KiField::Real<&Ki::m_scanRate>(137, 0.000001, 0.01),
};
// Neither a list nor a selector is given: TafelKiMembers has no sensitivity index, so opening has
// no combo to fill.
const TechniqueDescriptor<Ki> kKi{.dialogTemplate = TafelKiTemplate(), .fields = kKiFields};

// ---- CTafelKiA: the flag choice ----
using KiA = TafelKiAMembers;
using KiAField = plat::DialogField<KiA>;
const KiAField kKiAFields[] = {
    KiAField::Check<&KiA::m_autoSens>(523),
    KiAField::Selection<&KiA::m_sensIndex>(321),
    KiAField::Integer<&KiA::m_sweepSegments>(128, 1, 2),
    KiAField::Real<&KiA::m_finalE>(135, -10, 10),
    KiAField::Real<&KiA::m_initE>(134, -10, 10),
    KiAField::Real<&KiA::m_quietTime>(139, 0, 100000),
    KiAField::Real<&KiA::m_holdTime>(278, 0, 100000),
    KiAField::Real<&KiA::m_scanRate>(137, 0.000001, 0.01),
};
const SensitivityCombo<KiA> kKiACombos[] = {{321, &KiA::m_sensIndex}};
// m_sensListChoice has no field, so the user cannot change it. Opening reads it once to pick the
// entries of 321; it starts at 0.
const SensitivitySelector<KiA> kKiASensitivity{&KiA::m_sensListChoice, kFlagChoice, kKiACombos};
const TechniqueDescriptor<KiA> kKiA{
    .dialogTemplate = TafelKiATemplate(), .fields = kKiAFields, .sensitivity = &kKiASensitivity};

// ---- CTafelKiC: the three-way choice ----
using KiC = TafelKiCMembers;
using KiCField = plat::DialogField<KiC>;
const KiCField kKiCFields[] = {
    KiCField::Check<&KiC::m_autoSens>(523),
    KiCField::Selection<&KiC::m_sensIndex>(321),
    KiCField::Integer<&KiC::m_sweepSegments>(128, 1, 2),
    KiCField::Real<&KiC::m_finalE>(135, -10, 10),
    KiCField::Real<&KiC::m_initE>(134, -10, 10),
    KiCField::Real<&KiC::m_quietTime>(139, 0, 100000),
    KiCField::Real<&KiC::m_holdTime>(278, 0, 100000),
    KiCField::Real<&KiC::m_scanRate>(137, 0.000001, 0.01),
};
const SensitivityCombo<KiC> kKiCCombos[] = {{321, &KiC::m_sensIndex}};
// Here the selector starts at 1, so an opener that leaves it alone gets the entries
// kThreeWayChoice has for 1.
const SensitivitySelector<KiC> kKiCSensitivity{&KiC::m_sensListChoice, kThreeWayChoice, kKiCCombos};
const TechniqueDescriptor<KiC> kKiC{
    .dialogTemplate = TafelKiCTemplate(), .fields = kKiCFields, .sensitivity = &kKiCSensitivity};

}  // namespace

CTafelZi::CTafelZi() : TechniqueDialog(kZi) {}
CTafelKi::CTafelKi() : TechniqueDialog(kKi) {}
CTafelKiA::CTafelKiA() : TechniqueDialog(kKiA) {}
CTafelKiC::CTafelKiC() : TechniqueDialog(kKiC) {}
