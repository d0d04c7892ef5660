/*
 * Builds the constant tables that describe eight dialogs and hands each dialog class its own
 * descriptor in a one-line constructor. A field row ties a control number to a struct member and,
 * for typed numbers, to a lower and an upper limit. A list control needs a second entry, either a
 * list fill with a fixed list or a sensitivity selector, and both entries have to name the same
 * control and member. The tables live as long as the program, so a descriptor can refer to them
 * without owning them.
 */
#include "techdlg/ImpedanceStepDialogs.h"

#include "res/ImpedanceStepTemplates.h"
#include "techdlg/CurrentTechniqueLists.h"
#include "techdlg/StepTechniqueBlocks.h"

namespace {

// ---- CImpeKiC ----
using ImpeKiC = ImpeKiCMembers;
using ImpeKiCField = plat::DialogField<ImpeKiC>;
// Rows bind by member pointer, so their order need not follow the struct, and renaming a member
// without its row stops the build. Each row limits its value alone: m_initE and m_finalE may both
// be 0.5 as far as this table goes.
const ImpeKiCField kImpeKiCFields[] = {
    ImpeKiCField::Real<&ImpeKiC::m_amplitude>(154, 0.001, 1.5),
    ImpeKiCField::Real<&ImpeKiC::m_finalE>(135, -10, 10),
    ImpeKiCField::Real<&ImpeKiC::m_initE>(134, -10, 10),
    ImpeKiCField::Real<&ImpeKiC::m_frequency>(157, 0.0001, 100000),
    ImpeKiCField::Real<&ImpeKiC::m_incrE>(153, 0.001, 0.25),
    ImpeKiCField::Real<&ImpeKiC::m_quietTime>(139, 0, 100000),
    ImpeKiCField::Selection<&ImpeKiC::m_sensIndex>(321),
    ImpeKiCField::Integer<&ImpeKiC::m_cycles>(465, 1, 100),
    ImpeKiCField::Selection<&ImpeKiC::m_biasIndex>(1338),
};
// Both controls also have a Selection row above. The row carries the chosen index and this entry
// supplies the list that the index counts in, so changing the member in one place only would make
// the two refer to different choices.
const ListFill<ImpeKiC> kImpeKiCLists[] = {
    {1338, BiasDcList, &ImpeKiC::m_biasIndex},
    {321, SensAutoDecade1to12, &ImpeKiC::m_sensIndex},
};
// Designators have to follow the declaration order of the descriptor, as C++20 demands. The
// sensitivity entry is left out and keeps its default, because control 321 gets a fixed list here.
const TechniqueDescriptor<ImpeKiC> kImpeKiC{.dialogTemplate = ImpeKiCTemplate(),
    .fields = kImpeKiCFields,
    .lists = kImpeKiCLists};

// ---- CImpEKi ----
using ImpEKi = ImpEKiMembers;
using ImpEKiField = plat::DialogField<ImpEKi>;
// The amplitude stops at 0.4, so 0.5 is out of range here but within the 1.5 of kImpeKiCFields.
// There is no row for control 1338, since ImpEKiMembers has no bias index.
const ImpEKiField kImpEKiFields[] = {
    ImpEKiField::Real<&ImpEKi::m_amplitude>(154, 0.001, 0.4),
    ImpEKiField::Real<&ImpEKi::m_finalE>(135, -10, 10),
    ImpEKiField::Real<&ImpEKi::m_initE>(134, -10, 10),
    ImpEKiField::Real<&ImpEKi::m_frequency>(157, 0.0001, 100000),
    ImpEKiField::Real<&ImpEKi::m_incrE>(153, 0.001, 0.25),
    ImpEKiField::Real<&ImpEKi::m_quietTime>(139, 0, 100000),
    ImpEKiField::Selection<&ImpEKi::m_sensIndex>(321),
    ImpEKiField::Integer<&ImpEKi::m_cycles>(465, 1, 100),
};
// m_sensIndex counts entries of this ladder list, while CImpeKiC counts in SensAutoDecade1to12.
// The same index can therefore mean another sensitivity there, and should not be carried over
// unconverted.
const ListFill<ImpEKi> kImpEKiLists[] = {
    {321, SensAutoLadder1to10, &ImpEKi::m_sensIndex},
};
const TechniqueDescriptor<ImpEKi> kImpEKi{.dialogTemplate = ImpEKiTemplate(),
    .fields = kImpEKiFields,
    .lists = kImpEKiLists};

// ---- CImpeKiB ----
using ImpeKiB = ImpeKiBMembers;
using ImpeKiBField = plat::DialogField<ImpeKiB>;
const ImpeKiBField kImpeKiBFields[] = {
    ImpeKiBField::Real<&ImpeKiB::m_amplitude>(154, 0.001, 1.5),
    ImpeKiBField::Real<&ImpeKiB::m_finalE>(135, -10, 10),
    ImpeKiBField::Real<&ImpeKiB::m_initE>(134, -10, 10),
    ImpeKiBField::Real<&ImpeKiB::m_frequency>(157, 0.0001, 100000),
    ImpeKiBField::Real<&ImpeKiB::m_incrE>(153, 0.001, 0.25),
    ImpeKiBField::Real<&ImpeKiB::m_quietTime>(139, 0, 100000),
    ImpeKiBField::Selection<&ImpeKiB::m_sensIndex>(321),
    ImpeKiBField::Integer<&ImpeKiB::m_cycles>(465, 1, 100),
    ImpeKiBField::Selection<&ImpeKiB::m_biasIndex>(1338),
};
// The ladder list for control 321 and the template are what set this dialog apart from CImpeKiC.
// The limits in the two field tables agree, so a change to one usually concerns the other.
const ListFill<ImpeKiB> kImpeKiBLists[] = {
    {1338, BiasDcList, &ImpeKiB::m_biasIndex},
    {321, SensAutoLadder1to10, &ImpeKiB::m_sensIndex},
};
const TechniqueDescriptor<ImpeKiB> kImpeKiB{.dialogTemplate = ImpeKiBTemplate(),
    .fields = kImpeKiBFields,
    .lists = kImpeKiBLists};

// ---- CImptKiC ----
using ImptKiC = ImptKiCMembers;
using ImptKiCField = plat::DialogField<ImptKiC>;
// Has the widest limits of the four impedance - time dialogs. A frequency of 500000 fits here,
// while the other three stop at 100000, and only this amplitude may go down to 0.0001.
const ImptKiCField kImptKiCFields[] = {
    ImptKiCField::Real<&ImptKiC::m_amplitude>(154, 0.0001, 1.5),
    ImptKiCField::Integer<&ImptKiC::m_cycles>(465, 1, 100),
    ImptKiCField::Real<&ImptKiC::m_initE>(134, -10, 10),
    ImptKiCField::Real<&ImptKiC::m_frequency>(157, 0.0001, 1000000),
    ImptKiCField::Real<&ImptKiC::m_sampleInterval>(156, 1, 20000),
    ImptKiCField::Real<&ImptKiC::m_quietTime>(139, 0, 100000),
    ImptKiCField::Real<&ImptKiC::m_runTime>(158, 1, 500000),
    ImptKiCField::Selection<&ImptKiC::m_sensIndex>(321),
    ImptKiCField::Selection<&ImptKiC::m_biasIndex>(1338),
};
const ListFill<ImptKiC> kImptKiCLists[] = {
    {1338, BiasDcList, &ImptKiC::m_biasIndex},
    {321, SensAutoDecade1to12, &ImptKiC::m_sensIndex},
};
const TechniqueDescriptor<ImptKiC> kImptKiC{.dialogTemplate = ImptKiCTemplate(),
    .fields = kImptKiCFields,
    .lists = kImptKiCLists};

// ---- CImptKi ----
using ImptKi = ImptKiMembers;
using ImptKiField = plat::DialogField<ImptKi>;
// The lower limits are higher than in kImptKiCFields: 5 instead of 1 for the sample interval and
// 100 instead of 1 for the run time. A run time of 50 is thus valid there and too short here.
const ImptKiField kImptKiFields[] = {
    ImptKiField::Real<&ImptKi::m_amplitude>(154, 0.001, 0.25),
    ImptKiField::Integer<&ImptKi::m_cycles>(465, 1, 100),
    ImptKiField::Real<&ImptKi::m_initE>(134, -10, 10),
    ImptKiField::Real<&ImptKi::m_frequency>(157, 0.0001, 100000),
    ImptKiField::Real<&ImptKi::m_sampleInterval>(156, 5, 20000),
    ImptKiField::Real<&ImptKi::m_quietTime>(139, 0, 100000),
    ImptKiField::Real<&ImptKi::m_runTime>(158, 100, 500000),
    ImptKiField::Selection<&ImptKi::m_sensIndex>(321),
};
const ListFill<ImptKi> kImptKiLists[] = {
    {321, SensAutoLadder1to10, &ImptKi::m_sensIndex},
};
const TechniqueDescriptor<ImptKi> kImptKi{.dialogTemplate = ImptKiTemplate(),
    .fields = kImptKiFields,
    .lists = kImptKiLists};

// ---- CImptKib ----
using ImptKib = ImptKibMembers;
using ImptKibField = plat::DialogField<ImptKib>;
// Shares the amplitude limit of 1.5 and the bias row with CImptKiC, but the frequency limit of
// 100000 with CImptKi. The sample interval starts at 2, between the 1 and the 5 of those two.
const ImptKibField kImptKibFields[] = {
    ImptKibField::Real<&ImptKib::m_amplitude>(154, 0.001, 1.5),
    ImptKibField::Integer<&ImptKib::m_cycles>(465, 1, 100),
    ImptKibField::Real<&ImptKib::m_initE>(134, -10, 10),
    ImptKibField::Real<&ImptKib::m_frequency>(157, 0.0001, 100000),
    ImptKibField::Real<&ImptKib::m_sampleInterval>(156, 2, 20000),
    ImptKibField::Real<&ImptKib::m_quietTime>(139, 0, 100000),
    ImptKibField::Real<&ImptKib::m_runTime>(158, 1, 500000),
    ImptKibField::Selection<&ImptKib::m_sensIndex>(321),
    ImptKibField::Selection<&ImptKib::m_biasIndex>(1338),
};
const ListFill<ImptKib> kImptKibLists[] = {
    {1338, BiasDcList, &ImptKib::m_biasIndex},
    {321, SensAutoLadder1to10, &ImptKib::m_sensIndex},
};
const TechniqueDescriptor<ImptKib> kImptKib{.dialogTemplate = ImptKibTemplate(),
    .fields = kImptKibFields,
    .lists = kImptKibLists};

// ---- CImptKo ----
using ImptKo = ImptKoMembers;
using ImptKoField = plat::DialogField<ImptKo>;
// The limits equal those of kImptKiFields, and only the row order differs. m_sensList has no row
// because it belongs to the selector below.
const ImptKoField kImptKoFields[] = {
    ImptKoField::Real<&ImptKo::m_amplitude>(154, 0.001, 0.25),
    ImptKoField::Integer<&ImptKo::m_cycles>(465, 1, 100),
    ImptKoField::Real<&ImptKo::m_initE>(134, -10, 10),
    ImptKoField::Real<&ImptKo::m_frequency>(157, 0.0001, 100000),
    ImptKoField::Real<&ImptKo::m_quietTime>(139, 0, 100000),
    ImptKoField::Real<&ImptKo::m_runTime>(158, 100, 500000),
    ImptKoField::Real<&ImptKo::m_sampleInterval>(156, 5, 20000),
    ImptKoField::Selection<&ImptKo::m_sensIndex>(321),
};
const SensitivityCombo<ImptKo> kImptKoCombos[] = {
    {321, &ImptKo::m_sensIndex, SensitivityComboRole::Main},
};
// Takes the place of a fixed list fill by joining m_sensList, the Ko ranges and the combo that
// shows them. The descriptor keeps the address of this object, so it has to be a lasting one and
// not a temporary.
const SensitivitySelector<ImptKo> kImptKoSensitivity{&ImptKo::m_sensList, kSeriesKoImpedance, kImptKoCombos};
// No list fill is given, since 321 is the only list control in the field table and the selector
// serves it.
const TechniqueDescriptor<ImptKo> kImptKo{.dialogTemplate = ImptKoTemplate(),
    .fields = kImptKoFields,
    .sensitivity = &kImptKoSensitivity};

// ---- CEcnKiC ----
using EcnKiC = EcnKiCMembers;
using EcnKiCField = plat::DialogField<EcnKiC>;
// The sample interval sits on control 138 here, not on 156 as in the impedance - time dialogs.
// Radio rows take no limits, as they carry a choice and not a typed number.
const EcnKiCField kEcnKiCFields[] = {
    EcnKiCField::Radio<&EcnKiC::m_measureMode>(201),
    EcnKiCField::Real<&EcnKiC::m_sampleInterval>(138, 0.01, 10),
    EcnKiCField::Real<&EcnKiC::m_runTime>(158, 10, 100000),
    EcnKiCField::Selection<&EcnKiC::m_sensIndex>(321),
    EcnKiCField::Real<&EcnKiC::m_quietTime>(139, 0, 100000),
    EcnKiCField::Radio<&EcnKiC::m_potentialGain>(204),
};
const SensitivityCombo<EcnKiC> kEcnKiCCombos[] = {
    {321, &EcnKiC::m_sensIndex, SensitivityComboRole::Main},
};
const SensitivitySelector<EcnKiC> kEcnKiCSensitivity{&EcnKiC::m_sensList, kDecadeRangeTo1e9, kEcnKiCCombos};
const TechniqueDescriptor<EcnKiC> kEcnKiC{.dialogTemplate = EcnKiCTemplate(),
    .fields = kEcnKiCFields,
    .sensitivity = &kEcnKiCSensitivity};

}  // namespace

// Code that includes the header sees none of the tables, so limits can change without recompiling
// it. The descriptors are namespace objects: a dialog built during the static initialisation of
// another source file might run before they are ready.
CImpeKiC::CImpeKiC() : TechniqueDialog(kImpeKiC) {}
CImpEKi::CImpEKi() : TechniqueDialog(kImpEKi) {}
CImpeKiB::CImpeKiB() : TechniqueDialog(kImpeKiB) {}
CImptKiC::CImptKiC() : TechniqueDialog(kImptKiC) {}
CImptKi::CImptKi() : TechniqueDialog(kImptKi) {}
CImptKib::CImptKib() : TechniqueDialog(kImptKib) {}
CImptKo::CImptKo() : TechniqueDialog(kImptKo) {}
CEcnKiC::CEcnKiC() : TechniqueDialog(kEcnKiC) {}
