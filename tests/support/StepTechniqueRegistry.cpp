// The chronoamperometry, chronocoulometry, multi-potential steps and special step functions
// dialogs of the other series in the dialog registry.
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// A list template returns one field entry per setting, in the order written. IZ_MEMBER is handed
// only the member's name, so the struct it belongs to comes from M, which the registry at the end
// fills in. This list is CaKiBList's ten entries with m_sensList added last.
template <class M>
std::vector<MemberField<M>> CaKiCList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// Nine entries, the set the plain Ca lists share: CaZoList, CaKuList and CaZaList repeat it in
// this order, and CaYoList opens with it.
template <class M>
std::vector<MemberField<M>> CaZiList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// CaZiList's nine members plus m_auxRecording. The flag is last here but first in CaKiAList, so
// positions don't carry over between the two.
template <class M>
std::vector<MemberField<M>> CaZiAList()
{
    return {IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_auxRecording)};
}

// Equal to CaZiList entry for entry, yet bound to CaZoMembers, so an edit here reaches CCaZo and
// no other dialog.
template <class M>
std::vector<MemberField<M>> CaZoList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// The first nine entries are those of CaZiAList; the tenth is m_qcmOn where that list has
// m_auxRecording.
template <class M>
std::vector<MemberField<M>> CaKaList()
{
    return {IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_qcmOn)};
}

// Extends CaKaList by m_auxRecording at the end, so the ten entries before it keep their places.
template <class M>
std::vector<MemberField<M>> CaKaAList()
{
    return {IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_qcmOn), IZ_MEMBER(m_auxRecording)};
}

// The same eleven members as CaKaAList in another order: m_auxRecording moves from last to first,
// and the two indexes go behind m_sampleInterval.
template <class M>
std::vector<MemberField<M>> CaKaBList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_qcmOn)};
}

// CaZiList's members, but with m_sensIndex before m_polarityIndex. Pairing the two lists by
// position would swap the last two values.
template <class M>
std::vector<MemberField<M>> CaKiList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_polarityIndex)};
}

// CaZiList with m_auxRecording put in front, so each shared member sits one place later: m_steps
// is second, not first.
template <class M>
std::vector<MemberField<M>> CaKiAList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// Matches CaKiAList entry for entry; only the struct it is instantiated for differs.
template <class M>
std::vector<MemberField<M>> CaKiBList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// CaZiList's order again. There is no m_auxRecording, which the A, B and C lists for Ki have.
template <class M>
std::vector<MemberField<M>> CaKuList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// Equal to CaZiList. CcZaList can't stand in for it, as that one has m_finalE in place of m_highE
// and m_lowE and no m_polarityIndex.
template <class M>
std::vector<MemberField<M>> CaZaList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// Equal to CaKiAList and CaKiBList in content and order. The three stay alike only if an edit is
// made in each.
template <class M>
std::vector<MemberField<M>> CaYiBList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex)};
}

// CaZiList's nine members plus m_e2On, m_sens2Index, m_e2 and m_e2Scan, thirteen in all. CaYeList
// is this list cut off before m_e2Scan.
template <class M>
std::vector<MemberField<M>> CaYuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_steps), IZ_MEMBER(m_e2), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_e2Scan)};
}

// Twelve entries: CaZiList's nine members plus m_e2, m_e2On and m_sens2Index. m_e2Scan is not
// among them, though CaKoBList has it.
template <class M>
std::vector<MemberField<M>> CaKoList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_e2), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// CaKoList's members plus m_auxRecording. That flag and m_e2On go to the front, which shifts
// m_steps from first place to third.
template <class M>
std::vector<MemberField<M>> CaKoAList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_e2On), IZ_MEMBER(m_steps), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// Begins with CaKiBList's ten entries unchanged and appends m_e2On, m_sens2Index, m_e2 and
// m_e2Scan, which gives fourteen.
template <class M>
std::vector<MemberField<M>> CaKoBList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_e2), IZ_MEMBER(m_e2Scan)};
}

// CaKoBList plus m_sensList as the fifteenth entry, the same step that leads from CaKiBList to
// CaKiCList.
template <class M>
std::vector<MemberField<M>> CaKoCList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_e2), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_sensList)};
}

// Has the same twelve members as CaKoList, but there m_steps comes first and here m_e2On does.
template <class M>
std::vector<MemberField<M>> CaYeList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_steps), IZ_MEMBER(m_e2), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval)};
}

