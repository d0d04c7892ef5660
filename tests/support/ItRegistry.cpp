// The amperometric i-t curve dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/ItDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// The six basic fields that most lists below build on: potential, quiet time, run time, sample
// interval, sensitivity and scales.
template <class M>
std::vector<MemberField<M>> ItZiList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// The six fields of ItZiList in another order, with m_auxRecording added at the end.
template <class M>
std::vector<MemberField<M>> ItZiAList()
{
    return {IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_auxRecording)};
}

// Same six fields as ItZiList, but m_sampleInterval comes before m_runTime, so an index into one
// list does not fit the other.
template <class M>
std::vector<MemberField<M>> ItZoList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// Adds the second electrode to the fields of ItZoList: m_e2On, m_i2On, m_e2 and m_sens2Index, ten
// entries in all.
template <class M>
std::vector<MemberField<M>> ItYuList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On), IZ_MEMBER(m_e2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_scalesIndex)};
}

// The six basic fields and m_qcmOn, without the m_auxRecording that ItKaAList and ItKaBList have.
template <class M>
std::vector<MemberField<M>> ItKaList()
{
    return {IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_qcmOn)};
}

// The fullest of the three ItKa lists: it has m_auxRecording and m_highResAdc besides m_qcmOn.
template <class M>
std::vector<MemberField<M>> ItKaAList()
{
    return {IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_highResAdc),
            IZ_MEMBER(m_qcmOn)};
}

// Drops m_highResAdc from the fields of ItKaAList, which leaves eight, and places m_runTime before
// m_sampleInterval.
template <class M>
std::vector<MemberField<M>> ItKaBList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_qcmOn)};
}

// Only five fields, as m_scalesIndex is not among them. ItKoList and ItWaList do without it too.
template <class M>
std::vector<MemberField<M>> ItKiList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_sensIndex)};
}

// Holds the same seven fields as ItZiAList in a different order. ItKiBList, ItKiCList and
// ItYiBList begin with exactly this sequence and add one field each.
template <class M>
std::vector<MemberField<M>> ItKiAList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// ItKiAList followed by m_highResAdc.
template <class M>
std::vector<MemberField<M>> ItKiBList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_highResAdc)};
}

// ItKiAList followed by m_sensList; m_highResAdc, which ItKiBList has, is left out.
template <class M>
std::vector<MemberField<M>> ItKiCList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_sensList)};
}

// The five fields of ItKiList and the four of the second electrode. Compared with ItYuList,
// m_scalesIndex is absent.
template <class M>
std::vector<MemberField<M>> ItKoList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On), IZ_MEMBER(m_e2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_sens2Index)};
}

// Eleven fields: those of ItYuList, including m_scalesIndex, with m_auxRecording placed first.
template <class M>
std::vector<MemberField<M>> ItKoAList()
{
    return {IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_scalesIndex)};
}

// Starts with the eight entries of ItKiBList in their order, then adds the four second-electrode
// fields: 8 + 4 = 12.
template <class M>
std::vector<MemberField<M>> ItKoBList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_highResAdc),
            IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2)};
}

// Also twelve entries, but with m_sensList where ItKoBList has m_highResAdc. The second-electrode
// fields stand before m_sensList, not after it.
template <class M>
std::vector<MemberField<M>> ItKoCList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_i2On), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2), IZ_MEMBER(m_sensList)};
}

// The sequence of ItZoList with m_externalTrigger in front.
template <class M>
std::vector<MemberField<M>> ItYaList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// ItYuList's ten fields and m_externalTrigger, which sits between the second electrode's switches
// and its potential m_e2.
template <class M>
std::vector<MemberField<M>> ItYeList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On), IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_e2), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_scalesIndex)};
}

// The longest list here with 18 entries: the twelve of ItKoCList and six filter fields, namely a
// type, a number of points and a cutoff for each of two filters. The filter fields go in ahead of
// m_sensList, which stays last.
template <class M>
std::vector<MemberField<M>> ITWeCList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_i2On), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2), IZ_MEMBER(m_filter1Type),
            IZ_MEMBER(m_filter2Type), IZ_MEMBER(m_filter1Points), IZ_MEMBER(m_filter2Points),
            IZ_MEMBER(m_filter1Cutoff), IZ_MEMBER(m_filter2Cutoff), IZ_MEMBER(m_sensList)};
}

// ITWeCList without m_e2On, m_i2On, m_sens2Index and m_e2, so 18 - 4 = 14 entries. Both filters
// are still listed, although the second electrode is not.
template <class M>
std::vector<MemberField<M>> ITKuCList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_filter1Type),
            IZ_MEMBER(m_filter2Type), IZ_MEMBER(m_filter1Points), IZ_MEMBER(m_filter2Points),
            IZ_MEMBER(m_filter1Cutoff), IZ_MEMBER(m_filter2Cutoff), IZ_MEMBER(m_sensList)};
}

// Entry for entry the same as ItYaList. The two stay separate functions, so a field added to one
// does not reach the other.
template <class M>
std::vector<MemberField<M>> ItYiList()
{
    return {IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex)};
}

// ItKiAList followed by m_externalTrigger; in ItYiList the trigger comes first instead.
template <class M>
std::vector<MemberField<M>> ItYiBList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex),
            IZ_MEMBER(m_externalTrigger)};
}

