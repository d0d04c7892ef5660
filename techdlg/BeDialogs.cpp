/*
 * Describes the bulk electrolysis dialogs as constant tables and hands each one to the shared
 * TechniqueDialog base. For a dialog, a field table binds controls to members with their limits, a
 * list, selector or block deals with the sensitivity combo 321 where there is one, and a
 * descriptor gathers these beside the dialog template. The constructors at the end only pass the
 * descriptor on, so a new limit or control is a change of table. The parts refer to one another by
 * name, so each must be defined before the descriptor that uses it.
 */
#include "techdlg/BeDialogs.h"

#include "res/BeDialogTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/SensitivityLists.h"
#include "techdlg/StoredSelection.h"

namespace {

// ---- CBeZi ----
using BeZi = BeZiMembers;
using BeZiField = plat::DialogField<BeZi>;
// A Real row ties a float member to an edit control and gives its lowest and highest value. The
// limits live here alone: the record itself can hold any float.
const BeZiField kBeZiFields[] = {
    BeZiField::Real<&BeZi::m_preelectrolysisE>(503, -10, 10),
    BeZiField::Real<&BeZi::m_preelectrolysisTime>(504, 0, 100000),
    BeZiField::Real<&BeZi::m_electrolysisE>(134, -10, 10),
    BeZiField::Real<&BeZi::m_endCurrentRatio>(477, 0, 100),
    BeZiField::Real<&BeZi::m_dataStorageInterval>(138, 0.01, 100),
};
// Lists, sensitivity and blocks are left at their defaults because the record has no sensitivity
// member. Where they are given, C++ requires the designators in the order in which
// TechniqueDescriptor declares its members.
const TechniqueDescriptor<BeZi> kBeZi{.dialogTemplate = BeDialogTemplate(kIddBeZi), .fields = kBeZiFields};

// ---- CBeZiA ----
using BeZiA = BeZiAMembers;
using BeZiAField = plat::DialogField<BeZiA>;
const BeZiAField kBeZiAFields[] = {
    BeZiAField::Real<&BeZiA::m_preelectrolysisE>(503, -10, 10),
    BeZiAField::Real<&BeZiA::m_preelectrolysisTime>(504, 0, 100000),
    BeZiAField::Real<&BeZiA::m_electrolysisE>(134, -10, 10),
    BeZiAField::Real<&BeZiA::m_endCurrentRatio>(477, 0, 100),
    BeZiAField::Real<&BeZiA::m_dataStorageInterval>(138, 0.01, 100),
    BeZiAField::Selection<&BeZiA::m_sensIndex>(321),
    BeZiAField::Check<&BeZiA::m_autoSens>(523),
};
// The member holds a position, not a sensitivity, so it has a meaning only together with this
// list. Reordering the names would change what an index kept by the opener selects.
const ListFill<BeZiA> kBeZiALists[] = {{321, SensLadder2e1to12, &BeZiA::m_sensIndex}};
const TechniqueDescriptor<BeZiA> kBeZiA{.dialogTemplate = BeDialogTemplate(kIddBeZiA),
    .fields = kBeZiAFields,
    .lists = kBeZiALists};

// ---- CBeKaA ----
using BeKaA = BeKaAMembers;
using BeKaAField = plat::DialogField<BeKaA>;
// Same controls and limits as CBeZiA; the template and the list for combo 321 are what differ.
const BeKaAField kBeKaAFields[] = {
    BeKaAField::Real<&BeKaA::m_preelectrolysisE>(503, -10, 10),
    BeKaAField::Real<&BeKaA::m_preelectrolysisTime>(504, 0, 100000),
    BeKaAField::Real<&BeKaA::m_electrolysisE>(134, -10, 10),
    BeKaAField::Real<&BeKaA::m_endCurrentRatio>(477, 0, 100),
    BeKaAField::Real<&BeKaA::m_dataStorageInterval>(138, 0.01, 100),
    BeKaAField::Selection<&BeKaA::m_sensIndex>(321),
    BeKaAField::Check<&BeKaA::m_autoSens>(523),
};
// Not the list of CBeZiA, so an index must not be carried from one record to the other.
const ListFill<BeKaA> kBeKaALists[] = {{321, SensLadder1to12, &BeKaA::m_sensIndex}};
const TechniqueDescriptor<BeKaA> kBeKaA{.dialogTemplate = BeDialogTemplate(kIddBeKaA),
    .fields = kBeKaAFields,
    .lists = kBeKaALists};

// ---- CBeKi ----
using BeKi = BeKiMembers;
using BeKiField = plat::DialogField<BeKi>;
// Same rows as for CBeZi, yet the tables cannot be shared: the rows are built on pointers to
// members of BeKi, which is a type of its own even though its layout matches.
const BeKiField kBeKiFields[] = {
    BeKiField::Real<&BeKi::m_preelectrolysisE>(503, -10, 10),
    BeKiField::Real<&BeKi::m_preelectrolysisTime>(504, 0, 100000),
    BeKiField::Real<&BeKi::m_electrolysisE>(134, -10, 10),
    BeKiField::Real<&BeKi::m_endCurrentRatio>(477, 0, 100),
    BeKiField::Real<&BeKi::m_dataStorageInterval>(138, 0.01, 100),
};
const TechniqueDescriptor<BeKi> kBeKi{.dialogTemplate = BeDialogTemplate(kIddBeKi), .fields = kBeKiFields};

// ---- CBeKiC ----
using BeKiC = BeKiCMembers;
using BeKiCField = plat::DialogField<BeKiC>;
// The run time reaches 100000000. A float near that limit moves in steps of 8, so single units are
// lost there, though the limit itself is held exactly.
const BeKiCField kBeKiCFields[] = {
    BeKiCField::Real<&BeKiC::m_preelectrolysisE>(503, -10, 10),
    BeKiCField::Real<&BeKiC::m_preelectrolysisTime>(504, 0, 100000),
    BeKiCField::Real<&BeKiC::m_electrolysisE>(134, -10, 10),
    BeKiCField::Real<&BeKiC::m_endCurrentRatio>(477, 0, 100),
    BeKiCField::Real<&BeKiC::m_dataStorageInterval>(138, 0.01, 100),
    BeKiCField::Selection<&BeKiC::m_sensIndex>(321),
    BeKiCField::Check<&BeKiC::m_autoSens>(523),
    BeKiCField::Real<&BeKiC::m_runTime>(1681, 10, 100000000),
};
// Tells the selector which combo receives its strings; the index still travels through the
// Selection row above.
const SensitivityCombo<BeKiC> kBeKiCCombos[] = {{321, &BeKiC::m_sensIndex}};
// m_sensList has no field row, so the dialog does not edit it. An opener that wants a list other
// than the record's starting value 1 sets it before the dialog opens.
const SensitivitySelector<BeKiC> kBeKiCSensitivity{&BeKiC::m_sensList, kDecadeRange, kBeKiCCombos};
const TechniqueDescriptor<BeKiC> kBeKiC{.dialogTemplate = BeDialogTemplate(kIddBeKiC),
    .fields = kBeKiCFields,
    .sensitivity = &kBeKiCSensitivity};

// ---- CBeKu ----
using BeKu = BeKuMembers;
using BeKuField = plat::DialogField<BeKu>;
// No Selection row for combo 321 here: the stored choice below names that control and m_sensIndex
// instead. Adding a row as well would bind both twice.
const BeKuField kBeKuFields[] = {
    BeKuField::Real<&BeKu::m_preelectrolysisE>(503, -2, 2),
    BeKuField::Real<&BeKu::m_preelectrolysisTime>(504, 0, 100000),
    BeKuField::Real<&BeKu::m_electrolysisE>(134, -2, 2),
    BeKuField::Real<&BeKu::m_endCurrentRatio>(477, 0, 100),
    BeKuField::Real<&BeKu::m_dataStorageInterval>(138, 0.1, 100),
};
const ListFill<BeKu> kBeKuLists[] = {{321, SensLadder3to5e11, &BeKu::m_sensIndex}};
const StoredSelection<BeKu> kBeKuChoice{321, &BeKu::m_sensIndex};
// Wraps the choice as a TechniqueBlock, the interface the block array points to. Choice, wrapper
// and array are namespace constants, so the stored addresses stay valid.
const SharedBlock<BeKu, StoredSelection> kBeKuChoiceBlock{kBeKuChoice};
const TechniqueBlock<BeKu>* const kBeKuBlocks[] = {&kBeKuChoiceBlock};
const TechniqueDescriptor<BeKu> kBeKu{.dialogTemplate = BeDialogTemplate(kIddBeKu),
    .fields = kBeKuFields,
    .lists = kBeKuLists,
    .blocks = kBeKuBlocks};

// ---- CBeZa ----
using BeZa = BeZaMembers;
using BeZaField = plat::DialogField<BeZa>;
// The two potentials have different limits: 3.2 is accepted by the electrolysis row but lies
// outside the preelectrolysis row.
const BeZaField kBeZaFields[] = {
    BeZaField::Real<&BeZa::m_preelectrolysisE>(503, -3, 3),
    BeZaField::Real<&BeZa::m_preelectrolysisTime>(504, 0, 100000),
    BeZaField::Real<&BeZa::m_electrolysisE>(134, -3.275, 3.275),
    BeZaField::Real<&BeZa::m_endCurrentRatio>(477, 0, 100),
    BeZaField::Real<&BeZa::m_dataStorageInterval>(138, 0.1, 100),
};
const ListFill<BeZa> kBeZaLists[] = {{321, SensDecade3to12, &BeZa::m_sensIndex}};
const StoredSelection<BeZa> kBeZaChoice{321, &BeZa::m_sensIndex};
const SharedBlock<BeZa, StoredSelection> kBeZaChoiceBlock{kBeZaChoice};
const TechniqueBlock<BeZa>* const kBeZaBlocks[] = {&kBeZaChoiceBlock};
const TechniqueDescriptor<BeZa> kBeZa{.dialogTemplate = BeDialogTemplate(kIddBeZa),
    .fields = kBeZaFields,
    .lists = kBeZaLists,
    .blocks = kBeZaBlocks};

// ---- CBeZaB ----
using BeZaB = BeZaBMembers;
using BeZaBField = plat::DialogField<BeZaB>;
const BeZaBField kBeZaBFields[] = {
    BeZaBField::Real<&BeZaB::m_preelectrolysisE>(503, -10, 10),
    BeZaBField::Real<&BeZaB::m_preelectrolysisTime>(504, 0, 100000),
    BeZaBField::Real<&BeZaB::m_electrolysisE>(134, -10, 10),
    BeZaBField::Real<&BeZaB::m_endCurrentRatio>(477, 0, 100),
    BeZaBField::Real<&BeZaB::m_dataStorageInterval>(138, 0.1, 100),
    BeZaBField::Selection<&BeZaB::m_sensIndex>(321),
};
// Same list as CBeZa, but the index moves through a Selection row, so no block is needed.
const ListFill<BeZaB> kBeZaBLists[] = {{321, SensDecade3to12, &BeZaB::m_sensIndex}};
const TechniqueDescriptor<BeZaB> kBeZaB{.dialogTemplate = BeDialogTemplate(kIddBeZaB),
    .fields = kBeZaBFields,
    .lists = kBeZaBLists};

}  // namespace

// TechniqueDialog names the base with its record type already fixed. A descriptor built for
// another record has another type, even where the two records look alike, as BeZi and BeKi do.
CBeZi::CBeZi() : TechniqueDialog(kBeZi) {}
CBeZiA::CBeZiA() : TechniqueDialog(kBeZiA) {}
CBeKaA::CBeKaA() : TechniqueDialog(kBeKaA) {}
CBeKi::CBeKi() : TechniqueDialog(kBeKi) {}
CBeKiC::CBeKiC() : TechniqueDialog(kBeKiC) {}
CBeKu::CBeKu() : TechniqueDialog(kBeKu) {}
CBeZa::CBeZa() : TechniqueDialog(kBeZa) {}
CBeZaB::CBeZaB() : TechniqueDialog(kBeZaB) {}