// CaKoBList without its leading m_auxRecording, so thirteen entries, the first nine of them
// CaZiList.
template <class M>
std::vector<MemberField<M>> CaYoList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_e2), IZ_MEMBER(m_e2Scan)};
}

// Identical to CaKoBList in its fourteen entries and their order, but instantiated for
// CaYoBMembers, so a change to one leaves the other as it is.
template <class M>
std::vector<MemberField<M>> CaYoBList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_steps), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_e2), IZ_MEMBER(m_e2Scan)};
}

// Nineteen entries. Unlike in the lists above, m_pulseWidth follows m_sampleInterval instead of
// preceding m_quietTime. The four m_all members at the end match m_electrodeOn, m_electrodeStep,
// m_electrodeSensIndex and m_electrodeE by name.
template <class M>
std::vector<MemberField<M>> CaZeList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_steps),
            IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_scanMode), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allStep),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// CaZeList with m_independentCell inserted after m_e1On, so the four m_all entries move down one
// place and the count becomes twenty.
template <class M>
std::vector<MemberField<M>> CaZeAList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_steps),
            IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_scanMode), IZ_MEMBER(m_e1On), IZ_MEMBER(m_independentCell), IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// Shares its first sixteen entries with CaZeAList, then ends with m_acCoupling and m_gain10 where
// that list has the four m_all members: eighteen against twenty.
template <class M>
std::vector<MemberField<M>> CaZuList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_steps),
            IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_highE), IZ_MEMBER(m_initE), IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_scanMode), IZ_MEMBER(m_e1On), IZ_MEMBER(m_independentCell), IZ_MEMBER(m_acCoupling),
            IZ_MEMBER(m_gain10)};
}

// Compared with CaZeList, m_finalE replaces m_highE and m_lowE, and m_polarityIndex is gone, so
// nineteen entries become seventeen.
template <class M>
std::vector<MemberField<M>> CcZeList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_scanMode), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allStep),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// CcZeList with m_independentCell behind m_e1On, the same place it takes in CaZeAList; eighteen
// entries.
template <class M>
std::vector<MemberField<M>> CcZeAList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_scanMode), IZ_MEMBER(m_e1On), IZ_MEMBER(m_independentCell), IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// Seven entries, the base form of the Cc lists: CcZoList, CcKiList, CcKiBList, CcKuList, CcZaList
// and CcZaBList repeat it in this order. m_finalE comes before m_initE, the reverse of CcZeList.
template <class M>
std::vector<MemberField<M>> CcZiList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// Equal to CcZiList, just as CaZoList is equal to CaZiList.
template <class M>
std::vector<MemberField<M>> CcZoList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// CcZeAList's first fourteen entries, up to m_independentCell, then m_acCoupling and m_gain10
// instead of the four m_all members, which makes sixteen.
template <class M>
std::vector<MemberField<M>> CcZuList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_scanMode), IZ_MEMBER(m_e1On), IZ_MEMBER(m_independentCell), IZ_MEMBER(m_acCoupling),
            IZ_MEMBER(m_gain10)};
}

// Equal to CcZiList. No Cc list has m_polarityIndex, so the swap that sets CaKiList apart from
// CaZiList has no counterpart here.
template <class M>
std::vector<MemberField<M>> CcKiList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// CcKiList plus m_sensList at the end. In the Ca group that member comes with the C lists; here
// the A list already has it.
template <class M>
std::vector<MemberField<M>> CcKiAList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// Back to the seven entries of CcKiList, without the m_sensList that the A and C lists on either
// side carry.
template <class M>
std::vector<MemberField<M>> CcKiBList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// The same eight entries as CcKiAList. m_sensList stands last, so the seven in front line up with
// CcKiBList.
template <class M>
std::vector<MemberField<M>> CcKiCList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// CcZiList's members with m_steps moved from first place to sixth. None of the m_e2 members that
// the Ca lists for Ko have appears here.
template <class M>
std::vector<MemberField<M>> CcKoList()
{
    return {IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_steps), IZ_MEMBER(m_sensIndex)};
}

// CcZiList's members again, opened by m_sensIndex and closed by m_initE. Positions don't match its
// neighbours: m_steps is second here, sixth in CcKoList and first in CcZiList.
template <class M>
std::vector<MemberField<M>> CcKoAList()
{
    return {IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_initE)};
}

