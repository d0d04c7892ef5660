/*
 * Describes a family of voltammetry parameter dialogs as constant tables, leaving the shared
 * behaviour to the TechniqueDialog base. For each dialog, a field table binds control numbers to
 * data members with their limits, a list table says which strings fill which combo box, and
 * optional tables add links between controls. A descriptor gathers these tables with the dialog
 * template, and the dialog's constructor hands that descriptor to the base and does nothing else.
 * Control numbers keep their meaning from table to table, so 137 is the scan rate wherever it
 * appears. A change to one dialog's limits or lists therefore stays within its own block, unless
 * the member struct it uses is shared with another dialog.
 */
#include "techdlg/CvDialogsOther.h"

#include "res/CvDialogTemplatesOther.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CCvZi ----
using CvZi = CvZiMembers;
using CvZiField = plat::DialogField<CvZi>;
// Each row gives a control number and, for numeric kinds, the lower and upper limit. The member is
// a template argument, so a misspelt or foreign member fails at compile time, while a wrong
// control number compiles and has to be checked against the dialog template. For example, a sample
// interval of 0.01 lies inside 0.001 to 0.064, but 0.1 lies outside it.
const CvZiField kCvZiFields[] = {
    CvZiField::Check<&CvZi::m_autoSens>(523),
    CvZiField::Check<&CvZi::m_completeCycles>(1069),
    CvZiField::Integer<&CvZi::m_sweepSegments>(128, 1, 1000000),
    CvZiField::Real<&CvZi::m_highE>(149, -10, 10),
    CvZiField::Real<&CvZi::m_initE>(134, -10, 10),
    CvZiField::Real<&CvZi::m_lowE>(150, -10, 10),
    CvZiField::Real<&CvZi::m_quietTime>(139, 0, 100000),
    CvZiField::Real<&CvZi::m_sampleInterval>(138, 0.001, 0.064),
    CvZiField::Real<&CvZi::m_scanRate>(137, 1e-06, 500),
    CvZiField::Selection<&CvZi::m_initPolarity>(436),
    CvZiField::Selection<&CvZi::m_sensIndex>(321),
};
// Combo boxes 436 and 321 appear here and as Selection rows in the field table. Both tables must
// name the same member for the same control, so a renumbered control or a renamed member has to be
// changed in both places.
const ListFill<CvZi> kCvZiLists[] = {
    {436, g_polarityNames, &CvZi::m_initPolarity},
    {321, g_sensDecadeFrom2e1To1e10, &CvZi::m_sensIndex},
};
// The designated initializers must follow the declaration order of TechniqueDescriptor, or the
// code does not compile. Parts left out, here the toggles, exclusions, sensitivity selector and
// electrode mode, keep their default values, so a simple dialog need not mention them.
const TechniqueDescriptor<CvZi> kCvZi{.dialogTemplate = CvZiTemplate(), .fields = kCvZiFields, .lists = kCvZiLists};

// ---- CCvZiA ----
using CvZiA = CvZiAMembers;
using CvZiAField = plat::DialogField<CvZiA>;
// Compared with the CvZi table this one adds the auxiliary input check box and widens two ranges:
// the sample interval goes down to 1e-06 and the scan rate up to 2000. An interval of 0.0005 fits
// here but is below the CvZi minimum of 0.001.
const CvZiAField kCvZiAFields[] = {
    CvZiAField::Check<&CvZiA::m_autoSens>(523),
    CvZiAField::Check<&CvZiA::m_auxInputOn>(1062),
    CvZiAField::Check<&CvZiA::m_completeCycles>(1069),
    CvZiAField::Integer<&CvZiA::m_sweepSegments>(128, 1, 1000000),
    CvZiAField::Real<&CvZiA::m_highE>(149, -10, 10),
    CvZiAField::Real<&CvZiA::m_initE>(134, -10, 10),
    CvZiAField::Real<&CvZiA::m_lowE>(150, -10, 10),
    CvZiAField::Real<&CvZiA::m_quietTime>(139, 0, 100000),
    CvZiAField::Real<&CvZiA::m_sampleInterval>(138, 1e-06, 0.064),
    CvZiAField::Real<&CvZiA::m_scanRate>(137, 1e-06, 2000),
    CvZiAField::Selection<&CvZiA::m_initPolarity>(436),
    CvZiAField::Selection<&CvZiA::m_sensIndex>(321),
};
// Sensitivity is held as an index, so its meaning depends on the list it was picked from. CvZi
// uses a different list, and the same m_sensIndex value need not name the same sensitivity in the
// two dialogs.
const ListFill<CvZiA> kCvZiALists[] = {
    {436, g_polarityNames, &CvZiA::m_initPolarity},
    {321, g_sens125From2e1To1e12, &CvZiA::m_sensIndex},
};
// The descriptor's type depends on the member struct and not on the table lengths, so rows can be
// added to either table without touching a count here.
const TechniqueDescriptor<CvZiA> kCvZiA{
    .dialogTemplate = CvZiATemplate(), .fields = kCvZiAFields, .lists = kCvZiALists};

// ---- CCvZo ----
using CvZo = CvZoMembers;
using CvZoField = plat::DialogField<CvZo>;
// The three potentials are limited to -2 to 2 instead of the -10 to 10 used above, and the scan
// rate stops at 10. There is no automatic sensitivity row, so this dialog binds nothing to control
// 523.
const CvZoField kCvZoFields[] = {
    CvZoField::Integer<&CvZo::m_sweepSegments>(128, 1, 1000000),
    CvZoField::Real<&CvZo::m_highE>(149, -2, 2),
    CvZoField::Real<&CvZo::m_initE>(134, -2, 2),
    CvZoField::Real<&CvZo::m_lowE>(150, -2, 2),
    CvZoField::Real<&CvZo::m_quietTime>(139, 0, 100000),
    CvZoField::Real<&CvZo::m_sampleInterval>(138, 0.001, 0.064),
    CvZoField::Real<&CvZo::m_scanRate>(137, 1e-06, 10),
    CvZoField::Check<&CvZo::m_completeCycles>(1069),
    CvZoField::Selection<&CvZo::m_initPolarity>(436),
    CvZoField::Selection<&CvZo::m_sensIndex>(321),
};
// The sensitivity list is specific to this dialog. Inserting or reordering strings in a shared
// list shifts the meaning of the indexes in each dialog that uses it: index 2 would name a
// different entry after an insertion at the front.
const ListFill<CvZo> kCvZoLists[] = {
    {436, g_polarityNames, &CvZo::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e9, &CvZo::m_sensIndex},
};
// CvZoMembers also backs the CvYa dialog further down, which has its own descriptor with a lower
// scan rate limit and another sensitivity list.
const TechniqueDescriptor<CvZo> kCvZo{.dialogTemplate = CvZoTemplate(), .fields = kCvZoFields, .lists = kCvZoLists};

// ---- CCvYu ----
using CvYu = CvYuMembers;
using CvYuField = plat::DialogField<CvYu>;
// Extends the CvZo set with a second electrode: an on/off box 521, a potential 522, a scan box 538
// and a second sensitivity 510. The second potential has the same -2 to 2 limits as the first
// electrode's potentials, so the two ranges should be considered together when either is changed.
const CvYuField kCvYuFields[] = {
    CvYuField::Check<&CvYu::m_e2On>(521),
    CvYuField::Integer<&CvYu::m_sweepSegments>(128, 1, 1000000),
    CvYuField::Real<&CvYu::m_e2Potential>(522, -2, 2),
    CvYuField::Real<&CvYu::m_highE>(149, -2, 2),
    CvYuField::Real<&CvYu::m_initE>(134, -2, 2),
    CvYuField::Real<&CvYu::m_lowE>(150, -2, 2),
    CvYuField::Real<&CvYu::m_quietTime>(139, 0, 100000),
    CvYuField::Real<&CvYu::m_sampleInterval>(138, 0.001, 0.064),
    CvYuField::Real<&CvYu::m_scanRate>(137, 1e-06, 10),
    CvYuField::Check<&CvYu::m_e2Scan>(538),
    CvYuField::Check<&CvYu::m_completeCycles>(1069),
    CvYuField::Selection<&CvYu::m_initPolarity>(436),
    CvYuField::Selection<&CvYu::m_sensIndex>(321),
    CvYuField::Selection<&CvYu::m_sens2Index>(510),
};
// Both sensitivity combos are filled from the same list but store into separate members, so the
// two electrodes can hold different choices. Pointing 510 at m_sensIndex would compile, because
// both members are used in the same way, and would tie the two choices together.
const ListFill<CvYu> kCvYuLists[] = {
    {436, g_polarityNames, &CvYu::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e9, &CvYu::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e9, &CvYu::m_sens2Index},
};
// Links the scan check box 538 to the second potential in 522, so the state of that edit control
// follows the box. The row leaves the fourth value at its default, unlike the row for 1461 in
// kCvKiCToggles, which passes WhileSet::Enable; check that default before copying a row from one
// table to the other.
const Toggle<CvYu> kCvYuToggles[] = {
    {538, &CvYu::m_e2Scan, 522},
};
// The toggle table takes effect through this descriptor. Without the .toggles entry the rows above
// would still compile, but check box 538 and control 522 would be bound as unrelated fields.
const TechniqueDescriptor<CvYu> kCvYu{
    .dialogTemplate = CvYuTemplate(), .fields = kCvYuFields, .lists = kCvYuLists, .toggles = kCvYuToggles};

