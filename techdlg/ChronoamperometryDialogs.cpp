/*
 * Sets out the chronoamperometry dialogs as constant data, one set of tables for each record, and
 * leaves the running of them to the shared TechniqueDialog base. In each set a field table binds
 * controls to members with limits, list tables or a selector supply combo strings, and blocks look
 * after further electrodes where a dialog needs it. A descriptor ties the set together and a
 * one-line constructor hands it over. Controls are matched by numeric id, so an id that occurs in
 * a field table, a list and a block must agree in all of them. Selectors and blocks are held by
 * address and therefore live at namespace scope.
 */
#include "techdlg/ChronoamperometryDialogs.h"

#include "res/ChronoamperometryTemplates.h"
#include "techdlg/StepTechniqueBlocks.h"

namespace {

// ---- CCaKiC ----
using CaKiC = CaKiCMembers;
using CaKiCField = plat::DialogField<CaKiC>;
// Each row limits one value by itself; no row relates two values. At their lower limits pulse
// width and sample interval give 0.0001 / 0.000001 = 100 intervals in a pulse, but a pulse of
// 0.0001 with an interval of 10 also lies within both rows.
const CaKiCField kCaKiCFields[] = {
    CaKiCField::Check<&CaKiC::m_auxRecording>(1062),
    CaKiCField::Integer<&CaKiC::m_steps>(128, 1, 320),
    CaKiCField::Real<&CaKiC::m_highE>(149, -10, 10),
    CaKiCField::Real<&CaKiC::m_initE>(134, -10, 10),
    CaKiCField::Real<&CaKiC::m_lowE>(150, -10, 10),
    CaKiCField::Real<&CaKiC::m_pulseWidth>(152, 0.0001, 1000),
    CaKiCField::Real<&CaKiC::m_quietTime>(139, 0, 100000),
    CaKiCField::Real<&CaKiC::m_sampleInterval>(138, 1e-6, 10),
    CaKiCField::Selection<&CaKiC::m_polarityIndex>(436),
    CaKiCField::Selection<&CaKiC::m_sensIndex>(321),
};
// Combo 321 is left out because its strings depend on m_sensList and come from the selector below.
// A fixed row for it would give the combo two sources.
const ListFill<CaKiC> kCaKiCLists[] = {
    {436, g_polarityNames, &CaKiC::m_polarityIndex},
};
// The role tells the selector which electrode the combo serves; CCaKoC has a Second one as well.
// The index itself still moves through the Selection row of the field table.
const SensitivityCombo<CaKiC> kCaKiCCombos[] = {
    {321, &CaKiC::m_sensIndex, SensitivityComboRole::Main},
};
// m_sensList has no field row, so it comes from the opener and is not edited here. It decides
// which list m_sensIndex is a position in, so a saved index without its list value cannot be
// interpreted.
const SensitivitySelector<CaKiC> kCaKiCSensitivity{&CaKiC::m_sensList, kDecadeRange, kCaKiCCombos};
// The selector is passed by address and must last as long as the descriptor. The designators have
// to follow the declaration order of TechniqueDescriptor; C++ rejects them in any other order.
const TechniqueDescriptor<CaKiC> kCaKiC{.dialogTemplate = CaKiCTemplate(),
    .fields = kCaKiCFields,
    .lists = kCaKiCLists,
    .sensitivity = &kCaKiCSensitivity};

// ---- CCaZi ----
using CaZi = CaZiMembers;
using CaZiField = plat::DialogField<CaZi>;
// Slower than CCaKiC: the shortest pulse is ten times longer and the shortest interval twenty
// times, which leaves 0.001 / 0.00002 = 50 intervals in a pulse.
const CaZiField kCaZiFields[] = {
    CaZiField::Integer<&CaZi::m_steps>(128, 1, 320),
    CaZiField::Real<&CaZi::m_highE>(149, -10, 10),
    CaZiField::Real<&CaZi::m_initE>(134, -10, 10),
    CaZiField::Real<&CaZi::m_lowE>(150, -10, 10),
    CaZiField::Real<&CaZi::m_pulseWidth>(152, 0.001, 1000),
    CaZiField::Real<&CaZi::m_quietTime>(139, 0, 100000),
    CaZiField::Real<&CaZi::m_sampleInterval>(138, 2e-5, 10),
    CaZiField::Selection<&CaZi::m_polarityIndex>(436),
    CaZiField::Selection<&CaZi::m_sensIndex>(321),
};
// g_polarityNames serves every dialog here, so reordering it would change the meaning of
// m_polarityIndex in all of them at once. The sensitivity list is this dialog's own choice.
const ListFill<CaZi> kCaZiLists[] = {
    {436, g_polarityNames, &CaZi::m_polarityIndex},
    {321, SensDecade2e1to10, &CaZi::m_sensIndex},
};
const TechniqueDescriptor<CaZi> kCaZi{.dialogTemplate = CaZiTemplate(),
    .fields = kCaZiFields,
    .lists = kCaZiLists};

// ---- CCaZiA ----
using CaZiA = CaZiAMembers;
using CaZiAField = plat::DialogField<CaZiA>;
// The selections come first and the check box last, unlike in CCaKiC. Rows copied from another
// dialog therefore need their order checked as well as their record type and limits.
const CaZiAField kCaZiAFields[] = {
    CaZiAField::Selection<&CaZiA::m_polarityIndex>(436),
    CaZiAField::Selection<&CaZiA::m_sensIndex>(321),
    CaZiAField::Integer<&CaZiA::m_steps>(128, 1, 320),
    CaZiAField::Real<&CaZiA::m_highE>(149, -10, 10),
    CaZiAField::Real<&CaZiA::m_initE>(134, -10, 10),
    CaZiAField::Real<&CaZiA::m_lowE>(150, -10, 10),
    CaZiAField::Real<&CaZiA::m_pulseWidth>(152, 0.0001, 1000),
    CaZiAField::Real<&CaZiA::m_quietTime>(139, 0, 100000),
    CaZiAField::Real<&CaZiA::m_sampleInterval>(138, 5e-6, 10),
    CaZiAField::Check<&CaZiA::m_auxRecording>(1062),
};
// A different sensitivity list from the one in CCaZi, so the same index in the two records need
// not name the same range.
const ListFill<CaZiA> kCaZiALists[] = {
    {436, g_polarityNames, &CaZiA::m_polarityIndex},
    {321, SensLadder2e1to12, &CaZiA::m_sensIndex},
};
const TechniqueDescriptor<CaZiA> kCaZiA{.dialogTemplate = CaZiATemplate(),
    .fields = kCaZiAFields,
    .lists = kCaZiALists};

// ---- CCaZo ----
using CaZo = CaZoMembers;
using CaZoField = plat::DialogField<CaZo>;
// The potentials stop at 2 in either direction, and the longest sample interval is 5, half of what
// the neighbouring dialogs allow. Values taken over from a record of CCaZi can therefore be out of
// range: a potential of 5 or an interval of 8 fits there but not here.
const CaZoField kCaZoFields[] = {
    CaZoField::Integer<&CaZo::m_steps>(128, 1, 320),
    CaZoField::Real<&CaZo::m_highE>(149, -2, 2),
    CaZoField::Real<&CaZo::m_initE>(134, -2, 2),
    CaZoField::Real<&CaZo::m_lowE>(150, -2, 2),
    CaZoField::Real<&CaZo::m_pulseWidth>(152, 0.001, 1000),
    CaZoField::Real<&CaZo::m_quietTime>(139, 0, 100000),
    CaZoField::Real<&CaZo::m_sampleInterval>(138, 5e-5, 5),
    CaZoField::Selection<&CaZo::m_polarityIndex>(436),
    CaZoField::Selection<&CaZo::m_sensIndex>(321),
};
// This list is used for CCaYu too, for both of its electrodes, so a change to it reaches three
// combos in the single and two-electrode dialogs besides the ones with more electrodes.
const ListFill<CaZo> kCaZoLists[] = {
    {436, g_polarityNames, &CaZo::m_polarityIndex},
    {321, SensDecade3to9, &CaZo::m_sensIndex},
};
const TechniqueDescriptor<CaZo> kCaZo{.dialogTemplate = CaZoTemplate(),
    .fields = kCaZoFields,
    .lists = kCaZoLists};

// ---- CCaKa ----
using CaKa = CaKaMembers;
using CaKaField = plat::DialogField<CaKa>;
// The numeric limits are those of CCaZiA. In place of the auxiliary recording box 1062 there is
// the QCM box 1113; the record type decides which flag exists, so the rows cannot be mixed.
const CaKaField kCaKaFields[] = {
    CaKaField::Selection<&CaKa::m_polarityIndex>(436),
    CaKaField::Selection<&CaKa::m_sensIndex>(321),
    CaKaField::Integer<&CaKa::m_steps>(128, 1, 320),
    CaKaField::Real<&CaKa::m_highE>(149, -10, 10),
    CaKaField::Real<&CaKa::m_initE>(134, -10, 10),
    CaKaField::Real<&CaKa::m_lowE>(150, -10, 10),
    CaKaField::Real<&CaKa::m_pulseWidth>(152, 0.0001, 1000),
    CaKaField::Real<&CaKa::m_quietTime>(139, 0, 100000),
    CaKaField::Real<&CaKa::m_sampleInterval>(138, 5e-6, 10),
    CaKaField::Check<&CaKa::m_qcmOn>(1113),
};
// The ladder starts from another list than in CCaZiA although the limits agree, so equal limits do
// not mean that sensitivity indexes can be exchanged.
const ListFill<CaKa> kCaKaLists[] = {
    {436, g_polarityNames, &CaKa::m_polarityIndex},
    {321, SensLadder1to12, &CaKa::m_sensIndex},
};
const TechniqueDescriptor<CaKa> kCaKa{.dialogTemplate = CaKaTemplate(),
    .fields = kCaKaFields,
    .lists = kCaKaLists};

// ---- CCaKaA ----
using CaKaA = CaKaAMembers;
using CaKaAField = plat::DialogField<CaKaA>;
// QCM and auxiliary recording have separate rows and no block links them, so nothing in these
// tables makes one exclude the other: both may be set, or neither.
const CaKaAField kCaKaAFields[] = {
    CaKaAField::Selection<&CaKaA::m_polarityIndex>(436),
    CaKaAField::Selection<&CaKaA::m_sensIndex>(321),
    CaKaAField::Integer<&CaKaA::m_steps>(128, 1, 320),
    CaKaAField::Real<&CaKaA::m_highE>(149, -10, 10),
    CaKaAField::Real<&CaKaA::m_initE>(134, -10, 10),
    CaKaAField::Real<&CaKaA::m_lowE>(150, -10, 10),
    CaKaAField::Real<&CaKaA::m_pulseWidth>(152, 0.0001, 1000),
    CaKaAField::Real<&CaKaA::m_quietTime>(139, 0, 100000),
    CaKaAField::Real<&CaKaA::m_sampleInterval>(138, 5e-6, 10),
    CaKaAField::Check<&CaKaA::m_qcmOn>(1113),
    CaKaAField::Check<&CaKaA::m_auxRecording>(1062),
};
const ListFill<CaKaA> kCaKaALists[] = {
    {436, g_polarityNames, &CaKaA::m_polarityIndex},
    {321, SensLadder1to12, &CaKaA::m_sensIndex},
};
const TechniqueDescriptor<CaKaA> kCaKaA{.dialogTemplate = CaKaATemplate(),
    .fields = kCaKaAFields,
    .lists = kCaKaALists};

// ---- CCaKaB ----
using CaKaB = CaKaBMembers;
using CaKaBField = plat::DialogField<CaKaB>;
const CaKaBField kCaKaBFields[] = {
    CaKaBField::Check<&CaKaB::m_auxRecording>(1062),
    CaKaBField::Integer<&CaKaB::m_steps>(128, 1, 320),
    CaKaBField::Real<&CaKaB::m_highE>(149, -10, 10),
    CaKaBField::Real<&CaKaB::m_initE>(134, -10, 10),
    CaKaBField::Real<&CaKaB::m_lowE>(150, -10, 10),
    CaKaBField::Real<&CaKaB::m_pulseWidth>(152, 0.0001, 1000),
    CaKaBField::Real<&CaKaB::m_quietTime>(139, 0, 100000),
    CaKaBField::Real<&CaKaB::m_sampleInterval>(138, 1e-6, 10),
    CaKaBField::Selection<&CaKaB::m_polarityIndex>(436),
    CaKaBField::Selection<&CaKaB::m_sensIndex>(321),
    CaKaBField::Check<&CaKaB::m_qcmOn>(1113),
};
// A decade list here, where CCaKa and CCaKaA have a ladder. An index saved by one of those must be
// translated through its sensitivity before it is used here.
const ListFill<CaKaB> kCaKaBLists[] = {
    {436, g_polarityNames, &CaKaB::m_polarityIndex},
    {321, SensDecade1to12, &CaKaB::m_sensIndex},
};
const TechniqueDescriptor<CaKaB> kCaKaB{.dialogTemplate = CaKaBTemplate(),
    .fields = kCaKaBFields,
    .lists = kCaKaBLists};

// ---- CCaKi ----
using CaKi = CaKiMembers;
using CaKiField = plat::DialogField<CaKi>;
const CaKiField kCaKiFields[] = {
    CaKiField::Integer<&CaKi::m_steps>(128, 1, 2),
    CaKiField::Real<&CaKi::m_highE>(149, -10, 10),
    CaKiField::Real<&CaKi::m_initE>(134, -10, 10),
    CaKiField::Real<&CaKi::m_lowE>(150, -10, 10),
    CaKiField::Real<&CaKi::m_pulseWidth>(152, 0.0001, 1000),
    CaKiField::Real<&CaKi::m_quietTime>(139, 0, 100000),
    CaKiField::Real<&CaKi::m_sampleInterval>(138, 3e-6, 10),
    CaKiField::Selection<&CaKi::m_sensIndex>(321),
    CaKiField::Selection<&CaKi::m_polarityIndex>(436),
};
// Polarity comes first here although its field row comes last. The two tables are joined by
// control id and member, so their orders need not agree.
const ListFill<CaKi> kCaKiLists[] = {
    {436, g_polarityNames, &CaKi::m_polarityIndex},
    {321, SensLadder1to12, &CaKi::m_sensIndex},
};
const TechniqueDescriptor<CaKi> kCaKi{.dialogTemplate = CaKiTemplate(),
    .fields = kCaKiFields,
    .lists = kCaKiLists};

// ---- CCaKiA ----
using CaKiA = CaKiAMembers;
using CaKiAField = plat::DialogField<CaKiA>;
// Against CCaKi the step count rises from 2 to 320 and the shortest interval falls to 0.000002,
// which makes 50 intervals in the shortest pulse. The auxiliary recording flag is new too.
const CaKiAField kCaKiAFields[] = {
    CaKiAField::Check<&CaKiA::m_auxRecording>(1062),
    CaKiAField::Integer<&CaKiA::m_steps>(128, 1, 320),
    CaKiAField::Real<&CaKiA::m_highE>(149, -10, 10),
    CaKiAField::Real<&CaKiA::m_initE>(134, -10, 10),
    CaKiAField::Real<&CaKiA::m_lowE>(150, -10, 10),
    CaKiAField::Real<&CaKiA::m_pulseWidth>(152, 0.0001, 1000),
    CaKiAField::Real<&CaKiA::m_quietTime>(139, 0, 100000),
    CaKiAField::Real<&CaKiA::m_sampleInterval>(138, 2e-6, 10),
    CaKiAField::Selection<&CaKiA::m_polarityIndex>(436),
    CaKiAField::Selection<&CaKiA::m_sensIndex>(321),
};
// CCaKi, CCaKiA and CCaKiB name the same list, so a sensitivity index keeps its meaning among
// these three.
const ListFill<CaKiA> kCaKiALists[] = {
    {436, g_polarityNames, &CaKiA::m_polarityIndex},
    {321, SensLadder1to12, &CaKiA::m_sensIndex},
};
const TechniqueDescriptor<CaKiA> kCaKiA{.dialogTemplate = CaKiATemplate(),
    .fields = kCaKiAFields,
    .lists = kCaKiALists};

// ---- CCaKiB ----
using CaKiB = CaKiBMembers;
using CaKiBField = plat::DialogField<CaKiB>;
// 0.0000004 is the shortest sample interval in these tables, shared with CCaKoB; the shortest
// pulse then holds 0.0001 / 0.0000004 = 250 intervals. Both values are stored as floats, so a
// count derived from them should be rounded and not truncated.
const CaKiBField kCaKiBFields[] = {
    CaKiBField::Check<&CaKiB::m_auxRecording>(1062),
    CaKiBField::Integer<&CaKiB::m_steps>(128, 1, 320),
    CaKiBField::Real<&CaKiB::m_highE>(149, -10, 10),
    CaKiBField::Real<&CaKiB::m_initE>(134, -10, 10),
    CaKiBField::Real<&CaKiB::m_lowE>(150, -10, 10),
    CaKiBField::Real<&CaKiB::m_pulseWidth>(152, 0.0001, 1000),
    CaKiBField::Real<&CaKiB::m_quietTime>(139, 0, 100000),
    CaKiBField::Real<&CaKiB::m_sampleInterval>(138, 4e-7, 10),
    CaKiBField::Selection<&CaKiB::m_polarityIndex>(436),
    CaKiBField::Selection<&CaKiB::m_sensIndex>(321),
};
const ListFill<CaKiB> kCaKiBLists[] = {
    {436, g_polarityNames, &CaKiB::m_polarityIndex},
    {321, SensLadder1to12, &CaKiB::m_sensIndex},
};
const TechniqueDescriptor<CaKiB> kCaKiB{.dialogTemplate = CaKiBTemplate(),
    .fields = kCaKiBFields,
    .lists = kCaKiBLists};

// ---- CCaKu ----
using CaKu = CaKuMembers;
using CaKuField = plat::DialogField<CaKu>;
// Every limit that matters for speed is coarser here: pulses from 0.1 and intervals from 0.005,
// again 20 intervals at the minimum. Starting values of 0 in a record would fall below both, as
// well as below the minimum of 1 step.
const CaKuField kCaKuFields[] = {
    CaKuField::Integer<&CaKu::m_steps>(128, 1, 2),
    CaKuField::Real<&CaKu::m_highE>(149, -2, 2),
    CaKuField::Real<&CaKu::m_initE>(134, -2, 2),
    CaKuField::Real<&CaKu::m_lowE>(150, -2, 2),
    CaKuField::Real<&CaKu::m_pulseWidth>(152, 0.1, 1000),
    CaKuField::Real<&CaKu::m_quietTime>(139, 0, 100000),
    CaKuField::Real<&CaKu::m_sampleInterval>(138, 0.005, 10),
    CaKuField::Selection<&CaKu::m_polarityIndex>(436),
    CaKuField::Selection<&CaKu::m_sensIndex>(321),
};
// CCaYe uses this list for both of its electrodes, so editing it affects that dialog as well.
const ListFill<CaKu> kCaKuLists[] = {
    {436, g_polarityNames, &CaKu::m_polarityIndex},
    {321, SensLadder3to5e11, &CaKu::m_sensIndex},
};
const TechniqueDescriptor<CaKu> kCaKu{.dialogTemplate = CaKuTemplate(),
    .fields = kCaKuFields,
    .lists = kCaKuLists};

// ---- CCaZa ----
using CaZa = CaZaMembers;
using CaZaField = plat::DialogField<CaZa>;
// Same timing as CCaKu, but up to 320 steps and potentials to 3.275 in either direction. Each
// potential is limited separately, so the low and high values may be as far apart as 6.55.
const CaZaField kCaZaFields[] = {
    CaZaField::Integer<&CaZa::m_steps>(128, 1, 320),
    CaZaField::Real<&CaZa::m_highE>(149, -3.275, 3.275),
    CaZaField::Real<&CaZa::m_initE>(134, -3.275, 3.275),
    CaZaField::Real<&CaZa::m_lowE>(150, -3.275, 3.275),
    CaZaField::Real<&CaZa::m_pulseWidth>(152, 0.1, 1000),
    CaZaField::Real<&CaZa::m_quietTime>(139, 0, 100000),
    CaZaField::Real<&CaZa::m_sampleInterval>(138, 0.005, 10),
    CaZaField::Selection<&CaZa::m_polarityIndex>(436),
    CaZaField::Selection<&CaZa::m_sensIndex>(321),
};
// Shared with CCaYiB, CCaYo and CCaYoB. The combo string and the stored index are linked by
// position alone, so new names may only be appended if old indexes are to stay valid.
const ListFill<CaZa> kCaZaLists[] = {
    {436, g_polarityNames, &CaZa::m_polarityIndex},
    {321, SensDecade3to12, &CaZa::m_sensIndex},
};
const TechniqueDescriptor<CaZa> kCaZa{.dialogTemplate = CaZaTemplate(),
    .fields = kCaZaFields,
    .lists = kCaZaLists};

// ---- CCaYiB ----
using CaYiB = CaYiBMembers;
using CaYiBField = plat::DialogField<CaYiB>;
// Has the full potential range of 10 but not the fast timing that goes with it in CCaKiA: pulses
// start at 0.001 and intervals at 0.00002. Potential range and speed are separate properties of a
// dialog, so one cannot be inferred from the other.
const CaYiBField kCaYiBFields[] = {
    CaYiBField::Check<&CaYiB::m_auxRecording>(1062),
    CaYiBField::Integer<&CaYiB::m_steps>(128, 1, 320),
    CaYiBField::Real<&CaYiB::m_highE>(149, -10, 10),
    CaYiBField::Real<&CaYiB::m_initE>(134, -10, 10),
    CaYiBField::Real<&CaYiB::m_lowE>(150, -10, 10),
    CaYiBField::Real<&CaYiB::m_pulseWidth>(152, 0.001, 1000),
    CaYiBField::Real<&CaYiB::m_quietTime>(139, 0, 100000),
    CaYiBField::Real<&CaYiB::m_sampleInterval>(138, 2e-5, 10),
    CaYiBField::Selection<&CaYiB::m_polarityIndex>(436),
    CaYiBField::Selection<&CaYiB::m_sensIndex>(321),
};
const ListFill<CaYiB> kCaYiBLists[] = {
    {436, g_polarityNames, &CaYiB::m_polarityIndex},
    {321, SensDecade3to12, &CaYiB::m_sensIndex},
};
const TechniqueDescriptor<CaYiB> kCaYiB{.dialogTemplate = CaYiBTemplate(),
    .fields = kCaYiBFields,
    .lists = kCaYiBLists};

// ---- CCaYu ----
using CaYu = CaYuMembers;
using CaYuField = plat::DialogField<CaYu>;
// The second electrode brings four rows: its on flag, potential, sensitivity and scan flag. Its
// potential has the same limits as the first electrode's, and the scan flag comes last, after the
// numeric rows.
const CaYuField kCaYuFields[] = {
    CaYuField::Check<&CaYu::m_e2On>(521),
    CaYuField::Selection<&CaYu::m_polarityIndex>(436),
    CaYuField::Selection<&CaYu::m_sensIndex>(321),
    CaYuField::Selection<&CaYu::m_sens2Index>(510),
    CaYuField::Integer<&CaYu::m_steps>(128, 1, 320),
    CaYuField::Real<&CaYu::m_e2>(522, -2, 2),
    CaYuField::Real<&CaYu::m_highE>(149, -2, 2),
    CaYuField::Real<&CaYu::m_initE>(134, -2, 2),
    CaYuField::Real<&CaYu::m_lowE>(150, -2, 2),
    CaYuField::Real<&CaYu::m_pulseWidth>(152, 0.001, 1000),
    CaYuField::Real<&CaYu::m_quietTime>(139, 0, 100000),
    CaYuField::Real<&CaYu::m_sampleInterval>(138, 5e-5, 5),
    CaYuField::Check<&CaYu::m_e2Scan>(1233),
};
// Both electrodes offer the same names but keep separate indexes. The main combo writes
// m_sensIndex and the second m_sens2Index, so choosing one leaves the other's member alone.
const ListFill<CaYu> kCaYuLists[] = {
    {436, g_polarityNames, &CaYu::m_polarityIndex},
    {321, SensDecade3to9, &CaYu::m_sensIndex},
    {510, SensDecade3to9, &CaYu::m_sens2Index},
};
// Gives the group the potential control 522, the scan box and access to the scan flag. The box is
// 1233 in this dialog but 538 in the other scanning ones; the number must equal that of the
// m_e2Scan field row.
const SecondElectrodeGroup<CaYu> kCaYuSecondElectrode{SecondElectrodeForm::Scanning, 522, 1233,
    &At<CaYu, &CaYu::m_e2Scan>};
// SecondElectrodeGroup only describes the controls. SharedBlock turns that description into a
// TechniqueBlock for this record, so the same group type can serve several records.
const SharedBlock<CaYu, SecondElectrodeGroup> kCaYuSecondElectrodeBlock{kCaYuSecondElectrode};
// The array holds base pointers, so blocks of different kinds could stand side by side in one
// dialog. Its elements are constant too: the set of blocks is fixed before a dialog is built.
const TechniqueBlock<CaYu>* const kCaYuBlocks[] = {&kCaYuSecondElectrodeBlock};
const TechniqueDescriptor<CaYu> kCaYu{.dialogTemplate = CaYuTemplate(),
    .fields = kCaYuFields,
    .lists = kCaYuLists,
    .blocks = kCaYuBlocks};

// ---- CCaKo ----
using CaKo = CaKoMembers;
using CaKoField = plat::DialogField<CaKo>;
// The second electrode has a potential, an on flag and a sensitivity but no scan flag, so this
// dialog needs no second-electrode block. At most 2 steps are allowed, as in CCaKi.
const CaKoField kCaKoFields[] = {
    CaKoField::Integer<&CaKo::m_steps>(128, 1, 2),
    CaKoField::Real<&CaKo::m_e2>(522, -10, 10),
    CaKoField::Real<&CaKo::m_highE>(149, -10, 10),
    CaKoField::Real<&CaKo::m_initE>(134, -10, 10),
    CaKoField::Real<&CaKo::m_lowE>(150, -10, 10),
    CaKoField::Real<&CaKo::m_pulseWidth>(152, 0.0001, 1000),
    CaKoField::Real<&CaKo::m_quietTime>(139, 0, 100000),
    CaKoField::Real<&CaKo::m_sampleInterval>(138, 3e-6, 10),
    CaKoField::Check<&CaKo::m_e2On>(521),
    CaKoField::Selection<&CaKo::m_polarityIndex>(436),
    CaKoField::Selection<&CaKo::m_sensIndex>(321),
    CaKoField::Selection<&CaKo::m_sens2Index>(510),
};
// The electrodes have different lists, so m_sensIndex must not be copied to m_sens2Index: the same
// position can name another range, or lie past the end of the shorter list.
const ListFill<CaKo> kCaKoLists[] = {
    {436, g_polarityNames, &CaKo::m_polarityIndex},
    {321, SensDecade1to12, &CaKo::m_sensIndex},
    {510, SensDecade1to7, &CaKo::m_sens2Index},
};
const TechniqueDescriptor<CaKo> kCaKo{.dialogTemplate = CaKoTemplate(),
    .fields = kCaKoFields,
    .lists = kCaKoLists};

// ---- CCaKoA ----
using CaKoA = CaKoAMembers;
using CaKoAField = plat::DialogField<CaKoA>;
// Has the timing of CCaKiA: 0.0001 / 0.000002 = 50 intervals in the shortest pulse. The on flag of
// the second electrode stands near the top, while its sensitivity comes last.
const CaKoAField kCaKoAFields[] = {
    CaKoAField::Check<&CaKoA::m_auxRecording>(1062),
    CaKoAField::Check<&CaKoA::m_e2On>(521),
    CaKoAField::Integer<&CaKoA::m_steps>(128, 1, 320),
    CaKoAField::Real<&CaKoA::m_e2>(522, -10, 10),
    CaKoAField::Real<&CaKoA::m_highE>(149, -10, 10),
    CaKoAField::Real<&CaKoA::m_initE>(134, -10, 10),
    CaKoAField::Real<&CaKoA::m_lowE>(150, -10, 10),
    CaKoAField::Real<&CaKoA::m_pulseWidth>(152, 0.0001, 1000),
    CaKoAField::Real<&CaKoA::m_quietTime>(139, 0, 100000),
    CaKoAField::Real<&CaKoA::m_sampleInterval>(138, 2e-6, 10),
    CaKoAField::Selection<&CaKoA::m_polarityIndex>(436),
    CaKoAField::Selection<&CaKoA::m_sensIndex>(321),
    CaKoAField::Selection<&CaKoA::m_sens2Index>(510),
};
// As in CCaKo, the second electrode has a list of its own, here a ladder, and needs its own index.
const ListFill<CaKoA> kCaKoALists[] = {
    {436, g_polarityNames, &CaKoA::m_polarityIndex},
    {321, SensLadder1to12, &CaKoA::m_sensIndex},
    {510, SensLadder1to10, &CaKoA::m_sens2Index},
};
const TechniqueDescriptor<CaKoA> kCaKoA{.dialogTemplate = CaKoATemplate(),
    .fields = kCaKoAFields,
    .lists = kCaKoALists};

// ---- CCaKoB ----
using CaKoB = CaKoBMembers;
using CaKoBField = plat::DialogField<CaKoB>;
// The rows up to the main sensitivity match CCaKiB; those of the second electrode are appended.
// Keeping the common part equal makes it easy to see when a limit is changed in one dialog and not
// in the other.
const CaKoBField kCaKoBFields[] = {
    CaKoBField::Check<&CaKoB::m_auxRecording>(1062),
    CaKoBField::Integer<&CaKoB::m_steps>(128, 1, 320),
    CaKoBField::Real<&CaKoB::m_highE>(149, -10, 10),
    CaKoBField::Real<&CaKoB::m_initE>(134, -10, 10),
    CaKoBField::Real<&CaKoB::m_lowE>(150, -10, 10),
    CaKoBField::Real<&CaKoB::m_pulseWidth>(152, 0.0001, 1000),
    CaKoBField::Real<&CaKoB::m_quietTime>(139, 0, 100000),
    CaKoBField::Real<&CaKoB::m_sampleInterval>(138, 4e-7, 10),
    CaKoBField::Selection<&CaKoB::m_polarityIndex>(436),
    CaKoBField::Selection<&CaKoB::m_sensIndex>(321),
    CaKoBField::Check<&CaKoB::m_e2On>(521),
    CaKoBField::Selection<&CaKoB::m_sens2Index>(510),
    CaKoBField::Real<&CaKoB::m_e2>(522, -10, 10),
    CaKoBField::Check<&CaKoB::m_e2Scan>(538),
};
// Both combos use the same list, so equal indexes name equal sensitivities here, which does not
// hold in CCaKoA.
const ListFill<CaKoB> kCaKoBLists[] = {
    {436, g_polarityNames, &CaKoB::m_polarityIndex},
    {321, SensLadder1to12, &CaKoB::m_sensIndex},
    {510, SensLadder1to12, &CaKoB::m_sens2Index},
};
// 522 and 538 repeat the ids of the m_e2 and m_e2Scan field rows. If one of them is renumbered in
// the field table alone, the group refers to a control that no longer belongs to the member.
const SecondElectrodeGroup<CaKoB> kCaKoBSecondElectrode{SecondElectrodeForm::Scanning, 522, 538,
    &At<CaKoB, &CaKoB::m_e2Scan>};
const SharedBlock<CaKoB, SecondElectrodeGroup> kCaKoBSecondElectrodeBlock{kCaKoBSecondElectrode};
// A descriptor without this array would still exchange the four second-electrode values, but the
// group would take no part in the dialog.
const TechniqueBlock<CaKoB>* const kCaKoBBlocks[] = {&kCaKoBSecondElectrodeBlock};
const TechniqueDescriptor<CaKoB> kCaKoB{.dialogTemplate = CaKoBTemplate(),
    .fields = kCaKoBFields,
    .lists = kCaKoBLists,
    .blocks = kCaKoBBlocks};

// ---- CCaKoC ----
using CaKoC = CaKoCMembers;
using CaKoCField = plat::DialogField<CaKoC>;
// Same order as CCaKoB, with a longer shortest interval: 0.000001 instead of 0.0000004, so 100
// intervals fit the shortest pulse instead of 250.
const CaKoCField kCaKoCFields[] = {
    CaKoCField::Check<&CaKoC::m_auxRecording>(1062),
    CaKoCField::Integer<&CaKoC::m_steps>(128, 1, 320),
    CaKoCField::Real<&CaKoC::m_highE>(149, -10, 10),
    CaKoCField::Real<&CaKoC::m_initE>(134, -10, 10),
    CaKoCField::Real<&CaKoC::m_lowE>(150, -10, 10),
    CaKoCField::Real<&CaKoC::m_pulseWidth>(152, 0.0001, 1000),
    CaKoCField::Real<&CaKoC::m_quietTime>(139, 0, 100000),
    CaKoCField::Real<&CaKoC::m_sampleInterval>(138, 1e-6, 10),
    CaKoCField::Selection<&CaKoC::m_polarityIndex>(436),
    CaKoCField::Selection<&CaKoC::m_sensIndex>(321),
    CaKoCField::Check<&CaKoC::m_e2On>(521),
    CaKoCField::Selection<&CaKoC::m_sens2Index>(510),
    CaKoCField::Real<&CaKoC::m_e2>(522, -10, 10),
    CaKoCField::Check<&CaKoC::m_e2Scan>(538),
};
// Neither sensitivity combo has a row here: the selector below supplies the strings for 321 and
// 510.
const ListFill<CaKoC> kCaKoCLists[] = {
    {436, g_polarityNames, &CaKoC::m_polarityIndex},
};
// The roles tell the two combos apart, so the selector can treat the second electrode differently.
// Swapping them would attach each index to the other electrode's list.
const SensitivityCombo<CaKoC> kCaKoCCombos[] = {
    {321, &CaKoC::m_sensIndex, SensitivityComboRole::Main},
    {510, &CaKoC::m_sens2Index, SensitivityComboRole::Second},
};
// One m_sensList value governs both combos. Changing it gives new meaning to m_sensIndex and
// m_sens2Index together, so neither index may be kept on its own.
const SensitivitySelector<CaKoC> kCaKoCSensitivity{&CaKoC::m_sensList, kDecadeRange, kCaKoCCombos};
const SecondElectrodeGroup<CaKoC> kCaKoCSecondElectrode{SecondElectrodeForm::Scanning, 522, 538,
    &At<CaKoC, &CaKoC::m_e2Scan>};
const SharedBlock<CaKoC, SecondElectrodeGroup> kCaKoCSecondElectrodeBlock{kCaKoCSecondElectrode};
const TechniqueBlock<CaKoC>* const kCaKoCBlocks[] = {&kCaKoCSecondElectrodeBlock};
// This dialog uses every part: the fixed polarity list, the selector for sensitivities and the
// block for the second electrode. The three deal with different controls, apart from the field
// table, which exchanges them all.
const TechniqueDescriptor<CaKoC> kCaKoC{.dialogTemplate = CaKoCTemplate(),
    .fields = kCaKoCFields,
    .lists = kCaKoCLists,
    .sensitivity = &kCaKoCSensitivity,
    .blocks = kCaKoCBlocks};

// ---- CCaYe ----
using CaYe = CaYeMembers;
using CaYeField = plat::DialogField<CaYe>;
// Limits and timing of CCaKu with a second electrode added. It has no scan flag, so like CCaKo it
// has no block, and the second electrode's values are exchanged by the field rows alone.
const CaYeField kCaYeFields[] = {
    CaYeField::Check<&CaYe::m_e2On>(521),
    CaYeField::Selection<&CaYe::m_polarityIndex>(436),
    CaYeField::Selection<&CaYe::m_sensIndex>(321),
    CaYeField::Selection<&CaYe::m_sens2Index>(510),
    CaYeField::Integer<&CaYe::m_steps>(128, 1, 2),
    CaYeField::Real<&CaYe::m_e2>(522, -2, 2),
    CaYeField::Real<&CaYe::m_highE>(149, -2, 2),
    CaYeField::Real<&CaYe::m_initE>(134, -2, 2),
    CaYeField::Real<&CaYe::m_lowE>(150, -2, 2),
    CaYeField::Real<&CaYe::m_pulseWidth>(152, 0.1, 1000),
    CaYeField::Real<&CaYe::m_quietTime>(139, 0, 100000),
    CaYeField::Real<&CaYe::m_sampleInterval>(138, 0.005, 10),
};
// A row is needed for each combo even though the list is the same: a row fills one control and
// names one index member.
const ListFill<CaYe> kCaYeLists[] = {
    {436, g_polarityNames, &CaYe::m_polarityIndex},
    {321, SensLadder3to5e11, &CaYe::m_sensIndex},
    {510, SensLadder3to5e11, &CaYe::m_sens2Index},
};
const TechniqueDescriptor<CaYe> kCaYe{.dialogTemplate = CaYeTemplate(),
    .fields = kCaYeFields,
    .lists = kCaYeLists};

// ---- CCaYo ----
using CaYo = CaYoMembers;
using CaYoField = plat::DialogField<CaYo>;
// Limits and timing of CCaZa, followed by the second electrode, whose potential also stops at
// 3.275. A first-electrode potential can therefore always be reused for the second without leaving
// its range.
const CaYoField kCaYoFields[] = {
    CaYoField::Integer<&CaYo::m_steps>(128, 1, 320),
    CaYoField::Real<&CaYo::m_highE>(149, -3.275, 3.275),
    CaYoField::Real<&CaYo::m_initE>(134, -3.275, 3.275),
    CaYoField::Real<&CaYo::m_lowE>(150, -3.275, 3.275),
    CaYoField::Real<&CaYo::m_pulseWidth>(152, 0.1, 1000),
    CaYoField::Real<&CaYo::m_quietTime>(139, 0, 100000),
    CaYoField::Real<&CaYo::m_sampleInterval>(138, 0.005, 10),
    CaYoField::Selection<&CaYo::m_polarityIndex>(436),
    CaYoField::Selection<&CaYo::m_sensIndex>(321),
    CaYoField::Check<&CaYo::m_e2On>(521),
    CaYoField::Selection<&CaYo::m_sens2Index>(510),
    CaYoField::Real<&CaYo::m_e2>(522, -3.275, 3.275),
    CaYoField::Check<&CaYo::m_e2Scan>(538),
};
// The same names for both electrodes, so the two indexes can be compared directly.
const ListFill<CaYo> kCaYoLists[] = {
    {436, g_polarityNames, &CaYo::m_polarityIndex},
    {321, SensDecade3to12, &CaYo::m_sensIndex},
    {510, SensDecade3to12, &CaYo::m_sens2Index},
};
// Here the scan box is 538, as in CCaKoB, although the main electrode's limits are quite
// different: ids follow the template and not the potential range.
const SecondElectrodeGroup<CaYo> kCaYoSecondElectrode{SecondElectrodeForm::Scanning, 522, 538,
    &At<CaYo, &CaYo::m_e2Scan>};
const SharedBlock<CaYo, SecondElectrodeGroup> kCaYoSecondElectrodeBlock{kCaYoSecondElectrode};
const TechniqueBlock<CaYo>* const kCaYoBlocks[] = {&kCaYoSecondElectrodeBlock};
const TechniqueDescriptor<CaYo> kCaYo{.dialogTemplate = CaYoTemplate(),
    .fields = kCaYoFields,
    .lists = kCaYoLists,
    .blocks = kCaYoBlocks};

// ---- CCaYoB ----
using CaYoB = CaYoBMembers;
using CaYoBField = plat::DialogField<CaYoB>;
// The rows of CCaYiB plus the second electrode. The shortest pulse of 0.001 holds 50 of the
// shortest intervals, and the second potential has the full range of 10.
const CaYoBField kCaYoBFields[] = {
    CaYoBField::Check<&CaYoB::m_auxRecording>(1062),
    CaYoBField::Integer<&CaYoB::m_steps>(128, 1, 320),
    CaYoBField::Real<&CaYoB::m_highE>(149, -10, 10),
    CaYoBField::Real<&CaYoB::m_initE>(134, -10, 10),
    CaYoBField::Real<&CaYoB::m_lowE>(150, -10, 10),
    CaYoBField::Real<&CaYoB::m_pulseWidth>(152, 0.001, 1000),
    CaYoBField::Real<&CaYoB::m_quietTime>(139, 0, 100000),
    CaYoBField::Real<&CaYoB::m_sampleInterval>(138, 2e-5, 10),
    CaYoBField::Selection<&CaYoB::m_polarityIndex>(436),
    CaYoBField::Selection<&CaYoB::m_sensIndex>(321),
    CaYoBField::Check<&CaYoB::m_e2On>(521),
    CaYoBField::Selection<&CaYoB::m_sens2Index>(510),
    CaYoBField::Real<&CaYoB::m_e2>(522, -10, 10),
    CaYoBField::Check<&CaYoB::m_e2Scan>(538),
};
const ListFill<CaYoB> kCaYoBLists[] = {
    {436, g_polarityNames, &CaYoB::m_polarityIndex},
    {321, SensDecade3to12, &CaYoB::m_sensIndex},
    {510, SensDecade3to12, &CaYoB::m_sens2Index},
};
// Each scanning dialog needs a group of its own, even with equal ids, because the accessor is an
// instance for one record's m_e2Scan.
const SecondElectrodeGroup<CaYoB> kCaYoBSecondElectrode{SecondElectrodeForm::Scanning, 522, 538,
    &At<CaYoB, &CaYoB::m_e2Scan>};
const SharedBlock<CaYoB, SecondElectrodeGroup> kCaYoBSecondElectrodeBlock{kCaYoBSecondElectrode};
const TechniqueBlock<CaYoB>* const kCaYoBBlocks[] = {&kCaYoBSecondElectrodeBlock};
// The block array is given here but no selector, since both sensitivity lists are fixed.
const TechniqueDescriptor<CaYoB> kCaYoB{.dialogTemplate = CaYoBTemplate(),
    .fields = kCaYoBFields,
    .lists = kCaYoBLists,
    .blocks = kCaYoBBlocks};

// ---- CCaZe ----
using CaZe = CaZeMembers;
using CaZeField = plat::DialogField<CaZe>;
// The second template argument picks an array element, 0 to 6, and the ids do not follow it:
// elements 4 and 5 use the sensitivity combos 515 and 514, and the potentials run 522, 535, 532,
// 523, 536, 533, 529. An id cannot be computed as a base plus an index. Ids are also local to a
// template: 523 is a potential here and a check box in the bulk electrolysis dialogs. The main
// potentials reach 3.276 but the other electrodes only 2, and steps stop at 32.
const CaZeField kCaZeFields[] = {
    CaZeField::Check<&CaZe::m_electrodeOn, 0>(521),
    CaZeField::Check<&CaZe::m_electrodeOn, 1>(524),
    CaZeField::Check<&CaZe::m_electrodeOn, 2>(525),
    CaZeField::Check<&CaZe::m_electrodeOn, 3>(526),
    CaZeField::Check<&CaZe::m_electrodeOn, 4>(527),
    CaZeField::Check<&CaZe::m_electrodeOn, 5>(528),
    CaZeField::Check<&CaZe::m_electrodeOn, 6>(530),
    CaZeField::Check<&CaZe::m_electrodeStep, 0>(1199),
    CaZeField::Check<&CaZe::m_electrodeStep, 1>(1200),
    CaZeField::Check<&CaZe::m_electrodeStep, 2>(1201),
    CaZeField::Check<&CaZe::m_electrodeStep, 3>(1202),
    CaZeField::Check<&CaZe::m_electrodeStep, 4>(1203),
    CaZeField::Check<&CaZe::m_electrodeStep, 5>(1204),
    CaZeField::Check<&CaZe::m_electrodeStep, 6>(1205),
    CaZeField::Selection<&CaZe::m_polarityIndex>(436),
    CaZeField::Selection<&CaZe::m_sensIndex>(321),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 0>(510),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 1>(511),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 2>(512),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 3>(513),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 4>(515),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 5>(514),
    CaZeField::Selection<&CaZe::m_electrodeSensIndex, 6>(516),
    CaZeField::Integer<&CaZe::m_steps>(128, 1, 32),
    CaZeField::Real<&CaZe::m_electrodeE, 0>(522, -2, 2),
    CaZeField::Real<&CaZe::m_electrodeE, 1>(535, -2, 2),
    CaZeField::Real<&CaZe::m_electrodeE, 2>(532, -2, 2),
    CaZeField::Real<&CaZe::m_electrodeE, 3>(523, -2, 2),
    CaZeField::Real<&CaZe::m_electrodeE, 4>(536, -2, 2),
    CaZeField::Real<&CaZe::m_electrodeE, 5>(533, -2, 2),
    CaZeField::Real<&CaZe::m_electrodeE, 6>(529, -2, 2),
    CaZeField::Real<&CaZe::m_highE>(149, -3.276, 3.276),
    CaZeField::Real<&CaZe::m_initE>(134, -3.276, 3.276),
    CaZeField::Real<&CaZe::m_lowE>(150, -3.276, 3.276),
    CaZeField::Real<&CaZe::m_quietTime>(139, 0, 100000),
    CaZeField::Real<&CaZe::m_sampleInterval>(138, 2e-5, 50),
    CaZeField::Real<&CaZe::m_pulseWidth>(152, 0.0002, 1000),
    CaZeField::Radio<&CaZe::m_scanMode>(201),
    CaZeField::Check<&CaZe::m_e1On>(1012),
    CaZeField::Check<&CaZe::m_allOn>(531),
    CaZeField::Check<&CaZe::m_allStep>(1206),
    CaZeField::Selection<&CaZe::m_allSensIndex>(517),
    CaZeField::Real<&CaZe::m_allE>(534, -2, 2),
};
// The electrode combos 510 to 516 and the group combo 517 have no row here, so changing the list
// for 321 does not change theirs.
const ListFill<CaZe> kCaZeLists[] = {
    {436, g_polarityNames, &CaZe::m_polarityIndex},
    {321, SensDecade3to9, &CaZe::m_sensIndex},
};
// Describes the controls that act on all electrodes at once. 534 and 531 must match the rows of
// m_allE and m_allOn, and the accessors must stand in the order potential, on, step, sensitivity.
// The last argument differs between the two dialogs with a group row, LoadOnly here and SaveFirst
// in CCaZeA, so one row is not a plain copy of the other.
const ElectrodeGroupRow<CaZe> kCaZeGroupRow{
    534, 531, kIdcAllScan, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<CaZe, &CaZe::m_allE>,
    &At<CaZe, &CaZe::m_allOn>, &At<CaZe, &CaZe::m_allStep>, &At<CaZe, &CaZe::m_allSensIndex>,
    GroupHandlerForm::LoadOnly};
// Joins the electrode rows, instantiated for this record, with the address of the group row. That
// row must therefore be a lasting object and not a temporary.
const ElectrodeBlock<CaZe> kCaZeElectrodes{kEightElectrodeRows<CaZe>, &kCaZeGroupRow};
const SharedBlock<CaZe, ElectrodeBlock> kCaZeElectrodeBlock{kCaZeElectrodes};
const TechniqueBlock<CaZe>* const kCaZeBlocks[] = {&kCaZeElectrodeBlock};
// The block receives its electrode rows from kEightElectrodeRows while the field table lists the
// same controls by hand, so a changed id has to be changed in both places.
const TechniqueDescriptor<CaZe> kCaZe{.dialogTemplate = CaZeTemplate(),
    .fields = kCaZeFields,
    .lists = kCaZeLists,
    .blocks = kCaZeBlocks};

// ---- CCaZeA ----
using CaZeA = CaZeAMembers;
using CaZeAField = plat::DialogField<CaZeA>;
// Differs from CCaZe in more than limits: there is an independent cell flag, 1449. Potentials
// reach 10 for all electrodes, steps 320, and the shortest pulse holds 0.0001 / 0.000001 = 100
// intervals where CCaZe allows 0.0002 / 0.00002 = 10. A sample interval may go up to 50, not 10 as
// in the dialogs for one or two electrodes.
const CaZeAField kCaZeAFields[] = {
    CaZeAField::Check<&CaZeA::m_electrodeOn, 0>(521),
    CaZeAField::Check<&CaZeA::m_electrodeOn, 1>(524),
    CaZeAField::Check<&CaZeA::m_electrodeOn, 2>(525),
    CaZeAField::Check<&CaZeA::m_electrodeOn, 3>(526),
    CaZeAField::Check<&CaZeA::m_electrodeOn, 4>(527),
    CaZeAField::Check<&CaZeA::m_electrodeOn, 5>(528),
    CaZeAField::Check<&CaZeA::m_electrodeOn, 6>(530),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 0>(1199),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 1>(1200),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 2>(1201),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 3>(1202),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 4>(1203),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 5>(1204),
    CaZeAField::Check<&CaZeA::m_electrodeStep, 6>(1205),
    CaZeAField::Selection<&CaZeA::m_polarityIndex>(436),
    CaZeAField::Selection<&CaZeA::m_sensIndex>(321),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 0>(510),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 1>(511),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 2>(512),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 3>(513),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 4>(515),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 5>(514),
    CaZeAField::Selection<&CaZeA::m_electrodeSensIndex, 6>(516),
    CaZeAField::Integer<&CaZeA::m_steps>(128, 1, 320),
    CaZeAField::Real<&CaZeA::m_electrodeE, 0>(522, -10, 10),
    CaZeAField::Real<&CaZeA::m_electrodeE, 1>(535, -10, 10),
    CaZeAField::Real<&CaZeA::m_electrodeE, 2>(532, -10, 10),
    CaZeAField::Real<&CaZeA::m_electrodeE, 3>(523, -10, 10),
    CaZeAField::Real<&CaZeA::m_electrodeE, 4>(536, -10, 10),
    CaZeAField::Real<&CaZeA::m_electrodeE, 5>(533, -10, 10),
    CaZeAField::Real<&CaZeA::m_electrodeE, 6>(529, -10, 10),
    CaZeAField::Real<&CaZeA::m_highE>(149, -10, 10),
    CaZeAField::Real<&CaZeA::m_initE>(134, -10, 10),
    CaZeAField::Real<&CaZeA::m_lowE>(150, -10, 10),
    CaZeAField::Real<&CaZeA::m_quietTime>(139, 0, 100000),
    CaZeAField::Real<&CaZeA::m_sampleInterval>(138, 1e-6, 50),
    CaZeAField::Real<&CaZeA::m_pulseWidth>(152, 0.0001, 1000),
    CaZeAField::Radio<&CaZeA::m_scanMode>(201),
    CaZeAField::Check<&CaZeA::m_e1On>(1012),
    CaZeAField::Check<&CaZeA::m_independentCell>(1449),
    CaZeAField::Check<&CaZeA::m_allOn>(531),
    CaZeAField::Check<&CaZeA::m_allStep>(1206),
    CaZeAField::Selection<&CaZeA::m_allSensIndex>(517),
    CaZeAField::Real<&CaZeA::m_allE>(534, -10, 10),
};
const ListFill<CaZeA> kCaZeALists[] = {
    {436, g_polarityNames, &CaZeA::m_polarityIndex},
    {321, SensDecade3to9, &CaZeA::m_sensIndex},
};
// The group potential m_allE has the same limits as each m_electrodeE, so a value accepted for the
// group also fits every electrode it is copied to. Keep these limits equal when changing one.
const ElectrodeGroupRow<CaZeA> kCaZeAGroupRow{
    534, 531, kIdcAllScan, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<CaZeA, &CaZeA::m_allE>,
    &At<CaZeA, &CaZeA::m_allOn>, &At<CaZeA, &CaZeA::m_allStep>, &At<CaZeA, &CaZeA::m_allSensIndex>,
    GroupHandlerForm::SaveFirst};
// Uses the same row set as CCaZe, instantiated for CaZeA; the accessors differ in type but the
// controls are shared.
const ElectrodeBlock<CaZeA> kCaZeAElectrodes{kEightElectrodeRows<CaZeA>, &kCaZeAGroupRow};
const SharedBlock<CaZeA, ElectrodeBlock> kCaZeAElectrodeBlock{kCaZeAElectrodes};
const TechniqueBlock<CaZeA>* const kCaZeABlocks[] = {&kCaZeAElectrodeBlock};
const TechniqueDescriptor<CaZeA> kCaZeA{.dialogTemplate = CaZeATemplate(),
    .fields = kCaZeAFields,
    .lists = kCaZeALists,
    .blocks = kCaZeABlocks};

// ---- CCaZu ----
using CaZu = CaZuMembers;
using CaZuField = plat::DialogField<CaZu>;
// The arrays are bound to different depths: seven on flags (0 to 6), three step flags,
// sensitivities and potentials (0 to 2), and four coupling and gain flags (0 to 3). A loop over
// one must not reuse the bound of another. The last two follow their index, 1701 + n for coupling
// and 1697 + n for gain, so element 2 has 1703 and 1699.
const CaZuField kCaZuFields[] = {
    CaZuField::Check<&CaZu::m_electrodeOn, 0>(521),
    CaZuField::Check<&CaZu::m_electrodeOn, 1>(524),
    CaZuField::Check<&CaZu::m_electrodeOn, 2>(525),
    CaZuField::Check<&CaZu::m_electrodeOn, 3>(526),
    CaZuField::Check<&CaZu::m_electrodeOn, 4>(527),
    CaZuField::Check<&CaZu::m_electrodeOn, 5>(528),
    CaZuField::Check<&CaZu::m_electrodeOn, 6>(530),
    CaZuField::Check<&CaZu::m_electrodeStep, 0>(1199),
    CaZuField::Check<&CaZu::m_electrodeStep, 1>(1200),
    CaZuField::Check<&CaZu::m_electrodeStep, 2>(1201),
    CaZuField::Selection<&CaZu::m_polarityIndex>(436),
    CaZuField::Selection<&CaZu::m_sensIndex>(321),
    CaZuField::Selection<&CaZu::m_electrodeSensIndex, 0>(510),
    CaZuField::Selection<&CaZu::m_electrodeSensIndex, 1>(511),
    CaZuField::Selection<&CaZu::m_electrodeSensIndex, 2>(512),
    CaZuField::Integer<&CaZu::m_steps>(128, 1, 320),
    CaZuField::Real<&CaZu::m_electrodeE, 0>(522, -10, 10),
    CaZuField::Real<&CaZu::m_electrodeE, 1>(535, -10, 10),
    CaZuField::Real<&CaZu::m_electrodeE, 2>(532, -10, 10),
    CaZuField::Real<&CaZu::m_highE>(149, -10, 10),
    CaZuField::Real<&CaZu::m_initE>(134, -10, 10),
    CaZuField::Real<&CaZu::m_lowE>(150, -10, 10),
    CaZuField::Real<&CaZu::m_quietTime>(139, 0, 100000),
    CaZuField::Real<&CaZu::m_sampleInterval>(138, 1e-6, 50),
    CaZuField::Real<&CaZu::m_pulseWidth>(152, 0.0001, 1000),
    CaZuField::Radio<&CaZu::m_scanMode>(201),
    CaZuField::Check<&CaZu::m_e1On>(1012),
    CaZuField::Check<&CaZu::m_independentCell>(1449),
    CaZuField::Check<&CaZu::m_acCoupling, 0>(1701),
    CaZuField::Check<&CaZu::m_gain10, 0>(1697),
    CaZuField::Check<&CaZu::m_acCoupling, 1>(1702),
    CaZuField::Check<&CaZu::m_gain10, 1>(1698),
    CaZuField::Check<&CaZu::m_acCoupling, 2>(1703),
    CaZuField::Check<&CaZu::m_gain10, 2>(1699),
    CaZuField::Check<&CaZu::m_acCoupling, 3>(1704),
    CaZuField::Check<&CaZu::m_gain10, 3>(1700),
};
// As in the other dialogs with an electrode block, the lists cover polarity and the main
// sensitivity; combos 510 to 512 have no row.
const ListFill<CaZu> kCaZuLists[] = {
    {436, g_polarityNames, &CaZu::m_polarityIndex},
    {321, SensDecade3to9, &CaZu::m_sensIndex},
};
// The second argument is omitted: there are no controls here that act on all electrodes, and the
// record's fields include no group values.
const ElectrodeBlock<CaZu> kCaZuElectrodes{kFourChannelRows<CaZu>};
const SharedBlock<CaZu, ElectrodeBlock> kCaZuElectrodeBlock{kCaZuElectrodes};
const TechniqueBlock<CaZu>* const kCaZuBlocks[] = {&kCaZuElectrodeBlock};
// The block still has to be listed although it has no group row; without it the electrode rows
// would have no handler in this dialog.
const TechniqueDescriptor<CaZu> kCaZu{.dialogTemplate = CaZuTemplate(),
    .fields = kCaZuFields,
    .lists = kCaZuLists,
    .blocks = kCaZuBlocks};

}  // namespace

