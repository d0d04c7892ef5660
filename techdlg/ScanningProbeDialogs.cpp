/*
 * Defines twelve scanning-probe dialogs as constant tables: a microscope scan, a probe approach
 * curve and a probe scan curve, each for four instrument series. For each dialog a field table,
 * two sensitivity lists and an opening block are gathered in a descriptor, which the constructor
 * at the end passes to the dialog engine. A radio group's value travels in one of two ways: a
 * Radio field exchanges it with the member, or a RadioClick row keeps the member in step as the
 * user clicks. The opening block shows the members of the groups it lists, and a group without a
 * row there relies on the exchange alone.
 */
#include "techdlg/ScanningProbeDialogs.h"

#include "res/ScanningProbeTemplates.h"
#include "techdlg/RadioAndButtonBlocks.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CSecmWiC: scanning electrochemical microscope, series WiC ----
using SecmWiC = SecmWiCMembers;
using SecmWiCField = plat::DialogField<SecmWiC>;
// The x distance may run to 2550000 while the y distance stops at 50000, so the two rows are not
// interchangeable. Id 523 belongs to m_i2On here and the automatic sensitivity box is 524,
// although 523 is also among the ids that kRecurringCheckBoxes gives for m_autoSens. Several
// members have lower bounds above 0, such as 1 for the quiet time and 0.0001 for the amplitude, so
// a value of 0 does not pass.
const SecmWiCField kSecmWiCFields[] = {
    SecmWiCField::Real<&SecmWiC::m_incrDist>(1013, 0.0001, 100),
    SecmWiCField::Real<&SecmWiC::m_incrTime>(1014, 0.002, 60),
    SecmWiCField::Real<&SecmWiC::m_probeE>(1006, -10, 10),
    SecmWiCField::Real<&SecmWiC::m_substrateE>(1007, -10, 10),
    SecmWiCField::Real<&SecmWiC::m_xDistance>(1010, -50000, 2550000),
    SecmWiCField::Real<&SecmWiC::m_yDistance>(1011, -50000, 50000),
    SecmWiCField::Check<&SecmWiC::m_e2On>(521),
    SecmWiCField::Real<&SecmWiC::m_quietTime>(139, 1, 100000),
    SecmWiCField::Check<&SecmWiC::m_returnToOrigin>(1059),
    SecmWiCField::Selection<&SecmWiC::m_sensIndex>(321),
    SecmWiCField::Selection<&SecmWiC::m_sens2Index>(510),
    SecmWiCField::Real<&SecmWiC::m_currentTolerance>(1109, 0.01, 5),
    SecmWiCField::Check<&SecmWiC::m_i2On>(523),
    SecmWiCField::Radio<&SecmWiC::m_longDirection>(201),
    SecmWiCField::Radio<&SecmWiC::m_motorSelection>(203),
    SecmWiCField::Real<&SecmWiC::m_maxIncr>(1043, 0.0001, 10),
    SecmWiCField::Real<&SecmWiC::m_constantCurrent>(1110, 5e-12, 1e-6),
    SecmWiCField::Check<&SecmWiC::m_autoSens>(524),
    SecmWiCField::Check<&SecmWiC::m_biasDcCurrent>(1549),
    SecmWiCField::Real<&SecmWiC::m_amplitude>(154, 0.0001, 0.7),
    SecmWiCField::Real<&SecmWiC::m_frequency>(157, 1, 1000000),
    SecmWiCField::Radio<&SecmWiC::m_secmMode>(206),
    SecmWiCField::Check<&SecmWiC::m_e1PulseOn>(1259),
    SecmWiCField::Real<&SecmWiC::m_pulseE>(1008, -10, 10),
    SecmWiCField::Real<&SecmWiC::m_pulse2E>(1009, -10, 10),
    SecmWiCField::Real<&SecmWiC::m_pulseDuration>(1260, 0, 500),
    SecmWiCField::Real<&SecmWiC::m_pulse2Duration>(1262, 0, 500),
    SecmWiCField::Real<&SecmWiC::m_delayTime>(1261, 0.001, 500),
    SecmWiCField::Real<&SecmWiC::m_xTiltRatio>(1710, -0.2, 0.2),
    SecmWiCField::Real<&SecmWiC::m_yTiltRatio>(1711, -0.2, 0.2),
};
// Both combos get the same entries but keep separate indexes. Each row names the same id and
// member as the matching Selection field, and the two must stay paired, or the list would be
// filled for one member while the exchange handles another.
const ListFill<SecmWiC> kSecmWiCLists[] = {
    {321, SensDecade1to12, &SecmWiC::m_sensIndex},
    {510, SensDecade1to12, &SecmWiC::m_sens2Index},
};
// These three groups also have Radio fields, so opening and exchange work on the same members. An
// entry gives the first button of a group and a zero-based position: m_secmMode at 2 checks the
// third button of the group that starts at 206, counted in template order, whatever that button's
// id is.
const RadioAtOpen<SecmWiC> kSecmWiCRadios[] = {
    {201, &SecmWiC::m_longDirection},
    {206, &SecmWiC::m_secmMode},
    {203, &SecmWiC::m_motorSelection},
};
// The block keeps a span over the rows and not a copy, so the array has to live as long as the
// block; at namespace scope both last until the program ends.
const OpeningRadioChecks<SecmWiC> kSecmWiCOpening{kSecmWiCRadios};
// The descriptor takes blocks as pointers to the common base, which lets a dialog list blocks of
// different kinds side by side.
const TechniqueBlock<SecmWiC>* const kSecmWiCBlocks[] = {&kSecmWiCOpening};
const TechniqueDescriptor<SecmWiC> kSecmWiC{
    .dialogTemplate = SecmWiCTemplate(), .fields = kSecmWiCFields, .lists = kSecmWiCLists, .blocks = kSecmWiCBlocks};