// ---- CCvKa ----
using CvKa = CvKaMembers;
using CvKaField = plat::DialogField<CvKa>;
// Two upper limits are tighter here than in the rest of the tables: sweep segments stop at 10000
// rather than 1000000, and the sample interval at 0.05 rather than 0.064. An interval of 0.06 is
// thus accepted by the CvKi range but not by this one. Keep both limits in mind before merging
// this table with a similar one.
const CvKaField kCvKaFields[] = {
    CvKaField::Check<&CvKa::m_autoSens>(523),
    CvKaField::Check<&CvKa::m_completeCycles>(1069),
    CvKaField::Selection<&CvKa::m_sensIndex>(321),
    CvKaField::Integer<&CvKa::m_sweepSegments>(128, 1, 10000),
    CvKaField::Real<&CvKa::m_highE>(149, -10, 10),
    CvKaField::Real<&CvKa::m_initE>(134, -10, 10),
    CvKaField::Real<&CvKa::m_lowE>(150, -10, 10),
    CvKaField::Real<&CvKa::m_quietTime>(139, 0, 100000),
    CvKaField::Real<&CvKa::m_sampleInterval>(138, 0.001, 0.05),
    CvKaField::Real<&CvKa::m_scanRate>(137, 1e-06, 20000),
    CvKaField::Selection<&CvKa::m_initPolarity>(436),
    CvKaField::Check<&CvKa::m_qcmOn>(1113),
};
// The polarity list is the same one in each dialog here, so an edit to g_polarityNames reaches all
// of them, while the sensitivity list is chosen per dialog.
const ListFill<CvKa> kCvKaLists[] = {
    {436, g_polarityNames, &CvKa::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKa::m_sensIndex},
};
// Makes the two check boxes 1113 and 523 mutually exclusive. The row names each control together
// with its member, so that both the visible box and the stored flag can be reached; each pair must
// match the Check row for the same control in kCvKaFields.
const ExclusiveChecks<CvKa> kCvKaExclusions[] = {{1113, &CvKa::m_qcmOn, 523, &CvKa::m_autoSens}};
// Exclusions are a separate part of the descriptor from toggles: a toggle lets a check box govern
// another control, while an exclusion sets two check boxes against each other.
const TechniqueDescriptor<CvKa> kCvKa{
    .dialogTemplate = CvKaTemplate(), .fields = kCvKaFields, .lists = kCvKaLists, .exclusions = kCvKaExclusions};

// ---- CCvKaA ----
using CvKaA = CvKaAMembers;
using CvKaAField = plat::DialogField<CvKaA>;
// Takes the sample interval down to 1e-06 but holds the scan rate to 2000, a tenth of the 20000
// allowed by kCvKaFields. The segment limit is the usual 1000000. The auxiliary input and the high
// resolution converter box 1111 are extra rows relative to CvKa.
const CvKaAField kCvKaAFields[] = {
    CvKaAField::Check<&CvKaA::m_autoSens>(523),
    CvKaAField::Check<&CvKaA::m_auxInputOn>(1062),
    CvKaAField::Check<&CvKaA::m_completeCycles>(1069),
    CvKaAField::Integer<&CvKaA::m_sweepSegments>(128, 1, 1000000),
    CvKaAField::Real<&CvKaA::m_highE>(149, -10, 10),
    CvKaAField::Real<&CvKaA::m_initE>(134, -10, 10),
    CvKaAField::Real<&CvKaA::m_lowE>(150, -10, 10),
    CvKaAField::Real<&CvKaA::m_quietTime>(139, 0, 100000),
    CvKaAField::Real<&CvKaA::m_sampleInterval>(138, 1e-06, 0.064),
    CvKaAField::Real<&CvKaA::m_scanRate>(137, 1e-06, 2000),
    CvKaAField::Selection<&CvKaA::m_initPolarity>(436),
    CvKaAField::Selection<&CvKaA::m_sensIndex>(321),
    CvKaAField::Check<&CvKaA::m_highResolutionAdc>(1111),
    CvKaAField::Check<&CvKaA::m_qcmOn>(1113),
};
// These are the same two lists that CvKa uses, so a sensitivity index means the same entry in both
// dialogs even though their member structs differ.
const ListFill<CvKaA> kCvKaALists[] = {
    {436, g_polarityNames, &CvKaA::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKaA::m_sensIndex},
};
const TechniqueDescriptor<CvKaA> kCvKaA{
    .dialogTemplate = CvKaATemplate(), .fields = kCvKaAFields, .lists = kCvKaALists};

// ---- CCvKaB ----
using CvKaB = CvKaBMembers;
using CvKaBField = plat::DialogField<CvKaB>;
// Replaces the complete-cycles box with a final potential: 1461 switches it and 135 holds its
// value, limited to -10 to 10 like the other potentials. The shortest sample interval is 0.0001,
// between the 0.001 of CvKa and the 1e-06 of CvKaA.
const CvKaBField kCvKaBFields[] = {
    CvKaBField::Integer<&CvKaB::m_sweepSegments>(128, 1, 1000000),
    CvKaBField::Real<&CvKaB::m_highE>(149, -10, 10),
    CvKaBField::Real<&CvKaB::m_initE>(134, -10, 10),
    CvKaBField::Real<&CvKaB::m_lowE>(150, -10, 10),
    CvKaBField::Real<&CvKaB::m_quietTime>(139, 0, 100000),
    CvKaBField::Real<&CvKaB::m_scanRate>(137, 1e-06, 10000),
    CvKaBField::Real<&CvKaB::m_sampleInterval>(138, 0.0001, 0.064),
    CvKaBField::Selection<&CvKaB::m_initPolarity>(436),
    CvKaBField::Selection<&CvKaB::m_sensIndex>(321),
    CvKaBField::Check<&CvKaB::m_autoSens>(523),
    CvKaBField::Check<&CvKaB::m_auxInputOn>(1062),
    CvKaBField::Check<&CvKaB::m_finalEOn>(1461),
    CvKaBField::Real<&CvKaB::m_finalE>(135, -10, 10),
    CvKaBField::Check<&CvKaB::m_qcmOn>(1113),
};
// The sensitivity list here is g_sensDecadeFrom1e1To1e12, not the g_sens125From1e1To1e12 of CvKa
// and CvKaA. The names are close, but the lists are separate objects, and swapping them would
// change which entry a stored index selects.
const ListFill<CvKaB> kCvKaBLists[] = {
    {436, g_polarityNames, &CvKaB::m_initPolarity},
    {321, g_sensDecadeFrom1e1To1e12, &CvKaB::m_sensIndex},
};
const TechniqueDescriptor<CvKaB> kCvKaB{
    .dialogTemplate = CvKaBTemplate(), .fields = kCvKaBFields, .lists = kCvKaBLists};

// ---- CCvKi ----
using CvKi = CvKiMembers;
using CvKiField = plat::DialogField<CvKi>;
// Close to the CvKa table, with the same potential and scan rate limits, but without box 1113, and
// with the wider segment and interval limits. A run of 50000 segments is in range here and out of
// range for CvKa.
const CvKiField kCvKiFields[] = {
    CvKiField::Integer<&CvKi::m_sweepSegments>(128, 1, 1000000),
    CvKiField::Real<&CvKi::m_highE>(149, -10, 10),
    CvKiField::Real<&CvKi::m_initE>(134, -10, 10),
    CvKiField::Real<&CvKi::m_lowE>(150, -10, 10),
    CvKiField::Real<&CvKi::m_quietTime>(139, 0, 100000),
    CvKiField::Real<&CvKi::m_sampleInterval>(138, 0.001, 0.064),
    CvKiField::Real<&CvKi::m_scanRate>(137, 1e-06, 20000),
    CvKiField::Check<&CvKi::m_autoSens>(523),
    CvKiField::Check<&CvKi::m_completeCycles>(1069),
    CvKiField::Selection<&CvKi::m_initPolarity>(436),
    CvKiField::Selection<&CvKi::m_sensIndex>(321),
};
// With no box 1113 in this dialog, automatic sensitivity has nothing to exclude, and the two combo
// lists are the only additional wiring the descriptor needs.
const ListFill<CvKi> kCvKiLists[] = {
    {436, g_polarityNames, &CvKi::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKi::m_sensIndex},
};
const TechniqueDescriptor<CvKi> kCvKi{.dialogTemplate = CvKiTemplate(), .fields = kCvKiFields, .lists = kCvKiLists};

