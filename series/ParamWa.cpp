/*
 * Runs the parameter dialogs of an eight-channel set and turns a confirmed edit into per-channel
 * copies. Constant exchange tables pair members of the set with dialog members and control ids,
 * and a route table picks the dialog by technique. EditParameters hands these to the shared series
 * editor; once the dialog is confirmed and the values are normalised, the set is copied into the
 * slot of each ticked channel that is not marked unavailable. The normaliser is a second table of
 * small steps, each limited to a group of techniques. The steps work in place on the same set and
 * announce some corrections in warning boxes, so normalising can put a window on the screen.
 */
#include "series/ParamWa.h"

#include <array>
#include <cstddef>

#include "app/TechName.h"
#include "app/TechniqueIds.h"
#include "macro/ChannelRunFlags.h"
#include "series/ElectrodeExchange.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesMultiElectrode.h"
#include "series/SeriesRulesWindows.h"
#include "series/SeriesWarning.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"

namespace {

using S = CParamWa;
using series::Bind;
using series::Exchange;
using series::kCase;
using series::electrodes::Join;

// ---- The "Also apply to" group: the edited channel goes in (a channel outside 0 .. 7 names no
// box), the boxes come back; they are never filled from the set.

template <class D, auto CurrentMember>
void TellCurrentChannel(S& set, D& dialog, const Exchange<S, D>&)
{
    // The dialog still opens for a channel out of range: 3 is passed on as 3, while 8 or -2
    // becomes -1.
    const bool known = set.currentChannel >= 0 && set.currentChannel < CParamWa::kChannels;
    dialog.*CurrentMember = known ? set.currentChannel : -1;
}

// Works on one box per call: the entry's setIndex is the channel, used for the set's array and the
// dialog's alike. Both accesses go through at(), so an entry with a bad index throws instead of
// writing past the array.
template <class D, auto BoxesMember>
void ReadChannelBox(S& set, D& dialog, const Exchange<S, D>& entry)
{
    const auto channel = static_cast<std::size_t>(entry.setIndex);
    set.applyToChannel.at(channel) = (dialog.*BoxesMember).at(channel);
}

// Builds nine rows for a dialog. Row 0 has no control and carries just the hook that hands over
// the current channel; rows 1 to 8 carry just the read-back hook of one box. Channel 3, for
// example, lands in row 4 with control 1747 and index 3. The member pointers are template
// arguments because the dialogs name these two members differently.
template <class D, auto CurrentMember, auto BoxesMember>
constexpr auto ChannelGroupOf()
{
    std::array<Exchange<S, D>, 1 + CParamWa::kChannels> row{};
    row[0] = {0, -1, -1, &TellCurrentChannel<D, CurrentMember>, nullptr};
    for (int k = 0; k < CParamWa::kChannels; ++k) {
        row[static_cast<std::size_t>(k) + 1] = {1744 + k, k, k, nullptr, &ReadChannelBox<D, BoxesMember>};
    }
    return row;
}

// ---- Exchange rows.

using CvWa = Bind<S, CCvWa>;
// The segment count is exchanged with `segments`, not `sweepSegments`. kCyclicWindow below is set
// to match (countsSweepSegments = false), so change both together.
constexpr auto kCvWa = Join(std::to_array({
                                CvWa::Value<&S::initE, &CCvWa::m_initE>(134),
                                CvWa::Value<&S::highE, &CCvWa::m_highE>(149),
                                CvWa::Value<&S::lowE, &CCvWa::m_lowE>(150),
                                CvWa::Value<&S::scanRate, &CCvWa::m_scanRate>(137),
                                CvWa::Count<&S::segments, &CCvWa::m_sweepSegments, 0.01>(128),
                                CvWa::Value<&S::sampleInterval, &CCvWa::m_sampleInterval>(138),
                                CvWa::Count<&S::initPolarity, &CCvWa::m_initPolarity>(436),
                                CvWa::Value<&S::sensIndex, &CCvWa::m_sensIndex>(321),
                            }),
                            ChannelGroupOf<CCvWa, &CCvWa::m_currentChannelIndex, &CCvWa::m_applyToChannel>());

using LsvWa = Bind<S, CLsvWa>;
// Has no rows for highE and lowE: for LSV the normaliser runs WindowFromInitAndFinal on the two
// potentials entered here.
constexpr auto kLsvWa = Join(std::to_array({
                                 LsvWa::Value<&S::initE, &CLsvWa::m_initE>(134),
                                 LsvWa::Value<&S::finalE, &CLsvWa::m_finalE>(135),
                                 LsvWa::Value<&S::scanRate, &CLsvWa::m_scanRate>(137),
                                 LsvWa::Value<&S::sampleInterval, &CLsvWa::m_sampleInterval>(138),
                                 LsvWa::Value<&S::sensIndex, &CLsvWa::m_sensIndex>(321),
                             }),
                             ChannelGroupOf<CLsvWa, &CLsvWa::m_currentChannelIndex, &CLsvWa::m_applyToChannel>());

using ItWa = Bind<S, CItWa>;
// This dialog names its channel members m_currentChannel and m_channelOn, where the CV and LSV
// dialogs have m_currentChannelIndex and m_applyToChannel.
constexpr auto kItWa = Join(std::to_array({
                                ItWa::Value<&S::initE, &CItWa::m_initE>(134),
                                ItWa::Value<&S::runTime, &CItWa::m_runTime>(158),
                                ItWa::Value<&S::sampleInterval, &CItWa::m_sampleInterval>(138),
                                ItWa::Value<&S::sensIndex, &CItWa::m_sensIndex>(321),
                            }),
                            ChannelGroupOf<CItWa, &CItWa::m_currentChannel, &CItWa::m_channelOn>());

using CpWa = Bind<S, CCpWa>;
// The two times share levelT with the multi-step techniques: element 0 is the charge time and
// element 1 the discharge time, so a set switched from STEP shows its first two step times here.
// The last argument of those rows is the element, and the discharge row comes first in the
// exchange order.
constexpr auto kCpWa = Join(std::to_array({
                                CpWa::Value<&S::current1, &CCpWa::m_chargingCurrent>(450),
                                CpWa::Value<&S::current2, &CCpWa::m_dischargingCurrent>(449),
                                CpWa::Value<&S::highE, &CCpWa::m_highELimit>(149),
                                CpWa::Value<&S::highEHoldTime, &CCpWa::m_highEHoldTime>(1550),
                                CpWa::Value<&S::lowE, &CCpWa::m_lowELimit>(150),
                                CpWa::Value<&S::lowEHoldTime, &CCpWa::m_lowEHoldTime>(1551),
                                CpWa::Value<&S::levelT, &CCpWa::m_dischargeTime>(525, 1),
                                CpWa::Value<&S::levelT, &CCpWa::m_chargeTime>(524, 0),
                                CpWa::Count<&S::initPolarity, &CCpWa::m_polarityIndex>(377),
                                CpWa::Count<&S::segments, &CCpWa::m_segments, 0.001>(128),
                                CpWa::Value<&S::sampleInterval, &CCpWa::m_dataStorageInterval>(138),
                                CpWa::Value<&S::currentSwitchMode, &CCpWa::m_switchPriority>(201),
                            }),
                            ChannelGroupOf<CCpWa, &CCpWa::m_currentChannel, &CCpWa::m_channelOn>());

using OcptWa = Bind<S, COcptWa>;
// The two potentials are limits, not a sweep window, and the normaliser passes them through
// OrderLimits. No sensitivity is exchanged for this technique.
constexpr auto kOcptWa = Join(std::to_array({
                                  OcptWa::Value<&S::runTime, &COcptWa::m_runTime>(158),
                                  OcptWa::Value<&S::sampleInterval, &COcptWa::m_sampleInterval>(138),
                                  OcptWa::Value<&S::highE, &COcptWa::m_highELimit>(149),
                                  OcptWa::Value<&S::lowE, &COcptWa::m_lowELimit>(150),
                              }),
                              ChannelGroupOf<COcptWa, &COcptWa::m_currentChannel, &COcptWa::m_channelOn>());

// Steps 1 to 12: the level (a potential, or a current) and its time.
constexpr std::array<int, CParamWa::kSteps> kStepLevelIds{1076, 1077, 1080, 1084, 1088, 1092,
                                                          1094, 1097, 1099, 1101, 1103, 1105};
// The ids follow no regular spacing, so a step's two controls are paired by position in the
// tables: step 1 has 1076 and 1072, step 3 has 1080 and 1081. Keep both tables in step order.
constexpr std::array<int, CParamWa::kSteps> kStepTimeIds{1072, 1075, 1081, 1085, 1089, 1093,
                                                         1096, 1098, 1100, 1102, 1104, 1106};

// Gives 24 rows, first the twelve levels and then the twelve times. Step 3 (k = 2) fills row 2
// with control 1080 and row 14 with control 1081. LevelMember is a parameter because one dialog
// calls its levels potentials and the other currents; the times are m_stepTime in both.
template <class D, auto LevelMember>
constexpr auto TwelveStepsOf()
{
    using B = Bind<S, D>;
    std::array<Exchange<S, D>, 2 * CParamWa::kSteps> row{};
    for (int k = 0; k < CParamWa::kSteps; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // k is passed twice, as the element in the set and the element in the dialog. The word
        // `template` is required because B depends on D.
        row[at] = B::template Value<&S::levelE, LevelMember>(kStepLevelIds[at], k, k);
        row[CParamWa::kSteps + at] = B::template Value<&S::levelT, &D::m_stepTime>(kStepTimeIds[at], k, k);
    }
    return row;
}

using StepWa = Bind<S, CStepWa>;
// The number of cycles is kept in `segments`, the member that holds the sweep segments for CV. The
// sample interval sits on control 1095 here, not on 138 as in the dialogs above.
constexpr auto kStepWa = Join(TwelveStepsOf<CStepWa, &CStepWa::m_stepE>(),
                              std::to_array({
                                  StepWa::Count<&S::segments, &CStepWa::m_cycles>(128),
                                  StepWa::Value<&S::sampleInterval, &CStepWa::m_sampleInterval>(1095),
                                  StepWa::Value<&S::sensIndex, &CStepWa::m_sensIndex>(321),
                              }),
                              ChannelGroupOf<CStepWa, &CStepWa::m_currentChannel, &CStepWa::m_channelOn>());

using CpcsWa = Bind<S, CCpcsWa>;
// The step currents live in levelE, the same array STEP uses for potentials. A stored 0.5 is
// therefore a potential to one technique and a current to the other, and nothing in these rows
// converts it when the technique changes.
constexpr auto kCpcsWa = Join(TwelveStepsOf<CCpcsWa, &CCpcsWa::m_stepCurrent>(),
                              std::to_array({
                                  CpcsWa::Count<&S::segments, &CCpcsWa::m_cycles>(128),
                                  CpcsWa::Value<&S::sampleInterval, &CCpcsWa::m_sampleInterval>(1095),
                                  CpcsWa::Value<&S::highE, &CCpcsWa::m_highELimit>(149),
                                  CpcsWa::Value<&S::lowE, &CCpcsWa::m_lowELimit>(150),
                              }),
                              ChannelGroupOf<CCpcsWa, &CCpcsWa::m_currentChannel, &CCpcsWa::m_channelOn>());

// CP and CPWA open the same dialog with the same rows, but the normaliser tells them apart:
// OrderLimits and the hold-time rule are listed for CPWA and not for CP.
constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvWa, kCvWa>},       {TechId::LSV, &kCase<S, CLsvWa, kLsvWa>},
    {TechId::IT, &kCase<S, CItWa, kItWa>},       {TechId::CP, &kCase<S, CCpWa, kCpWa>},
    {TechId::CPWA, &kCase<S, CCpWa, kCpWa>},     {TechId::OCPT, &kCase<S, COcptWa, kOcptWa>},
    {TechId::STEP, &kCase<S, CStepWa, kStepWa>}, {TechId::ISTEP, &kCase<S, CCpcsWa, kCpcsWa>},
};

