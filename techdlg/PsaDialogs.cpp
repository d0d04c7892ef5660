/*
 * Defines the eight stripping analysis dialogs as data: per dialog a table of numeric fields, a
 * descriptor that joins the table to a template, and a constructor that passes the descriptor to
 * the dialog engine. The tables differ in which fields they have and in their bounds, which is
 * where the instrument series differ. They need no combo lists, radio groups or blocks, so the
 * descriptors leave those parts at their defaults. The control ids keep one meaning throughout,
 * for example 456 for the deposition potential and 458 for the stripping current.
 */
#include "techdlg/PsaDialogs.h"

#include "res/PsaDialogTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CPsaZi ----
using PsaZi = PsaZiMembers;
using PsaZiField = plat::DialogField<PsaZi>;
// The sample interval starts at 0 in the member struct, below the lower bound of 0.002, so it has
// to be set by the caller or typed in before the fields can pass.
const PsaZiField kPsaZiFields[] = {
    PsaZiField::Real<&PsaZi::m_strippingCurrent>(458, 0, 2),
    PsaZiField::Real<&PsaZi::m_depositionE>(456, -10, 10),
    PsaZiField::Real<&PsaZi::m_depositionTime>(457, 0, 100000),
    PsaZiField::Real<&PsaZi::m_finalE>(135, -10, 10),
    PsaZiField::Real<&PsaZi::m_quietTime>(139, 0, 100000),
    PsaZiField::Real<&PsaZi::m_sampleInterval>(138, 0.002, 1),
};
const TechniqueDescriptor<PsaZi> kPsaZi{.dialogTemplate = PsaDialogTemplate(kIddPsaZi), .fields = kPsaZiFields};

// ---- CPsaKi ----
using PsaKi = PsaKiMembers;
using PsaKiField = plat::DialogField<PsaKi>;
// This dialog has no sample interval, so its struct has no such member either; the other rows
// carry the bounds of kPsaZiFields.
const PsaKiField kPsaKiFields[] = {
    PsaKiField::Real<&PsaKi::m_strippingCurrent>(458, 0, 2),
    PsaKiField::Real<&PsaKi::m_depositionE>(456, -10, 10),
    PsaKiField::Real<&PsaKi::m_depositionTime>(457, 0, 100000),
    PsaKiField::Real<&PsaKi::m_finalE>(135, -10, 10),
    PsaKiField::Real<&PsaKi::m_quietTime>(139, 0, 100000),
};
const TechniqueDescriptor<PsaKi> kPsaKi{.dialogTemplate = PsaDialogTemplate(kIddPsaKi), .fields = kPsaKiFields};

// ---- CPsaKiB ----
using PsaKiB = PsaKiBMembers;
using PsaKiBField = plat::DialogField<PsaKiB>;
// The stripping current is exchanged last here. The sample interval runs from 0.0001 to 50, far
// wider than the 0.002 to 1 of kPsaZiFields.
const PsaKiBField kPsaKiBFields[] = {
    PsaKiBField::Real<&PsaKiB::m_depositionE>(456, -10, 10),
    PsaKiBField::Real<&PsaKiB::m_depositionTime>(457, 0, 100000),
    PsaKiBField::Real<&PsaKiB::m_finalE>(135, -10, 10),
    PsaKiBField::Real<&PsaKiB::m_quietTime>(139, 0, 100000),
    PsaKiBField::Real<&PsaKiB::m_sampleInterval>(138, 0.0001, 50),
    PsaKiBField::Real<&PsaKiB::m_strippingCurrent>(458, 0, 2),
};
const TechniqueDescriptor<PsaKiB> kPsaKiB{.dialogTemplate = PsaDialogTemplate(kIddPsaKiB), .fields = kPsaKiBFields};

// ---- CPsaKo ----
using PsaKo = PsaKoMembers;
using PsaKoField = plat::DialogField<PsaKo>;
// The shortest of the tables: neither a stripping current nor a sample interval can be entered in
// this dialog.
const PsaKoField kPsaKoFields[] = {
    PsaKoField::Real<&PsaKo::m_depositionE>(456, -10, 10),
    PsaKoField::Real<&PsaKo::m_depositionTime>(457, 0, 100000),
    PsaKoField::Real<&PsaKo::m_finalE>(135, -10, 10),
    PsaKoField::Real<&PsaKo::m_quietTime>(139, 0, 100000),
};
const TechniqueDescriptor<PsaKo> kPsaKo{.dialogTemplate = PsaDialogTemplate(kIddPsaKo), .fields = kPsaKoFields};

