// The parameter keywords whose effect is more than a store: limits, the sensitivity ladder,
// technique conditions and values taken from the present data.

#include <algorithm>
#include <cmath>

#include "app/IzDoc.h"
#include "macro/MacroHandlers.h"
#include "setup/ParamZoA.h"

namespace {

// Both limits cap what the increment and square-root keywords may store; a value above them is
// replaced by the limit and not refused.
constexpr float kMaximumScanRate = 10000.0f;  // V/s
constexpr float kMaximumRotation = 10000.0f;  // rpm

// Bounds from above only: a negative rate passes through unchanged, which is why the square-root
// increment checks the sign itself.
float LimitRotation(float rate)
{
    return rate > kMaximumRotation ? kMaximumRotation : rate;
}

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

// Looks the value up on a scratch parameter set carrying the present model and technique, so the
// document's own parameters stay untouched. The result is one above the ladder index, which leaves
// 0 free in m_impSensFlags for "no fixed sensitivity".
std::int32_t CIzDoc::MacroSensitivityIndex(float sensitivity)
{
    CParamZoA set;
    set.modelNumber = m_modelNumber;
    set.technique = m_params.technique;
    set.sensitivity = sensitivity;
    set.SensitivityToIndex1();
    return set.sensIndex + 1;
}

void CIzDoc::MacroParameterHook()
{
}

namespace macro {

std::int32_t ScanRateIncrement(CIzDoc& doc, const MacroKeyword&)
{
    float& rate = doc.m_params.scanRate;
    rate += doc.m_macroValue;
    if (rate > kMaximumScanRate) {
        rate = kMaximumScanRate;
    } else if (rate < 0.0f) {
        // The two ends differ: too high a sum is cut to the limit, but a sum below 0 takes the
        // step back. With a rate of 0.1 and a step of -0.3 the sum is -0.2, and the rate returns
        // to 0.1 apart from float rounding.
        rate -= doc.m_macroValue;
    }
    return 1;
}

std::int32_t Sensitivity(CIzDoc& doc, const MacroKeyword& row)
{
    // The lookup depends on model and technique, so both go into the scratch set before the value.
    // Value and index are then copied back together, so the parameters keep the pair as the lookup
    // left it.
    CParamZoA set;
    set.modelNumber = doc.m_modelNumber;
    set.technique = doc.m_params.technique;
    ExperimentParams& p = doc.m_params;
    if (row.member == 2) {
        set.sensitivity2 = doc.m_macroValue;
        set.SensitivityToIndex2();
        p.sensitivity2 = set.sensitivity2;
        p.sens2Index = set.sens2Index;
    } else {
        set.sensitivity = doc.m_macroValue;
        set.SensitivityToIndex1();
        p.sensitivity = set.sensitivity;
        p.sensIndex = set.sensIndex;
        doc.CurrentChannelSetup().sensIndex = set.sensIndex;
        // These two techniques also keep the choice in flag 1, in the index-plus-one form of
        // MacroSensitivityIndex; AutoSensitivity clears the same flag for them.
        if (p.technique == 17 || p.technique == 28) {
            doc.m_impSensFlags[1] = set.sensIndex + 1;
        }
    }
    // A fixed sensitivity for either electrode ends automatic selection.
    p.autoSens = 0;
    return 1;
}

std::int32_t AutoSensitivity(CIzDoc& doc, const MacroKeyword&)
{
    ExperimentParams& p = doc.m_params;
    const std::int32_t t = p.technique;
    if (IsOneOf(t, {0, 1, 3})) {
        // Above this rate the request is ignored: autoSens keeps its earlier value, and the
        // handler still returns 1.
        if (p.scanRate <= 0.01f) {
            p.autoSens = 1;
        }
    } else if (t == 9) {
        p.autoSens = 1;
    } else if (t == 14) {
        doc.m_impSensFlags.fill(0);
    } else if (t == 17 || t == 28) {
        doc.m_impSensFlags[1] = 0;
    }
    return 1;
}

std::int32_t AuxiliaryInputOn(CIzDoc& doc, const MacroKeyword&)
{
    ExperimentParams& p = doc.m_params;
    const std::int32_t t = p.technique;
    if (t == 0 || t == 1) {
        // The small excess over 0.25 admits a rate that reached 0.25 through increments and picked
        // up float rounding.
        if (p.scanRate <= 0.25001f) {
            p.auxInputOn = 1;
        }
    } else if (t == 4 || t == 11) {
        // Either interval is enough here, while technique 15 below looks only at the used one and
        // accepts a tenth of this length.
        if (p.sampleIntervalUsed >= 0.005f || p.sampleInterval >= 0.005f) {
            p.auxInputOn = 1;
        }
    } else if (t == 15) {
        if (p.sampleIntervalUsed >= 0.0005f) {
            p.auxInputOn = 1;
        }
    }
    // The auxiliary input shares its converter with the second electrode.
    if (p.e2On != 0 || p.e2Scan != 0 || p.e2OffsetScan != 0) {
        // This stands last so that it overrides the grants above; it also clears a flag left from
        // an earlier command.
        p.auxInputOn = 0;
    }
    return 1;
}

std::int32_t RotationIncrement(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_params.rdeRate = LimitRotation(doc.m_params.rdeRate + doc.m_macroValue);
    return 1;
}

std::int32_t RotationSquareRoot(CIzDoc& doc, const MacroKeyword&)
{
    // The parameter is the root of the rate: 40 stores 1600, and 150 would give 22500 and stores
    // 10000.
    doc.m_params.rdeRate = LimitRotation(doc.m_macroValue * doc.m_macroValue);
    return 1;
}

std::int32_t RotationSquareRootIncrement(CIzDoc& doc, const MacroKeyword&)
{
    // A negative rate has no square root: it counts as 0, so no non-number is stored.
    const float root = std::sqrt(std::max(doc.m_params.rdeRate, 0.0f)) + doc.m_macroValue;
    // The step is added to the root, not to the rate: from 900 a step of 10 gives 30 + 10 = 40 and
    // stores 1600.
    doc.m_params.rdeRate = LimitRotation(root * root);
    return 1;
}

std::int32_t ClearRdeOptions(CIzDoc& doc, const MacroKeyword&)
{
    doc.ClearRdeOptions();
    return 1;
}

std::int32_t FullCycleOn(CIzDoc& doc, const MacroKeyword&)
{
    // Copies the value once; a later change of initE does not carry over to finalE.
    doc.m_params.finalE = doc.m_params.initE;
    return 1;
}

std::int32_t ImpedanceFrequencyCeiling(CIzDoc& doc, const MacroKeyword& row)
{
    ExperimentParams& p = doc.m_params;
    // The keyword's row carries the ceiling itself in its member field.
    const float ceiling = static_cast<float>(row.member);
    if (p.highFreq > ceiling) {
        p.highFreq = ceiling;
    }
    // Runs after the high limit is settled, because the low one must stay at least a decade below
    // it. With a ceiling of 10000, a range of 5000 to 100000 becomes 1000 to 10000.
    if (p.lowFreq > p.highFreq / 10.0f) {
        p.lowFreq = p.highFreq / 10.0f;
    }
    return 1;
}

std::int32_t ImpedanceSensitivity(CIzDoc& doc, const MacroKeyword& row)
{
    // A negative member addresses all flags at once; otherwise it is the index of one flag, where
    // a parameter of 0 stores 0 and skips the lookup.
    if (row.member < 0) {
        doc.m_impSensFlags.fill(0);
        return 1;
    }
    const float value = doc.m_macroValue;
    doc.m_impSensFlags[static_cast<std::size_t>(row.member)] = value == 0.0f ? 0 : doc.MacroSensitivityIndex(value);
    return 1;
}

std::int32_t PreviousRunTime(CIzDoc& doc, const MacroKeyword& row)
{
    // The X value of the last displayed point; without one the time stays as it is.
    const std::int32_t last = doc.m_params.displayTo - 1;
    // displayTo counts from 1, so 100 reads element 99 and 0 gives -1, which is rejected. The
    // point count and the real size of the array are both checked before the read.
    if (last >= 0 && last < doc.m_params.pointCount && static_cast<std::size_t>(last) < doc.m_xRaw.size()) {
        doc.m_params.levelT[static_cast<std::size_t>(row.member)] = doc.m_xRaw[static_cast<std::size_t>(last)];
    }
    return 1;
}

std::int32_t ParameterHook(CIzDoc& doc, const MacroKeyword&)
{
    doc.MacroParameterHook();
    return 1;
}

}  // namespace macro