// ---- CSecmZaB ----
using SecmZaB = SecmZaBMembers;
using SecmZaBField = plat::DialogField<SecmZaB>;
// The mode group starts at 1106 here and not at 206 as in CSecmWiC. There are no pulse, amplitude,
// frequency or tilt rows; the high-resolution ADC box is the one field that CSecmWiC does not
// have.
const SecmZaBField kSecmZaBFields[] = {
    SecmZaBField::Real<&SecmZaB::m_incrDist>(1013, 0.0001, 100),
    SecmZaBField::Real<&SecmZaB::m_incrTime>(1014, 0.002, 60),
    SecmZaBField::Real<&SecmZaB::m_probeE>(1006, -10, 10),
    SecmZaBField::Real<&SecmZaB::m_substrateE>(1007, -10, 10),
    SecmZaBField::Real<&SecmZaB::m_xDistance>(1010, -50000, 2550000),
    SecmZaBField::Real<&SecmZaB::m_yDistance>(1011, -50000, 50000),
    SecmZaBField::Check<&SecmZaB::m_e2On>(521),
    SecmZaBField::Real<&SecmZaB::m_quietTime>(139, 1, 100000),
    SecmZaBField::Check<&SecmZaB::m_returnToOrigin>(1059),
    SecmZaBField::Selection<&SecmZaB::m_sensIndex>(321),
    SecmZaBField::Selection<&SecmZaB::m_sens2Index>(510),
    SecmZaBField::Real<&SecmZaB::m_currentTolerance>(1109, 0.01, 5),
    SecmZaBField::Check<&SecmZaB::m_i2On>(523),
    SecmZaBField::Radio<&SecmZaB::m_longDirection>(201),
    SecmZaBField::Radio<&SecmZaB::m_secmMode>(1106),
    SecmZaBField::Radio<&SecmZaB::m_motorSelection>(203),
    SecmZaBField::Real<&SecmZaB::m_maxIncr>(1043, 0.0001, 10),
    SecmZaBField::Real<&SecmZaB::m_constantCurrent>(1110, 5e-12, 1e-6),
    SecmZaBField::Check<&SecmZaB::m_highResAdc>(1111),
};
// This dialog fills from the 3to12 list and CSecmWiC from the 1to12 list, so a sensitivity index
// should not be carried from one to the other as it stands.
const ListFill<SecmZaB> kSecmZaBLists[] = {
    {321, SensDecade3to12, &SecmZaB::m_sensIndex},
    {510, SensDecade3to12, &SecmZaB::m_sens2Index},
};
// The mode row has to name 1106, the same first id as its Radio field. With another id, opening
// would check buttons of another group and the member would be shown in the wrong place.
const RadioAtOpen<SecmZaB> kSecmZaBRadios[] = {
    {201, &SecmZaB::m_longDirection},
    {1106, &SecmZaB::m_secmMode},
    {203, &SecmZaB::m_motorSelection},
};
const OpeningRadioChecks<SecmZaB> kSecmZaBOpening{kSecmZaBRadios};
const TechniqueBlock<SecmZaB>* const kSecmZaBBlocks[] = {&kSecmZaBOpening};
const TechniqueDescriptor<SecmZaB> kSecmZaB{
    .dialogTemplate = SecmZaBTemplate(), .fields = kSecmZaBFields, .lists = kSecmZaBLists, .blocks = kSecmZaBBlocks};

// ---- CSecmZaC: the mode group is set by the exchange alone ----
using SecmZaC = SecmZaCMembers;
using SecmZaCField = plat::DialogField<SecmZaC>;
// Group 203 is the mode in this dialog, whereas CSecmWiC and CSecmZaB use 203 for the motor
// selection; a row copied from those tables would compile only after its member was changed, but
// the id would still need a look. The current tolerance, the increment limit, the constant current
// and the motor selection have no rows.
const SecmZaCField kSecmZaCFields[] = {
    SecmZaCField::Real<&SecmZaC::m_incrDist>(1013, 0.0001, 100),
    SecmZaCField::Real<&SecmZaC::m_incrTime>(1014, 0.002, 60),
    SecmZaCField::Real<&SecmZaC::m_probeE>(1006, -10, 10),
    SecmZaCField::Real<&SecmZaC::m_substrateE>(1007, -10, 10),
    SecmZaCField::Real<&SecmZaC::m_xDistance>(1010, -50000, 2550000),
    SecmZaCField::Real<&SecmZaC::m_yDistance>(1011, -50000, 50000),
    SecmZaCField::Check<&SecmZaC::m_e2On>(521),
    SecmZaCField::Real<&SecmZaC::m_quietTime>(139, 1, 100000),
    SecmZaCField::Check<&SecmZaC::m_returnToOrigin>(1059),
    SecmZaCField::Selection<&SecmZaC::m_sensIndex>(321),
    SecmZaCField::Selection<&SecmZaC::m_sens2Index>(510),
    SecmZaCField::Check<&SecmZaC::m_i2On>(523),
    SecmZaCField::Radio<&SecmZaC::m_longDirection>(201),
    SecmZaCField::Radio<&SecmZaC::m_secmMode>(203),
    SecmZaCField::Real<&SecmZaC::m_amplitude>(154, 0.0001, 0.7),
    SecmZaCField::Real<&SecmZaC::m_frequency>(157, 1, 1000000),
    SecmZaCField::Check<&SecmZaC::m_autoSens>(524),
    SecmZaCField::Check<&SecmZaC::m_biasDcCurrent>(1549),
    SecmZaCField::Check<&SecmZaC::m_e1PulseOn>(1259),
    SecmZaCField::Real<&SecmZaC::m_pulseE>(1008, -10, 10),
    SecmZaCField::Real<&SecmZaC::m_pulseDuration>(1260, 0, 500),
    SecmZaCField::Real<&SecmZaC::m_pulse2E>(1009, -10, 10),
    SecmZaCField::Real<&SecmZaC::m_pulse2Duration>(1262, 0, 500),
    SecmZaCField::Real<&SecmZaC::m_delayTime>(1261, 0.001, 500),
};
const ListFill<SecmZaC> kSecmZaCLists[] = {
    {321, SensDecade1to12, &SecmZaC::m_sensIndex},
    {510, SensDecade1to12, &SecmZaC::m_sens2Index},
};
// Only the long direction is checked by the block. Its position comes from the same member as the
// Radio field on 201, so the two agree on which button is shown.
const RadioAtOpen<SecmZaC> kSecmZaCRadios[] = {
    {201, &SecmZaC::m_longDirection},
};
const OpeningRadioChecks<SecmZaC> kSecmZaCOpening{kSecmZaCRadios};
const TechniqueBlock<SecmZaC>* const kSecmZaCBlocks[] = {&kSecmZaCOpening};
const TechniqueDescriptor<SecmZaC> kSecmZaC{
    .dialogTemplate = SecmZaCTemplate(), .fields = kSecmZaCFields, .lists = kSecmZaCLists, .blocks = kSecmZaCBlocks};