// ---- CPsaKu ----
using PsaKu = PsaKuMembers;
using PsaKuField = plat::DialogField<PsaKu>;
// Both potentials are held to 2 either way; a stored value of 5, which kPsaKoFields would admit,
// falls outside the range here.
const PsaKuField kPsaKuFields[] = {
    PsaKuField::Real<&PsaKu::m_depositionE>(456, -2, 2),
    PsaKuField::Real<&PsaKu::m_depositionTime>(457, 0, 100000),
    PsaKuField::Real<&PsaKu::m_finalE>(135, -2, 2),
    PsaKuField::Real<&PsaKu::m_quietTime>(139, 0, 100000),
    PsaKuField::Real<&PsaKu::m_sampleInterval>(138, 0.002, 0.1),
};
const TechniqueDescriptor<PsaKu> kPsaKu{.dialogTemplate = PsaDialogTemplate(kIddPsaKu), .fields = kPsaKuFields};

// ---- CPsaZa ----
using PsaZa = PsaZaMembers;
using PsaZaField = plat::DialogField<PsaZa>;
// The limit is 3.275, not the 3.276 that the scanning-probe dialogs of the Za series use, so one
// shared constant would change the range of one side.
const PsaZaField kPsaZaFields[] = {
    PsaZaField::Real<&PsaZa::m_depositionE>(456, -3.275, 3.275),
    PsaZaField::Real<&PsaZa::m_depositionTime>(457, 0, 100000),
    PsaZaField::Real<&PsaZa::m_finalE>(135, -3.275, 3.275),
    PsaZaField::Real<&PsaZa::m_quietTime>(139, 0, 100000),
    PsaZaField::Real<&PsaZa::m_sampleInterval>(138, 0.002, 0.1),
};
const TechniqueDescriptor<PsaZa> kPsaZa{.dialogTemplate = PsaDialogTemplate(kIddPsaZa), .fields = kPsaZaFields};

// ---- CPsaZaA ----
using PsaZaA = PsaZaAMembers;
using PsaZaAField = plat::DialogField<PsaZaA>;
// Repeats the rows of kPsaZaFields and adds the stripping current, whose upper bound of 0.003 is
// far below the 2 of the Zi and Ki tables.
const PsaZaAField kPsaZaAFields[] = {
    PsaZaAField::Real<&PsaZaA::m_depositionE>(456, -3.275, 3.275),
    PsaZaAField::Real<&PsaZaA::m_depositionTime>(457, 0, 100000),
    PsaZaAField::Real<&PsaZaA::m_finalE>(135, -3.275, 3.275),
    PsaZaAField::Real<&PsaZaA::m_quietTime>(139, 0, 100000),
    PsaZaAField::Real<&PsaZaA::m_sampleInterval>(138, 0.002, 0.1),
    PsaZaAField::Real<&PsaZaA::m_strippingCurrent>(458, 0, 0.003),
};
const TechniqueDescriptor<PsaZaA> kPsaZaA{.dialogTemplate = PsaDialogTemplate(kIddPsaZaA), .fields = kPsaZaAFields};

// ---- CPsaZaB ----
using PsaZaB = PsaZaBMembers;
using PsaZaBField = plat::DialogField<PsaZaB>;
// The potentials go back to 10 either way, unlike the two Za tables above, and the stripping
// current may reach 0.01.
const PsaZaBField kPsaZaBFields[] = {
    PsaZaBField::Real<&PsaZaB::m_strippingCurrent>(458, 0, 0.01),
    PsaZaBField::Real<&PsaZaB::m_depositionE>(456, -10, 10),
    PsaZaBField::Real<&PsaZaB::m_depositionTime>(457, 0, 100000),
    PsaZaBField::Real<&PsaZaB::m_finalE>(135, -10, 10),
    PsaZaBField::Real<&PsaZaB::m_quietTime>(139, 0, 100000),
    PsaZaBField::Real<&PsaZaB::m_sampleInterval>(138, 0.0001, 50),
};
const TechniqueDescriptor<PsaZaB> kPsaZaB{.dialogTemplate = PsaDialogTemplate(kIddPsaZaB), .fields = kPsaZaBFields};

}  // namespace

// Each dialog has its own member struct, so handing a constructor another dialog's descriptor does
// not compile, even where two structs hold the same fields.
CPsaZi::CPsaZi() : TechniqueDialog(kPsaZi) {}
CPsaKi::CPsaKi() : TechniqueDialog(kPsaKi) {}
CPsaKiB::CPsaKiB() : TechniqueDialog(kPsaKiB) {}
CPsaKo::CPsaKo() : TechniqueDialog(kPsaKo) {}
CPsaKu::CPsaKu() : TechniqueDialog(kPsaKu) {}
CPsaZa::CPsaZa() : TechniqueDialog(kPsaZa) {}
CPsaZaA::CPsaZaA() : TechniqueDialog(kPsaZaA) {}
CPsaZaB::CPsaZaB() : TechniqueDialog(kPsaZaB) {}
