#include "series/ParamZiB.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/TechniqueIds.h"
#include "platform/Saturate.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/IpadDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZiB;
using series::Bind;
using series::kCase;
using namespace series::rule;

constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Automatic sensitivity needs at most 10 points per second; auxiliary recording a scan of at most
// 0.25 V/s, a sample interval of at least 5 ms (0.5 ms in chronopotentiometry), and in the
// sweep-step functions sweeps of at most 0.2 V/s.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
constexpr auto CyclicAuxByScanRate = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>;
constexpr auto LinearAuxByScanRate = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>;
constexpr auto AuxByInterval = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
constexpr auto PotentiometryAuxBefore = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
constexpr auto PotentiometryAuxAfter = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// A stripping current is a magnitude; the sign goes before the dialog sees it.
void StrippingCurrentAsMagnitude(S& set)
{
    set.current1 = std::fabs(set.current1);
}

// The rows whose dialog offers a choice of sensitivity lists are told the 12-step list.
constexpr std::int32_t kDecadeList = 2;

// ---- Exchange rows, in the exchange order.

using CvYiC = Bind<S, CCvYiC>;
constexpr auto kCvYiC = std::to_array({
    CvYiC::Value<&S::initE, &CCvYiC::m_initE>(134),
    CvYiC::Value<&S::highE, &CCvYiC::m_highE>(149),
    CvYiC::Value<&S::lowE, &CCvYiC::m_lowE>(150),
    CvYiC::Value<&S::finalE, &CCvYiC::m_finalE>(135),
    CvYiC::Value<&S::scanRate, &CCvYiC::m_scanRate>(137),
    CvYiC::Count<&S::sweepSegments, &CCvYiC::m_sweepSegments>(128),
    CvYiC::Value<&S::sampleInterval, &CCvYiC::m_sampleInterval>(138),
    CvYiC::Value<&S::quietTime, &CCvYiC::m_quietTime>(139),
    CvYiC::Value<&S::sensIndex, &CCvYiC::m_sensIndex>(321),
    CvYiC::Count<&S::initPolarity, &CCvYiC::m_initPolarity>(436),
    CvYiC::HookIn<AutoSensByPointRate>(),
    CvYiC::HookIn<CyclicAuxByScanRate>(),
    CvYiC::Value<&S::autoSens, &CCvYiC::m_autoSens>(523),
    CvYiC::Value<&S::finalEOn, &CCvYiC::m_finalEOn>(1461),
    CvYiC::Value<&S::auxInputOn, &CCvYiC::m_auxInputOn>(1062),
    CvYiC::Tell<&CCvYiC::m_sensListChoice, kDecadeList>(),
    CvYiC::HookOut<SegmentsFollowSweepSegments>(),
    CvYiC::HookOut<AutoSensByPointRate>(),
    CvYiC::HookOut<CyclicAuxByScanRate>(),
});

using LsvKiC = Bind<S, CLsvKiC>;
constexpr auto kLsvKiC = std::to_array({
    LsvKiC::Value<&S::initE, &CLsvKiC::m_initE>(134),
    LsvKiC::Value<&S::finalE, &CLsvKiC::m_finalE>(135),
    LsvKiC::Value<&S::scanRate, &CLsvKiC::m_scanRate>(137),
    LsvKiC::Value<&S::sampleInterval, &CLsvKiC::m_sampleInterval>(138),
    LsvKiC::Value<&S::quietTime, &CLsvKiC::m_quietTime>(139),
    LsvKiC::Value<&S::sensIndex, &CLsvKiC::m_sensIndex>(321),
    LsvKiC::HookIn<AutoSensByPointRate>(),
    LsvKiC::HookIn<LinearAuxByScanRate>(),
    LsvKiC::Value<&S::autoSens, &CLsvKiC::m_autoSens>(523),
    LsvKiC::Value<&S::auxInputOn, &CLsvKiC::m_auxInputOn>(1062),
    LsvKiC::Value<&S::ocpAsCenterE, &CLsvKiC::m_ocpAsCenter>(1114),
    LsvKiC::Tell<&CLsvKiC::m_sensListChoice, kDecadeList>(),
    LsvKiC::HookOut<AutoSensByPointRate>(),
    LsvKiC::HookOut<LinearAuxByScanRate>(),
});