// ---- CSecmZa: four radio groups kept by clicks; the hidden tolerance is still checked ----
using SecmZa = SecmZaMembers;
using SecmZaField = plat::DialogField<SecmZa>;
// The table has no Radio rows: the exchange neither shows nor reads the four groups, which depend
// on the two tables below. Several bounds are specific to this series: the increment time stops at
// 0.8 and not 60, the potentials at 3.276 and not 10, and the current tolerance runs from 1 to 20
// and not from 0.01 to 5. A tolerance of 0.5 that CSecmWiC admits is therefore out of range here.
const SecmZaField kSecmZaFields[] = {
    SecmZaField::Real<&SecmZa::m_incrDist>(1013, 0.0001, 100),
    SecmZaField::Real<&SecmZa::m_incrTime>(1014, 0.002, 0.8),
    SecmZaField::Real<&SecmZa::m_probeE>(1006, -3.276, 3.276),
    SecmZaField::Real<&SecmZa::m_substrateE>(1007, -3.276, 3.276),
    SecmZaField::Real<&SecmZa::m_xDistance>(1010, -50000, 2550000),
    SecmZaField::Real<&SecmZa::m_yDistance>(1011, -50000, 50000),
    SecmZaField::Check<&SecmZa::m_e2On>(521),
    SecmZaField::Real<&SecmZa::m_endCurrentRatio>(477, 1, 1000),
    SecmZaField::Real<&SecmZa::m_maxIncr>(1043, 0, 1),
    SecmZaField::Real<&SecmZa::m_quietTime>(139, 1, 100000),
    SecmZaField::Real<&SecmZa::m_withdrawDist>(1056, 0, 10000),
    SecmZaField::Check<&SecmZa::m_returnToOrigin>(1059),
    SecmZaField::Real<&SecmZa::m_endCurrentLevel>(1061, 0, 0.01),
    SecmZaField::Selection<&SecmZa::m_sensIndex>(321),
    SecmZaField::Selection<&SecmZa::m_sens2Index>(510),
    SecmZaField::Real<&SecmZa::m_currentTolerance>(1109, 1, 20),
    SecmZaField::Check<&SecmZa::m_approachSurface>(1192),
    SecmZaField::Check<&SecmZa::m_i2On>(523),
};
const ListFill<SecmZa> kSecmZaLists[] = {
    {321, SensDecade3to12, &SecmZa::m_sensIndex},
    {510, SensDecade3to12, &SecmZa::m_sens2Index},
};
// These rows are the way back from the buttons to the members. A group dropped from this table
// would still show its stored position at opening, but a new choice would not reach the member,
// because no field reads the group when OK is pressed.
const RadioClick<SecmZa> kSecmZaClicks[] = {
    {201, &SecmZa::m_longDirection},
    {205, &SecmZa::m_samplingScheme},
    {207, &SecmZa::m_endCurrentMode},
    {1106, &SecmZa::m_secmMode},
};
// Mirrors the click table group by group and must be changed together with it. A group missing
// here would open without its stored position, since there is no Radio field to set it. A member
// of -1 leaves the group with no button checked.
const RadioAtOpen<SecmZa> kSecmZaRadios[] = {
    {201, &SecmZa::m_longDirection},
    {205, &SecmZa::m_samplingScheme},
    {207, &SecmZa::m_endCurrentMode},
    {1106, &SecmZa::m_secmMode},
};
const OpeningRadioChecks<SecmZa> kSecmZaOpening{kSecmZaRadios};
const TechniqueBlock<SecmZa>* const kSecmZaBlocks[] = {&kSecmZaOpening};
// Unlike the other three microscope dialogs, this descriptor also passes the click rows; without
// them the four members would keep the values they had at opening.
const TechniqueDescriptor<SecmZa> kSecmZa{.dialogTemplate = SecmZaTemplate(),
                                          .fields = kSecmZaFields,
                                          .lists = kSecmZaLists,
                                          .radioClicks = kSecmZaClicks,
                                          .blocks = kSecmZaBlocks};

