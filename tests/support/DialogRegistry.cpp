/*
 * Builds one list of the dialog classes the tests can ask for by name, and looks entries up in it.
 * Function templates name the members of each dialog's record, and BaseRegistry pairs each dialog
 * class with a record type, such a list and a name string. MakeRegistry appends what the family
 * registries supply, and AllDialogClasses keeps the result in a static that is built on the first
 * call. FindDialogClass searches that static, so the pointers it returns stay good for as long as
 * the list lives.
 */
#include "tests/support/DialogRegistry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "run/RunStaZo.h"
#include "run/RunStatusOtherSeries.h"
#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "tests/support/BlockFixtures.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"
#include "tests/support/MemberText.h"

namespace {

using namespace dialog_registry;

// ---- Member lists of the technique dialogs' records, piece by piece ----
template <class M>
std::vector<MemberField<M>> CvZoAList()
{
    // The record type is a template parameter so that one list can serve several records: this one
    // is used with CvZoAMembers directly and with CvYuAMembers through Joined. Whatever M is, it
    // must have each of the ten members named here, so renaming one means changing every record
    // that uses the list.
    return {IZ_MEMBER(m_initE),          IZ_MEMBER(m_highE),         IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_initPolarity),   IZ_MEMBER(m_scanRate),      IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_completeCycles)};
}

// Serves LsvZoAMembers and, joined with the second electrode's list, LsvYuAMembers. It has a final
// potential where the CV list has high and low limits, and no polarity, segments or cycles.
template <class M>
std::vector<MemberField<M>> LsvZoAList()
{
    return {IZ_MEMBER(m_initE),          IZ_MEMBER(m_finalE),    IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// Lists m_incrE, m_sampleWidth and m_pulsePeriod in place of the scan rate and sample interval of
// the LSV list, and adds m_sweepSegments, which makes eight entries.
template <class M>
std::vector<MemberField<M>> ScvZoAList()
{
    return {IZ_MEMBER(m_initE),       IZ_MEMBER(m_finalE),      IZ_MEMBER(m_incrE),     IZ_MEMBER(m_sweepSegments),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// CAcvZoA and CShacvZoA both register with this list and the same record type, so a member added
// here must suit both dialogs.
template <class M>
std::vector<MemberField<M>> AcVoltammetryList()
{
    return {IZ_MEMBER(m_initE),     IZ_MEMBER(m_finalE),      IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_amplitude), IZ_MEMBER(m_frequency),   IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_autoSens)};
}

// Holds three distinct groups of potentials: m_stepInitE and m_stepFinalE, m_levelE, and m_initE.
// They are separate members, so none can stand in for another when a test names one.
template <class M>
std::vector<MemberField<M>> SsfList()
{
    return {IZ_MEMBER(m_stepInitE), IZ_MEMBER(m_stepFinalE),     IZ_MEMBER(m_stepRate),
            IZ_MEMBER(m_levelE),    IZ_MEMBER(m_levelT),         IZ_MEMBER(m_initE),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),   IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sensIndex)};
}

