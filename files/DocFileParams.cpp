// The parameter blocks of the data file: block A, block B, the float block with the notes inside
// it, and the adjustments made around the transfer.
#include <algorithm>
#include <array>

#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "files/DocFileLayout.h"
#include "platform/BinaryExchange.h"

namespace {

using DocFileLayout::Adjust;
using DocFileLayout::FieldKind;

// Instrument models on which the second impedance mode word may select mode 2.
constexpr std::array<std::int32_t, 36> kImpedanceMode2Models = {
    600,  601,  602,  604,  605,  606,  608,  610,  611,  612,  614,  616,
    620,  622,  624,  626,  630,  632,  650,  660,  661,  662,  664,  665,
    680,  682,  700,  702,  704,  710,  720,  730,  740,  750,  760,  770,
};

bool AllowsImpedanceMode2(std::int32_t model)
{
    return std::find(kImpedanceMode2Models.begin(), kImpedanceMode2Models.end(), model) !=
           kImpedanceMode2Models.end();
}

// Snaps a sensitivity to its decade and gives the scale index; at or below the lowest decade both
// keep their values.
void SnapSensitivity(float& sensitivity, std::int32_t& index)
{
    // Each limit lies just above half of the decade at the same index, so a value of exactly 0.005
    // falls through to 0.001 and not up to 0.01.
    static constexpr std::array<float, 9> kThresholds = {0.005001f, 0.0005001f, 5.001e-5f, 5.001e-6f, 5.001e-7f,
                                                         5.001e-8f, 5.001e-9f,  5.001e-10f, 5.001e-11f};
    static constexpr std::array<float, 9> kDecades = {0.01f, 0.001f, 1e-4f, 1e-5f, 1e-6f,
                                                      1e-7f, 1e-8f,  1e-9f, 1e-10f};
    // The limits descend, so the first one exceeded decides. For 0.003 the first test fails and
    // 0.003 > 0.0005001 holds, giving 0.001 and index 1. Anything above the top limit becomes
    // 0.01, and a snapped value snaps to itself again.
    for (std::size_t i = 0; i < kThresholds.size(); ++i) {
        if (sensitivity > kThresholds[i]) {
            sensitivity = kDecades[i];
            index = static_cast<std::int32_t>(i);
            return;
        }
    }
}

}  // namespace

// One walk serves loading and storing, so both directions keep the same field order. A false
// return can leave m_fields partly filled, because values go straight into it.
bool CDocFile::TransferParameters(plat::BinaryExchange& io)
{
    for (const DocFileLayout::IntField& field : DocFileLayout::BlockA()) {
        AdjustBefore(static_cast<int>(field.adjust));
        // Only the transfer depends on the version. The adjustments on either side run even for a
        // field the file lacks, which is how such a field still gets its default.
        if (Fits(field.since)) {
            std::int32_t& target = field.access ? field.access(m_fields) : m_scratchInt;
            // A load leaves the dropped value in the scratch member, so it is cleared before a
            // reserved field is written as 0.
            if (!field.access && io.IsStoring()) m_scratchInt = 0;
            TransferInt(io, target, m_flagWidth);
        }
        AdjustAfter(static_cast<int>(field.adjust));
    }
    for (const DocFileLayout::IntField& field : DocFileLayout::BlockB()) {
        AdjustBefore(static_cast<int>(field.adjust));
        if (Fits(field.since)) {
            if (field.kind == FieldKind::NoteCount) {
                if (io.IsLoading()) m_noteCount = 0;
                TransferInt(io, m_noteCount, m_intWidth);
            } else {
                std::int32_t& target = field.access ? field.access(m_fields) : m_scratchInt;
                if (!field.access && io.IsStoring()) m_scratchInt = 0;
                TransferInt(io, target, m_intWidth);
            }
        }
        AdjustAfter(static_cast<int>(field.adjust));
    }
    // The counts must be checked here, after block B has delivered the note count and before
    // TransferNotes uses it as a loop bound.
    if (io.Failed() || !CountsFit()) return false;

    auto transferFloats = [&](std::span<const DocFileLayout::FloatField> table) {
        for (const DocFileLayout::FloatField& field : table) {
            AdjustBefore(static_cast<int>(field.adjust));
            if (Fits(field.since)) {
                float& target = field.access ? field.access(m_fields) : m_scratchFloat;
                if (!field.access && io.IsStoring()) m_scratchFloat = 0.0f;
                io.Exchange(target);
            }
            AdjustAfter(static_cast<int>(field.adjust));
        }
    };
    transferFloats(DocFileLayout::FloatsBeforeNotes());
    // The notes sit in the middle of the float block, so they must be transferred in full before
    // the second table starts.
    if (Fits(DocFileLayout::kNotesSince) && !TransferNotes(io)) return false;
    // Below this version the whole table is skipped, including the adjustments of its fields.
    if (Fits(DocFileLayout::kFloatsAfterNotesSince)) transferFloats(DocFileLayout::FloatsAfterNotes());
    if (io.Failed()) return false;

    // The fix-ups from here on run after all transfers, so that no stored value can overwrite
    // them.
    if (io.IsLoading() && m_fields.technique == TechId::CP && m_version < 25) m_fields.levelT[2] = 0.0f;
    // This also runs when storing, but by then the fields have been written, so it changes only
    // the record in memory.
    SnapSensitivities();
    // Older files of this technique are forced to a single segment, replacing whatever the
    // SweepSegments adjustment produced.
    if (io.IsLoading() && m_version < 15 && m_fields.technique == TechId::SCV) {
        m_fields.sweepSegments = 1.0f;
        m_fields.segments = 1.0f;
        m_fields.plotKind = 1;
        m_fields.segmentFrom = 1;
        m_fields.segmentTo = 1;
    }
    return true;
}