// ---- CPacWiC: probe approach curve, series WiC ----
using PacWiC = PacWiCMembers;
using PacWiCField = plat::DialogField<PacWiC>;
// The increment time lies between 0.001 and 0.2, much narrower than in the microscope tables, and
// the pulse durations stop at 10 where CSecmWiC allows 500. Group 201 is the end current mode here
// and 206 the approach speed, so the ids do not mean what they mean in CSecmWiC.
const PacWiCField kPacWiCFields[] = {
    PacWiCField::Check<&PacWiC::m_e2On>(521),
    PacWiCField::Real<&PacWiC::m_endCurrentRatio>(477, 1, 1000),
    PacWiCField::Real<&PacWiC::m_maxIncr>(1043, 0.0001, 10),
    PacWiCField::Real<&PacWiC::m_probeE>(1006, -10, 10),
    PacWiCField::Real<&PacWiC::m_substrateE>(1007, -10, 10),
    PacWiCField::Check<&PacWiC::m_e1PulseOn>(1259),
    PacWiCField::Real<&PacWiC::m_pulseE>(1008, -10, 10),
    PacWiCField::Real<&PacWiC::m_pulse2E>(1009, -10, 10),
    PacWiCField::Real<&PacWiC::m_pulseDuration>(1260, 0, 10),
    PacWiCField::Real<&PacWiC::m_pulse2Duration>(1262, 0, 10),
    PacWiCField::Real<&PacWiC::m_delayTime>(1261, 0.001, 50),
    PacWiCField::Real<&PacWiC::m_quietTime>(139, 1, 100000),
    PacWiCField::Real<&PacWiC::m_withdrawDist>(1056, 0, 10000),
    PacWiCField::Check<&PacWiC::m_i2On>(523),
    PacWiCField::Real<&PacWiC::m_endCurrentLevel>(1061, 0, 0.01),
    PacWiCField::Selection<&PacWiC::m_sensIndex>(321),
    PacWiCField::Selection<&PacWiC::m_sens2Index>(510),
    PacWiCField::Radio<&PacWiC::m_endCurrentMode>(201),
    PacWiCField::Real<&PacWiC::m_incrTime>(1014, 0.001, 0.2),
    PacWiCField::Radio<&PacWiC::m_approachSpeed>(206),
    PacWiCField::Radio<&PacWiC::m_motorSelection>(204),
};
const ListFill<PacWiC> kPacWiCLists[] = {
    {321, SensDecade1to12, &PacWiC::m_sensIndex},
    {510, SensDecade1to12, &PacWiC::m_sens2Index},
};
// The approach speed on 206 has no row and is left to its Radio field. The motor selection starts
// at 204 in this template, while CPacZaB has it at 203.
const RadioAtOpen<PacWiC> kPacWiCRadios[] = {
    {201, &PacWiC::m_endCurrentMode},
    {204, &PacWiC::m_motorSelection},
};
const OpeningRadioChecks<PacWiC> kPacWiCOpening{kPacWiCRadios};
const TechniqueBlock<PacWiC>* const kPacWiCBlocks[] = {&kPacWiCOpening};
const TechniqueDescriptor<PacWiC> kPacWiC{
    .dialogTemplate = PacWiCTemplate(), .fields = kPacWiCFields, .lists = kPacWiCLists, .blocks = kPacWiCBlocks};

// ---- CPacZaC: as CPacWiC without the motor selection ----
using PacZaC = PacZaCMembers;
using PacZaCField = plat::DialogField<PacZaC>;
// The rows and bounds are those of kPacWiCFields apart from the motor selection. The table is
// written out again because its rows are typed on PacZaCMembers, so a bound that should change for
// both dialogs has to be changed in both tables.
const PacZaCField kPacZaCFields[] = {
    PacZaCField::Check<&PacZaC::m_e2On>(521),
    PacZaCField::Real<&PacZaC::m_endCurrentRatio>(477, 1, 1000),
    PacZaCField::Real<&PacZaC::m_maxIncr>(1043, 0.0001, 10),
    PacZaCField::Real<&PacZaC::m_probeE>(1006, -10, 10),
    PacZaCField::Real<&PacZaC::m_substrateE>(1007, -10, 10),
    PacZaCField::Check<&PacZaC::m_e1PulseOn>(1259),
    PacZaCField::Real<&PacZaC::m_pulseE>(1008, -10, 10),
    PacZaCField::Real<&PacZaC::m_pulse2E>(1009, -10, 10),
    PacZaCField::Real<&PacZaC::m_pulseDuration>(1260, 0, 10),
    PacZaCField::Real<&PacZaC::m_pulse2Duration>(1262, 0, 10),
    PacZaCField::Real<&PacZaC::m_delayTime>(1261, 0.001, 50),
    PacZaCField::Real<&PacZaC::m_quietTime>(139, 1, 100000),
    PacZaCField::Real<&PacZaC::m_withdrawDist>(1056, 0, 10000),
    PacZaCField::Check<&PacZaC::m_i2On>(523),
    PacZaCField::Real<&PacZaC::m_endCurrentLevel>(1061, 0, 0.01),
    PacZaCField::Selection<&PacZaC::m_sensIndex>(321),
    PacZaCField::Selection<&PacZaC::m_sens2Index>(510),
    PacZaCField::Radio<&PacZaC::m_endCurrentMode>(201),
    PacZaCField::Real<&PacZaC::m_incrTime>(1014, 0.001, 0.2),
    PacZaCField::Radio<&PacZaC::m_approachSpeed>(206),
};
const ListFill<PacZaC> kPacZaCLists[] = {
    {321, SensDecade1to12, &PacZaC::m_sensIndex},
    {510, SensDecade1to12, &PacZaC::m_sens2Index},
};
// With no motor group, the end current mode is the one group checked here; m_approachSpeed is a
// Radio field but, as in CPacWiC, has no opening row.
const RadioAtOpen<PacZaC> kPacZaCRadios[] = {
    {201, &PacZaC::m_endCurrentMode},
};
const OpeningRadioChecks<PacZaC> kPacZaCOpening{kPacZaCRadios};
const TechniqueBlock<PacZaC>* const kPacZaCBlocks[] = {&kPacZaCOpening};
const TechniqueDescriptor<PacZaC> kPacZaC{
    .dialogTemplate = PacZaCTemplate(), .fields = kPacZaCFields, .lists = kPacZaCLists, .blocks = kPacZaCBlocks};