// Shared by CaZoAMembers and CaYuAMembers. Unlike the CC list below, it has m_highE, m_lowE and
// m_initPolarity where that one has only m_finalE.
template <class M>
std::vector<MemberField<M>> CaZoAList()
{
    return {IZ_MEMBER(m_initE),         IZ_MEMBER(m_highE),      IZ_MEMBER(m_lowE),
            IZ_MEMBER(m_initPolarity),  IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

template <class M>
std::vector<MemberField<M>> CcZoAList()
{
    return {IZ_MEMBER(m_initE),          IZ_MEMBER(m_finalE),    IZ_MEMBER(m_sweepSegments), IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// The segment count is m_segments here, while the CV, SCV, CA and CC lists name m_sweepSegments. A
// test that carries a member name over from one of those dialogs has to change it.
template <class M>
std::vector<MemberField<M>> StepZoAList()
{
    return {IZ_MEMBER(m_levelE),    IZ_MEMBER(m_levelT),   IZ_MEMBER(m_stepInitE),
            IZ_MEMBER(m_stepFinalE), IZ_MEMBER(m_initE),   IZ_MEMBER(m_segments),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// The base of the three pulse lists: nine entries, used for both DpvZoAMembers and DpvYuAMembers.
// The next two differ from it by one member each but are written out in full, so a change common
// to all three has to be made three times.
template <class M>
std::vector<MemberField<M>> DpvZoAList()
{
    return {IZ_MEMBER(m_initE),       IZ_MEMBER(m_finalE),      IZ_MEMBER(m_incrE),
            IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_pulseWidth),  IZ_MEMBER(m_sampleWidth),
            IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sensIndex)};
}

// The DPV list without m_amplitude, which leaves eight entries.
template <class M>
std::vector<MemberField<M>> NpvZoAList()
{
    return {IZ_MEMBER(m_initE),       IZ_MEMBER(m_finalE),      IZ_MEMBER(m_incrE),     IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_pulsePeriod), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

// The DPV list with m_pulseWidth2 added, which makes ten entries. CDnpvWoA uses it too, joined
// with the second electrode's list.
template <class M>
std::vector<MemberField<M>> DnpvZoAList()
{
    return {IZ_MEMBER(m_initE),       IZ_MEMBER(m_finalE),      IZ_MEMBER(m_incrE),       IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_pulseWidth),  IZ_MEMBER(m_pulseWidth2), IZ_MEMBER(m_sampleWidth), IZ_MEMBER(m_pulsePeriod),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_sensIndex)};
}

// Has m_frequency but no pulse width, sample width or pulse period, unlike the pulse lists above.
template <class M>
std::vector<MemberField<M>> SwvZoAList()
{
    return {IZ_MEMBER(m_initE),     IZ_MEMBER(m_finalE),    IZ_MEMBER(m_incrE),    IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_frequency), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex)};
}

template <class M>
std::vector<MemberField<M>> ItZoAList()
{
    return {IZ_MEMBER(m_initE),     IZ_MEMBER(m_sampleInterval),  IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scalesDuringRun), IZ_MEMBER(m_sensIndex)};
}

// Builds on the i-t list instead of repeating it, so a member added to ItZoAList must exist in
// ItYuAMembers as well.
template <class M>
std::vector<MemberField<M>> ItYuAList()
{
    // The standard library has no + for vectors; the operator comes from the included support
    // headers. Both operands must be vectors of the same MemberField<M>, which is why the second
    // one spells out its type. Six entries and four more give ten.
    return ItZoAList<M>() + std::vector<MemberField<M>>{IZ_MEMBER(m_e2On), IZ_MEMBER(m_i2On),
                                                        IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_sens2Index)};
}

// Used as it stands by CDpaZoA and CDdpaZoA, and as the first part of TpaZoAList, so it may name
// only members that both record types have.
template <class M>
std::vector<MemberField<M>> PulseAmperometryList()
{
    return {IZ_MEMBER(m_levelE),    IZ_MEMBER(m_levelT),          IZ_MEMBER(m_initE),    IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scalesDuringRun), IZ_MEMBER(m_sensIndex)};
}

// Seven shared entries plus m_incrE and m_finalE give nine.
template <class M>
std::vector<MemberField<M>> TpaZoAList()
{
    return PulseAmperometryList<M>() + std::vector<MemberField<M>>{IZ_MEMBER(m_incrE), IZ_MEMBER(m_finalE)};
}

// The shortest of the technique lists. It has no m_initE, m_quietTime or m_sensIndex, so code that
// walks over several techniques can't count on finding those three in each.
template <class M>
std::vector<MemberField<M>> OcptZoList()
{
    return {IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_highE), IZ_MEMBER(m_lowE)};
}