// No index becomes a value after editing: the slots keep the index.
constexpr series::EditTable<S> kEdit{kRoutes, {}};

// Decade, snap up: the boundary below 10^-k is 1.001 x 10^-(k+1).
constexpr std::array<series::Rung, 12> kLadder{{
    {0.1f, 0.01001},
    {0.01f, 0.001001},
    {1e-3f, 0.0001001},
    {1e-4f, 1.001e-5},
    {1e-5f, 1.001e-6},
    {1e-6f, 1.001e-7},
    {1e-7f, 1.001e-8},
    {1e-8f, 1.001e-9},
    {1e-9f, 1.001e-10},
    {1e-10f, 1.001e-11},
    {1e-11f, 1.001e-12},
    {1e-12f, 1.001e-13},
}};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// The numbers are the codes the steps below pass to ShowParamWarning: 1 from the hold-time rule, 2
// and 3 from StepTimes.
constexpr series::WarningText kTexts[] = {
    {1, "No potential hold if polarity change is time priority."},
    {2, "Minimum valid step should be 1 second. It resets to zero if less than 1 second."},
    {3, "At least 5 points are needed for a step. Step widths are automatically adjusted."},
};

// The sample interval on 0.1 mV, and at least 0.2 s per point.
void SweepSampleInterval(S& set)
{
    // The grid comes first, then the floor. At 0.1 V/s an interval of 0.001 V gives 0.001 / 0.1 x
    // 5 = 0.05, which is below 1, so the interval becomes 0.1 / 5 = 0.02 V, or 0.2 s per point.
    // The floor can leave a value off the grid; the NearHalf entry for CV in kNormaliser follows
    // it.
    set.sampleInterval = param_grid::Tolerance(set.sampleInterval, 0.0001f);
    if (F(set.sampleInterval) / F(set.scanRate) * 5.0 < 1.0) {
        set.sampleInterval = static_cast<float>(F(set.scanRate) / 5.0);
    }
}