// ---- CPacZaB: one pulse, three motors, high-resolution ADC ----
using PacZaB = PacZaBMembers;
using PacZaBField = plat::DialogField<PacZaB>;
// The delay time starts at 0.1, against 0.001 in the WiC and ZaC tables: a delay of 0.05 passes
// there and is refused here. The single pulse means there are no rows for a second pulse potential
// or duration.
const PacZaBField kPacZaBFields[] = {
    PacZaBField::Check<&PacZaB::m_e2On>(521),
    PacZaBField::Real<&PacZaB::m_endCurrentRatio>(477, 1, 1000),
    PacZaBField::Real<&PacZaB::m_maxIncr>(1043, 0.0001, 10),
    PacZaBField::Real<&PacZaB::m_probeE>(1006, -10, 10),
    PacZaBField::Real<&PacZaB::m_substrateE>(1007, -10, 10),
    PacZaBField::Check<&PacZaB::m_e1PulseOn>(1259),
    PacZaBField::Real<&PacZaB::m_pulseE>(1008, -10, 10),
    PacZaBField::Real<&PacZaB::m_pulseDuration>(1260, 0, 10),
    PacZaBField::Real<&PacZaB::m_delayTime>(1261, 0.1, 50),
    PacZaBField::Real<&PacZaB::m_quietTime>(139, 1, 100000),
    PacZaBField::Real<&PacZaB::m_withdrawDist>(1056, 0, 10000),
    PacZaBField::Check<&PacZaB::m_i2On>(523),
    PacZaBField::Real<&PacZaB::m_endCurrentLevel>(1061, 0, 0.01),
    PacZaBField::Selection<&PacZaB::m_sensIndex>(321),
    PacZaBField::Selection<&PacZaB::m_sens2Index>(510),
    PacZaBField::Radio<&PacZaB::m_endCurrentMode>(201),
    PacZaBField::Radio<&PacZaB::m_motorSelection>(203),
    PacZaBField::Real<&PacZaB::m_incrTime>(1014, 0.001, 0.2),
    PacZaBField::Radio<&PacZaB::m_approachSpeed>(206),
    PacZaBField::Check<&PacZaB::m_highResAdc>(1111),
};
// The entries come from the 3to12 list, as in the other ZaB and Za dialogs of these techniques,
// while the WiC and ZaC dialogs use the 1to12 list.
const ListFill<PacZaB> kPacZaBLists[] = {
    {321, SensDecade3to12, &PacZaB::m_sensIndex},
    {510, SensDecade3to12, &PacZaB::m_sens2Index},
};
// Group 203 must match the Radio field of the motor selection. The position counts the group's own
// buttons, so a member of 2 checks its third button and clears the first two.
const RadioAtOpen<PacZaB> kPacZaBRadios[] = {
    {201, &PacZaB::m_endCurrentMode},
    {203, &PacZaB::m_motorSelection},
};
const OpeningRadioChecks<PacZaB> kPacZaBOpening{kPacZaBRadios};
const TechniqueBlock<PacZaB>* const kPacZaBBlocks[] = {&kPacZaBOpening};
const TechniqueDescriptor<PacZaB> kPacZaB{
    .dialogTemplate = PacZaBTemplate(), .fields = kPacZaBFields, .lists = kPacZaBLists, .blocks = kPacZaBBlocks};

// ---- CPacZa: the stop condition kept by clicks ----
using PacZa = PacZaMembers;
using PacZaField = plat::DialogField<PacZa>;
// The end current mode on 201 has no Radio row, so pressing OK does not read it from the buttons.
// There are also no rows for the increment time, the approach speed or the motor. The increment
// limit stops at 1, a tenth of what the other approach dialogs allow.
const PacZaField kPacZaFields[] = {
    PacZaField::Check<&PacZa::m_e2On>(521),
    PacZaField::Real<&PacZa::m_endCurrentRatio>(477, 1, 1000),
    PacZaField::Real<&PacZa::m_maxIncr>(1043, 0.0001, 1),
    PacZaField::Real<&PacZa::m_probeE>(1006, -3.276, 3.276),
    PacZaField::Real<&PacZa::m_substrateE>(1007, -3.276, 3.276),
    PacZaField::Check<&PacZa::m_e1PulseOn>(1259),
    PacZaField::Real<&PacZa::m_pulseE>(1008, -3.276, 3.276),
    PacZaField::Real<&PacZa::m_pulseDuration>(1260, 0, 10),
    PacZaField::Real<&PacZa::m_delayTime>(1261, 0.1, 50),
    PacZaField::Real<&PacZa::m_quietTime>(139, 1, 100000),
    PacZaField::Real<&PacZa::m_withdrawDist>(1056, 0, 10000),
    PacZaField::Check<&PacZa::m_i2On>(523),
    PacZaField::Real<&PacZa::m_endCurrentLevel>(1061, 0, 0.01),
    PacZaField::Selection<&PacZa::m_sensIndex>(321),
    PacZaField::Selection<&PacZa::m_sens2Index>(510),
};
const ListFill<PacZa> kPacZaLists[] = {
    {321, SensDecade3to12, &PacZa::m_sensIndex},
    {510, SensDecade3to12, &PacZa::m_sens2Index},
};
// The click row stores the choice and the opening row below shows it. Both must name group 201 and
// the same member, or the dialog would display one value and record another.
const RadioClick<PacZa> kPacZaClicks[] = {
    {201, &PacZa::m_endCurrentMode},
};
const RadioAtOpen<PacZa> kPacZaRadios[] = {
    {201, &PacZa::m_endCurrentMode},
};
const OpeningRadioChecks<PacZa> kPacZaOpening{kPacZaRadios};
const TechniqueBlock<PacZa>* const kPacZaBlocks[] = {&kPacZaOpening};
// Click rows and the opening block come as a pair in this descriptor: the first keeps
// m_endCurrentMode current, the second displays it when the dialog opens.
const TechniqueDescriptor<PacZa> kPacZa{.dialogTemplate = PacZaTemplate(),
                                        .fields = kPacZaFields,
                                        .lists = kPacZaLists,
                                        .radioClicks = kPacZaClicks,
                                        .blocks = kPacZaBlocks};

