#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ExperimentParams.h"

// The peaks of one data file as the data file report and the time dependence see them: the file is
// read, its techniques' segment chosen, the data type applied and the peak search run.
class CDataFilePeaks {
public:
    struct Peak {
        float position = 0.0f;
        float height = 0.0f;  // signed
    };

    // Reads and evaluates the file; nullopt when it gives no result: it cannot be opened, the data
    // file reader refuses it (with its own message) or its technique has no peaks to report.
    // peakShape 0 Gaussian, 1 Diffusive, 2 Sigmoidal; dataType 0 Original, 1 Semi-derivative,
    // 2 Derivative.
    static std::optional<CDataFilePeaks> Evaluate(const std::filesystem::path& path, std::int32_t peakShape,
                                                  std::int32_t dataType);

    // The signed height of the first peak, in the search's order, whose position lies between the
    // two potentials (either order) and whose height is not 0; 0 when there is none.
    float FirstHeightBetween(float from, float to) const;

    // The point range [start, end) that the peak search covers: the segment `segmentFrom` of a CV or
    // SCV file, else every point; inside [0, pointCount].
    static std::array<std::int32_t, 2> SearchRange(const ExperimentParams& header);

    ExperimentParams m_header;
    std::vector<Peak> m_peaks;
};

// The multi-select data-file dialog of the analyses ("Data Files (*.bin)", "*.bin" preset) in
// `folder`; the chosen paths, empty on Cancel. g_fileFolder becomes the folder of the first one.
std::vector<std::filesystem::path> ChooseAnalysisDataFiles(const std::string& title, const std::string& folder);

// The run date and time of a data file in seconds: year x 31,536,000 plus the days of the year
// (a leap day from March on in years divisible by 4, none for earlier years) plus the time of day.
// 64 bits: the year term of any real year exceeds 32 bits.
std::int64_t RunTimeStamp(const ExperimentParams& header);