// No hold at the limits when the polarity changes on time.
void HoldTimesOnlyWithPotentialPriority(S& set)
{
    // The hold times must be above zero for the box to appear, so normalising an already corrected
    // set again stays silent.
    if (set.currentSwitchMode == 1 && (set.highEHoldTime > 0.0f || set.lowEHoldTime > 0.0f)) {
        set.ShowParamWarning(1);
        set.highEHoldTime = 0.0f;
        set.lowEHoldTime = 0.0f;
    }
}

// A step lasts 0 or at least 1 s, and at least 4.5 sample intervals (else five); one box at the
// end with the last correction made.
void StepTimes(S& set)
{
    // Holds the code of the latest correction, so that twelve steps give one box at most. With an
    // interval of 0.5 s, a time of 0.4 s becomes 0 (code 2) and is then passed over by the second
    // test, while 2 s spans 4 intervals and becomes 2.5 s (code 3). If both occur in that order,
    // just text 3 is shown.
    int pending = 0;
    for (float& time : set.levelT) {
        if (time > 0.0f && time < 1.0f) {
            time = 0.0f;
            pending = 2;
        }
        if (time > 0.0f && F(time) / F(set.sampleInterval) < 4.5) {
            time = static_cast<float>(5.0 * F(set.sampleInterval));
            pending = 3;
        }
    }
    if (pending != 0) {
        set.ShowParamWarning(pending);
    }
}

