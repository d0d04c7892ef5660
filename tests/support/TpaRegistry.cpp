// The triple pulse amperometry dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/TpaDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// Besides the twelve members that all the lists here share (three potentials, three durations,
// m_finalE, m_initE, m_incrE, m_quietTime, m_sensIndex and m_scalesIndex), this one names
// m_openCircuit, m_cycles and m_sensList, which makes 15. Being a template, it gets its members
// type from the row in TpaDialogClasses that uses it.
template <class M>
std::vector<MemberField<M>> TpaKiCList()
{
    return {IZ_MEMBER(m_openCircuit), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2),
            IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_sensList)};
}

// The shared twelve plus m_openCircuit and m_cycles, 14 in all. There is no m_sensList, which is
// the sole difference from TpaKiCList.
template <class M>
std::vector<MemberField<M>> TpaZiList()
{
    return {IZ_MEMBER(m_openCircuit), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2),
            IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Names the same 15 members in the same order as TpaKiCList, but is instantiated with
// TpaKiMembers, so a member added to one of the two dialogs can be listed without touching the
// other.
template <class M>
std::vector<MemberField<M>> TpaKiList()
{
    return {IZ_MEMBER(m_openCircuit), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2),
            IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_sensList)};
}

// The 14 of TpaZiList followed by m_externalTrigger; like that list it has no m_sensList.
template <class M>
std::vector<MemberField<M>> TpaZaBList()
{
    return {IZ_MEMBER(m_openCircuit), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2),
            IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_externalTrigger)};
}

// Extends the 15 of TpaZaBList by the four members of the second channel, m_e2On, m_e2Pulse, m_e2
// and m_sens2Index, and by m_sensList, for 20 in all.
template <class M>
std::vector<MemberField<M>> TpaYoBList()
{
    return {IZ_MEMBER(m_openCircuit), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2),
            IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Pulse), IZ_MEMBER(m_e2), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sensList)};
}

// The shortest list: the shared twelve plus m_runTime. It has neither m_openCircuit nor m_cycles,
// which the lists above all name.
template <class M>
std::vector<MemberField<M>> TpaZoList()
{
    return {IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2), IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_scalesIndex)};
}

// TpaZoList with m_externalTrigger put in front, 14 members. It is as long as TpaZiList but not
// interchangeable with it: m_externalTrigger and m_runTime stand where that one has m_openCircuit
// and m_cycles.
template <class M>
std::vector<MemberField<M>> TpaKuList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2), IZ_MEMBER(m_potential3),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_runTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Matches TpaKuList member for member; only the members type it is instantiated with differs.
template <class M>
std::vector<MemberField<M>> TpaZaList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_potential1), IZ_MEMBER(m_potential2), IZ_MEMBER(m_potential3),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_runTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2), IZ_MEMBER(m_duration3),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Adds the electrode members to the shared twelve and m_cycles. The first 18 entries, up to
// m_e1On, recur in the same order in the two lists that follow; the last four, with the m_all
// prefix, recur only in TpaZeAList. A member common to all three dialogs therefore has to be
// changed in three places.
template <class M>
std::vector<MemberField<M>> TpaZeList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1),
            IZ_MEMBER(m_potential2), IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2),
            IZ_MEMBER(m_duration3), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// TpaZeList with m_scanMode and m_independentCell inserted between m_e1On and m_allOn, so 22
// members become 24.
template <class M>
std::vector<MemberField<M>> TpaZeAList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1),
            IZ_MEMBER(m_potential2), IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2),
            IZ_MEMBER(m_duration3), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode),
            IZ_MEMBER(m_independentCell), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allStep), IZ_MEMBER(m_allSensIndex),
            IZ_MEMBER(m_allE)};
}

// Begins with the same 20 entries as TpaZeAList, through m_independentCell, then ends with
// m_acCoupling and m_gain10 in place of the four m_all members. That makes 22, the same count as
// TpaZeList but a different set.
template <class M>
std::vector<MemberField<M>> TpaZuList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeStep), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_cycles), IZ_MEMBER(m_potential1),
            IZ_MEMBER(m_potential2), IZ_MEMBER(m_potential3), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_duration1), IZ_MEMBER(m_duration2),
            IZ_MEMBER(m_duration3), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode),
            IZ_MEMBER(m_independentCell), IZ_MEMBER(m_acCoupling), IZ_MEMBER(m_gain10)};
}

}  // namespace

// Each row ties together a dialog class, its members type, the list function instantiated for that
// type, and the name as text. The list goes in as a template argument, not as a call made here.
// The compiler does not compare the quoted name with the class beside it, so a rename has to
// change both. The lists have internal linkage, so a new dialog needs its list in this source as
// well as a row here.
std::vector<DialogClass> TpaDialogClasses()
{
    return {
        Class<CTpaKiC, TpaKiCMembers, TpaKiCList<TpaKiCMembers>>("CTpaKiC"),
        Class<CTpaZi, TpaZiMembers, TpaZiList<TpaZiMembers>>("CTpaZi"),
        Class<CTpaKi, TpaKiMembers, TpaKiList<TpaKiMembers>>("CTpaKi"),
        Class<CTpaZaB, TpaZaBMembers, TpaZaBList<TpaZaBMembers>>("CTpaZaB"),
        Class<CTpaYoB, TpaYoBMembers, TpaYoBList<TpaYoBMembers>>("CTpaYoB"),
        Class<CTpaZo, TpaZoMembers, TpaZoList<TpaZoMembers>>("CTpaZo"),
        Class<CTpaKu, TpaKuMembers, TpaKuList<TpaKuMembers>>("CTpaKu"),
        Class<CTpaZa, TpaZaMembers, TpaZaList<TpaZaMembers>>("CTpaZa"),
        Class<CTpaZe, TpaZeMembers, TpaZeList<TpaZeMembers>>("CTpaZe"),
        Class<CTpaZeA, TpaZeAMembers, TpaZeAList<TpaZeAMembers>>("CTpaZeA"),
        Class<CTpaZu, TpaZuMembers, TpaZuList<TpaZuMembers>>("CTpaZu"),
    };
}
