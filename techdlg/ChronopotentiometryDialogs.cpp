/*
 * Describes twelve chronopotentiometry dialogs through constant tables. Field tables bind controls
 * to record members with the limits for segments, potentials, currents and times, and a list table
 * fills the polarity combo. Descriptors join these with a dialog template and go to the
 * TechniqueDialog base through the constructors at the end. The priority radio buttons take one of
 * two routes: most dialogs use a Radio row in the field table, while CpKa and CpKi use a click
 * table plus a block for the opening state. CpWa also has a block for its channel check boxes.
 */
#include "techdlg/ChronopotentiometryDialogs.h"

#include "res/ChronopotentiometryTemplates.h"
#include "techdlg/CurrentTechniqueLists.h"
#include "techdlg/RadioAtOpen.h"
#include "techdlg/StepTechniqueBlocks.h"

namespace {

// ---- CCpKaB ----
using CpKaB = CpKaBMembers;
using CpKaBField = plat::DialogField<CpKaB>;
// Control ids have meaning only within one dialog template: 524 and 525 are time edits here but
// electrode check boxes in the chronocoulometry dialogs. Currents are limited to 0.25 either way
// in this table, in CpKa and in CpKaA, where other series allow more.
const CpKaBField kCpKaBFields[] = {
    CpKaBField::Integer<&CpKaB::m_segments>(128, 1, 1000000),
    CpKaBField::Real<&CpKaB::m_highELimit>(149, -10, 10),
    CpKaBField::Real<&CpKaB::m_lowELimit>(150, -10, 10),
    CpKaBField::Real<&CpKaB::m_cathodicCurrent>(449, -0.25, 0.25),
    CpKaBField::Real<&CpKaB::m_anodicCurrent>(450, -0.25, 0.25),
    CpKaBField::Real<&CpKaB::m_dataStorageInterval>(138, 0.0001, 500),
    CpKaBField::Real<&CpKaB::m_cathodicTime>(524, 0.005, 100000),
    CpKaBField::Real<&CpKaB::m_anodicTime>(525, 0.005, 100000),
    CpKaBField::Selection<&CpKaB::m_polarityIndex>(377),
    CpKaBField::Check<&CpKaB::m_auxRecording>(1062),
    CpKaBField::Radio<&CpKaB::m_switchPriority>(201),
    CpKaBField::Real<&CpKaB::m_highEHoldTime>(1550, 0, 100000),
    CpKaBField::Real<&CpKaB::m_lowEHoldTime>(1551, 0, 100000),
    CpKaBField::Check<&CpKaB::m_qcmOn>(1113),
};
// Combo 377 is named here and in the Selection row for the same member, so an id change must be
// made in both. The order of the names fixes what each value of m_polarityIndex means.
const ListFill<CpKaB> kCpKaBLists[] = {
    {377, g_currentPolarityNames, &CpKaB::m_polarityIndex},
};
const TechniqueDescriptor<CpKaB> kCpKaB{.dialogTemplate = CpKaBTemplate(),
    .fields = kCpKaBFields,
    .lists = kCpKaBLists};

// ---- CCpZi ----
using CpZi = CpZiMembers;
using CpZiField = plat::DialogField<CpZi>;
// The upper limit of the storage interval is 32 here but 500 in CpKaB, and there are no hold time
// rows. Currents reach 2 either way.
const CpZiField kCpZiFields[] = {
    CpZiField::Integer<&CpZi::m_segments>(128, 1, 1000000),
    CpZiField::Real<&CpZi::m_highELimit>(149, -10, 10),
    CpZiField::Real<&CpZi::m_lowELimit>(150, -10, 10),
    CpZiField::Real<&CpZi::m_cathodicCurrent>(449, -2, 2),
    CpZiField::Real<&CpZi::m_anodicCurrent>(450, -2, 2),
    CpZiField::Real<&CpZi::m_dataStorageInterval>(138, 0.0025, 32),
    CpZiField::Real<&CpZi::m_cathodicTime>(524, 0.005, 100000),
    CpZiField::Real<&CpZi::m_anodicTime>(525, 0.005, 100000),
    CpZiField::Selection<&CpZi::m_polarityIndex>(377),
    CpZiField::Radio<&CpZi::m_switchPriority>(201),
};
const ListFill<CpZi> kCpZiLists[] = {
    {377, g_currentPolarityNames, &CpZi::m_polarityIndex},
};
const TechniqueDescriptor<CpZi> kCpZi{.dialogTemplate = CpZiTemplate(),
    .fields = kCpZiFields,
    .lists = kCpZiLists};

// ---- CCpZiA ----
using CpZiA = CpZiAMembers;
using CpZiAField = plat::DialogField<CpZiA>;
// Adds check box 1062 to the CpZi controls and lowers the smallest storage interval from 0.0025 to
// 0.0001; the other limits are unchanged.
const CpZiAField kCpZiAFields[] = {
    CpZiAField::Check<&CpZiA::m_auxRecording>(1062),
    CpZiAField::Integer<&CpZiA::m_segments>(128, 1, 1000000),
    CpZiAField::Real<&CpZiA::m_highELimit>(149, -10, 10),
    CpZiAField::Real<&CpZiA::m_lowELimit>(150, -10, 10),
    CpZiAField::Real<&CpZiA::m_cathodicCurrent>(449, -2, 2),
    CpZiAField::Real<&CpZiA::m_anodicCurrent>(450, -2, 2),
    CpZiAField::Real<&CpZiA::m_dataStorageInterval>(138, 0.0001, 32),
    CpZiAField::Real<&CpZiA::m_cathodicTime>(524, 0.005, 100000),
    CpZiAField::Real<&CpZiA::m_anodicTime>(525, 0.005, 100000),
    CpZiAField::Selection<&CpZiA::m_polarityIndex>(377),
    CpZiAField::Radio<&CpZiA::m_switchPriority>(201),
};
const ListFill<CpZiA> kCpZiALists[] = {
    {377, g_currentPolarityNames, &CpZiA::m_polarityIndex},
};
const TechniqueDescriptor<CpZiA> kCpZiA{.dialogTemplate = CpZiATemplate(),
    .fields = kCpZiAFields,
    .lists = kCpZiALists};

// ---- CCpWa ----
using CpWa = CpWaMembers;
using CpWaField = plat::DialogField<CpWa>;
// The shared ids carry other members here: 450 is the charging and 449 the discharging current,
// while 524 is the charge and 525 the discharge time. Go by the member and not by the id when
// comparing with other tables. The scale differs too, with potentials up to 5, currents up to 3
// and a storage interval of at least 0.2. Channel index i has check box 1744 + i, so index 7 is
// 1751, and 1752 is the box for all channels.
const CpWaField kCpWaFields[] = {
    CpWaField::Integer<&CpWa::m_segments>(128, 1, 1000000),
    CpWaField::Real<&CpWa::m_highELimit>(149, -5, 5),
    CpWaField::Real<&CpWa::m_lowELimit>(150, -5, 5),
    CpWaField::Real<&CpWa::m_chargingCurrent>(450, -3, 3),
    CpWaField::Real<&CpWa::m_dischargingCurrent>(449, -3, 3),
    CpWaField::Real<&CpWa::m_dataStorageInterval>(138, 0.2, 500),
    CpWaField::Real<&CpWa::m_dischargeTime>(525, 1, 100000),
    CpWaField::Real<&CpWa::m_chargeTime>(524, 1, 100000),
    CpWaField::Selection<&CpWa::m_polarityIndex>(377),
    CpWaField::Radio<&CpWa::m_switchPriority>(201),
    CpWaField::Real<&CpWa::m_highEHoldTime>(1550, 0, 100000),
    CpWaField::Real<&CpWa::m_lowEHoldTime>(1551, 0, 100000),
    CpWaField::Check<&CpWa::m_channelOn, 0>(1744),
    CpWaField::Check<&CpWa::m_channelOn, 1>(1745),
    CpWaField::Check<&CpWa::m_channelOn, 2>(1746),
    CpWaField::Check<&CpWa::m_channelOn, 3>(1747),
    CpWaField::Check<&CpWa::m_channelOn, 4>(1748),
    CpWaField::Check<&CpWa::m_channelOn, 5>(1749),
    CpWaField::Check<&CpWa::m_channelOn, 6>(1750),
    CpWaField::Check<&CpWa::m_channelOn, 7>(1751),
    CpWaField::Check<&CpWa::m_allChannels>(1752),
};
// Takes the battery names where the other dialogs use g_currentPolarityNames, in line with the
// charge and discharge members of this record.
const ListFill<CpWa> kCpWaLists[] = {
    {377, g_batteryPolarityNames, &CpWa::m_polarityIndex},
};
// Receives only the id of the first channel box and the whole m_channelOn array, so the box ids
// have to stay consecutive and in array order. m_currentChannel is bound here alone and has no row
// in the field table.
const ChannelGroup<CpWa> kCpWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &CpWa::m_channelOn,
    &CpWa::m_allChannels, &CpWa::m_currentChannel, ChannelRuns::Ignored};
