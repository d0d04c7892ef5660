/*
 * Registers the cyclic and linear sweep dialogs by name, each tied to a list of its settings. A
 * list template turns a member struct into a vector of field entries, and SweepDialogsOtherClasses
 * instantiates the lists and returns one entry per dialog. Nothing here keeps state between calls.
 * Some dialogs share a struct and its list, so an edit to one list can change several registered
 * dialogs: LsvZoList serves CLsvZo, CLsvYa and CLsvYi. The sharing differs between the Cv and Lsv
 * halves, so the registration lines at the end show what a change reaches.
 */
#include <vector>

#include "techdlg/CvDialogsOther.h"
#include "techdlg/LsvDialogsOther.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// ---- Member records of the cyclic and linear sweep dialogs, in declaration order ----
template <class M>
std::vector<MemberField<M>> CvZiList()
{
    // Eleven entries. CvKiList holds the same members in another order, so the two can be matched
    // by name but not by position.
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),    IZ_MEMBER(m_lowE),           IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate), IZ_MEMBER(m_initPolarity),   IZ_MEMBER(m_sensIndex)};
}

// CvZiList with m_auxInputOn slipped in as second entry; everything after m_autoSens sits one
// place later than there.
template <class M>
std::vector<MemberField<M>> CvZiAList()
{
    return {IZ_MEMBER(m_autoSens),      IZ_MEMBER(m_auxInputOn),   IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),        IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),          IZ_MEMBER(m_quietTime),    IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_initPolarity), IZ_MEMBER(m_sensIndex)};
}

// Ten entries: CvZiList's members less m_autoSens, with m_completeCycles moved behind m_scanRate.
// Two dialogs are registered with it, CCvZo and CCvYa.
template <class M>
std::vector<MemberField<M>> CvZoList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),          IZ_MEMBER(m_initE),    IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_initPolarity),  IZ_MEMBER(m_sensIndex)};
}

// CvZoList's members plus m_e2On, m_e2Potential, m_e2Scan and m_sens2Index, fourteen in all. CCvYe
// shares this list with CCvYu, so a member dropped here disappears from both.
template <class M>
std::vector<MemberField<M>> CvYuList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_highE),     IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// CvZiList's members plus m_qcmOn. m_sensIndex stands third here, not last as in CvZiList, so
// positions differ from there on.
template <class M>
std::vector<MemberField<M>> CvKaList()
{
    return {IZ_MEMBER(m_autoSens),      IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),          IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),          IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_initPolarity),   IZ_MEMBER(m_qcmOn)};
}

// CvKiAList's thirteen entries in the same order, then m_qcmOn. CCvKiB reuses the A list of its
// group, but CCvKaB has a list of its own.
template <class M>
std::vector<MemberField<M>> CvKaAList()
{
    return {IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_highResolutionAdc),
            IZ_MEMBER(m_qcmOn)};
}

// CvYaCList plus m_qcmOn at the end. It has m_finalEOn and m_finalE where CvKaAList has
// m_completeCycles and m_highResolutionAdc, so both come to fourteen entries with different
// members.
template <class M>
std::vector<MemberField<M>> CvKaBList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),    IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),     IZ_MEMBER(m_autoSens), IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalEOn),
            IZ_MEMBER(m_finalE),        IZ_MEMBER(m_qcmOn)};
}

// CvZiList's eleven members in another order: m_autoSens and m_completeCycles go from the front to
// places eight and nine, behind m_scanRate.
template <class M>
std::vector<MemberField<M>> CvKiList()
{
    return {IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_highE),          IZ_MEMBER(m_initE),    IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_initPolarity),   IZ_MEMBER(m_sensIndex)};
}

// Registered for CCvKiA and CCvKiB alike, both through CvKiAMembers. It is CvZiAList with
// m_highResolutionAdc added last.
template <class M>
std::vector<MemberField<M>> CvKiAList()
{
    return {IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_highResolutionAdc)};
}

// m_finalE and m_finalEOn come in for the m_completeCycles and m_highResolutionAdc of CvKiAList,
// so the count stays thirteen. CvYaCList has the same members but puts m_finalEOn before m_finalE.
template <class M>
std::vector<MemberField<M>> CvKiCList()
{
    return {IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_finalE),      IZ_MEMBER(m_finalEOn),       IZ_MEMBER(m_highE),         IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_initPolarity)};
}

