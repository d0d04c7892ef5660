/*
 * Fills four parameter-set classes with numbers their dialogs would refuse and checks that editing
 * and normalising still come to an end. For technique ids -2 to 46 one visitor writes the floats
 * and another the integer words; a copy of the set goes through NormalizeParameters, and the
 * original through EditParameters with an answer scripted for the class's dialogs. The same two
 * visitors serve both set layouts, because requires-expressions choose the members a class has.
 * The one value asserted is the return of 1 from an edit; a loop that hangs shows as a test that
 * does not finish.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "macro/ChannelRunFlags.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamWa.h"
#include "series/ParamZe.h"
#include "series/ParamZeA.h"
#include "series/ParamZu.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepStepDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

template <class... Dialogs>
std::vector<int> TemplatesOf()
{
    // Builds a temporary of each dialog class just to ask for its template id, so a class listed
    // here needs a default constructor.
    return {Dialogs().Id()...};
}

template <class Array, class Visit>
void EachElement(Array& array, Visit& visit)
{
    for (auto& element : array) {
        visit(element);
    }
}

// Every float member of a multi-electrode or eight-channel set, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    for (float* member :
         {&s.initE,           &s.finalE,           &s.highE,         &s.lowE,           &s.scanRate,   &s.incrE,
          &s.initPolarity,    &s.segments,         &s.sweepSegments, &s.sampleInterval, &s.pulseWidth, &s.pulseWidth2,
          &s.sampleWidth,     &s.runTime,          &s.pulsePeriod,   &s.amplitude,      &s.frequency,  &s.phase,
          &s.endCurrentRatio, &s.preelectrolysisE, &s.holdTime,      &s.lowFreq,        &s.highFreq,   &s.impParamA,
          &s.current1,        &s.current2}) {
        visit(*member);
    }
    EachElement(s.levelE, visit);
    EachElement(s.levelT, visit);
    EachElement(s.stepInitE, visit);
    EachElement(s.stepFinalE, visit);
    EachElement(s.stepRate, visit);
    // Having channelSensitivity marks the layout with one sensitivity per channel; a set without
    // it must have the single pair of sensitivities and the two hold times. The branch not taken
    // is not instantiated, so its missing members do no harm.
    if constexpr (requires { s.channelSensitivity; }) {
        EachElement(s.channelSensitivity, visit);
        EachElement(s.extraFloats, visit);
        EachElement(s.cycleCounts, visit);
        for (float* member : {&s.sampleIntervalUsed, &s.quietTime, &s.measTime, &s.depositionE, &s.depositionTime}) {
            visit(*member);
        }
    } else {
        for (float* member : {&s.sensitivity, &s.sensitivity2, &s.highEHoldTime, &s.lowEHoldTime}) {
            visit(*member);
        }
    }
    if constexpr (requires { s.totalPoints; }) {
        visit(s.totalPoints);
    }
}

// Every word a dialog, a conversion or the normaliser reads, the technique aside.
template <class Set, class Visit>
void ForEachWord(Set& s, Visit visit)
{
    if constexpr (requires { s.electrodeOn; }) {
        EachElement(s.electrodeOn, visit);
        EachElement(s.electrodeScan, visit);
        EachElement(s.channelSensIndex, visit);
        for (std::int32_t* member : {&s.e2Scan, &s.electrodeSequence, &s.scalesDuringRun}) {
            visit(*member);
        }
    } else {
        EachElement(s.applyToChannel, visit);
        for (std::int32_t* member : {&s.currentChannel, &s.sensIndex, &s.sens2Index, &s.currentSwitchMode}) {
            visit(*member);
        }
    }
    if constexpr (requires { s.finalEOn; }) {
        visit(s.finalEOn);
    }
    if constexpr (requires { s.modelEdition; }) {
        visit(s.modelEdition);
    }
    if constexpr (requires { s.acCoupling; }) {
        EachElement(s.acCoupling, visit);
        EachElement(s.electrodeGain, visit);
    }
}

// Values no dialog takes and no normaliser expects, for every id: every edit (OK pressed, or the
// dialog given up where it refuses a value) and every normalisation ends.
template <class Set>
void FeedHostileValues(const std::vector<int>& dialogs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -1e30f};
    // The fixed seed gives the same words in each run, so a failing combination of id and kind can
    // be met again.
    std::mt19937 rng(72);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-1, 3);
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            Set set;
            set.technique = technique;
            std::size_t next = kind;
            // Each pass starts one place further in the list, so over the seven passes a given
            // float takes all seven values, while neighbouring floats differ. With kind 2 the
            // first float is NaN, the second infinity and the third minus infinity.
            ForEachFloat(set, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
            // Even kinds draw from the full 32-bit range, odd kinds from -1 to 3, so that small
            // switch and index values are met as well.
            ForEachWord(set, [&](std::int32_t& value) { value = kind % 2 == 0 ? word(rng) : small(rng); });
            Set normalised = set;
            normalised.NormalizeParameters();
            // Which dialog an id opens is not looked up, so each template of the class gets an
            // answer; the Reset after the edit drops the answers left over.
            for (const int id : dialogs) {
                TestDialogs().Script(id, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
            }
            EXPECT_EQ(set.EditParameters(), 1) << technique;
            TestDialogs().Reset();
            if constexpr (requires { set.CopyToChannelSlot(0); }) {
                // currentChannel was filled with a random word too, and nothing here brings it
                // back into range before the copy.
                set.CopyToChannelSlot(set.currentChannel);
            }
        }
    }
}

TEST(MultiChannelRobustness, HostileValuesInEveryMemberForEveryId)
{
    FeedHostileValues<CParamZe>(TemplatesOf<CCvZe, CLsvZe, CCaZe, CCcZe, CDpvZe, CNpvZe, CSwvZe, CItZe, CDpaZe, CTpaZe,
                                            CSsfZe, CStepZe, COcptKi>());
    FeedHostileValues<CParamZeA>(TemplatesOf<CCvZeA, CLsvZeA, CCaZeA, CCcZeA, CDpvZeA, CNpvZeA, CSwvZeA, CAcvZeA,
                                             CFtacvZeB, CItZeA, CDpaZeA, CTpaZeA, CSsfZeA, CStepZeA, COcptKia>());
    FeedHostileValues<CParamZu>(TemplatesOf<CCvZu, CLsvZu, CCaZu, CCcZu, CDpvZu, CNpvZu, CSwvZu, CAcvZu, CFtacvZu,
                                            CItZu, CDpaZu, CTpaZu, COcptZu, CSsfZu, CStepZu>());
    // The flag is global, so it is raised after the other three classes have run, and the reset
    // call follows the last one.
    g_channelUnavailable[6] = 1;
    FeedHostileValues<CParamWa>(TemplatesOf<CCvWa, CLsvWa, CItWa, CCpWa, COcptWa, CStepWa, CCpcsWa>());
    ResetChannelRunFlags();
}

}  // namespace
