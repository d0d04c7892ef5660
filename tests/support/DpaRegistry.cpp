// The differential pulse amperometry dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/DpaDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// The template parameter has to be called M because IZ_MEMBER refers to it: IZ_MEMBER(m_cycles)
// becomes MemberField<M>::template Of<&M::m_cycles>("m_cycles"). The text used for lookup
// therefore always matches the member's spelling.
template <class M>
std::vector<MemberField<M>> DpaKiCList()
{
    return {IZ_MEMBER(m_openCircuitCleaning), IZ_MEMBER(m_cycles), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1),
            IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_sensList)};
}

// Twelve fields that the Ki, KiC and ZaB lists repeat in the same order before adding one of their
// own. There is no m_sensList here, so setting it by name on this dialog returns false.
template <class M>
std::vector<MemberField<M>> DpaZiList()
{
    return {IZ_MEMBER(m_openCircuitCleaning), IZ_MEMBER(m_cycles), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1),
            IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Same names and order as DpaKiCList, bound to a different record, so a change to one record's
// members may need only one of the two lists edited.
template <class M>
std::vector<MemberField<M>> DpaKiList()
{
    return {IZ_MEMBER(m_openCircuitCleaning), IZ_MEMBER(m_cycles), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1),
            IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_sensList)};
}

// The twelve Zi fields with m_externalTrigger last. The Ku and Za lists put that field first, so
// code that compares Members() output must not assume one position for it.
template <class M>
std::vector<MemberField<M>> DpaZaBList()
{
    return {IZ_MEMBER(m_openCircuitCleaning), IZ_MEMBER(m_cycles), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1),
            IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_externalTrigger)};
}

// m_sens2Index stands between m_sensIndex and m_scalesIndex rather than with the other added
// fields, so this list of seventeen is not simply the Zi list with a tail. Appending the extra
// fields to a shared list would change the order that Members() reports.
template <class M>
std::vector<MemberField<M>> DpaZaCList()
{
    return {IZ_MEMBER(m_openCircuitCleaning), IZ_MEMBER(m_cycles), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1),
            IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Pulse), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_sensList)};
}

// Has m_runTime where the lists above have m_cycles, and no m_openCircuitCleaning. Text written
// for those dialogs, such as "m_cycles=5", is refused here because the name is not found.
template <class M>
std::vector<MemberField<M>> DpaZoList()
{
    return {IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_cleaningTime), IZ_MEMBER(m_pulseT1),
            IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// The eleven Zo fields with m_externalTrigger placed in front, giving twelve.
template <class M>
std::vector<MemberField<M>> DpaKuList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2),
            IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Repeats DpaKuList name for name for another record; keep the two in step only where both records
// gain the member.
template <class M>
std::vector<MemberField<M>> DpaZaList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2),
            IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_cleaningTime),
            IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Several settings appear twice, once per electrode and once as an m_all field, for example
// m_electrodeStep and m_allStep. They are separate entries with separate names, so Set looks up
// and writes the one that was asked for. Unlike the lists above, m_initE comes before the two
// pulse potentials here.
template <class M>
std::vector<MemberField<M>> DpaZeList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_cleaningTime), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex),
            IZ_MEMBER(m_allE)};
}

// Adds m_scanMode and m_independentCell to the Ze fields, between m_e1On and m_allOn, which makes
// twenty-two.
template <class M>
std::vector<MemberField<M>> DpaZeAList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_cleaningTime), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode), IZ_MEMBER(m_independentCell), IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// Follows ZeA as far as m_independentCell, then ends with m_acCoupling and m_gain10 instead of the
// four m_all fields, so those names are not accepted for this dialog.
template <class M>
std::vector<MemberField<M>> DpaZuList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_cleaningE), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_cleaningTime), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode), IZ_MEMBER(m_independentCell), IZ_MEMBER(m_acCoupling),
            IZ_MEMBER(m_gain10)};
}

}  // namespace

// Each line names the record twice, once for Class and once for the list. The two must agree,
// because Class<D, M, List> accepts only a function returning fields of that same M; a mismatch
// does not compile. No prepare function is passed, so these dialogs open with the values their
// constructors give.
std::vector<DialogClass> DpaDialogClasses()
{
    return {
        Class<CDpaKiC, DpaKiCMembers, DpaKiCList<DpaKiCMembers>>("CDpaKiC"),
        Class<CDpaZi, DpaZiMembers, DpaZiList<DpaZiMembers>>("CDpaZi"),
        Class<CDpaKi, DpaKiMembers, DpaKiList<DpaKiMembers>>("CDpaKi"),
        Class<CDpaZaB, DpaZaBMembers, DpaZaBList<DpaZaBMembers>>("CDpaZaB"),
        Class<CDpaZaC, DpaZaCMembers, DpaZaCList<DpaZaCMembers>>("CDpaZaC"),
        Class<CDpaZo, DpaZoMembers, DpaZoList<DpaZoMembers>>("CDpaZo"),
        Class<CDpaKu, DpaKuMembers, DpaKuList<DpaKuMembers>>("CDpaKu"),
        Class<CDpaZa, DpaZaMembers, DpaZaList<DpaZaMembers>>("CDpaZa"),
        Class<CDpaZe, DpaZeMembers, DpaZeList<DpaZeMembers>>("CDpaZe"),
        Class<CDpaZeA, DpaZeAMembers, DpaZeAList<DpaZeAMembers>>("CDpaZeA"),
        Class<CDpaZu, DpaZuMembers, DpaZuList<DpaZuMembers>>("CDpaZu"),
    };
}