// ---- Run Status dialogs ----
template <class M>
std::vector<MemberField<M>> RunStaZoList()
{
    // The 26 members here are read from the dialog object itself, since CRunStaZo is registered as
    // its own record type. The m_...Enabled entries are the flags that EnableBetweenRunBoxes sets.
    return {IZ_MEMBER(m_ocpAsInitE),       IZ_MEMBER(m_currentAbove),       IZ_MEMBER(m_chargeAbove),
            IZ_MEMBER(m_abortMode),        IZ_MEMBER(m_quietAbortLevel),    IZ_MEMBER(m_currentBelow),
            IZ_MEMBER(m_abortQuietMode),   IZ_MEMBER(m_changeLevel),        IZ_MEMBER(m_smoothAfterRun),
            IZ_MEMBER(m_purgeBetweenRuns), IZ_MEMBER(m_externalTrigger),    IZ_MEMBER(m_stirBetweenRuns),
            IZ_MEMBER(m_stirLineLevel),    IZ_MEMBER(m_knock),              IZ_MEMBER(m_runAfterOk),
            IZ_MEMBER(m_externalTriggerEnabled), IZ_MEMBER(m_purgeEnabled), IZ_MEMBER(m_stirEnabled),
            IZ_MEMBER(m_knockEnabled),     IZ_MEMBER(m_technique),          IZ_MEMBER(m_quietCurrentDisplay),
            IZ_MEMBER(m_checkConnection),  IZ_MEMBER(m_irCompNextRun),      IZ_MEMBER(m_irCompMode),
            IZ_MEMBER(m_irCompStateA),     IZ_MEMBER(m_smdeDrops)};
}

// One list for nine Run Status classes, from CRunStaWa to CRunStaZaC, which share the record
// RunStatusMembers. It names all 26 members of RunStaZoList and ten more, such as m_currentBias,
// m_e2On and m_applyToChannel, for 36 in all. A member new to both kinds of dialog has to be added
// to both lists.
template <class M>
std::vector<MemberField<M>> RunStatusList()
{
    return {IZ_MEMBER(m_ocpAsInitE),           IZ_MEMBER(m_currentAbove),      IZ_MEMBER(m_chargeAbove),
            IZ_MEMBER(m_abortMode),            IZ_MEMBER(m_quietAbortLevel),   IZ_MEMBER(m_currentBelow),
            IZ_MEMBER(m_abortQuietMode),       IZ_MEMBER(m_changeLevel),       IZ_MEMBER(m_smoothAfterRun),
            IZ_MEMBER(m_purgeBetweenRuns),     IZ_MEMBER(m_externalTrigger),   IZ_MEMBER(m_stirBetweenRuns),
            IZ_MEMBER(m_stirLineLevel),        IZ_MEMBER(m_knock),             IZ_MEMBER(m_checkConnection),
            IZ_MEMBER(m_irCompNextRun),        IZ_MEMBER(m_smdeDrops),         IZ_MEMBER(m_quietCurrentDisplay),
            IZ_MEMBER(m_e2OffDuringQuietTime), IZ_MEMBER(m_highResAdcUsage),   IZ_MEMBER(m_triggerAfterQuietTime),
            IZ_MEMBER(m_currentBias),          IZ_MEMBER(m_biasCurrent),       IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_e2Potential),          IZ_MEMBER(m_applyToChannel),    IZ_MEMBER(m_applyToAll),
            IZ_MEMBER(m_currentChannel),       IZ_MEMBER(m_runAfterOk),        IZ_MEMBER(m_externalTriggerEnabled),
            IZ_MEMBER(m_purgeEnabled),         IZ_MEMBER(m_stirEnabled),       IZ_MEMBER(m_knockEnabled),
            IZ_MEMBER(m_technique),            IZ_MEMBER(m_irCompMode),        IZ_MEMBER(m_irCompStateA)};
}

// The Run Status command enables the four between-run boxes before it opens the dialog.
void EnableBetweenRunBoxes(CRunStaZo& dialog)
{
    // Passed to Entry for CRunStaZo alone; the registrations of the other Run Status classes in
    // BaseRegistry hand over no such function.
    dialog.m_externalTriggerEnabled = 1;
    dialog.m_purgeEnabled = 1;
    dialog.m_stirEnabled = 1;
    dialog.m_knockEnabled = 1;
}