// Wraps the channel group so that its address can go into the block table below as a
// TechniqueBlock pointer.
const SharedBlock<CpWa, ChannelGroup> kCpWaChannelBlock{kCpWaChannels};
const TechniqueBlock<CpWa>* const kCpWaBlocks[] = {&kCpWaChannelBlock};
const TechniqueDescriptor<CpWa> kCpWa{.dialogTemplate = CpWaTemplate(),
    .fields = kCpWaFields,
    .lists = kCpWaLists,
    .blocks = kCpWaBlocks};

// ---- CCpKa ----
using CpKa = CpKaMembers;
using CpKaField = plat::DialogField<CpKa>;
// There is no row for m_switchPriority: the radio buttons are handled by the click table and the
// opening block below. A Radio row added here would give the same member a further path.
const CpKaField kCpKaFields[] = {
    CpKaField::Check<&CpKa::m_qcmOn>(1113),
    CpKaField::Selection<&CpKa::m_polarityIndex>(377),
    CpKaField::Integer<&CpKa::m_segments>(128, 1, 1000000),
    CpKaField::Real<&CpKa::m_highELimit>(149, -10, 10),
    CpKaField::Real<&CpKa::m_lowELimit>(150, -10, 10),
    CpKaField::Real<&CpKa::m_cathodicCurrent>(449, -0.25, 0.25),
    CpKaField::Real<&CpKa::m_anodicCurrent>(450, -0.25, 0.25),
    CpKaField::Real<&CpKa::m_dataStorageInterval>(138, 0.0025, 32),
    CpKaField::Real<&CpKa::m_cathodicTime>(524, 0.005, 100000),
    CpKaField::Real<&CpKa::m_anodicTime>(525, 0.005, 100000),
};
const ListFill<CpKa> kCpKaLists[] = {
    {377, g_currentPolarityNames, &CpKa::m_polarityIndex},
};
// Ties the button group that starts at 201 to m_switchPriority, so clicks reach the member without
// a field table row.
const RadioClick<CpKa> kCpKaRadioClicks[] = {
    {201, &CpKa::m_switchPriority},
};
// Covers the buttons from 201 to 202 for the state at opening. Its first id and member must agree
// with the click table, or the buttons shown and the value stored would drift apart.
const RadioAtOpen<CpKa> kCpKaRadios{201, 202, &CpKa::m_switchPriority};
const SharedBlock<CpKa, RadioAtOpen> kCpKaRadioBlock{kCpKaRadios};
const TechniqueBlock<CpKa>* const kCpKaBlocks[] = {&kCpKaRadioBlock};
// Both radioClicks and blocks are needed, as the first handles later clicks and the second the
// opening state. The designators must keep the order in which the descriptor declares its members.
const TechniqueDescriptor<CpKa> kCpKa{.dialogTemplate = CpKaTemplate(),
    .fields = kCpKaFields,
    .lists = kCpKaLists,
    .radioClicks = kCpKaRadioClicks,
    .blocks = kCpKaBlocks};

