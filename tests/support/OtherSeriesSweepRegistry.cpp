// The staircase, A.C., second harmonic, hydrodynamic, Tafel, multi-electrode, eight-channel,
// Fourier-transform A.C. and sweep-step dialogs of the series other than the supported one, for the
// tests and the dialog opener.
#include "techdlg/AcDialogs.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/SweepStepDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// The list templates below turn the fields of a members struct M into a vector of MemberField<M>,
// and OtherSeriesSweepRegistry ties each one to a dialog class. Field names are looked up in M
// only on instantiation, so a misspelt one fails to compile once the registry uses the list. A
// field that exists in M but is not listed gives no error, so adding a field to a struct means
// adding it here by hand as well. The lists hold no state, and every call builds a new vector.
template <class M>
std::vector<MemberField<M>> ScvZiList()
{
    // Eight entries, and the base for the staircase lists that follow: they drop m_sweepSegments,
    // or append sensitivity or second-electrode fields, while the order of the shared names stays
    // the same.
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// ScvZiList without m_sweepSegments, which leaves seven entries starting at m_finalE. Anything
// that expects a segment count must not assume that each staircase list has one.
template <class M>
std::vector<MemberField<M>> ScvKiList()
{
    return {IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE), IZ_MEMBER(m_pulsePeriod),
        IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// The eight entries of ScvZiList in the same order, with m_sensListChoice appended as the ninth.
template <class M>
std::vector<MemberField<M>> ScvKiAList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_sensListChoice)};
}

// Names the same nine fields as ScvKiAList but is instantiated with a different struct. The two
// are edited separately, so a field added to one does not appear in the other.
template <class M>
std::vector<MemberField<M>> ScvKiCList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_sensListChoice)};
}

// Has m_sensListChoice but no m_sweepSegments: the seven fields of ScvKiList plus one, eight in
// all. It matches ScvZiList in length but not in content, so a size check cannot tell the two
// apart.
template <class M>
std::vector<MemberField<M>> ScvKoList()
{
    return {IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE), IZ_MEMBER(m_pulsePeriod),
        IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensListChoice)};
}

// Extends ScvZiList with the four second-electrode fields, on, scan, potential and sensitivity,
// for 8 + 4 = 12 entries. There is no m_sensListChoice here, which is the one difference from
// ScvKoCList.
template <class M>
std::vector<MemberField<M>> ScvKoBList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_sens2Index)};
}

// The twelve entries of ScvKoBList plus m_sensListChoice, thirteen in all. The added field comes
// after the second-electrode group, so the first twelve positions agree between the two lists.
template <class M>
std::vector<MemberField<M>> ScvKoCList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_sens2Index),
        IZ_MEMBER(m_sensListChoice)};
}

// Serves two dialogs: the registry pairs it with both CAcvKaa and CAcvKaB through the one struct
// AcvKaaMembers. An edit here therefore changes what is listed for both. The eleven entries are
// the nine of AcvKiList followed by m_biasDcCurrent and m_qcmOn.
template <class M>
std::vector<MemberField<M>> AcvKaaList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_biasDcCurrent), IZ_MEMBER(m_qcmOn)};
}

// The nine fields that the other single-channel A.C. lists, AcvKaaList to AcvWedList, also begin
// with, in this order. The bias current, second-electrode and sensitivity-list fields appear only
// as additions after m_pulsePeriod.
template <class M>
std::vector<MemberField<M>> AcvKiList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_pulsePeriod)};
}

// Used for CAcvKiB and also for the second harmonic dialog CShacvKiB, which shares AcvKiBMembers.
// A field added for one of them has to be valid for the other too. Eleven entries: the nine of
// AcvKiList, then m_biasDcCurrent and m_sensListChoice.
template <class M>
std::vector<MemberField<M>> AcvKiBList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_biasDcCurrent), IZ_MEMBER(m_sensListChoice)};
}

