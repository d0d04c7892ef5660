/*
 * Runs the parameter dialog that belongs to a set's technique, and can also name the first value
 * that dialog would refuse without showing it. A route table picks the dialog class by technique
 * and channel count. Transfer overloads pair the set's fields with the members of a dialog record,
 * and a Bridge decides which way they are copied, so filling and reading back cannot list
 * different fields. After OK the dialog's values reach the set first, then the sensitivity indexes
 * become values, and last the set is normalised.
 */
#include <array>
#include <cstdint>
#include <string>

#include "platform/DialogTemplate.h"
#include "platform/Saturate.h"
#include "setup/ParamZoA.h"
#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"

namespace {

// Moves values between the set and a dialog's members, into the dialog or back, so that one
// routine per member record serves both directions.
class Bridge {
public:
    enum class Way { In, Out };

    // Keeps a reference, so the set must outlive the bridge. With Way::In the moves write only to
    // the dialog's members and leave the set alone.
    Bridge(CParamZoA& set, Way way) : m_set(set), m_way(way) {}

    CParamZoA& Set() { return m_set; }

    void Value(float& field, float& member) { Move(field, member); }
    void Value(std::int32_t& field, int& member) { Move(field, member); }
    void Values(std::array<float, 6>& field, std::array<float, 6>& member) { Move(field, member); }

    // Counts and the polarity are kept as floats; their edits and lists hold whole numbers.
    void Whole(float& field, int& member)
    {
        // Only the way in can meet fractions or values beyond int, hence the saturating conversion
        // there; 2.0f goes in as 2 and comes back as 2.0f.
        if (m_way == Way::In) {
            member = plat::SaturateToInt(field);
        } else {
            field = static_cast<float>(member);
        }
    }

    // The "Scales during Run" list shows one scale fewer than its index.
    void Scales(std::int32_t& field, int& index)
    {
        // The set's default of 3 selects entry 2, and entry 2 is stored as 3 again.
        if (m_way == Way::In) {
            index = field - 1;
        } else {
            field = index + 1;
        }
    }

private:
    template <class T>
    void Move(T& field, T& member)
    {
        if (m_way == Way::In) {
            member = field;
        } else {
            field = member;
        }
    }

    CParamZoA& m_set;
    Way m_way;
};

// The second electrode's potential lives in levelE[1]. None of the one-channel records that are
// combined with this block moves levelE itself, so the slot is not written twice in one transfer.
void Transfer(Bridge& b, Electrode2CheckMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.e2On, m.m_e2On);
    b.Value(s.e2Scan, m.m_e2Scan);
    b.Value(s.levelE[1], m.m_e2Potential);
    b.Value(s.sens2Index, m.m_sens2Index);
}

// Unlike the check-box block, this one also carries differentialE and the offset-scan flag, which
// the normaliser counts as second-channel use when it limits the scan rate to 40 V/s.
void Transfer(Bridge& b, Electrode2ModeMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.levelE[1], m.m_e2Potential);
    b.Value(s.differentialE, m.m_differentialE);
    b.Value(s.sens2Index, m.m_sens2Index);
    b.Value(s.e2On, m.m_e2On);
    b.Value(s.e2Scan, m.m_e2Scan);
    b.Value(s.e2OffsetScan, m.m_e2OffsetScan);
}

void Transfer(Bridge& b, CvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.highE, m.m_highE);
    b.Value(s.lowE, m.m_lowE);
    b.Whole(s.initPolarity, m.m_initPolarity);
    b.Value(s.scanRate, m.m_scanRate);
    b.Whole(s.sweepSegments, m.m_sweepSegments);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
    b.Value(s.completeCycles, m.m_completeCycles);
}

void Transfer(Bridge& b, CvYuAMembers& m)
{
    // The casts select the overloads for the two base records; passing m as it is would match this
    // very overload and recurse without end.
    Transfer(b, static_cast<CvZoAMembers&>(m));
    Transfer(b, static_cast<Electrode2ModeMembers&>(m));
}

void Transfer(Bridge& b, LsvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.scanRate, m.m_scanRate);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

void Transfer(Bridge& b, ScvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.incrE, m.m_incrE);
    b.Whole(s.sweepSegments, m.m_sweepSegments);
    b.Value(s.sampleWidth, m.m_sampleWidth);
    b.Value(s.pulsePeriod, m.m_pulsePeriod);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