// ---- CCvKiA ----
using CvKiA = CvKiAMembers;
using CvKiAField = plat::DialogField<CvKiA>;
// Adds the auxiliary input and the high resolution converter box to the CvKi set and lowers the
// shortest sample interval from 0.001 to 1e-06. The scan rate limit stays at 20000, ten times that
// of the otherwise similar CvKaA.
const CvKiAField kCvKiAFields[] = {
    CvKiAField::Check<&CvKiA::m_autoSens>(523),
    CvKiAField::Check<&CvKiA::m_auxInputOn>(1062),
    CvKiAField::Check<&CvKiA::m_completeCycles>(1069),
    CvKiAField::Integer<&CvKiA::m_sweepSegments>(128, 1, 1000000),
    CvKiAField::Real<&CvKiA::m_highE>(149, -10, 10),
    CvKiAField::Real<&CvKiA::m_initE>(134, -10, 10),
    CvKiAField::Real<&CvKiA::m_lowE>(150, -10, 10),
    CvKiAField::Real<&CvKiA::m_quietTime>(139, 0, 100000),
    CvKiAField::Real<&CvKiA::m_sampleInterval>(138, 1e-06, 0.064),
    CvKiAField::Real<&CvKiA::m_scanRate>(137, 1e-06, 20000),
    CvKiAField::Selection<&CvKiA::m_initPolarity>(436),
    CvKiAField::Selection<&CvKiA::m_sensIndex>(321),
    CvKiAField::Check<&CvKiA::m_highResolutionAdc>(1111),
};
const ListFill<CvKiA> kCvKiALists[] = {
    {436, g_polarityNames, &CvKiA::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKiA::m_sensIndex},
};
// CvKiAMembers backs this dialog and CvKiB. A member added to or removed from that struct
// therefore affects both, while the tables of each can be changed on their own.
const TechniqueDescriptor<CvKiA> kCvKiA{
    .dialogTemplate = CvKiATemplate(), .fields = kCvKiAFields, .lists = kCvKiALists};

// ---- CCvKiB ----
using CvKiB = CvKiAMembers;
using CvKiBField = plat::DialogField<CvKiB>;
// CvKiB is an alias of CvKiAMembers, and these rows repeat the limits of kCvKiAFields one for one.
// The table is still a separate object, so a limit meant for both dialogs has to be edited twice.
const CvKiBField kCvKiBFields[] = {
    CvKiBField::Check<&CvKiB::m_autoSens>(523),
    CvKiBField::Check<&CvKiB::m_auxInputOn>(1062),
    CvKiBField::Check<&CvKiB::m_completeCycles>(1069),
    CvKiBField::Integer<&CvKiB::m_sweepSegments>(128, 1, 1000000),
    CvKiBField::Real<&CvKiB::m_highE>(149, -10, 10),
    CvKiBField::Real<&CvKiB::m_initE>(134, -10, 10),
    CvKiBField::Real<&CvKiB::m_lowE>(150, -10, 10),
    CvKiBField::Real<&CvKiB::m_quietTime>(139, 0, 100000),
    CvKiBField::Real<&CvKiB::m_sampleInterval>(138, 1e-06, 0.064),
    CvKiBField::Real<&CvKiB::m_scanRate>(137, 1e-06, 20000),
    CvKiBField::Selection<&CvKiB::m_initPolarity>(436),
    CvKiBField::Selection<&CvKiB::m_sensIndex>(321),
    CvKiBField::Check<&CvKiB::m_highResolutionAdc>(1111),
};
const ListFill<CvKiB> kCvKiBLists[] = {
    {436, g_polarityNames, &CvKiB::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKiB::m_sensIndex},
};
// The difference from kCvKiA lies in the dialog template, since the fields and lists hold the same
// values. Both descriptors have the same type, so the compiler cannot tell one from the other if
// they are mixed up.
const TechniqueDescriptor<CvKiB> kCvKiB{
    .dialogTemplate = CvKiBTemplate(), .fields = kCvKiBFields, .lists = kCvKiBLists};

// ---- CCvKiC ----
using CvKiC = CvKiCMembers;
using CvKiCField = plat::DialogField<CvKiC>;
// Has the final potential pair 1461 and 135 in place of the complete-cycles box, and the sample
// interval starts at 0.001, far coarser than the 1e-06 of CvKiA and CvKiB. The rows are not in the
// same sequence as in the other tables, so compare them by control number rather than by position.
const CvKiCField kCvKiCFields[] = {
    CvKiCField::Check<&CvKiC::m_autoSens>(523),
    CvKiCField::Check<&CvKiC::m_auxInputOn>(1062),
    CvKiCField::Integer<&CvKiC::m_sweepSegments>(128, 1, 1000000),
    CvKiCField::Real<&CvKiC::m_initE>(134, -10, 10),
    CvKiCField::Real<&CvKiC::m_quietTime>(139, 0, 100000),
    CvKiCField::Real<&CvKiC::m_sampleInterval>(138, 0.001, 0.064),
    CvKiCField::Real<&CvKiC::m_scanRate>(137, 1e-06, 20000),
    CvKiCField::Selection<&CvKiC::m_sensIndex>(321),
    CvKiCField::Real<&CvKiC::m_finalE>(135, -10, 10),
    CvKiCField::Check<&CvKiC::m_finalEOn>(1461),
    CvKiCField::Real<&CvKiC::m_highE>(149, -10, 10),
    CvKiCField::Real<&CvKiC::m_lowE>(150, -10, 10),
    CvKiCField::Selection<&CvKiC::m_initPolarity>(436),
};
// Uses the decade list rather than the 1-2-5 list of the other CvKi dialogs, so an index carried
// over from one of them would not select the same sensitivity.
const ListFill<CvKiC> kCvKiCLists[] = {
    {436, g_polarityNames, &CvKiC::m_initPolarity},
    {321, g_sensDecadeFrom1e1To1e12, &CvKiC::m_sensIndex},
};
// Ties the final potential edit 135 to check box 1461. WhileSet::Enable is written out so that the
// edit is usable while the box is set; with the box clear, the final potential is not open for
// entry.
const Toggle<CvKiC> kCvKiCToggles[] = {
    {1461, &CvKiC::m_finalEOn, 135, WhileSet::Enable},
};
const TechniqueDescriptor<CvKiC> kCvKiC{
    .dialogTemplate = CvKiCTemplate(), .fields = kCvKiCFields, .lists = kCvKiCLists, .toggles = kCvKiCToggles};

// ---- CCvKo ----
using CvKo = CvKoMembers;
using CvKoField = plat::DialogField<CvKo>;
// The scan rate has a lower limit of 0.001 here, where the other tables allow 1e-06. A rate of
// 0.0005 is therefore out of range in this dialog but in range in CvKoA. The second electrode's
// potential 522 shares the -10 to 10 limits of the first electrode.
const CvKoField kCvKoFields[] = {
    CvKoField::Integer<&CvKo::m_sweepSegments>(128, 1, 1000000),
    CvKoField::Real<&CvKo::m_e2Potential>(522, -10, 10),
    CvKoField::Real<&CvKo::m_highE>(149, -10, 10),
    CvKoField::Real<&CvKo::m_initE>(134, -10, 10),
    CvKoField::Real<&CvKo::m_lowE>(150, -10, 10),
    CvKoField::Real<&CvKo::m_quietTime>(139, 0, 100000),
    CvKoField::Real<&CvKo::m_sampleInterval>(138, 0.001, 0.064),
    CvKoField::Real<&CvKo::m_scanRate>(137, 0.001, 10000),
    CvKoField::Check<&CvKo::m_autoSens>(523),
    CvKoField::Check<&CvKo::m_e2On>(521),
    CvKoField::Check<&CvKo::m_completeCycles>(1069),
    CvKoField::Selection<&CvKo::m_initPolarity>(436),
    CvKoField::Selection<&CvKo::m_sensIndex>(321),
    CvKoField::Selection<&CvKo::m_sens2Index>(510),
};
// The two electrodes are filled from different lists: the one for 510 is g_sensDecadeFrom1e1To1e7,
// and the one for 321 is g_sensDecadeFrom1e1To1e12. An index that is valid for the first electrode
// is not necessarily valid for the second, so do not copy m_sensIndex into m_sens2Index without a
// check.
const ListFill<CvKo> kCvKoLists[] = {
    {436, g_polarityNames, &CvKo::m_initPolarity},
    {321, g_sensDecadeFrom1e1To1e12, &CvKo::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e7, &CvKo::m_sens2Index},
};
// The second electrode is handled with plain fields: neither a toggle nor an electrode mode group
// is set, so 521 and 522 are bound independently.
const TechniqueDescriptor<CvKo> kCvKo{.dialogTemplate = CvKoTemplate(), .fields = kCvKoFields, .lists = kCvKoLists};

