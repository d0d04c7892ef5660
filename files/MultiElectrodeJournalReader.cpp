// The multi-electrode run journal: header table, slot switches, technique-to-layout table and the
// simultaneous and sequential data sections.
#include "files/MultiElectrodeJournalReader.h"

#include <algorithm>
#include <utility>

#include "files/JournalHeaderRun.h"
#include "platform/Saturate.h"

namespace {

using P = ExperimentParams;
using enum CJournalPlanes::Reduction;

// Bytes 32 to 739. e2Scan, sens2Index and sensitivity2 stand twice: the later word counts.
constexpr HeaderRun kHeader[] = {
    Int(32, [](P& p) { return &p.polarographicMode; }),
    Int(36, [](P& p) { return &p.depositionEOn; }),
    Int(40, [](P& p) { return &p.precondOn; }),
    Int(44, [](P& p) { return &p.autoSens; }),
    Int(48, [](P& p) { return &p.e2On; }),
    Int(52, [](P& p) { return &p.i2On; }),
    Int(56, [](P& p) { return &p.resultsValid; }),
    Int(60, [](P& p) { return &p.e2Scan; }),
    Int(64, [](P& p) { return &p.setupWordA; }),
    Int(68, [](P& p) { return &p.setupWordB; }),
    Int(72, [](P& p) { return &p.auxInputOn; }),
    Int(76, [](P& p) { return &p.completeCycles; }),
    Int(80, [](P& p) { return &p.finalEOn; }),
    Int(84, [](P& p) { return &p.quietEOn; }),
    Int(88, [](P& p) { return &p.individualCells; }),
    Int(92, [](P& p) { return p.electrodeOn.data(); }, 8),
    Int(124, [](P& p) { return &p.e2Scan; }),
    Int(128, [](P& p) { return p.electrodeScan.data(); }, 6),
    Reserved(152, 10),
    Int(192, [](P& p) { return &p.sensIndex; }),
    Int(196, [](P& p) { return &p.sens2Index; }),
    Int(200, [](P& p) { return &p.reservedInt1; }),
    Int(204, [](P& p) { return &p.reservedInt2; }),
    Int(208, [](P& p) { return p.electrodeGain.data(); }, 4),
    Int(224, [](P& p) { return &p.filterAuto; }),
    Int(228, [](P& p) { return p.filterSetting.data(); }, 4),
    Int(244, [](P& p) { return &p.pointCount; }),
    Int(248, [](P& p) { return &p.sens2Index; }),
    Int(252, [](P& p) { return &p.currentSwitchMode; }),
    Int(256, [](P& p) { return &p.segmentCount; }),
    Int(260, [](P& p) { return &p.electrodeSequence; }),
    Reserved(264, 10),
    Float(304, [](P& p) { return &p.initE; }),
    Float(308, [](P& p) { return &p.finalE; }),
    Float(312, [](P& p) { return &p.highE; }),
    Float(316, [](P& p) { return &p.lowE; }),
    Float(320, [](P& p) { return &p.scanRate; }),
    Float(324, [](P& p) { return &p.incrE; }),
    Float(328, [](P& p) { return &p.initPolarity; }),
    Float(332, [](P& p) { return &p.segments; }),
    Float(336, [](P& p) { return &p.sampleIntervalUsed; }),
    Float(340, [](P& p) { return &p.sampleInterval; }),
    Float(344, [](P& p) { return &p.sensitivity; }),
    Float(348, [](P& p) { return &p.sensitivity2; }),
    Float(352, [](P& p) { return p.reservedFloats1.data(); }, 6),
    Float(376, [](P& p) { return &p.quietTime; }),
    Float(380, [](P& p) { return &p.pulseWidth; }),
    Float(384, [](P& p) { return &p.sampleWidth; }),
    Float(388, [](P& p) { return &p.runTime; }),
    Float(392, [](P& p) { return &p.pulsePeriod; }),
    Float(396, [](P& p) { return &p.amplitude; }),
    Float(400, [](P& p) { return &p.frequency; }),
    Float(404, [](P& p) { return &p.phase; }),
    Float(408, [](P& p) { return &p.depositionE; }),
    Float(412, [](P& p) { return &p.depositionTime; }),
    Float(416, [](P& p) { return &p.lowFreq; }),
    Float(420, [](P& p) { return &p.highFreq; }),
    Float(424, [](P& p) { return &p.impParamA; }),
    Float(428, [](P& p) { return &p.measTime; }),
    Float(432, [](P& p) { return p.cycleCounts.data(); }, 5),
    Float(452, [](P& p) { return &p.runStatusFloatA; }),
    Float(456, [](P& p) { return &p.rdeRate; }),
    Float(460, [](P& p) { return &p.current1; }),
    Float(464, [](P& p) { return &p.endCurrentRatio; }),
    Float(468, [](P& p) { return p.precondE.data(); }, 3),
    Float(480, [](P& p) { return p.precondT.data(); }, 3),
    Float(492, [](P& p) { return &p.preelectrolysisE; }),
    Float(496, [](P& p) { return &p.holdTime; }),
    Float(500, [](P& p) { return &p.runResultFloat; }),
    Float(504, [](P& p) { return &p.sweepSegments; }),
    Float(508, [](P& p) { return &p.current2; }),
    Float(512, [](P& p) { return p.levelE.data() + 1; }),
    Float(516, [](P& p) { return &p.sensitivity2; }),
    Float(520, [](P& p) { return p.levelT.data(); }, 2),
    Float(528, [](P& p) { return &p.quietE; }),
    Float(532, [](P& p) { return p.levelE.data(); }),
    Float(536, [](P& p) { return p.levelE.data() + 2; }, 18),
    Float(608, [](P& p) { return p.levelT.data() + 2; }, 4),
    Float(624, [](P& p) { return &p.pulseWidth2; }),
    Float(628, [](P& p) { return p.stepInitE.data(); }, 6),
    Float(652, [](P& p) { return p.stepFinalE.data(); }, 6),
    Float(676, [](P& p) { return p.stepRate.data(); }, 6),
    Reserved(700, 10),
};
// Each run has to start where the one before ends: the eight words at 92 take 32 bytes, so the
// next run stands at 124. A wrong offset or count stops the build instead of shifting the fields
// after it.
static_assert(HeaderRunsAreContiguous(kHeader, 32, CMultiElectrodeJournalReader::kHeaderBytes),
              "the header table covers bytes 32 to 739 without a gap");

using SlotLayout = CMultiElectrodeJournalReader::SlotLayout;
constexpr SlotLayout kPlain{1, Capacity};
constexpr SlotLayout kThreeValues{3, Capacity};
constexpr SlotLayout kAveraged{1, Average};
constexpr SlotLayout kTwoAveraged{2, Average};

// Every technique not listed stores one value per slot without thinning.
constexpr struct {
    std::int32_t technique;
    SlotLayout layout;
} kLayouts[] = {
    {8, kThreeValues},  {9, kThreeValues}, {10, kThreeValues}, {11, kAveraged}, {15, kAveraged},
    {16, kAveraged},    {18, kTwoAveraged}, {19, kAveraged},   {21, kAveraged}, {26, kAveraged},
    {32, kAveraged},    {33, kAveraged},   {43, kAveraged},
};

// The technique whose journal has a segment table ahead of its points; ReadData must consume it
// first.
constexpr std::int32_t kSegmentedStep = 27;
constexpr std::int32_t kSegmentedPlot = 14;

}  // namespace