// ---- CCpKaA ----
using CpKaA = CpKaAMembers;
using CpKaAField = plat::DialogField<CpKaA>;
// Differs from CpKa in three ways: it adds check box 1062, lets the storage interval go down to
// 0.0001 instead of 0.0025, and binds the priority buttons with an ordinary Radio row. It
// therefore needs neither a click table nor a block.
const CpKaAField kCpKaAFields[] = {
    CpKaAField::Check<&CpKaA::m_auxRecording>(1062),
    CpKaAField::Check<&CpKaA::m_qcmOn>(1113),
    CpKaAField::Integer<&CpKaA::m_segments>(128, 1, 1000000),
    CpKaAField::Real<&CpKaA::m_highELimit>(149, -10, 10),
    CpKaAField::Real<&CpKaA::m_lowELimit>(150, -10, 10),
    CpKaAField::Real<&CpKaA::m_cathodicCurrent>(449, -0.25, 0.25),
    CpKaAField::Real<&CpKaA::m_anodicCurrent>(450, -0.25, 0.25),
    CpKaAField::Real<&CpKaA::m_dataStorageInterval>(138, 0.0001, 32),
    CpKaAField::Real<&CpKaA::m_cathodicTime>(524, 0.005, 100000),
    CpKaAField::Real<&CpKaA::m_anodicTime>(525, 0.005, 100000),
    CpKaAField::Selection<&CpKaA::m_polarityIndex>(377),
    CpKaAField::Radio<&CpKaA::m_switchPriority>(201),
};
const ListFill<CpKaA> kCpKaALists[] = {
    {377, g_currentPolarityNames, &CpKaA::m_polarityIndex},
};
const TechniqueDescriptor<CpKaA> kCpKaA{.dialogTemplate = CpKaATemplate(),
    .fields = kCpKaAFields,
    .lists = kCpKaALists};