// Time bases on 0.2 s, the run time in whole seconds.
void TimeBaseGrid(S& set)
{
    // The 0.1 s added to the run time before the conversion absorbs values stored a little short
    // of a whole second: 399.95 goes in as 400.05 and gives 400.
    set.sampleInterval = param_grid::NearHalf(set.sampleInterval, 0.2f);
    set.runTime = static_cast<float>(plat::SaturateToInt(F(set.runTime) + F(0.1f)));
}

// The segments counted are `segments`; a count of -1 is odd.
constexpr CyclicWindowForm kCyclicWindow{.negative = NegativeCount::ByParity, .countsSweepSegments = false};

// Each entry pairs a group of techniques with a step. ISTEP, for instance, matches Millivolts,
// OrderLimits, StepTimes and TimeBaseGrid. A technique gets one window rule at most, and STEP gets
// none. A new technique falls into both AllBut groups unless it is added to their lists, so decide
// for each whether it applies.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S, kCyclicWindow>},
    {Techniques::Of({TechId::CV}), &SweepSampleInterval},
    {Techniques::Of({TechId::CPWA, TechId::ISTEP, TechId::OCPT}), &OrderLimits<S>},
    {Techniques::Of({TechId::CPWA}), &HoldTimesOnlyWithPotentialPriority},
    {Techniques::Of({TechId::STEP, TechId::ISTEP}), &StepTimes},
    {Techniques::AllBut({TechId::CV, TechId::CPWA, TechId::ISTEP, TechId::STEP, TechId::OCPT}),
     &WindowFromInitAndFinal<S>},
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::AllBut({TechId::CV, TechId::LSV}), &TimeBaseGrid},
};

}  // namespace

