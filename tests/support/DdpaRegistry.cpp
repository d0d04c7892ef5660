// The double differential pulse amperometry dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/DdpaDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// Describes seven dialogs as rows that pair a dialog type and its name with a list of its data
// members. DdpaDialogClasses is the only function visible outside; it instantiates each list
// template on the matching Members struct and passes it to Class. The lists fall into two groups:
// those counted in cycles, which also have the two open-circuit cleaning members, and those with
// m_runTime, which have neither. No state is kept between calls.
template <class M>
std::vector<MemberField<M>> DdpaKiCList()
{
    // Potentials come before times, and both run in the same sequence: cleaning 1, pulses 1 and 2,
    // cleaning 2, pulses 3 and 4. Keeping the two runs parallel makes a dropped entry visible.
    return {IZ_MEMBER(m_openCircuitCleaning1), IZ_MEMBER(m_openCircuitCleaning2), IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_cleaningE2),
            IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_cleaningTime2),
            IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_sensList)};
}

// DdpaKiCList without its last entry, m_sensList, which leaves nineteen.
template <class M>
std::vector<MemberField<M>> DdpaZiList()
{
    return {IZ_MEMBER(m_openCircuitCleaning1), IZ_MEMBER(m_openCircuitCleaning2), IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_cleaningE2),
            IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_cleaningTime2),
            IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// The first of the run-time group: m_runTime stands after m_quietTime, and the cycles and
// open-circuit members are absent. Copying a row of the cycle group here would name members that
// belong to the other form.
template <class M>
std::vector<MemberField<M>> DdpaZoList()
{
    return {IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_cleaningE2),
            IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_runTime), IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2),
            IZ_MEMBER(m_cleaningTime2), IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_scalesIndex)};
}

// Same twenty entries and order as DdpaKiCList, m_sensList included, for its own struct.
template <class M>
std::vector<MemberField<M>> DdpaKiList()
{
    return {IZ_MEMBER(m_openCircuitCleaning1), IZ_MEMBER(m_openCircuitCleaning2), IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_cleaningE2),
            IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_cleaningTime2),
            IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_sensList)};
}

// DdpaZoList plus m_externalTrigger, set between m_pulseT4 and m_sensIndex.
template <class M>
std::vector<MemberField<M>> DdpaKuList()
{
    return {IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_cleaningE2),
            IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_runTime), IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2),
            IZ_MEMBER(m_cleaningTime2), IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4), IZ_MEMBER(m_externalTrigger),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Has the same eighteen names as DdpaKuList, but m_externalTrigger leads the list, so the
// positions of the first fifteen others shift by one between the two.
template <class M>
std::vector<MemberField<M>> DdpaZaList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2),
            IZ_MEMBER(m_cleaningE2), IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1),
            IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_cleaningTime2), IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Belongs to the cycle group although it has m_externalTrigger, which otherwise occurs in the
// run-time group: it is DdpaZiList with that one entry added at the end.
template <class M>
std::vector<MemberField<M>> DdpaZaBList()
{
    return {IZ_MEMBER(m_openCircuitCleaning1), IZ_MEMBER(m_openCircuitCleaning2), IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_cleaningE1), IZ_MEMBER(m_pulseE1), IZ_MEMBER(m_pulseE2), IZ_MEMBER(m_cleaningE2),
            IZ_MEMBER(m_pulseE3), IZ_MEMBER(m_pulseE4), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_cleaningTime1), IZ_MEMBER(m_pulseT1), IZ_MEMBER(m_pulseT2), IZ_MEMBER(m_cleaningTime2),
            IZ_MEMBER(m_pulseT3), IZ_MEMBER(m_pulseT4), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_externalTrigger)};
}

}  // namespace

// Builds a new vector on each call and gives it to the caller.
std::vector<DialogClass> DdpaDialogClasses()
{
    // A new dialog needs its own list above and a row here; a list without a row is never
    // instantiated, so mistakes in it may go unnoticed. The string has to be kept equal to the
    // class name by hand.
    return {
        Class<CDdpaKiC, DdpaKiCMembers, DdpaKiCList<DdpaKiCMembers>>("CDdpaKiC"),
        Class<CDdpaZi, DdpaZiMembers, DdpaZiList<DdpaZiMembers>>("CDdpaZi"),
        Class<CDdpaZo, DdpaZoMembers, DdpaZoList<DdpaZoMembers>>("CDdpaZo"),
        Class<CDdpaKi, DdpaKiMembers, DdpaKiList<DdpaKiMembers>>("CDdpaKi"),
        Class<CDdpaKu, DdpaKuMembers, DdpaKuList<DdpaKuMembers>>("CDdpaKu"),
        Class<CDdpaZa, DdpaZaMembers, DdpaZaList<DdpaZaMembers>>("CDdpaZa"),
        Class<CDdpaZaB, DdpaZaBMembers, DdpaZaBList<DdpaZaBMembers>>("CDdpaZaB"),
    };
}