// m_read is declared before m_run, so it copies the reader before the initialiser of m_run moves
// it away. Header words come through m_read and points through m_run, both from the same journal.
// A negative capacity becomes 0, which leaves the arrays empty.
CMultiElectrodeJournalReader::CMultiElectrodeJournalReader(CRunJournalReader::WordReader read, std::int32_t capacity)
    : m_read(read), m_run(std::move(read), capacity), m_capacity(capacity > 0 ? static_cast<std::size_t>(capacity) : 0)
{
}

// Walks the table that CopyHeaderFields also uses, so a field added to the table is both read and
// copied. The caller has already dealt with the first 32 bytes.
void CMultiElectrodeJournalReader::ReadHeader(ExperimentParams& params)
{
    ReadHeaderRuns(kHeader, m_read, params);
}

// The table starts at byte 32, so what lies before it is left to the run journal's CopyRunDate.
void CMultiElectrodeJournalReader::CopyHeaderFields(const ExperimentParams& from, ExperimentParams& to)
{
    CRunJournalReader::CopyRunDate(from, to);
    CopyHeaderRuns(kHeader, from, to);
}

// Slot 1 goes by its electrodeOn word alone. Slot 2 is also on with e2Scan, and slots 3 to 8 with
// one of the six electrodeScan words, so index 7 looks at electrodeScan[5]. Both section readers
// depend on this answer: a slot wrongly left out would shift the values read for the slots after
// it.
std::array<bool, CMultiElectrodeJournalReader::kSlots> CMultiElectrodeJournalReader::SlotsOn(const ExperimentParams& p)
{
    std::array<bool, kSlots> on{};
    on[0] = p.electrodeOn[0] != 0;
    on[1] = p.electrodeOn[1] != 0 || p.e2Scan != 0;
    for (std::size_t s = 2; s < kSlots; ++s) on[s] = p.electrodeOn[s] != 0 || p.electrodeScan[s - 2] != 0;
    return on;
}

