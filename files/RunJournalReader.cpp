// The run journal reader: header table, technique-to-layout table and the plane engine.
#include "files/RunJournalReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "files/JournalHeaderRun.h"
#include "files/JournalPlanes.h"
#include "platform/Saturate.h"

namespace {

using P = ExperimentParams;

// Bytes 4 to 27 hold the run date and time; the technique at 28 is the caller's.
constexpr HeaderRun kRunDate[] = {
    Int(4, [](P& p) { return &p.runYear; }),    Int(8, [](P& p) { return &p.runMonth; }),
    Int(12, [](P& p) { return &p.runDay; }),    Int(16, [](P& p) { return &p.runHour; }),
    Int(20, [](P& p) { return &p.runMinute; }), Int(24, [](P& p) { return &p.runSecond; }),
};

// Bytes 32 to 675. levelE[1] stands before levelE[0]: the writer keeps the same order.
constexpr HeaderRun kHeader[] = {
    Int(32, [](P& p) { return &p.polarographicMode; }),
    Int(36, [](P& p) { return &p.depositionEOn; }),
    Int(40, [](P& p) { return &p.precondOn; }),
    Int(44, [](P& p) { return &p.autoSens; }),
    Int(48, [](P& p) { return &p.reservedInt0; }),
    Int(52, [](P& p) { return &p.e2On; }),
    Int(56, [](P& p) { return &p.i2On; }),
    Int(60, [](P& p) { return &p.resultsValid; }),
    Int(64, [](P& p) { return &p.e2Scan; }),
    Int(68, [](P& p) { return &p.e2OffsetScan; }),
    Int(72, [](P& p) { return &p.setupWordA; }),
    Int(76, [](P& p) { return &p.setupWordB; }),
    Int(80, [](P& p) { return &p.auxInputOn; }),
    Int(84, [](P& p) { return &p.completeCycles; }),
    Int(88, [](P& p) { return &p.finalEOn; }),
    Int(92, [](P& p) { return &p.precondOn2; }),
    Int(96, [](P& p) { return &p.qcmOn; }),
    Int(100, [](P& p) { return &p.initEMode; }),
    Int(104, [](P& p) { return &p.quietEOn; }),
    Reserved(108, 10),
    Int(148, [](P& p) { return &p.sensIndex; }),
    Int(152, [](P& p) { return &p.filterAuto; }),
    Int(156, [](P& p) { return p.filterSetting.data(); }, 4),
    Int(172, [](P& p) { return &p.pointCount; }),
    Int(176, [](P& p) { return &p.sens2Index; }),
    Int(180, [](P& p) { return &p.currentSwitchMode; }),
    Int(184, [](P& p) { return &p.segmentCount; }),
    Int(188, [](P& p) { return &p.plotData2; }),
    Int(192, [](P& p) { return &p.secmLongMove; }),
    Int(196, [](P& p) { return &p.secmMode; }),
    Int(200, [](P& p) { return &p.setupWordC; }),
    Int(204, [](P& p) { return &p.secmScanDir; }),
    Int(208, [](P& p) { return &p.endCurrentMode; }),
    Int(212, [](P& p) { return p.impPeriods.data() + 6; }, 4),
    Int(228, [](P& p) { return p.listingWordsA.data(); }, 4),
    Reserved(244, 6),
    Float(268, [](P& p) { return &p.initE; }),
    Float(272, [](P& p) { return &p.e2Value; }),
    Float(276, [](P& p) { return &p.differentialE; }),
    Float(280, [](P& p) { return &p.finalE; }),
    Float(284, [](P& p) { return &p.highE; }),
    Float(288, [](P& p) { return &p.lowE; }),
    Float(292, [](P& p) { return &p.scanRate; }),
    Float(296, [](P& p) { return &p.incrE; }),
    Float(300, [](P& p) { return &p.initPolarity; }),
    Float(304, [](P& p) { return &p.segments; }),
    Float(308, [](P& p) { return &p.sampleIntervalUsed; }),
    Float(312, [](P& p) { return &p.sampleInterval; }),
    Float(316, [](P& p) { return &p.sensitivity; }),
    Float(320, [](P& p) { return &p.quietTime; }),
    Float(324, [](P& p) { return &p.pulseWidth; }),
    Float(328, [](P& p) { return &p.sampleWidth; }),
    Float(332, [](P& p) { return &p.runTime; }),
    Float(336, [](P& p) { return &p.pulsePeriod; }),
    Float(340, [](P& p) { return &p.amplitude; }),
    Float(344, [](P& p) { return &p.frequency; }),
    Float(348, [](P& p) { return &p.phase; }),
    Float(352, [](P& p) { return &p.depositionE; }),
    Float(356, [](P& p) { return &p.depositionTime; }),
    Float(360, [](P& p) { return &p.lowFreq; }),
    Float(364, [](P& p) { return &p.highFreq; }),
    Float(368, [](P& p) { return &p.impParamA; }),
    Float(372, [](P& p) { return &p.measTime; }),
    Float(376, [](P& p) { return p.cycleCounts.data(); }, 5),
    Float(396, [](P& p) { return &p.runStatusFloatA; }),
    Float(400, [](P& p) { return &p.rdeRate; }),
    Float(404, [](P& p) { return &p.current1; }),
    Float(408, [](P& p) { return &p.endCurrentRatio; }),
    Float(412, [](P& p) { return p.precondE.data(); }, 3),
    Float(424, [](P& p) { return p.precondT.data(); }, 3),
    Float(436, [](P& p) { return &p.preelectrolysisE; }),
    Float(440, [](P& p) { return &p.holdTime; }),
    Float(444, [](P& p) { return &p.runResultFloat; }),
    Float(448, [](P& p) { return &p.sweepSegments; }),
    Float(452, [](P& p) { return &p.current2; }),
    Float(456, [](P& p) { return p.levelE.data() + 1; }),
    Float(460, [](P& p) { return &p.sensitivity2; }),
    Float(464, [](P& p) { return p.levelT.data(); }, 2),
    Float(472, [](P& p) { return &p.quietE; }),
    Float(476, [](P& p) { return p.levelE.data(); }),
    Float(480, [](P& p) { return p.levelE.data() + 2; }, 4),
    Float(496, [](P& p) { return p.levelT.data() + 2; }, 4),
    Float(512, [](P& p) { return &p.pulseWidth2; }),
    Float(516, [](P& p) { return &p.probeE; }),
    Float(520, [](P& p) { return &p.substrateE; }),
    Float(524, [](P& p) { return &p.incrDist; }),
    Float(528, [](P& p) { return &p.incrTime; }),
    Float(532, [](P& p) { return &p.xDistance; }),
    Float(536, [](P& p) { return &p.yDistance; }),
    Float(540, [](P& p) { return &p.maxIncr; }),
    Float(544, [](P& p) { return &p.secmParam; }),
    Float(548, [](P& p) { return &p.endCurrentLevel; }),
    Float(552, [](P& p) { return &p.currentLimit; }),
    Float(556, [](P& p) { return p.stepInitE.data(); }, 6),
    Float(580, [](P& p) { return p.stepFinalE.data(); }, 6),
    Float(604, [](P& p) { return p.stepRate.data(); }, 6),
    Float(628, [](P& p) { return &p.centerE; }),
    Float(632, [](P& p) { return &p.scaleFactorB; }),
    Float(636, [](P& p) { return &p.reservedFloat6; }),
    Float(640, [](P& p) { return &p.reservedFloat7; }),
    Float(644, [](P& p) { return &p.highEHoldTime; }),
    Float(648, [](P& p) { return &p.lowEHoldTime; }),
    Reserved(652, 6),
};

static_assert(HeaderRunsAreContiguous(kHeader, 32, CRunJournalReader::kHeaderBytes), "the header table covers bytes 32 to 675 without a gap");

bool IsOneOf(std::int32_t technique, std::initializer_list<std::int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), technique) != ids.end();
}