// ---- CPxcWiC: probe scan curve, series WiC; its mode group opens as the base load leaves it ----
using PxcWiC = PxcWiCMembers;
using PxcWiCField = plat::DialogField<PxcWiC>;
// Id 1062 is the upper stop current here, a number field, although kRecurringCheckBoxes gives that
// id to a check box, so lookups by id must take the template into account. The constant current
// stops at 1e-8, where CSecmWiC and CPxcZaB go up to 1e-6. The frequency starts at 1000 and not at
// 1, so a frequency of 100 that CPxcZaC admits is out of range. A quiet time of 0 is allowed,
// unlike in the microscope and approach tables.
const PxcWiCField kPxcWiCFields[] = {
    PxcWiCField::Real<&PxcWiC::m_probeE>(1006, -10, 10),
    PxcWiCField::Real<&PxcWiC::m_quietTime>(139, 0, 100000),
    PxcWiCField::Real<&PxcWiC::m_substrateE>(1007, -10, 10),
    PxcWiCField::Check<&PxcWiC::m_e1PulseOn>(1259),
    PxcWiCField::Real<&PxcWiC::m_pulseE>(1008, -10, 10),
    PxcWiCField::Real<&PxcWiC::m_pulse2E>(1009, -10, 10),
    PxcWiCField::Real<&PxcWiC::m_pulseDuration>(1260, 0, 10),
    PxcWiCField::Real<&PxcWiC::m_pulse2Duration>(1262, 0, 10),
    PxcWiCField::Real<&PxcWiC::m_delayTime>(1261, 0.1, 50),
    PxcWiCField::Real<&PxcWiC::m_travelDistance>(1033, -50000, 50000),
    PxcWiCField::Real<&PxcWiC::m_incrTime>(1014, 0.002, 60),
    PxcWiCField::Real<&PxcWiC::m_incrDist>(1013, 0.001, 100),
    PxcWiCField::Real<&PxcWiC::m_stopBelow>(1061, 0, 0.01),
    PxcWiCField::Real<&PxcWiC::m_stopAbove>(1062, 0, 0.01),
    PxcWiCField::Selection<&PxcWiC::m_sensIndex>(321),
    PxcWiCField::Selection<&PxcWiC::m_sens2Index>(510),
    PxcWiCField::Radio<&PxcWiC::m_motorSelection>(206),
    PxcWiCField::Radio<&PxcWiC::m_stopMode>(204),
    PxcWiCField::Radio<&PxcWiC::m_scanDirection>(201),
    PxcWiCField::Real<&PxcWiC::m_currentTolerance>(1109, 0.01, 5),
    PxcWiCField::Real<&PxcWiC::m_maxIncr>(1043, 0.0001, 10),
    PxcWiCField::Real<&PxcWiC::m_constantCurrent>(1110, 5e-12, 1e-8),
    PxcWiCField::Check<&PxcWiC::m_autoSens>(524),
    PxcWiCField::Check<&PxcWiC::m_biasDcCurrent>(1549),
    PxcWiCField::Real<&PxcWiC::m_amplitude>(154, 1e-5, 0.7),
    PxcWiCField::Real<&PxcWiC::m_frequency>(157, 1000, 1000000),
    PxcWiCField::Real<&PxcWiC::m_impedance>(1636, 1000, 1000000),
    PxcWiCField::Check<&PxcWiC::m_e2On>(521),
    PxcWiCField::Check<&PxcWiC::m_i2On>(523),
    PxcWiCField::Radio<&PxcWiC::m_secmMode>(1654),
    PxcWiCField::Real<&PxcWiC::m_xTiltRatio>(1710, -0.2, 0.2),
    PxcWiCField::Real<&PxcWiC::m_yTiltRatio>(1711, -0.2, 0.2),
};
const ListFill<PxcWiC> kPxcWiCLists[] = {
    {321, SensDecade1to12, &PxcWiC::m_sensIndex},
    {510, SensDecade1to12, &PxcWiC::m_sens2Index},
};
// The mode group on 1654 has no row, so its Radio field alone decides what it shows. Group 206 is
// the motor selection in this dialog, while the approach dialogs that have a group 206 use it for
// the speed.
const RadioAtOpen<PxcWiC> kPxcWiCRadios[] = {
    {201, &PxcWiC::m_scanDirection},
    {204, &PxcWiC::m_stopMode},
    {206, &PxcWiC::m_motorSelection},
};
const OpeningRadioChecks<PxcWiC> kPxcWiCOpening{kPxcWiCRadios};
const TechniqueBlock<PxcWiC>* const kPxcWiCBlocks[] = {&kPxcWiCOpening};
const TechniqueDescriptor<PxcWiC> kPxcWiC{
    .dialogTemplate = PxcWiCTemplate(), .fields = kPxcWiCFields, .lists = kPxcWiCLists, .blocks = kPxcWiCBlocks};

