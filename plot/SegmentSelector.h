#pragma once

#include <cstdint>

#include "plot/PlotDataContext.h"

// Turns a choice of sweep segments (cyclic, linear sweep and staircase voltammetry) and of the
// "Data 2" curve into an index range of the display arrays, rewriting the display arrays for the
// choices that need it. Segments are numbered from 1.
class CSegmentSelector {
public:
    explicit CSegmentSelector(PlotDataContext& context);

    // Works on the set-up and on data still in the raw arrays.
    void SelectSegments(std::int32_t firstSegment, std::int32_t lastSegment);
    // Works on the header and in place on data already in the display arrays.
    void SelectDisplaySegments(std::int32_t firstSegment, std::int32_t lastSegment);

private:
    void Select(std::int32_t firstSegment, std::int32_t lastSegment);
    void SetSegmentRange(std::int32_t firstSegment, std::int32_t lastSegment);
    void LinearSweepChoice();
    void CopyCurrents(std::int64_t from, std::int64_t to);
    void PowerCurve(std::int64_t from, std::int64_t to);
    void ZeroCurrentWindow();
    void OtherChoices();
    void MicrobalanceChoice(std::int32_t choice);
    void Charge();
    void Mass();
    float SourceX(std::size_t i) const;
    float SourceY(std::size_t i) const;
    float SourceAux(std::size_t i) const;

    PlotDataContext& m_ctx;
    bool m_loaded = false;                   // the display-array variant
    ExperimentParams* m_record = nullptr;    // the set-up, or the header for loaded data
    std::size_t m_capacity = 0;
};