void Transfer(Bridge& b, AcVoltammetryMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.incrE, m.m_incrE);
    b.Value(s.amplitude, m.m_amplitude);
    b.Value(s.frequency, m.m_frequency);
    b.Value(s.pulsePeriod, m.m_pulsePeriod);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
    b.Value(s.autoSens, m.m_autoSens);
}

void Transfer(Bridge& b, SsfMembers& m)
{
    CParamZoA& s = b.Set();
    b.Values(s.stepInitE, m.m_stepInitE);
    b.Values(s.stepFinalE, m.m_stepFinalE);
    b.Values(s.stepRate, m.m_stepRate);
    b.Values(s.levelE, m.m_levelE);
    b.Values(s.levelT, m.m_levelT);
    b.Value(s.initE, m.m_initE);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.runTime, m.m_runTime);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

// Polarity goes through the dialog here, but the normaliser may overrule it: with lowE equal to
// initE and highE different it becomes 1, in the mirrored case 0.
void Transfer(Bridge& b, CaZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.highE, m.m_highE);
    b.Value(s.lowE, m.m_lowE);
    b.Whole(s.initPolarity, m.m_initPolarity);
    b.Whole(s.sweepSegments, m.m_sweepSegments);
    b.Value(s.pulseWidth, m.m_pulseWidth);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

// No high or low limit and no polarity are exchanged. The normaliser's default case derives them
// from the two potentials: initE 0 and finalE 0.5 give highE 0.5, lowE 0 and polarity 1.
void Transfer(Bridge& b, CcZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Whole(s.sweepSegments, m.m_sweepSegments);
    b.Value(s.pulseWidth, m.m_pulseWidth);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

// Despite its name, stepFinalE carries times in this technique: the normaliser's point budget adds
// its six values to the six of levelT as step durations. The segment count is edited directly in
// segments, so no copy from sweepSegments is needed after OK.
void Transfer(Bridge& b, StepZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Values(s.levelE, m.m_levelE);
    b.Values(s.levelT, m.m_levelT);
    b.Values(s.stepInitE, m.m_stepInitE);
    b.Values(s.stepFinalE, m.m_stepFinalE);
    b.Value(s.initE, m.m_initE);
    b.Whole(s.segments, m.m_segments);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

// The widths and the period are copied as typed and reconciled only by the normaliser. For its DPV
// and NPV rules, a width of 0.25 with a period of 0.2 is cut to 0.1, half the period.
void Transfer(Bridge& b, DpvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.incrE, m.m_incrE);
    b.Value(s.amplitude, m.m_amplitude);
    b.Value(s.pulseWidth, m.m_pulseWidth);
    b.Value(s.sampleWidth, m.m_sampleWidth);
    b.Value(s.pulsePeriod, m.m_pulsePeriod);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

void Transfer(Bridge& b, NpvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.incrE, m.m_incrE);
    b.Value(s.pulseWidth, m.m_pulseWidth);
    b.Value(s.sampleWidth, m.m_sampleWidth);
    b.Value(s.pulsePeriod, m.m_pulsePeriod);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

void Transfer(Bridge& b, DnpvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.incrE, m.m_incrE);
    b.Value(s.amplitude, m.m_amplitude);
    b.Value(s.pulseWidth, m.m_pulseWidth);
    b.Value(s.pulseWidth2, m.m_pulseWidth2);
    b.Value(s.sampleWidth, m.m_sampleWidth);
    b.Value(s.pulsePeriod, m.m_pulsePeriod);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

void Transfer(Bridge& b, SwvZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.finalE, m.m_finalE);
    b.Value(s.incrE, m.m_incrE);
    b.Value(s.amplitude, m.m_amplitude);
    b.Value(s.frequency, m.m_frequency);
    b.Value(s.quietTime, m.m_quietTime);
    b.Value(s.sensIndex, m.m_sensIndex);
}

// The interval read back is not final: for TechId::IT the normaliser caps it at a tenth of the run
// time, so a run of 400 allows at most 40.
void Transfer(Bridge& b, ItZoAMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.initE, m.m_initE);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.runTime, m.m_runTime);
    b.Value(s.quietTime, m.m_quietTime);
    b.Scales(s.scalesDuringRun, m.m_scalesDuringRun);
    b.Value(s.sensIndex, m.m_sensIndex);
}

void Transfer(Bridge& b, ItYuAMembers& m)
{
    Transfer(b, static_cast<ItZoAMembers&>(m));
    CParamZoA& s = b.Set();
    b.Value(s.e2On, m.m_e2On);
    b.Value(s.i2On, m.m_i2On);
    b.Value(s.levelE[1], m.m_e2Potential);
    b.Value(s.sens2Index, m.m_sens2Index);
}