// CcZiList's order for CcKuMembers. Like each other Cc list, it has no m_auxRecording.
template <class M>
std::vector<MemberField<M>> CcKuList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

template <class M>
std::vector<MemberField<M>> CcZaList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// The B suffix adds no member to CcZaList, in contrast to CaYoBList, which has m_auxRecording over
// CaYoList.
template <class M>
std::vector<MemberField<M>> CcZaBList()
{
    return {IZ_MEMBER(m_steps), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// Has m_stepE, m_stepTime and m_cycles where CcZeList has m_steps, m_finalE and m_pulseWidth, and
// drops m_scanMode, so seventeen entries become sixteen.
template <class M>
std::vector<MemberField<M>> StepZeList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_stepE),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_cycles), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allStep),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// StepZeList with m_scanMode and m_independentCell between m_e1On and the m_all members.
// m_scanMode follows m_e1On here but precedes it in CaZeAList and CcZeAList.
template <class M>
std::vector<MemberField<M>> StepZeAList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_stepE),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_cycles), IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode), IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_allOn), IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// The first fourteen entries are StepZeAList's; m_acCoupling and m_gain10 then replace the four
// m_all members. The total of sixteen equals StepZeList's, but the members differ.
template <class M>
std::vector<MemberField<M>> StepZuList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_stepE),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_cycles), IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode), IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_acCoupling), IZ_MEMBER(m_gain10)};
}

// The one list in this registry without m_initE and m_quietTime. Its last three entries occur in
// no other list here.
template <class M>
std::vector<MemberField<M>> StepWaList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_stepE), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_channelOn), IZ_MEMBER(m_allChannels),
            IZ_MEMBER(m_currentChannel)};
}

// The first seven entries are a core that the Ki, Ko, Za and Mps lists of this group share in this
// order; m_sensList is the addition.
template <class M>
std::vector<MemberField<M>> StepKiBList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// Equal to StepKiBList, m_sensList included, so B and C differ here by struct alone.
template <class M>
std::vector<MemberField<M>> StepKiCList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// Appends m_e2On, m_e2 and m_sens2Index to the seven core entries, ten in total. m_e2Scan is
// absent, just as in CaKoAList.
template <class M>
std::vector<MemberField<M>> StepKoAList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2), IZ_MEMBER(m_sens2Index)};
}

// The seven core entries alone. Lists that extend the core add behind it, so these keep places one
// to seven there.
template <class M>
std::vector<MemberField<M>> StepZaBList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// The same eight entries as StepKiBList and StepKiCList, instantiated for MpsMembers.
template <class M>
std::vector<MemberField<M>> MpsList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// MpsList without m_sensList, which leaves the seven entries of StepZaBList.
template <class M>
std::vector<MemberField<M>> MpsZiList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex)};
}

// m_sampleWidth is listed and m_sampleInterval is not; each other list in this registry has the
// interval and none has the width.
template <class M>
std::vector<MemberField<M>> SstepList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_stepE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sampleWidth)};
}

}  // namespace

