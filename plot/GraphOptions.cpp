/*
 * Runs one edit of the graph-options record: the technique and the recorded signals choose a
 * dialog kind, the record's values are copied into that dialog, and after it closes they are
 * copied back and put in order. Which values travel is set by tables of member pointers, some
 * shared between kinds and one row for each kind. The same kind is passed to every step, so that
 * the copy back uses the row that the copy in used. The dialog works on its own copy of the
 * values, which is why a cancelled edit needs no undo.
 */
#include "plot/GraphOptions.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "platform/DialogTemplate.h"
#include "platform/Saturate.h"
#include "plot/GraphOptionClasses.h"

namespace {

using V = GraphOptionValues;
using C = GraphOptionClass;
using Member = std::variant<std::int32_t V::*, float V::*, std::string V::*>;

bool IsOneOf(int technique, std::initializer_list<int> techniques)
{
    return std::find(techniques.begin(), techniques.end(), technique) != techniques.end();
}

bool AnyExtraSignal(const V& v)
{
    return v.dualChannel != 0 || v.auxInput != 0 || v.qcmData != 0;
}

// Received and returned by every class.
const Member kCommonMembers[] = {
    &V::printerAxis,  &V::printerBaseline, &V::printerHeader, &V::printerParameters, &V::printerResults,
    &V::screenAxis,   &V::screenBaseline,  &V::screenHeader,  &V::screenParameters,  &V::screenResults,
    &V::xFreeze,      &V::yFreeze,         &V::xGrid,         &V::yGrid,             &V::xInvert,
    &V::yInvert,      &V::xTitleOn,        &V::yTitleOn,      &V::xMin,              &V::xMax,
    &V::yMin,         &V::yMax,            &V::xScale,        &V::yScale,            &V::header,
    &V::note,         &V::xTitle,          &V::xUnit,         &V::yTitle,            &V::yUnit,
    &V::electrodeArea, &V::currentDensity,
};

// Received and returned by every class but COptionSECM.
const Member kReferenceMembers[] = {&V::yFreezeDuringRun, &V::eVsReference, &V::refElectrode, &V::cursorLock};

// Members in returned travel both ways. Those in receivedOnly go into the dialog only, so a change
// the dialog makes to them never reaches the record.
struct ClassMembers {
    C kind;
    std::span<const Member> returned;
    std::span<const Member> receivedOnly;
};

const Member kCvReturned[] = {&V::segmentFrom, &V::segmentTo, &V::cvTimeDisplay, &V::applyToOverlay};
const Member kCv2Returned[] = {&V::dataSelection, &V::segmentFrom, &V::segmentTo, &V::cvTimeDisplay,
                               &V::applyToOverlay};
const Member kCv2Received[] = {&V::auxInput, &V::qcmData, &V::qcmResistance};
const Member kLinearReturned[] = {&V::dataSelection, &V::cvTimeDisplay, &V::applyToOverlay};
const Member kTafelReturned[] = {&V::graphData, &V::segmentFrom, &V::segmentTo};
const Member kAcReturned[] = {&V::graphData, &V::phase, &V::dataSelection};
const Member kAcReceived[] = {&V::technique, &V::qcmData, &V::dualChannel};
const Member kCcReturned[] = {&V::graphData, &V::dataSelection, &V::graphData2, &V::impedance3dPlot,
                              &V::projectionsOnly};
const Member kCcReceived[] = {&V::technique,     &V::dualChannel, &V::auxInput, &V::currentRecorded, &V::qcmData,
                              &V::qcmResistance, &V::secmMode,    &V::ecnMode,  &V::extraPointCount};
// graphData is absent here, so the record's plot kind survives an edit through this variant.
const Member kCcChannelReturned[] = {&V::dataSelection, &V::impedance3dPlot, &V::projectionsOnly};
const Member kTechniqueOnly[] = {&V::technique};
const Member kSecmReturned[] = {&V::zFreeze,      &V::zInvert,           &V::zMin,
                                &V::zMax,         &V::graphData,         &V::secmZData,
                                &V::secmData,     &V::overlayDelay,      &V::view3dColor,
                                &V::view3dGridlines, &V::view3dTriangulate, &V::view3dYScale,
                                &V::view3dSmoothing, &V::view3dGlasses, &V::view3dZScale,
                                &V::view3dAxes};
const Member kSecmReceived[] = {&V::dualChannel, &V::secmMode};

const ClassMembers kClassMembers[] = {
    {C::OptionCV, kCvReturned, {}},
    {C::OptCV2Channel, kCv2Returned, kCv2Received},
    {C::OptCV2LinearSweep, kLinearReturned, {}},
    {C::OptTafel, kTafelReturned, {}},
    {C::OptionAC, kAcReturned, kAcReceived},
    {C::OptionGE, {}, {}},
    {C::OptionCCFull, kCcReturned, kCcReceived},
    {C::OptionCCChannel, kCcChannelReturned, kTechniqueOnly},
    {C::OptionSECM, kSecmReturned, kSecmReceived},
};

// The search result is dereferenced without a check for the end of the table, so every kind passed
// in must have a row in kClassMembers. A new enumerator needs its row before it is used.
const ClassMembers& MembersOf(C kind)
{
    return *std::find_if(std::begin(kClassMembers), std::end(kClassMembers),
                         [kind](const ClassMembers& row) { return row.kind == kind; });
}

// The generic lambda is instantiated for each of the three pointer types in Member, and the same
// pointer reads one object and writes the other. A member of another type must first be added to
// the variant.
void Copy(std::span<const Member> members, const V& from, V& to)
{
    for (const Member& member : members) {
        std::visit([&](auto pointer) { to.*pointer = from.*pointer; }, member);
    }
}

// The full COptionCC's list edits the channel, not the plot kind, for a second channel alone,
// except in the techniques whose lists hold the second channel's kinds.
bool CCListEditsChannel(const V& v)
{
    // With dualChannel 1 and no auxiliary or QCM data, technique 12 gives true and technique 15
    // gives false.
    return v.dualChannel == 1 && v.auxInput == 0 && v.qcmData == 0 && !IsOneOf(v.technique, {15, 20, 43});
}

bool SegmentClass(C kind)
{
    return kind == C::OptionCV || kind == C::OptCV2Channel || kind == C::OptCV2LinearSweep || kind == C::OptTafel;
}

}  // namespace