// ---- CCvKoA ----
using CvKoA = CvKoAMembers;
using CvKoAField = plat::DialogField<CvKoA>;
// Widens CvKo at the slow end, from 0.001 down to 1e-06 in scan rate, and adds the auxiliary input
// and converter boxes. The sample interval still starts at 0.001, unlike in CvKoB.
const CvKoAField kCvKoAFields[] = {
    CvKoAField::Check<&CvKoA::m_autoSens>(523),
    CvKoAField::Check<&CvKoA::m_auxInputOn>(1062),
    CvKoAField::Check<&CvKoA::m_e2On>(521),
    CvKoAField::Check<&CvKoA::m_completeCycles>(1069),
    CvKoAField::Integer<&CvKoA::m_sweepSegments>(128, 1, 1000000),
    CvKoAField::Real<&CvKoA::m_e2Potential>(522, -10, 10),
    CvKoAField::Real<&CvKoA::m_highE>(149, -10, 10),
    CvKoAField::Real<&CvKoA::m_initE>(134, -10, 10),
    CvKoAField::Real<&CvKoA::m_lowE>(150, -10, 10),
    CvKoAField::Real<&CvKoA::m_quietTime>(139, 0, 100000),
    CvKoAField::Real<&CvKoA::m_sampleInterval>(138, 0.001, 0.064),
    CvKoAField::Real<&CvKoA::m_scanRate>(137, 1e-06, 10000),
    CvKoAField::Selection<&CvKoA::m_initPolarity>(436),
    CvKoAField::Selection<&CvKoA::m_sensIndex>(321),
    CvKoAField::Selection<&CvKoA::m_sens2Index>(510),
    CvKoAField::Check<&CvKoA::m_highResolutionAdc>(1111),
};
// As in CvKo, each electrode has its own list, here g_sens125From1e1To1e12 for the first and
// g_sens125From1e1To1e10 for the second. Keep the pairing of control, list and member together
// when editing a row.
const ListFill<CvKoA> kCvKoALists[] = {
    {436, g_polarityNames, &CvKoA::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKoA::m_sensIndex},
    {510, g_sens125From1e1To1e10, &CvKoA::m_sens2Index},
};
const TechniqueDescriptor<CvKoA> kCvKoA{
    .dialogTemplate = CvKoATemplate(), .fields = kCvKoAFields, .lists = kCvKoALists};

// ---- CCvKoB ----
using CvKoB = CvKoBMembers;
using CvKoBField = plat::DialogField<CvKoB>;
// The second electrode is chosen by the radio group that starts at 201 and stored in m_e2Mode,
// instead of by check box 521. The on, scan and offset-scan flags have no rows of their own here;
// they are connected through kCvKoBElectrode2. The offset potential 1257 has a narrow range of
// -0.2 to 0.2, against -10 to 10 for the potential in 522.
const CvKoBField kCvKoBFields[] = {
    CvKoBField::Check<&CvKoB::m_autoSens>(523),
    CvKoBField::Check<&CvKoB::m_auxInputOn>(1062),
    CvKoBField::Check<&CvKoB::m_completeCycles>(1069),
    CvKoBField::Integer<&CvKoB::m_sweepSegments>(128, 1, 1000000),
    CvKoBField::Real<&CvKoB::m_highE>(149, -10, 10),
    CvKoBField::Real<&CvKoB::m_initE>(134, -10, 10),
    CvKoBField::Real<&CvKoB::m_lowE>(150, -10, 10),
    CvKoBField::Real<&CvKoB::m_quietTime>(139, 0, 100000),
    CvKoBField::Real<&CvKoB::m_sampleInterval>(138, 1e-06, 0.064),
    CvKoBField::Real<&CvKoB::m_scanRate>(137, 1e-06, 20000),
    CvKoBField::Selection<&CvKoB::m_initPolarity>(436),
    CvKoBField::Selection<&CvKoB::m_sensIndex>(321),
    CvKoBField::Check<&CvKoB::m_highResolutionAdc>(1111),
    CvKoBField::Real<&CvKoB::m_e2Potential>(522, -10, 10),
    CvKoBField::Selection<&CvKoB::m_sens2Index>(510),
    CvKoBField::Real<&CvKoB::m_differentialE>(1257, -0.2, 0.2),
    CvKoBField::Radio<&CvKoB::m_e2Mode>(201),
};
// Unlike CvKo and CvKoA, both electrodes draw on the same list here, so equal indexes mean equal
// sensitivities on the two channels.
const ListFill<CvKoB> kCvKoBLists[] = {
    {436, g_polarityNames, &CvKoB::m_initPolarity},
    {321, g_sens125From1e1To1e12, &CvKoB::m_sensIndex},
    {510, g_sens125From1e1To1e12, &CvKoB::m_sens2Index},
};
// Groups what the radio choice governs: the mode member, the three flags that express it for the
// rest of the program, and the two edits, 522 for the potential and 1257 for the offset. The
// initializer is positional, so the order matters. The three flag pointers are used alike, and
// exchanging two of them may well compile while giving the modes the wrong flags.
const ElectrodeModeGroup<CvKoB> kCvKoBElectrode2{
    201, &CvKoB::m_e2Mode, &CvKoB::m_e2On, &CvKoB::m_e2Scan, &CvKoB::m_e2OffsetScan, 522, 1257};
// The group is passed by address, so it has to live as long as the descriptor does. At namespace
// scope both have static storage, which meets that need; a local group object would not.
const TechniqueDescriptor<CvKoB> kCvKoB{.dialogTemplate = CvKoBTemplate(),
                                        .fields = kCvKoBFields,
                                        .lists = kCvKoBLists,
                                        .electrodeMode = &kCvKoBElectrode2};

// ---- CCvKoC ----
using CvKoC = CvKoCMembers;
using CvKoCField = plat::DialogField<CvKoC>;
// Combines the radio-driven second electrode with the optional final potential. The offset in 1257
// runs from -0.4 to 0.4, twice the span of CvKoB: an offset of 0.3 fits here and not there. The
// shortest sample interval is 0.001, not 1e-06.
const CvKoCField kCvKoCFields[] = {
    CvKoCField::Check<&CvKoC::m_autoSens>(523),
    CvKoCField::Check<&CvKoC::m_auxInputOn>(1062),
    CvKoCField::Integer<&CvKoC::m_sweepSegments>(128, 1, 1000000),
    CvKoCField::Real<&CvKoC::m_initE>(134, -10, 10),
    CvKoCField::Real<&CvKoC::m_quietTime>(139, 0, 100000),
    CvKoCField::Real<&CvKoC::m_sampleInterval>(138, 0.001, 0.064),
    CvKoCField::Real<&CvKoC::m_scanRate>(137, 1e-06, 20000),
    CvKoCField::Selection<&CvKoC::m_initPolarity>(436),
    CvKoCField::Selection<&CvKoC::m_sensIndex>(321),
    CvKoCField::Real<&CvKoC::m_e2Potential>(522, -10, 10),
    CvKoCField::Selection<&CvKoC::m_sens2Index>(510),
    CvKoCField::Real<&CvKoC::m_differentialE>(1257, -0.4, 0.4),
    CvKoCField::Radio<&CvKoC::m_e2Mode>(201),
    CvKoCField::Check<&CvKoC::m_finalEOn>(1461),
    CvKoCField::Real<&CvKoC::m_finalE>(135, -10, 10),
    CvKoCField::Real<&CvKoC::m_highE>(149, -10, 10),
    CvKoCField::Real<&CvKoC::m_lowE>(150, -10, 10),
};
// Both electrodes use the decade list, so their indexes are comparable with each other, but not
// with those of CvKoB, which uses the 1-2-5 list.
const ListFill<CvKoC> kCvKoCLists[] = {
    {436, g_polarityNames, &CvKoC::m_initPolarity},
    {321, g_sensDecadeFrom1e1To1e12, &CvKoC::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e12, &CvKoC::m_sens2Index},
};
// The same link as in CvKiC: box 1461 opens edit 135 for entry. It is independent of the electrode
// mode group, which deals with 522 and 1257, so the two mechanisms do not compete for a control.
const Toggle<CvKoC> kCvKoCToggles[] = {
    {1461, &CvKoC::m_finalEOn, 135, WhileSet::Enable},
};
// Uses the same control numbers as kCvKoBElectrode2 but pointers into CvKoCMembers. The group is
// typed on the member struct, so the CvKoB object cannot be reused here even though the numbers
// agree.
const ElectrodeModeGroup<CvKoC> kCvKoCElectrode2{
    201, &CvKoC::m_e2Mode, &CvKoC::m_e2On, &CvKoC::m_e2Scan, &CvKoC::m_e2OffsetScan, 522, 1257};
// Toggles and the electrode mode group can be given together. Toggles must still come before
// electrodeMode, because designated initializers follow declaration order.
const TechniqueDescriptor<CvKoC> kCvKoC{.dialogTemplate = CvKoCTemplate(),
                                        .fields = kCvKoCFields,
                                        .lists = kCvKoCLists,
                                        .toggles = kCvKoCToggles,
                                        .electrodeMode = &kCvKoCElectrode2};