// Shared in the same way by CAcvKiC and CShacvKiC through AcvKiCMembers. It repeats the names of
// AcvKiBList for a separate struct, so a change meant for all four dialogs has to be made in both
// lists.
template <class M>
std::vector<MemberField<M>> AcvKiCList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_biasDcCurrent), IZ_MEMBER(m_sensListChoice)};
}

// Ten entries: the nine of AcvKiList and then m_sensListChoice. It has no m_biasDcCurrent, so
// m_sensListChoice sits one place earlier than in AcvKiBList and AcvKiCList.
template <class M>
std::vector<MemberField<M>> AcvKoList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_sensListChoice)};
}

// The longest of the single-channel A.C. lists, with 9 + 1 + 4 + 1 = 15 entries: the fields of
// AcvKiList, the bias current, the second-electrode group and m_sensListChoice. The
// second-electrode names are the ones ScvKoBList uses.
template <class M>
std::vector<MemberField<M>> AcvWedList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_biasDcCurrent), IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Scan),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sensListChoice)};
}

// Takes its length from m_runTime and m_sampleInterval rather than from a potential sweep, so
// m_finalE, m_incrE and m_pulsePeriod are absent. m_initE is the only potential besides
// m_amplitude, and m_autoSens is not listed either.
template <class M>
std::vector<MemberField<M>> ActbList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency), IZ_MEMBER(m_quietTime),
        IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensListChoice)};
}

// The fields of AcvKiList without m_autoSens, eight in all. Only CShacvKi uses it; the second
// harmonic dialogs CShacvKiB and CShacvKiC go through the A.C. lists and so do carry m_autoSens.
template <class M>
std::vector<MemberField<M>> ShacvKiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_pulsePeriod)};
}

// ShacvKiList with m_sensListChoice appended, nine entries. It equals AcvKoList once m_autoSens is
// taken out of that one.
template <class M>
std::vector<MemberField<M>> ShacvKoList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_pulsePeriod),
        IZ_MEMBER(m_sensListChoice)};
}

// The segment count is called m_segments in the four hydrodynamic lists, not m_sweepSegments as in
// the staircase, Tafel and cyclic ones. Code that looks for the count by name has to know both
// spellings.
template <class M>
std::vector<MemberField<M>> HmvKiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_segments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_rdeRate), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensListChoice)};
}

// The same ten names in the same order as HmvKiList, bound to HmvKiCMembers in the registry.
template <class M>
std::vector<MemberField<M>> HmvKiCList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_segments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_rdeRate), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensListChoice)};
}

// Holds the same ten names as HmvKiList, but m_frequency stands fifth, before m_incrE, instead of
// eighth, after m_rdeRate. Compare these lists by name and not by index.
template <class M>
std::vector<MemberField<M>> HmvKoList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_segments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_rdeRate),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensListChoice)};
}

// HmvKiList without its last entry, m_sensListChoice, so nine fields. The order of the remaining
// ones, with m_frequency after m_rdeRate, is unchanged.
template <class M>
std::vector<MemberField<M>> HmvZaBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_segments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_rdeRate), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_sensIndex)};
}

// Eight entries, with the sensitivity pair m_autoSens and m_sensIndex at the front. TafelKiList
// lacks that pair, so its fields sit two places earlier than the same ones here.
template <class M>
std::vector<MemberField<M>> TafelZiList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_holdTime), IZ_MEMBER(m_scanRate)};
}

// The only Tafel list with no sensitivity fields at all: m_autoSens and m_sensIndex are both
// missing, which leaves the six sweep and timing fields.
template <class M>
std::vector<MemberField<M>> TafelKiList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
        IZ_MEMBER(m_holdTime), IZ_MEMBER(m_scanRate)};
}

// The eight entries of TafelZiList, with m_sensListChoice as the ninth.
template <class M>
std::vector<MemberField<M>> TafelKiAList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_holdTime), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_sensListChoice)};
}