// A cancelled dialog returns before the loop, which leaves the slots as they were. For a technique
// without a dialog the loop still runs, with the boxes remembered from the last confirmed one.
int CParamWa::EditParameters()
{
    if (series::EditParameters(*this, kEdit) == 0) {
        return 0;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto at = static_cast<std::size_t>(channel);
        // Any non-zero box counts, so an indeterminate one (2) is copied to just like a ticked one
        // (1). A channel flagged unavailable keeps its slot even when its box is ticked.
        if (g_channelUnavailable[at] == 0 && applyToChannel[at] != 0) {
            CopyToChannelSlot(channel);
        }
    }
    return 1;
}

// Replaces the slot's copied fields as a whole and leaves slotReserved alone. The set has more
// members than a slot: sens2Index, sweepSegments and the pulse members, among others, have no slot
// field. A new parameter that a channel must run with needs both a slot array and a line here.
void CParamWa::CopyToChannelSlot(int channel)
{
    if (channel < 0 || channel >= kChannels) {
        return;
    }
    const auto k = static_cast<std::size_t>(channel);
    // The technique has to be set before GetNames, and the names are read from the object after
    // it.
    CTechName names;
    names.m_technique = technique;
    names.GetNames();
    slotText[k].clear();
    slotShortName[k] = names.m_shortName;
    slotLongName[k] = names.m_longName;
    slotTechnique[k] = technique;
    // The index is stored without its A/V value, in line with kEdit, which converts no index.
    slotSensIndex[k] = sensIndex;
    slotSwitchMode[k] = currentSwitchMode;
    slotInitE[k] = initE;
    slotFinalE[k] = finalE;
    slotLevelE[k] = levelE;
    slotSampleInterval[k] = sampleInterval;
    slotRunTime[k] = runTime;
    slotCurrent1[k] = current1;
    slotCurrent2[k] = current2;
    slotHighE[k] = highE;
    slotLowE[k] = lowE;
    slotScanRate[k] = scanRate;
    slotHighEHoldTime[k] = highEHoldTime;
    slotLowEHoldTime[k] = lowEHoldTime;
    slotLevelT[k] = levelT;
    slotInitPolarity[k] = initPolarity;
    slotSegments[k] = segments;
}

// Corrects the members in place through the step table. A step may open a warning box, so a call
// can wait for the user.
void CParamWa::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamWa::ShowParamWarning(int code)
{
    series::ShowWarning(code, kTexts);
}

// With the ladder above, 5e-7 lies over the boundary 1.001e-7 and not over 1.001e-6, so it snaps
// up to the 1e-6 rung, index 5. The small margin keeps a value such as 1.0005e-6 on that same rung
// instead of sending it up to 1e-5.
void CParamWa::SensitivityToIndex1()
{
    series::SnapToLadder({kLadder}, sensitivity, sensIndex);
}

// Uses the same ladder for the second sensitivity. Its index appears in no exchange row above and
// is not copied to the channel slots.
void CParamWa::SensitivityToIndex2()
{
    series::SnapToLadder({kLadder}, sensitivity2, sens2Index);
}
