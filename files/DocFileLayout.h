#pragma once

#include <cstdint>
#include <span>

#include "app/ExperimentParams.h"

// The parameter blocks of the data file as data: every field in file order with the version that
// introduced it. The serializer walks these tables in both directions, and the loader walks them to
// hand the stored fields to the document, so the order is written down once.
namespace DocFileLayout {

enum class FieldKind {
    Stored,     // carried by the header record
    SetupOnly,  // stored, but a loaded value belongs to the set-up, not the header
    Reserved,   // written as 0, read and dropped
    NoteCount,  // the number of inserted-text notes, a member of the file object
};

// Adjustments made around the transfer of one field (Part of the format, not of the record).
enum class Adjust {
    None,
    ClearOldCurrentDensity,  // after the field: version < 13 gives currentDensity 0
    ElectrodeOn0,            // before and after: version < 20 forces 1
    ImpMeasureMode2,         // after: old-version default and model check
    SweepSegments,           // after: raised to segments
    PeakWidth,               // after: 0 becomes 0.5
    PeakParamB,              // after: 0 becomes 100
    ElectrodeArea,           // before and after: 0 or less becomes 1
    TotalPoints,             // after: 0 becomes 5 unless technique 39
    ScaleFactorA,            // after: 0 becomes 8e6
};

struct IntField {
    int since;
    FieldKind kind;
    std::int32_t& (*access)(ExperimentParams&);  // null for Reserved and NoteCount
    Adjust adjust = Adjust::None;
};

struct FloatField {
    int since;
    FieldKind kind;
    float& (*access)(ExperimentParams&);  // null for Reserved
    Adjust adjust = Adjust::None;
};

// Block A: integers of the flag width; block B: integers of the count width.
std::span<const IntField> BlockA();
std::span<const IntField> BlockB();
// Floats 1 to 130, then (after the notes) floats 131 to 150.
std::span<const FloatField> FloatsBeforeNotes();
std::span<const FloatField> FloatsAfterNotes();

// First versions of the sections that do not follow a field table.
inline constexpr int kNotesSince = 19;
inline constexpr int kFloatsAfterNotesSince = 23;

// Copies every field that the file stores, except the set-up-only ones, from one record to another.
void CopyStoredFields(ExperimentParams& from, ExperimentParams& to);
// Copies the set-up-only stored fields (electrodeSequence, instrumentCode, programVersion).
void CopySetupOnlyFields(ExperimentParams& from, ExperimentParams& to);

}  // namespace DocFileLayout
