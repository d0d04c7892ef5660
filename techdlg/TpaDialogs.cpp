#include "techdlg/TpaDialogs.h"

#include "res/TpaDialogTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CTpaKiC ----
using TpaKiC = TpaKiCMembers;
using TpaKiCField = plat::DialogField<TpaKiC>;
const TpaKiCField kTpaKiCFields[] = {
    TpaKiCField::Check<&TpaKiC::m_openCircuit>(450),
    TpaKiCField::Integer<&TpaKiC::m_cycles>(128, 10, 100000),
    TpaKiCField::Real<&TpaKiC::m_potential1>(531, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_potential2>(522, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_potential3>(535, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_finalE>(135, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_initE>(134, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_incrE>(153, 0, 0.02),
    TpaKiCField::Real<&TpaKiC::m_quietTime>(139, 0, 100000),
    TpaKiCField::Real<&TpaKiC::m_duration1>(524, 0, 32),
    TpaKiCField::Real<&TpaKiC::m_duration2>(525, 0, 32),
    TpaKiCField::Real<&TpaKiC::m_duration3>(526, 0.01, 32),
    TpaKiCField::Selection<&TpaKiC::m_sensIndex>(321),
    TpaKiCField::Selection<&TpaKiC::m_scalesIndex>(377),
};
const ListFill<TpaKiC> kTpaKiCLists[] = {
    {377, g_scalesDuringRunNames, &TpaKiC::m_scalesIndex},
};
const Toggle<TpaKiC> kTpaKiCToggles[] = {
    {450, &TpaKiC::m_openCircuit, 531},
};
const SensitivityCombo<TpaKiC> kTpaKiCCombos[] = {
    {321, &TpaKiC::m_sensIndex},
};
const SensitivitySelector<TpaKiC> kTpaKiCSensitivity{&TpaKiC::m_sensList, kDecadeRange, kTpaKiCCombos};
const TechniqueDescriptor<TpaKiC> kTpaKiC{.dialogTemplate = TpaDialogTemplate(kIddTpaKiC),
    .fields = kTpaKiCFields,
    .lists = kTpaKiCLists,
    .toggles = kTpaKiCToggles,
    .sensitivity = &kTpaKiCSensitivity};

// ---- CTpaZi ----
using TpaZi = TpaZiMembers;
using TpaZiField = plat::DialogField<TpaZi>;
const TpaZiField kTpaZiFields[] = {
    TpaZiField::Check<&TpaZi::m_openCircuit>(450),
    TpaZiField::Integer<&TpaZi::m_cycles>(128, 10, 100000),
    TpaZiField::Real<&TpaZi::m_potential1>(531, -10, 10),
    TpaZiField::Real<&TpaZi::m_potential2>(522, -10, 10),
    TpaZiField::Real<&TpaZi::m_potential3>(535, -10, 10),
    TpaZiField::Real<&TpaZi::m_finalE>(135, -10, 10),
    TpaZiField::Real<&TpaZi::m_initE>(134, -10, 10),
    TpaZiField::Real<&TpaZi::m_incrE>(153, 0, 0.02),
    TpaZiField::Real<&TpaZi::m_quietTime>(139, 0, 100000),
    TpaZiField::Real<&TpaZi::m_duration1>(524, 0, 32),
    TpaZiField::Real<&TpaZi::m_duration2>(525, 0, 32),
    TpaZiField::Real<&TpaZi::m_duration3>(526, 0.01, 32),
    TpaZiField::Selection<&TpaZi::m_sensIndex>(321),
    TpaZiField::Selection<&TpaZi::m_scalesIndex>(377),
};
const ListFill<TpaZi> kTpaZiLists[] = {
    {377, g_scalesDuringRunNames, &TpaZi::m_scalesIndex},
    {321, SensDecade2e1to10, &TpaZi::m_sensIndex},
};
const Toggle<TpaZi> kTpaZiToggles[] = {
    {450, &TpaZi::m_openCircuit, 531},
};
const TechniqueDescriptor<TpaZi> kTpaZi{.dialogTemplate = TpaDialogTemplate(kIddTpaZi),
    .fields = kTpaZiFields,
    .lists = kTpaZiLists,
    .toggles = kTpaZiToggles};

// ---- CTpaKi ----
using TpaKi = TpaKiMembers;
using TpaKiField = plat::DialogField<TpaKi>;
const TpaKiField kTpaKiFields[] = {
    TpaKiField::Check<&TpaKi::m_openCircuit>(450),
    TpaKiField::Integer<&TpaKi::m_cycles>(128, 10, 100000),
    TpaKiField::Real<&TpaKi::m_potential1>(531, -10, 10),
    TpaKiField::Real<&TpaKi::m_potential2>(522, -10, 10),
    TpaKiField::Real<&TpaKi::m_potential3>(535, -10, 10),
    TpaKiField::Real<&TpaKi::m_finalE>(135, -10, 10),
    TpaKiField::Real<&TpaKi::m_initE>(134, -10, 10),
    TpaKiField::Real<&TpaKi::m_incrE>(153, 0, 0.02),
    TpaKiField::Real<&TpaKi::m_quietTime>(139, 0, 100000),
    TpaKiField::Real<&TpaKi::m_duration1>(524, 0, 32),
    TpaKiField::Real<&TpaKi::m_duration2>(525, 0, 32),
    TpaKiField::Real<&TpaKi::m_duration3>(526, 0.01, 32),
    TpaKiField::Selection<&TpaKi::m_sensIndex>(321),
    TpaKiField::Selection<&TpaKi::m_scalesIndex>(377),
};
const ListFill<TpaKi> kTpaKiLists[] = {
    {377, g_scalesDuringRunNames, &TpaKi::m_scalesIndex},
};
const Toggle<TpaKi> kTpaKiToggles[] = {
    {450, &TpaKi::m_openCircuit, 531},
};
const SensitivityCombo<TpaKi> kTpaKiCombos[] = {
    {321, &TpaKi::m_sensIndex},
};
const SensitivitySelector<TpaKi> kTpaKiSensitivity{&TpaKi::m_sensList, kLadderRange, kTpaKiCombos};
const TechniqueDescriptor<TpaKi> kTpaKi{.dialogTemplate = TpaDialogTemplate(kIddTpaKi),
    .fields = kTpaKiFields,
    .lists = kTpaKiLists,
    .toggles = kTpaKiToggles,
    .sensitivity = &kTpaKiSensitivity};

// ---- CTpaZaB ----
using TpaZaB = TpaZaBMembers;
using TpaZaBField = plat::DialogField<TpaZaB>;
const TpaZaBField kTpaZaBFields[] = {
    TpaZaBField::Check<&TpaZaB::m_openCircuit>(450),
    TpaZaBField::Integer<&TpaZaB::m_cycles>(128, 10, 100000),
    TpaZaBField::Real<&TpaZaB::m_potential1>(531, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_potential2>(522, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_potential3>(535, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_finalE>(135, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_initE>(134, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_incrE>(153, 0, 0.02),
    TpaZaBField::Real<&TpaZaB::m_quietTime>(139, 0, 100000),
    TpaZaBField::Real<&TpaZaB::m_duration1>(524, 0, 32),
    TpaZaBField::Real<&TpaZaB::m_duration2>(525, 0, 32),
    TpaZaBField::Real<&TpaZaB::m_duration3>(526, 0.01, 32),
    TpaZaBField::Selection<&TpaZaB::m_sensIndex>(321),
    TpaZaBField::Selection<&TpaZaB::m_scalesIndex>(377),
    TpaZaBField::Check<&TpaZaB::m_externalTrigger>(451),
};
const ListFill<TpaZaB> kTpaZaBLists[] = {
    {377, g_scalesDuringRunNames, &TpaZaB::m_scalesIndex},
    {321, SensDecade3to12, &TpaZaB::m_sensIndex},
};
const TechniqueDescriptor<TpaZaB> kTpaZaB{.dialogTemplate = TpaDialogTemplate(kIddTpaZaB),
    .fields = kTpaZaBFields,
    .lists = kTpaZaBLists};

// ---- CTpaYoB ----
using TpaYoB = TpaYoBMembers;
using TpaYoBField = plat::DialogField<TpaYoB>;
const TpaYoBField kTpaYoBFields[] = {
    TpaYoBField::Check<&TpaYoB::m_openCircuit>(450),
    TpaYoBField::Integer<&TpaYoB::m_cycles>(128, 10, 100000),
    TpaYoBField::Real<&TpaYoB::m_potential1>(531, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_potential2>(522, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_potential3>(535, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_finalE>(135, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_initE>(134, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_incrE>(153, 0, 0.02),
    TpaYoBField::Real<&TpaYoB::m_quietTime>(139, 0, 100000),
    TpaYoBField::Real<&TpaYoB::m_duration1>(524, 0, 32),
    TpaYoBField::Real<&TpaYoB::m_duration2>(525, 0, 32),
    TpaYoBField::Real<&TpaYoB::m_duration3>(526, 0.01, 32),
    TpaYoBField::Selection<&TpaYoB::m_sensIndex>(321),
    TpaYoBField::Selection<&TpaYoB::m_scalesIndex>(377),
    TpaYoBField::Check<&TpaYoB::m_externalTrigger>(451),
    TpaYoBField::Check<&TpaYoB::m_e2On>(521),
    TpaYoBField::Check<&TpaYoB::m_e2Pulse>(538),
    TpaYoBField::Real<&TpaYoB::m_e2>(1416, -10, 10),
    TpaYoBField::Selection<&TpaYoB::m_sens2Index>(510),
};
const ListFill<TpaYoB> kTpaYoBLists[] = {
    {377, g_scalesDuringRunNames, &TpaYoB::m_scalesIndex},
};
const Toggle<TpaYoB> kTpaYoBToggles[] = {
    {538, &TpaYoB::m_e2Pulse, 1416},
};
const SensitivityCombo<TpaYoB> kTpaYoBCombos[] = {
    {321, &TpaYoB::m_sensIndex},
    {510, &TpaYoB::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<TpaYoB> kTpaYoBSensitivity{&TpaYoB::m_sensList, kDecadeRange, kTpaYoBCombos};
const TechniqueDescriptor<TpaYoB> kTpaYoB{.dialogTemplate = TpaDialogTemplate(kIddTpaYoB),
    .fields = kTpaYoBFields,
    .lists = kTpaYoBLists,
    .toggles = kTpaYoBToggles,
    .sensitivity = &kTpaYoBSensitivity};

// ---- CTpaZo ----
using TpaZo = TpaZoMembers;
using TpaZoField = plat::DialogField<TpaZo>;
const TpaZoField kTpaZoFields[] = {
    TpaZoField::Real<&TpaZo::m_potential1>(531, -2, 2),
    TpaZoField::Real<&TpaZo::m_potential2>(522, -2, 2),
    TpaZoField::Real<&TpaZo::m_potential3>(535, -2, 2),
    TpaZoField::Real<&TpaZo::m_finalE>(135, -2, 2),
    TpaZoField::Real<&TpaZo::m_initE>(134, -2, 2),
    TpaZoField::Real<&TpaZo::m_incrE>(153, 0, 0.02),
    TpaZoField::Real<&TpaZo::m_quietTime>(139, 0, 100000),
    TpaZoField::Real<&TpaZo::m_runTime>(158, 10, 100000),
    TpaZoField::Real<&TpaZo::m_duration1>(524, 0, 20),
    TpaZoField::Real<&TpaZo::m_duration2>(525, 0, 20),
    TpaZoField::Real<&TpaZo::m_duration3>(526, 0.01, 20),
    TpaZoField::Selection<&TpaZo::m_sensIndex>(321),
    TpaZoField::Selection<&TpaZo::m_scalesIndex>(377),
};
const ListFill<TpaZo> kTpaZoLists[] = {
    {377, g_scalesDuringRunNames, &TpaZo::m_scalesIndex},
    {321, SensDecade3to9, &TpaZo::m_sensIndex},
};
const TechniqueDescriptor<TpaZo> kTpaZo{.dialogTemplate = TpaDialogTemplate(kIddTpaZo),
    .fields = kTpaZoFields,
    .lists = kTpaZoLists};

// ---- CTpaKu ----
using TpaKu = TpaKuMembers;
using TpaKuField = plat::DialogField<TpaKu>;
const TpaKuField kTpaKuFields[] = {
    TpaKuField::Check<&TpaKu::m_externalTrigger>(450),
    TpaKuField::Real<&TpaKu::m_potential1>(531, -2, 2),
    TpaKuField::Real<&TpaKu::m_potential2>(522, -2, 2),
    TpaKuField::Real<&TpaKu::m_potential3>(535, -2, 2),
    TpaKuField::Real<&TpaKu::m_finalE>(135, -2, 2),
    TpaKuField::Real<&TpaKu::m_initE>(134, -2, 2),
    TpaKuField::Real<&TpaKu::m_incrE>(153, 0, 0.02),
    TpaKuField::Real<&TpaKu::m_quietTime>(139, 0, 100000),
    TpaKuField::Real<&TpaKu::m_runTime>(158, 10, 100000),
    TpaKuField::Real<&TpaKu::m_duration1>(524, 0, 32),
    TpaKuField::Real<&TpaKu::m_duration2>(525, 0, 32),
    TpaKuField::Real<&TpaKu::m_duration3>(526, 0.01, 32),
    TpaKuField::Selection<&TpaKu::m_sensIndex>(321),
    TpaKuField::Selection<&TpaKu::m_scalesIndex>(377),
};
const ListFill<TpaKu> kTpaKuLists[] = {
    {377, g_scalesDuringRunNames, &TpaKu::m_scalesIndex},
    {321, SensLadder3to5e11, &TpaKu::m_sensIndex},
};
const TechniqueDescriptor<TpaKu> kTpaKu{.dialogTemplate = TpaDialogTemplate(kIddTpaKu),
    .fields = kTpaKuFields,
    .lists = kTpaKuLists};

// ---- CTpaZa ----
using TpaZa = TpaZaMembers;
using TpaZaField = plat::DialogField<TpaZa>;
const TpaZaField kTpaZaFields[] = {
    TpaZaField::Check<&TpaZa::m_externalTrigger>(450),
    TpaZaField::Real<&TpaZa::m_potential1>(531, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_potential2>(522, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_potential3>(535, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_finalE>(135, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_initE>(134, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_incrE>(153, 0, 0.02),
    TpaZaField::Real<&TpaZa::m_quietTime>(139, 0, 100000),
    TpaZaField::Real<&TpaZa::m_runTime>(158, 10, 100000),
    TpaZaField::Real<&TpaZa::m_duration1>(524, 0, 32),
    TpaZaField::Real<&TpaZa::m_duration2>(525, 0, 32),
    TpaZaField::Real<&TpaZa::m_duration3>(526, 0.01, 32),
    TpaZaField::Selection<&TpaZa::m_sensIndex>(321),
    TpaZaField::Selection<&TpaZa::m_scalesIndex>(377),
};
const ListFill<TpaZa> kTpaZaLists[] = {
    {377, g_scalesDuringRunNames, &TpaZa::m_scalesIndex},
    {321, SensDecade3to12, &TpaZa::m_sensIndex},
};
const TechniqueDescriptor<TpaZa> kTpaZa{.dialogTemplate = TpaDialogTemplate(kIddTpaZa),
    .fields = kTpaZaFields,
    .lists = kTpaZaLists};

}  // namespace

CTpaKiC::CTpaKiC() : TechniqueDialog(kTpaKiC) {}
CTpaZi::CTpaZi() : TechniqueDialog(kTpaZi) {}
CTpaKi::CTpaKi() : TechniqueDialog(kTpaKi) {}
CTpaZaB::CTpaZaB() : TechniqueDialog(kTpaZaB) {}
CTpaYoB::CTpaYoB() : TechniqueDialog(kTpaYoB) {}
CTpaZo::CTpaZo() : TechniqueDialog(kTpaZo) {}
CTpaKu::CTpaKu() : TechniqueDialog(kTpaKu) {}
CTpaZa::CTpaZa() : TechniqueDialog(kTpaZa) {}
