// The scanning-probe dialogs and the single dialogs of the microbalance, transducer, sampling
// scheme and sonication, registered by name with their members in declaration order.
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using dialog_registry::Class;

// The list functions are templates over the members type M because IZ_MEMBER is given just a field
// name, while the result is typed MemberField<M>. The body is checked against a real type when the
// registry below instantiates it, so a field that M lacks shows up as a compile error there. A
// field left out of a list causes no such error, so a new member has to be added here by hand, at
// its declared position.
template <class M>
std::vector<MemberField<M>> SecmWiCList()
{
    // Thirty fields, the longest of the four Secm lists. The first 17, up to m_constantCurrent,
    // are also the first 17 of SecmZaBList, in the same order, but the two lists are written out
    // separately, so a change to that common part has to be made in both.
    return {IZ_MEMBER(m_incrDist),        IZ_MEMBER(m_incrTime),       IZ_MEMBER(m_probeE),
            IZ_MEMBER(m_substrateE),      IZ_MEMBER(m_xDistance),      IZ_MEMBER(m_yDistance),
            IZ_MEMBER(m_e2On),            IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_returnToOrigin),
            IZ_MEMBER(m_sensIndex),       IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_currentTolerance),
            IZ_MEMBER(m_i2On),            IZ_MEMBER(m_longDirection),  IZ_MEMBER(m_motorSelection),
            IZ_MEMBER(m_maxIncr),         IZ_MEMBER(m_constantCurrent), IZ_MEMBER(m_autoSens),
            IZ_MEMBER(m_biasDcCurrent),   IZ_MEMBER(m_amplitude),      IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_secmMode),        IZ_MEMBER(m_e1PulseOn),      IZ_MEMBER(m_pulseE),
            IZ_MEMBER(m_pulse2E),         IZ_MEMBER(m_pulseDuration),  IZ_MEMBER(m_pulse2Duration),
            IZ_MEMBER(m_delayTime),       IZ_MEMBER(m_xTiltRatio),     IZ_MEMBER(m_yTiltRatio)};
}

// Shares its first 17 fields with SecmWiCList, then goes straight to m_secmMode and ends with
// m_highResAdc, 19 in all. It has none of the pulse, amplitude, frequency or tilt fields.
template <class M>
std::vector<MemberField<M>> SecmZaBList()
{
    return {IZ_MEMBER(m_incrDist),       IZ_MEMBER(m_incrTime),       IZ_MEMBER(m_probeE),
            IZ_MEMBER(m_substrateE),     IZ_MEMBER(m_xDistance),      IZ_MEMBER(m_yDistance),
            IZ_MEMBER(m_e2On),           IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_returnToOrigin),
            IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_currentTolerance),
            IZ_MEMBER(m_i2On),           IZ_MEMBER(m_longDirection),  IZ_MEMBER(m_motorSelection),
            IZ_MEMBER(m_maxIncr),        IZ_MEMBER(m_constantCurrent), IZ_MEMBER(m_secmMode),
            IZ_MEMBER(m_highResAdc)};
}

// Follows the order of SecmWiCList with six fields left out: m_currentTolerance, m_motorSelection,
// m_maxIncr, m_constantCurrent and the two tilt ratios. That makes 30 - 6 = 24. Four of the gaps
// lie in the middle, so the longer list cannot be had by appending to this one.
template <class M>
std::vector<MemberField<M>> SecmZaCList()
{
    return {IZ_MEMBER(m_incrDist),      IZ_MEMBER(m_incrTime),      IZ_MEMBER(m_probeE),
            IZ_MEMBER(m_substrateE),    IZ_MEMBER(m_xDistance),     IZ_MEMBER(m_yDistance),
            IZ_MEMBER(m_e2On),          IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_returnToOrigin),
            IZ_MEMBER(m_sensIndex),     IZ_MEMBER(m_sens2Index),    IZ_MEMBER(m_i2On),
            IZ_MEMBER(m_longDirection), IZ_MEMBER(m_autoSens),      IZ_MEMBER(m_biasDcCurrent),
            IZ_MEMBER(m_amplitude),     IZ_MEMBER(m_frequency),     IZ_MEMBER(m_secmMode),
            IZ_MEMBER(m_e1PulseOn),     IZ_MEMBER(m_pulseE),        IZ_MEMBER(m_pulse2E),
            IZ_MEMBER(m_pulseDuration), IZ_MEMBER(m_pulse2Duration), IZ_MEMBER(m_delayTime)};
}

