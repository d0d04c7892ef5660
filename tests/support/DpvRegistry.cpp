/*
 * Supplies the registry entries for seventeen dialog classes of one family, through which the
 * tests build a dialog and read or write its members by name. Each list template names the fields
 * of one record, and DpvDialogsRegistry binds dialog, record and list together without building a
 * dialog. A list runs only when an entry's make() is called, and its fields then stay with that
 * dialog. Many lists differ by just a field or by order, so compare neighbours before merging any.
 */
#include "techdlg/DpvDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// Holds both the per-electrode fields and their m_all counterparts. A per-electrode field can be
// addressed whole or by element: "m_electrodeOn[2]" reaches the entry "m_electrodeOn" with index
// 2, so the list needs one entry per array, not one per electrode.
template <class M>
std::vector<MemberField<M>> DpvZeList()
{
    return {
        IZ_MEMBER(m_electrodeOn),  IZ_MEMBER(m_electrodeScan), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_electrodeSensIndex),
        IZ_MEMBER(m_electrodeE),   IZ_MEMBER(m_amplitude),     IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),
        IZ_MEMBER(m_incrE),        IZ_MEMBER(m_pulsePeriod),   IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
        IZ_MEMBER(m_sampleWidth),  IZ_MEMBER(m_e1On),          IZ_MEMBER(m_allOn),      IZ_MEMBER(m_allScan),
        IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// The Ze fields plus m_scanMode and m_independentCell, inserted before m_allOn rather than
// appended, for twenty in total.
template <class M>
std::vector<MemberField<M>> DpvZeAList()
{
    return {IZ_MEMBER(m_electrodeOn),  IZ_MEMBER(m_electrodeScan),
            IZ_MEMBER(m_sensIndex),    IZ_MEMBER(m_electrodeSensIndex),
            IZ_MEMBER(m_electrodeE),   IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),       IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),        IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth),   IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleWidth),  IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_scanMode),     IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_allOn),        IZ_MEMBER(m_allScan),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// Nine fields that form the start of the Ki, KiC, Ko, KoB, KoC and YoB lists, in this same order.
template <class M>
std::vector<MemberField<M>> DpvZiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// The same nine names as DpvZiList, but m_sensIndex comes before m_sampleWidth. Set finds a field
// by name and is not affected; the order of Members() is, so the two lists are not
// interchangeable.
template <class M>
std::vector<MemberField<M>> DpvZoList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sampleWidth)};
}

// Mixes the m_e2 fields in with the rest: m_e2On and m_e2Scan lead, and m_e2 follows m_amplitude.
// KoB and YoB hold the same thirteen names with these fields at the end instead.
template <class M>
std::vector<MemberField<M>> DpvYuList()
{
    return {IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_amplitude), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_sampleWidth)};
}

// Shares its first sixteen fields with ZeA, then has m_acCoupling and m_gain10 in place of the
// four m_all fields.
template <class M>
std::vector<MemberField<M>> DpvZuList()
{
    return {
        IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeScan), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_electrodeSensIndex),
        IZ_MEMBER(m_electrodeE),  IZ_MEMBER(m_amplitude),     IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),
        IZ_MEMBER(m_incrE),       IZ_MEMBER(m_pulsePeriod),   IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime),
        IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_e1On),          IZ_MEMBER(m_scanMode),   IZ_MEMBER(m_independentCell),
        IZ_MEMBER(m_acCoupling),  IZ_MEMBER(m_gain10)};
}

// The nine Zi fields followed by m_sensList.
template <class M>
std::vector<MemberField<M>> DpvKiList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sensList)};
}

// Same names and order as DpvKiList, instantiated for a record of its own.
template <class M>
std::vector<MemberField<M>> DpvKiCList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sensList)};
}

// Also the ten names of DpvKiList. The KoB and KoC lists extend the Zi nine differently: only KoC
// has both m_sensList and the m_e2 fields.
template <class M>
std::vector<MemberField<M>> DpvKoList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sensList)};
}

