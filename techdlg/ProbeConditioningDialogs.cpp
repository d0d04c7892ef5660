/*
 * Describes five scanning-probe dialogs as constant tables and hands each set of tables to the
 * dialog engine through a constructor. A field row ties a control id to a member of the dialog's
 * struct and, for numbers, to a lower and an upper bound; a list row names a combo, the entries to
 * fill it with and the member that holds its index. A descriptor gathers the template, these rows
 * and, for the patterned conditioning dialogs, the blocks that act at opening or on a button
 * press. Control ids have meaning only within one template: group 201 serves a different member in
 * CSisecm, CZcccZaC and CScZa.
 */
#include "techdlg/ProbeConditioningDialogs.h"

#include "res/ScanningProbeTemplates.h"
#include "techdlg/RadioAndButtonBlocks.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CSisecm: surface interrogation ----
using Sisecm = SisecmMembers;
using SisecmField = plat::DialogField<Sisecm>;
// The substrate and probe halves carry the same bounds pair by pair, such as 128 and 129 with 1 to
// 100, or 137 and 141 with 1e-6 to 3, so a change to one half should be weighed for the other.
// Both segment counts start at 0 in SisecmMembers, below their lower bound, and need a value
// before the fields can pass.
const SisecmField kSisecmFields[] = {
    SisecmField::Selection<&Sisecm::m_sensIndex>(321),
    SisecmField::Selection<&Sisecm::m_sens2Index>(510),
    SisecmField::Integer<&Sisecm::m_segments>(128, 1, 100),
    SisecmField::Real<&Sisecm::m_finalE>(135, -10, 10),
    SisecmField::Real<&Sisecm::m_probeFinalE>(1074, -10, 10),
    SisecmField::Real<&Sisecm::m_initE>(134, -10, 10),
    SisecmField::Real<&Sisecm::m_probeInitE>(1073, -10, 10),
    SisecmField::Real<&Sisecm::m_quietTime>(139, 0, 50000),
    SisecmField::Real<&Sisecm::m_probeQuietTime>(143, 0, 50000),
    SisecmField::Real<&Sisecm::m_sampleInterval>(138, 0.001, 0.02),
    SisecmField::Real<&Sisecm::m_probeSampleInterval>(1211, 0.001, 0.02),
    SisecmField::Real<&Sisecm::m_scanRate>(137, 1e-6, 3),
    SisecmField::Real<&Sisecm::m_probeScanRate>(141, 1e-6, 3),
    SisecmField::Integer<&Sisecm::m_probeSegments>(129, 1, 100),
    SisecmField::Real<&Sisecm::m_pulseWidth>(152, 0.01, 1000),
    SisecmField::Real<&Sisecm::m_probePulseWidth>(540, 0.01, 1000),
    SisecmField::Real<&Sisecm::m_stepSampleInterval>(1552, 0.0005, 10),
    SisecmField::Real<&Sisecm::m_probeStepSampleInterval>(1212, 0.0005, 10),
    SisecmField::Real<&Sisecm::m_delayTime>(1261, 0, 10000),
    SisecmField::Real<&Sisecm::m_ocpE>(1553, -10, 10),
    SisecmField::Radio<&Sisecm::m_substrateMode>(201),
    SisecmField::Radio<&Sisecm::m_probeMode>(203),
    SisecmField::Radio<&Sisecm::m_betweenRunsAction>(205),
};
const ListFill<Sisecm> kSisecmLists[] = {
    {321, SensDecade1to12, &Sisecm::m_sensIndex},
    {510, SensDecade1to12, &Sisecm::m_sens2Index},
};
const TechniqueDescriptor<Sisecm> kSisecm{
    .dialogTemplate = SisecmTemplate(), .fields = kSisecmFields, .lists = kSisecmLists};