// The constructors only choose a descriptor. Each record type has exactly one here, so naming the
// wrong constant gives a type mismatch and not a dialog with foreign limits.
CCaKiC::CCaKiC() : TechniqueDialog(kCaKiC) {}
CCaZi::CCaZi() : TechniqueDialog(kCaZi) {}
CCaZiA::CCaZiA() : TechniqueDialog(kCaZiA) {}
CCaZo::CCaZo() : TechniqueDialog(kCaZo) {}
CCaKa::CCaKa() : TechniqueDialog(kCaKa) {}
CCaKaA::CCaKaA() : TechniqueDialog(kCaKaA) {}
CCaKaB::CCaKaB() : TechniqueDialog(kCaKaB) {}
CCaKi::CCaKi() : TechniqueDialog(kCaKi) {}
CCaKiA::CCaKiA() : TechniqueDialog(kCaKiA) {}
CCaKiB::CCaKiB() : TechniqueDialog(kCaKiB) {}
CCaKu::CCaKu() : TechniqueDialog(kCaKu) {}
CCaZa::CCaZa() : TechniqueDialog(kCaZa) {}
CCaYiB::CCaYiB() : TechniqueDialog(kCaYiB) {}
CCaYu::CCaYu() : TechniqueDialog(kCaYu) {}
CCaKo::CCaKo() : TechniqueDialog(kCaKo) {}
CCaKoA::CCaKoA() : TechniqueDialog(kCaKoA) {}
CCaKoB::CCaKoB() : TechniqueDialog(kCaKoB) {}
CCaKoC::CCaKoC() : TechniqueDialog(kCaKoC) {}
CCaYe::CCaYe() : TechniqueDialog(kCaYe) {}
CCaYo::CCaYo() : TechniqueDialog(kCaYo) {}
CCaYoB::CCaYoB() : TechniqueDialog(kCaYoB) {}
CCaZe::CCaZe() : TechniqueDialog(kCaZe) {}
CCaZeA::CCaZeA() : TechniqueDialog(kCaZeA) {}
// A further dialog needs its tables above, inside the unnamed namespace, and a constructor here
// outside it, since the class itself is declared in the header.
CCaZu::CCaZu() : TechniqueDialog(kCaZu) {}
