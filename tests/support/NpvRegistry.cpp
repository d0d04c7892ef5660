/*
 * Lists the members of the normal pulse voltammetry dialogs by name and registers each dialog
 * class with its record and its list. Every list function is a template over the record type M and
 * returns MemberField<M> entries, through which a member can be shown or set as text.
 * NpvDialogsRegistry, at the end, joins class, record, list and name in one row per dialog.
 * Several lists are equal entry for entry but are kept as separate functions, so a change to one
 * has to be repeated in its twin where both dialogs gain the field.
 */
#include "techdlg/NpvDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// The eight basic pulse fields are mixed here with two groups of four: m_electrodeOn,
// m_electrodeScan, m_electrodeSensIndex and m_electrodeE, and the same four with m_all. With
// m_e1On that makes 8 + 8 + 1 = 17.
template <class M>
std::vector<MemberField<M>> NpvZeList()
{
    return {
        IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeScan), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_electrodeSensIndex),
        IZ_MEMBER(m_electrodeE),  IZ_MEMBER(m_finalE),        IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
        IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),    IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
        IZ_MEMBER(m_e1On),        IZ_MEMBER(m_allOn),         IZ_MEMBER(m_allScan),   IZ_MEMBER(m_allSensIndex),
        IZ_MEMBER(m_allE)};
}

// NpvZeList with m_scanMode and m_independentCell inserted after m_e1On, 19 entries in all.
template <class M>
std::vector<MemberField<M>> NpvZeAList()
{
    return {IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeScan),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex),
            IZ_MEMBER(m_electrodeE),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_scanMode),
            IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allScan),
            IZ_MEMBER(m_allSensIndex),
            IZ_MEMBER(m_allE)};
}

// The eight basic fields: three potentials, pulse period and width, quiet time, sample width and
// sensitivity. NpvYiBList has the same entries in the same order.
template <class M>
std::vector<MemberField<M>> NpvZiList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),       IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// The fields of NpvZiList with the last two swapped: m_sensIndex comes before m_sampleWidth.
template <class M>
std::vector<MemberField<M>> NpvZoList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sampleWidth)};
}

// Adds m_e2On, m_e2Scan, m_e2 and m_sens2Index for the second electrode to the eight basic fields,
// giving twelve.
template <class M>
std::vector<MemberField<M>> NpvYuList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),          IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),  IZ_MEMBER(m_sampleWidth)};
}

// Compared with NpvZeAList, the four m_all fields are gone and m_acCoupling and m_gain10 are new:
// 19 - 4 + 2 = 17.
template <class M>
std::vector<MemberField<M>> NpvZuList()
{
    return {IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeScan),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_electrodeSensIndex),
            IZ_MEMBER(m_electrodeE),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_scanMode),
            IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_acCoupling),
            IZ_MEMBER(m_gain10)};
}

// NpvZiList followed by m_sensList. NpvKiCList and NpvKoList hold the same nine entries in the
// same order.
template <class M>
std::vector<MemberField<M>> NpvKiList()
{
    return {IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),      IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_sensList)};
}

template <class M>
std::vector<MemberField<M>> NpvKiCList()
{
    return {IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),      IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_sensList)};
}

// Despite sharing its prefix with NpvKoBList and NpvKoCList, this list has no second-electrode
// fields; it equals NpvKiList.
template <class M>
std::vector<MemberField<M>> NpvKoList()
{
    return {IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),      IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_sensList)};
}

// The same twelve fields as NpvYuList, but with the basic eight first and the second electrode
// after them. NpvYoBList repeats this order exactly.
template <class M>
std::vector<MemberField<M>> NpvKoBList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),       IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),          IZ_MEMBER(m_sens2Index)};
}

// NpvKoBList followed by m_sensList, thirteen entries.
template <class M>
std::vector<MemberField<M>> NpvKoCList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),       IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),          IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_sensList)};
}

// Seven fields, because m_sampleWidth is not listed. The same holds for NpvYeList, NpvYiList and
// NpvYoList, so a caller cannot count on finding that name for every dialog.
template <class M>
std::vector<MemberField<M>> NpvYaList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),    IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// NpvYuList without m_sampleWidth, eleven entries.
template <class M>
std::vector<MemberField<M>> NpvYeList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),          IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// Equal to NpvYaList, and likewise without m_sampleWidth.
template <class M>
std::vector<MemberField<M>> NpvYiList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),    IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Has the m_sampleWidth that NpvYiList lacks, placed before m_sensIndex.
template <class M>
std::vector<MemberField<M>> NpvYiBList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),       IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// Equal to NpvYeList entry for entry.
template <class M>
std::vector<MemberField<M>> NpvYoList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),          IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// Differs from NpvYoList in more than order: m_sampleWidth is added, which makes twelve entries
// instead of eleven.
template <class M>
std::vector<MemberField<M>> NpvYoBList()
{
    return {IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),       IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),          IZ_MEMBER(m_sens2Index)};
}

}  // namespace

// Seventeen rows, one for each list above.
std::vector<DialogClass> NpvDialogsRegistry()
{
    // Where two lists are equal, as with NpvKiList and NpvKoList, a row naming the wrong one could
    // still compile if the record has those members, so check the list name as well as the class
    // when copying a row.
    return {
        Class<CNpvZe, NpvZeMembers, NpvZeList<NpvZeMembers>>("CNpvZe"),
        Class<CNpvZeA, NpvZeAMembers, NpvZeAList<NpvZeAMembers>>("CNpvZeA"),
        Class<CNpvZi, NpvZiMembers, NpvZiList<NpvZiMembers>>("CNpvZi"),
        Class<CNpvZo, NpvZoMembers, NpvZoList<NpvZoMembers>>("CNpvZo"),
        Class<CNpvYu, NpvYuMembers, NpvYuList<NpvYuMembers>>("CNpvYu"),
        Class<CNpvZu, NpvZuMembers, NpvZuList<NpvZuMembers>>("CNpvZu"),
        Class<CNpvKi, NpvKiMembers, NpvKiList<NpvKiMembers>>("CNpvKi"),
        Class<CNpvKiC, NpvKiCMembers, NpvKiCList<NpvKiCMembers>>("CNpvKiC"),
        Class<CNpvKo, NpvKoMembers, NpvKoList<NpvKoMembers>>("CNpvKo"),
        Class<CNpvKoB, NpvKoBMembers, NpvKoBList<NpvKoBMembers>>("CNpvKoB"),
        Class<CNpvKoC, NpvKoCMembers, NpvKoCList<NpvKoCMembers>>("CNpvKoC"),
        Class<CNpvYa, NpvYaMembers, NpvYaList<NpvYaMembers>>("CNpvYa"),
        Class<CNpvYe, NpvYeMembers, NpvYeList<NpvYeMembers>>("CNpvYe"),
        Class<CNpvYi, NpvYiMembers, NpvYiList<NpvYiMembers>>("CNpvYi"),
        Class<CNpvYiB, NpvYiBMembers, NpvYiBList<NpvYiBMembers>>("CNpvYiB"),
        Class<CNpvYo, NpvYoMembers, NpvYoList<NpvYoMembers>>("CNpvYo"),
        Class<CNpvYoB, NpvYoBMembers, NpvYoBList<NpvYoBMembers>>("CNpvYoB"),
    };
}
