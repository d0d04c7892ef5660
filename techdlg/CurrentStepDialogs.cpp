/*
 * Describes the current ramp and multi-current step dialogs as constant data and leaves the work
 * to TechniqueDialog. For each dialog a field table ties record members to control numbers and
 * bounds, a descriptor joins that table to a dialog template, and the constructor at the end hands
 * the descriptor to the base. A setting keeps its control number across the tables, so the series
 * differ mainly in their bounds. Series Wa also adds a block for its channel boxes. The tables and
 * descriptors are const and have static storage, so all instances of a dialog share them.
 */
#include "techdlg/CurrentStepDialogs.h"

#include "res/CurrentStepTemplates.h"
#include "techdlg/StepTechniqueBlocks.h"

namespace {

// ---- CCpcrZaC ----
using CpcrZaC = CpcrZaCMembers;
using CpcrZaCField = plat::DialogField<CpcrZaC>;
// A row names the member as a template argument, then gives the control number and the lowest and
// highest value. Binding the member at compile time means a renamed or removed field breaks the
// build here. Each row bounds its own value only; a relation between two values, such as the high
// limit against the low one, is not stated in the table.
const CpcrZaCField kCpcrZaCFields[] = {
    CpcrZaCField::Real<&CpcrZaC::m_highELimit>(149, -10, 10),
    CpcrZaCField::Real<&CpcrZaC::m_lowELimit>(150, -10, 10),
    CpcrZaCField::Real<&CpcrZaC::m_initialCurrent>(449, -2, 2),
    CpcrZaCField::Real<&CpcrZaC::m_finalCurrent>(450, -2, 2),
    CpcrZaCField::Real<&CpcrZaC::m_dataStorageInterval>(138, 1e-5, 32),
    CpcrZaCField::Real<&CpcrZaC::m_currentScanRate>(137, 1e-12, 0.1),
};
// The descriptor's type parameter is the record type, so a field table of another series does not
// fit here even where the members have the same names.
const TechniqueDescriptor<CpcrZaC> kCpcrZaC{.dialogTemplate = CpcrZaCTemplate(),
    .fields = kCpcrZaCFields};

// ---- CCpcrZi ----
using CpcrZi = CpcrZiMembers;
using CpcrZiField = plat::DialogField<CpcrZi>;
// Same controls as ZaC with coarser lower bounds: the storage interval starts at 0.002 instead of
// 1e-5 and the scan rate at 1e-10 instead of 1e-12. For scale, a ramp from -2 to 2 covers 4, so at
// the top rate of 0.1 it lasts 4 / 0.1 = 40 time units.
const CpcrZiField kCpcrZiFields[] = {
    CpcrZiField::Real<&CpcrZi::m_highELimit>(149, -10, 10),
    CpcrZiField::Real<&CpcrZi::m_lowELimit>(150, -10, 10),
    CpcrZiField::Real<&CpcrZi::m_initialCurrent>(449, -2, 2),
    CpcrZiField::Real<&CpcrZi::m_finalCurrent>(450, -2, 2),
    CpcrZiField::Real<&CpcrZi::m_dataStorageInterval>(138, 0.002, 32),
    CpcrZiField::Real<&CpcrZi::m_currentScanRate>(137, 1e-10, 0.1),
};
const TechniqueDescriptor<CpcrZi> kCpcrZi{.dialogTemplate = CpcrZiTemplate(),
    .fields = kCpcrZiFields};

// ---- CCpcrKi ----
using CpcrKi = CpcrKiMembers;
using CpcrKiField = plat::DialogField<CpcrKi>;
// The interval and scan rate rows stand before the two current rows here, unlike in the other ramp
// tables. Match rows by member or control number, not by position, when carrying a change across
// series. The interval may go down to 0.0001, between the bounds of ZaC and Zi.
const CpcrKiField kCpcrKiFields[] = {
    CpcrKiField::Real<&CpcrKi::m_highELimit>(149, -10, 10),
    CpcrKiField::Real<&CpcrKi::m_lowELimit>(150, -10, 10),
    CpcrKiField::Real<&CpcrKi::m_dataStorageInterval>(138, 0.0001, 32),
    CpcrKiField::Real<&CpcrKi::m_currentScanRate>(137, 1e-10, 0.1),
    CpcrKiField::Real<&CpcrKi::m_initialCurrent>(449, -2, 2),
    CpcrKiField::Real<&CpcrKi::m_finalCurrent>(450, -2, 2),
};
const TechniqueDescriptor<CpcrKi> kCpcrKi{.dialogTemplate = CpcrKiTemplate(),
    .fields = kCpcrKiFields};

// ---- CCpcrZaB ----
using CpcrZaB = CpcrZaBMembers;
using CpcrZaBField = plat::DialogField<CpcrZaB>;
// The low-current variant: currents stay within 0.005 either way and the rate tops out at 0.001.
// The widest ramp covers 0.01 and so lasts at least 0.01 / 0.001 = 10 time units. The lowest rate
// is 1e-12, as for ZaC.
const CpcrZaBField kCpcrZaBFields[] = {
    CpcrZaBField::Real<&CpcrZaB::m_highELimit>(149, -10, 10),
    CpcrZaBField::Real<&CpcrZaB::m_lowELimit>(150, -10, 10),
    CpcrZaBField::Real<&CpcrZaB::m_initialCurrent>(449, -0.005, 0.005),
    CpcrZaBField::Real<&CpcrZaB::m_finalCurrent>(450, -0.005, 0.005),
    CpcrZaBField::Real<&CpcrZaB::m_dataStorageInterval>(138, 0.0001, 32),
    CpcrZaBField::Real<&CpcrZaB::m_currentScanRate>(137, 1e-12, 0.001),
};
const TechniqueDescriptor<CpcrZaB> kCpcrZaB{.dialogTemplate = CpcrZaBTemplate(),
    .fields = kCpcrZaBFields};

// ---- CCpcsZaC ----
using CpcsZaC = CpcsZaCMembers;
using CpcsZaCField = plat::DialogField<CpcsZaC>;
// Step numbers do not translate into control numbers by a formula: current 5 is 1092 but current 6
// is 1094, and 1095, between the times 1093 and 1096, is the sample interval. Each element
// therefore needs its own row. Time 0 has a minimum of 0.001 while the later ones accept 0, so the
// first step must have a duration and the rest need not.
const CpcsZaCField kCpcsZaCFields[] = {
    CpcsZaCField::Integer<&CpcsZaC::m_cycles>(128, 1, 10000),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 0>(1076, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 1>(1077, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 2>(1080, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 3>(1084, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 4>(1088, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 5>(1092, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 6>(1094, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 7>(1097, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 8>(1099, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 9>(1101, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 10>(1103, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepCurrent, 11>(1105, -2, 2),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 0>(1072, 0.001, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 1>(1075, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 2>(1081, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 3>(1085, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 4>(1089, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 5>(1093, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 6>(1096, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 7>(1098, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 8>(1100, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 9>(1102, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 10>(1104, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_stepTime, 11>(1106, 0, 100000),
    CpcsZaCField::Real<&CpcsZaC::m_sampleInterval>(1095, 1e-5, 1),
    CpcsZaCField::Real<&CpcsZaC::m_highELimit>(149, -10, 10),
    CpcsZaCField::Real<&CpcsZaC::m_lowELimit>(150, -10, 10),
};
// With the bounds above, the longest program is 12 steps * 100000 * 10000 cycles = 1.2e10 time
// units, which is more than a 32-bit integer can hold. Keep this in mind before widening a bound
// or totalling the times.
const TechniqueDescriptor<CpcsZaC> kCpcsZaC{.dialogTemplate = CpcsZaCTemplate(),
    .fields = kCpcsZaCFields};

// ---- CCpcs ----
using Cpcs = CpcsMembers;
using CpcsField = plat::DialogField<Cpcs>;
// Binds the same controls as the ZaC table, with the times listed ahead of the currents. The
// bounds differ in two places: step times end at 10000 instead of 100000, and the sample interval
// starts at 0.0001 instead of 1e-5. The times are floats, whose spacing near 10000 is about 0.001,
// so finer fractions are lost on long steps.
const CpcsField kCpcsFields[] = {
    CpcsField::Integer<&Cpcs::m_cycles>(128, 1, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 0>(1072, 0.001, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 1>(1075, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 2>(1081, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 3>(1085, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 4>(1089, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 5>(1093, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 6>(1096, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 7>(1098, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 8>(1100, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 9>(1102, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 10>(1104, 0, 10000),
    CpcsField::Real<&Cpcs::m_stepTime, 11>(1106, 0, 10000),
    CpcsField::Real<&Cpcs::m_sampleInterval>(1095, 0.0001, 1),
    CpcsField::Real<&Cpcs::m_highELimit>(149, -10, 10),
    CpcsField::Real<&Cpcs::m_lowELimit>(150, -10, 10),
    CpcsField::Real<&Cpcs::m_stepCurrent, 0>(1076, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 1>(1077, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 2>(1080, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 3>(1084, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 4>(1088, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 5>(1092, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 6>(1094, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 7>(1097, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 8>(1099, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 9>(1101, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 10>(1103, -2, 2),
    CpcsField::Real<&Cpcs::m_stepCurrent, 11>(1105, -2, 2),
};
// No blocks are given, so that descriptor member keeps its default; the field table alone
// describes what is special to this dialog.
const TechniqueDescriptor<Cpcs> kCpcs{.dialogTemplate = CpcsTemplate(),
    .fields = kCpcsFields};

// ---- CCpcsWa ----
using CpcsWa = CpcsWaMembers;
using CpcsWaField = plat::DialogField<CpcsWa>;
// Wa has wider currents (3 either way), narrower potential limits (5 either way) and slower timing
// than the other step tables: the first step lasts at least 1 and samples are 0.2 to 500 apart. At
// the fastest sampling the shortest first step spans 1 / 0.2 = 5 intervals. The channel boxes do
// run in sequence, so channel n is control 1744 + n, from 1744 for channel 0 to 1751 for channel
// 7, followed by 1752 for all channels.
const CpcsWaField kCpcsWaFields[] = {
    CpcsWaField::Integer<&CpcsWa::m_cycles>(128, 1, 10000),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 0>(1076, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 1>(1077, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 2>(1080, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 3>(1084, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 4>(1088, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 5>(1092, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 6>(1094, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 7>(1097, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 8>(1099, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 9>(1101, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 10>(1103, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepCurrent, 11>(1105, -3, 3),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 0>(1072, 1, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 1>(1075, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 2>(1081, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 3>(1085, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 4>(1089, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 5>(1093, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 6>(1096, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 7>(1098, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 8>(1100, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 9>(1102, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 10>(1104, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_stepTime, 11>(1106, 0, 100000),
    CpcsWaField::Real<&CpcsWa::m_sampleInterval>(1095, 0.2, 500),
    CpcsWaField::Real<&CpcsWa::m_highELimit>(149, -5, 5),
    CpcsWaField::Real<&CpcsWa::m_lowELimit>(150, -5, 5),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 0>(1744),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 1>(1745),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 2>(1746),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 3>(1747),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 4>(1748),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 5>(1749),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 6>(1750),
    CpcsWaField::Check<&CpcsWa::m_channelOn, 7>(1751),
    CpcsWaField::Check<&CpcsWa::m_allChannels>(1752),
};
// Refers to the same m_channelOn and m_allChannels members as the check rows above, so its two
// control constants and the numbers in those rows have to mean the same boxes. m_currentChannel
// has no row in the table and is tied to the dialog through this group alone.
const ChannelGroup<CpcsWa> kCpcsWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &CpcsWa::m_channelOn,
    &CpcsWa::m_allChannels, &CpcsWa::m_currentChannel, ChannelRuns::Ignored};
// Wraps the group so that it can be used as a TechniqueBlock of this record, the one type the
// block list accepts.
const SharedBlock<CpcsWa, ChannelGroup> kCpcsWaChannelBlock{kCpcsWaChannels};
// The list holds plain pointers and owns nothing. The block it points to is a namespace-scope
// constant, so the pointer stays good for as long as the program runs.
const TechniqueBlock<CpcsWa>* const kCpcsWaBlocks[] = {&kCpcsWaChannelBlock};
// Designated initializers must follow the order in which the descriptor declares its members, so
// .blocks has to stay after .fields.
const TechniqueDescriptor<CpcsWa> kCpcsWa{.dialogTemplate = CpcsWaTemplate(),
    .fields = kCpcsWaFields,
    .blocks = kCpcsWaBlocks};

// ---- CCpcsZaB ----
using CpcsZaB = CpcsZaBMembers;
using CpcsZaBField = plat::DialogField<CpcsZaB>;
// Step currents are limited to 0.01 either way, twice the 0.005 of the ramp table for the same
// series, so the two limits must not be merged into one constant. Times, sample interval, cycles
// and potential limits match those of Cpcs.
const CpcsZaBField kCpcsZaBFields[] = {
    CpcsZaBField::Integer<&CpcsZaB::m_cycles>(128, 1, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 0>(1076, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 1>(1077, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 2>(1080, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 3>(1084, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 4>(1088, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 5>(1092, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 6>(1094, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 7>(1097, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 8>(1099, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 9>(1101, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 10>(1103, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepCurrent, 11>(1105, -0.01, 0.01),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 0>(1072, 0.001, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 1>(1075, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 2>(1081, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 3>(1085, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 4>(1089, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 5>(1093, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 6>(1096, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 7>(1098, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 8>(1100, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 9>(1102, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 10>(1104, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_stepTime, 11>(1106, 0, 10000),
    CpcsZaBField::Real<&CpcsZaB::m_sampleInterval>(1095, 0.0001, 1),
    CpcsZaBField::Real<&CpcsZaB::m_highELimit>(149, -10, 10),
    CpcsZaBField::Real<&CpcsZaB::m_lowELimit>(150, -10, 10),
};
const TechniqueDescriptor<CpcsZaB> kCpcsZaB{.dialogTemplate = CpcsZaBTemplate(),
    .fields = kCpcsZaBFields};

}  // namespace

// Inside these initializers TechniqueDialog means the base already bound to the class's own
// record. Passing the descriptor of another series is therefore a compile error, not a dialog with
// the wrong fields.
CCpcrZaC::CCpcrZaC() : TechniqueDialog(kCpcrZaC) {}
CCpcrZi::CCpcrZi() : TechniqueDialog(kCpcrZi) {}
CCpcrKi::CCpcrKi() : TechniqueDialog(kCpcrKi) {}
CCpcrZaB::CCpcrZaB() : TechniqueDialog(kCpcrZaB) {}
CCpcsZaC::CCpcsZaC() : TechniqueDialog(kCpcsZaC) {}
CCpcs::CCpcs() : TechniqueDialog(kCpcs) {}
// The channel block travels inside the descriptor, so this constructor needs no extra step
// compared with its neighbours.
CCpcsWa::CCpcsWa() : TechniqueDialog(kCpcsWa) {}
CCpcsZaB::CCpcsZaB() : TechniqueDialog(kCpcsZaB) {}