// Each line ties a dialog class to its member struct and to the list instantiated for that struct.
// The list is a template argument, so the pairing is fixed at compile time. All forty-nine dialogs
// have a struct and a list of their own, even where the entries are equal. A new dialog needs both
// and a line here, since a list that no line names is never instantiated.
std::vector<DialogClass> StepTechniqueRegistry()
{
    return {
        Class<CCaKiC, CaKiCMembers, CaKiCList<CaKiCMembers>>("CCaKiC"),
        Class<CCaZi, CaZiMembers, CaZiList<CaZiMembers>>("CCaZi"),
        Class<CCaZiA, CaZiAMembers, CaZiAList<CaZiAMembers>>("CCaZiA"),
        Class<CCaZo, CaZoMembers, CaZoList<CaZoMembers>>("CCaZo"),
        Class<CCaKa, CaKaMembers, CaKaList<CaKaMembers>>("CCaKa"),
        Class<CCaKaA, CaKaAMembers, CaKaAList<CaKaAMembers>>("CCaKaA"),
        Class<CCaKaB, CaKaBMembers, CaKaBList<CaKaBMembers>>("CCaKaB"),
        Class<CCaKi, CaKiMembers, CaKiList<CaKiMembers>>("CCaKi"),
        Class<CCaKiA, CaKiAMembers, CaKiAList<CaKiAMembers>>("CCaKiA"),
        Class<CCaKiB, CaKiBMembers, CaKiBList<CaKiBMembers>>("CCaKiB"),
        Class<CCaKu, CaKuMembers, CaKuList<CaKuMembers>>("CCaKu"),
        Class<CCaZa, CaZaMembers, CaZaList<CaZaMembers>>("CCaZa"),
        Class<CCaYiB, CaYiBMembers, CaYiBList<CaYiBMembers>>("CCaYiB"),
        Class<CCaYu, CaYuMembers, CaYuList<CaYuMembers>>("CCaYu"),
        Class<CCaKo, CaKoMembers, CaKoList<CaKoMembers>>("CCaKo"),
        Class<CCaKoA, CaKoAMembers, CaKoAList<CaKoAMembers>>("CCaKoA"),
        Class<CCaKoB, CaKoBMembers, CaKoBList<CaKoBMembers>>("CCaKoB"),
        Class<CCaKoC, CaKoCMembers, CaKoCList<CaKoCMembers>>("CCaKoC"),
        Class<CCaYe, CaYeMembers, CaYeList<CaYeMembers>>("CCaYe"),
        Class<CCaYo, CaYoMembers, CaYoList<CaYoMembers>>("CCaYo"),
        Class<CCaYoB, CaYoBMembers, CaYoBList<CaYoBMembers>>("CCaYoB"),
        Class<CCaZe, CaZeMembers, CaZeList<CaZeMembers>>("CCaZe"),
        Class<CCaZeA, CaZeAMembers, CaZeAList<CaZeAMembers>>("CCaZeA"),
        Class<CCaZu, CaZuMembers, CaZuList<CaZuMembers>>("CCaZu"),
        Class<CCcZe, CcZeMembers, CcZeList<CcZeMembers>>("CCcZe"),
        Class<CCcZeA, CcZeAMembers, CcZeAList<CcZeAMembers>>("CCcZeA"),
        Class<CCcZi, CcZiMembers, CcZiList<CcZiMembers>>("CCcZi"),
        Class<CCcZo, CcZoMembers, CcZoList<CcZoMembers>>("CCcZo"),
        Class<CCcZu, CcZuMembers, CcZuList<CcZuMembers>>("CCcZu"),
        Class<CCcKi, CcKiMembers, CcKiList<CcKiMembers>>("CCcKi"),
        Class<CCcKiA, CcKiAMembers, CcKiAList<CcKiAMembers>>("CCcKiA"),
        Class<CCcKiB, CcKiBMembers, CcKiBList<CcKiBMembers>>("CCcKiB"),
        Class<CCcKiC, CcKiCMembers, CcKiCList<CcKiCMembers>>("CCcKiC"),
        Class<CCcKo, CcKoMembers, CcKoList<CcKoMembers>>("CCcKo"),
        Class<CCcKoA, CcKoAMembers, CcKoAList<CcKoAMembers>>("CCcKoA"),
        Class<CCcKu, CcKuMembers, CcKuList<CcKuMembers>>("CCcKu"),
        Class<CCcZa, CcZaMembers, CcZaList<CcZaMembers>>("CCcZa"),
        Class<CCcZaB, CcZaBMembers, CcZaBList<CcZaBMembers>>("CCcZaB"),
        Class<CStepZe, StepZeMembers, StepZeList<StepZeMembers>>("CStepZe"),
        Class<CStepZeA, StepZeAMembers, StepZeAList<StepZeAMembers>>("CStepZeA"),
        Class<CStepZu, StepZuMembers, StepZuList<StepZuMembers>>("CStepZu"),
        Class<CStepWa, StepWaMembers, StepWaList<StepWaMembers>>("CStepWa"),
        Class<CStepKiB, StepKiBMembers, StepKiBList<StepKiBMembers>>("CStepKiB"),
        Class<CStepKiC, StepKiCMembers, StepKiCList<StepKiCMembers>>("CStepKiC"),
        Class<CStepKoA, StepKoAMembers, StepKoAList<StepKoAMembers>>("CStepKoA"),
        Class<CStepZaB, StepZaBMembers, StepZaBList<StepZaBMembers>>("CStepZaB"),
        Class<CMps, MpsMembers, MpsList<MpsMembers>>("CMps"),
        Class<CMpsZi, MpsZiMembers, MpsZiList<MpsZiMembers>>("CMpsZi"),
        Class<CSstep, SstepMembers, SstepList<SstepMembers>>("CSstep"),
    };
}