// ---- CZcccZaC: Z-probe constant current control ----
using ZcccZaC = ZcccZaCMembers;
using ZcccZaCField = plat::DialogField<ZcccZaC>;
// The zero defaults of the constant current, the run time and the sample interval lie below their
// lower bounds, so a caller or the user has to fill them in before OK can succeed.
const ZcccZaCField kZcccZaCFields[] = {
    ZcccZaCField::Real<&ZcccZaC::m_probeE>(1006, -10, 10),
    ZcccZaCField::Real<&ZcccZaC::m_quietTime>(139, 0, 100000),
    ZcccZaCField::Real<&ZcccZaC::m_substrateE>(1007, -10, 10),
    ZcccZaCField::Check<&ZcccZaC::m_e2On>(521),
    ZcccZaCField::Selection<&ZcccZaC::m_sensIndex>(321),
    ZcccZaCField::Selection<&ZcccZaC::m_sens2Index>(510),
    ZcccZaCField::Real<&ZcccZaC::m_maxIncr>(1043, 0.0001, 10),
    ZcccZaCField::Real<&ZcccZaC::m_constantCurrent>(1110, 5e-12, 1e-8),
    // The lower bound is 0.016666 itself, not a sixtieth of a second.
    ZcccZaCField::Real<&ZcccZaC::m_sampleInterval>(138, 0.016666, 1),
    ZcccZaCField::Real<&ZcccZaC::m_runTime>(158, 5, 5000),
    ZcccZaCField::Radio<&ZcccZaC::m_substrateProperty>(201),
};
const ListFill<ZcccZaC> kZcccZaCLists[] = {
    {321, SensDecade1to12, &ZcccZaC::m_sensIndex},
    {510, SensDecade1to12, &ZcccZaC::m_sens2Index},
};
const TechniqueDescriptor<ZcccZaC> kZcccZaC{
    .dialogTemplate = ZcccZaCTemplate(), .fields = kZcccZaCFields, .lists = kZcccZaCLists};

// ---- Surface patterned conditioning: CSpcZaC and CSpcZaB have the same members and bounds ----
using SpcZaC = SpcZaCMembers;
using SpcField = plat::DialogField<SpcZaC>;
// One table serves both dialogs because both use SpcZaCMembers; a bound changed here changes for
// CSpcZaB and CSpcZaC alike. m_createNewPattern has no row because the button block writes it, not
// the exchange.
const SpcField kSpcFields[] = {
    SpcField::Check<&SpcZaC::m_e2On>(521),
    SpcField::Check<&SpcZaC::m_returnToOrigin>(1059),
    SpcField::Selection<&SpcZaC::m_sensIndex>(321),
    SpcField::Selection<&SpcZaC::m_sens2Index>(510),
    SpcField::Real<&SpcZaC::m_incrDist>(1013, 0.0001, 100),
    SpcField::Real<&SpcZaC::m_substrateE1>(1007, -10, 10),
    SpcField::Real<&SpcZaC::m_substrateE2>(1009, -10, 10),
    SpcField::Real<&SpcZaC::m_xDistance>(1010, -50000, 50000),
    SpcField::Real<&SpcZaC::m_yDistance>(1011, -50000, 50000),
    SpcField::Real<&SpcZaC::m_probeE1>(1006, -10, 10),
    SpcField::Real<&SpcZaC::m_probeE2>(539, -10, 10),
    SpcField::Real<&SpcZaC::m_holdTime1>(524, 0, 4000),
    SpcField::Real<&SpcZaC::m_holdTime2>(525, 0, 4000),
    SpcField::Radio<&SpcZaC::m_longDirection>(201),
    SpcField::Radio<&SpcZaC::m_motorSelection>(203),
};
// The member is a zero-based position in the group: 1 checks the second button, and the default of
// -1 matches no button and clears them. Group 201 has no row here and is left to its Radio field.
const RadioAtOpen<SpcZaC> kSpcRadios[] = {
    {203, &SpcZaC::m_motorSelection},
};
const OpeningRadioChecks<SpcZaC> kSpcOpening{kSpcRadios};
// The block writes 1 before the fields are checked and has no step that puts 0 back, so the flag
// alone does not tell an opener that the dialog ended with OK.
const FlagThenOkButton<SpcZaC> kSpcCreateNewPattern{kIdcCreateNewPattern, &SpcZaC::m_createNewPattern};
const TechniqueBlock<SpcZaC>* const kSpcBlocks[] = {&kSpcOpening, &kSpcCreateNewPattern};

