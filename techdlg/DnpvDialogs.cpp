/*
 * Supplies the constant tables for seven dialogs and hands each set to the TechniqueDialog base
 * through a one-line constructor. In each set a field table binds control ids to members of the
 * record, list tables or a sensitivity selector serve the combo boxes, and a descriptor gathers
 * these parts with the dialog template. Three of the dialogs add a block for a second electrode.
 * The tables sit in static storage, so the pointers and references between them stay valid while
 * dialogs run, and they hold no user input; that belongs in the member records.
 */
#include "techdlg/DnpvDialogs.h"

#include "res/DnpvTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/ElectrodeArrayRows.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CDnpvZi ----
using DnpvZi = DnpvZiMembers;
using DnpvZiField = plat::DialogField<DnpvZi>;
// Each entry names its member as a template argument, so the binding is fixed at compile time and
// does not depend on the entry's position. The numbers are the control id and, for Real, the lower
// and upper limit: an amplitude of 0.6 on control 154 lies above its limit of 0.5.
const DnpvZiField kDnpvZiFields[] = {
    DnpvZiField::Check<&DnpvZi::m_openCircuitInitE>(450),    DnpvZiField::Real<&DnpvZi::m_amplitude>(154, 0.001, 0.5),
    DnpvZiField::Real<&DnpvZi::m_finalE>(135, -10, 10),      DnpvZiField::Real<&DnpvZi::m_initE>(134, -10, 10),
    DnpvZiField::Real<&DnpvZi::m_incrE>(153, 0.001, 0.05),   DnpvZiField::Real<&DnpvZi::m_pulsePeriod>(156, 0.05, 50),
    DnpvZiField::Real<&DnpvZi::m_pulseWidth>(157, 0.01, 10), DnpvZiField::Real<&DnpvZi::m_pulseWidth2>(540, 0.01, 10),
    DnpvZiField::Real<&DnpvZi::m_quietTime>(139, 0, 100000), DnpvZiField::Real<&DnpvZi::m_sampleWidth>(155, 0.001, 0.5),
    DnpvZiField::Selection<&DnpvZi::m_sensIndex>(321),
};
// The id and the member must match the Selection entry for 321 above, or the list would be filled
// in one combo box and the index exchanged with another.
const ListFill<DnpvZi> kDnpvZiLists[] = {
    {321, SensDecade2e1to10, &DnpvZi::m_sensIndex},
};
// Designated initialisers have to follow the declaration order of the descriptor's members. Parts
// that are not named, here the sensitivity selector and the blocks, keep their defaults.
const TechniqueDescriptor<DnpvZi> kDnpvZi{
    .dialogTemplate = DnpvZiTemplate(), .fields = kDnpvZiFields, .lists = kDnpvZiLists};

// ---- CDnpvZo ----
using DnpvZo = DnpvZoMembers;
using DnpvZoField = plat::DialogField<DnpvZo>;
// Narrower potentials than in CDnpvZi, 2 instead of 10 either way, but shorter pulses: a width of
// 0.005 fits the lower limit of 0.0002 here and falls below the 0.01 required there. There is no
// entry for box 450 because the record has no open-circuit flag.
const DnpvZoField kDnpvZoFields[] = {
    DnpvZoField::Real<&DnpvZo::m_amplitude>(154, 0.001, 0.5),
    DnpvZoField::Real<&DnpvZo::m_finalE>(135, -2, 2),
    DnpvZoField::Real<&DnpvZo::m_initE>(134, -2, 2),
    DnpvZoField::Real<&DnpvZo::m_incrE>(153, 0.001, 0.02),
    DnpvZoField::Real<&DnpvZo::m_pulsePeriod>(156, 0.001, 100),
    DnpvZoField::Real<&DnpvZo::m_pulseWidth>(157, 0.0002, 10),
    DnpvZoField::Real<&DnpvZo::m_pulseWidth2>(540, 0.0002, 10),
    DnpvZoField::Real<&DnpvZo::m_quietTime>(139, 0, 100000),
    DnpvZoField::Real<&DnpvZo::m_sampleWidth>(155, 0.0001, 0.5),
    DnpvZoField::Selection<&DnpvZo::m_sensIndex>(321),
};
// This list is not the one CDnpvZi uses, so an m_sensIndex taken from one dialog must not be read
// against the list of the other.
const ListFill<DnpvZo> kDnpvZoLists[] = {
    {321, SensDecade3to9, &DnpvZo::m_sensIndex},
};
const TechniqueDescriptor<DnpvZo> kDnpvZo{
    .dialogTemplate = DnpvZoTemplate(), .fields = kDnpvZoFields, .lists = kDnpvZoLists};