void Transfer(Bridge& b, PulseAmperometryMembers& m)
{
    CParamZoA& s = b.Set();
    b.Values(s.levelE, m.m_levelE);
    b.Values(s.levelT, m.m_levelT);
    b.Value(s.initE, m.m_initE);
    b.Value(s.runTime, m.m_runTime);
    b.Value(s.quietTime, m.m_quietTime);
    b.Scales(s.scalesDuringRun, m.m_scalesDuringRun);
    b.Value(s.sensIndex, m.m_sensIndex);
}

// For TechId::TPA a nonzero incrE makes the normaliser set the polarity by comparing finalE with
// levelE[2], which the base record has already moved.
void Transfer(Bridge& b, TpaZoAMembers& m)
{
    Transfer(b, static_cast<PulseAmperometryMembers&>(m));
    b.Value(b.Set().incrE, m.m_incrE);
    b.Value(b.Set().finalE, m.m_finalE);
}

// No sensitivity index is exchanged, so the mapping after OK works from the indexes the set
// already held.
void Transfer(Bridge& b, OcptZoMembers& m)
{
    CParamZoA& s = b.Set();
    b.Value(s.runTime, m.m_runTime);
    b.Value(s.sampleInterval, m.m_sampleInterval);
    b.Value(s.highE, m.m_highE);
    b.Value(s.lowE, m.m_lowE);
}

// Two-channel records: the one-channel part, then the electrode-2 block.
template <class OneChannel>
void TransferWithElectrode2(Bridge& b, OneChannel& oneChannel, Electrode2CheckMembers& electrode2)
{
    // OneChannel must be the base record, so that this call resolves to the one-channel overload.
    Transfer(b, oneChannel);
    Transfer(b, electrode2);
}

// The same object is passed twice and binds to its two base records. The explicit template
// argument matters: left to deduction, OneChannel would be the two-channel type and the call
// inside would come straight back here.
void Transfer(Bridge& b, LsvYuAMembers& m) { TransferWithElectrode2<LsvZoAMembers>(b, m, m); }
void Transfer(Bridge& b, ScvYuAMembers& m) { TransferWithElectrode2<ScvZoAMembers>(b, m, m); }
void Transfer(Bridge& b, CaYuAMembers& m) { TransferWithElectrode2<CaZoAMembers>(b, m, m); }
void Transfer(Bridge& b, DpvYuAMembers& m) { TransferWithElectrode2<DpvZoAMembers>(b, m, m); }
void Transfer(Bridge& b, NpvYuAMembers& m) { TransferWithElectrode2<NpvZoAMembers>(b, m, m); }
void Transfer(Bridge& b, DnpvWoAMembers& m) { TransferWithElectrode2<DnpvZoAMembers>(b, m, m); }
void Transfer(Bridge& b, SwvYuAMembers& m) { TransferWithElectrode2<SwvZoAMembers>(b, m, m); }

// What the router does after OK besides copying the members back.
enum AfterOk : unsigned {
    kNothingMore = 0,
    // For dialogs that edit sweepSegments only; without the copy, segments would keep its value
    // from before the edit.
    kSegmentsFollowSweepSegments = 1u << 0,
    kIntervalUsedFollowsInterval = 1u << 1,
};

// Builds the dialog on the stack, fills it, runs it and takes the members back unless cancelled.
template <class Dialog>
int RunDialog(CParamZoA& set, unsigned afterOk)
{
    Dialog dialog;
    Bridge in(set, Bridge::Way::In);
    // The dialog binds to the Transfer overload of its member record, so a new dialog class needs
    // a matching record overload before it can be routed.
    Transfer(in, dialog);
    // Only the cancel result counts as a refusal. Returning before the Out bridge exists is what
    // leaves the set untouched.
    if (dialog.DoModal() == plat::kIdCancel) {
        return 0;
    }
    Bridge out(set, Bridge::Way::Out);
    Transfer(out, dialog);
    if ((afterOk & kSegmentsFollowSweepSegments) != 0) {
        set.segments = set.sweepSegments;
    }
    if ((afterOk & kIntervalUsedFollowsInterval) != 0) {
        set.sampleIntervalUsed = set.sampleInterval;
    }
    return 1;
}