// Repeats the nine names of TafelKiAList for TafelKiCMembers, so the two must be kept in step by
// hand if both dialogs gain a field.
template <class M>
std::vector<MemberField<M>> TafelKiCList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_holdTime), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_sensListChoice)};
}

// Forty-four entries for eight electrodes. Electrode 1 follows its own pattern: its switch m_e1On
// comes near the end, its sensitivity is m_sensIndex without a digit, and it has no scan or
// potential field of its own, so the on, scan and potential groups each run from 2 to 8. The last
// four m_all... names form a separate set beside the numbered ones.
template <class M>
std::vector<MemberField<M>> CvZeList()
{
    // m_completeCycles is named by no other list here. In the sensitivity group m_sens7Index comes
    // before m_sens6Index; each entry is made from its own member name, so this does not cross the
    // two electrodes, but a loop that derives the electrode number from the position would.
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_e2Scan),
        IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan), IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan),
        IZ_MEMBER(m_e8Scan), IZ_MEMBER(m_initPolarity), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),
        IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index), IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens7Index),
        IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens8Index), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_e2Potential),
        IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential), IZ_MEMBER(m_e6Potential),
        IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_lowE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allScan),
        IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allPotential)};
}

// Differs from CvZeList by name in four places: m_completeCycles is gone, and m_individualCells,
// m_finalEOn and m_finalE are new, so the count is 44 - 1 + 3 = 46. m_highE and m_lowE are still
// listed, but after m_finalE instead of around m_initE.
template <class M>
std::vector<MemberField<M>> CvZeAList()
{
    // m_finalEOn is listed next to m_finalE, a switch beside its value. Here, too, m_sens7Index
    // precedes m_sens6Index, as in CvZeList.
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_initPolarity), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index),
        IZ_MEMBER(m_sens4Index), IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens6Index),
        IZ_MEMBER(m_sens8Index), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential),
        IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential), IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential),
        IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
        IZ_MEMBER(m_scanRate), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_e1On), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_finalEOn), IZ_MEMBER(m_finalE), IZ_MEMBER(m_highE), IZ_MEMBER(m_lowE), IZ_MEMBER(m_allOn),
        IZ_MEMBER(m_allScan), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allPotential)};
}

// The Zu lists split the electrodes into two kinds. Electrodes 2 to 4 have scan, potential and
// sensitivity fields, while 5 to 8 have an on switch plus m_e5AcCoupling to m_e8Gain10 in place of
// those three. There are no m_all... fields, so code written for the ZeA lists cannot expect them
// here.
template <class M>
std::vector<MemberField<M>> CvZuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_initPolarity), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index),
        IZ_MEMBER(m_sens4Index), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential),
        IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
        IZ_MEMBER(m_scanRate), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_e1On), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_finalEOn), IZ_MEMBER(m_finalE), IZ_MEMBER(m_highE), IZ_MEMBER(m_lowE),
        IZ_MEMBER(m_e5AcCoupling), IZ_MEMBER(m_e5Gain10), IZ_MEMBER(m_e6AcCoupling), IZ_MEMBER(m_e6Gain10),
        IZ_MEMBER(m_e7AcCoupling), IZ_MEMBER(m_e7Gain10), IZ_MEMBER(m_e8AcCoupling), IZ_MEMBER(m_e8Gain10)};
}

// Works on channels instead of numbered electrodes: m_applyToChannel, m_applyToAll and
// m_currentChannelIndex replace the e2 to e8 groups. It has no m_quietTime, unlike the other
// cyclic lists.
template <class M>
std::vector<MemberField<M>> CvWaList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
        IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_initPolarity), IZ_MEMBER(m_sensIndex),
        IZ_MEMBER(m_applyToChannel), IZ_MEMBER(m_applyToAll), IZ_MEMBER(m_currentChannelIndex)};
}

