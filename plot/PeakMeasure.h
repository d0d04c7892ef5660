#pragma once

#include <cstdint>

#include "dataproc/WorkArray.h"
#include "plot/PeakMeasureRecord.h"

// The measuring object behind the view's manual results: a line fit between two marks (Tafel,
// chronoamperometry and chronocoulometry plots), a Gaussian or diffusive peak or a sigmoidal wave
// between marks, and the two baseline corrections of the work Y data. The caller builds one for one
// operation: Init, fill the fields and the work arrays over the display range, run, read, Free.
// Every index is an absolute point index, shared with the document's data arrays.
class CPeakMeasure : public PeakMeasureRecord {
public:
    CWorkArray xWork;
    CWorkArray yWork;

    // Clears the record and allocates both work arrays with g_maxPoints zeros; false, after a
    // message, when the memory cannot be had (the operations then measure nothing).
    bool Init();
    void Free();

    // 1 when a measurement was made (or the peak shape is none of 0 to 2), 0 when the marks are too
    // close or the work arrays are missing.
    std::int32_t Measure();
    // Tilts the work Y data about mark 1 so that the line through marks 1 and 2 becomes level.
    void SubtractLinearBaseline();
    // Lowers the work Y data over the search range by the level of mark 1.
    void SubtractOffset();

    // The index in from .. to - 1 whose X lies nearest to x; of equal distances the lowest; from
    // for an empty range.
    std::int32_t NearestIndex(float x, std::int32_t from, std::int32_t to) const;
    // Least-squares line through the points first .. last - 1, summed in single precision.
    void FitLine(std::int32_t first, std::int32_t last);
    void MeasureGaussianPeak();
    void MeasureDiffusivePeak();
    void MeasureSigmoidalWave();

private:
    struct Range {
        std::int32_t from;
        std::int32_t to;
    };
    // A range of point indexes cut to the work arrays.
    Range Bounded(std::int32_t from, std::int32_t to) const;
    Range SearchRange() const;
    Range StepBlock() const;
    bool HasWorkArrays() const;

    void SetDirectionFromPolarity();
    std::int32_t MeasureLine(Range range);
    std::int32_t FitBetweenMarks();
    std::int32_t MeasurePeak(std::int32_t minimumSpan, const char* tooFewMessage, void (CPeakMeasure::*measure)());
    std::int32_t MeasureWave(Range range);
    void OrderMarkPair(std::size_t first, std::size_t second);
    void ExchangeMarks(std::size_t a, std::size_t b);

    float Baseline(float x) const;         // the line through marks 1 and 2
    float Corrected(std::int32_t i) const;  // point i above the baseline
    float UpperLine(float x) const;        // the line through marks 3 and 4
    float PointWidth(std::int32_t i, std::int32_t last) const;
    void FindPeakExtremum(std::int32_t first, std::int32_t last);
    void AddArea(std::int32_t first, std::int32_t last, std::int32_t widthEnd);
    std::int32_t HalfHeightIndex(std::int32_t first, std::int32_t last, std::int32_t start) const;
};