// Matches ItYeList in fields and order, and like ItYiList and ItYaList the pair has to be edited
// separately.
template <class M>
std::vector<MemberField<M>> ItYoList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On), IZ_MEMBER(m_externalTrigger), IZ_MEMBER(m_e2), IZ_MEMBER(m_initE),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_scalesIndex)};
}

// The seven entries of ItKiAList, the four of the second electrode, then m_externalTrigger:
// twelve, one more than ItYoList because of m_auxRecording.
template <class M>
std::vector<MemberField<M>> ItYoBList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_i2On), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2), IZ_MEMBER(m_externalTrigger)};
}

// After the six basic fields come two groups: m_electrodeOn, m_electrodeSensIndex and
// m_electrodeE, and the matching m_allOn, m_allSensIndex and m_allE. m_e1On stands between them
// and belongs to neither trio.
template <class M>
std::vector<MemberField<M>> ItZeList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_e1On), IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// ItZeList with m_scanMode and m_independentCell inserted after m_e1On, so the m_all fields move
// back by two places.
template <class M>
std::vector<MemberField<M>> ItZeAList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode),
            IZ_MEMBER(m_independentCell), IZ_MEMBER(m_allOn), IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// Keeps the m_electrode fields, m_scanMode and m_independentCell of ItZeAList, but has
// m_acCoupling and m_gain10 and none of the m_all fields.
template <class M>
std::vector<MemberField<M>> ItZuList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE), IZ_MEMBER(m_acCoupling), IZ_MEMBER(m_gain10),
            IZ_MEMBER(m_e1On), IZ_MEMBER(m_scanMode), IZ_MEMBER(m_independentCell)};
}

// Stands apart from the other lists: it has no m_quietTime, and its channels are described by
// m_channelOn, m_allChannels and m_currentChannel.
template <class M>
std::vector<MemberField<M>> ItWaList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_channelOn), IZ_MEMBER(m_allChannels), IZ_MEMBER(m_currentChannel)};
}

}  // namespace

// One row for each list above, 27 in all. Unlike the impedance registry, no list is shared between
// two dialogs, so each can change without touching another class.
std::vector<DialogClass> ItDialogClasses()
{
    // A new dialog needs its list defined above and a row here; a list without a row is never
    // reached from this function. The quoted name has to be kept in step with the class by hand.
    return {
        Class<CItZi, ItZiMembers, ItZiList<ItZiMembers>>("CItZi"),
        Class<CItZiA, ItZiAMembers, ItZiAList<ItZiAMembers>>("CItZiA"),
        Class<CItZo, ItZoMembers, ItZoList<ItZoMembers>>("CItZo"),
        Class<CItYu, ItYuMembers, ItYuList<ItYuMembers>>("CItYu"),
        Class<CItKa, ItKaMembers, ItKaList<ItKaMembers>>("CItKa"),
        Class<CItKaA, ItKaAMembers, ItKaAList<ItKaAMembers>>("CItKaA"),
        Class<CItKaB, ItKaBMembers, ItKaBList<ItKaBMembers>>("CItKaB"),
        Class<CItKi, ItKiMembers, ItKiList<ItKiMembers>>("CItKi"),
        Class<CItKiA, ItKiAMembers, ItKiAList<ItKiAMembers>>("CItKiA"),
        Class<CItKiB, ItKiBMembers, ItKiBList<ItKiBMembers>>("CItKiB"),
        Class<CItKiC, ItKiCMembers, ItKiCList<ItKiCMembers>>("CItKiC"),
        Class<CItKo, ItKoMembers, ItKoList<ItKoMembers>>("CItKo"),
        Class<CItKoA, ItKoAMembers, ItKoAList<ItKoAMembers>>("CItKoA"),
        Class<CItKoB, ItKoBMembers, ItKoBList<ItKoBMembers>>("CItKoB"),
        Class<CItKoC, ItKoCMembers, ItKoCList<ItKoCMembers>>("CItKoC"),
        Class<CItYa, ItYaMembers, ItYaList<ItYaMembers>>("CItYa"),
        Class<CItYe, ItYeMembers, ItYeList<ItYeMembers>>("CItYe"),
        Class<CITWeC, ITWeCMembers, ITWeCList<ITWeCMembers>>("CITWeC"),
        Class<CITKuC, ITKuCMembers, ITKuCList<ITKuCMembers>>("CITKuC"),
        Class<CItYi, ItYiMembers, ItYiList<ItYiMembers>>("CItYi"),
        Class<CItYiB, ItYiBMembers, ItYiBList<ItYiBMembers>>("CItYiB"),
        Class<CItYo, ItYoMembers, ItYoList<ItYoMembers>>("CItYo"),
        Class<CItYoB, ItYoBMembers, ItYoBList<ItYoBMembers>>("CItYoB"),
        Class<CItZe, ItZeMembers, ItZeList<ItZeMembers>>("CItZe"),
        Class<CItZeA, ItZeAMembers, ItZeAList<ItZeAMembers>>("CItZeA"),
        Class<CItZu, ItZuMembers, ItZuList<ItZuMembers>>("CItZu"),
        Class<CItWa, ItWaMembers, ItWaList<ItWaMembers>>("CItWa"),
    };
}