// ---- CCvYa ----
using CvYa = CvZoMembers;
using CvYaField = plat::DialogField<CvYa>;
// CvYa is an alias of CvZoMembers, and the rows match kCvZoFields except for the scan rate, which
// stops at 0.5 instead of 10. A rate of 1 stored by the CvZo dialog would be out of range in this
// one.
const CvYaField kCvYaFields[] = {
    CvYaField::Integer<&CvYa::m_sweepSegments>(128, 1, 1000000),
    CvYaField::Real<&CvYa::m_highE>(149, -2, 2),
    CvYaField::Real<&CvYa::m_initE>(134, -2, 2),
    CvYaField::Real<&CvYa::m_lowE>(150, -2, 2),
    CvYaField::Real<&CvYa::m_quietTime>(139, 0, 100000),
    CvYaField::Real<&CvYa::m_sampleInterval>(138, 0.001, 0.064),
    CvYaField::Real<&CvYa::m_scanRate>(137, 1e-06, 0.5),
    CvYaField::Check<&CvYa::m_completeCycles>(1069),
    CvYaField::Selection<&CvYa::m_initPolarity>(436),
    CvYaField::Selection<&CvYa::m_sensIndex>(321),
};
// The sensitivity list differs from the one in CvZo although the member struct is the same. An
// m_sensIndex set by one dialog should not be assumed to mean the same thing when shown by the
// other.
const ListFill<CvYa> kCvYaLists[] = {
    {436, g_polarityNames, &CvYa::m_initPolarity},
    {321, g_sens125From1e3To5e11, &CvYa::m_sensIndex},
};
const TechniqueDescriptor<CvYa> kCvYa{.dialogTemplate = CvYaTemplate(), .fields = kCvYaFields, .lists = kCvYaLists};

// ---- CCvYe ----
using CvYe = CvYuMembers;
using CvYeField = plat::DialogField<CvYe>;
// CvYe reuses CvYuMembers in the way that CvYa reuses CvZoMembers: the rows and potential limits
// are those of CvYu, and the scan rate limit falls from 10 to 0.5.
const CvYeField kCvYeFields[] = {
    CvYeField::Check<&CvYe::m_e2On>(521),
    CvYeField::Integer<&CvYe::m_sweepSegments>(128, 1, 1000000),
    CvYeField::Real<&CvYe::m_e2Potential>(522, -2, 2),
    CvYeField::Real<&CvYe::m_highE>(149, -2, 2),
    CvYeField::Real<&CvYe::m_initE>(134, -2, 2),
    CvYeField::Real<&CvYe::m_lowE>(150, -2, 2),
    CvYeField::Real<&CvYe::m_quietTime>(139, 0, 100000),
    CvYeField::Real<&CvYe::m_sampleInterval>(138, 0.001, 0.064),
    CvYeField::Real<&CvYe::m_scanRate>(137, 1e-06, 0.5),
    CvYeField::Check<&CvYe::m_e2Scan>(538),
    CvYeField::Check<&CvYe::m_completeCycles>(1069),
    CvYeField::Selection<&CvYe::m_initPolarity>(436),
    CvYeField::Selection<&CvYe::m_sensIndex>(321),
    CvYeField::Selection<&CvYe::m_sens2Index>(510),
};
// Both combos take the 1-2-5 list that CvYa uses, in place of the decade list of CvYu, so here too
// the shared struct's indexes depend on the dialog that set them.
const ListFill<CvYe> kCvYeLists[] = {
    {436, g_polarityNames, &CvYe::m_initPolarity},
    {321, g_sens125From1e3To5e11, &CvYe::m_sensIndex},
    {510, g_sens125From1e3To5e11, &CvYe::m_sens2Index},
};
// Repeats the CvYu link between scan box 538 and potential 522. The table could not simply be left
// out, because each descriptor carries its own links and nothing is inherited from kCvYu.
const Toggle<CvYe> kCvYeToggles[] = {
    {538, &CvYe::m_e2Scan, 522},
};
const TechniqueDescriptor<CvYe> kCvYe{
    .dialogTemplate = CvYeTemplate(), .fields = kCvYeFields, .lists = kCvYeLists, .toggles = kCvYeToggles};

// ---- CCvYaC ----
using CvYaC = CvYaCMembers;
using CvYaCField = plat::DialogField<CvYaC>;
// Opens the potentials to -10 to 10 and the scan rate to 5000, ten thousand times the CvYa limit
// of 0.5. The complete-cycles box gives way to the final potential pair, and automatic sensitivity
// and auxiliary input are added.
const CvYaCField kCvYaCFields[] = {
    CvYaCField::Integer<&CvYaC::m_sweepSegments>(128, 1, 1000000),
    CvYaCField::Real<&CvYaC::m_highE>(149, -10, 10),
    CvYaCField::Real<&CvYaC::m_initE>(134, -10, 10),
    CvYaCField::Real<&CvYaC::m_lowE>(150, -10, 10),
    CvYaCField::Real<&CvYaC::m_quietTime>(139, 0, 100000),
    CvYaCField::Real<&CvYaC::m_scanRate>(137, 1e-06, 5000),
    CvYaCField::Real<&CvYaC::m_sampleInterval>(138, 0.0001, 0.064),
    CvYaCField::Selection<&CvYaC::m_initPolarity>(436),
    CvYaCField::Selection<&CvYaC::m_sensIndex>(321),
    CvYaCField::Check<&CvYaC::m_autoSens>(523),
    CvYaCField::Check<&CvYaC::m_auxInputOn>(1062),
    CvYaCField::Check<&CvYaC::m_finalEOn>(1461),
    CvYaCField::Real<&CvYaC::m_finalE>(135, -10, 10),
};
// The list starts elsewhere than the one used by the CvKaB and CvKiC dialogs,
// g_sensDecadeFrom1e3To1e12 against g_sensDecadeFrom1e1To1e12, so the same index points to
// different entries in the two groups.
const ListFill<CvYaC> kCvYaCLists[] = {
    {436, g_polarityNames, &CvYaC::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYaC::m_sensIndex},
};
const TechniqueDescriptor<CvYaC> kCvYaC{
    .dialogTemplate = CvYaCTemplate(), .fields = kCvYaCFields, .lists = kCvYaCLists};