using ScvKiC = Bind<S, CScvKiC>;
constexpr auto kScvKiC = std::to_array({
    ScvKiC::Value<&S::initE, &CScvKiC::m_initE>(134),
    ScvKiC::Value<&S::finalE, &CScvKiC::m_finalE>(135),
    ScvKiC::Value<&S::incrE, &CScvKiC::m_incrE>(153),
    ScvKiC::Count<&S::sweepSegments, &CScvKiC::m_sweepSegments>(128),
    ScvKiC::Value<&S::sampleWidth, &CScvKiC::m_sampleWidth>(155),
    ScvKiC::Value<&S::pulsePeriod, &CScvKiC::m_pulsePeriod>(156),
    ScvKiC::Value<&S::quietTime, &CScvKiC::m_quietTime>(139),
    ScvKiC::Value<&S::sensIndex, &CScvKiC::m_sensIndex>(321),
    ScvKiC::Tell<&CScvKiC::m_sensListChoice, kDecadeList>(),
    ScvKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using TafelKiC = Bind<S, CTafelKiC>;
constexpr auto kTafelKiC = std::to_array({
    TafelKiC::Value<&S::initE, &CTafelKiC::m_initE>(134),
    TafelKiC::Value<&S::finalE, &CTafelKiC::m_finalE>(135),
    TafelKiC::Count<&S::sweepSegments, &CTafelKiC::m_sweepSegments>(128),
    TafelKiC::Value<&S::holdTime, &CTafelKiC::m_holdTime>(278),
    TafelKiC::Value<&S::scanRate, &CTafelKiC::m_scanRate>(137),
    TafelKiC::Value<&S::quietTime, &CTafelKiC::m_quietTime>(139),
    TafelKiC::Value<&S::autoSens, &CTafelKiC::m_autoSens>(523),
    TafelKiC::Value<&S::sensIndex, &CTafelKiC::m_sensIndex>(321),
    TafelKiC::Tell<&CTafelKiC::m_sensListChoice, kDecadeList>(),
    TafelKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using CaKiC = Bind<S, CCaKiC>;
constexpr auto kCaKiC = std::to_array({
    CaKiC::Value<&S::initE, &CCaKiC::m_initE>(134),
    CaKiC::Value<&S::highE, &CCaKiC::m_highE>(149),
    CaKiC::Value<&S::lowE, &CCaKiC::m_lowE>(150),
    CaKiC::Count<&S::sweepSegments, &CCaKiC::m_steps>(128),
    CaKiC::Value<&S::sampleInterval, &CCaKiC::m_sampleInterval>(138),
    CaKiC::Value<&S::pulseWidth, &CCaKiC::m_pulseWidth>(152),
    CaKiC::Value<&S::quietTime, &CCaKiC::m_quietTime>(139),
    CaKiC::Value<&S::sensIndex, &CCaKiC::m_sensIndex>(321),
    CaKiC::Count<&S::initPolarity, &CCaKiC::m_polarityIndex>(436),
    CaKiC::HookIn<AuxByInterval>(),
    CaKiC::Value<&S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    CaKiC::Tell<&CCaKiC::m_sensList, kDecadeList>(),
    CaKiC::HookOut<SegmentsFollowSweepSegments>(),
    CaKiC::HookOut<AuxByInterval>(),
});

using CcKiC = Bind<S, CCcKiC>;
constexpr auto kCcKiC = std::to_array({
    CcKiC::Value<&S::initE, &CCcKiC::m_initE>(134),
    CcKiC::Value<&S::finalE, &CCcKiC::m_finalE>(135),
    CcKiC::Count<&S::sweepSegments, &CCcKiC::m_steps>(128),
    CcKiC::Value<&S::sampleInterval, &CCcKiC::m_sampleInterval>(138),
    CcKiC::Value<&S::pulseWidth, &CCcKiC::m_pulseWidth>(152),
    CcKiC::Value<&S::quietTime, &CCcKiC::m_quietTime>(139),
    CcKiC::Value<&S::sensIndex, &CCcKiC::m_sensIndex>(321),
    CcKiC::Tell<&CCcKiC::m_sensList, kDecadeList>(),
    CcKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvKiC = Bind<S, CDpvKiC>;
constexpr auto kDpvKiC = std::to_array({
    DpvKiC::Value<&S::initE, &CDpvKiC::m_initE>(134),
    DpvKiC::Value<&S::finalE, &CDpvKiC::m_finalE>(135),
    DpvKiC::Value<&S::incrE, &CDpvKiC::m_incrE>(153),
    DpvKiC::Value<&S::amplitude, &CDpvKiC::m_amplitude>(154),
    DpvKiC::Value<&S::pulseWidth, &CDpvKiC::m_pulseWidth>(152),
    DpvKiC::Value<&S::sampleWidth, &CDpvKiC::m_sampleWidth>(155),
    DpvKiC::Value<&S::pulsePeriod, &CDpvKiC::m_pulsePeriod>(156),
    DpvKiC::Value<&S::quietTime, &CDpvKiC::m_quietTime>(139),
    DpvKiC::Value<&S::sensIndex, &CDpvKiC::m_sensIndex>(321),
    DpvKiC::Tell<&CDpvKiC::m_sensList, kDecadeList>(),
});

using NpvKiC = Bind<S, CNpvKiC>;
constexpr auto kNpvKiC = std::to_array({
    NpvKiC::Value<&S::initE, &CNpvKiC::m_initE>(134),
    NpvKiC::Value<&S::finalE, &CNpvKiC::m_finalE>(135),
    NpvKiC::Value<&S::incrE, &CNpvKiC::m_incrE>(153),
    NpvKiC::Value<&S::pulseWidth, &CNpvKiC::m_pulseWidth>(152),
    NpvKiC::Value<&S::sampleWidth, &CNpvKiC::m_sampleWidth>(155),
    NpvKiC::Value<&S::pulsePeriod, &CNpvKiC::m_pulsePeriod>(156),
    NpvKiC::Value<&S::quietTime, &CNpvKiC::m_quietTime>(139),
    NpvKiC::Value<&S::sensIndex, &CNpvKiC::m_sensIndex>(321),
    NpvKiC::Tell<&CNpvKiC::m_sensList, kDecadeList>(),
});

using SwvKiC = Bind<S, CSwvKiC>;
constexpr auto kSwvKiC = std::to_array({
    SwvKiC::Value<&S::initE, &CSwvKiC::m_initE>(134),
    SwvKiC::Value<&S::finalE, &CSwvKiC::m_finalE>(135),
    SwvKiC::Value<&S::incrE, &CSwvKiC::m_incrE>(153),
    SwvKiC::Value<&S::amplitude, &CSwvKiC::m_amplitude>(154),
    SwvKiC::Value<&S::frequency, &CSwvKiC::m_frequency>(157),
    SwvKiC::Value<&S::quietTime, &CSwvKiC::m_quietTime>(139),
    SwvKiC::Value<&S::sensIndex, &CSwvKiC::m_sensIndex>(321),
    SwvKiC::Tell<&CSwvKiC::m_sensList, kDecadeList>(),
});

// A.C. voltammetry and its second harmonic share one exchange.
template <class Dialog>
constexpr auto AcRow()
{
    using B = Bind<S, Dialog>;
    return std::to_array({
        B::template Value<&S::initE, &Dialog::m_initE>(134),
        B::template Value<&S::finalE, &Dialog::m_finalE>(135),
        B::template Value<&S::incrE, &Dialog::m_incrE>(153),
        B::template Value<&S::amplitude, &Dialog::m_amplitude>(154),
        B::template Value<&S::frequency, &Dialog::m_frequency>(157),
        B::template Value<&S::pulsePeriod, &Dialog::m_pulsePeriod>(156),
        B::template Value<&S::quietTime, &Dialog::m_quietTime>(139),
        B::template Value<&S::sensIndex, &Dialog::m_sensIndex>(321),
        B::template Value<&S::autoSens, &Dialog::m_autoSens>(523),
        B::template Value<&S::impBias, &Dialog::m_biasDcCurrent>(1338),
        B::template Tell<&Dialog::m_sensListChoice, kDecadeList>(),
    });
}
constexpr auto kAcvKiC = AcRow<CAcvKiC>();
constexpr auto kShacvKiC = AcRow<CShacvKiC>();

using ItKiC = Bind<S, CItKiC>;
constexpr auto kItKiC = std::to_array({
    ItKiC::Value<&S::initE, &CItKiC::m_initE>(134),
    ItKiC::Value<&S::runTime, &CItKiC::m_runTime>(158),
    ItKiC::Value<&S::sampleInterval, &CItKiC::m_sampleInterval>(138),
    ItKiC::Value<&S::quietTime, &CItKiC::m_quietTime>(139),
    ItKiC::Value<&S::scalesDuringRun, &CItKiC::m_scalesIndex>(377),
    ItKiC::Value<&S::sensIndex, &CItKiC::m_sensIndex>(321),
    ItKiC::HookIn<AuxByInterval>(),
    ItKiC::Value<&S::auxInputOn, &CItKiC::m_auxRecording>(1062),
    ItKiC::Tell<&CItKiC::m_sensList, kDecadeList>(),
    ItKiC::HookOut<IntervalUsedFollowsInterval>(),
    ItKiC::HookOut<AuxByInterval>(),
});

using BeKiC = Bind<S, CBeKiC>;
constexpr auto kBeKiC = std::to_array({
    BeKiC::Value<&S::initE, &CBeKiC::m_electrolysisE>(134),
    BeKiC::Value<&S::sampleInterval, &CBeKiC::m_dataStorageInterval>(138),
    BeKiC::Value<&S::endCurrentRatio, &CBeKiC::m_endCurrentRatio>(477),
    BeKiC::Value<&S::runTime, &CBeKiC::m_runTime>(1681),
    BeKiC::Value<&S::preelectrolysisE, &CBeKiC::m_preelectrolysisE>(503),
    BeKiC::Value<&S::holdTime, &CBeKiC::m_preelectrolysisTime>(504),
    BeKiC::Value<&S::sensIndex, &CBeKiC::m_sensIndex>(321),
    BeKiC::Value<&S::autoSens, &CBeKiC::m_autoSens>(523),
    BeKiC::Tell<&CBeKiC::m_sensList, kDecadeList>(),
});

using HmvKiC = Bind<S, CHmvKiC>;
constexpr auto kHmvKiC = std::to_array({
    HmvKiC::Value<&S::initE, &CHmvKiC::m_initE>(134),
    HmvKiC::Value<&S::finalE, &CHmvKiC::m_finalE>(135),
    HmvKiC::Value<&S::incrE, &CHmvKiC::m_incrE>(153),
    HmvKiC::Value<&S::rdeRate, &CHmvKiC::m_rdeRate>(155),
    HmvKiC::Count<&S::frequency, &CHmvKiC::m_frequency>(157),
    HmvKiC::Value<&S::amplitude, &CHmvKiC::m_amplitude>(154),
    HmvKiC::Count<&S::segments, &CHmvKiC::m_segments>(465),
    HmvKiC::Value<&S::quietTime, &CHmvKiC::m_quietTime>(139),
    HmvKiC::Value<&S::sensIndex, &CHmvKiC::m_sensIndex>(321),
    HmvKiC::Tell<&CHmvKiC::m_sensListChoice, kDecadeList>(),
});

using CpKiC = Bind<S, CCpKiC>;
constexpr auto kCpKiC = std::to_array({
    CpKiC::Value<&S::current1, &CCpKiC::m_cathodicCurrent>(449),
    CpKiC::Value<&S::current2, &CCpKiC::m_anodicCurrent>(450),
    CpKiC::Value<&S::highE, &CCpKiC::m_highELimit>(149),
    CpKiC::Value<&S::levelT, &CCpKiC::m_highEHoldTime>(1550, 2),
    CpKiC::Value<&S::lowE, &CCpKiC::m_lowELimit>(150),
    CpKiC::Value<&S::levelT, &CCpKiC::m_lowEHoldTime>(1551, 3),
    CpKiC::Value<&S::levelT, &CCpKiC::m_cathodicTime>(524, 0),
    CpKiC::Value<&S::levelT, &CCpKiC::m_anodicTime>(525, 1),
    CpKiC::Count<&S::initPolarity, &CCpKiC::m_polarityIndex>(377),
    CpKiC::Count<&S::sweepSegments, &CCpKiC::m_segments>(128),
    CpKiC::Value<&S::sampleInterval, &CCpKiC::m_dataStorageInterval>(138),
    CpKiC::Value<&S::currentSwitchMode, &CCpKiC::m_switchPriority>(201),
    CpKiC::HookIn<PotentiometryAuxBefore>(),
    CpKiC::Value<&S::auxInputOn, &CCpKiC::m_auxRecording>(1062),
    CpKiC::HookOut<SegmentsFollowSweepSegments>(),
    CpKiC::HookOut<PotentiometryAuxAfter>(),
});

using DpaKiC = Bind<S, CDpaKiC>;
constexpr auto kDpaKiC = std::to_array({
    DpaKiC::Value<&S::initE, &CDpaKiC::m_initE>(134),
    DpaKiC::Value<&S::levelE, &CDpaKiC::m_cleaningE>(531, 0),
    DpaKiC::Value<&S::levelE, &CDpaKiC::m_pulseE1>(522, 1),
    DpaKiC::Value<&S::levelE, &CDpaKiC::m_pulseE2>(535, 2),
    DpaKiC::Value<&S::levelT, &CDpaKiC::m_cleaningTime>(524, 0),
    DpaKiC::Value<&S::levelT, &CDpaKiC::m_pulseT1>(525, 1),
    DpaKiC::Value<&S::levelT, &CDpaKiC::m_pulseT2>(526, 2),
    DpaKiC::Count<&S::sweepSegments, &CDpaKiC::m_cycles>(128),
    DpaKiC::Value<&S::quietTime, &CDpaKiC::m_quietTime>(139),
    DpaKiC::Value<&S::scalesDuringRun, &CDpaKiC::m_scalesIndex>(377),
    DpaKiC::Value<&S::sensIndex, &CDpaKiC::m_sensIndex>(321),
    DpaKiC::Value<&S::openCircuit, &CDpaKiC::m_openCircuitCleaning>(450),
    DpaKiC::Tell<&CDpaKiC::m_sensList, kDecadeList>(),
    DpaKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using TpaKiC = Bind<S, CTpaKiC>;
constexpr auto kTpaKiC = std::to_array({
    TpaKiC::Value<&S::levelE, &CTpaKiC::m_potential1>(531, 0),
    TpaKiC::Value<&S::levelE, &CTpaKiC::m_potential2>(522, 1),
    TpaKiC::Value<&S::levelE, &CTpaKiC::m_potential3>(535, 2),
    TpaKiC::Value<&S::levelT, &CTpaKiC::m_duration1>(524, 0),
    TpaKiC::Value<&S::levelT, &CTpaKiC::m_duration2>(525, 1),
    TpaKiC::Value<&S::levelT, &CTpaKiC::m_duration3>(526, 2),
    TpaKiC::Value<&S::incrE, &CTpaKiC::m_incrE>(153),
    TpaKiC::Value<&S::initE, &CTpaKiC::m_initE>(134),
    TpaKiC::Value<&S::finalE, &CTpaKiC::m_finalE>(135),
    TpaKiC::Count<&S::sweepSegments, &CTpaKiC::m_cycles>(128),
    TpaKiC::Value<&S::quietTime, &CTpaKiC::m_quietTime>(139),
    TpaKiC::Value<&S::scalesDuringRun, &CTpaKiC::m_scalesIndex>(377),
    TpaKiC::Value<&S::sensIndex, &CTpaKiC::m_sensIndex>(321),
    TpaKiC::Value<&S::openCircuit, &CTpaKiC::m_openCircuit>(450),
    TpaKiC::Tell<&CTpaKiC::m_sensList, kDecadeList>(),
    TpaKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using DdpaKiC = Bind<S, CDdpaKiC>;
constexpr auto kDdpaKiC = std::to_array({
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_cleaningE1>(531, 0),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE1>(522, 1),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE2>(535, 2),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_cleaningE2>(532, 3),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE3>(523, 4),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE4>(536, 5),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_cleaningTime1>(524, 0),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT1>(525, 1),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT2>(526, 2),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_cleaningTime2>(527, 3),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT3>(528, 4),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT4>(529, 5),
    DdpaKiC::Value<&S::initE, &CDdpaKiC::m_initE>(134),
    DdpaKiC::Count<&S::sweepSegments, &CDdpaKiC::m_cycles>(128),
    DdpaKiC::Value<&S::quietTime, &CDdpaKiC::m_quietTime>(139),
    DdpaKiC::Value<&S::scalesDuringRun, &CDdpaKiC::m_scalesIndex>(377),
    DdpaKiC::Value<&S::sensIndex, &CDdpaKiC::m_sensIndex>(321),
    DdpaKiC::Value<&S::openCircuit, &CDdpaKiC::m_openCircuitCleaning1>(450),
    DdpaKiC::Value<&S::openCircuit2, &CDdpaKiC::m_openCircuitCleaning2>(452),
    DdpaKiC::Tell<&CDdpaKiC::m_sensList, kDecadeList>(),
    DdpaKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using DnpvKiC = Bind<S, CDnpvKiC>;
constexpr auto kDnpvKiC = std::to_array({
    DnpvKiC::Value<&S::initE, &CDnpvKiC::m_initE>(134),
    DnpvKiC::Value<&S::finalE, &CDnpvKiC::m_finalE>(135),
    DnpvKiC::Value<&S::incrE, &CDnpvKiC::m_incrE>(153),
    DnpvKiC::Value<&S::amplitude, &CDnpvKiC::m_amplitude>(154),
    DnpvKiC::Value<&S::pulseWidth, &CDnpvKiC::m_pulseWidth>(157),
    DnpvKiC::Value<&S::pulseWidth2, &CDnpvKiC::m_pulseWidth2>(540),
    DnpvKiC::Value<&S::sampleWidth, &CDnpvKiC::m_sampleWidth>(155),
    DnpvKiC::Value<&S::pulsePeriod, &CDnpvKiC::m_pulsePeriod>(156),
    DnpvKiC::Value<&S::quietTime, &CDnpvKiC::m_quietTime>(139),
    DnpvKiC::Value<&S::sensIndex, &CDnpvKiC::m_sensIndex>(321),
    DnpvKiC::Value<&S::openCircuit, &CDnpvKiC::m_openCircuitInitE>(450),
    DnpvKiC::Tell<&CDnpvKiC::m_sensList, kDecadeList>(),
});

using OcptKiD = Bind<S, COcptKiD>;
constexpr auto kOcptKiD = std::to_array({
    OcptKiD::Value<&S::runTime, &COcptKiD::m_runTime>(158),
    OcptKiD::Value<&S::sampleInterval, &COcptKiD::m_sampleInterval>(138),
    OcptKiD::Value<&S::highE, &COcptKiD::m_highELimit>(149),
    OcptKiD::Value<&S::lowE, &COcptKiD::m_lowELimit>(150),
});

// Step E and step times 7..12 travel in `stepInitE` and `stepFinalE`.
using StepKiC = Bind<S, CStepKiC>;
constexpr auto kStepKiC = std::to_array({
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1076, 0, 0),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1077, 1, 1),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1080, 2, 2),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1084, 3, 3),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1088, 4, 4),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1092, 5, 5),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1094, 0, 6),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1097, 1, 7),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1099, 2, 8),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1101, 3, 9),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1103, 4, 10),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1105, 5, 11),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1072, 0, 0),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1075, 1, 1),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1081, 2, 2),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1085, 3, 3),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1089, 4, 4),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1093, 5, 5),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1096, 0, 6),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1098, 1, 7),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1100, 2, 8),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1102, 3, 9),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1104, 4, 10),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1106, 5, 11),
    StepKiC::Value<&S::initE, &CStepKiC::m_initE>(134),
    StepKiC::Count<&S::segments, &CStepKiC::m_cycles>(128),
    StepKiC::Value<&S::sampleInterval, &CStepKiC::m_sampleInterval>(1095),
    StepKiC::Value<&S::quietTime, &CStepKiC::m_quietTime>(139),
    StepKiC::Value<&S::sensIndex, &CStepKiC::m_sensIndex>(321),
    StepKiC::Tell<&CStepKiC::m_sensList, kDecadeList>(),
});