// Grid side: |distance| / increment + 0.001, cut towards zero; 0 for a side that makes no sense.
std::size_t GridSide(float distance, float increment)
{
    const float side = std::fabs(distance) / increment + 0.001f;
    const int cut = plat::SaturateToInt(side);
    return cut > 0 ? static_cast<std::size_t>(cut) : 0;
}

}  // namespace

CRunJournalReader::CRunJournalReader(WordReader read, std::int32_t capacity)
    : m_read(std::move(read)), m_capacity(capacity > 0 ? static_cast<std::size_t>(capacity) : 0)
{
}

void CRunJournalReader::ReadHeader(ExperimentParams& params)
{
    ReadHeaderRuns(kHeader, m_read, params);
}

bool CRunJournalReader::ReadRunDate(ExperimentParams& params)
{
    for (const HeaderRun& run : kRunDate) {
        std::int32_t word = 0;
        if (m_read(word) < 4) return false;
        *run.ints(params) = word;
    }
    return true;
}

void CRunJournalReader::CopyRunDate(const ExperimentParams& from, ExperimentParams& to)
{
    CopyHeaderRuns(kRunDate, from, to);
}

void CRunJournalReader::CopyHeaderFields(const ExperimentParams& from, ExperimentParams& to)
{
    CopyRunDate(from, to);
    CopyHeaderRuns(kHeader, from, to);
}