// CvKiList's members plus m_e2Potential, m_e2On and m_sens2Index: eleven and three make fourteen.
// CvYuList is as long, but has m_e2Scan where this one has m_autoSens.
template <class M>
std::vector<MemberField<M>> CvKoList()
{
    return {IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_e2Potential),    IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),           IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),       IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_e2On),           IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index)};
}

// CvKoList's fourteen members plus m_auxInputOn and m_highResolutionAdc. Without m_e2On,
// m_e2Potential and m_sens2Index, what remains is CvKiAList in its own order.
template <class M>
std::vector<MemberField<M>> CvKoAList()
{
    return {IZ_MEMBER(m_autoSens),       IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_e2On),           IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_highE),          IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),           IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_initPolarity),   IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_highResolutionAdc)};
}

// Starts with CvKiAList's thirteen entries unchanged and appends seven more, from m_e2Potential to
// m_e2OffsetScan, twenty in all. The same seven extend LsvKiAList into LsvKoBList.
template <class M>
std::vector<MemberField<M>> CvKoBList()
{
    return {IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_highResolutionAdc),
            IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),
            IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),
            IZ_MEMBER(m_e2OffsetScan)};
}

// Twenty entries like CvKoBList, yet not the same ones: m_finalEOn and m_finalE replace
// m_completeCycles and m_highResolutionAdc. An equal count is no sign of equal lists.
template <class M>
std::vector<MemberField<M>> CvKoCList()
{
    return {IZ_MEMBER(m_autoSens),  IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_e2Potential),    IZ_MEMBER(m_sens2Index),    IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),    IZ_MEMBER(m_finalEOn),       IZ_MEMBER(m_finalE),        IZ_MEMBER(m_highE),
            IZ_MEMBER(m_lowE),      IZ_MEMBER(m_e2On),           IZ_MEMBER(m_e2Scan),        IZ_MEMBER(m_e2OffsetScan)};
}

// CCvYa uses CvZoList, not this one. Against that list m_completeCycles is gone and m_autoSens,
// m_auxInputOn, m_finalEOn and m_finalE are new, so ten becomes thirteen.
template <class M>
std::vector<MemberField<M>> CvYaCList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),    IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),     IZ_MEMBER(m_autoSens), IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalEOn),
            IZ_MEMBER(m_finalE)};
}

// CvKoCList's twenty members, reordered so that m_sweepSegments leads and m_autoSens falls back to
// fourteenth. The last three entries are the same in both.
template <class M>
std::vector<MemberField<M>> CvYeCList()
{
    return {
        IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_highE),          IZ_MEMBER(m_initE),
        IZ_MEMBER(m_lowE),          IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
        IZ_MEMBER(m_initPolarity),  IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_differentialE),
        IZ_MEMBER(m_e2Mode),        IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalEOn),
        IZ_MEMBER(m_finalE),        IZ_MEMBER(m_e2On),        IZ_MEMBER(m_e2Scan),         IZ_MEMBER(m_e2OffsetScan)};
}

// Serves three registrations, CCvYeD, CCvYoC and CCvYoD. Against CvYeCList it gains
// m_channelsSwapped between m_finalE and m_e2On, which makes twenty-one entries, the longest list
// here.
template <class M>
std::vector<MemberField<M>> CvYeDList()
{
    return {IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),        IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),    IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index),  IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),         IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_finalEOn),       IZ_MEMBER(m_finalE),      IZ_MEMBER(m_channelsSwapped),
            IZ_MEMBER(m_e2On),           IZ_MEMBER(m_e2Scan),      IZ_MEMBER(m_e2OffsetScan)};
}

// CvZoList with m_scanRate and m_sampleInterval changed about. CCvYa and CCvYi therefore have
// different lists, although CLsvYa and CLsvYi share one.
template <class M>
std::vector<MemberField<M>> CvYiList()
{
    return {IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_highE),    IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_initPolarity),  IZ_MEMBER(m_sensIndex)};
}

// CvYuList's members plus m_channelsSwapped, with m_e2Scan brought up to second place. The linear
// CLsvYo has no such member and is registered with LsvYuList.
template <class M>
std::vector<MemberField<M>> CvYoList()
{
    return {IZ_MEMBER(m_e2On),         IZ_MEMBER(m_e2Scan),          IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_e2Potential),  IZ_MEMBER(m_highE),           IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),         IZ_MEMBER(m_quietTime),       IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),     IZ_MEMBER(m_channelsSwapped), IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_initPolarity), IZ_MEMBER(m_sensIndex),       IZ_MEMBER(m_sens2Index)};
}