// A linear search of the short table: 18 gives two averaged values per slot, 9 gives three values,
// and an unlisted number such as 0 gives kPlain.
CMultiElectrodeJournalReader::SlotLayout CMultiElectrodeJournalReader::LayoutOf(std::int32_t technique)
{
    for (const auto& entry : kLayouts) {
        if (entry.technique == technique) return entry.layout;
    }
    return kPlain;
}

// Sizes the arrays first, then reads the section that electrodeSequence names, then closes up the
// planes of techniques with more than one value. With another electrodeSequence no points are
// read, and the arrays come back filled with zeros.
JournalData CMultiElectrodeJournalReader::ReadData(const ExperimentParams& params)
{
    // As in the run journal, the point count starts from the points read, not the header's word.
    JournalData data;
    data.dualChannelData = params.dualChannelData;
    data.x.assign(m_capacity, 0.0f);
    data.y.assign(m_capacity, 0.0f);
    const std::int32_t technique = params.technique;
    // The header holds the segment count as a float; a plain cast of a value outside the int range
    // would be undefined.
    if (technique == 0 || technique == 1 || technique == 2) data.segmentTo = plat::SaturateToInt(params.segments);
    if (technique == kSegmentedStep) {
        m_run.ReadSegmentTable(data);
        data.plotKind = kSegmentedPlot;
    }
    const SlotLayout layout = LayoutOf(technique);
    const std::array<bool, kSlots> on = SlotsOn(params);
    // Slot 1 is data.y, sized above. The arrays get their full size before reading because the
    // readers hold spans into them, which a later resize would leave dangling.
    for (std::size_t s = 1; s < kSlots; ++s) {
        if (on[s]) SlotArray(data, s).assign(m_capacity, 0.0f);
    }
    if (params.electrodeSequence == kSimultaneous) ReadSimultaneous(layout, on, data);
    if (params.electrodeSequence == kSequential) ReadSequential(layout, on, data);
    // Runs after the section is read, since it needs the final point count. X has one plane and so
    // a plane distance of 0; a slot's planes stand m_capacity / values apart, 3000 for a capacity
    // of 9000 and three values.
    if (layout.values > 1) {
        const auto count = static_cast<std::size_t>(data.pointCount);
        CJournalPlanes::CloseUp(data.x, layout.values, 0, count);
        for (std::size_t s = 0; s < kSlots; ++s) {
            if (on[s]) CJournalPlanes::CloseUp(SlotArray(data, s), layout.values, m_capacity / layout.values, count);
        }
    }
    return data;
}