// The eight-electrode layout of CvZeList for a one-way sweep: m_finalE takes the place of m_highE
// and m_lowE, and m_initPolarity, m_sweepSegments and m_completeCycles are not listed. That gives
// forty entries.
template <class M>
std::vector<MemberField<M>> LsvZeList()
{
    // Here m_sens6Index comes before m_sens7Index, in numeric order. The cyclic lists CvZeList and
    // CvZeAList have those two the other way round, so the sensitivity groups do not line up by
    // index.
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens8Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential),
        IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_finalE),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allScan),
        IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allPotential)};
}

// LsvZeList plus m_individualCells, 41 entries. The new field follows m_e1On, which moves the four
// m_all... fields one place back.
template <class M>
std::vector<MemberField<M>> LsvZeAList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens8Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential),
        IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_finalE),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_e1On), IZ_MEMBER(m_individualCells), IZ_MEMBER(m_allOn),
        IZ_MEMBER(m_allScan), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allPotential)};
}

// Thirty-three entries with the same split as CvZuList: three scanning electrodes beside the
// first, then coupling and gain pairs for electrodes 5 to 8. It leaves out the fields that belong
// to a cyclic sweep, such as m_highE, m_lowE and m_sweepSegments.
template <class M>
std::vector<MemberField<M>> LsvZuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_finalE),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_e1On), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_e5AcCoupling), IZ_MEMBER(m_e5Gain10), IZ_MEMBER(m_e6AcCoupling), IZ_MEMBER(m_e6Gain10),
        IZ_MEMBER(m_e7AcCoupling), IZ_MEMBER(m_e7Gain10), IZ_MEMBER(m_e8AcCoupling), IZ_MEMBER(m_e8Gain10)};
}

// Uses the three channel fields of CvWaList under the same names, and like that list it has no
// m_quietTime. With one sweep from m_initE to m_finalE there is no segment count or polarity.
template <class M>
std::vector<MemberField<M>> LsvWaList()
{
    return {IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_applyToChannel), IZ_MEMBER(m_applyToAll),
        IZ_MEMBER(m_currentChannelIndex)};
}

// Forty-four entries that combine the eight-electrode groups with the A.C. sweep fields. The
// m_all... fields are not together at the end as in the other ZeA lists: m_allPotential follows
// m_e8Potential, and the other three come after m_pulsePeriod.
template <class M>
std::vector<MemberField<M>> AcvZeAList()
{
    // m_secondHarmonic makes the harmonic a field of this dialog, whereas the single-channel
    // dialogs have separate CShacv classes for it. m_autoSens, which AcvKiList starts with, is not
    // among these entries.
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens8Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential),
        IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_allPotential),
        IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_e1On), IZ_MEMBER(m_electrodeSequence),
        IZ_MEMBER(m_individualCells), IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_allScan), IZ_MEMBER(m_allSensIndex),
        IZ_MEMBER(m_allOn), IZ_MEMBER(m_secondHarmonic)};
}

// Keeps m_secondHarmonic from AcvZeAList but drops the m_all... fields and the scan, potential and
// sensitivity fields of electrodes 5 to 8. Eight coupling and gain entries take their place, just
// before m_secondHarmonic, for 36 in all.
template <class M>
std::vector<MemberField<M>> AcvZuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_amplitude),
        IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_quietTime), IZ_MEMBER(m_e1On), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_e5AcCoupling), IZ_MEMBER(m_e5Gain10), IZ_MEMBER(m_e6AcCoupling),
        IZ_MEMBER(m_e6Gain10), IZ_MEMBER(m_e7AcCoupling), IZ_MEMBER(m_e7Gain10), IZ_MEMBER(m_e8AcCoupling),
        IZ_MEMBER(m_e8Gain10), IZ_MEMBER(m_secondHarmonic)};
}

// Describes the run through m_pointsPerSineIndex and m_totalPointsIndex, so the m_incrE and
// m_pulsePeriod of the A.C. lists are absent. FtacvZeBList and FtacvZuList contain these nine
// names too, with m_sensIndex moved into their sensitivity groups.
template <class M>
std::vector<MemberField<M>> FtAcvList()
{
    return {IZ_MEMBER(m_pointsPerSineIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_totalPointsIndex),
        IZ_MEMBER(m_amplitude), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency), IZ_MEMBER(m_quietTime)};
}