// ---- CCvYeC ----
using CvYeC = CvYeCMembers;
using CvYeCField = plat::DialogField<CvYeC>;
const CvYeCField kCvYeCFields[] = {
    CvYeCField::Integer<&CvYeC::m_sweepSegments>(128, 1, 1000000),
    CvYeCField::Real<&CvYeC::m_e2Potential>(522, -10, 10),
    CvYeCField::Real<&CvYeC::m_highE>(149, -10, 10),
    CvYeCField::Real<&CvYeC::m_initE>(134, -10, 10),
    CvYeCField::Real<&CvYeC::m_lowE>(150, -10, 10),
    CvYeCField::Real<&CvYeC::m_quietTime>(139, 0, 100000),
    CvYeCField::Real<&CvYeC::m_sampleInterval>(138, 0.001, 0.064),
    CvYeCField::Real<&CvYeC::m_scanRate>(137, 1e-06, 5000),
    CvYeCField::Selection<&CvYeC::m_initPolarity>(436),
    CvYeCField::Selection<&CvYeC::m_sensIndex>(321),
    CvYeCField::Selection<&CvYeC::m_sens2Index>(510),
    CvYeCField::Real<&CvYeC::m_differentialE>(1257, -0.2, 0.2),
    CvYeCField::Radio<&CvYeC::m_e2Mode>(201),
    CvYeCField::Check<&CvYeC::m_autoSens>(523),
    CvYeCField::Check<&CvYeC::m_auxInputOn>(1062),
    CvYeCField::Check<&CvYeC::m_finalEOn>(1461),
    CvYeCField::Real<&CvYeC::m_finalE>(135, -10, 10),
};
const ListFill<CvYeC> kCvYeCLists[] = {
    {436, g_polarityNames, &CvYeC::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYeC::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &CvYeC::m_sens2Index},
};
// Radio group 201 is bound to m_e2Mode in the field table as well as here. Both must refer to the
// same member, or the mode read from the dialog and the mode used to set the flags would drift
// apart.
const ElectrodeModeGroup<CvYeC> kCvYeCElectrode2{
    201, &CvYeC::m_e2Mode, &CvYeC::m_e2On, &CvYeC::m_e2Scan, &CvYeC::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<CvYeC> kCvYeC{.dialogTemplate = CvYeCTemplate(),
                                        .fields = kCvYeCFields,
                                        .lists = kCvYeCLists,
                                        .electrodeMode = &kCvYeCElectrode2};

// ---- CCvYeD ----
using CvYeD = CvYeDMembers;
using CvYeDField = plat::DialogField<CvYeD>;
// Differs from kCvYeCFields in two ways: the sample interval goes down to 0.0001, and check box
// 1063 records that the channels are swapped. CvYeDMembers is also the struct behind CvYoC and
// CvYoD, so a change to it reaches three dialogs.
const CvYeDField kCvYeDFields[] = {
    CvYeDField::Integer<&CvYeD::m_sweepSegments>(128, 1, 1000000),
    CvYeDField::Real<&CvYeD::m_e2Potential>(522, -10, 10),
    CvYeDField::Real<&CvYeD::m_highE>(149, -10, 10),
    CvYeDField::Real<&CvYeD::m_initE>(134, -10, 10),
    CvYeDField::Real<&CvYeD::m_lowE>(150, -10, 10),
    CvYeDField::Real<&CvYeD::m_quietTime>(139, 0, 100000),
    CvYeDField::Real<&CvYeD::m_sampleInterval>(138, 0.0001, 0.064),
    CvYeDField::Real<&CvYeD::m_scanRate>(137, 1e-06, 5000),
    CvYeDField::Selection<&CvYeD::m_initPolarity>(436),
    CvYeDField::Selection<&CvYeD::m_sensIndex>(321),
    CvYeDField::Selection<&CvYeD::m_sens2Index>(510),
    CvYeDField::Real<&CvYeD::m_differentialE>(1257, -0.2, 0.2),
    CvYeDField::Radio<&CvYeD::m_e2Mode>(201),
    CvYeDField::Check<&CvYeD::m_autoSens>(523),
    CvYeDField::Check<&CvYeD::m_auxInputOn>(1062),
    CvYeDField::Check<&CvYeD::m_finalEOn>(1461),
    CvYeDField::Real<&CvYeD::m_finalE>(135, -10, 10),
    CvYeDField::Check<&CvYeD::m_channelsSwapped>(1063),
};
// Both channels share one list. That keeps the two indexes on a common scale, which matters in a
// dialog where the channels can be swapped.
const ListFill<CvYeD> kCvYeDLists[] = {
    {436, g_polarityNames, &CvYeD::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYeD::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &CvYeD::m_sens2Index},
};
const ElectrodeModeGroup<CvYeD> kCvYeDElectrode2{
    201, &CvYeD::m_e2Mode, &CvYeD::m_e2On, &CvYeD::m_e2Scan, &CvYeD::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<CvYeD> kCvYeD{.dialogTemplate = CvYeDTemplate(),
                                        .fields = kCvYeDFields,
                                        .lists = kCvYeDLists,
                                        .electrodeMode = &kCvYeDElectrode2};

// ---- CCvYi ----
using CvYi = CvYiMembers;
using CvYiField = plat::DialogField<CvYi>;
// The potentials are limited to -3.275 to 3.275, between the 2 and 10 used by other dialogs. The
// three potential rows carry the same pair of limits and should be changed together; otherwise an
// initial potential could be accepted that the high and low limits cannot reach.
const CvYiField kCvYiFields[] = {
    CvYiField::Integer<&CvYi::m_sweepSegments>(128, 1, 1000000),
    CvYiField::Real<&CvYi::m_highE>(149, -3.275, 3.275),
    CvYiField::Real<&CvYi::m_initE>(134, -3.275, 3.275),
    CvYiField::Real<&CvYi::m_lowE>(150, -3.275, 3.275),
    CvYiField::Real<&CvYi::m_quietTime>(139, 0, 100000),
    CvYiField::Real<&CvYi::m_scanRate>(137, 1e-06, 0.5),
    CvYiField::Real<&CvYi::m_sampleInterval>(138, 0.001, 0.064),
    CvYiField::Check<&CvYi::m_completeCycles>(1069),
    CvYiField::Selection<&CvYi::m_initPolarity>(436),
    CvYiField::Selection<&CvYi::m_sensIndex>(321),
};
const ListFill<CvYi> kCvYiLists[] = {
    {436, g_polarityNames, &CvYi::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYi::m_sensIndex},
};
// A plain descriptor again: there is one electrode and no final potential, so fields and lists are
// enough.
const TechniqueDescriptor<CvYi> kCvYi{.dialogTemplate = CvYiTemplate(), .fields = kCvYiFields, .lists = kCvYiLists};

// ---- CCvYo ----
using CvYo = CvYoMembers;
using CvYoField = plat::DialogField<CvYo>;
// The second electrode's potential keeps to the same -3.275 to 3.275 range as the first. The scan
// rate limit is 25, fifty times that of CvYi. This dialog uses separate check boxes 521 and 538
// for the second electrode rather than a radio group.
const CvYoField kCvYoFields[] = {
    CvYoField::Check<&CvYo::m_e2On>(521),
    CvYoField::Check<&CvYo::m_e2Scan>(538),
    CvYoField::Integer<&CvYo::m_sweepSegments>(128, 1, 1000000),
    CvYoField::Real<&CvYo::m_e2Potential>(522, -3.275, 3.275),
    CvYoField::Real<&CvYo::m_highE>(149, -3.275, 3.275),
    CvYoField::Real<&CvYo::m_initE>(134, -3.275, 3.275),
    CvYoField::Real<&CvYo::m_lowE>(150, -3.275, 3.275),
    CvYoField::Real<&CvYo::m_quietTime>(139, 0, 100000),
    CvYoField::Real<&CvYo::m_sampleInterval>(138, 0.001, 0.064),
    CvYoField::Real<&CvYo::m_scanRate>(137, 1e-06, 25),
    CvYoField::Check<&CvYo::m_channelsSwapped>(1063),
    CvYoField::Check<&CvYo::m_completeCycles>(1069),
    CvYoField::Selection<&CvYo::m_initPolarity>(436),
    CvYoField::Selection<&CvYo::m_sensIndex>(321),
    CvYoField::Selection<&CvYo::m_sens2Index>(510),
};
const ListFill<CvYo> kCvYoLists[] = {
    {436, g_polarityNames, &CvYo::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYo::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &CvYo::m_sens2Index},
};
// With separate check boxes there is no mode to derive, so one toggle between 538 and 522 takes
// the place that an electrode mode group has in CvYoA.
const Toggle<CvYo> kCvYoToggles[] = {
    {538, &CvYo::m_e2Scan, 522},
};
const TechniqueDescriptor<CvYo> kCvYo{
    .dialogTemplate = CvYoTemplate(), .fields = kCvYoFields, .lists = kCvYoLists, .toggles = kCvYoToggles};

// ---- CCvYoA ----
using CvYoA = CvYoAMembers;
using CvYoAField = plat::DialogField<CvYoA>;
// Replaces boxes 521 and 538 of CvYo with radio group 201 and the offset 1257. The shortest
// interval is 0.0002, finer than the 0.001 of CvYo, and the scan rate reaches 500 instead of 25.
const CvYoAField kCvYoAFields[] = {
    CvYoAField::Integer<&CvYoA::m_sweepSegments>(128, 1, 1000000),
    CvYoAField::Real<&CvYoA::m_e2Potential>(522, -3.275, 3.275),
    CvYoAField::Real<&CvYoA::m_highE>(149, -3.275, 3.275),
    CvYoAField::Real<&CvYoA::m_initE>(134, -3.275, 3.275),
    CvYoAField::Real<&CvYoA::m_lowE>(150, -3.275, 3.275),
    CvYoAField::Real<&CvYoA::m_quietTime>(139, 0, 100000),
    CvYoAField::Real<&CvYoA::m_sampleInterval>(138, 0.0002, 0.064),
    CvYoAField::Real<&CvYoA::m_scanRate>(137, 1e-06, 500),
    CvYoAField::Check<&CvYoA::m_channelsSwapped>(1063),
    CvYoAField::Check<&CvYoA::m_completeCycles>(1069),
    CvYoAField::Selection<&CvYoA::m_initPolarity>(436),
    CvYoAField::Selection<&CvYoA::m_sensIndex>(321),
    CvYoAField::Selection<&CvYoA::m_sens2Index>(510),
    CvYoAField::Real<&CvYoA::m_differentialE>(1257, -0.2, 0.2),
    CvYoAField::Radio<&CvYoA::m_e2Mode>(201),
};
const ListFill<CvYoA> kCvYoALists[] = {
    {436, g_polarityNames, &CvYoA::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYoA::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &CvYoA::m_sens2Index},
};
// Supplies the flags that CvYo takes directly from its check boxes. Here m_e2On and m_e2Scan have
// no field rows, so the group is what links them to the dialog.
const ElectrodeModeGroup<CvYoA> kCvYoAElectrode2{
    201, &CvYoA::m_e2Mode, &CvYoA::m_e2On, &CvYoA::m_e2Scan, &CvYoA::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<CvYoA> kCvYoA{.dialogTemplate = CvYoATemplate(),
                                        .fields = kCvYoAFields,
                                        .lists = kCvYoALists,
                                        .electrodeMode = &kCvYoAElectrode2};

// ---- CCvYiB ----
using CvYiB = CvYiBMembers;
using CvYiBField = plat::DialogField<CvYiB>;
// Like CvYi, but with potentials up to 10 in either direction and a scan rate limit of 30 instead
// of 0.5. It also has the auxiliary input and converter boxes. There is no row for 523, so
// sensitivity is chosen by hand in 321.
const CvYiBField kCvYiBFields[] = {
    CvYiBField::Integer<&CvYiB::m_sweepSegments>(128, 1, 1000000),
    CvYiBField::Real<&CvYiB::m_highE>(149, -10, 10),
    CvYiBField::Real<&CvYiB::m_initE>(134, -10, 10),
    CvYiBField::Real<&CvYiB::m_lowE>(150, -10, 10),
    CvYiBField::Real<&CvYiB::m_quietTime>(139, 0, 100000),
    CvYiBField::Real<&CvYiB::m_scanRate>(137, 1e-06, 30),
    CvYiBField::Real<&CvYiB::m_sampleInterval>(138, 0.001, 0.064),
    CvYiBField::Check<&CvYiB::m_completeCycles>(1069),
    CvYiBField::Selection<&CvYiB::m_initPolarity>(436),
    CvYiBField::Selection<&CvYiB::m_sensIndex>(321),
    CvYiBField::Check<&CvYiB::m_auxInputOn>(1062),
    CvYiBField::Check<&CvYiB::m_highResolutionAdc>(1111),
};
const ListFill<CvYiB> kCvYiBLists[] = {
    {436, g_polarityNames, &CvYiB::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYiB::m_sensIndex},
};
const TechniqueDescriptor<CvYiB> kCvYiB{
    .dialogTemplate = CvYiBTemplate(), .fields = kCvYiBFields, .lists = kCvYiBLists};

// ---- CCvYoB ----
using CvYoB = CvYoBMembers;
using CvYoBField = plat::DialogField<CvYoB>;
// The two-electrode counterpart of CvYiB, with the same limits for interval, scan rate and
// potentials. If one of those limits changes in one table, look at the other as well. The offset
// stays within -0.2 to 0.2.
const CvYoBField kCvYoBFields[] = {
    CvYoBField::Integer<&CvYoB::m_sweepSegments>(128, 1, 1000000),
    CvYoBField::Real<&CvYoB::m_e2Potential>(522, -10, 10),
    CvYoBField::Real<&CvYoB::m_highE>(149, -10, 10),
    CvYoBField::Real<&CvYoB::m_initE>(134, -10, 10),
    CvYoBField::Real<&CvYoB::m_lowE>(150, -10, 10),
    CvYoBField::Real<&CvYoB::m_quietTime>(139, 0, 100000),
    CvYoBField::Real<&CvYoB::m_sampleInterval>(138, 0.001, 0.064),
    CvYoBField::Real<&CvYoB::m_scanRate>(137, 1e-06, 30),
    CvYoBField::Check<&CvYoB::m_channelsSwapped>(1063),
    CvYoBField::Check<&CvYoB::m_completeCycles>(1069),
    CvYoBField::Selection<&CvYoB::m_initPolarity>(436),
    CvYoBField::Selection<&CvYoB::m_sensIndex>(321),
    CvYoBField::Selection<&CvYoB::m_sens2Index>(510),
    CvYoBField::Real<&CvYoB::m_differentialE>(1257, -0.2, 0.2),
    CvYoBField::Radio<&CvYoB::m_e2Mode>(201),
    CvYoBField::Check<&CvYoB::m_auxInputOn>(1062),
    CvYoBField::Check<&CvYoB::m_highResolutionAdc>(1111),
};
const ListFill<CvYoB> kCvYoBLists[] = {
    {436, g_polarityNames, &CvYoB::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e12, &CvYoB::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &CvYoB::m_sens2Index},
};
// Needs m_e2On, m_e2Scan and m_e2OffsetScan in the member struct even though the field table does
// not mention them. Dropping one of them as apparently unused would break this initializer.
const ElectrodeModeGroup<CvYoB> kCvYoBElectrode2{
    201, &CvYoB::m_e2Mode, &CvYoB::m_e2On, &CvYoB::m_e2Scan, &CvYoB::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<CvYoB> kCvYoB{.dialogTemplate = CvYoBTemplate(),
                                        .fields = kCvYoBFields,
                                        .lists = kCvYoBLists,
                                        .electrodeMode = &kCvYoBElectrode2};

// ---- CCvYiC ----
using CvYiC = CvYiCMembers;
using CvYiCField = plat::DialogField<CvYiC>;
// Raises the scan rate limit to 10000 and lowers the shortest interval to 0.0001. Sensitivity
// index 321 still has a Selection row, although its strings come from the selector below and not
// from the list table.
const CvYiCField kCvYiCFields[] = {
    CvYiCField::Integer<&CvYiC::m_sweepSegments>(128, 1, 1000000),
    CvYiCField::Real<&CvYiC::m_highE>(149, -10, 10),
    CvYiCField::Real<&CvYiC::m_initE>(134, -10, 10),
    CvYiCField::Real<&CvYiC::m_lowE>(150, -10, 10),
    CvYiCField::Real<&CvYiC::m_quietTime>(139, 0, 100000),
    CvYiCField::Real<&CvYiC::m_scanRate>(137, 1e-06, 10000),
    CvYiCField::Real<&CvYiC::m_sampleInterval>(138, 0.0001, 0.064),
    CvYiCField::Selection<&CvYiC::m_initPolarity>(436),
    CvYiCField::Selection<&CvYiC::m_sensIndex>(321),
    CvYiCField::Check<&CvYiC::m_autoSens>(523),
    CvYiCField::Check<&CvYiC::m_auxInputOn>(1062),
    CvYiCField::Check<&CvYiC::m_finalEOn>(1461),
    CvYiCField::Real<&CvYiC::m_finalE>(135, -10, 10),
};
// There is no row for 321 on purpose of the data layout: its contents depend on m_sensListChoice,
// and a fixed list here would compete with the selector for the same combo box.
const ListFill<CvYiC> kCvYiCLists[] = {
    {436, g_polarityNames, &CvYiC::m_initPolarity},
};
// Lists the combo boxes whose contents follow the sensitivity list choice. It is an array, so a
// dialog with a second channel could add a row for its own combo and member.
const SensitivityCombo<CvYiC> kCvYiCSensitivityCombos[] = {{321, &CvYiC::m_sensIndex}};
// Joins the choice member, the table of available choices and the combos to be filled. Since the
// list can vary, m_sensIndex has to be read together with m_sensListChoice; the index alone does
// not identify a sensitivity.
const SensitivitySelector<CvYiC> kCvYiCSensitivity{&CvYiC::m_sensListChoice, kThreeWayChoice, kCvYiCSensitivityCombos};
// The selector is handed over by address, like an electrode mode group, and so must also outlive
// the descriptor.
const TechniqueDescriptor<CvYiC> kCvYiC{
    .dialogTemplate = CvYiCTemplate(), .fields = kCvYiCFields, .lists = kCvYiCLists, .sensitivity = &kCvYiCSensitivity};

// ---- CCvYoC ----
using CvYoC = CvYeDMembers;
using CvYoCField = plat::DialogField<CvYoC>;
// CvYoC is an alias of CvYeDMembers. Relative to kCvYeDFields the scan rate limit doubles from
// 5000 to 10000, while the shortest interval is 0.001 rather than 0.0001.
const CvYoCField kCvYoCFields[] = {
    CvYoCField::Integer<&CvYoC::m_sweepSegments>(128, 1, 1000000),
    CvYoCField::Real<&CvYoC::m_e2Potential>(522, -10, 10),
    CvYoCField::Real<&CvYoC::m_highE>(149, -10, 10),
    CvYoCField::Real<&CvYoC::m_initE>(134, -10, 10),
    CvYoCField::Real<&CvYoC::m_lowE>(150, -10, 10),
    CvYoCField::Real<&CvYoC::m_quietTime>(139, 0, 100000),
    CvYoCField::Real<&CvYoC::m_sampleInterval>(138, 0.001, 0.064),
    CvYoCField::Real<&CvYoC::m_scanRate>(137, 1e-06, 10000),
    CvYoCField::Selection<&CvYoC::m_initPolarity>(436),
    CvYoCField::Selection<&CvYoC::m_sensIndex>(321),
    CvYoCField::Selection<&CvYoC::m_sens2Index>(510),
    CvYoCField::Real<&CvYoC::m_differentialE>(1257, -0.2, 0.2),
    CvYoCField::Radio<&CvYoC::m_e2Mode>(201),
    CvYoCField::Check<&CvYoC::m_autoSens>(523),
    CvYoCField::Check<&CvYoC::m_auxInputOn>(1062),
    CvYoCField::Check<&CvYoC::m_finalEOn>(1461),
    CvYoCField::Real<&CvYoC::m_finalE>(135, -10, 10),
    CvYoCField::Check<&CvYoC::m_channelsSwapped>(1063),
};
// These combos use fixed lists starting from the 1e1 variant, whereas CvYeD fills the same members
// from the 1e3 variant. Indexes in the shared struct are therefore tied to the dialog in use.
const ListFill<CvYoC> kCvYoCLists[] = {
    {436, g_polarityNames, &CvYoC::m_initPolarity},
    {321, g_sensDecadeFrom1e1To1e12, &CvYoC::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e12, &CvYoC::m_sens2Index},
};
// Has the same type and contents as the CvYeD group, because both aliases name one struct. It is
// kept separate so that this dialog's control numbers can change without affecting the other.
const ElectrodeModeGroup<CvYoC> kCvYoCElectrode2{
    201, &CvYoC::m_e2Mode, &CvYoC::m_e2On, &CvYoC::m_e2Scan, &CvYoC::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<CvYoC> kCvYoC{.dialogTemplate = CvYoCTemplate(),
                                        .fields = kCvYoCFields,
                                        .lists = kCvYoCLists,
                                        .electrodeMode = &kCvYoCElectrode2};

// ---- CCvYid ----
using CvYid = CvYiCMembers;
using CvYidField = plat::DialogField<CvYid>;
// CvYid is an alias of CvYiCMembers, and its rows hold the same controls and limits as
// kCvYiCFields. A limit that should apply to both dialogs must be changed in both tables.
const CvYidField kCvYidFields[] = {
    CvYidField::Integer<&CvYid::m_sweepSegments>(128, 1, 1000000),
    CvYidField::Real<&CvYid::m_highE>(149, -10, 10),
    CvYidField::Real<&CvYid::m_initE>(134, -10, 10),
    CvYidField::Real<&CvYid::m_lowE>(150, -10, 10),
    CvYidField::Real<&CvYid::m_quietTime>(139, 0, 100000),
    CvYidField::Real<&CvYid::m_scanRate>(137, 1e-06, 10000),
    CvYidField::Real<&CvYid::m_sampleInterval>(138, 0.0001, 0.064),
    CvYidField::Selection<&CvYid::m_initPolarity>(436),
    CvYidField::Selection<&CvYid::m_sensIndex>(321),
    CvYidField::Check<&CvYid::m_autoSens>(523),
    CvYidField::Check<&CvYid::m_auxInputOn>(1062),
    CvYidField::Check<&CvYid::m_finalEOn>(1461),
    CvYidField::Real<&CvYid::m_finalE>(135, -10, 10),
};
const ListFill<CvYid> kCvYidLists[] = {
    {436, g_polarityNames, &CvYid::m_initPolarity},
};
// As for CvYiC, control 321 is filled through the selector, so it is absent from kCvYidLists and
// must stay in this table for the combo to receive any strings.
const SensitivityCombo<CvYid> kCvYidSensitivityCombos[] = {{321, &CvYid::m_sensIndex}};
const SensitivitySelector<CvYid> kCvYidSensitivity{&CvYid::m_sensListChoice, kThreeWayChoice, kCvYidSensitivityCombos};
// The template sets this descriptor apart from kCvYiC; the tables and selector have equal
// contents. Leaving out .sensitivity would compile and leave 321 without a source for its strings.
const TechniqueDescriptor<CvYid> kCvYid{
    .dialogTemplate = CvYidTemplate(), .fields = kCvYidFields, .lists = kCvYidLists, .sensitivity = &kCvYidSensitivity};

// ---- CCvYoD ----
using CvYoD = CvYeDMembers;
using CvYoDField = plat::DialogField<CvYoD>;
// The third dialog on CvYeDMembers. It differs from CvYoC in the shortest interval, 0.0001 instead
// of 0.001, and in the offset range of -5 to 5 instead of -0.2 to 0.2. An offset of 1 set here
// would thus be out of range in CvYoC or CvYeD.
const CvYoDField kCvYoDFields[] = {
    CvYoDField::Integer<&CvYoD::m_sweepSegments>(128, 1, 1000000),
    CvYoDField::Real<&CvYoD::m_e2Potential>(522, -10, 10),
    CvYoDField::Real<&CvYoD::m_highE>(149, -10, 10),
    CvYoDField::Real<&CvYoD::m_initE>(134, -10, 10),
    CvYoDField::Real<&CvYoD::m_lowE>(150, -10, 10),
    CvYoDField::Real<&CvYoD::m_quietTime>(139, 0, 100000),
    CvYoDField::Real<&CvYoD::m_sampleInterval>(138, 0.0001, 0.064),
    CvYoDField::Real<&CvYoD::m_scanRate>(137, 1e-06, 10000),
    CvYoDField::Selection<&CvYoD::m_initPolarity>(436),
    CvYoDField::Selection<&CvYoD::m_sensIndex>(321),
    CvYoDField::Selection<&CvYoD::m_sens2Index>(510),
    CvYoDField::Real<&CvYoD::m_differentialE>(1257, -5, 5),
    CvYoDField::Radio<&CvYoD::m_e2Mode>(201),
    CvYoDField::Check<&CvYoD::m_autoSens>(523),
    CvYoDField::Check<&CvYoD::m_auxInputOn>(1062),
    CvYoDField::Check<&CvYoD::m_finalEOn>(1461),
    CvYoDField::Real<&CvYoD::m_finalE>(135, -10, 10),
    CvYoDField::Check<&CvYoD::m_channelsSwapped>(1063),
};
const ListFill<CvYoD> kCvYoDLists[] = {
    {436, g_polarityNames, &CvYoD::m_initPolarity},
    {321, g_sensDecadeFrom1e1To1e12, &CvYoD::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e12, &CvYoD::m_sens2Index},
};
// The group names the offset control but not its limits, so the wider range in the field table
// needs no change here.
const ElectrodeModeGroup<CvYoD> kCvYoDElectrode2{
    201, &CvYoD::m_e2Mode, &CvYoD::m_e2On, &CvYoD::m_e2Scan, &CvYoD::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<CvYoD> kCvYoD{.dialogTemplate = CvYoDTemplate(),
                                        .fields = kCvYoDFields,
                                        .lists = kCvYoDLists,
                                        .electrodeMode = &kCvYoDElectrode2};

} // namespace

// The constructors below pair each dialog class with its descriptor. The descriptors sit in an
// unnamed namespace and are visible in this source file alone, which is why the constructors are
// defined here and not inline in the header.
CCvZi::CCvZi() : TechniqueDialog(kCvZi) {}
CCvZiA::CCvZiA() : TechniqueDialog(kCvZiA) {}
CCvZo::CCvZo() : TechniqueDialog(kCvZo) {}
CCvYu::CCvYu() : TechniqueDialog(kCvYu) {}
CCvKa::CCvKa() : TechniqueDialog(kCvKa) {}
CCvKaA::CCvKaA() : TechniqueDialog(kCvKaA) {}
CCvKaB::CCvKaB() : TechniqueDialog(kCvKaB) {}
CCvKi::CCvKi() : TechniqueDialog(kCvKi) {}
CCvKiA::CCvKiA() : TechniqueDialog(kCvKiA) {}
// kCvKiA and kCvKiB have the same type, so passing the wrong one would compile and bring up the
// other dialog's template. Check the suffix by eye when copying such a line.
CCvKiB::CCvKiB() : TechniqueDialog(kCvKiB) {}
CCvKiC::CCvKiC() : TechniqueDialog(kCvKiC) {}
CCvKo::CCvKo() : TechniqueDialog(kCvKo) {}
CCvKoA::CCvKoA() : TechniqueDialog(kCvKoA) {}
CCvKoB::CCvKoB() : TechniqueDialog(kCvKoB) {}
CCvKoC::CCvKoC() : TechniqueDialog(kCvKoC) {}
// kCvYa and kCvZo are interchangeable to the compiler because both describe CvZoMembers. A mix-up
// would show as a scan rate limit of 10 instead of 0.5.
CCvYa::CCvYa() : TechniqueDialog(kCvYa) {}
// The same applies to kCvYe and kCvYu, which both describe CvYuMembers.
CCvYe::CCvYe() : TechniqueDialog(kCvYe) {}
CCvYaC::CCvYaC() : TechniqueDialog(kCvYaC) {}
CCvYeC::CCvYeC() : TechniqueDialog(kCvYeC) {}
CCvYeD::CCvYeD() : TechniqueDialog(kCvYeD) {}
CCvYi::CCvYi() : TechniqueDialog(kCvYi) {}
CCvYo::CCvYo() : TechniqueDialog(kCvYo) {}
CCvYoA::CCvYoA() : TechniqueDialog(kCvYoA) {}
CCvYiB::CCvYiB() : TechniqueDialog(kCvYiB) {}
CCvYoB::CCvYoB() : TechniqueDialog(kCvYoB) {}
CCvYiC::CCvYiC() : TechniqueDialog(kCvYiC) {}
// kCvYoC, kCvYoD and kCvYeD are all typed on CvYeDMembers, so the name is the only guard against
// choosing the wrong limits and sensitivity lists.
CCvYoC::CCvYoC() : TechniqueDialog(kCvYoC) {}
// Shares its descriptor type with CCvYiC; a swapped name would change the template but none of the
// limits, which makes it hard to notice.
CCvYid::CCvYid() : TechniqueDialog(kCvYid) {}
CCvYoD::CCvYoD() : TechniqueDialog(kCvYoD) {}