// ---- CDnpvYu ----
using DnpvYu = DnpvYuMembers;
using DnpvYuField = plat::DialogField<DnpvYu>;
// The first ten entries repeat the ids and limits of CDnpvZo. The last four serve the second
// electrode, whose potential has the same limits as m_initE and m_finalE; a change to one range
// should consider the others.
const DnpvYuField kDnpvYuFields[] = {
    DnpvYuField::Real<&DnpvYu::m_amplitude>(154, 0.001, 0.5),
    DnpvYuField::Real<&DnpvYu::m_finalE>(135, -2, 2),
    DnpvYuField::Real<&DnpvYu::m_initE>(134, -2, 2),
    DnpvYuField::Real<&DnpvYu::m_incrE>(153, 0.001, 0.02),
    DnpvYuField::Real<&DnpvYu::m_pulsePeriod>(156, 0.001, 100),
    DnpvYuField::Real<&DnpvYu::m_pulseWidth>(157, 0.0002, 10),
    DnpvYuField::Real<&DnpvYu::m_pulseWidth2>(540, 0.0002, 10),
    DnpvYuField::Real<&DnpvYu::m_quietTime>(139, 0, 100000),
    DnpvYuField::Real<&DnpvYu::m_sampleWidth>(155, 0.0001, 0.5),
    DnpvYuField::Selection<&DnpvYu::m_sensIndex>(321),
    DnpvYuField::Check<&DnpvYu::m_e2On>(521),
    DnpvYuField::Check<&DnpvYu::m_e2Scan>(538),
    DnpvYuField::Real<&DnpvYu::m_e2>(522, -2, 2),
    DnpvYuField::Selection<&DnpvYu::m_sens2Index>(510),
};
// Both combo boxes use the same list, so equal indexes in m_sensIndex and m_sens2Index mean the
// same entry.
const ListFill<DnpvYu> kDnpvYuLists[] = {
    {321, SensDecade3to9, &DnpvYu::m_sensIndex},
    {510, SensDecade3to9, &DnpvYu::m_sens2Index},
};
// 522 and 538 repeat the field-table ids of m_e2 and m_e2Scan and must change with them. The last
// argument is the address of an accessor instantiated for m_e2Scan, which lets shared code reach
// the flag without knowing this record's layout.
const SecondElectrodeGroup<DnpvYu> kDnpvYuElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<DnpvYu, &DnpvYu::m_e2Scan>};
// Keeps only a reference to the group above, which is why that group is a named constant and not a
// temporary written in place.
const SharedBlock<DnpvYu, SecondElectrodeGroup> kDnpvYuElectrode2Block{kDnpvYuElectrode2};
// The array holds base-class pointers, so blocks of other kinds could be added beside this one
// without changing its type.
const TechniqueBlock<DnpvYu>* const kDnpvYuBlocks[] = {&kDnpvYuElectrode2Block};
const TechniqueDescriptor<DnpvYu> kDnpvYu{
    .dialogTemplate = DnpvYuTemplate(), .fields = kDnpvYuFields, .lists = kDnpvYuLists, .blocks = kDnpvYuBlocks};

// ---- CDnpvKi ----
using DnpvKi = DnpvKiMembers;
using DnpvKiField = plat::DialogField<DnpvKi>;
// Same ids and limits as CDnpvZi. m_sensList has no entry here, because it is handed to the
// sensitivity selector below and not exchanged as a field.
const DnpvKiField kDnpvKiFields[] = {
    DnpvKiField::Check<&DnpvKi::m_openCircuitInitE>(450),    DnpvKiField::Real<&DnpvKi::m_amplitude>(154, 0.001, 0.5),
    DnpvKiField::Real<&DnpvKi::m_finalE>(135, -10, 10),      DnpvKiField::Real<&DnpvKi::m_initE>(134, -10, 10),
    DnpvKiField::Real<&DnpvKi::m_incrE>(153, 0.001, 0.05),   DnpvKiField::Real<&DnpvKi::m_pulsePeriod>(156, 0.05, 50),
    DnpvKiField::Real<&DnpvKi::m_pulseWidth>(157, 0.01, 10), DnpvKiField::Real<&DnpvKi::m_pulseWidth2>(540, 0.01, 10),
    DnpvKiField::Real<&DnpvKi::m_quietTime>(139, 0, 100000), DnpvKiField::Real<&DnpvKi::m_sampleWidth>(155, 0.001, 0.5),
    DnpvKiField::Selection<&DnpvKi::m_sensIndex>(321),
};
const SensitivityCombo<DnpvKi> kDnpvKiCombos[] = {
    {321, &DnpvKi::m_sensIndex},
};
// Takes the place of a fixed ListFill for combo 321. The record starts m_sensList at 0 and goes
// with kLadderRange, while CDnpvKiC pairs a start of 1 with kDecadeRange; keep each default with
// its range.
const SensitivitySelector<DnpvKi> kDnpvKiSensitivity{&DnpvKi::m_sensList, kLadderRange, kDnpvKiCombos};
const TechniqueDescriptor<DnpvKi> kDnpvKi{
    .dialogTemplate = DnpvKiTemplate(), .fields = kDnpvKiFields, .sensitivity = &kDnpvKiSensitivity};