// Ordered differently from the other three Secm lists: m_maxIncr comes before m_quietTime here,
// but after m_longDirection in SecmWiCList and SecmZaBList. Do not rearrange it to match them.
template <class M>
std::vector<MemberField<M>> SecmZaList()
{
    // The end-current fields and m_withdrawDist also occur in the Pac lists, whereas
    // m_approachSurface and m_samplingScheme occur in no other list here.
    return {IZ_MEMBER(m_incrDist),        IZ_MEMBER(m_incrTime),       IZ_MEMBER(m_probeE),
            IZ_MEMBER(m_substrateE),      IZ_MEMBER(m_xDistance),      IZ_MEMBER(m_yDistance),
            IZ_MEMBER(m_e2On),            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_maxIncr),
            IZ_MEMBER(m_quietTime),       IZ_MEMBER(m_withdrawDist),   IZ_MEMBER(m_returnToOrigin),
            IZ_MEMBER(m_endCurrentLevel), IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_currentTolerance), IZ_MEMBER(m_approachSurface), IZ_MEMBER(m_i2On),
            IZ_MEMBER(m_longDirection),   IZ_MEMBER(m_samplingScheme), IZ_MEMBER(m_endCurrentMode),
            IZ_MEMBER(m_secmMode)};
}

// Also the base of PacWiCList, so a field added, removed or moved here changes both the CPacZaC
// and the CPacWiC entries.
template <class M>
std::vector<MemberField<M>> PacZaCList()
{
    return {IZ_MEMBER(m_e2On),           IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_maxIncr),
            IZ_MEMBER(m_probeE),         IZ_MEMBER(m_substrateE),      IZ_MEMBER(m_e1PulseOn),
            IZ_MEMBER(m_pulseE),         IZ_MEMBER(m_pulse2E),         IZ_MEMBER(m_pulseDuration),
            IZ_MEMBER(m_pulse2Duration), IZ_MEMBER(m_delayTime),       IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_withdrawDist),   IZ_MEMBER(m_i2On),            IZ_MEMBER(m_endCurrentLevel),
            IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index),      IZ_MEMBER(m_endCurrentMode),
            IZ_MEMBER(m_incrTime),       IZ_MEMBER(m_approachSpeed)};
}

// Built from PacZaCList instead of being written out, which works because its one extra field
// comes last: 20 fields plus m_motorSelection make 21. A field that belongs in the middle could
// not be added this way.
template <class M>
std::vector<MemberField<M>> PacWiCList()
{
    // PacZaCList is instantiated with this function's own M, so the shared fields refer to
    // PacWiCMembers and not to PacZaCMembers, and both operands have the same vector type.
    // std::vector has no operator+ of its own, so the line depends on one supplied by the included
    // headers.
    return PacZaCList<M>() + std::vector<MemberField<M>>{IZ_MEMBER(m_motorSelection)};
}