bool CDocFile::TransferNotes(plat::BinaryExchange& io)
{
    // Notes are stored one after another, each with its text last, not as separate arrays.
    // CountsFit has already limited the count to kMaxNotes.
    for (int i = 0; i < m_noteCount; ++i) {
        io.Exchange(m_noteRotation[i]);
        io.Exchange(m_notePlotKind[i]);
        io.Exchange(m_noteX[i]);
        io.Exchange(m_noteY[i]);
        if (!TransferAnsiString(io, m_noteText[i])) return false;
    }
    return !io.Failed();
}

// Corrections made here reach the file when storing: an electrode area of -2 is written as 1.
// AdjustAfter repeats them because a load may bring the bad value back in.
void CDocFile::AdjustBefore(int adjust)
{
    switch (static_cast<Adjust>(adjust)) {
    case Adjust::ElectrodeOn0:
        if (m_version < 20) m_fields.electrodeOn[0] = 1;
        break;
    case Adjust::ElectrodeArea:
        if (m_fields.electrodeArea <= 0.0f) m_fields.electrodeArea = 1.0f;
        break;
    default:
        break;
    }
}

void CDocFile::AdjustAfter(int adjust)
{
    ExperimentParams& f = m_fields;
    switch (static_cast<Adjust>(adjust)) {
    case Adjust::None:
        break;
    case Adjust::ClearOldCurrentDensity:
        if (m_version < 13) f.currentDensity = 0;
        break;
    case Adjust::ElectrodeOn0:
        if (m_version < 20) f.electrodeOn[0] = 1;
        break;
    case Adjust::ImpMeasureMode2:
        // The default is the inverse of impMeasureMode, 0 giving 1 and anything else 0, so that
        // field has to be transferred before this one.
        if (m_reading && m_version < 26) f.impMeasureMode2 = f.impMeasureMode == 0 ? 1 : 0;
        // Mode 2 drops to 1 when the current model is not in the list, in both directions.
        if (f.impMeasureMode2 == 2 && !AllowsImpedanceMode2(m_currentModel)) f.impMeasureMode2 = 1;
        break;
    case Adjust::SweepSegments:
        // The value is only ever raised: 4 segments lift a sweepSegments of 2 to 4, while 6 stays
        // 6.
        if (f.segments > f.sweepSegments) f.sweepSegments = f.segments;
        break;
    case Adjust::PeakWidth:
        if (f.peakWidth == 0.0f) f.peakWidth = 0.5f;
        break;
    case Adjust::PeakParamB:
        if (f.peakParamB == 0.0f) f.peakParamB = 100.0f;
        break;
    case Adjust::ElectrodeArea:
        if (f.electrodeArea <= 0.0f) f.electrodeArea = 1.0f;
        break;
    case Adjust::TotalPoints:
        // The technique must already be known here, since SISECM keeps a zero.
        if (f.totalPoints == 0.0f && f.technique != TechId::SISECM) f.totalPoints = 5.0f;
        break;
    case Adjust::ScaleFactorA:
        if (f.scaleFactorA == 0.0f) f.scaleFactorA = 8e6f;
        break;
    }
}

void CDocFile::SnapSensitivities()
{
    SnapSensitivity(m_fields.sensitivity, m_fields.sensIndex);
    SnapSensitivity(m_fields.sensitivity2, m_fields.sens2Index);
}

// The one check of the counts that the parameter blocks carry, before anything is sized by them.
bool CDocFile::CountsFit() const
{
    // Zero is valid for both counts, and so is exactly kMaxNotes notes.
    return m_noteCount >= 0 && m_noteCount <= kMaxNotes && m_fields.pointCount >= 0;
}