bool CRunJournalReader::ReadFloat(float& value)
{
    std::int32_t word = 0;
    if (m_read(word) < 4) return false;
    value = std::bit_cast<float>(word);
    return true;
}

JournalData CRunJournalReader::ReadData(const ExperimentParams& params)
{
    // The header's point-count word is no start count: every count starts from the points read.
    JournalData data;
    data.dualChannelData = params.dualChannelData;
    data.x.assign(m_capacity, 0.0f);
    data.y.assign(m_capacity, 0.0f);
    if (params.technique == 23 || params.technique == 34) {
        ReadSecmGrid(params, data);
        return data;
    }
    if (params.technique == 27) {
        ReadSegmentTable(data);
    }
    ReadPlanes(ChooseLayout(params, data), data);
    return data;
}

CRunJournalReader::PlaneLayout CRunJournalReader::ChooseLayout(const ExperimentParams& p, JournalData& data)
{
    const std::int32_t t = p.technique;
    const bool e2OnOrScan = p.e2On != 0 || p.e2Scan != 0;
    const bool e2Any = e2OnOrScan || p.e2OffsetScan != 0;
    const bool auxOrQcm = p.auxInputOn != 0 || p.qcmOn != 0;
    std::int32_t& dual = data.dualChannelData;
    using enum CJournalPlanes::Reduction;
    if (IsOneOf(t, {0, 1, 2, 4})) {
        if (t != 4) data.segmentTo = plat::SaturateToInt(p.segments);
        if (e2Any) dual = 1;
        return {auxOrQcm || dual != 0 ? 2 : 1, Thin};
    }
    if (IsOneOf(t, {6, 7, 18, 22})) {
        if (e2OnOrScan) dual = 1;
        return {dual != 0 ? 2 : 1, Thin};
    }
    if (IsOneOf(t, {8, 9, 10})) {
        if (e2OnOrScan) dual = 1;
        return {dual != 0 ? 6 : 3, Capacity};
    }
    if (t == 11) {
        if (p.i2On != 0) dual = 1;
        return {auxOrQcm || dual != 0 ? 2 : 1, Average};
    }
    if (IsOneOf(t, {12, 42})) return {2, Average};
    if (IsOneOf(t, {14, 17, 28})) return {2, Thin};
    if (IsOneOf(t, {15, 16, 19, 21, 26, 32, 33})) return {auxOrQcm ? 2 : 1, Average};
    if (t == 20) return {4, Average};
    if (IsOneOf(t, {24, 25})) {
        if (p.i2On != 0) dual = 1;
        return {dual != 0 ? 2 : 1, Average};
    }
    if (t == 27) {
        data.plotKind = 14;
        return {1, Thin};
    }
    if (t == 30) return {1, Average};
    if (t == 37) return {p.ecnMode == 2 ? 2 : 1, Average};
    return {1, Thin};
}