// The order of PacZaCList without m_pulse2E, m_pulse2Duration, m_incrTime and m_approachSpeed, so
// 20 - 4 = 16 fields.
template <class M>
std::vector<MemberField<M>> PacZaList()
{
    return {IZ_MEMBER(m_e2On),         IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_maxIncr),
            IZ_MEMBER(m_probeE),       IZ_MEMBER(m_substrateE),      IZ_MEMBER(m_e1PulseOn),
            IZ_MEMBER(m_pulseE),       IZ_MEMBER(m_pulseDuration),   IZ_MEMBER(m_delayTime),
            IZ_MEMBER(m_quietTime),    IZ_MEMBER(m_withdrawDist),    IZ_MEMBER(m_i2On),
            IZ_MEMBER(m_endCurrentLevel), IZ_MEMBER(m_sensIndex),    IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_endCurrentMode)};
}

// Begins with the 16 fields of PacZaList in the same order and adds four at the end: m_incrTime,
// m_approachSpeed, m_motorSelection and m_highResAdc. The common part is repeated rather than
// shared, so edits to PacZaList do not reach this list.
template <class M>
std::vector<MemberField<M>> PacZaBList()
{
    return {IZ_MEMBER(m_e2On),          IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_maxIncr),
            IZ_MEMBER(m_probeE),        IZ_MEMBER(m_substrateE),      IZ_MEMBER(m_e1PulseOn),
            IZ_MEMBER(m_pulseE),        IZ_MEMBER(m_pulseDuration),   IZ_MEMBER(m_delayTime),
            IZ_MEMBER(m_quietTime),     IZ_MEMBER(m_withdrawDist),    IZ_MEMBER(m_i2On),
            IZ_MEMBER(m_endCurrentLevel), IZ_MEMBER(m_sensIndex),     IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_endCurrentMode), IZ_MEMBER(m_incrTime),       IZ_MEMBER(m_approachSpeed),
            IZ_MEMBER(m_motorSelection), IZ_MEMBER(m_highResAdc)};
}

// The longest list here, with 32 fields. The other three Pxc lists keep its relative order and
// leave fields out; PxcZaBList also adds one of its own. m_impedance appears in this list alone.
template <class M>
std::vector<MemberField<M>> PxcWiCList()
{
    return {IZ_MEMBER(m_probeE),        IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_substrateE),
            IZ_MEMBER(m_e1PulseOn),     IZ_MEMBER(m_pulseE),         IZ_MEMBER(m_pulse2E),
            IZ_MEMBER(m_pulseDuration), IZ_MEMBER(m_pulse2Duration), IZ_MEMBER(m_delayTime),
            IZ_MEMBER(m_travelDistance), IZ_MEMBER(m_incrTime),      IZ_MEMBER(m_incrDist),
            IZ_MEMBER(m_stopBelow),     IZ_MEMBER(m_stopAbove),      IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),    IZ_MEMBER(m_motorSelection), IZ_MEMBER(m_stopMode),
            IZ_MEMBER(m_scanDirection), IZ_MEMBER(m_currentTolerance), IZ_MEMBER(m_maxIncr),
            IZ_MEMBER(m_constantCurrent), IZ_MEMBER(m_autoSens),     IZ_MEMBER(m_biasDcCurrent),
            IZ_MEMBER(m_amplitude),     IZ_MEMBER(m_frequency),      IZ_MEMBER(m_impedance),
            IZ_MEMBER(m_e2On),          IZ_MEMBER(m_i2On),           IZ_MEMBER(m_secmMode),
            IZ_MEMBER(m_xTiltRatio),    IZ_MEMBER(m_yTiltRatio)};
}

// Takes 23 of the fields of PxcWiCList in the same order, without the second pulse, the run from
// m_autoSens to m_impedance and the tilt ratios, and then adds m_highResAdc as the 24th.
template <class M>
std::vector<MemberField<M>> PxcZaBList()
{
    return {IZ_MEMBER(m_probeE),         IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_substrateE),
            IZ_MEMBER(m_e1PulseOn),      IZ_MEMBER(m_pulseE),         IZ_MEMBER(m_pulseDuration),
            IZ_MEMBER(m_delayTime),      IZ_MEMBER(m_travelDistance), IZ_MEMBER(m_incrTime),
            IZ_MEMBER(m_incrDist),       IZ_MEMBER(m_stopBelow),      IZ_MEMBER(m_stopAbove),
            IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_motorSelection),
            IZ_MEMBER(m_stopMode),       IZ_MEMBER(m_scanDirection),  IZ_MEMBER(m_currentTolerance),
            IZ_MEMBER(m_maxIncr),        IZ_MEMBER(m_constantCurrent), IZ_MEMBER(m_e2On),
            IZ_MEMBER(m_i2On),           IZ_MEMBER(m_secmMode),       IZ_MEMBER(m_highResAdc)};
}