// Forty-four entries: 7 on switches, 7 scans, 8 sensitivities, 7 potentials, the 8 remaining
// fields of FtAcvList, then m_e1On, m_electrodeSequence and m_individualCells, and last the 4
// m_all... fields. The sensitivity of electrode 7 again comes before that of 6.
template <class M>
std::vector<MemberField<M>> FtacvZeBList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens8Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential),
        IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential),
        IZ_MEMBER(m_pointsPerSineIndex), IZ_MEMBER(m_totalPointsIndex), IZ_MEMBER(m_amplitude),
        IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_quietTime), IZ_MEMBER(m_e1On), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_allOn), IZ_MEMBER(m_allScan), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allPotential)};
}

// Carries the same Fourier-transform fields as FtacvZeBList, with the Zu split of electrodes: 2 to
// 4 can be given a scan and a potential, 5 to 8 a coupling and a gain. Unlike AcvZuList, it has no
// m_secondHarmonic.
template <class M>
std::vector<MemberField<M>> FtacvZuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential),
        IZ_MEMBER(m_pointsPerSineIndex), IZ_MEMBER(m_totalPointsIndex), IZ_MEMBER(m_amplitude),
        IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
        IZ_MEMBER(m_quietTime), IZ_MEMBER(m_e1On), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_e5AcCoupling), IZ_MEMBER(m_e5Gain10), IZ_MEMBER(m_e6AcCoupling), IZ_MEMBER(m_e6Gain10),
        IZ_MEMBER(m_e7AcCoupling), IZ_MEMBER(m_e7Gain10), IZ_MEMBER(m_e8AcCoupling), IZ_MEMBER(m_e8Gain10)};
}

// The sweep-step part is nine fields from m_stepFinalE to m_sampleInterval. Several names come in
// pairs that are easy to confuse: m_initE is separate from m_stepInitE, and m_sampleInterval from
// m_stepSampleInterval, and each pair needs both entries.
template <class M>
std::vector<MemberField<M>> SsfZeList()
{
    // m_electrodeSequence and m_individualCells are not listed here, although CvZeList and
    // LsvZeList do have the first of them. SsfZeAList adds both, which accounts for its 45 entries
    // against 43.
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens8Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential),
        IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_stepFinalE),
        IZ_MEMBER(m_stepInitE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_stepRate),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_stepSampleInterval), IZ_MEMBER(m_sampleInterval),
        IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allScan), IZ_MEMBER(m_allSensIndex),
        IZ_MEMBER(m_allPotential)};
}

// SsfZeAList equals SsfZeList with m_electrodeSequence and m_individualCells inserted after
// m_e1On. The entries before that point have the same positions in both lists, and the four
// m_all... fields move back by two.
template <class M>
std::vector<MemberField<M>> SsfZeAList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_e5Scan), IZ_MEMBER(m_e6Scan), IZ_MEMBER(m_e7Scan), IZ_MEMBER(m_e8Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_sens5Index), IZ_MEMBER(m_sens7Index), IZ_MEMBER(m_sens6Index), IZ_MEMBER(m_sens8Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_e5Potential),
        IZ_MEMBER(m_e6Potential), IZ_MEMBER(m_e7Potential), IZ_MEMBER(m_e8Potential), IZ_MEMBER(m_stepFinalE),
        IZ_MEMBER(m_stepInitE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_stepRate),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_stepSampleInterval), IZ_MEMBER(m_sampleInterval),
        IZ_MEMBER(m_e1On), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_individualCells), IZ_MEMBER(m_allOn),
        IZ_MEMBER(m_allScan), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allPotential)};
}