// ---- Fixture dialogs of the tests ----
template <class M>
std::vector<MemberField<M>> ScalarElectrodeList()
{
    // Numbered members, one entry per electrode: eight on flags, but only seven each of the scan
    // flags, potentials and sensitivities, because those start at electrode 2. With m_initE,
    // m_sensIndex, m_electrodeSequence and the four m_all... members that makes 36.
    return {IZ_MEMBER(m_initE),        IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_e2On),         IZ_MEMBER(m_e3On),           IZ_MEMBER(m_e4On),
            IZ_MEMBER(m_e5On),         IZ_MEMBER(m_e6On),           IZ_MEMBER(m_e7On),
            IZ_MEMBER(m_e8On),         IZ_MEMBER(m_e2Scan),         IZ_MEMBER(m_e3Scan),
            IZ_MEMBER(m_e4Scan),       IZ_MEMBER(m_e5Scan),         IZ_MEMBER(m_e6Scan),
            IZ_MEMBER(m_e7Scan),       IZ_MEMBER(m_e8Scan),         IZ_MEMBER(m_e2Potential),
            IZ_MEMBER(m_e3Potential),  IZ_MEMBER(m_e4Potential),    IZ_MEMBER(m_e5Potential),
            IZ_MEMBER(m_e6Potential),  IZ_MEMBER(m_e7Potential),    IZ_MEMBER(m_e8Potential),
            IZ_MEMBER(m_sens2Index),   IZ_MEMBER(m_sens3Index),     IZ_MEMBER(m_sens4Index),
            IZ_MEMBER(m_sens5Index),   IZ_MEMBER(m_sens6Index),     IZ_MEMBER(m_sens7Index),
            IZ_MEMBER(m_sens8Index),   IZ_MEMBER(m_electrodeSequence), IZ_MEMBER(m_allPotential),
            IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allOn),          IZ_MEMBER(m_allScan)};
}

// Covers the electrodes with one entry per array, such as m_electrodeOn, where ScalarElectrodeList
// has one per electrode. m_e1On is still an entry of its own.
template <class M>
std::vector<MemberField<M>> ArrayElectrodeList()
{
    return {IZ_MEMBER(m_initE),           IZ_MEMBER(m_sensIndex),  IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeScan),   IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE),
            IZ_MEMBER(m_e1On),            IZ_MEMBER(m_scanMode),   IZ_MEMBER(m_allOn),
            IZ_MEMBER(m_allScan),         IZ_MEMBER(m_allSensIndex), IZ_MEMBER(m_allE)};
}

// The twelve array entries plus m_independentCell, for the fixture whose record has that member
// too.
template <class M>
std::vector<MemberField<M>> ArrayElectrodeCellList()
{
    return ArrayElectrodeList<M>() + std::vector<MemberField<M>>{IZ_MEMBER(m_independentCell)};
}

// Written out rather than built on ArrayElectrodeList, because this record's list leaves out the
// four m_all... members and adds m_acCoupling, m_gain10 and m_independentCell.
template <class M>
std::vector<MemberField<M>> FourChannelList()
{
    return {IZ_MEMBER(m_initE),         IZ_MEMBER(m_sensIndex),          IZ_MEMBER(m_electrodeOn),
            IZ_MEMBER(m_electrodeScan), IZ_MEMBER(m_electrodeSensIndex), IZ_MEMBER(m_electrodeE),
            IZ_MEMBER(m_acCoupling),    IZ_MEMBER(m_gain10),             IZ_MEMBER(m_e1On),
            IZ_MEMBER(m_scanMode),      IZ_MEMBER(m_independentCell)};
}

// Serves two fixtures, SecondElectrodeFixture and SecondElectrodeUnruledFixture, with one record
// type. The potential is m_e2 here, not m_e2Potential as in the i-t and Run Status lists.
template <class M>
std::vector<MemberField<M>> SecondElectrodeList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_e2), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Scan)};
}

// The current channel is m_currentChannelIndex here, but m_currentChannel in ChannelOnList and
// RunStatusList.
template <class M>
std::vector<MemberField<M>> ApplyToChannelList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_applyToChannel), IZ_MEMBER(m_applyToAll),
            IZ_MEMBER(m_currentChannelIndex)};
}

template <class M>
std::vector<MemberField<M>> ChannelOnList()
{
    return {IZ_MEMBER(m_initE), IZ_MEMBER(m_channelOn), IZ_MEMBER(m_allChannels), IZ_MEMBER(m_currentChannel)};
}