using IpadKiC = Bind<S, CIpadKiC>;
constexpr auto kIpadKiC = std::to_array({
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_startE>(1076, 0),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_peakE>(1077, 1),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_returnE>(1080, 2),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_holdE>(1084, 3),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_oxdE>(1088, 4),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_redE>(1092, 5),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_startHoldTime>(1072, 0),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_forwardScanTime>(1075, 1),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_reverseScanTime>(1081, 2),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_holdTime>(1085, 3),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_oxdTime>(1089, 4),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_redTime>(1093, 5),
    IpadKiC::Count<&S::segments, &CIpadKiC::m_cycles>(128),
    IpadKiC::Value<&S::quietTime, &CIpadKiC::m_quietTime>(139),
    IpadKiC::Value<&S::scalesDuringRun, &CIpadKiC::m_scalesIndex>(377),
    IpadKiC::Value<&S::sensIndex, &CIpadKiC::m_sensIndex>(321),
    IpadKiC::Tell<&CIpadKiC::m_sensList, kDecadeList>(),
});

using EcnKiC = Bind<S, CEcnKiC>;
constexpr auto kEcnKiC = std::to_array({
    EcnKiC::Value<&S::sampleInterval, &CEcnKiC::m_sampleInterval>(138),
    EcnKiC::Value<&S::runTime, &CEcnKiC::m_runTime>(158),
    EcnKiC::Value<&S::quietTime, &CEcnKiC::m_quietTime>(139),
    EcnKiC::Value<&S::sensIndex, &CEcnKiC::m_sensIndex>(321),
    EcnKiC::Value<&S::sens2Index, &CEcnKiC::m_potentialGain>(204),
    EcnKiC::Value<&S::ecnMode, &CEcnKiC::m_measureMode>(201),
    EcnKiC::Tell<&CEcnKiC::m_sensList, kDecadeList>(),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYiC, kCvYiC>},
    {TechId::LSV, &kCase<S, CLsvKiC, kLsvKiC>},
    {TechId::SCV, &kCase<S, CScvKiC, kScvKiC>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, kTafelKiC>},
    {TechId::CA, &kCase<S, CCaKiC, kCaKiC>},
    {TechId::CC, &kCase<S, CCcKiC, kCcKiC>},
    {TechId::DPV, &kCase<S, CDpvKiC, kDpvKiC>},
    {TechId::NPV, &kCase<S, CNpvKiC, kNpvKiC>},
    {TechId::SWV, &kCase<S, CSwvKiC, kSwvKiC>},
    {TechId::ACV, &kCase<S, CAcvKiC, kAcvKiC>},
    {TechId::SHACV, &kCase<S, CShacvKiC, kShacvKiC>},
    {TechId::IT, &kCase<S, CItKiC, kItKiC>},
    {TechId::BE, &kCase<S, CBeKiC, kBeKiC>},
    {TechId::HMV, &kCase<S, CHmvKiC, kHmvKiC>},
    {TechId::IMP, &kCase<S, CImpKiC, series::shared::kImpKiCRows<S>>},
    {TechId::CP, &kCase<S, CCpKiC, kCpKiC>},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBRows<S>>, nullptr, &StrippingCurrentAsMagnitude},
    {TechId::IMPT, &kCase<S, CImptKiC, series::shared::kImptKiCRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKiC, kDpaKiC>},
    {TechId::TPA, &kCase<S, CTpaKiC, kTpaKiC>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, kDdpaKiC>},
    {TechId::CPCR, &kCase<S, CCpcrZaC, series::shared::kCpcrZaCRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, kDnpvKiC>},
    {TechId::OCPT, &kCase<S, COcptKiD, kOcptKiD>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfStepAuxRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiC, series::shared::kImpeKiCRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiC, kStepKiC>},
    {TechId::ISTEP, &kCase<S, CCpcsZaC, series::shared::kCpcsZaCRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, kIpadKiC>},
    {TechId::ECN, &kCase<S, CEcnKiC, kEcnKiC>},
    {TechId::SMPL, &kCase<S, CSmpl, series::shared::kSmplRows<S>>},
};