// Thirty-seven entries: the nine sweep-step fields between the electrode groups for 1 to 4 and the
// eight coupling and gain fields for 5 to 8. As in the other Zu lists, the on switches still run
// up to m_e8On.
template <class M>
std::vector<MemberField<M>> SsfZuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e3On), IZ_MEMBER(m_e4On), IZ_MEMBER(m_e5On), IZ_MEMBER(m_e6On),
        IZ_MEMBER(m_e7On), IZ_MEMBER(m_e8On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e3Scan), IZ_MEMBER(m_e4Scan),
        IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sens3Index), IZ_MEMBER(m_sens4Index),
        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_e3Potential), IZ_MEMBER(m_e4Potential), IZ_MEMBER(m_stepFinalE),
        IZ_MEMBER(m_stepInitE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_stepRate),
        IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_stepSampleInterval), IZ_MEMBER(m_sampleInterval),
        IZ_MEMBER(m_e1On), IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_individualCells),
        IZ_MEMBER(m_e5AcCoupling), IZ_MEMBER(m_e5Gain10), IZ_MEMBER(m_e6AcCoupling), IZ_MEMBER(m_e6Gain10),
        IZ_MEMBER(m_e7AcCoupling), IZ_MEMBER(m_e7Gain10), IZ_MEMBER(m_e8AcCoupling), IZ_MEMBER(m_e8Gain10)};
}

// Thirteen entries: the nine sweep-step fields, m_sensIndex and three fields for a second
// electrode. m_e2Scan is missing, unlike in ScvKoBList, ScvKoCList and AcvWedList, so the second
// electrode has a switch, a potential and a sensitivity but no scan choice.
template <class M>
std::vector<MemberField<M>> SsfKoAList()
{
    return {IZ_MEMBER(m_stepFinalE), IZ_MEMBER(m_stepInitE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_stepTime),
        IZ_MEMBER(m_stepRate), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_stepSampleInterval),
        IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Potential),
        IZ_MEMBER(m_sens2Index)};
}

}  // namespace