const ListFill<SpcZaC> kSpcZaCLists[] = {
    {321, SensDecade1to12, &SpcZaC::m_sensIndex},
    {510, SensDecade1to12, &SpcZaC::m_sens2Index},
};
const TechniqueDescriptor<SpcZaC> kSpcZaC{
    .dialogTemplate = SpcZaCTemplate(), .fields = kSpcFields, .lists = kSpcZaCLists, .blocks = kSpcBlocks};

// The two dialogs share a member struct but fill their combos from different lists, so an index
// picked in one need not stand for the same entry in the other.
const ListFill<SpcZaC> kSpcZaBLists[] = {
    {321, SensDecade3to12, &SpcZaC::m_sensIndex},
    {510, SensDecade3to12, &SpcZaC::m_sens2Index},
};
const TechniqueDescriptor<SpcZaC> kSpcZaB{
    .dialogTemplate = SpcZaBTemplate(), .fields = kSpcFields, .lists = kSpcZaBLists, .blocks = kSpcBlocks};

// ---- CScZa: no motor selection; potentials within the Za series' limit ----
using ScZa = ScZaMembers;
using ScZaField = plat::DialogField<ScZa>;
// ScZaMembers is a type of its own, so these rows cannot be shared with kSpcFields even though the
// ids, distances and hold times agree.
const ScZaField kScZaFields[] = {
    ScZaField::Check<&ScZa::m_e2On>(521),
    ScZaField::Check<&ScZa::m_returnToOrigin>(1059),
    ScZaField::Selection<&ScZa::m_sensIndex>(321),
    ScZaField::Selection<&ScZa::m_sens2Index>(510),
    ScZaField::Real<&ScZa::m_incrDist>(1013, 0.0001, 100),
    ScZaField::Real<&ScZa::m_substrateE1>(1007, -3.276, 3.276),
    ScZaField::Real<&ScZa::m_substrateE2>(1009, -3.276, 3.276),
    ScZaField::Real<&ScZa::m_xDistance>(1010, -50000, 50000),
    ScZaField::Real<&ScZa::m_yDistance>(1011, -50000, 50000),
    ScZaField::Real<&ScZa::m_probeE1>(1006, -3.276, 3.276),
    ScZaField::Real<&ScZa::m_probeE2>(539, -3.276, 3.276),
    ScZaField::Real<&ScZa::m_holdTime1>(524, 0, 4000),
    ScZaField::Real<&ScZa::m_holdTime2>(525, 0, 4000),
    ScZaField::Radio<&ScZa::m_longDirection>(201),
};
const ListFill<ScZa> kScZaLists[] = {
    {321, SensDecade3to12, &ScZa::m_sensIndex},
    {510, SensDecade3to12, &ScZa::m_sens2Index},
};
const FlagThenOkButton<ScZa> kScZaCreateNewPattern{kIdcCreateNewPattern, &ScZa::m_createNewPattern};
const TechniqueBlock<ScZa>* const kScZaBlocks[] = {&kScZaCreateNewPattern};
const TechniqueDescriptor<ScZa> kScZa{
    .dialogTemplate = ScZaTemplate(), .fields = kScZaFields, .lists = kScZaLists, .blocks = kScZaBlocks};

}  // namespace

CSisecm::CSisecm() : TechniqueDialog(kSisecm) {}
CZcccZaC::CZcccZaC() : TechniqueDialog(kZcccZaC) {}
CScZa::CScZa() : TechniqueDialog(kScZa) {}
// CSpcZaB and CSpcZaC have the same base type, so the compiler would accept either descriptor in
// either constructor; the pairing here is what gives each dialog its own template and lists.
CSpcZaB::CSpcZaB() : TechniqueDialog(kSpcZaB) {}
CSpcZaC::CSpcZaC() : TechniqueDialog(kSpcZaC) {}