// ---- CCpKi ----
using CpKi = CpKiMembers;
using CpKiField = plat::DialogField<CpKi>;
// As in CpKa, m_switchPriority has no row and is reached through the click table and block below.
// Currents reach 2 either way instead of 0.25.
const CpKiField kCpKiFields[] = {
    CpKiField::Integer<&CpKi::m_segments>(128, 1, 1000000),
    CpKiField::Real<&CpKi::m_highELimit>(149, -10, 10),
    CpKiField::Real<&CpKi::m_lowELimit>(150, -10, 10),
    CpKiField::Real<&CpKi::m_cathodicCurrent>(449, -2, 2),
    CpKiField::Real<&CpKi::m_anodicCurrent>(450, -2, 2),
    CpKiField::Real<&CpKi::m_dataStorageInterval>(138, 0.0025, 32),
    CpKiField::Real<&CpKi::m_cathodicTime>(524, 0.005, 100000),
    CpKiField::Real<&CpKi::m_anodicTime>(525, 0.005, 100000),
    CpKiField::Selection<&CpKi::m_polarityIndex>(377),
};
const ListFill<CpKi> kCpKiLists[] = {
    {377, g_currentPolarityNames, &CpKi::m_polarityIndex},
};
const RadioClick<CpKi> kCpKiRadioClicks[] = {
    {201, &CpKi::m_switchPriority},
};
// Uses the same button range as CpKa but points into the CpKi record, so the block cannot be
// shared between the two.
const RadioAtOpen<CpKi> kCpKiRadios{201, 202, &CpKi::m_switchPriority};
const SharedBlock<CpKi, RadioAtOpen> kCpKiRadioBlock{kCpKiRadios};
const TechniqueBlock<CpKi>* const kCpKiBlocks[] = {&kCpKiRadioBlock};
const TechniqueDescriptor<CpKi> kCpKi{.dialogTemplate = CpKiTemplate(),
    .fields = kCpKiFields,
    .lists = kCpKiLists,
    .radioClicks = kCpKiRadioClicks,
    .blocks = kCpKiBlocks};

// ---- CCpKia ----
using CpKia = CpKiaMembers;
using CpKiaField = plat::DialogField<CpKia>;
// CpKia and CpKiA-style names differ only in letter case from their neighbours, so check the
// spelling when copying. The limits are those of CpKi; the changes are check box 1062 and the
// Radio row for m_switchPriority, which makes the click table and block unnecessary.
const CpKiaField kCpKiaFields[] = {
    CpKiaField::Check<&CpKia::m_auxRecording>(1062),
    CpKiaField::Integer<&CpKia::m_segments>(128, 1, 1000000),
    CpKiaField::Real<&CpKia::m_highELimit>(149, -10, 10),
    CpKiaField::Real<&CpKia::m_lowELimit>(150, -10, 10),
    CpKiaField::Real<&CpKia::m_cathodicCurrent>(449, -2, 2),
    CpKiaField::Real<&CpKia::m_anodicCurrent>(450, -2, 2),
    CpKiaField::Real<&CpKia::m_dataStorageInterval>(138, 0.0025, 32),
    CpKiaField::Real<&CpKia::m_cathodicTime>(524, 0.005, 100000),
    CpKiaField::Real<&CpKia::m_anodicTime>(525, 0.005, 100000),
    CpKiaField::Selection<&CpKia::m_polarityIndex>(377),
    CpKiaField::Radio<&CpKia::m_switchPriority>(201),
};
const ListFill<CpKia> kCpKiaLists[] = {
    {377, g_currentPolarityNames, &CpKia::m_polarityIndex},
};
const TechniqueDescriptor<CpKia> kCpKia{.dialogTemplate = CpKiaTemplate(),
    .fields = kCpKiaFields,
    .lists = kCpKiaLists};