// CvYoList's members plus m_differentialE, m_e2Mode and m_e2OffsetScan, eighteen in all. m_e2On
// and m_e2Scan move from the front to just before m_e2OffsetScan.
template <class M>
std::vector<MemberField<M>> CvYoAList()
{
    return {IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_e2Potential),   IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),          IZ_MEMBER(m_lowE),          IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_channelsSwapped),
            IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_initPolarity),  IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_differentialE), IZ_MEMBER(m_e2Mode),
            IZ_MEMBER(m_e2On),           IZ_MEMBER(m_e2Scan),        IZ_MEMBER(m_e2OffsetScan)};
}

// CvYiList with m_auxInputOn and m_highResolutionAdc appended, twelve entries. There is no
// m_autoSens, which CvYiCList does have.
template <class M>
std::vector<MemberField<M>> CvYiBList()
{
    return {IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_highE),          IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),           IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_completeCycles), IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_highResolutionAdc)};
}

// CvYoAList with the same two additions as CvYiBList, placed after m_e2Mode and not at the end, so
// m_e2On moves from place sixteen to eighteen.
template <class M>
std::vector<MemberField<M>> CvYoBList()
{
    return {IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_highE),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_channelsSwapped),
            IZ_MEMBER(m_completeCycles),
            IZ_MEMBER(m_initPolarity),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),
            IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_highResolutionAdc),
            IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),
            IZ_MEMBER(m_e2OffsetScan)};
}

// CvYaCList plus m_sensListChoice, a member no other Cv list has. CCvYiC and CCvYid are both
// registered with it.
template <class M>
std::vector<MemberField<M>> CvYiCList()
{
    return {IZ_MEMBER(m_sweepSegments),  IZ_MEMBER(m_highE),         IZ_MEMBER(m_initE),
            IZ_MEMBER(m_lowE),           IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_initPolarity),  IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_autoSens),       IZ_MEMBER(m_auxInputOn),    IZ_MEMBER(m_finalEOn),
            IZ_MEMBER(m_finalE),         IZ_MEMBER(m_sensListChoice)};
}

// The high, low, segment, cycle and polarity members of CvZiList are absent here and in each Lsv
// list below, while m_finalE is present in each.
template <class M>
std::vector<MemberField<M>> LsvZiList()
{
    return {IZ_MEMBER(m_autoSens),       IZ_MEMBER(m_finalE),   IZ_MEMBER(m_initE),     IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_ocpAsCenter)};
}

// LsvZiList with m_auxInputOn in second place, the same change that turns CvZiList into CvZiAList.
template <class M>
std::vector<MemberField<M>> LsvZiAList()
{
    return {IZ_MEMBER(m_autoSens), IZ_MEMBER(m_auxInputOn), IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),    IZ_MEMBER(m_quietTime),  IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_ocpAsCenter)};
}

// Six entries, the fewest here, and each other Lsv list contains them too. CLsvZo, CLsvYa and
// CLsvYi are registered with it, so a seventh entry would need its member in the struct all three
// share.
template <class M>
std::vector<MemberField<M>> LsvZoList()
{
    return {IZ_MEMBER(m_finalE),         IZ_MEMBER(m_initE),    IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex)};
}

// LsvZoList with m_e2On, m_e2Scan and m_e2Potential in front and m_sens2Index behind, ten entries.
// CLsvYu, CLsvYe and CLsvYo use it, while CCvYo has a list of its own.
template <class M>
std::vector<MemberField<M>> LsvYuList()
{
    return {IZ_MEMBER(m_e2On),      IZ_MEMBER(m_e2Scan),    IZ_MEMBER(m_e2Potential),    IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// LsvKiList's members plus m_qcmOn, with m_sensIndex moved up to second and m_scanRate before
// m_sampleInterval.
template <class M>
std::vector<MemberField<M>> LsvKaList()
{
    return {IZ_MEMBER(m_autoSens),  IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_finalE),         IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scanRate),  IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_qcmOn)};
}

// The first nine entries equal LsvKiAList's; the tenth is m_qcmOn where that list has
// m_ocpAsCenter.
template <class M>
std::vector<MemberField<M>> LsvKaAList()
{
    return {IZ_MEMBER(m_autoSens),          IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),   IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),         IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_highResolutionAdc), IZ_MEMBER(m_qcmOn)};
}

// LsvZiAList plus m_qcmOn. LsvKaAList is just as long, but its ninth entry is m_highResolutionAdc
// and here it is m_ocpAsCenter.
template <class M>
std::vector<MemberField<M>> LsvKaBList()
{
    return {IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),   IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_ocpAsCenter), IZ_MEMBER(m_qcmOn)};
}

