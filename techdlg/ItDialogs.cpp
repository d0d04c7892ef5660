/*
 * Supplies the control tables behind the dialogs of the i-t family and contains no exchange code
 * of its own. For a dialog, one table ties control ids to members and limits, another says which
 * entries a combo gets, and a descriptor gathers them with the dialog template and, where used, a
 * sensitivity selector and extra blocks. The constructors at the end hand the descriptor to the
 * TechniqueDialog base, which does the work from it. The tables are constant, have static storage
 * and refer to one another by address, so a table or block has to be defined above the descriptor
 * that names it.
 */
#include "techdlg/ItDialogs.h"

#include <array>
#include <string_view>

#include "res/ElectrodeBlockControls.h"
#include "res/ItDialogTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/OpeningText.h"
#include "techdlg/SensitivityLists.h"
#include "techdlg/ValidatedChoice.h"

namespace {

// The types of a real-time filter stage; a cutoff applies from "Blackman" on.
constexpr std::array<std::string_view, 4> kFilterTypeNames{"None", "Moving Avg", "Blackman", "Hamming"};
// The text of check box 1062 where the template holds only a placeholder.
constexpr std::string_view kAuxiliaryText = "Auxiliary Signal Recording When SI >= 0.005 s";

// ---- CItZi ----
using ItZi = ItZiMembers;
using ItZiField = plat::DialogField<ItZi>;
// A Real row gives the control id, the lower limit and the upper limit: box 138 takes 2e-05 to 50,
// so 0.00001 is out of range and 0.001 is within. A row judges its own control, and the table does
// not compare the interval with the run time. The member is a template argument, so a misspelt
// member fails to compile, while a wrong id does not.
const ItZiField kItZiFields[] = {
    ItZiField::Real<&ItZi::m_initE>(134, -10, 10),
    ItZiField::Real<&ItZi::m_quietTime>(139, 0, 100000),
    ItZiField::Real<&ItZi::m_runTime>(158, 0.001, 500000),
    ItZiField::Real<&ItZi::m_sampleInterval>(138, 2e-05, 50),
    ItZiField::Selection<&ItZi::m_sensIndex>(321),
    ItZiField::Selection<&ItZi::m_scalesIndex>(377),
};
// A list row repeats the id and member of the Selection row for the same combo, and the two must
// agree. The member holds a position in the list, so exchanging or reordering a list changes what
// an index already held by the caller means.
const ListFill<ItZi> kItZiLists[] = {
    {377, g_scalesDuringRunNames, &ItZi::m_scalesIndex},
    {321, SensDecade2e1to10, &ItZi::m_sensIndex},
};
// Designated initializers have to follow the declaration order of the descriptor: template,
// fields, lists, then sensitivity and blocks. Members left out take their defaults, so this dialog
// names no selector and no extra block.
const TechniqueDescriptor<ItZi> kItZi{.dialogTemplate = ItDialogTemplate(kIddItZi),
    .fields = kItZiFields,
    .lists = kItZiLists};

// ---- CItZiA ----
using ItZiA = ItZiAMembers;
using ItZiAField = plat::DialogField<ItZiA>;
// The limits are those of kItZiFields except for the shorter minimum interval, 5e-06 instead of
// 2e-05. Check box 1062 is new; kAuxiliaryText is not attached to this descriptor, so its label is
// left to the template.
const ItZiAField kItZiAFields[] = {
    ItZiAField::Selection<&ItZiA::m_sensIndex>(321),
    ItZiAField::Selection<&ItZiA::m_scalesIndex>(377),
    ItZiAField::Real<&ItZiA::m_initE>(134, -10, 10),
    ItZiAField::Real<&ItZiA::m_quietTime>(139, 0, 100000),
    ItZiAField::Real<&ItZiA::m_sampleInterval>(138, 5e-06, 50),
    ItZiAField::Real<&ItZiA::m_runTime>(158, 0.001, 500000),
    ItZiAField::Check<&ItZiA::m_auxRecording>(1062),
};
// Combo 321 takes a different array from the one in kItZiLists, so the same m_sensIndex can stand
// for different sensitivities in the two dialogs. Carry a setting over by entry, not by index.
const ListFill<ItZiA> kItZiALists[] = {
    {377, g_scalesDuringRunNames, &ItZiA::m_scalesIndex},
    {321, SensLadder2e1to12, &ItZiA::m_sensIndex},
};
const TechniqueDescriptor<ItZiA> kItZiA{.dialogTemplate = ItDialogTemplate(kIddItZiA),
    .fields = kItZiAFields,
    .lists = kItZiALists};

// ---- CItZo ----
using ItZo = ItZoMembers;
using ItZoField = plat::DialogField<ItZo>;
// The run time may reach 10000000, twenty times the 500000 of kItZi, but starts at 0.01 rather
// than 0.001. A potential of 5 passes in kItZi and is out of range here.
const ItZoField kItZoFields[] = {
    ItZoField::Real<&ItZo::m_initE>(134, -2, 2),
    ItZoField::Real<&ItZo::m_quietTime>(139, 0, 100000),
    ItZoField::Real<&ItZo::m_sampleInterval>(138, 5e-05, 10),
    ItZoField::Real<&ItZo::m_runTime>(158, 0.01, 10000000),
    ItZoField::Selection<&ItZo::m_sensIndex>(321),
    ItZoField::Selection<&ItZo::m_scalesIndex>(377),
};
const ListFill<ItZo> kItZoLists[] = {
    {377, g_scalesDuringRunNames, &ItZo::m_scalesIndex},
    {321, SensDecade3to9, &ItZo::m_sensIndex},
};
const TechniqueDescriptor<ItZo> kItZo{.dialogTemplate = ItDialogTemplate(kIddItZo),
    .fields = kItZoFields,
    .lists = kItZoLists};

// ---- CItYu ----
using ItYu = ItYuMembers;
using ItYuField = plat::DialogField<ItYu>;
// The flags of boxes 521 and 523 are stored apart, so four combinations can come back. The row for
// m_e2 has fixed limits and no link to m_e2On, so a valid m_e2 does not tell whether box 521 is
// ticked. Ids have a meaning within one template: 523 is a check box here but a potential in the
// electrode tables further down.
const ItYuField kItYuFields[] = {
    ItYuField::Check<&ItYu::m_e2On>(521),
    ItYuField::Check<&ItYu::m_i2On>(523),
    ItYuField::Real<&ItYu::m_e2>(522, -2, 2),
    ItYuField::Real<&ItYu::m_initE>(134, -2, 2),
    ItYuField::Real<&ItYu::m_quietTime>(139, 0, 100000),
    ItYuField::Real<&ItYu::m_sampleInterval>(138, 5e-05, 10),
    ItYuField::Real<&ItYu::m_runTime>(158, 0.01, 10000000),
    ItYuField::Selection<&ItYu::m_sensIndex>(321),
    ItYuField::Selection<&ItYu::m_sens2Index>(510),
    ItYuField::Selection<&ItYu::m_scalesIndex>(377),
};
// Combos 321 and 510 are filled from the same array, so equal values of m_sensIndex and
// m_sens2Index name the same entry. That does not carry over to kItKo and kItKoA, where the second
// combo has another list.
const ListFill<ItYu> kItYuLists[] = {
    {377, g_scalesDuringRunNames, &ItYu::m_scalesIndex},
    {321, SensDecade3to9, &ItYu::m_sensIndex},
    {510, SensDecade3to9, &ItYu::m_sens2Index},
};
const TechniqueDescriptor<ItYu> kItYu{.dialogTemplate = ItDialogTemplate(kIddItYu),
    .fields = kItYuFields,
    .lists = kItYuLists};

// ---- CItKa ----
using ItKa = ItKaMembers;
using ItKaField = plat::DialogField<ItKa>;
// The limits match kItZiA. Box 1113 takes the place of 1062, so m_auxRecording has no counterpart
// in this table.
const ItKaField kItKaFields[] = {
    ItKaField::Selection<&ItKa::m_sensIndex>(321),
    ItKaField::Selection<&ItKa::m_scalesIndex>(377),
    ItKaField::Real<&ItKa::m_initE>(134, -10, 10),
    ItKaField::Real<&ItKa::m_quietTime>(139, 0, 100000),
    ItKaField::Real<&ItKa::m_sampleInterval>(138, 5e-06, 50),
    ItKaField::Real<&ItKa::m_runTime>(158, 0.001, 500000),
    ItKaField::Check<&ItKa::m_qcmOn>(1113),
};
// SensLadder1to12 here and SensDecade1to12 in kItKaB are separate arrays although their names end
// alike. Compare the entries before taking an index from one dialog to the other.
const ListFill<ItKa> kItKaLists[] = {
    {377, g_scalesDuringRunNames, &ItKa::m_scalesIndex},
    {321, SensLadder1to12, &ItKa::m_sensIndex},
};
const TechniqueDescriptor<ItKa> kItKa{.dialogTemplate = ItDialogTemplate(kIddItKa),
    .fields = kItKaFields,
    .lists = kItKaLists};

// ---- CItKaA ----
using ItKaA = ItKaAMembers;
using ItKaAField = plat::DialogField<ItKaA>;
// Adds boxes 1062 and 1111 to the rows of kItKa and leaves the limits as they are. The three check
// boxes are independent flags; the table excludes no combination of them.
const ItKaAField kItKaAFields[] = {
    ItKaAField::Selection<&ItKaA::m_sensIndex>(321),
    ItKaAField::Selection<&ItKaA::m_scalesIndex>(377),
    ItKaAField::Real<&ItKaA::m_initE>(134, -10, 10),
    ItKaAField::Real<&ItKaA::m_quietTime>(139, 0, 100000),
    ItKaAField::Real<&ItKaA::m_sampleInterval>(138, 5e-06, 50),
    ItKaAField::Real<&ItKaA::m_runTime>(158, 0.001, 500000),
    ItKaAField::Check<&ItKaA::m_auxRecording>(1062),
    ItKaAField::Check<&ItKaA::m_highResAdc>(1111),
    ItKaAField::Check<&ItKaA::m_qcmOn>(1113),
};
const ListFill<ItKaA> kItKaALists[] = {
    {377, g_scalesDuringRunNames, &ItKaA::m_scalesIndex},
    {321, SensLadder1to12, &ItKaA::m_sensIndex},
};
const TechniqueDescriptor<ItKaA> kItKaA{.dialogTemplate = ItDialogTemplate(kIddItKaA),
    .fields = kItKaAFields,
    .lists = kItKaALists};

// ---- CItKaB ----
using ItKaB = ItKaBMembers;
using ItKaBField = plat::DialogField<ItKaB>;
// The minimum interval drops to 1e-06, a fifth of the 5e-06 in kItKaA. Box 1111 has no row, so no
// m_highResAdc choice comes out of this dialog.
const ItKaBField kItKaBFields[] = {
    ItKaBField::Real<&ItKaB::m_initE>(134, -10, 10),
    ItKaBField::Real<&ItKaB::m_quietTime>(139, 0, 100000),
    ItKaBField::Real<&ItKaB::m_runTime>(158, 0.001, 500000),
    ItKaBField::Real<&ItKaB::m_sampleInterval>(138, 1e-06, 50),
    ItKaBField::Check<&ItKaB::m_auxRecording>(1062),
    ItKaBField::Selection<&ItKaB::m_sensIndex>(321),
    ItKaBField::Selection<&ItKaB::m_scalesIndex>(377),
    ItKaBField::Check<&ItKaB::m_qcmOn>(1113),
};
const ListFill<ItKaB> kItKaBLists[] = {
    {377, g_scalesDuringRunNames, &ItKaB::m_scalesIndex},
    {321, SensDecade1to12, &ItKaB::m_sensIndex},
};
const TechniqueDescriptor<ItKaB> kItKaB{.dialogTemplate = ItDialogTemplate(kIddItKaB),
    .fields = kItKaBFields,
    .lists = kItKaBLists};

// ---- CItKi ----
using ItKi = ItKiMembers;
using ItKiField = plat::DialogField<ItKi>;
// The shortest interval is 3e-06, between the 2e-06 of kItKiA and the 5e-06 of kItKa. Scale combo
// 377 is absent from this dialog.
const ItKiField kItKiFields[] = {
    ItKiField::Real<&ItKi::m_initE>(134, -10, 10),
    ItKiField::Real<&ItKi::m_quietTime>(139, 0, 100000),
    ItKiField::Real<&ItKi::m_sampleInterval>(138, 3e-06, 50),
    ItKiField::Real<&ItKi::m_runTime>(158, 0.001, 500000),
    ItKiField::Selection<&ItKi::m_sensIndex>(321),
};
// A list row needs a member as well as an id, so a combo such as 377 has to be added to the member
// struct, the field table and this table together.
const ListFill<ItKi> kItKiLists[] = {
    {321, SensLadder1to12, &ItKi::m_sensIndex},
};
const TechniqueDescriptor<ItKi> kItKi{.dialogTemplate = ItDialogTemplate(kIddItKi),
    .fields = kItKiFields,
    .lists = kItKiLists};

// ---- CItKiA ----
using ItKiA = ItKiAMembers;
using ItKiAField = plat::DialogField<ItKiA>;
// Compared with kItKi, the minimum interval falls from 3e-06 to 2e-06, and box 1062 and scale
// combo 377 join the exchange.
const ItKiAField kItKiAFields[] = {
    ItKiAField::Real<&ItKiA::m_initE>(134, -10, 10),
    ItKiAField::Real<&ItKiA::m_quietTime>(139, 0, 100000),
    ItKiAField::Real<&ItKiA::m_runTime>(158, 0.001, 500000),
    ItKiAField::Real<&ItKiA::m_sampleInterval>(138, 2e-06, 50),
    ItKiAField::Check<&ItKiA::m_auxRecording>(1062),
    ItKiAField::Selection<&ItKiA::m_sensIndex>(321),
    ItKiAField::Selection<&ItKiA::m_scalesIndex>(377),
};
const ListFill<ItKiA> kItKiALists[] = {
    {377, g_scalesDuringRunNames, &ItKiA::m_scalesIndex},
    {321, SensLadder1to12, &ItKiA::m_sensIndex},
};
const TechniqueDescriptor<ItKiA> kItKiA{.dialogTemplate = ItDialogTemplate(kIddItKiA),
    .fields = kItKiAFields,
    .lists = kItKiALists};

// ---- CItKiB ----
using ItKiB = ItKiBMembers;
using ItKiBField = plat::DialogField<ItKiB>;
// The lower limit of 4e-07 is the smallest interval in these tables, shared with kItKoB. Taken
// with a run time of 500000 it allows 500000 / 4e-07 = 1.25e12 intervals, so the limits alone are
// no basis for sizing a data buffer.
const ItKiBField kItKiBFields[] = {
    ItKiBField::Real<&ItKiB::m_initE>(134, -10, 10),
    ItKiBField::Real<&ItKiB::m_quietTime>(139, 0, 100000),
    ItKiBField::Real<&ItKiB::m_runTime>(158, 0.001, 500000),
    ItKiBField::Real<&ItKiB::m_sampleInterval>(138, 4e-07, 50),
    ItKiBField::Check<&ItKiB::m_auxRecording>(1062),
    ItKiBField::Selection<&ItKiB::m_sensIndex>(321),
    ItKiBField::Selection<&ItKiB::m_scalesIndex>(377),
    ItKiBField::Check<&ItKiB::m_highResAdc>(1111),
};
const ListFill<ItKiB> kItKiBLists[] = {
    {377, g_scalesDuringRunNames, &ItKiB::m_scalesIndex},
    {321, SensLadder1to12, &ItKiB::m_sensIndex},
};
const TechniqueDescriptor<ItKiB> kItKiB{.dialogTemplate = ItDialogTemplate(kIddItKiB),
    .fields = kItKiBFields,
    .lists = kItKiBLists};

// ---- CItKiC ----
using ItKiC = ItKiCMembers;
using ItKiCField = plat::DialogField<ItKiC>;
// The run time reaches 10000000 here, against 500000 in kItKiB. The table does not tie box 1062 to
// the interval: the 0.005 s in its label is information for the user, while the row for 138
// accepts values down to 1e-06.
const ItKiCField kItKiCFields[] = {
    ItKiCField::Real<&ItKiC::m_initE>(134, -10, 10),
    ItKiCField::Real<&ItKiC::m_quietTime>(139, 0, 100000),
    ItKiCField::Real<&ItKiC::m_runTime>(158, 0.001, 10000000),
    ItKiCField::Real<&ItKiC::m_sampleInterval>(138, 1e-06, 50),
    ItKiCField::Check<&ItKiC::m_auxRecording>(1062),
    ItKiCField::Selection<&ItKiC::m_sensIndex>(321),
    ItKiCField::Selection<&ItKiC::m_scalesIndex>(377),
};
// Combo 321 has no row because its entries depend on m_sensList and come from kItKiCSensitivity. A
// row here would give the same combo a second, fixed source of entries.
const ListFill<ItKiC> kItKiCLists[] = {
    {377, g_scalesDuringRunNames, &ItKiC::m_scalesIndex},
};
// The role is left at its default for the main combo; the second combo in kItKoCCombos is the one
// that states a role.
const SensitivityCombo<ItKiC> kItKiCCombos[] = {
    {321, &ItKiC::m_sensIndex},
};
// m_sensList decides which list the combo offers. No field row exchanges it, so no control in this
// table sets it, and its value has to be in the members before the combo is filled. kDecadeRange
// is the same for the four dialogs that use a selector.
const SensitivitySelector<ItKiC> kItKiCSensitivity{&ItKiC::m_sensList, kDecadeRange, kItKiCCombos};
// Replaces the placeholder label of box 1062 when the dialog opens. The id must be the one in the
// Check row above, or the placeholder stays on screen.
const OpeningText<ItKiC> kItKiCAuxiliaryText{1062, kAuxiliaryText};
// SharedBlock presents the text helper as a TechniqueBlock of this member struct, the type the
// descriptor's block list is made of.
const SharedBlock<ItKiC, OpeningText> kItKiCAuxiliaryBlock{kItKiCAuxiliaryText};
// The list holds pointers because blocks of different kinds meet behind one base type. The blocks
// they point to have static storage, so the addresses stay valid for as long as a dialog can
// exist.
const TechniqueBlock<ItKiC>* const kItKiCBlocks[] = {&kItKiCAuxiliaryBlock};
// The selector and the label text reach the dialog through these two extra members. Defining such
// an object without naming it in the descriptor has no effect on the dialog.
const TechniqueDescriptor<ItKiC> kItKiC{.dialogTemplate = ItDialogTemplate(kIddItKiC),
    .fields = kItKiCFields,
    .lists = kItKiCLists,
    .sensitivity = &kItKiCSensitivity,
    .blocks = kItKiCBlocks};

// ---- CItKo ----
using ItKo = ItKoMembers;
using ItKoField = plat::DialogField<ItKo>;
// The interval may go up to 100, twice the 50 of kItKi, with the same minimum of 3e-06. Both
// potentials have the limits -10 and 10. As in kItKi, there is no scale combo.
const ItKoField kItKoFields[] = {
    ItKoField::Check<&ItKo::m_e2On>(521),
    ItKoField::Check<&ItKo::m_i2On>(523),
    ItKoField::Real<&ItKo::m_e2>(522, -10, 10),
    ItKoField::Real<&ItKo::m_initE>(134, -10, 10),
    ItKoField::Real<&ItKo::m_quietTime>(139, 0, 100000),
    ItKoField::Real<&ItKo::m_sampleInterval>(138, 3e-06, 100),
    ItKoField::Real<&ItKo::m_runTime>(158, 0.001, 500000),
    ItKoField::Selection<&ItKo::m_sensIndex>(321),
    ItKoField::Selection<&ItKo::m_sens2Index>(510),
};
// The second combo has a list of its own, so m_sens2Index must be read against SensDecade1to7. An
// index copied from m_sensIndex may name another entry there, or none.
const ListFill<ItKo> kItKoLists[] = {
    {321, SensDecade1to12, &ItKo::m_sensIndex},
    {510, SensDecade1to7, &ItKo::m_sens2Index},
};
const TechniqueDescriptor<ItKo> kItKo{.dialogTemplate = ItDialogTemplate(kIddItKo),
    .fields = kItKoFields,
    .lists = kItKoLists};

// ---- CItKoA ----
using ItKoA = ItKoAMembers;
using ItKoAField = plat::DialogField<ItKoA>;
// The limits are those of kItKo except for the minimum interval, 2e-06 instead of 3e-06. The rows
// stand in a different order, so match them by id when comparing the two tables, not by position.
const ItKoAField kItKoAFields[] = {
    ItKoAField::Check<&ItKoA::m_auxRecording>(1062),
    ItKoAField::Check<&ItKoA::m_e2On>(521),
    ItKoAField::Check<&ItKoA::m_i2On>(523),
    ItKoAField::Selection<&ItKoA::m_sensIndex>(321),
    ItKoAField::Selection<&ItKoA::m_sens2Index>(510),
    ItKoAField::Real<&ItKoA::m_e2>(522, -10, 10),
    ItKoAField::Real<&ItKoA::m_initE>(134, -10, 10),
    ItKoAField::Real<&ItKoA::m_quietTime>(139, 0, 100000),
    ItKoAField::Real<&ItKoA::m_sampleInterval>(138, 2e-06, 100),
    ItKoAField::Real<&ItKoA::m_runTime>(158, 0.001, 500000),
    ItKoAField::Selection<&ItKoA::m_scalesIndex>(377),
};
// The two sensitivity combos again differ in their lists. Both are also other arrays than in
// kItKo, so neither index can be carried between the two dialogs as it stands.
const ListFill<ItKoA> kItKoALists[] = {
    {377, g_scalesDuringRunNames, &ItKoA::m_scalesIndex},
    {321, SensLadder1to12, &ItKoA::m_sensIndex},
    {510, SensLadder1to10, &ItKoA::m_sens2Index},
};
const TechniqueDescriptor<ItKoA> kItKoA{.dialogTemplate = ItDialogTemplate(kIddItKoA),
    .fields = kItKoAFields,
    .lists = kItKoALists};

// ---- CItKoB ----
using ItKoB = ItKoBMembers;
using ItKoBField = plat::DialogField<ItKoB>;
// The first eight rows repeat kItKiB with the same limits, and the last four add controls 521,
// 523, 510 and 522. Nothing links the two tables, so a change to a common limit has to be made in
// both.
const ItKoBField kItKoBFields[] = {
    ItKoBField::Real<&ItKoB::m_initE>(134, -10, 10),
    ItKoBField::Real<&ItKoB::m_quietTime>(139, 0, 100000),
    ItKoBField::Real<&ItKoB::m_runTime>(158, 0.001, 500000),
    ItKoBField::Real<&ItKoB::m_sampleInterval>(138, 4e-07, 50),
    ItKoBField::Check<&ItKoB::m_auxRecording>(1062),
    ItKoBField::Selection<&ItKoB::m_sensIndex>(321),
    ItKoBField::Selection<&ItKoB::m_scalesIndex>(377),
    ItKoBField::Check<&ItKoB::m_highResAdc>(1111),
    ItKoBField::Check<&ItKoB::m_e2On>(521),
    ItKoBField::Check<&ItKoB::m_i2On>(523),
    ItKoBField::Selection<&ItKoB::m_sens2Index>(510),
    ItKoBField::Real<&ItKoB::m_e2>(522, -10, 10),
};
// Unlike kItKoA, this dialog fills 321 and 510 from one array, and an index means the same entry
// in either combo.
const ListFill<ItKoB> kItKoBLists[] = {
    {377, g_scalesDuringRunNames, &ItKoB::m_scalesIndex},
    {321, SensLadder1to12, &ItKoB::m_sensIndex},
    {510, SensLadder1to12, &ItKoB::m_sens2Index},
};
const TechniqueDescriptor<ItKoB> kItKoB{.dialogTemplate = ItDialogTemplate(kIddItKoB),
    .fields = kItKoBFields,
    .lists = kItKoBLists};

// ---- CItKoC ----
using ItKoC = ItKoCMembers;
using ItKoCField = plat::DialogField<ItKoC>;
// The first seven rows repeat kItKiC, including the run time limit of 10000000; the other four are
// the same additions as in kItKoB.
const ItKoCField kItKoCFields[] = {
    ItKoCField::Real<&ItKoC::m_initE>(134, -10, 10),
    ItKoCField::Real<&ItKoC::m_quietTime>(139, 0, 100000),
    ItKoCField::Real<&ItKoC::m_runTime>(158, 0.001, 10000000),
    ItKoCField::Real<&ItKoC::m_sampleInterval>(138, 1e-06, 50),
    ItKoCField::Check<&ItKoC::m_auxRecording>(1062),
    ItKoCField::Selection<&ItKoC::m_sensIndex>(321),
    ItKoCField::Selection<&ItKoC::m_scalesIndex>(377),
    ItKoCField::Check<&ItKoC::m_e2On>(521),
    ItKoCField::Check<&ItKoC::m_i2On>(523),
    ItKoCField::Selection<&ItKoC::m_sens2Index>(510),
    ItKoCField::Real<&ItKoC::m_e2>(522, -10, 10),
};
// Neither 321 nor 510 appears here, since the selector below supplies both. A new sensitivity
// combo belongs in kItKoCCombos rather than in this table.
const ListFill<ItKoC> kItKoCLists[] = {
    {377, g_scalesDuringRunNames, &ItKoC::m_scalesIndex},
};
// One m_sensList governs both combos, so changing it affects the entries of 321 and 510 alike. The
// role tells the selector that 510 is not the main combo; without it both rows would claim the
// default role.
const SensitivityCombo<ItKoC> kItKoCCombos[] = {
    {321, &ItKoC::m_sensIndex},
    {510, &ItKoC::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<ItKoC> kItKoCSensitivity{&ItKoC::m_sensList, kDecadeRange, kItKoCCombos};
// The id and text equal those of kItKiC, but OpeningText is typed by the member struct, so that
// object cannot be used here and a second one is needed.
const OpeningText<ItKoC> kItKoCAuxiliaryText{1062, kAuxiliaryText};
const SharedBlock<ItKoC, OpeningText> kItKoCAuxiliaryBlock{kItKoCAuxiliaryText};
const TechniqueBlock<ItKoC>* const kItKoCBlocks[] = {&kItKoCAuxiliaryBlock};
const TechniqueDescriptor<ItKoC> kItKoC{.dialogTemplate = ItDialogTemplate(kIddItKoC),
    .fields = kItKoCFields,
    .lists = kItKoCLists,
    .sensitivity = &kItKoCSensitivity,
    .blocks = kItKoCBlocks};

// ---- CItYa ----
using ItYa = ItYaMembers;
using ItYaField = plat::DialogField<ItYa>;
// The limits suit slow runs: the interval starts at 0.0025 and the run time at 20. With both at
// their minimum a run covers 20 / 0.0025 = 8000 intervals. A run time of 10, fine in kItZi, is out
// of range here.
const ItYaField kItYaFields[] = {
    ItYaField::Check<&ItYa::m_externalTrigger>(450),
    ItYaField::Real<&ItYa::m_initE>(134, -2, 2),
    ItYaField::Real<&ItYa::m_quietTime>(139, 0, 100000),
    ItYaField::Real<&ItYa::m_sampleInterval>(138, 0.0025, 100),
    ItYaField::Real<&ItYa::m_runTime>(158, 20, 10000000),
    ItYaField::Selection<&ItYa::m_sensIndex>(321),
    ItYaField::Selection<&ItYa::m_scalesIndex>(377),
};
const ListFill<ItYa> kItYaLists[] = {
    {377, g_scalesDuringRunNames, &ItYa::m_scalesIndex},
    {321, SensLadder3to5e11, &ItYa::m_sensIndex},
};
const TechniqueDescriptor<ItYa> kItYa{.dialogTemplate = ItDialogTemplate(kIddItYa),
    .fields = kItYaFields,
    .lists = kItYaLists};

// ---- CItYe ----
using ItYe = ItYeMembers;
using ItYeField = plat::DialogField<ItYe>;
// The rows of kItYa keep their limits, and controls 521, 523, 522 and 510 are added. The second
// potential has the same limits as m_initE, -2 to 2.
const ItYeField kItYeFields[] = {
    ItYeField::Check<&ItYe::m_e2On>(521),
    ItYeField::Check<&ItYe::m_i2On>(523),
    ItYeField::Check<&ItYe::m_externalTrigger>(450),
    ItYeField::Real<&ItYe::m_e2>(522, -2, 2),
    ItYeField::Real<&ItYe::m_initE>(134, -2, 2),
    ItYeField::Real<&ItYe::m_quietTime>(139, 0, 100000),
    ItYeField::Real<&ItYe::m_sampleInterval>(138, 0.0025, 100),
    ItYeField::Real<&ItYe::m_runTime>(158, 20, 10000000),
    ItYeField::Selection<&ItYe::m_sensIndex>(321),
    ItYeField::Selection<&ItYe::m_sens2Index>(510),
    ItYeField::Selection<&ItYe::m_scalesIndex>(377),
};
// Both sensitivity combos use the array that kItYa uses, so an index keeps its meaning between the
// combos and between the two dialogs.
const ListFill<ItYe> kItYeLists[] = {
    {377, g_scalesDuringRunNames, &ItYe::m_scalesIndex},
    {321, SensLadder3to5e11, &ItYe::m_sensIndex},
    {510, SensLadder3to5e11, &ItYe::m_sens2Index},
};
const TechniqueDescriptor<ItYe> kItYe{.dialogTemplate = ItDialogTemplate(kIddItYe),
    .fields = kItYeFields,
    .lists = kItYeLists};

// ---- CITWeC ----
using ITWeC = ITWeCMembers;
using ITWeCField = plat::DialogField<ITWeC>;
// A filter stage has three controls: type, points and cutoff. The first stage uses the odd ids
// 1637, 1639 and 1641, the second the even ids 1638, 1640 and 1642. Points are whole numbers from
// 3 to 49. These rows do not depend on the chosen filter type; that relation is expressed by the
// ValidatedChoice objects below.
const ITWeCField kITWeCFields[] = {
    ITWeCField::Real<&ITWeC::m_initE>(134, -10, 10),
    ITWeCField::Real<&ITWeC::m_quietTime>(139, 0, 100000),
    ITWeCField::Real<&ITWeC::m_runTime>(158, 0.001, 500000),
    ITWeCField::Real<&ITWeC::m_sampleInterval>(138, 1e-06, 50),
    ITWeCField::Check<&ITWeC::m_auxRecording>(1062),
    ITWeCField::Selection<&ITWeC::m_sensIndex>(321),
    ITWeCField::Selection<&ITWeC::m_scalesIndex>(377),
    ITWeCField::Check<&ITWeC::m_e2On>(521),
    ITWeCField::Check<&ITWeC::m_i2On>(523),
    ITWeCField::Selection<&ITWeC::m_sens2Index>(510),
    ITWeCField::Real<&ITWeC::m_e2>(522, -10, 10),
    ITWeCField::Selection<&ITWeC::m_filter1Type>(1637),
    ITWeCField::Selection<&ITWeC::m_filter2Type>(1638),
    ITWeCField::Integer<&ITWeC::m_filter1Points>(1639, 3, 49),
    ITWeCField::Integer<&ITWeC::m_filter2Points>(1640, 3, 49),
    ITWeCField::Real<&ITWeC::m_filter1Cutoff>(1641, 0.0001, 10000),
    ITWeCField::Real<&ITWeC::m_filter2Cutoff>(1642, 0.0001, 10000),
};
// The type members hold a position in kFilterTypeNames: 0 is None, 1 Moving Avg, 2 Blackman and 3
// Hamming. Reordering the names changes the meaning of stored types and upsets the number given to
// the ValidatedChoice objects. Combos 321 and 510 are left to the selector.
const ListFill<ITWeC> kITWeCLists[] = {
    {377, g_scalesDuringRunNames, &ITWeC::m_scalesIndex},
    {1637, kFilterTypeNames, &ITWeC::m_filter1Type},
    {1638, kFilterTypeNames, &ITWeC::m_filter2Type},
};
// As in kItKoC, both sensitivity combos hang on one m_sensList, which has no field row and so must
// be set before the dialog fills them.
const SensitivityCombo<ITWeC> kITWeCCombos[] = {
    {321, &ITWeC::m_sensIndex},
    {510, &ITWeC::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<ITWeC> kITWeCSensitivity{&ITWeC::m_sensList, kDecadeRange, kITWeCCombos};
// Ties cutoff box 1641 to type combo 1637. The last argument, 1, is the position of Moving Avg,
// the last type without a cutoff; Blackman at 2 and Hamming at 3 lie above it. If a type without a
// cutoff is inserted before Blackman, this number has to go up with it.
const ValidatedChoice<ITWeC> kITWeCFilter1{1637, &ITWeC::m_filter1Type, 1641, 1};
// The second stage has its own object, so the stages are judged apart. With type 0 in 1637 and
// type 3 in 1638, the cutoff that counts is the one in 1642, not 1641.
const ValidatedChoice<ITWeC> kITWeCFilter2{1638, &ITWeC::m_filter2Type, 1642, 1};
const SharedBlock<ITWeC, ValidatedChoice> kITWeCFilter1Block{kITWeCFilter1};
const SharedBlock<ITWeC, ValidatedChoice> kITWeCFilter2Block{kITWeCFilter2};
// Both stages have to be listed. Leaving one out would still compile, but its cutoff would lose
// the tie to the filter type.
const TechniqueBlock<ITWeC>* const kITWeCBlocks[] = {&kITWeCFilter1Block, &kITWeCFilter2Block};
// Box 1062 is exchanged in this dialog, yet no OpeningText block is listed as in kItKoC, so its
// label is whatever the template provides.
const TechniqueDescriptor<ITWeC> kITWeC{.dialogTemplate = ItDialogTemplate(kIddItWeC),
    .fields = kITWeCFields,
    .lists = kITWeCLists,
    .sensitivity = &kITWeCSensitivity,
    .blocks = kITWeCBlocks};

// ---- CITKuC ----
using ITKuC = ITKuCMembers;
using ITKuCField = plat::DialogField<ITKuC>;
// This is kITWeC without controls 521, 523, 510 and 522. The remaining limits are equal, so a
// change to the filter ranges normally concerns both tables.
const ITKuCField kITKuCFields[] = {
    ITKuCField::Real<&ITKuC::m_initE>(134, -10, 10),
    ITKuCField::Real<&ITKuC::m_quietTime>(139, 0, 100000),
    ITKuCField::Real<&ITKuC::m_runTime>(158, 0.001, 500000),
    ITKuCField::Real<&ITKuC::m_sampleInterval>(138, 1e-06, 50),
    ITKuCField::Check<&ITKuC::m_auxRecording>(1062),
    ITKuCField::Selection<&ITKuC::m_sensIndex>(321),
    ITKuCField::Selection<&ITKuC::m_scalesIndex>(377),
    ITKuCField::Selection<&ITKuC::m_filter1Type>(1637),
    ITKuCField::Selection<&ITKuC::m_filter2Type>(1638),
    ITKuCField::Integer<&ITKuC::m_filter1Points>(1639, 3, 49),
    ITKuCField::Integer<&ITKuC::m_filter2Points>(1640, 3, 49),
    ITKuCField::Real<&ITKuC::m_filter1Cutoff>(1641, 0.0001, 10000),
    ITKuCField::Real<&ITKuC::m_filter2Cutoff>(1642, 0.0001, 10000),
};
const ListFill<ITKuC> kITKuCLists[] = {
    {377, g_scalesDuringRunNames, &ITKuC::m_scalesIndex},
    {1637, kFilterTypeNames, &ITKuC::m_filter1Type},
    {1638, kFilterTypeNames, &ITKuC::m_filter2Type},
};
// With no second combo, m_sensList affects 321 alone here.
const SensitivityCombo<ITKuC> kITKuCCombos[] = {
    {321, &ITKuC::m_sensIndex},
};
const SensitivitySelector<ITKuC> kITKuCSensitivity{&ITKuC::m_sensList, kDecadeRange, kITKuCCombos};
// The final 1 must stay equal to the one in kITWeCFilter1, because both dialogs index the same
// kFilterTypeNames. The object itself is repeated since its type depends on the member struct.
const ValidatedChoice<ITKuC> kITKuCFilter1{1637, &ITKuC::m_filter1Type, 1641, 1};
const ValidatedChoice<ITKuC> kITKuCFilter2{1638, &ITKuC::m_filter2Type, 1642, 1};
const SharedBlock<ITKuC, ValidatedChoice> kITKuCFilter1Block{kITKuCFilter1};
const SharedBlock<ITKuC, ValidatedChoice> kITKuCFilter2Block{kITKuCFilter2};
const TechniqueBlock<ITKuC>* const kITKuCBlocks[] = {&kITKuCFilter1Block, &kITKuCFilter2Block};
const TechniqueDescriptor<ITKuC> kITKuC{.dialogTemplate = ItDialogTemplate(kIddItKuC),
    .fields = kITKuCFields,
    .lists = kITKuCLists,
    .sensitivity = &kITKuCSensitivity,
    .blocks = kITKuCBlocks};

// ---- CItYi ----
using ItYi = ItYiMembers;
using ItYiField = plat::DialogField<ItYi>;
// The initial potential may go from -3.275 to 3.275, where kItYa stops at 2. The time limits are
// the same as there, so an interval below 0.0025 is out of range in both.
const ItYiField kItYiFields[] = {
    ItYiField::Check<&ItYi::m_externalTrigger>(450),
    ItYiField::Real<&ItYi::m_initE>(134, -3.275, 3.275),
    ItYiField::Real<&ItYi::m_quietTime>(139, 0, 100000),
    ItYiField::Real<&ItYi::m_sampleInterval>(138, 0.0025, 100),
    ItYiField::Real<&ItYi::m_runTime>(158, 20, 10000000),
    ItYiField::Selection<&ItYi::m_sensIndex>(321),
    ItYiField::Selection<&ItYi::m_scalesIndex>(377),
};
const ListFill<ItYi> kItYiLists[] = {
    {377, g_scalesDuringRunNames, &ItYi::m_scalesIndex},
    {321, SensDecade3to12, &ItYi::m_sensIndex},
};
const TechniqueDescriptor<ItYi> kItYi{.dialogTemplate = ItDialogTemplate(kIddItYi),
    .fields = kItYiFields,
    .lists = kItYiLists};

// ---- CItYiB ----
using ItYiB = ItYiBMembers;
using ItYiBField = plat::DialogField<ItYiB>;
// Trigger box 450 is shared with kItYi, but the limits are not: potentials reach 10, the interval
// goes down to 2e-05 and the run time down to 0.001. A run time of 15 is in range here and too
// short for kItYi, which starts at 20.
const ItYiBField kItYiBFields[] = {
    ItYiBField::Real<&ItYiB::m_initE>(134, -10, 10),
    ItYiBField::Real<&ItYiB::m_quietTime>(139, 0, 100000),
    ItYiBField::Real<&ItYiB::m_runTime>(158, 0.001, 500000),
    ItYiBField::Real<&ItYiB::m_sampleInterval>(138, 2e-05, 50),
    ItYiBField::Check<&ItYiB::m_auxRecording>(1062),
    ItYiBField::Selection<&ItYiB::m_sensIndex>(321),
    ItYiBField::Selection<&ItYiB::m_scalesIndex>(377),
    ItYiBField::Check<&ItYiB::m_externalTrigger>(450),
};
const ListFill<ItYiB> kItYiBLists[] = {
    {377, g_scalesDuringRunNames, &ItYiB::m_scalesIndex},
    {321, SensDecade3to12, &ItYiB::m_sensIndex},
};
const TechniqueDescriptor<ItYiB> kItYiB{.dialogTemplate = ItDialogTemplate(kIddItYiB),
    .fields = kItYiBFields,
    .lists = kItYiBLists};

// ---- CItYo ----
using ItYo = ItYoMembers;
using ItYoField = plat::DialogField<ItYo>;
// Both potentials, m_e2 and m_initE, take the limits of kItYi. Keep the two rows in step when a
// limit changes, since each holds its own numbers.
const ItYoField kItYoFields[] = {
    ItYoField::Check<&ItYo::m_e2On>(521),
    ItYoField::Check<&ItYo::m_i2On>(523),
    ItYoField::Check<&ItYo::m_externalTrigger>(450),
    ItYoField::Real<&ItYo::m_e2>(522, -3.275, 3.275),
    ItYoField::Real<&ItYo::m_initE>(134, -3.275, 3.275),
    ItYoField::Real<&ItYo::m_quietTime>(139, 0, 100000),
    ItYoField::Real<&ItYo::m_sampleInterval>(138, 0.0025, 100),
    ItYoField::Real<&ItYo::m_runTime>(158, 20, 10000000),
    ItYoField::Selection<&ItYo::m_sensIndex>(321),
    ItYoField::Selection<&ItYo::m_sens2Index>(510),
    ItYoField::Selection<&ItYo::m_scalesIndex>(377),
};
const ListFill<ItYo> kItYoLists[] = {
    {377, g_scalesDuringRunNames, &ItYo::m_scalesIndex},
    {321, SensDecade3to12, &ItYo::m_sensIndex},
    {510, SensDecade3to12, &ItYo::m_sens2Index},
};
const TechniqueDescriptor<ItYo> kItYo{.dialogTemplate = ItDialogTemplate(kIddItYo),
    .fields = kItYoFields,
    .lists = kItYoLists};

// ---- CItYoB ----
using ItYoB = ItYoBMembers;
using ItYoBField = plat::DialogField<ItYoB>;
// Rows and limits are those of kItYiB with the four second-electrode controls set in before
// trigger box 450. The second potential may reach 10, unlike in kItYo.
const ItYoBField kItYoBFields[] = {
    ItYoBField::Real<&ItYoB::m_initE>(134, -10, 10),
    ItYoBField::Real<&ItYoB::m_quietTime>(139, 0, 100000),
    ItYoBField::Real<&ItYoB::m_runTime>(158, 0.001, 500000),
    ItYoBField::Real<&ItYoB::m_sampleInterval>(138, 2e-05, 50),
    ItYoBField::Check<&ItYoB::m_auxRecording>(1062),
    ItYoBField::Selection<&ItYoB::m_sensIndex>(321),
    ItYoBField::Selection<&ItYoB::m_scalesIndex>(377),
    ItYoBField::Check<&ItYoB::m_e2On>(521),
    ItYoBField::Check<&ItYoB::m_i2On>(523),
    ItYoBField::Selection<&ItYoB::m_sens2Index>(510),
    ItYoBField::Real<&ItYoB::m_e2>(522, -10, 10),
    ItYoBField::Check<&ItYoB::m_externalTrigger>(450),
};
// SensDecade3to12 serves both combos, and the same array is used by kItYi, kItYiB and kItYo. A
// sensitivity index therefore keeps its meaning across these four dialogs.
const ListFill<ItYoB> kItYoBLists[] = {
    {377, g_scalesDuringRunNames, &ItYoB::m_scalesIndex},
    {321, SensDecade3to12, &ItYoB::m_sensIndex},
    {510, SensDecade3to12, &ItYoB::m_sens2Index},
};
const TechniqueDescriptor<ItYoB> kItYoB{.dialogTemplate = ItDialogTemplate(kIddItYoB),
    .fields = kItYoBFields,
    .lists = kItYoBLists};
// ---- The eight-electrode block of the i-t family: no Scan boxes, combos in electrode order ----
template <class M, int K>
constexpr ElectrodeRow<M> ItElectrodeRow()
{
    // K picks both the control ids and the array elements, so a row cannot mix two electrodes. The
    // ids come from lookup arrays because potentials follow no sequence: the kItZe rows run 522,
    // 535, 532, 523, 536, 533, 529. The 0 and the nullptr fill the places of the missing Scan box
    // and its member. The On flag has an accessor here but no id; its box is bound by the field
    // rows.
    return {kElectrodePotentialIds[K],   kElectrodeSensitivityIds[K],    0,
            &At<M, &M::m_electrodeE, K>, &At<M, &M::m_electrodeSensIndex, K>, &At<M, &M::m_electrodeOn, K>,
            nullptr};
}

// Instantiated separately for each member struct that uses it. The rows cover indexes 0 to 6, so
// the struct needs seven elements in its electrode arrays. Together with the first electrode,
// which has its own members such as m_initE and m_sensIndex, they make up the eight.
template <class M>
constexpr ElectrodeRow<M> kItElectrodeRows[] = {ItElectrodeRow<M, 0>(), ItElectrodeRow<M, 1>(), ItElectrodeRow<M, 2>(),
                                                ItElectrodeRow<M, 3>(), ItElectrodeRow<M, 4>(), ItElectrodeRow<M, 5>(),
                                                ItElectrodeRow<M, 6>()};

// Builds the row for the controls that act on all electrodes together. The caller chooses the
// handler form; everything else is the same for the dialogs that use it.
template <class M>
constexpr ElectrodeGroupRow<M> ItGroupRow(GroupHandlerForm form)
{
    // The values are matched by position, so the compiler would accept 541 and 531 in the wrong
    // order; they must agree with the field rows of m_allE and m_allOn. At takes no index because
    // these members are single values, and 0 and nullptr again stand for the absent Scan controls.
    return {541,     531,  0, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<M, &M::m_allE>, &At<M, &M::m_allOn>,
            nullptr, &At<M, &M::m_allSensIndex>, form};
}

// ---- CItZe ----
using ItZe = ItZeMembers;
using ItZeField = plat::DialogField<ItZe>;
// The second template argument is the array index. Sensitivity combos are 510 plus the index, so
// index 4 is 514, but the On boxes jump: 521, then 524 to 528, then 530. An index must mean the
// same electrode here and in kElectrodePotentialIds, or exchange and block would work on different
// ones. Box 541 has the electrodes' own limits, -2 to 2, so a value valid there is valid for each
// of them; m_initE has a wider range.
const ItZeField kItZeFields[] = {
    ItZeField::Check<&ItZe::m_electrodeOn, 0>(521),
    ItZeField::Check<&ItZe::m_electrodeOn, 1>(524),
    ItZeField::Check<&ItZe::m_electrodeOn, 2>(525),
    ItZeField::Check<&ItZe::m_electrodeOn, 3>(526),
    ItZeField::Check<&ItZe::m_electrodeOn, 4>(527),
    ItZeField::Check<&ItZe::m_electrodeOn, 5>(528),
    ItZeField::Check<&ItZe::m_electrodeOn, 6>(530),
    ItZeField::Selection<&ItZe::m_scalesIndex>(377),
    ItZeField::Selection<&ItZe::m_sensIndex>(321),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 0>(510),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 1>(511),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 2>(512),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 3>(513),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 4>(514),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 5>(515),
    ItZeField::Selection<&ItZe::m_electrodeSensIndex, 6>(516),
    ItZeField::Real<&ItZe::m_electrodeE, 0>(522, -2, 2),
    ItZeField::Real<&ItZe::m_electrodeE, 1>(535, -2, 2),
    ItZeField::Real<&ItZe::m_electrodeE, 2>(532, -2, 2),
    ItZeField::Real<&ItZe::m_electrodeE, 3>(523, -2, 2),
    ItZeField::Real<&ItZe::m_electrodeE, 4>(536, -2, 2),
    ItZeField::Real<&ItZe::m_electrodeE, 5>(533, -2, 2),
    ItZeField::Real<&ItZe::m_electrodeE, 6>(529, -2, 2),
    ItZeField::Real<&ItZe::m_initE>(134, -3.276, 3.276),
    ItZeField::Real<&ItZe::m_quietTime>(139, 0, 100000),
    ItZeField::Real<&ItZe::m_sampleInterval>(138, 0.0002, 100),
    ItZeField::Real<&ItZe::m_runTime>(158, 10, 10000000),
    ItZeField::Check<&ItZe::m_e1On>(1012),
    ItZeField::Check<&ItZe::m_allOn>(531),
    ItZeField::Selection<&ItZe::m_allSensIndex>(517),
    ItZeField::Real<&ItZe::m_allE>(541, -2, 2),
};
// Electrode combos 510 to 517 have Selection rows but no entry here, because their ids go to the
// electrode block. This table supplies 377 and the first electrode's combo 321.
const ListFill<ItZe> kItZeLists[] = {
    {377, g_scalesDuringRunNames, &ItZe::m_scalesIndex},
    {321, SensDecade3to9, &ItZe::m_sensIndex},
};
// The handler form is the one thing that sets this row apart from the group row of kItZeA, which
// passes SaveFirst. Do not merge the two into a common object.
const ElectrodeGroupRow<ItZe> kItZeGroupRow = ItGroupRow<ItZe>(GroupHandlerForm::LoadOnly);
// The group row is passed by address and is optional; kItZu builds its block without one.
const ElectrodeBlock<ItZe> kItZeElectrodes{kItElectrodeRows<ItZe>, &kItZeGroupRow};
const SharedBlock<ItZe, ElectrodeBlock> kItZeElectrodeBlock{kItZeElectrodes};
const TechniqueBlock<ItZe>* const kItZeBlocks[] = {&kItZeElectrodeBlock};
const TechniqueDescriptor<ItZe> kItZe{.dialogTemplate = ItDialogTemplate(kIddItZe),
    .fields = kItZeFields,
    .lists = kItZeLists,
    .blocks = kItZeBlocks};

// ---- CItZeA ----
using ItZeA = ItZeAMembers;
using ItZeAField = plat::DialogField<ItZeA>;
// Control ids match kItZe, but all potentials, including 134 and 541, may reach 10. The interval
// starts at 1e-06 and the run time at 0.002, against 0.0002 and 10 there. A single Radio row with
// id 201 stands for the whole scan mode choice, so the alternatives have no rows of their own.
const ItZeAField kItZeAFields[] = {
    ItZeAField::Check<&ItZeA::m_electrodeOn, 0>(521),
    ItZeAField::Check<&ItZeA::m_electrodeOn, 1>(524),
    ItZeAField::Check<&ItZeA::m_electrodeOn, 2>(525),
    ItZeAField::Check<&ItZeA::m_electrodeOn, 3>(526),
    ItZeAField::Check<&ItZeA::m_electrodeOn, 4>(527),
    ItZeAField::Check<&ItZeA::m_electrodeOn, 5>(528),
    ItZeAField::Check<&ItZeA::m_electrodeOn, 6>(530),
    ItZeAField::Selection<&ItZeA::m_scalesIndex>(377),
    ItZeAField::Selection<&ItZeA::m_sensIndex>(321),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 0>(510),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 1>(511),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 2>(512),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 3>(513),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 4>(514),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 5>(515),
    ItZeAField::Selection<&ItZeA::m_electrodeSensIndex, 6>(516),
    ItZeAField::Real<&ItZeA::m_electrodeE, 0>(522, -10, 10),
    ItZeAField::Real<&ItZeA::m_electrodeE, 1>(535, -10, 10),
    ItZeAField::Real<&ItZeA::m_electrodeE, 2>(532, -10, 10),
    ItZeAField::Real<&ItZeA::m_electrodeE, 3>(523, -10, 10),
    ItZeAField::Real<&ItZeA::m_electrodeE, 4>(536, -10, 10),
    ItZeAField::Real<&ItZeA::m_electrodeE, 5>(533, -10, 10),
    ItZeAField::Real<&ItZeA::m_electrodeE, 6>(529, -10, 10),
    ItZeAField::Real<&ItZeA::m_initE>(134, -10, 10),
    ItZeAField::Real<&ItZeA::m_quietTime>(139, 0, 100000),
    ItZeAField::Real<&ItZeA::m_sampleInterval>(138, 1e-06, 100),
    ItZeAField::Real<&ItZeA::m_runTime>(158, 0.002, 10000000),
    ItZeAField::Check<&ItZeA::m_e1On>(1012),
    ItZeAField::Radio<&ItZeA::m_scanMode>(201),
    ItZeAField::Check<&ItZeA::m_independentCell>(1449),
    ItZeAField::Check<&ItZeA::m_allOn>(531),
    ItZeAField::Selection<&ItZeA::m_allSensIndex>(517),
    ItZeAField::Real<&ItZeA::m_allE>(541, -10, 10),
};
const ListFill<ItZeA> kItZeALists[] = {
    {377, g_scalesDuringRunNames, &ItZeA::m_scalesIndex},
    {321, SensDecade3to9, &ItZeA::m_sensIndex},
};
// Passes SaveFirst where kItZe passes LoadOnly, although both use the same electrode rows and ids.
const ElectrodeGroupRow<ItZeA> kItZeAGroupRow = ItGroupRow<ItZeA>(GroupHandlerForm::SaveFirst);
const ElectrodeBlock<ItZeA> kItZeAElectrodes{kItElectrodeRows<ItZeA>, &kItZeAGroupRow};
const SharedBlock<ItZeA, ElectrodeBlock> kItZeAElectrodeBlock{kItZeAElectrodes};
const TechniqueBlock<ItZeA>* const kItZeABlocks[] = {&kItZeAElectrodeBlock};
const TechniqueDescriptor<ItZeA> kItZeA{.dialogTemplate = ItDialogTemplate(kIddItZeA),
    .fields = kItZeAFields,
    .lists = kItZeALists,
    .blocks = kItZeABlocks};

// ---- CItZu: the four-channel block, no handler and no second load ----
using ItZu = ItZuMembers;
using ItZuField = plat::DialogField<ItZu>;
// The On boxes cover indexes 0 to 6, while potentials and sensitivities stop at 2. The coupling
// and gain boxes count from 0 to 3 and have consecutive ids, 1701 and 1697 plus the index, so
// index 2 gives 1703 and 1699. Their index 3 has no potential or sensitivity element beside it.
const ItZuField kItZuFields[] = {
    ItZuField::Check<&ItZu::m_electrodeOn, 0>(521),
    ItZuField::Check<&ItZu::m_electrodeOn, 1>(524),
    ItZuField::Check<&ItZu::m_electrodeOn, 2>(525),
    ItZuField::Check<&ItZu::m_electrodeOn, 3>(526),
    ItZuField::Check<&ItZu::m_electrodeOn, 4>(527),
    ItZuField::Check<&ItZu::m_electrodeOn, 5>(528),
    ItZuField::Check<&ItZu::m_electrodeOn, 6>(530),
    ItZuField::Selection<&ItZu::m_scalesIndex>(377),
    ItZuField::Selection<&ItZu::m_sensIndex>(321),
    ItZuField::Selection<&ItZu::m_electrodeSensIndex, 0>(510),
    ItZuField::Selection<&ItZu::m_electrodeSensIndex, 1>(511),
    ItZuField::Selection<&ItZu::m_electrodeSensIndex, 2>(512),
    ItZuField::Real<&ItZu::m_electrodeE, 0>(522, -10, 10),
    ItZuField::Real<&ItZu::m_electrodeE, 1>(535, -10, 10),
    ItZuField::Real<&ItZu::m_electrodeE, 2>(532, -10, 10),
    ItZuField::Real<&ItZu::m_initE>(134, -10, 10),
    ItZuField::Real<&ItZu::m_quietTime>(139, 0, 100000),
    ItZuField::Real<&ItZu::m_sampleInterval>(138, 1e-06, 100),
    ItZuField::Real<&ItZu::m_runTime>(158, 0.002, 10000000),
    ItZuField::Check<&ItZu::m_e1On>(1012),
    ItZuField::Radio<&ItZu::m_scanMode>(201),
    ItZuField::Check<&ItZu::m_independentCell>(1449),
    ItZuField::Check<&ItZu::m_acCoupling, 0>(1701),
    ItZuField::Check<&ItZu::m_gain10, 0>(1697),
    ItZuField::Check<&ItZu::m_acCoupling, 1>(1702),
    ItZuField::Check<&ItZu::m_gain10, 1>(1698),
    ItZuField::Check<&ItZu::m_acCoupling, 2>(1703),
    ItZuField::Check<&ItZu::m_gain10, 2>(1699),
    ItZuField::Check<&ItZu::m_acCoupling, 3>(1704),
    ItZuField::Check<&ItZu::m_gain10, 3>(1700),
};
const ListFill<ItZu> kItZuLists[] = {
    {377, g_scalesDuringRunNames, &ItZu::m_scalesIndex},
    {321, SensDecade3to9, &ItZu::m_sensIndex},
};
// Uses the common row helper for indexes 0 to 2. kItElectrodeRows<ItZu> would also create rows 3
// to 6, for which this dialog exchanges no potential or sensitivity.
const ElectrodeRow<ItZu> kItZuRows[] = {ItElectrodeRow<ItZu, 0>(), ItElectrodeRow<ItZu, 1>(),
                                        ItElectrodeRow<ItZu, 2>()};
// No group row is given, in line with the field table, which has no rows for 531, 541 and 517.
const ElectrodeBlock<ItZu> kItZuElectrodes{kItZuRows};
const SharedBlock<ItZu, ElectrodeBlock> kItZuElectrodeBlock{kItZuElectrodes};
const TechniqueBlock<ItZu>* const kItZuBlocks[] = {&kItZuElectrodeBlock};
const TechniqueDescriptor<ItZu> kItZu{.dialogTemplate = ItDialogTemplate(kIddItZu),
    .fields = kItZuFields,
    .lists = kItZuLists,
    .blocks = kItZuBlocks};

// ---- CItWa: the channel block; combo 321 carries its entries in the template ----
using ItWa = ItWaMembers;
using ItWaField = plat::DialogField<ItWa>;
// The channel boxes have consecutive ids, 1744 plus the index, so index 5 is 1749. The times are
// coarse: an interval of at least 0.2 and a run time of at least 1, which gives five intervals
// when both are at their minimum. There is no quiet time and no scale combo.
const ItWaField kItWaFields[] = {
    ItWaField::Real<&ItWa::m_initE>(134, -5, 5),
    ItWaField::Real<&ItWa::m_runTime>(158, 1, 10000000),
    ItWaField::Real<&ItWa::m_sampleInterval>(138, 0.2, 50),
    ItWaField::Selection<&ItWa::m_sensIndex>(321),
    ItWaField::Check<&ItWa::m_channelOn, 0>(1744),
    ItWaField::Check<&ItWa::m_channelOn, 1>(1745),
    ItWaField::Check<&ItWa::m_channelOn, 2>(1746),
    ItWaField::Check<&ItWa::m_channelOn, 3>(1747),
    ItWaField::Check<&ItWa::m_channelOn, 4>(1748),
    ItWaField::Check<&ItWa::m_channelOn, 5>(1749),
    ItWaField::Check<&ItWa::m_channelOn, 6>(1750),
    ItWaField::Check<&ItWa::m_channelOn, 7>(1751),
    ItWaField::Check<&ItWa::m_allChannels>(1752),
};
// The group gets the id of the first box and the array member, so the boxes must stay consecutive
// and in array order. m_currentChannel has no field row and is reached through this block.
const ChannelGroup<ItWa> kItWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &ItWa::m_channelOn,
    &ItWa::m_allChannels, &ItWa::m_currentChannel, ChannelRuns::Ignored};
const SharedBlock<ItWa, ChannelGroup> kItWaChannelBlock{kItWaChannels};
const TechniqueBlock<ItWa>* const kItWaBlocks[] = {&kItWaChannelBlock};
// The lists member is left out, since the one combo brings its entries along in the template. The
// order of those entries therefore decides what m_sensIndex means.
const TechniqueDescriptor<ItWa> kItWa{.dialogTemplate = ItDialogTemplate(kIddItWa),
    .fields = kItWaFields,
    .blocks = kItWaBlocks};

}  // namespace

// TechniqueDialog without arguments names the base instantiation of the class. A descriptor is
// typed by its member struct, so one made for a different struct is refused by the compiler. It
// has static storage and outlives the dialogs built from it.
CItZi::CItZi() : TechniqueDialog(kItZi) {}
CItZiA::CItZiA() : TechniqueDialog(kItZiA) {}
CItZo::CItZo() : TechniqueDialog(kItZo) {}
CItYu::CItYu() : TechniqueDialog(kItYu) {}
CItKa::CItKa() : TechniqueDialog(kItKa) {}
CItKaA::CItKaA() : TechniqueDialog(kItKaA) {}
CItKaB::CItKaB() : TechniqueDialog(kItKaB) {}
CItKi::CItKi() : TechniqueDialog(kItKi) {}
CItKiA::CItKiA() : TechniqueDialog(kItKiA) {}
CItKiB::CItKiB() : TechniqueDialog(kItKiB) {}
// This dialog, like CItKoC, CITWeC and CITKuC, depends on m_sensList for its sensitivity entries,
// so a caller has to settle that member as well as the index.
CItKiC::CItKiC() : TechniqueDialog(kItKiC) {}
CItKo::CItKo() : TechniqueDialog(kItKo) {}
CItKoA::CItKoA() : TechniqueDialog(kItKoA) {}
CItKoB::CItKoB() : TechniqueDialog(kItKoB) {}
CItKoC::CItKoC() : TechniqueDialog(kItKoC) {}
CItYa::CItYa() : TechniqueDialog(kItYa) {}
CItYe::CItYe() : TechniqueDialog(kItYe) {}
CITWeC::CITWeC() : TechniqueDialog(kITWeC) {}
CITKuC::CITKuC() : TechniqueDialog(kITKuC) {}
CItYi::CItYi() : TechniqueDialog(kItYi) {}
CItYiB::CItYiB() : TechniqueDialog(kItYiB) {}
CItYo::CItYo() : TechniqueDialog(kItYo) {}
CItYoB::CItYoB() : TechniqueDialog(kItYoB) {}
CItZe::CItZe() : TechniqueDialog(kItZe) {}
CItZeA::CItZeA() : TechniqueDialog(kItZeA) {}
CItZu::CItZu() : TechniqueDialog(kItZu) {}
CItWa::CItWa() : TechniqueDialog(kItWa) {}
