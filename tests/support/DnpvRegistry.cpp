/*
 * Supplies the registry entries for seven dialog classes of one family. Each list template turns
 * members of a record M into named fields, and DnpvDialogsRegistry, reached through
 * FamilyRegistries(), pairs each dialog with its record and list. The lists are instantiated with
 * real records only there, which is when a name that the record lacks stops the build. Field order
 * matters, since Members() reports the values in that order.
 */
#include "techdlg/DnpvDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// Starts with m_openCircuitInitE, which the Zo and Yu lists do not name, so setting it by name on
// those two dialogs returns false.
template <class M>
std::vector<MemberField<M>> DnpvZiList()
{
    return {IZ_MEMBER(m_openCircuitInitE),
            IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_pulseWidth2),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex)};
}

// These ten fields are the core that the other lists in this family repeat in the same order.
template <class M>
std::vector<MemberField<M>> DnpvZoList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),       IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_pulseWidth2), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// The core ten come first, then four more. The potential is named m_e2 here, while
// Electrode2CheckList asks for m_e2Potential, so that shared list would not give these names.
template <class M>
std::vector<MemberField<M>> DnpvYuList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),       IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_pulseWidth2), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_e2On),        IZ_MEMBER(m_e2Scan),
            IZ_MEMBER(m_e2),          IZ_MEMBER(m_sens2Index)};
}

// The Zi fields with m_sensList added at the end, so Members() shows it last.
template <class M>
std::vector<MemberField<M>> DnpvKiList()
{
    return {IZ_MEMBER(m_openCircuitInitE),
            IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_pulseWidth2),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sensList)};
}

// Names the same fields as DnpvKiList but is instantiated with its own record. A member added to
// just one of the two records can then be listed without breaking the build of the other.
template <class M>
std::vector<MemberField<M>> DnpvKiCList()
{
    return {IZ_MEMBER(m_openCircuitInitE),
            IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_pulseWidth2),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sensList)};
}

// Joins both extensions of the core: m_openCircuitInitE in front, as in Zi, and the four trailing
// fields of Yu, fifteen in all.
template <class M>
std::vector<MemberField<M>> DnpvKoBList()
{
    return {IZ_MEMBER(m_openCircuitInitE),
            IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_pulseWidth2),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),
            IZ_MEMBER(m_e2),
            IZ_MEMBER(m_sens2Index)};
}

// Matches DnpvKoBList name for name; m_sensList is not among them, unlike in the Ki lists.
template <class M>
std::vector<MemberField<M>> DnpvKoCList()
{
    return {IZ_MEMBER(m_openCircuitInitE),
            IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_pulseWidth2),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),
            IZ_MEMBER(m_e2),
            IZ_MEMBER(m_sens2Index)};
}

}  // namespace

// The quoted name is separate from the class type, so renaming a class leaves its lookup name
// unchanged until the text is edited too.
std::vector<DialogClass> DnpvDialogsRegistry()
{
    return {
        Class<CDnpvZi, DnpvZiMembers, DnpvZiList<DnpvZiMembers>>("CDnpvZi"),
        Class<CDnpvZo, DnpvZoMembers, DnpvZoList<DnpvZoMembers>>("CDnpvZo"),
        Class<CDnpvYu, DnpvYuMembers, DnpvYuList<DnpvYuMembers>>("CDnpvYu"),
        Class<CDnpvKi, DnpvKiMembers, DnpvKiList<DnpvKiMembers>>("CDnpvKi"),
        Class<CDnpvKiC, DnpvKiCMembers, DnpvKiCList<DnpvKiCMembers>>("CDnpvKiC"),
        Class<CDnpvKoB, DnpvKoBMembers, DnpvKoBList<DnpvKoBMembers>>("CDnpvKoB"),
        Class<CDnpvKoC, DnpvKoCMembers, DnpvKoCList<DnpvKoCMembers>>("CDnpvKoC"),
    };
}
