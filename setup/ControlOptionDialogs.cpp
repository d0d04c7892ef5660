/*
 * Defines eight option dialogs as data for the ControlOptionDialog engine. A field table lists
 * what a dialog exchanges, in order, and a row adds the template and two switches. The
 * constructors pass on their row and do nothing else. The engine keeps a reference to the row, and
 * the row a span over its table, so both must stay static.
 */
#include "setup/ControlOptionDialogs.h"

#include "res/ControlDialogTemplates.h"

namespace {

using M = ControlOptionMembers;
using Field = plat::DialogField<M>;

// The first-step potential is checked again, last, against the tighter limit of the cell.
const Field kPreCond[] = {
    Field::Check<&M::m_enable>(kIdcPrecondEnable),
    Field::Real<&M::m_potential, 0>(kIdcPrecondE1, -10, 10),
    Field::Real<&M::m_potential, 1>(kIdcPrecondE2, -10, 10),
    Field::Real<&M::m_potential, 2>(kIdcPrecondE3, -10, 10),
    Field::Real<&M::m_time, 0>(kIdcPrecondT1, 0, 6400),
    Field::Real<&M::m_time, 1>(kIdcPrecondT2, 0, 6400),
    Field::Real<&M::m_time, 2>(kIdcPrecondT3, 0, 6400),
    Field::Check<&M::m_electrode2>(kIdcPrecondElectrode2),
    Field::Check<&M::m_stirOn>(kIdcPrecondStir),
    Field::Check<&M::m_purgeOn>(kIdcPrecondPurge),
    Field::Real<&M::m_potential, 0>(kIdcPrecondE1, -5, 5),
};
// Potentials are held to 2.4 in a single pass, without the second check of the first step that
// kPreCond makes. Stir and purge have no entry and stay as the opener set them.
const Field kPreconZo[] = {
    Field::Check<&M::m_enable>(kIdcPrecondEnable),
    Field::Real<&M::m_potential, 0>(kIdcPrecondE1, -2.4, 2.4),
    Field::Real<&M::m_potential, 1>(kIdcPrecondE2, -2.4, 2.4),
    Field::Real<&M::m_potential, 2>(kIdcPrecondE3, -2.4, 2.4),
    Field::Real<&M::m_time, 0>(kIdcPrecondT1, 0, 6400),
    Field::Real<&M::m_time, 1>(kIdcPrecondT2, 0, 6400),
    Field::Real<&M::m_time, 2>(kIdcPrecondT3, 0, 6400),
    Field::Check<&M::m_electrode2>(kIdcPrecondElectrode2),
};
// The rate is in rpm and may be 0; the limit is 10000.
const Field kRde[] = {
    Field::Check<&M::m_duringDeposition>(kIdcRdeDuringDeposition),
    Field::Check<&M::m_duringQuiet>(kIdcRdeDuringQuiet),
    Field::Check<&M::m_duringRun>(kIdcRdeDuringRun),
    Field::Check<&M::m_betweenRuns>(kIdcRdeBetweenRuns),
    Field::Real<&M::m_rate>(kIdcRdeRate, 0, 10000),
};
// A radio entry names one control, the initial E button, and the member receives the choice within
// that group: 0 for initial E, 1 for the other potential.
const Field kStrip[] = {
    Field::Check<&M::m_purgeDuringDep>(kIdcStripPurge),
    Field::Check<&M::m_stirDuringDep>(kIdcStripStir),
    Field::Check<&M::m_strippingOn>(kIdcStripOn),
    Field::Real<&M::m_depositionE>(kIdcStripDepositionE, -10, 10),
    Field::Real<&M::m_depositionTime>(kIdcStripDepositionTime, 0, 100000),
    Field::Radio<&M::m_depositionSource>(kIdcStripDepositionInitE),
    Field::Radio<&M::m_quietSource>(kIdcStripQuietInitE),
    Field::Real<&M::m_quietE>(kIdcStripQuietE, -10, 10),
};
const Field kStripZo[] = {
    Field::Check<&M::m_strippingOn>(kIdcStripOn),
    Field::Real<&M::m_depositionE>(kIdcStripDepositionE, -10, 10),
    Field::Real<&M::m_depositionTime>(kIdcStripDepositionTime, 0, 100000),
    Field::Radio<&M::m_depositionSource>(kIdcStripDepositionInitE),
    Field::Radio<&M::m_quietSource>(kIdcStripQuietInitE),
    Field::Real<&M::m_quietE>(kIdcStripQuietE, -2.4, 2.4),
};
// The next two tables split this one: kOther2 has just the radio group, kOther4 just the fan
// boxes.
const Field kOther[] = {
    Field::Check<&M::m_fanDuringRun>(kIdcFanDuringRun),
    Field::Check<&M::m_fanBetweenRuns>(kIdcFanBetweenRuns),
    Field::Radio<&M::m_dischargeProtection>(kIdcDischargeOffAtHigh),
};
const Field kOther2[] = {
    Field::Radio<&M::m_dischargeProtection>(kIdcDischargeOffAtHigh),
};
const Field kOther4[] = {
    Field::Check<&M::m_fanDuringRun>(kIdcFanDuringRun),
    Field::Check<&M::m_fanBetweenRuns>(kIdcFanBetweenRuns),
};

// The first switch enables or disables the Electrode 2 box from m_electrode2Allowed; it belongs
// only with a table that has that box.
const ControlOptionRow kPreCondRow{PreCondTemplate, kPreCond, true, false};
const ControlOptionRow kPreconZoRow{PreconZoTemplate, kPreconZo, true, false};
const ControlOptionRow kRdeRow{RdeTemplate, kRde, false, false};
// The last switch is true for the rows whose tables contain radio entries. It puts -1 in the
// members, so the opener must set them if a button is to be shown as chosen.
const ControlOptionRow kStripRow{StripTemplate, kStrip, false, true};
const ControlOptionRow kStripZoRow{StripZoTemplate, kStripZo, false, true};
const ControlOptionRow kOtherRow{OtherTemplate, kOther, false, true};
const ControlOptionRow kOther2Row{Other2Template, kOther2, false, true};
// Without a radio group there is nothing to leave unset, so the switch is false.
const ControlOptionRow kOther4Row{Other4Template, kOther4, false, false};

}  // namespace

CPreCond::CPreCond() : ControlOptionDialog(kPreCondRow) {}
CPreconZo::CPreconZo() : ControlOptionDialog(kPreconZoRow) {}
CRde::CRde() : ControlOptionDialog(kRdeRow) {}
CStrip::CStrip() : ControlOptionDialog(kStripRow) {}
CStripZo::CStripZo() : ControlOptionDialog(kStripZoRow) {}
COther::COther() : ControlOptionDialog(kOtherRow) {}
COther2::COther2() : ControlOptionDialog(kOther2Row) {}
COther4::COther4() : ControlOptionDialog(kOther4Row) {}