// LsvZiList without m_ocpAsCenter, which the A and C lists for Ki do have.
template <class M>
std::vector<MemberField<M>> LsvKiList()
{
    return {IZ_MEMBER(m_autoSens),       IZ_MEMBER(m_finalE),   IZ_MEMBER(m_initE),    IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex)};
}

// Used for CLsvKiA and CLsvKiB, as CvKiAList is for their Cv counterparts. LsvKiList's seven
// entries gain m_auxInputOn, m_highResolutionAdc and m_ocpAsCenter.
template <class M>
std::vector<MemberField<M>> LsvKiAList()
{
    return {IZ_MEMBER(m_autoSens),          IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),   IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),         IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_highResolutionAdc), IZ_MEMBER(m_ocpAsCenter)};
}

// LsvZiAList plus m_sensListChoice. No other Lsv list has that member, not even LsvYiCList,
// although CvYiCList has it.
template <class M>
std::vector<MemberField<M>> LsvKiCList()
{
    return {IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),   IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_ocpAsCenter), IZ_MEMBER(m_sensListChoice)};
}

// LsvYuList less m_e2Scan, nine entries in the same order. It has no m_autoSens, although CvKoList
// does.
template <class M>
std::vector<MemberField<M>> LsvKoList()
{
    return {IZ_MEMBER(m_e2On),     IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),    IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sens2Index)};
}

// LsvKoList's nine entries keep their order between m_auxInputOn in front and m_autoSens and
// m_highResolutionAdc behind, twelve in all.
template <class M>
std::vector<MemberField<M>> LsvKoAList()
{
    return {IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_e2On),     IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_finalE),         IZ_MEMBER(m_initE),    IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_autoSens), IZ_MEMBER(m_highResolutionAdc)};
}

// LsvKiAList's ten entries, then seven more, seventeen in all. The ten are written out again and
// not taken from LsvKiAList, so a change there doesn't carry over.
template <class M>
std::vector<MemberField<M>> LsvKoBList()
{
    return {IZ_MEMBER(m_autoSens),      IZ_MEMBER(m_auxInputOn),  IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_initE),         IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_highResolutionAdc),
            IZ_MEMBER(m_ocpAsCenter),   IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_differentialE), IZ_MEMBER(m_e2Mode),      IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),        IZ_MEMBER(m_e2OffsetScan)};
}

// LsvKoBList without m_highResolutionAdc, so sixteen entries; from m_ocpAsCenter on, each sits one
// place earlier.
template <class M>
std::vector<MemberField<M>> LsvKoCList()
{
    return {IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),     IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),   IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_ocpAsCenter), IZ_MEMBER(m_e2Potential),    IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),      IZ_MEMBER(m_e2On),           IZ_MEMBER(m_e2Scan),     IZ_MEMBER(m_e2OffsetScan)};
}

// LsvZiAList's nine members in another order, with m_scanRate before m_sampleInterval. CLsvYa,
// without the C, has only the six of LsvZoList.
template <class M>
std::vector<MemberField<M>> LsvYaCList()
{
    return {IZ_MEMBER(m_initE),          IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),    IZ_MEMBER(m_ocpAsCenter)};
}

// LsvKoCList's sixteen members in another order: m_e2Potential leads and m_autoSens falls back to
// thirteenth.
template <class M>
std::vector<MemberField<M>> LsvYeCList()
{
    return {IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_initE),      IZ_MEMBER(m_quietTime),  IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),    IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),      IZ_MEMBER(m_auxInputOn), IZ_MEMBER(m_finalE),     IZ_MEMBER(m_ocpAsCenter),
            IZ_MEMBER(m_autoSens),    IZ_MEMBER(m_e2On),       IZ_MEMBER(m_e2Scan),     IZ_MEMBER(m_e2OffsetScan)};
}

// LsvYeCList with m_channelsSwapped between m_autoSens and m_e2On. It serves CLsvYeD and CLsvYoC;
// the cyclic CCvYoD has no linear partner in this registry.
template <class M>
std::vector<MemberField<M>> LsvYeDList()
{
    return {IZ_MEMBER(m_e2Potential),    IZ_MEMBER(m_initE),           IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_scanRate),        IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_differentialE),   IZ_MEMBER(m_e2Mode),
            IZ_MEMBER(m_auxInputOn),     IZ_MEMBER(m_finalE),          IZ_MEMBER(m_ocpAsCenter),
            IZ_MEMBER(m_autoSens),       IZ_MEMBER(m_channelsSwapped), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),         IZ_MEMBER(m_e2OffsetScan)};
}