// ---- CDnpvKiC ----
using DnpvKiC = DnpvKiCMembers;
using DnpvKiCField = plat::DialogField<DnpvKiC>;
// Equal to the CDnpvKi table entry for entry, yet it cannot be shared: a pointer to a member of
// DnpvKi does not fit DnpvKiC. A limit changed in one table has to be changed in the other by hand
// if both dialogs are to agree.
const DnpvKiCField kDnpvKiCFields[] = {
    DnpvKiCField::Check<&DnpvKiC::m_openCircuitInitE>(450),
    DnpvKiCField::Real<&DnpvKiC::m_amplitude>(154, 0.001, 0.5),
    DnpvKiCField::Real<&DnpvKiC::m_finalE>(135, -10, 10),
    DnpvKiCField::Real<&DnpvKiC::m_initE>(134, -10, 10),
    DnpvKiCField::Real<&DnpvKiC::m_incrE>(153, 0.001, 0.05),
    DnpvKiCField::Real<&DnpvKiC::m_pulsePeriod>(156, 0.05, 50),
    DnpvKiCField::Real<&DnpvKiC::m_pulseWidth>(157, 0.01, 10),
    DnpvKiCField::Real<&DnpvKiC::m_pulseWidth2>(540, 0.01, 10),
    DnpvKiCField::Real<&DnpvKiC::m_quietTime>(139, 0, 100000),
    DnpvKiCField::Real<&DnpvKiC::m_sampleWidth>(155, 0.001, 0.5),
    DnpvKiCField::Selection<&DnpvKiC::m_sensIndex>(321),
};
const SensitivityCombo<DnpvKiC> kDnpvKiCCombos[] = {
    {321, &DnpvKiC::m_sensIndex},
};
const SensitivitySelector<DnpvKiC> kDnpvKiCSensitivity{&DnpvKiC::m_sensList, kDecadeRange, kDnpvKiCCombos};
const TechniqueDescriptor<DnpvKiC> kDnpvKiC{
    .dialogTemplate = DnpvKiCTemplate(), .fields = kDnpvKiCFields, .sensitivity = &kDnpvKiCSensitivity};

// ---- CDnpvKoB ----
using DnpvKoB = DnpvKoBMembers;
using DnpvKoBField = plat::DialogField<DnpvKoB>;
// The CDnpvZi set followed by the four second-electrode entries. m_e2 may reach 10 either way
// here, against 2 in CDnpvYu.
const DnpvKoBField kDnpvKoBFields[] = {
    DnpvKoBField::Check<&DnpvKoB::m_openCircuitInitE>(450),
    DnpvKoBField::Real<&DnpvKoB::m_amplitude>(154, 0.001, 0.5),
    DnpvKoBField::Real<&DnpvKoB::m_finalE>(135, -10, 10),
    DnpvKoBField::Real<&DnpvKoB::m_initE>(134, -10, 10),
    DnpvKoBField::Real<&DnpvKoB::m_incrE>(153, 0.001, 0.05),
    DnpvKoBField::Real<&DnpvKoB::m_pulsePeriod>(156, 0.05, 50),
    DnpvKoBField::Real<&DnpvKoB::m_pulseWidth>(157, 0.01, 10),
    DnpvKoBField::Real<&DnpvKoB::m_pulseWidth2>(540, 0.01, 10),
    DnpvKoBField::Real<&DnpvKoB::m_quietTime>(139, 0, 100000),
    DnpvKoBField::Real<&DnpvKoB::m_sampleWidth>(155, 0.001, 0.5),
    DnpvKoBField::Selection<&DnpvKoB::m_sensIndex>(321),
    DnpvKoBField::Check<&DnpvKoB::m_e2On>(521),
    DnpvKoBField::Check<&DnpvKoB::m_e2Scan>(538),
    DnpvKoBField::Real<&DnpvKoB::m_e2>(522, -10, 10),
    DnpvKoBField::Selection<&DnpvKoB::m_sens2Index>(510),
};
// Both electrodes take the ladder list; CDnpvKoC gives both the decade list instead. Changing only
// one line would make equal indexes mean different entries within one dialog.
const ListFill<DnpvKoB> kDnpvKoBLists[] = {
    {321, SensLadder1to12, &DnpvKoB::m_sensIndex},
    {510, SensLadder1to12, &DnpvKoB::m_sens2Index},
};
const SecondElectrodeGroup<DnpvKoB> kDnpvKoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                       &At<DnpvKoB, &DnpvKoB::m_e2Scan>};
const SharedBlock<DnpvKoB, SecondElectrodeGroup> kDnpvKoBElectrode2Block{kDnpvKoBElectrode2};
const TechniqueBlock<DnpvKoB>* const kDnpvKoBBlocks[] = {&kDnpvKoBElectrode2Block};
const TechniqueDescriptor<DnpvKoB> kDnpvKoB{
    .dialogTemplate = DnpvKoBTemplate(), .fields = kDnpvKoBFields, .lists = kDnpvKoBLists, .blocks = kDnpvKoBBlocks};