// Builds the whole registry anew on each call, one entry per dialog class, 44 in all from 41
// lists. The difference is the three dialogs that borrow another one's struct and list: CAcvKaB,
// CShacvKiB and CShacvKiC.
std::vector<DialogClass> OtherSeriesSweepRegistry()
{
    // In each entry the struct appears twice, as the second argument and inside the list's own
    // brackets, and both must name the same type because the list returns MemberField of that
    // struct. The quoted name is not checked against the class, so a copied line with an old
    // string still compiles and registers the wrong name.
    return {
        Class<CScvZi, ScvZiMembers, ScvZiList<ScvZiMembers>>("CScvZi"),
        Class<CScvKi, ScvKiMembers, ScvKiList<ScvKiMembers>>("CScvKi"),
        Class<CScvKiA, ScvKiAMembers, ScvKiAList<ScvKiAMembers>>("CScvKiA"),
        Class<CScvKiC, ScvKiCMembers, ScvKiCList<ScvKiCMembers>>("CScvKiC"),
        Class<CScvKo, ScvKoMembers, ScvKoList<ScvKoMembers>>("CScvKo"),
        Class<CScvKoB, ScvKoBMembers, ScvKoBList<ScvKoBMembers>>("CScvKoB"),
        Class<CScvKoC, ScvKoCMembers, ScvKoCList<ScvKoCMembers>>("CScvKoC"),
        Class<CAcvKaa, AcvKaaMembers, AcvKaaList<AcvKaaMembers>>("CAcvKaa"),
        Class<CAcvKaB, AcvKaaMembers, AcvKaaList<AcvKaaMembers>>("CAcvKaB"),
        Class<CAcvKi, AcvKiMembers, AcvKiList<AcvKiMembers>>("CAcvKi"),
        Class<CAcvKiB, AcvKiBMembers, AcvKiBList<AcvKiBMembers>>("CAcvKiB"),
        Class<CAcvKiC, AcvKiCMembers, AcvKiCList<AcvKiCMembers>>("CAcvKiC"),
        Class<CAcvKo, AcvKoMembers, AcvKoList<AcvKoMembers>>("CAcvKo"),
        Class<CAcvWed, AcvWedMembers, AcvWedList<AcvWedMembers>>("CAcvWed"),
        Class<CActb, ActbMembers, ActbList<ActbMembers>>("CActb"),
        Class<CShacvKi, ShacvKiMembers, ShacvKiList<ShacvKiMembers>>("CShacvKi"),
        Class<CShacvKiB, AcvKiBMembers, AcvKiBList<AcvKiBMembers>>("CShacvKiB"),
        Class<CShacvKiC, AcvKiCMembers, AcvKiCList<AcvKiCMembers>>("CShacvKiC"),
        Class<CShacvKo, ShacvKoMembers, ShacvKoList<ShacvKoMembers>>("CShacvKo"),
        Class<CHmvKi, HmvKiMembers, HmvKiList<HmvKiMembers>>("CHmvKi"),
        Class<CHmvKiC, HmvKiCMembers, HmvKiCList<HmvKiCMembers>>("CHmvKiC"),
        Class<CHmvKo, HmvKoMembers, HmvKoList<HmvKoMembers>>("CHmvKo"),
        Class<CHmvZaB, HmvZaBMembers, HmvZaBList<HmvZaBMembers>>("CHmvZaB"),
        Class<CTafelZi, TafelZiMembers, TafelZiList<TafelZiMembers>>("CTafelZi"),
        Class<CTafelKi, TafelKiMembers, TafelKiList<TafelKiMembers>>("CTafelKi"),
        Class<CTafelKiA, TafelKiAMembers, TafelKiAList<TafelKiAMembers>>("CTafelKiA"),
        Class<CTafelKiC, TafelKiCMembers, TafelKiCList<TafelKiCMembers>>("CTafelKiC"),
        Class<CCvZe, CvZeMembers, CvZeList<CvZeMembers>>("CCvZe"),
        Class<CCvZeA, CvZeAMembers, CvZeAList<CvZeAMembers>>("CCvZeA"),
        Class<CCvZu, CvZuMembers, CvZuList<CvZuMembers>>("CCvZu"),
        Class<CCvWa, CvWaMembers, CvWaList<CvWaMembers>>("CCvWa"),
        Class<CLsvZe, LsvZeMembers, LsvZeList<LsvZeMembers>>("CLsvZe"),
        Class<CLsvZeA, LsvZeAMembers, LsvZeAList<LsvZeAMembers>>("CLsvZeA"),
        Class<CLsvZu, LsvZuMembers, LsvZuList<LsvZuMembers>>("CLsvZu"),
        Class<CLsvWa, LsvWaMembers, LsvWaList<LsvWaMembers>>("CLsvWa"),
        Class<CAcvZeA, AcvZeAMembers, AcvZeAList<AcvZeAMembers>>("CAcvZeA"),
        Class<CAcvZu, AcvZuMembers, AcvZuList<AcvZuMembers>>("CAcvZu"),
        Class<CFtAcv, FtAcvMembers, FtAcvList<FtAcvMembers>>("CFtAcv"),
        Class<CFtacvZeB, FtacvZeBMembers, FtacvZeBList<FtacvZeBMembers>>("CFtacvZeB"),
        Class<CFtacvZu, FtacvZuMembers, FtacvZuList<FtacvZuMembers>>("CFtacvZu"),
        Class<CSsfZe, SsfZeMembers, SsfZeList<SsfZeMembers>>("CSsfZe"),
        Class<CSsfZeA, SsfZeAMembers, SsfZeAList<SsfZeAMembers>>("CSsfZeA"),
        Class<CSsfZu, SsfZuMembers, SsfZuList<SsfZuMembers>>("CSsfZu"),
        Class<CSsfKoA, SsfKoAMembers, SsfKoAList<SsfKoAMembers>>("CSsfKoA"),
    };
}