// The one place that maps a slot index to its array: 0 is data.y, 1 is electrodeY[0] and 7 is
// electrodeY[6].
std::vector<float>& CMultiElectrodeJournalReader::SlotArray(JournalData& data, std::size_t slot)
{
    return slot == 0 ? data.y : data.electrodeY[slot - 1];
}

// The planes of a slot: value v of each point at v × N / values of the slot's array.
std::vector<std::span<float>> CMultiElectrodeJournalReader::SlotPlanes(JournalData& data, std::size_t slot,
                                                                        std::size_t values) const
{
    // Integer division drops a remainder: a capacity of 10 with three values gives planes of 3
    // points at 0, 3 and 6, and element 9 stays unused. The readers give their store the same
    // quotient, so that its capacity matches the plane length.
    const std::size_t capacity = m_capacity / values;
    std::vector<std::span<float>> planes;
    const std::span<float> array(SlotArray(data, slot));
    for (std::size_t v = 0; v < values; ++v) planes.push_back(array.subspan(v * capacity, capacity));
    return planes;
}

// Each point: X, then the values of every slot that is on, in slot order.
void CMultiElectrodeJournalReader::ReadSimultaneous(const SlotLayout& layout, const std::array<bool, kSlots>& on,
                                                    JournalData& data)
{
    // Collected in the order in which the journal holds the values, since the two lists are
    // matched by position. With slots 1 and 3 on and three values each there are six planes, and a
    // point is seven floats.
    std::vector<std::span<float>> planes;
    for (std::size_t s = 0; s < kSlots; ++s) {
        if (!on[s]) continue;
        for (const std::span<float>& plane : SlotPlanes(data, s, layout.values)) planes.push_back(plane);
    }
    CJournalPlanes store(layout.reduction, m_capacity / layout.values, data.x, planes);
    std::vector<float> values(planes.size());
    float x = 0.0f;
    while (m_run.ReadPoint(x, values) && store.Offer(x, values)) {
    }
    data.pointCount = static_cast<std::int32_t>(store.Count());
}

// A block per slot that is on, each point X and the slot's values, ended by a point of zeros. Each
// block writes X afresh; the point count is the first block's.
void CMultiElectrodeJournalReader::ReadSequential(const SlotLayout& layout, const std::array<bool, kSlots>& on,
                                                  JournalData& data)
{
    bool first = true;
    for (std::size_t s = 0; s < kSlots; ++s) {
        if (!on[s]) continue;
        // A new store per block starts at its first point again, so X and the slot's planes fill
        // from the front.
        CJournalPlanes store(layout.reduction, m_capacity / layout.values, data.x, SlotPlanes(data, s, layout.values));
        const bool complete = ReadBlock(store, layout.values);
        // Taken before the short-read return below, so a first block that was cut off still counts
        // the points it got.
        if (first) data.pointCount = static_cast<std::int32_t>(store.Count());
        first = false;
        // A short read means the journal has ended, so the remaining slots keep their zeros.
        if (!complete) return;
    }
}

// Offers the points of one block up to its point of zeros; points beyond the capacity are read
// past, so that the next block starts where it should. False on a short read.
bool CMultiElectrodeJournalReader::ReadBlock(CJournalPlanes& store, std::size_t values)
{
    std::vector<float> point(values);
    float x = 0.0f;
    for (;;) {
        if (!m_run.ReadPoint(x, point)) return false;
        // The end mark needs X and every value to be zero: with two values, (0, 0, 0.5) is still
        // data, while (0, 0, 0) ends the block and is not stored.
        if (x == 0.0f && std::all_of(point.begin(), point.end(), [](float v) { return v == 0.0f; })) return true;
        store.Offer(x, point);
    }
}