// ---- CDnpvKoC ----
using DnpvKoC = DnpvKoCMembers;
using DnpvKoCField = plat::DialogField<DnpvKoC>;
// Repeats the ids and limits of CDnpvKoB, so the two dialogs differ in their sensitivity lists and
// template, not in the values they accept.
const DnpvKoCField kDnpvKoCFields[] = {
    DnpvKoCField::Check<&DnpvKoC::m_openCircuitInitE>(450),
    DnpvKoCField::Real<&DnpvKoC::m_amplitude>(154, 0.001, 0.5),
    DnpvKoCField::Real<&DnpvKoC::m_finalE>(135, -10, 10),
    DnpvKoCField::Real<&DnpvKoC::m_initE>(134, -10, 10),
    DnpvKoCField::Real<&DnpvKoC::m_incrE>(153, 0.001, 0.05),
    DnpvKoCField::Real<&DnpvKoC::m_pulsePeriod>(156, 0.05, 50),
    DnpvKoCField::Real<&DnpvKoC::m_pulseWidth>(157, 0.01, 10),
    DnpvKoCField::Real<&DnpvKoC::m_pulseWidth2>(540, 0.01, 10),
    DnpvKoCField::Real<&DnpvKoC::m_quietTime>(139, 0, 100000),
    DnpvKoCField::Real<&DnpvKoC::m_sampleWidth>(155, 0.001, 0.5),
    DnpvKoCField::Selection<&DnpvKoC::m_sensIndex>(321),
    DnpvKoCField::Check<&DnpvKoC::m_e2On>(521),
    DnpvKoCField::Check<&DnpvKoC::m_e2Scan>(538),
    DnpvKoCField::Real<&DnpvKoC::m_e2>(522, -10, 10),
    DnpvKoCField::Selection<&DnpvKoC::m_sens2Index>(510),
};
const ListFill<DnpvKoC> kDnpvKoCLists[] = {
    {321, SensDecade1to12, &DnpvKoC::m_sensIndex},
    {510, SensDecade1to12, &DnpvKoC::m_sens2Index},
};
// The accessor must be instantiated for DnpvKoC; the one used for CDnpvKoB works on another record
// type, even though both flags have the same name.
const SecondElectrodeGroup<DnpvKoC> kDnpvKoCElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                       &At<DnpvKoC, &DnpvKoC::m_e2Scan>};
const SharedBlock<DnpvKoC, SecondElectrodeGroup> kDnpvKoCElectrode2Block{kDnpvKoCElectrode2};
const TechniqueBlock<DnpvKoC>* const kDnpvKoCBlocks[] = {&kDnpvKoCElectrode2Block};
const TechniqueDescriptor<DnpvKoC> kDnpvKoC{
    .dialogTemplate = DnpvKoCTemplate(), .fields = kDnpvKoCFields, .lists = kDnpvKoCLists, .blocks = kDnpvKoCBlocks};

}  // namespace

// Inside the class the bare name TechniqueDialog means the base with this dialog's own record, so
// a descriptor built for another record does not match it.
CDnpvZi::CDnpvZi() : TechniqueDialog(kDnpvZi) {}
CDnpvZo::CDnpvZo() : TechniqueDialog(kDnpvZo) {}
CDnpvYu::CDnpvYu() : TechniqueDialog(kDnpvYu) {}
CDnpvKi::CDnpvKi() : TechniqueDialog(kDnpvKi) {}
CDnpvKiC::CDnpvKiC() : TechniqueDialog(kDnpvKiC) {}
CDnpvKoB::CDnpvKoB() : TechniqueDialog(kDnpvKoB) {}
CDnpvKoC::CDnpvKoC() : TechniqueDialog(kDnpvKoC) {}