// Adds m_auxInputOn and m_highResolutionAdc to the six members of LsvZoList, which CLsvYi uses, as
// CvYiBList does to CvYiList. m_autoSens and m_ocpAsCenter are absent.
template <class M>
std::vector<MemberField<M>> LsvYiBList()
{
    return {IZ_MEMBER(m_initE),     IZ_MEMBER(m_quietTime),  IZ_MEMBER(m_scanRate), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_auxInputOn), IZ_MEMBER(m_finalE),   IZ_MEMBER(m_highResolutionAdc)};
}

// LsvYaCList cut off before its last entry, m_ocpAsCenter. Eight entries like LsvYiBList, but with
// m_autoSens instead of m_highResolutionAdc.
template <class M>
std::vector<MemberField<M>> LsvYiCList()
{
    return {IZ_MEMBER(m_initE),     IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scanRate),   IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_autoSens),  IZ_MEMBER(m_auxInputOn), IZ_MEMBER(m_finalE)};
}

// m_channelsSwapped is sixth here, between m_scanRate and m_sensIndex, not late as in LsvYeDList.
// Sixteen entries like LsvYeCList, but without m_autoSens and m_ocpAsCenter.
template <class M>
std::vector<MemberField<M>> LsvYoBList()
{
    return {IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_channelsSwapped),
            IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_differentialE),
            IZ_MEMBER(m_e2Mode),
            IZ_MEMBER(m_auxInputOn),
            IZ_MEMBER(m_finalE),
            IZ_MEMBER(m_highResolutionAdc),
            IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Scan),
            IZ_MEMBER(m_e2OffsetScan)};
}

} // namespace