// PxcWiCList less seven fields: m_motorSelection, m_currentTolerance, m_maxIncr,
// m_constantCurrent, m_impedance and the two tilt ratios, which leaves 25. Unlike PxcZaBList it
// keeps m_pulse2E and m_pulse2Duration.
template <class M>
std::vector<MemberField<M>> PxcZaCList()
{
    return {IZ_MEMBER(m_probeE),        IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_substrateE),
            IZ_MEMBER(m_e1PulseOn),     IZ_MEMBER(m_pulseE),         IZ_MEMBER(m_pulse2E),
            IZ_MEMBER(m_pulseDuration), IZ_MEMBER(m_pulse2Duration), IZ_MEMBER(m_delayTime),
            IZ_MEMBER(m_travelDistance), IZ_MEMBER(m_incrTime),      IZ_MEMBER(m_incrDist),
            IZ_MEMBER(m_stopBelow),     IZ_MEMBER(m_stopAbove),      IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),    IZ_MEMBER(m_stopMode),       IZ_MEMBER(m_scanDirection),
            IZ_MEMBER(m_autoSens),      IZ_MEMBER(m_biasDcCurrent),  IZ_MEMBER(m_amplitude),
            IZ_MEMBER(m_frequency),     IZ_MEMBER(m_e2On),           IZ_MEMBER(m_i2On),
            IZ_MEMBER(m_secmMode)};
}

// The 19 fields that all four Pxc lists have in common, in the same relative order. Compared with
// PxcZaCList, the second pulse and the four fields from m_autoSens to m_frequency are absent.
template <class M>
std::vector<MemberField<M>> PxcZaList()
{
    return {IZ_MEMBER(m_probeE),      IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_substrateE),
            IZ_MEMBER(m_e1PulseOn),   IZ_MEMBER(m_pulseE),         IZ_MEMBER(m_pulseDuration),
            IZ_MEMBER(m_delayTime),   IZ_MEMBER(m_travelDistance), IZ_MEMBER(m_incrTime),
            IZ_MEMBER(m_incrDist),    IZ_MEMBER(m_stopBelow),      IZ_MEMBER(m_stopAbove),
            IZ_MEMBER(m_sensIndex),   IZ_MEMBER(m_sens2Index),     IZ_MEMBER(m_stopMode),
            IZ_MEMBER(m_scanDirection), IZ_MEMBER(m_e2On),         IZ_MEMBER(m_i2On),
            IZ_MEMBER(m_secmMode)};
}

// Most settings come in pairs, the plain field directly followed by its m_probe counterpart, such
// as m_finalE and m_probeFinalE.
template <class M>
std::vector<MemberField<M>> SisecmList()
{
    // The pairing is not regular enough to generate or sort by: m_segments is third, while
    // m_probeSegments is fourteenth, after m_probeScanRate.
    return {IZ_MEMBER(m_sensIndex),          IZ_MEMBER(m_sens2Index),          IZ_MEMBER(m_segments),
            IZ_MEMBER(m_finalE),             IZ_MEMBER(m_probeFinalE),         IZ_MEMBER(m_initE),
            IZ_MEMBER(m_probeInitE),         IZ_MEMBER(m_quietTime),           IZ_MEMBER(m_probeQuietTime),
            IZ_MEMBER(m_sampleInterval),     IZ_MEMBER(m_probeSampleInterval), IZ_MEMBER(m_scanRate),
            IZ_MEMBER(m_probeScanRate),      IZ_MEMBER(m_probeSegments),       IZ_MEMBER(m_pulseWidth),
            IZ_MEMBER(m_probePulseWidth),    IZ_MEMBER(m_stepSampleInterval),  IZ_MEMBER(m_probeStepSampleInterval),
            IZ_MEMBER(m_delayTime),          IZ_MEMBER(m_ocpE),                IZ_MEMBER(m_substrateMode),
            IZ_MEMBER(m_probeMode),          IZ_MEMBER(m_betweenRunsAction)};
}