// The nine Zi fields, then m_e2On, m_e2Scan, m_e2 and m_sens2Index. There is no m_sensList, so
// that name is refused here though Ko and KoC accept it.
template <class M>
std::vector<MemberField<M>> DpvKoBList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),
            IZ_MEMBER(m_sens2Index)};
}

// KoB with m_sensList appended, fourteen fields, the longest list here without per-electrode
// fields.
template <class M>
std::vector<MemberField<M>> DpvKoCList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),
            IZ_MEMBER(m_sens2Index),  IZ_MEMBER(m_sensList)};
}

// The Zi fields without m_sampleWidth. Setting that name on this dialog returns false and changes
// nothing, so a test that loops over the whole family has to allow for it.
template <class M>
std::vector<MemberField<M>> DpvYaList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// The Yu order without its final m_sampleWidth, which leaves twelve fields.
template <class M>
std::vector<MemberField<M>> DpvYeList()
{
    return {IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_amplitude), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// Repeats the eight names of DpvYaList for another record.
template <class M>
std::vector<MemberField<M>> DpvYiList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Unlike Yi, this list includes m_sampleWidth, which makes it equal to DpvZiList in names and
// order.
template <class M>
std::vector<MemberField<M>> DpvYiBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_sensIndex)};
}

// Matches DpvYeList name for name, with the m_e2 fields mixed in near the front.
template <class M>
std::vector<MemberField<M>> DpvYoList()
{
    return {IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_amplitude), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// Differs from Yo in order as well as content: the m_e2 fields move to the end and m_sampleWidth
// is added, the same layout as KoB. Output expected from Members() for Yo cannot be reused here.
template <class M>
std::vector<MemberField<M>> DpvYoBList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),     IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_pulseWidth), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),
            IZ_MEMBER(m_sens2Index)};
}

}  // namespace

// A new dialog needs a list template above and a line here; a list without a line is never
// instantiated, so its member names go unchecked and the dialog cannot be found by name. Since
// FamilyRegistries() already refers to this function, an added line needs no change there.
std::vector<DialogClass> DpvDialogsRegistry()
{
    return {
        Class<CDpvZe, DpvZeMembers, DpvZeList<DpvZeMembers>>("CDpvZe"),
        Class<CDpvZeA, DpvZeAMembers, DpvZeAList<DpvZeAMembers>>("CDpvZeA"),
        Class<CDpvZi, DpvZiMembers, DpvZiList<DpvZiMembers>>("CDpvZi"),
        Class<CDpvZo, DpvZoMembers, DpvZoList<DpvZoMembers>>("CDpvZo"),
        Class<CDpvYu, DpvYuMembers, DpvYuList<DpvYuMembers>>("CDpvYu"),
        Class<CDpvZu, DpvZuMembers, DpvZuList<DpvZuMembers>>("CDpvZu"),
        Class<CDpvKi, DpvKiMembers, DpvKiList<DpvKiMembers>>("CDpvKi"),
        Class<CDpvKiC, DpvKiCMembers, DpvKiCList<DpvKiCMembers>>("CDpvKiC"),
        Class<CDpvKo, DpvKoMembers, DpvKoList<DpvKoMembers>>("CDpvKo"),
        Class<CDpvKoB, DpvKoBMembers, DpvKoBList<DpvKoBMembers>>("CDpvKoB"),
        Class<CDpvKoC, DpvKoCMembers, DpvKoCList<DpvKoCMembers>>("CDpvKoC"),
        Class<CDpvYa, DpvYaMembers, DpvYaList<DpvYaMembers>>("CDpvYa"),
        Class<CDpvYe, DpvYeMembers, DpvYeList<DpvYeMembers>>("CDpvYe"),
        Class<CDpvYi, DpvYiMembers, DpvYiList<DpvYiMembers>>("CDpvYi"),
        Class<CDpvYiB, DpvYiBMembers, DpvYiBList<DpvYiBMembers>>("CDpvYiB"),
        Class<CDpvYo, DpvYoMembers, DpvYoList<DpvYoMembers>>("CDpvYo"),
        Class<CDpvYoB, DpvYoBMembers, DpvYoBList<DpvYoBMembers>>("CDpvYoB"),
    };
}