// ---- Sensitivity: 0.2 A/V, then the decades 1e-2 .. 1e-12 A/V.

constexpr std::array<float, 12> kSensitivities = {0.2f, 1e-2f, 1e-3f, 1e-4f,  1e-5f,  1e-6f,
                                                  1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kSensitivities},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decade, snap up: every value above 0.01001 A/V goes to the top rung.
constexpr std::array<series::Rung, 12> kLadder{{
    {0.2f, 0.01001},
    {1e-2f, 0.001001},
    {1e-3f, 1.001e-4},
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

// ---- Warnings.

constexpr series::WarningText kWarnings[] = {
    {21, "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s."},
    {22, "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V"},
    {23, "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V"},
    {24, "Minimum sample interval 0.001V, if EQCM or Auxliary channel enabled or Auto sensitivity."},
};

void Warn(int code)
{
    series::ShowWarning(code, kWarnings);
}

// ---- Normaliser rules of this series alone.

// The initial polarity from where the initial potential lies against the window; inside it the
// edited polarity stays.
void PolarityFromWindow(S& set)
{
    if (set.initE > set.highE) {
        set.initPolarity = 0.0f;
    }
    if (set.initE < set.lowE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.lowE && set.initE != set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.highE && set.initE != set.lowE) {
        set.initPolarity = 0.0f;
    }
}

// The final potential lies in the window; a scan that already ends within 10 mV of it drops its
// last segment and the final potential.
void FinalPotentialWithinReach(S& set)
{
    if (set.finalE > set.highE) {
        set.finalE = set.highE;
    }
    if (set.finalE < set.lowE) {
        set.finalE = set.lowE;
    }
    const int segments = plat::SaturateToInt(F(set.segments) + F(0.001f));
    const bool nearLow = F(set.finalE) < F(set.lowE) + F(0.01f);
    const bool nearHigh = F(set.finalE) > F(set.highE) - F(0.01f);
    const bool negative = set.initPolarity == 0.0f;
    const bool positive = set.initPolarity == 1.0f;
    const bool endsThere = segments % 2 == 1 ? (negative && nearHigh) || (positive && nearLow)
                                             : (negative && nearLow) || (positive && nearHigh);
    if (endsThere) {
        set.segments -= 1.0f;
        set.sweepSegments -= 1.0f;
        set.finalEOn = 0;
    }
}

// Cyclic voltammetry: a single segment has no final potential; equal limits open towards the
// initial potential; the window is not widened to take in the initial potential otherwise.
void CyclicWindow(S& set)
{
    if (set.sweepSegments == 1.0f) {
        set.finalEOn = 0;
    }
    if (set.lowE == set.highE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
            set.initPolarity = 0.0f;
        } else if (set.highE > set.initE) {
            set.lowE = set.initE;
            set.initPolarity = 1.0f;
        }
    }
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
    }
    PolarityFromWindow(set);
    if (set.finalEOn != 0) {
        FinalPotentialWithinReach(set);
    }
}