// ---- CCpKiB ----
using CpKiB = CpKiBMembers;
using CpKiBField = plat::DialogField<CpKiB>;
// The storage interval spans 0.0001 to 500, wider at both ends than the 0.0025 to 32 of CpKia. The
// current rows come last, but their ids and limits are the same.
const CpKiBField kCpKiBFields[] = {
    CpKiBField::Check<&CpKiB::m_auxRecording>(1062),
    CpKiBField::Integer<&CpKiB::m_segments>(128, 1, 1000000),
    CpKiBField::Real<&CpKiB::m_highELimit>(149, -10, 10),
    CpKiBField::Real<&CpKiB::m_lowELimit>(150, -10, 10),
    CpKiBField::Real<&CpKiB::m_dataStorageInterval>(138, 0.0001, 500),
    CpKiBField::Real<&CpKiB::m_cathodicTime>(524, 0.005, 100000),
    CpKiBField::Real<&CpKiB::m_anodicTime>(525, 0.005, 100000),
    CpKiBField::Selection<&CpKiB::m_polarityIndex>(377),
    CpKiBField::Radio<&CpKiB::m_switchPriority>(201),
    CpKiBField::Real<&CpKiB::m_cathodicCurrent>(449, -2, 2),
    CpKiBField::Real<&CpKiB::m_anodicCurrent>(450, -2, 2),
};
const ListFill<CpKiB> kCpKiBLists[] = {
    {377, g_currentPolarityNames, &CpKiB::m_polarityIndex},
};
const TechniqueDescriptor<CpKiB> kCpKiB{.dialogTemplate = CpKiBTemplate(),
    .fields = kCpKiBFields,
    .lists = kCpKiBLists};

// ---- CCpKiC ----
using CpKiC = CpKiCMembers;
using CpKiCField = plat::DialogField<CpKiC>;
// Has the limits of CpKiB and adds the two hold times, 1550 for the high and 1551 for the low
// potential. Their range starts at 0, so a hold can be left at zero, while the cathodic and anodic
// times start at 0.005.
const CpKiCField kCpKiCFields[] = {
    CpKiCField::Integer<&CpKiC::m_segments>(128, 1, 1000000),
    CpKiCField::Real<&CpKiC::m_highELimit>(149, -10, 10),
    CpKiCField::Real<&CpKiC::m_lowELimit>(150, -10, 10),
    CpKiCField::Real<&CpKiC::m_cathodicCurrent>(449, -2, 2),
    CpKiCField::Real<&CpKiC::m_anodicCurrent>(450, -2, 2),
    CpKiCField::Real<&CpKiC::m_dataStorageInterval>(138, 0.0001, 500),
    CpKiCField::Real<&CpKiC::m_cathodicTime>(524, 0.005, 100000),
    CpKiCField::Real<&CpKiC::m_anodicTime>(525, 0.005, 100000),
    CpKiCField::Selection<&CpKiC::m_polarityIndex>(377),
    CpKiCField::Check<&CpKiC::m_auxRecording>(1062),
    CpKiCField::Radio<&CpKiC::m_switchPriority>(201),
    CpKiCField::Real<&CpKiC::m_highEHoldTime>(1550, 0, 100000),
    CpKiCField::Real<&CpKiC::m_lowEHoldTime>(1551, 0, 100000),
};
const ListFill<CpKiC> kCpKiCLists[] = {
    {377, g_currentPolarityNames, &CpKiC::m_polarityIndex},
};
const TechniqueDescriptor<CpKiC> kCpKiC{.dialogTemplate = CpKiCTemplate(),
    .fields = kCpKiCFields,
    .lists = kCpKiCLists};