// Technique dialogs come first, then Run Status, then the fixtures. The string given to each entry
// is what FindDialogClass compares, and nothing ties it to the class name beside it, so the two
// must be kept alike by hand.
std::vector<DialogClass> BaseRegistry()
{
    // Joined takes the list templates themselves, not their results, and applies them to the one
    // record type: CLsvYuA gets the LSV members and those of Electrode2CheckList, both on
    // LsvYuAMembers. CCvYuA is the one entry here joined with Electrode2ModeList instead. As the
    // vector is filled from a braced list, its entries are copied, so DialogClass must stay
    // copyable.
    return {
        Class<CCvZoA, CvZoAMembers, CvZoAList<CvZoAMembers>>("CCvZoA"),
        Class<CCvYuA, CvYuAMembers, Joined<CvYuAMembers, CvZoAList, Electrode2ModeList>>("CCvYuA"),
        Class<CLsvZoA, LsvZoAMembers, LsvZoAList<LsvZoAMembers>>("CLsvZoA"),
        Class<CLsvYuA, LsvYuAMembers, Joined<LsvYuAMembers, LsvZoAList, Electrode2CheckList>>("CLsvYuA"),
        Class<CScvZoA, ScvZoAMembers, ScvZoAList<ScvZoAMembers>>("CScvZoA"),
        Class<CScvYuA, ScvYuAMembers, Joined<ScvYuAMembers, ScvZoAList, Electrode2CheckList>>("CScvYuA"),
        Class<CAcvZoA, AcVoltammetryMembers, AcVoltammetryList<AcVoltammetryMembers>>("CAcvZoA"),
        Class<CShacvZoA, AcVoltammetryMembers, AcVoltammetryList<AcVoltammetryMembers>>("CShacvZoA"),
        Class<CSsf, SsfMembers, SsfList<SsfMembers>>("CSsf"),
        Class<CCaZoA, CaZoAMembers, CaZoAList<CaZoAMembers>>("CCaZoA"),
        Class<CCaYuA, CaYuAMembers, Joined<CaYuAMembers, CaZoAList, Electrode2CheckList>>("CCaYuA"),
        Class<CCcZoA, CcZoAMembers, CcZoAList<CcZoAMembers>>("CCcZoA"),
        Class<CStepZoA, StepZoAMembers, StepZoAList<StepZoAMembers>>("CStepZoA"),
        Class<CDpvZoA, DpvZoAMembers, DpvZoAList<DpvZoAMembers>>("CDpvZoA"),
        Class<CDpvYuA, DpvYuAMembers, Joined<DpvYuAMembers, DpvZoAList, Electrode2CheckList>>("CDpvYuA"),
        Class<CNpvZoA, NpvZoAMembers, NpvZoAList<NpvZoAMembers>>("CNpvZoA"),
        Class<CNpvYuA, NpvYuAMembers, Joined<NpvYuAMembers, NpvZoAList, Electrode2CheckList>>("CNpvYuA"),
        Class<CDnpvZoA, DnpvZoAMembers, DnpvZoAList<DnpvZoAMembers>>("CDnpvZoA"),
        Class<CDnpvWoA, DnpvWoAMembers, Joined<DnpvWoAMembers, DnpvZoAList, Electrode2CheckList>>("CDnpvWoA"),
        Class<CSwvZoA, SwvZoAMembers, SwvZoAList<SwvZoAMembers>>("CSwvZoA"),
        Class<CSwvYuA, SwvYuAMembers, Joined<SwvYuAMembers, SwvZoAList, Electrode2CheckList>>("CSwvYuA"),
        Class<CItZoA, ItZoAMembers, ItZoAList<ItZoAMembers>>("CItZoA"),
        Class<CItYuA, ItYuAMembers, ItYuAList<ItYuAMembers>>("CItYuA"),
        Class<CDpaZoA, PulseAmperometryMembers, PulseAmperometryList<PulseAmperometryMembers>>("CDpaZoA"),
        Class<CDdpaZoA, PulseAmperometryMembers, PulseAmperometryList<PulseAmperometryMembers>>("CDdpaZoA"),
        Class<CTpaZoA, TpaZoAMembers, TpaZoAList<TpaZoAMembers>>("CTpaZoA"),
        Class<COcptZo, OcptZoMembers, OcptZoList<OcptZoMembers>>("COcptZo"),
        Entry<CRunStaZo, CRunStaZo>("CRunStaZo", RunStaZoList<CRunStaZo>, EnableBetweenRunBoxes),
        Class<CRunStaWa, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaWa"),
        Class<CRunStaKia, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaKia"),
        Class<CRunStaKib, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaKib"),
        Class<CRunStaKo, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaKo"),
        Class<CRunStaKu, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaKu"),
        Class<CRunStaZa, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaZa"),
        Class<CRunStaZaA, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaZaA"),
        Class<CRunStaZaB, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaZaB"),
        Class<CRunStaZaC, RunStatusMembers, RunStatusList<RunStatusMembers>>("CRunStaZaC"),
        Class<ScalarElectrodeFixture, ScalarElectrodeMembers, ScalarElectrodeList<ScalarElectrodeMembers>>(
            "ScalarElectrodeFixture"),
        Class<ArrayElectrodeZeFixture, ArrayElectrodeMembers, ArrayElectrodeList<ArrayElectrodeMembers>>(
            "ArrayElectrodeZeFixture"),
        Class<ArrayElectrodeZeAFixture, ArrayElectrodeCellMembers, ArrayElectrodeCellList<ArrayElectrodeCellMembers>>(
            "ArrayElectrodeZeAFixture"),
        Class<FourChannelFixture, FourChannelMembers, FourChannelList<FourChannelMembers>>("FourChannelFixture"),
        Class<SecondElectrodeFixture, SecondElectrodeMembers, SecondElectrodeList<SecondElectrodeMembers>>(
            "SecondElectrodeFixture"),
        Class<SecondElectrodeUnruledFixture, SecondElectrodeMembers, SecondElectrodeList<SecondElectrodeMembers>>(
            "SecondElectrodeUnruledFixture"),
        Class<ApplyToChannelFixture, ApplyToChannelMembers, ApplyToChannelList<ApplyToChannelMembers>>(
            "ApplyToChannelFixture"),
        Class<ChannelOnFixture, ChannelOnMembers, ChannelOnList<ChannelOnMembers>>("ChannelOnFixture"),
    };
}