template <class M>
std::vector<MemberField<M>> ZcccZaCList()
{
    return {IZ_MEMBER(m_probeE),    IZ_MEMBER(m_quietTime),      IZ_MEMBER(m_substrateE),
            IZ_MEMBER(m_e2On),      IZ_MEMBER(m_sensIndex),      IZ_MEMBER(m_sens2Index),
            IZ_MEMBER(m_maxIncr),   IZ_MEMBER(m_constantCurrent), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_runTime),   IZ_MEMBER(m_substrateProperty)};
}

// Holds two numbered potentials each for substrate and probe and two hold times, where the Secm
// lists have a single m_substrateE and m_probeE.
template <class M>
std::vector<MemberField<M>> ScZaList()
{
    return {IZ_MEMBER(m_e2On),        IZ_MEMBER(m_returnToOrigin), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),  IZ_MEMBER(m_incrDist),       IZ_MEMBER(m_substrateE1),
            IZ_MEMBER(m_substrateE2), IZ_MEMBER(m_xDistance),      IZ_MEMBER(m_yDistance),
            IZ_MEMBER(m_probeE1),     IZ_MEMBER(m_probeE2),        IZ_MEMBER(m_holdTime1),
            IZ_MEMBER(m_holdTime2),   IZ_MEMBER(m_longDirection),  IZ_MEMBER(m_createNewPattern)};
}

// ScZaList with m_motorSelection inserted before the final m_createNewPattern, 16 fields against
// 15. Because the extra field is not last, appending it as PacWiCList does would give the wrong
// order, so the list is written out in full.
template <class M>
std::vector<MemberField<M>> SpcList()
{
    return {IZ_MEMBER(m_e2On),          IZ_MEMBER(m_returnToOrigin), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sens2Index),    IZ_MEMBER(m_incrDist),       IZ_MEMBER(m_substrateE1),
            IZ_MEMBER(m_substrateE2),   IZ_MEMBER(m_xDistance),      IZ_MEMBER(m_yDistance),
            IZ_MEMBER(m_probeE1),       IZ_MEMBER(m_probeE2),        IZ_MEMBER(m_holdTime1),
            IZ_MEMBER(m_holdTime2),     IZ_MEMBER(m_longDirection),  IZ_MEMBER(m_motorSelection),
            IZ_MEMBER(m_createNewPattern)};
}

template <class M>
std::vector<MemberField<M>> QcmList()
{
    return {IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime)};
}

// Here m_runTime precedes m_sampleInterval, the reverse of QcmList and ZcccZaCList.
template <class M>
std::vector<MemberField<M>> LvdtList()
{
    return {IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_frequency), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_sampleInterval)};
}

template <class M>
std::vector<MemberField<M>> SmplList()
{
    // The gain fields are not in numeric order: m_gain1Index comes before m_gain0Index, followed
    // by 2 and 3. Sorting them would change the order of the list.
    return {IZ_MEMBER(m_gain1Index),     IZ_MEMBER(m_gain0Index),      IZ_MEMBER(m_gain2Index),
            IZ_MEMBER(m_gain3Index),     IZ_MEMBER(m_sensIndex),       IZ_MEMBER(m_phase),
            IZ_MEMBER(m_points),         IZ_MEMBER(m_sampleInterval),  IZ_MEMBER(m_signalFrequency),
            IZ_MEMBER(m_simulation),     IZ_MEMBER(m_channelIndex),    IZ_MEMBER(m_internalDummyCell),
            IZ_MEMBER(m_initE),          IZ_MEMBER(m_amplitude)};
}