// ---- CCpZaB ----
using CpZaB = CpZaBMembers;
using CpZaBField = plat::DialogField<CpZaB>;
// Currents are limited to 0.01 either way, the narrowest range in these tables. Rows copied from
// CpZiA, which has the same ids, would raise that limit two hundredfold.
const CpZaBField kCpZaBFields[] = {
    CpZaBField::Check<&CpZaB::m_auxRecording>(1062),
    CpZaBField::Integer<&CpZaB::m_segments>(128, 1, 1000000),
    CpZaBField::Real<&CpZaB::m_highELimit>(149, -10, 10),
    CpZaBField::Real<&CpZaB::m_lowELimit>(150, -10, 10),
    CpZaBField::Real<&CpZaB::m_cathodicCurrent>(449, -0.01, 0.01),
    CpZaBField::Real<&CpZaB::m_anodicCurrent>(450, -0.01, 0.01),
    CpZaBField::Real<&CpZaB::m_dataStorageInterval>(138, 0.0001, 32),
    CpZaBField::Real<&CpZaB::m_cathodicTime>(524, 0.005, 100000),
    CpZaBField::Real<&CpZaB::m_anodicTime>(525, 0.005, 100000),
    CpZaBField::Selection<&CpZaB::m_polarityIndex>(377),
    CpZaBField::Radio<&CpZaB::m_switchPriority>(201),
};
const ListFill<CpZaB> kCpZaBLists[] = {
    {377, g_currentPolarityNames, &CpZaB::m_polarityIndex},
};
const TechniqueDescriptor<CpZaB> kCpZaB{.dialogTemplate = CpZaBTemplate(),
    .fields = kCpZaBFields,
    .lists = kCpZaBLists};

// ---- CCpZaC ----
using CpZaC = CpZaCMembers;
using CpZaCField = plat::DialogField<CpZaC>;
// The storage interval goes down to 1e-5, lower than in the other tables. A second radio group
// starting at 203 sets m_auxSignalMode where several other dialogs have check box 1062, so the
// value is a choice of button and not an on flag. The group at 201 must end before 203.
const CpZaCField kCpZaCFields[] = {
    CpZaCField::Integer<&CpZaC::m_segments>(128, 1, 1000000),
    CpZaCField::Real<&CpZaC::m_highELimit>(149, -10, 10),
    CpZaCField::Real<&CpZaC::m_lowELimit>(150, -10, 10),
    CpZaCField::Real<&CpZaC::m_cathodicCurrent>(449, -2, 2),
    CpZaCField::Real<&CpZaC::m_anodicCurrent>(450, -2, 2),
    CpZaCField::Real<&CpZaC::m_dataStorageInterval>(138, 1e-5, 32),
    CpZaCField::Real<&CpZaC::m_cathodicTime>(524, 0.005, 100000),
    CpZaCField::Real<&CpZaC::m_anodicTime>(525, 0.005, 100000),
    CpZaCField::Selection<&CpZaC::m_polarityIndex>(377),
    CpZaCField::Radio<&CpZaC::m_switchPriority>(201),
    CpZaCField::Real<&CpZaC::m_highEHoldTime>(1550, 0, 100000),
    CpZaCField::Real<&CpZaC::m_lowEHoldTime>(1551, 0, 100000),
    CpZaCField::Radio<&CpZaC::m_auxSignalMode>(203),
};
const ListFill<CpZaC> kCpZaCLists[] = {
    {377, g_currentPolarityNames, &CpZaC::m_polarityIndex},
};
const TechniqueDescriptor<CpZaC> kCpZaC{.dialogTemplate = CpZaCTemplate(),
    .fields = kCpZaCFields,
    .lists = kCpZaCLists};

}  // namespace

// Each constructor passes on the descriptor typed for its own record. The tables need no set-up
// call, since they are namespace-scope constants defined above in this same source file.
CCpKaB::CCpKaB() : TechniqueDialog(kCpKaB) {}
CCpZi::CCpZi() : TechniqueDialog(kCpZi) {}
CCpZiA::CCpZiA() : TechniqueDialog(kCpZiA) {}
CCpWa::CCpWa() : TechniqueDialog(kCpWa) {}
CCpKa::CCpKa() : TechniqueDialog(kCpKa) {}
CCpKaA::CCpKaA() : TechniqueDialog(kCpKaA) {}
CCpKi::CCpKi() : TechniqueDialog(kCpKi) {}
CCpKia::CCpKia() : TechniqueDialog(kCpKia) {}
CCpKiB::CCpKiB() : TechniqueDialog(kCpKiB) {}
CCpKiC::CCpKiC() : TechniqueDialog(kCpKiC) {}
CCpZaB::CCpZaB() : TechniqueDialog(kCpZaB) {}
CCpZaC::CCpZaC() : TechniqueDialog(kCpZaC) {}