// The first value of the set that the dialog would refuse at OK, in its exchange order, worded
// as the dialog words it; empty when it takes them all.
template <class Dialog>
std::string FirstRefusal(CParamZoA& set)
{
    Dialog dialog;
    Bridge in(set, Bridge::Way::In);
    Transfer(in, dialog);
    // The dialog is filled but never shown. Checking follows the order of the descriptor's fields,
    // so that order decides which prompt is returned when several values are out of range.
    for (const auto& field : dialog.Descriptor().fields) {
        std::string prompt = field.OutOfRangePrompt(dialog);
        if (!prompt.empty()) {
            return prompt;
        }
    }
    return {};
}

// Erases the dialog type: dialogs of different classes fit into one table through two plain
// function pointers.
struct DialogOps {
    int (*run)(CParamZoA&, unsigned);
    std::string (*firstRefusal)(CParamZoA&);
};

// One constant per dialog class, with static storage, so the route table can hold its address.
template <class Dialog>
constexpr DialogOps kOps{&RunDialog<Dialog>, &FirstRefusal<Dialog>};

struct Route {
    std::int32_t technique;
    const DialogOps* oneChannel;
    const DialogOps* twoChannels;  // the one-channel dialog serves both where null
    unsigned afterOk;

    const DialogOps& For(const CParamZoA& set) const
    {
        // Technique 5, for example, has no two-channel entry and gets CCcZoA even when
        // twoChannelInstrument is set. Each row's oneChannel must therefore be non-null, since it
        // is dereferenced without a check.
        return set.twoChannelInstrument != 0 && twoChannels != nullptr ? *twoChannels : *oneChannel;
    }
};

constexpr unsigned kSegments = kSegmentsFollowSweepSegments;

// Rows are found by their technique number, not by position, so gaps are allowed and row order
// carries no meaning as long as no number repeats.
const Route kRoutes[] = {
    {0, &kOps<CCvZoA>, &kOps<CCvYuA>, kSegments},
    {1, &kOps<CLsvZoA>, &kOps<CLsvYuA>, kNothingMore},
    {2, &kOps<CScvZoA>, &kOps<CScvYuA>, kSegments},
    {4, &kOps<CCaZoA>, &kOps<CCaYuA>, kSegments},
    {5, &kOps<CCcZoA>, nullptr, kSegments},
    {6, &kOps<CDpvZoA>, &kOps<CDpvYuA>, kNothingMore},
    {7, &kOps<CNpvZoA>, &kOps<CNpvYuA>, kNothingMore},
    {8, &kOps<CSwvZoA>, &kOps<CSwvYuA>, kNothingMore},
    {9, &kOps<CAcvZoA>, nullptr, kNothingMore},
    {10, &kOps<CShacvZoA>, nullptr, kNothingMore},
    {11, &kOps<CItZoA>, &kOps<CItYuA>, kIntervalUsedFollowsInterval},
    {18, &kOps<CDpaZoA>, nullptr, kNothingMore},
    {19, &kOps<CTpaZoA>, nullptr, kNothingMore},
    {20, &kOps<CDdpaZoA>, nullptr, kNothingMore},
    {22, &kOps<CDnpvZoA>, &kOps<CDnpvWoA>, kNothingMore},
    {26, &kOps<COcptZo>, nullptr, kNothingMore},
    {27, &kOps<CSsf>, nullptr, kNothingMore},
    {29, &kOps<CStepZoA>, nullptr, kNothingMore},
};

// The result points into the static table and stays valid; null means the technique has no dialog,
// which both callers must handle.
const Route* RouteOf(std::int32_t technique)
{
    for (const Route& route : kRoutes) {
        if (route.technique == technique) {
            return &route;
        }
    }
    return nullptr;
}

}  // namespace

// A technique without a route, such as 3, skips the dialog but still goes through the mapping and
// normalising below and returns 1.
int CParamZoA::EditParameters()
{
    if (const Route* route = RouteOf(technique)) {
        if (route->For(*this).run(*this, route->afterOk) == 0) {
            return 0;
        }
    }
    // The dialogs exchange sensitivity indexes, not values, so the values are stale until these
    // two calls; index 4 gives 1e-6, for instance.
    IndexToSensitivity1();
    IndexToSensitivity2();
    // Runs last because it works on the edited values; it can change them again and may show a
    // warning of its own.
    NormalizeParameters();
    return 1;
}

std::string CParamZoA::FirstRefusal()
{
    const Route* route = RouteOf(technique);
    // Uses the same route choice as EditParameters, so the prompt comes from the dialog the user
    // would actually get.
    return route != nullptr ? route->For(*this).firstRefusal(*this) : std::string();
}