template <class M>
std::vector<MemberField<M>> SonicKiBList()
{
    return {IZ_MEMBER(m_current),         IZ_MEMBER(m_sampleInterval),      IZ_MEMBER(m_onTimer),
            IZ_MEMBER(m_offTimer),        IZ_MEMBER(m_sonicationTimer),     IZ_MEMBER(m_sonicationIntensity),
            IZ_MEMBER(m_cycles),          IZ_MEMBER(m_sonicationWhen)};
}

}  // namespace

// Defined outside the unnamed namespace so that other test sources can link to it, while the list
// functions stay private to this one. The vector is built anew on each call and returned by value.
std::vector<DialogClass> ScanningProbeRegistry()
{
    // Each entry names the dialog class, its members type and its list function as template
    // arguments, with the list instantiated for that same members type. The list is passed as a
    // function, not called here. The string is a separate literal, so renaming a class means
    // changing it too. CSpcZaB and CSpcZaC both use SpcZaCMembers with SpcList, so a change to
    // that list affects both entries.
    return {
        Class<CSecmZa, SecmZaMembers, SecmZaList<SecmZaMembers>>("CSecmZa"),
        Class<CSecmWiC, SecmWiCMembers, SecmWiCList<SecmWiCMembers>>("CSecmWiC"),
        Class<CSecmZaB, SecmZaBMembers, SecmZaBList<SecmZaBMembers>>("CSecmZaB"),
        Class<CSecmZaC, SecmZaCMembers, SecmZaCList<SecmZaCMembers>>("CSecmZaC"),
        Class<CPacZa, PacZaMembers, PacZaList<PacZaMembers>>("CPacZa"),
        Class<CPacWiC, PacWiCMembers, PacWiCList<PacWiCMembers>>("CPacWiC"),
        Class<CPacZaB, PacZaBMembers, PacZaBList<PacZaBMembers>>("CPacZaB"),
        Class<CPacZaC, PacZaCMembers, PacZaCList<PacZaCMembers>>("CPacZaC"),
        Class<CPxcZa, PxcZaMembers, PxcZaList<PxcZaMembers>>("CPxcZa"),
        Class<CPxcWiC, PxcWiCMembers, PxcWiCList<PxcWiCMembers>>("CPxcWiC"),
        Class<CPxcZaB, PxcZaBMembers, PxcZaBList<PxcZaBMembers>>("CPxcZaB"),
        Class<CPxcZaC, PxcZaCMembers, PxcZaCList<PxcZaCMembers>>("CPxcZaC"),
        Class<CSisecm, SisecmMembers, SisecmList<SisecmMembers>>("CSisecm"),
        Class<CZcccZaC, ZcccZaCMembers, ZcccZaCList<ZcccZaCMembers>>("CZcccZaC"),
        Class<CScZa, ScZaMembers, ScZaList<ScZaMembers>>("CScZa"),
        Class<CSpcZaB, SpcZaCMembers, SpcList<SpcZaCMembers>>("CSpcZaB"),
        Class<CSpcZaC, SpcZaCMembers, SpcList<SpcZaCMembers>>("CSpcZaC"),
        Class<CQcm, QcmMembers, QcmList<QcmMembers>>("CQcm"),
        Class<CLvdt, LvdtMembers, LvdtList<LvdtMembers>>("CLvdt"),
        Class<CSmpl, SmplMembers, SmplList<SmplMembers>>("CSmpl"),
        Class<CSonicKiB, SonicKiBMembers, SonicKiBList<SonicKiBMembers>>("CSonicKiB"),
    };
}