std::vector<DialogClass> SweepDialogsOtherClasses()
{
    // The first template argument is the dialog, the second its member struct, and the third the
    // list instantiated for that same struct. Struct and list need not bear the dialog's name:
    // CCvKiB is given CvKiAMembers and CvKiAList, so it is registered under its own name with the
    // A dialog's entries. Fifty-five dialogs draw on forty-three lists in this way. A member meant
    // for just one of the sharing dialogs calls for a separate struct and list, as an edit to the
    // shared list reaches each line that names it.
    return {
        Class<CCvZi, CvZiMembers, CvZiList<CvZiMembers>>("CCvZi"),
        Class<CCvZiA, CvZiAMembers, CvZiAList<CvZiAMembers>>("CCvZiA"),
        Class<CCvZo, CvZoMembers, CvZoList<CvZoMembers>>("CCvZo"),
        Class<CCvYu, CvYuMembers, CvYuList<CvYuMembers>>("CCvYu"),
        Class<CCvKa, CvKaMembers, CvKaList<CvKaMembers>>("CCvKa"),
        Class<CCvKaA, CvKaAMembers, CvKaAList<CvKaAMembers>>("CCvKaA"),
        Class<CCvKaB, CvKaBMembers, CvKaBList<CvKaBMembers>>("CCvKaB"),
        Class<CCvKi, CvKiMembers, CvKiList<CvKiMembers>>("CCvKi"),
        Class<CCvKiA, CvKiAMembers, CvKiAList<CvKiAMembers>>("CCvKiA"),
        Class<CCvKiB, CvKiAMembers, CvKiAList<CvKiAMembers>>("CCvKiB"),
        Class<CCvKiC, CvKiCMembers, CvKiCList<CvKiCMembers>>("CCvKiC"),
        Class<CCvKo, CvKoMembers, CvKoList<CvKoMembers>>("CCvKo"),
        Class<CCvKoA, CvKoAMembers, CvKoAList<CvKoAMembers>>("CCvKoA"),
        Class<CCvKoB, CvKoBMembers, CvKoBList<CvKoBMembers>>("CCvKoB"),
        Class<CCvKoC, CvKoCMembers, CvKoCList<CvKoCMembers>>("CCvKoC"),
        Class<CCvYa, CvZoMembers, CvZoList<CvZoMembers>>("CCvYa"),
        Class<CCvYe, CvYuMembers, CvYuList<CvYuMembers>>("CCvYe"),
        Class<CCvYaC, CvYaCMembers, CvYaCList<CvYaCMembers>>("CCvYaC"),
        Class<CCvYeC, CvYeCMembers, CvYeCList<CvYeCMembers>>("CCvYeC"),
        Class<CCvYeD, CvYeDMembers, CvYeDList<CvYeDMembers>>("CCvYeD"),
        Class<CCvYi, CvYiMembers, CvYiList<CvYiMembers>>("CCvYi"),
        Class<CCvYo, CvYoMembers, CvYoList<CvYoMembers>>("CCvYo"),
        Class<CCvYoA, CvYoAMembers, CvYoAList<CvYoAMembers>>("CCvYoA"),
        Class<CCvYiB, CvYiBMembers, CvYiBList<CvYiBMembers>>("CCvYiB"),
        Class<CCvYoB, CvYoBMembers, CvYoBList<CvYoBMembers>>("CCvYoB"),
        Class<CCvYiC, CvYiCMembers, CvYiCList<CvYiCMembers>>("CCvYiC"),
        Class<CCvYoC, CvYeDMembers, CvYeDList<CvYeDMembers>>("CCvYoC"),
        Class<CCvYid, CvYiCMembers, CvYiCList<CvYiCMembers>>("CCvYid"),
        Class<CCvYoD, CvYeDMembers, CvYeDList<CvYeDMembers>>("CCvYoD"),
        Class<CLsvZi, LsvZiMembers, LsvZiList<LsvZiMembers>>("CLsvZi"),
        Class<CLsvZiA, LsvZiAMembers, LsvZiAList<LsvZiAMembers>>("CLsvZiA"),
        Class<CLsvZo, LsvZoMembers, LsvZoList<LsvZoMembers>>("CLsvZo"),
        Class<CLsvYu, LsvYuMembers, LsvYuList<LsvYuMembers>>("CLsvYu"),
        Class<CLsvKa, LsvKaMembers, LsvKaList<LsvKaMembers>>("CLsvKa"),
        Class<CLsvKaA, LsvKaAMembers, LsvKaAList<LsvKaAMembers>>("CLsvKaA"),
        Class<CLsvKaB, LsvKaBMembers, LsvKaBList<LsvKaBMembers>>("CLsvKaB"),
        Class<CLsvKi, LsvKiMembers, LsvKiList<LsvKiMembers>>("CLsvKi"),
        Class<CLsvKiA, LsvKiAMembers, LsvKiAList<LsvKiAMembers>>("CLsvKiA"),
        Class<CLsvKiB, LsvKiAMembers, LsvKiAList<LsvKiAMembers>>("CLsvKiB"),
        Class<CLsvKiC, LsvKiCMembers, LsvKiCList<LsvKiCMembers>>("CLsvKiC"),
        Class<CLsvKo, LsvKoMembers, LsvKoList<LsvKoMembers>>("CLsvKo"),
        Class<CLsvKoA, LsvKoAMembers, LsvKoAList<LsvKoAMembers>>("CLsvKoA"),
        Class<CLsvKoB, LsvKoBMembers, LsvKoBList<LsvKoBMembers>>("CLsvKoB"),
        Class<CLsvKoC, LsvKoCMembers, LsvKoCList<LsvKoCMembers>>("CLsvKoC"),
        Class<CLsvYa, LsvZoMembers, LsvZoList<LsvZoMembers>>("CLsvYa"),
        Class<CLsvYaC, LsvYaCMembers, LsvYaCList<LsvYaCMembers>>("CLsvYaC"),
        Class<CLsvYe, LsvYuMembers, LsvYuList<LsvYuMembers>>("CLsvYe"),
        Class<CLsvYeC, LsvYeCMembers, LsvYeCList<LsvYeCMembers>>("CLsvYeC"),
        Class<CLsvYeD, LsvYeDMembers, LsvYeDList<LsvYeDMembers>>("CLsvYeD"),
        Class<CLsvYi, LsvZoMembers, LsvZoList<LsvZoMembers>>("CLsvYi"),
        Class<CLsvYiB, LsvYiBMembers, LsvYiBList<LsvYiBMembers>>("CLsvYiB"),
        Class<CLsvYiC, LsvYiCMembers, LsvYiCList<LsvYiCMembers>>("CLsvYiC"),
        Class<CLsvYo, LsvYuMembers, LsvYuList<LsvYuMembers>>("CLsvYo"),
        Class<CLsvYoB, LsvYoBMembers, LsvYoBList<LsvYoBMembers>>("CLsvYoB"),
        Class<CLsvYoC, LsvYeDMembers, LsvYeDList<LsvYeDMembers>>("CLsvYoC"),
    };
}
