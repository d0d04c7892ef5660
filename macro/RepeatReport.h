#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/ExperimentParams.h"
#include "dataproc/DataEngine.h"

// The report of a repetitive-run series: one TAB-separated line per saved run file (name, date,
// time and the run's results worked out again from the file: peaks or waves, Cottrell or Anson
// slopes, charges), for reading into a spreadsheet. One engine serves every line.
class CRepeatReport {
public:
    // The peak definition (peakWidth, peakParamB, peakParamC) comes from `current`,
    // the present set-up; the shape and data type from the series' report choices.
    explicit CRepeatReport(const ExperimentParams& current);
    ~CRepeatReport();
    CRepeatReport(const CRepeatReport&) = delete;
    CRepeatReport& operator=(const CRepeatReport&) = delete;

    // Writes base + "Rep.txt" anew from the files base + n + ".bin", n = 1..runs; it ends at the
    // first file that cannot be read (the lines before stay). A file that cannot be created gives
    // "Can not open file for write.".
    void Write(const std::string& base, std::int32_t runs);

    // "Jan. 5, 2024\t09:03:07\t"-style date and time of a run (a month outside 1..12: day and
    // year run together).
    static std::string DateAndTime(const ExperimentParams& header);

    // The result items of one run file; none when the file's counts do not fit its arrays.
    std::optional<std::string> Results(const ExperimentParams& header, std::span<const float> x,
                                       std::span<const float> y);

private:
    struct Pass;

    // The peak shape for the file: the choice, or the technique's own.
    std::int32_t PeakShape(const ExperimentParams& header) const;
    // The counts of the file against its arrays and the engine.
    bool FitsArrays(const ExperimentParams& header, std::size_t size) const;
    void Configure(const ExperimentParams& header, std::int32_t shape, float scanPolarity);
    // One pass: range, work data, data type, analysis and items.
    std::string RunPass(const ExperimentParams& header, Pass& pass, std::span<const float> x, std::span<const float> y);
    void FillWorkData(const ExperimentParams& header, const Pass& pass, std::span<const float> x,
                      std::span<const float> y);
    std::string PeakItems(const ExperimentParams& header, std::int32_t shape) const;
    std::string ChargeItems(const ExperimentParams& header, std::span<const float> x, std::span<const float> y) const;

    ExperimentParams m_current;
    CDataEngine m_engine;
    bool m_engineReady = false;
};