// The tests run from specific techniques to the general range, so a number reaches the last line
// only if nothing above claimed it. Technique 6 gives OptionCCChannel when dualChannel is 1 and
// OptionGE otherwise; 13 and 45 give OptionGE; 12 falls through to OptionCCFull.
GraphOptionClass ChooseGraphOptionClass(const GraphOptionValues& values)
{
    const int t = values.technique;
    if (t == 0 || t == 2) {
        return AnyExtraSignal(values) ? C::OptCV2Channel : C::OptionCV;
    }
    if (t == 1) {
        return AnyExtraSignal(values) ? C::OptCV2Channel : C::OptCV2LinearSweep;
    }
    if (t == 3) {
        return C::OptTafel;
    }
    if (t == 9 || t == 10) {
        return C::OptionAC;
    }
    if (IsOneOf(t, {6, 7, 19, 22, 24, 29})) {
        return values.dualChannel == 1 ? C::OptionCCChannel : C::OptionGE;
    }
    if (t == 23) {
        return C::OptionSECM;
    }
    if (t < 0 || t > 44 || IsOneOf(t, {13, 34, 35, 36, 38})) {
        return C::OptionGE;
    }
    return C::OptionCCFull;
}

// Two pairs of kinds share a class here. The object alone does not tell them apart, so CopyInto
// must be called with the same kind to set up the variant.
std::unique_ptr<GraphOptionDialog> MakeGraphOptionDialog(GraphOptionClass kind)
{
    switch (kind) {
    case C::OptionCCFull:
    case C::OptionCCChannel:
        return std::make_unique<COptionCC>();
    case C::OptionCV:
        return std::make_unique<COptionCV>();
    case C::OptCV2Channel:
    case C::OptCV2LinearSweep:
        return std::make_unique<COptCV2>();
    case C::OptTafel:
        return std::make_unique<COptTafel>();
    case C::OptionAC:
        return std::make_unique<COptionAC>();
    case C::OptionSECM:
        return std::make_unique<COptionSECM>();
    case C::OptionGE:
        break;
    }
    return std::make_unique<COptionGE>();
}