// Chronoamperometry: limits in order, the polarity from the window, then equal limits open
// towards the initial potential.
void StepWindow(S& set)
{
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
    }
    PolarityFromWindow(set);
    if (set.lowE == set.highE && set.lowE != set.initE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
        }
        if (set.lowE > set.initE) {
            set.lowE = set.initE;
        }
    }
}

// Chronopotentiometry with auxiliary recording has no hold times at the limits.
void NoHoldWhileRecording(S& set)
{
    if (set.auxInputOn != 0) {
        set.levelT[2] = 0.0f;
        set.levelT[3] = 0.0f;
    }
}

// A.C. impedance: the frequency limits in order and a decade apart when equal; they stay off the
// decades.
void ImpedanceLimits(S& set)
{
    if (set.highFreq < set.lowFreq) {
        std::swap(set.highFreq, set.lowFreq);
    }
    if (set.highFreq == set.lowFreq) {
        set.highFreq = static_cast<float>(10.0 * F(set.lowFreq));
    }
}

using series::Techniques;

constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};
constexpr ImpedanceTimeForm kImpedanceTime{.floor = 2.0f, .runTimeFloor = false};
constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kRunTimeBases = Techniques::Of({TechId::IT, TechId::OCPT});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Potential window.
    {Techniques::Of({TechId::CV}), &CyclicWindow},
    {Techniques::Of({TechId::CA}), &StepWindow},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &NoHoldWhileRecording},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits; the sweep interval is announced where it is corrected.
    {kSweeps, &SweepIntervalFloor<&Warn, 24, &S::autoSens, &S::auxInputOn>},
    {kSweeps, &SweepInterval<S, &Warn>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {kRunTimeBases, &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {kRunTimeBases, &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &ImpedanceLimits},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Pulse timing; the A.C. frequencies stay as edited.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    // The run of multi-potential steps fits the data arrays.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

int CParamZiB::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamZiB::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamZiB::ShowParamWarning(int code)
{
    Warn(code);
}

void CParamZiB::SensitivityToIndex()
{
    series::SnapToLadder({kLadder}, sensitivity, sensIndex);
}
