/*
 * Describes the seventeen CSwv dialog classes to the tests, with one DialogClass entry for each.
 * Every class has a list template that returns its members as MemberField values.
 * SwvDialogsRegistry instantiates that template with the class's Members struct and passes the
 * resulting function to Class as a template argument. The lists sit in an unnamed namespace, so
 * other source files can reach them only through the registry function. Since M is a template
 * parameter, a list is checked against its struct only when the registry names it.
 */
#include "techdlg/SwvDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// Seventeen names, with the m_all members at the end; M has to be a struct that has every one of
// them.
template <class M>
std::vector<MemberField<M>> SwvZeList()
{
    return {
        IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeScan), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_electrodeSensIndex),
        IZ_MEMBER(m_electrodeE),  IZ_MEMBER(m_amplitude),     IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),
        IZ_MEMBER(m_frequency),   IZ_MEMBER(m_incrE),         IZ_MEMBER(m_quietTime), IZ_MEMBER(m_e1On),
        IZ_MEMBER(m_scanMode),    IZ_MEMBER(m_allOn),         IZ_MEMBER(m_allScan),   IZ_MEMBER(m_allSensIndex),
        IZ_MEMBER(m_allE)};
}

// The seventeen names of SwvZeList plus m_independentCell, which stands between m_scanMode and
// m_allOn.
template <class M>
std::vector<MemberField<M>> SwvZeAList()
{
    return {IZ_MEMBER(m_electrodeOn),  IZ_MEMBER(m_electrodeScan),
            IZ_MEMBER(m_sensIndex),    IZ_MEMBER(m_electrodeSensIndex),
            IZ_MEMBER(m_electrodeE),   IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),       IZ_MEMBER(m_initE),
            IZ_MEMBER(m_frequency),    IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime),    IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_scanMode),     IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_allOn),        IZ_MEMBER(m_allScan),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// These seven names are the common core: every other list here contains them too.
template <class M>
std::vector<MemberField<M>> SwvZiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),    IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Has the same seven names as SwvZiList but is a separate template, so a change to one does not
// reach the other.
template <class M>
std::vector<MemberField<M>> SwvZoList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),    IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Adds m_e2On, m_e2Scan, m_e2 and m_sens2Index to the seven of SwvZiList, which makes eleven.
// Positions differ between the two lists: m_amplitude is third here but first there.
template <class M>
std::vector<MemberField<M>> SwvYuList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_amplitude), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// The first thirteen names are those of SwvZeList in the same order. Then come m_independentCell,
// m_acCoupling and m_gain10 instead of the m_all members.
template <class M>
std::vector<MemberField<M>> SwvZuList()
{
    return {IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_electrodeScan),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_electrodeSensIndex),
            IZ_MEMBER(m_electrodeE),  IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_finalE),      IZ_MEMBER(m_initE),
            IZ_MEMBER(m_frequency),   IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_scanMode),    IZ_MEMBER(m_independentCell),
            IZ_MEMBER(m_acCoupling),  IZ_MEMBER(m_gain10)};
}

// The seven names of SwvZiList with m_sensList after them, eight in all.
template <class M>
std::vector<MemberField<M>> SwvKiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// Equal to SwvKiList name for name; only M differs, so the entries belong to another struct.
template <class M>
std::vector<MemberField<M>> SwvKiCList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// The third list with these eight names, after SwvKiList and SwvKiCList.
template <class M>
std::vector<MemberField<M>> SwvKoList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sensList)};
}

// The same eleven names as SwvYuList in another order: the common seven come first and the four
// others last. Unlike SwvKoList, it has no m_sensList.
template <class M>
std::vector<MemberField<M>> SwvKoBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),        IZ_MEMBER(m_sens2Index)};
}

// SwvKoBList with m_sensList at the end, so 7 + 4 + 1 = 12 names.
template <class M>
std::vector<MemberField<M>> SwvKoCList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),      IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),        IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_sensList)};
}

// Only the common seven, without the m_e2 members that SwvYeList has.
template <class M>
std::vector<MemberField<M>> SwvYaList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),    IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Matches SwvYuList in both names and order.
template <class M>
std::vector<MemberField<M>> SwvYeList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_amplitude), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// The common seven again, in the order of SwvZiList.
template <class M>
std::vector<MemberField<M>> SwvYiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),    IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Matches SwvYiList in names and order, so the two results differ only through M.
template <class M>
std::vector<MemberField<M>> SwvYiBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),    IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Eleven names in the order of SwvYuList, with m_e2On and m_e2Scan in front.
template <class M>
std::vector<MemberField<M>> SwvYoList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_amplitude), IZ_MEMBER(m_e2),
            IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency), IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// The same eleven names as SwvYoList but in the order of SwvKoBList, so m_sensIndex is seventh
// here and tenth there.
template <class M>
std::vector<MemberField<M>> SwvYoBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE),    IZ_MEMBER(m_initE),     IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2),        IZ_MEMBER(m_sens2Index)};
}

}  // namespace

// Builds a new vector on each call, with the rows in the order of the lists above.
std::vector<DialogClass> SwvDialogsRegistry()
{
    // A row names its class in several places: the dialog type, the Members struct, the list and
    // the string. The string is plain text that the compiler does not compare with the type, so a
    // copied row with the old string would still build.
    return {
        Class<CSwvZe, SwvZeMembers, SwvZeList<SwvZeMembers>>("CSwvZe"),
        Class<CSwvZeA, SwvZeAMembers, SwvZeAList<SwvZeAMembers>>("CSwvZeA"),
        Class<CSwvZi, SwvZiMembers, SwvZiList<SwvZiMembers>>("CSwvZi"),
        Class<CSwvZo, SwvZoMembers, SwvZoList<SwvZoMembers>>("CSwvZo"),
        Class<CSwvYu, SwvYuMembers, SwvYuList<SwvYuMembers>>("CSwvYu"),
        Class<CSwvZu, SwvZuMembers, SwvZuList<SwvZuMembers>>("CSwvZu"),
        Class<CSwvKi, SwvKiMembers, SwvKiList<SwvKiMembers>>("CSwvKi"),
        Class<CSwvKiC, SwvKiCMembers, SwvKiCList<SwvKiCMembers>>("CSwvKiC"),
        Class<CSwvKo, SwvKoMembers, SwvKoList<SwvKoMembers>>("CSwvKo"),
        Class<CSwvKoB, SwvKoBMembers, SwvKoBList<SwvKoBMembers>>("CSwvKoB"),
        Class<CSwvKoC, SwvKoCMembers, SwvKoCList<SwvKoCMembers>>("CSwvKoC"),
        Class<CSwvYa, SwvYaMembers, SwvYaList<SwvYaMembers>>("CSwvYa"),
        Class<CSwvYe, SwvYeMembers, SwvYeList<SwvYeMembers>>("CSwvYe"),
        Class<CSwvYi, SwvYiMembers, SwvYiList<SwvYiMembers>>("CSwvYi"),
        Class<CSwvYiB, SwvYiBMembers, SwvYiBList<SwvYiBMembers>>("CSwvYiB"),
        Class<CSwvYo, SwvYoMembers, SwvYoList<SwvYoMembers>>("CSwvYo"),
        Class<CSwvYoB, SwvYoBMembers, SwvYoBList<SwvYoBMembers>>("CSwvYoB"),
    };
}