// ---- CPxcZaB ----
using PxcZaB = PxcZaBMembers;
using PxcZaBField = plat::DialogField<PxcZaB>;
// The constant current may reach 1e-6, a hundred times the limit of CPxcWiC. The travel distance
// takes either sign, from -50000 to 50000, and the scan direction is a separate group with its own
// member. One pulse is offered, so the rows for a second pulse are absent.
const PxcZaBField kPxcZaBFields[] = {
    PxcZaBField::Real<&PxcZaB::m_probeE>(1006, -10, 10),
    PxcZaBField::Real<&PxcZaB::m_quietTime>(139, 0, 100000),
    PxcZaBField::Real<&PxcZaB::m_substrateE>(1007, -10, 10),
    PxcZaBField::Check<&PxcZaB::m_e2On>(521),
    PxcZaBField::Check<&PxcZaB::m_e1PulseOn>(1259),
    PxcZaBField::Real<&PxcZaB::m_pulseE>(1008, -10, 10),
    PxcZaBField::Real<&PxcZaB::m_pulseDuration>(1260, 0, 10),
    PxcZaBField::Real<&PxcZaB::m_delayTime>(1261, 0.1, 50),
    PxcZaBField::Real<&PxcZaB::m_travelDistance>(1033, -50000, 50000),
    PxcZaBField::Real<&PxcZaB::m_incrTime>(1014, 0.002, 60),
    PxcZaBField::Real<&PxcZaB::m_incrDist>(1013, 0.001, 100),
    PxcZaBField::Check<&PxcZaB::m_i2On>(523),
    PxcZaBField::Real<&PxcZaB::m_stopBelow>(1061, 0, 0.01),
    PxcZaBField::Real<&PxcZaB::m_stopAbove>(1062, 0, 0.01),
    PxcZaBField::Selection<&PxcZaB::m_sensIndex>(321),
    PxcZaBField::Selection<&PxcZaB::m_sens2Index>(510),
    PxcZaBField::Radio<&PxcZaB::m_secmMode>(1106),
    PxcZaBField::Radio<&PxcZaB::m_motorSelection>(206),
    PxcZaBField::Radio<&PxcZaB::m_stopMode>(204),
    PxcZaBField::Radio<&PxcZaB::m_scanDirection>(201),
    PxcZaBField::Real<&PxcZaB::m_currentTolerance>(1109, 0.01, 5),
    PxcZaBField::Real<&PxcZaB::m_maxIncr>(1043, 0.0001, 10),
    PxcZaBField::Real<&PxcZaB::m_constantCurrent>(1110, 5e-12, 1e-6),
    PxcZaBField::Check<&PxcZaB::m_highResAdc>(1111),
};
const ListFill<PxcZaB> kPxcZaBLists[] = {
    {321, SensDecade3to12, &PxcZaB::m_sensIndex},
    {510, SensDecade3to12, &PxcZaB::m_sens2Index},
};
// All four Radio groups of the field table are listed, including the mode on 1106, which CPxcWiC
// leaves to the exchange. The order of the rows has no effect, because each row touches only the
// buttons of its own group.
const RadioAtOpen<PxcZaB> kPxcZaBRadios[] = {
    {201, &PxcZaB::m_scanDirection},
    {204, &PxcZaB::m_stopMode},
    {1106, &PxcZaB::m_secmMode},
    {206, &PxcZaB::m_motorSelection},
};
const OpeningRadioChecks<PxcZaB> kPxcZaBOpening{kPxcZaBRadios};
const TechniqueBlock<PxcZaB>* const kPxcZaBBlocks[] = {&kPxcZaBOpening};
const TechniqueDescriptor<PxcZaB> kPxcZaB{
    .dialogTemplate = PxcZaBTemplate(), .fields = kPxcZaBFields, .lists = kPxcZaBLists, .blocks = kPxcZaBBlocks};

// ---- CPxcZaC ----
using PxcZaC = PxcZaCMembers;
using PxcZaCField = plat::DialogField<PxcZaC>;
// The second pulse is back, but there are no rows for the motor, the current tolerance, the
// increment limit or the constant current. The mode group starts at 207, an id that CSecmZa uses
// for its end current mode.
const PxcZaCField kPxcZaCFields[] = {
    PxcZaCField::Real<&PxcZaC::m_probeE>(1006, -10, 10),
    PxcZaCField::Real<&PxcZaC::m_quietTime>(139, 0, 100000),
    PxcZaCField::Real<&PxcZaC::m_substrateE>(1007, -10, 10),
    PxcZaCField::Check<&PxcZaC::m_e2On>(521),
    PxcZaCField::Check<&PxcZaC::m_e1PulseOn>(1259),
    PxcZaCField::Real<&PxcZaC::m_pulseE>(1008, -10, 10),
    PxcZaCField::Real<&PxcZaC::m_pulseDuration>(1260, 0, 10),
    PxcZaCField::Real<&PxcZaC::m_pulse2E>(1009, -10, 10),
    PxcZaCField::Real<&PxcZaC::m_pulse2Duration>(1262, 0, 10),
    PxcZaCField::Real<&PxcZaC::m_delayTime>(1261, 0.1, 50),
    PxcZaCField::Real<&PxcZaC::m_travelDistance>(1033, -50000, 50000),
    PxcZaCField::Real<&PxcZaC::m_incrTime>(1014, 0.002, 60),
    PxcZaCField::Real<&PxcZaC::m_incrDist>(1013, 0.001, 100),
    PxcZaCField::Check<&PxcZaC::m_i2On>(523),
    PxcZaCField::Real<&PxcZaC::m_stopBelow>(1061, 0, 0.01),
    PxcZaCField::Real<&PxcZaC::m_stopAbove>(1062, 0, 0.01),
    PxcZaCField::Selection<&PxcZaC::m_sensIndex>(321),
    PxcZaCField::Selection<&PxcZaC::m_sens2Index>(510),
    PxcZaCField::Radio<&PxcZaC::m_stopMode>(204),
    PxcZaCField::Radio<&PxcZaC::m_scanDirection>(201),
    PxcZaCField::Radio<&PxcZaC::m_secmMode>(207),
    PxcZaCField::Check<&PxcZaC::m_autoSens>(524),
    PxcZaCField::Real<&PxcZaC::m_frequency>(157, 1, 1000000),
    PxcZaCField::Check<&PxcZaC::m_biasDcCurrent>(1549),
    PxcZaCField::Real<&PxcZaC::m_amplitude>(154, 0.0001, 0.7),
};
const ListFill<PxcZaC> kPxcZaCLists[] = {
    {321, SensDecade1to12, &PxcZaC::m_sensIndex},
    {510, SensDecade1to12, &PxcZaC::m_sens2Index},
};
// The mode on 207 has no row here and is shown by its Radio field alone, as in CSecmZaC.
const RadioAtOpen<PxcZaC> kPxcZaCRadios[] = {
    {201, &PxcZaC::m_scanDirection},
    {204, &PxcZaC::m_stopMode},
};
const OpeningRadioChecks<PxcZaC> kPxcZaCOpening{kPxcZaCRadios};
const TechniqueBlock<PxcZaC>* const kPxcZaCBlocks[] = {&kPxcZaCOpening};
const TechniqueDescriptor<PxcZaC> kPxcZaC{
    .dialogTemplate = PxcZaCTemplate(), .fields = kPxcZaCFields, .lists = kPxcZaCLists, .blocks = kPxcZaCBlocks};