// Each family of dialogs registers its classes in a file of its own.
std::vector<DialogClass> MakeRegistry()
{
    // The base classes go in first. If a family registered a name that is already here, a lookup
    // would still return the base entry, as the search stops at the first match.
    std::vector<DialogClass> classes = BaseRegistry();
    // Each element is a function that is called without arguments and returns its family's
    // entries. A new family joins the registry by being added to what FamilyRegistries returns;
    // nothing changes here.
    for (const FamilyRegistry family : FamilyRegistries()) {
        // Kept in a local because both move iterators below must come from the same vector;
        // calling family() once for begin and once for end would pair iterators of two different
        // ones.
        std::vector<DialogClass> added = family();
        // Moves the entries out instead of copying them. What remains in the local vector is not
        // used again before it goes at the end of the pass.
        classes.insert(classes.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    }
    return classes;
}

}  // namespace

// The list is the same object on every call, so callers may hold on to the reference and to
// pointers into it.
const std::vector<DialogClass>& AllDialogClasses()
{
    // A local static is made on the first call, and the language lets only one thread make it
    // while others wait. Building it this late also means it doesn't depend on the order in which
    // globals of different source files are set up. Being const, it never grows, so its elements
    // don't move.
    static const std::vector<DialogClass> classes = MakeRegistry();
    return classes;
}

// Returns a pointer into the shared list, which the caller must not delete, or null if no entry
// has exactly this name; callers have to test for null before use.
const DialogClass* FindDialogClass(std::string_view name)
{
    const std::vector<DialogClass>& classes = AllDialogClasses();
    // A linear search from the front, so of two entries with the same name the one registered
    // earlier is returned and the later one can't be reached by name.
    const auto found = std::find_if(classes.begin(), classes.end(), [name](const DialogClass& c) { return c.name == name; });
    return found == classes.end() ? nullptr : &*found;
}