int CGraphOptions::Edit()
{
    const GraphOptionClass kind = ChooseGraphOptionClass(*this);
    const std::unique_ptr<GraphOptionDialog> dialog = MakeGraphOptionDialog(kind);
    CopyInto(*dialog, kind);
    // Only the Cancel result drops the edit; any other result of DoModal goes on to the copy back.
    if (dialog->DoModal() == plat::kIdCancel) {
        return 0;
    }
    CopyBack(*dialog, kind);
    Normalise(kind);
    return 1;
}

void CGraphOptions::CopyInto(GraphOptionDialog& dialog, GraphOptionClass kind) const
{
    Copy(kCommonMembers, *this, dialog);
    if (kind != C::OptionSECM) {
        Copy(kReferenceMembers, *this, dialog);
    }
    const ClassMembers& members = MembersOf(kind);
    Copy(members.returned, *this, dialog);
    Copy(members.receivedOnly, *this, dialog);
    // The segment range is not in this kind's table, so the dialog is given the fixed range 1 to 1
    // here instead of the record's own.
    if (kind == C::OptCV2LinearSweep) {
        dialog.segmentFrom = 1;
        dialog.segmentTo = 1;
        dialog.SetLinearSweep(true);
    }
    // The values are already in the dialog when its list is switched from the plot kind to the
    // channel.
    if (kind == C::OptionCCChannel || (kind == C::OptionCCFull && CCListEditsChannel(*this))) {
        dialog.EditDataSelection();
    }
}

void CGraphOptions::CopyBack(const GraphOptionDialog& dialog, GraphOptionClass kind)
{
    Copy(kCommonMembers, dialog, *this);
    if (kind != C::OptionSECM) {
        Copy(kReferenceMembers, dialog, *this);
    }
    Copy(MembersOf(kind).returned, dialog, *this);
    // The test reads technique, dualChannel, auxInput and qcmData, none of which this kind
    // returns, so it gives the same answer as it did in CopyInto. The reset has to follow the
    // copy, which has just written the dialog's graphData into the record.
    if (kind == C::OptionCCFull && CCListEditsChannel(*this)) {
        graphData = 0;
    }
}

void CGraphOptions::Normalise(GraphOptionClass kind)
{
    // Both ends are limited to the segment count before they are ordered. With 4 segments, a range
    // from 6 to 2 becomes 4 to 2 and is then swapped to 2 to 4.
    if (SegmentClass(kind)) {
        const std::int32_t n = plat::SaturateToInt(segments);
        segmentFrom = std::min(segmentFrom, n);
        segmentTo = std::min(segmentTo, n);
        if (segmentFrom > segmentTo) {
            std::swap(segmentFrom, segmentTo);
        }
    }
    // This comes after the limiting above, so a linear sweep ends with 1 to 1 even when the
    // segment count is 0.
    if (kind == C::OptCV2LinearSweep) {
        segmentFrom = 1;
        segmentTo = 1;
    }
    // A zero or negative area is replaced by 1, so the record does not keep a non-positive area
    // after an edit.
    if (electrodeArea <= 0.0f) {
        electrodeArea = 1.0f;
    }
    if (xMin > xMax) {
        std::swap(xMin, xMax);
    }
    if (yMin > yMax) {
        std::swap(yMin, yMax);
    }
}
