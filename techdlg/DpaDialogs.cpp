#include "techdlg/DpaDialogs.h"

#include "res/DpaDialogTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CDpaKiC ----
using DpaKiC = DpaKiCMembers;
using DpaKiCField = plat::DialogField<DpaKiC>;
const DpaKiCField kDpaKiCFields[] = {
    DpaKiCField::Check<&DpaKiC::m_openCircuitCleaning>(450),
    DpaKiCField::Integer<&DpaKiC::m_cycles>(128, 10, 100000),
    DpaKiCField::Real<&DpaKiC::m_cleaningE>(531, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_pulseE1>(522, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_pulseE2>(535, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_initE>(134, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_quietTime>(139, 0, 100000),
    DpaKiCField::Real<&DpaKiC::m_cleaningTime>(524, 0, 32),
    DpaKiCField::Real<&DpaKiC::m_pulseT1>(525, 0.01, 32),
    DpaKiCField::Real<&DpaKiC::m_pulseT2>(526, 0.01, 32),
    DpaKiCField::Selection<&DpaKiC::m_sensIndex>(321),
    DpaKiCField::Selection<&DpaKiC::m_scalesIndex>(377),
};
const ListFill<DpaKiC> kDpaKiCLists[] = {
    {377, g_scalesDuringRunNames, &DpaKiC::m_scalesIndex},
};
const Toggle<DpaKiC> kDpaKiCToggles[] = {
    {450, &DpaKiC::m_openCircuitCleaning, 531},
};
const SensitivityCombo<DpaKiC> kDpaKiCCombos[] = {
    {321, &DpaKiC::m_sensIndex},
};
const SensitivitySelector<DpaKiC> kDpaKiCSensitivity{&DpaKiC::m_sensList, kDecadeRange, kDpaKiCCombos};
const TechniqueDescriptor<DpaKiC> kDpaKiC{.dialogTemplate = DpaDialogTemplate(kIddDpaKiC),
    .fields = kDpaKiCFields,
    .lists = kDpaKiCLists,
    .toggles = kDpaKiCToggles,
    .sensitivity = &kDpaKiCSensitivity};

// ---- CDpaZi ----
using DpaZi = DpaZiMembers;
using DpaZiField = plat::DialogField<DpaZi>;
const DpaZiField kDpaZiFields[] = {
    DpaZiField::Check<&DpaZi::m_openCircuitCleaning>(450),
    DpaZiField::Integer<&DpaZi::m_cycles>(128, 1, 100000),
    DpaZiField::Real<&DpaZi::m_cleaningE>(531, -10, 10),
    DpaZiField::Real<&DpaZi::m_pulseE1>(522, -10, 10),
    DpaZiField::Real<&DpaZi::m_pulseE2>(535, -10, 10),
    DpaZiField::Real<&DpaZi::m_initE>(134, -10, 10),
    DpaZiField::Real<&DpaZi::m_quietTime>(139, 0, 100000),
    DpaZiField::Real<&DpaZi::m_cleaningTime>(524, 0, 32),
    DpaZiField::Real<&DpaZi::m_pulseT1>(525, 0.01, 32),
    DpaZiField::Real<&DpaZi::m_pulseT2>(526, 0.01, 32),
    DpaZiField::Selection<&DpaZi::m_sensIndex>(321),
    DpaZiField::Selection<&DpaZi::m_scalesIndex>(377),
};
const ListFill<DpaZi> kDpaZiLists[] = {
    {377, g_scalesDuringRunNames, &DpaZi::m_scalesIndex},
    {321, SensDecade2e1to10, &DpaZi::m_sensIndex},
};
const Toggle<DpaZi> kDpaZiToggles[] = {
    {450, &DpaZi::m_openCircuitCleaning, 531},
};
const TechniqueDescriptor<DpaZi> kDpaZi{.dialogTemplate = DpaDialogTemplate(kIddDpaZi),
    .fields = kDpaZiFields,
    .lists = kDpaZiLists,
    .toggles = kDpaZiToggles};

// ---- CDpaKi ----
using DpaKi = DpaKiMembers;
using DpaKiField = plat::DialogField<DpaKi>;
const DpaKiField kDpaKiFields[] = {
    DpaKiField::Check<&DpaKi::m_openCircuitCleaning>(450),
    DpaKiField::Integer<&DpaKi::m_cycles>(128, 10, 100000),
    DpaKiField::Real<&DpaKi::m_cleaningE>(531, -10, 10),
    DpaKiField::Real<&DpaKi::m_pulseE1>(522, -10, 10),
    DpaKiField::Real<&DpaKi::m_pulseE2>(535, -10, 10),
    DpaKiField::Real<&DpaKi::m_initE>(134, -10, 10),
    DpaKiField::Real<&DpaKi::m_quietTime>(139, 0, 100000),
    DpaKiField::Real<&DpaKi::m_cleaningTime>(524, 0, 32),
    DpaKiField::Real<&DpaKi::m_pulseT1>(525, 0.01, 32),
    DpaKiField::Real<&DpaKi::m_pulseT2>(526, 0.01, 32),
    DpaKiField::Selection<&DpaKi::m_sensIndex>(321),
    DpaKiField::Selection<&DpaKi::m_scalesIndex>(377),
};
const ListFill<DpaKi> kDpaKiLists[] = {
    {377, g_scalesDuringRunNames, &DpaKi::m_scalesIndex},
};
const Toggle<DpaKi> kDpaKiToggles[] = {
    {450, &DpaKi::m_openCircuitCleaning, 531},
};
const SensitivityCombo<DpaKi> kDpaKiCombos[] = {
    {321, &DpaKi::m_sensIndex},
};
const SensitivitySelector<DpaKi> kDpaKiSensitivity{&DpaKi::m_sensList, kLadderRange, kDpaKiCombos};
const TechniqueDescriptor<DpaKi> kDpaKi{.dialogTemplate = DpaDialogTemplate(kIddDpaKi),
    .fields = kDpaKiFields,
    .lists = kDpaKiLists,
    .toggles = kDpaKiToggles,
    .sensitivity = &kDpaKiSensitivity};

// ---- CDpaZaB ----
using DpaZaB = DpaZaBMembers;
using DpaZaBField = plat::DialogField<DpaZaB>;
const DpaZaBField kDpaZaBFields[] = {
    DpaZaBField::Check<&DpaZaB::m_openCircuitCleaning>(450),
    DpaZaBField::Integer<&DpaZaB::m_cycles>(128, 10, 100000),
    DpaZaBField::Real<&DpaZaB::m_cleaningE>(531, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_pulseE1>(522, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_pulseE2>(535, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_initE>(134, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_quietTime>(139, 0, 100000),
    DpaZaBField::Real<&DpaZaB::m_cleaningTime>(524, 0, 32),
    DpaZaBField::Real<&DpaZaB::m_pulseT1>(525, 0.01, 32),
    DpaZaBField::Real<&DpaZaB::m_pulseT2>(526, 0.01, 32),
    DpaZaBField::Selection<&DpaZaB::m_sensIndex>(321),
    DpaZaBField::Selection<&DpaZaB::m_scalesIndex>(377),
    DpaZaBField::Check<&DpaZaB::m_externalTrigger>(451),
};
const ListFill<DpaZaB> kDpaZaBLists[] = {
    {377, g_scalesDuringRunNames, &DpaZaB::m_scalesIndex},
    {321, SensDecade3to12, &DpaZaB::m_sensIndex},
};
const TechniqueDescriptor<DpaZaB> kDpaZaB{.dialogTemplate = DpaDialogTemplate(kIddDpaZaB),
    .fields = kDpaZaBFields,
    .lists = kDpaZaBLists};

// ---- CDpaZaC ----
using DpaZaC = DpaZaCMembers;
using DpaZaCField = plat::DialogField<DpaZaC>;
const DpaZaCField kDpaZaCFields[] = {
    DpaZaCField::Check<&DpaZaC::m_openCircuitCleaning>(450),
    DpaZaCField::Integer<&DpaZaC::m_cycles>(128, 10, 100000),
    DpaZaCField::Real<&DpaZaC::m_cleaningE>(531, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_pulseE1>(522, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_pulseE2>(535, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_initE>(134, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_quietTime>(139, 0, 100000),
    DpaZaCField::Real<&DpaZaC::m_cleaningTime>(524, 0, 32),
    DpaZaCField::Real<&DpaZaC::m_pulseT1>(525, 0.01, 32),
    DpaZaCField::Real<&DpaZaC::m_pulseT2>(526, 0.01, 32),
    DpaZaCField::Selection<&DpaZaC::m_sensIndex>(321),
    DpaZaCField::Selection<&DpaZaC::m_sens2Index>(510),
    DpaZaCField::Selection<&DpaZaC::m_scalesIndex>(377),
    DpaZaCField::Check<&DpaZaC::m_e2On>(521),
    DpaZaCField::Check<&DpaZaC::m_e2Pulse>(538),
    DpaZaCField::Real<&DpaZaC::m_e2>(1416, -10, 10),
};
const ListFill<DpaZaC> kDpaZaCLists[] = {
    {377, g_scalesDuringRunNames, &DpaZaC::m_scalesIndex},
};
const Toggle<DpaZaC> kDpaZaCToggles[] = {
    {450, &DpaZaC::m_openCircuitCleaning, 531},
};
const SensitivityCombo<DpaZaC> kDpaZaCCombos[] = {
    {321, &DpaZaC::m_sensIndex},
    {510, &DpaZaC::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<DpaZaC> kDpaZaCSensitivity{&DpaZaC::m_sensList, kDecadeRange, kDpaZaCCombos};
const TechniqueDescriptor<DpaZaC> kDpaZaC{.dialogTemplate = DpaDialogTemplate(kIddDpaZaC),
    .fields = kDpaZaCFields,
    .lists = kDpaZaCLists,
    .toggles = kDpaZaCToggles,
    .sensitivity = &kDpaZaCSensitivity};

// ---- CDpaZo ----
using DpaZo = DpaZoMembers;
using DpaZoField = plat::DialogField<DpaZo>;
const DpaZoField kDpaZoFields[] = {
    DpaZoField::Real<&DpaZo::m_cleaningE>(531, -2, 2),
    DpaZoField::Real<&DpaZo::m_pulseE1>(522, -2, 2),
    DpaZoField::Real<&DpaZo::m_pulseE2>(535, -2, 2),
    DpaZoField::Real<&DpaZo::m_initE>(134, -2, 2),
    DpaZoField::Real<&DpaZo::m_quietTime>(139, 0, 100000),
    DpaZoField::Real<&DpaZo::m_runTime>(158, 10, 100000),
    DpaZoField::Real<&DpaZo::m_cleaningTime>(524, 0, 20),
    DpaZoField::Real<&DpaZo::m_pulseT1>(525, 0.01, 20),
    DpaZoField::Real<&DpaZo::m_pulseT2>(526, 0.01, 20),
    DpaZoField::Selection<&DpaZo::m_sensIndex>(321),
    DpaZoField::Selection<&DpaZo::m_scalesIndex>(377),
};
const ListFill<DpaZo> kDpaZoLists[] = {
    {377, g_scalesDuringRunNames, &DpaZo::m_scalesIndex},
    {321, SensDecade3to9, &DpaZo::m_sensIndex},
};
const TechniqueDescriptor<DpaZo> kDpaZo{.dialogTemplate = DpaDialogTemplate(kIddDpaZo),
    .fields = kDpaZoFields,
    .lists = kDpaZoLists};

// ---- CDpaKu ----
using DpaKu = DpaKuMembers;
using DpaKuField = plat::DialogField<DpaKu>;
const DpaKuField kDpaKuFields[] = {
    DpaKuField::Check<&DpaKu::m_externalTrigger>(450),
    DpaKuField::Real<&DpaKu::m_cleaningE>(531, -2, 2),
    DpaKuField::Real<&DpaKu::m_pulseE1>(522, -2, 2),
    DpaKuField::Real<&DpaKu::m_pulseE2>(535, -2, 2),
    DpaKuField::Real<&DpaKu::m_initE>(134, -2, 2),
    DpaKuField::Real<&DpaKu::m_quietTime>(139, 0, 100000),
    DpaKuField::Real<&DpaKu::m_runTime>(158, 10, 100000),
    DpaKuField::Real<&DpaKu::m_cleaningTime>(524, 0, 32),
    DpaKuField::Real<&DpaKu::m_pulseT1>(525, 0.01, 32),
    DpaKuField::Real<&DpaKu::m_pulseT2>(526, 0.01, 32),
    DpaKuField::Selection<&DpaKu::m_sensIndex>(321),
    DpaKuField::Selection<&DpaKu::m_scalesIndex>(377),
};
const ListFill<DpaKu> kDpaKuLists[] = {
    {377, g_scalesDuringRunNames, &DpaKu::m_scalesIndex},
    {321, SensLadder3to5e11, &DpaKu::m_sensIndex},
};
const TechniqueDescriptor<DpaKu> kDpaKu{.dialogTemplate = DpaDialogTemplate(kIddDpaKu),
    .fields = kDpaKuFields,
    .lists = kDpaKuLists};

// ---- CDpaZa ----
using DpaZa = DpaZaMembers;
using DpaZaField = plat::DialogField<DpaZa>;
const DpaZaField kDpaZaFields[] = {
    DpaZaField::Check<&DpaZa::m_externalTrigger>(450),
    DpaZaField::Real<&DpaZa::m_cleaningE>(531, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_pulseE1>(522, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_pulseE2>(535, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_initE>(134, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_quietTime>(139, 0, 100000),
    DpaZaField::Real<&DpaZa::m_runTime>(158, 10, 100000),
    DpaZaField::Real<&DpaZa::m_cleaningTime>(524, 0, 32),
    DpaZaField::Real<&DpaZa::m_pulseT1>(525, 0.01, 32),
    DpaZaField::Real<&DpaZa::m_pulseT2>(526, 0.01, 32),
    DpaZaField::Selection<&DpaZa::m_sensIndex>(321),
    DpaZaField::Selection<&DpaZa::m_scalesIndex>(377),
};
const ListFill<DpaZa> kDpaZaLists[] = {
    {377, g_scalesDuringRunNames, &DpaZa::m_scalesIndex},
    {321, SensDecade3to12, &DpaZa::m_sensIndex},
};
const TechniqueDescriptor<DpaZa> kDpaZa{.dialogTemplate = DpaDialogTemplate(kIddDpaZa),
    .fields = kDpaZaFields,
    .lists = kDpaZaLists};

}  // namespace

CDpaKiC::CDpaKiC() : TechniqueDialog(kDpaKiC) {}
CDpaZi::CDpaZi() : TechniqueDialog(kDpaZi) {}
CDpaKi::CDpaKi() : TechniqueDialog(kDpaKi) {}
CDpaZaB::CDpaZaB() : TechniqueDialog(kDpaZaB) {}
CDpaZaC::CDpaZaC() : TechniqueDialog(kDpaZaC) {}
CDpaZo::CDpaZo() : TechniqueDialog(kDpaZo) {}
CDpaKu::CDpaKu() : TechniqueDialog(kDpaKu) {}
CDpaZa::CDpaZa() : TechniqueDialog(kDpaZa) {}