// ---- CPxcZa: stop and direction kept by clicks ----
using PxcZa = PxcZaMembers;
using PxcZaField = plat::DialogField<PxcZa>;
// The mode on 1106 is the only group that is exchanged; the direction and stop groups are kept by
// clicks. The smallest distance increment is 0.0001, ten times finer than the 0.001 of the other
// three scan curve dialogs, while the increment time stops at 0.8 and not at 60.
const PxcZaField kPxcZaFields[] = {
    PxcZaField::Real<&PxcZa::m_probeE>(1006, -3.276, 3.276),
    PxcZaField::Real<&PxcZa::m_quietTime>(139, 0, 100000),
    PxcZaField::Real<&PxcZa::m_substrateE>(1007, -3.276, 3.276),
    PxcZaField::Check<&PxcZa::m_e2On>(521),
    PxcZaField::Check<&PxcZa::m_e1PulseOn>(1259),
    PxcZaField::Real<&PxcZa::m_pulseE>(1008, -3.276, 3.276),
    PxcZaField::Real<&PxcZa::m_pulseDuration>(1260, 0, 10),
    PxcZaField::Real<&PxcZa::m_delayTime>(1261, 0.1, 50),
    PxcZaField::Real<&PxcZa::m_travelDistance>(1033, -50000, 50000),
    PxcZaField::Real<&PxcZa::m_incrTime>(1014, 0.002, 0.8),
    PxcZaField::Real<&PxcZa::m_incrDist>(1013, 0.0001, 100),
    PxcZaField::Check<&PxcZa::m_i2On>(523),
    PxcZaField::Real<&PxcZa::m_stopBelow>(1061, 0, 0.01),
    PxcZaField::Real<&PxcZa::m_stopAbove>(1062, 0, 0.01),
    PxcZaField::Selection<&PxcZa::m_sensIndex>(321),
    PxcZaField::Selection<&PxcZa::m_sens2Index>(510),
    PxcZaField::Radio<&PxcZa::m_secmMode>(1106),
};
const ListFill<PxcZa> kPxcZaLists[] = {
    {321, SensDecade3to12, &PxcZa::m_sensIndex},
    {510, SensDecade3to12, &PxcZa::m_sens2Index},
};
// Lists just the two groups without a Radio field. The mode is left out because the exchange
// already reads it back into m_secmMode.
const RadioClick<PxcZa> kPxcZaClicks[] = {
    {201, &PxcZa::m_scanDirection},
    {204, &PxcZa::m_stopMode},
};
// This table is longer than the click table: it also shows the mode, whose member is exchanged.
// The first two rows are needed for the dialog to open with the stored direction and stop
// condition, since no field sets those groups.
const RadioAtOpen<PxcZa> kPxcZaRadios[] = {
    {201, &PxcZa::m_scanDirection},
    {204, &PxcZa::m_stopMode},
    {1106, &PxcZa::m_secmMode},
};
const OpeningRadioChecks<PxcZa> kPxcZaOpening{kPxcZaRadios};
const TechniqueBlock<PxcZa>* const kPxcZaBlocks[] = {&kPxcZaOpening};
const TechniqueDescriptor<PxcZa> kPxcZa{.dialogTemplate = PxcZaTemplate(),
                                        .fields = kPxcZaFields,
                                        .lists = kPxcZaLists,
                                        .radioClicks = kPxcZaClicks,
                                        .blocks = kPxcZaBlocks};

}  // namespace

// The descriptors are local to this source file, so the constructors have to be defined here too.
// Each descriptor is typed on its dialog's member struct, which ties a class to the tables written
// for that struct.
CSecmZa::CSecmZa() : TechniqueDialog(kSecmZa) {}
CSecmWiC::CSecmWiC() : TechniqueDialog(kSecmWiC) {}
CSecmZaB::CSecmZaB() : TechniqueDialog(kSecmZaB) {}
CSecmZaC::CSecmZaC() : TechniqueDialog(kSecmZaC) {}
CPacZa::CPacZa() : TechniqueDialog(kPacZa) {}
CPacWiC::CPacWiC() : TechniqueDialog(kPacWiC) {}
CPacZaB::CPacZaB() : TechniqueDialog(kPacZaB) {}
CPacZaC::CPacZaC() : TechniqueDialog(kPacZaC) {}
CPxcZa::CPxcZa() : TechniqueDialog(kPxcZa) {}
CPxcWiC::CPxcWiC() : TechniqueDialog(kPxcWiC) {}
CPxcZaB::CPxcZaB() : TechniqueDialog(kPxcZaB) {}
CPxcZaC::CPxcZaC() : TechniqueDialog(kPxcZaC) {}