void CRunJournalReader::ReadSegmentTable(JournalData& data)
{
    std::array<std::int32_t, kSegmentTableWords> flags{};
    std::int32_t sum = 0;
    for (std::size_t k = 0; k < kSegmentTableWords; ++k) {
        std::int32_t increment = 0;
        m_read(increment);
        // Wrapping addition: a damaged table must not be undefined behaviour.
        sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(increment));
        flags[k] = sum;
    }
    data.segmentFlags = flags;
}

bool CRunJournalReader::ReadPoint(float& x, std::span<float> values)
{
    if (!ReadFloat(x)) return false;
    for (float& value : values) {
        if (!ReadFloat(value)) return false;
    }
    return true;
}

void CRunJournalReader::ReadPlanes(const PlaneLayout& layout, JournalData& data)
{
    const auto planes = static_cast<std::size_t>(layout.planes);
    const std::size_t capacity = m_capacity / planes;
    std::vector<std::span<float>> spans;
    for (std::size_t q = 0; q < planes; ++q) spans.push_back(std::span(data.y).subspan(q * capacity, capacity));
    CJournalPlanes store(layout.reduction, capacity, data.x, std::move(spans));
    std::vector<float> values(planes);
    float x = 0.0f;
    while (ReadPoint(x, values) && store.Offer(x, values)) {
    }
    data.pointCount = static_cast<std::int32_t>(store.Count());
    CJournalPlanes::CloseUp(data.x, planes, 0, store.Count());
    CJournalPlanes::CloseUp(data.y, planes, capacity, store.Count());
}

// Techniques 23 and 34: one value per grid point, rows of 512 within the capacity of the arrays.
void CRunJournalReader::ReadSecmGrid(const ExperimentParams& params, JournalData& data)
{
    const std::size_t nx = GridSide(params.xDistance, params.incrDist);
    const std::size_t ny = GridSide(params.yDistance, params.incrDist);
    std::int32_t* rowCounter = nullptr;
    std::size_t rows = 0;
    std::size_t columns = 0;
    if (params.secmLongMove == 0) {
        rowCounter = &data.dataSetsB.emplace(0);
        rows = ny;
        columns = nx;
    } else if (params.secmLongMove == 1) {
        rowCounter = &data.dataSetsA.emplace(0);
        rows = nx;
        columns = ny;
    } else {
        return;
    }
    const std::size_t rowCapacity = m_capacity / kSecmRowLength;
    rows = std::min(rows, rowCapacity);
    data.secmImage.assign(rows * kSecmRowLength, 0.0f);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            float value = 0.0f;
            if (!ReadFloat(value)) return;
            // Values beyond the 512 columns of a row are read past and dropped.
            if (c < kSecmRowLength) {
                data.secmImage[r * kSecmRowLength + c] = value;
                ++data.pointCount;
            }
        }
        ++*rowCounter;
    }
}

void JournalData::ApplyTo(ExperimentParams& params) const
{
    params.pointCount = pointCount;
    params.dualChannelData = dualChannelData;
    if (segmentTo) params.segmentTo = *segmentTo;
    if (plotKind) params.plotKind = *plotKind;
    if (segmentFlags) params.segmentFlags = *segmentFlags;
    if (dataSetsA) params.dataSetsA = *dataSetsA;
    if (dataSetsB) params.dataSetsB = *dataSetsB;
}
