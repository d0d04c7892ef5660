/*
 * Lets the user edit a peak definition in one of two dialogs, chosen by technique. The record is
 * copied into the dialog, and copied back only if the user did not cancel. Both dialogs share
 * fields with different meanings: peakWidth is a search range in volts for one and a minimum
 * half-peak width in seconds for the other. The threshold table also serves the time-based
 * dialog's list.
 */
#include "plot/PeakDefinition.h"

#include <array>
#include <utility>

#include "platform/Format.h"
#include "plot/PeakGE.h"
#include "plot/PeakIt.h"

namespace {

// An entry's position is the index stored in thresholdIndex and the position in the dialog's list,
// so reordering changes the meaning of stored indexes.
constexpr std::array<float, kPeakThresholdCount> kThresholds = {
    1e-3f,  5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,  1e-5f,  5e-6f,  2e-6f,  1e-6f,
    5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,  1e-9f,  5e-10f,
    2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f,
};

int EditTimeBased(PeakDefinition& d)
{
    CPeakIt dialog;
    dialog.m_reportArea = d.reportArea;
    dialog.m_reportRetention = d.reportPotential;
    dialog.m_reportCurrent = d.reportCurrent;
    dialog.m_reportHalfWidth = d.reportHalfPeak;
    dialog.m_minHalfWidth = d.peakWidth;
    dialog.m_maxHalfWidth = d.peakParamB;
    dialog.m_thresholdIndex = d.thresholdIndex;
    dialog.m_polarity = d.polarity;
    if (dialog.DoModal() == plat::kIdCancel) {
        return 0;
    }
    d.reportArea = dialog.m_reportArea;
    d.reportPotential = dialog.m_reportRetention;
    d.reportCurrent = dialog.m_reportCurrent;
    d.reportHalfPeak = dialog.m_reportHalfWidth;
    d.peakWidth = dialog.m_minHalfWidth;
    d.peakParamB = dialog.m_maxHalfWidth;
    d.thresholdIndex = dialog.m_thresholdIndex;
    d.polarity = dialog.m_polarity;
    // Widths typed in the wrong order are exchanged, so the minimum comes first before the margin
    // below is applied.
    if (d.peakParamB < d.peakWidth) {
        std::swap(d.peakWidth, d.peakParamB);
    }
    // The maximum is kept at least 10 percent above the minimum: 10 and 10 become 10 and 11, while
    // 2 and 5 stay because 2.2 is below 5.
    const float widest = d.peakWidth * 1.1f;
    if (widest > d.peakParamB) {
        d.peakParamB = widest;
    }
    // An index of -1, no entry chosen, leaves the old threshold current in place; without this
    // test the lookup would throw.
    if (d.thresholdIndex >= 0 && d.thresholdIndex < kPeakThresholdCount) {
        d.peakParamC = PeakThresholdValue(d.thresholdIndex);
    }
    return 1;
}

int EditVoltammetric(PeakDefinition& d)
{
    CPeakGE dialog;
    dialog.m_peakShape = d.peakShape;
    dialog.m_reportArea = d.reportArea;
    dialog.m_reportPotential = d.reportPotential;
    dialog.m_reportHalfPeak = d.reportHalfPeak;
    dialog.m_reportCurrent = d.reportCurrent;
    dialog.m_searchRange = d.peakWidth;
    if (dialog.DoModal() == plat::kIdCancel) {
        return 0;
    }
    d.peakShape = dialog.m_peakShape;
    d.reportArea = dialog.m_reportArea;
    d.reportPotential = dialog.m_reportPotential;
    d.reportHalfPeak = dialog.m_reportHalfPeak;
    d.reportCurrent = dialog.m_reportCurrent;
    d.peakWidth = dialog.m_searchRange;
    return 1;
}

}  // namespace

float PeakThresholdValue(int index)
{
    // A negative index becomes a huge unsigned value, so at() throws for it just as it does for 28
    // and above.
    return kThresholds.at(static_cast<std::size_t>(index));
}

std::string PeakThresholdText(int index)
{
    // The # flag keeps the decimal point that a precision of 0 would otherwise drop.
    return plat::Format("%#.0e", static_cast<double>(PeakThresholdValue(index)));
}

bool UsesTimeBasedPeakDialog(const PeakDefinition& definition)
{
    switch (definition.technique) {
    case 11:
    case 18:
    case 20:
    case 33:
        return true;
    // Technique 19 counts as time-based only when its potential increment is exactly zero.
    // IsAmperometric in the peak measurement tests the same set, so the two must change together.
    case 19:
        return definition.incrE == 0.0f;
    default:
        return false;
    }
}

int EditPeakDefinition(PeakDefinition& definition)
{
    return UsesTimeBasedPeakDialog(definition) ? EditTimeBased(definition) : EditVoltammetric(definition);
}
