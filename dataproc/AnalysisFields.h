#pragma once

#include <array>
#include <cstdint>
#include <string>

// The field values of the analysis dialogs: each dialog class derives from its record, and the
// program keeps one copy of each for its run (DataProcGlobals.h), so that the next use of a
// command starts where the last one ended. They are never saved.

// Texts of the calibration and standard addition dialogs, in this order.
enum AnalysisText { kTextHeader, kTextNote, kTextXTitle, kTextXUnit, kTextYTitle, kTextYUnit, kAnalysisTexts };

struct CalibFields {
    std::array<float, 6> m_conc{};
    std::array<float, 6> m_peak{};
    float m_unknownConc = 0.0f;
    float m_unknownPeak = 0.0f;
    float m_slope = 0.0f;
    float m_intercept = 0.0f;
    float m_correlation = 0.0f;
    std::array<std::string, kAnalysisTexts> m_texts;
};

struct StdAddFields {
    std::array<float, 4> m_conc{};
    std::array<float, 4> m_peak{};
    float m_unknownConc = 0.0f;
    float m_unknownPeak = 0.0f;
    float m_slope = 0.0f;
    float m_correlation = 0.0f;
    std::array<std::string, kAnalysisTexts> m_texts;
};

// Species columns of the data file report.
inline constexpr int kReportSpecies = 4;

struct ReportFields {
    std::array<std::string, kReportSpecies> m_speciesName;
    std::array<float, kReportSpecies> m_epFrom{};
    std::array<float, kReportSpecies> m_epTo{};
    std::array<float, kReportSpecies> m_speciesSlope{};
    std::array<float, kReportSpecies> m_speciesIntercept{};
    std::int32_t m_peakShape = 0;
    std::int32_t m_dataType = 0;
    std::int32_t m_speciesCount = 1;
    std::string m_concUnit;
    std::string m_reportName;
    std::int32_t m_reportDataType = 0;  // 0 Conc., 1 Current
};

struct TimeDepFields {
    float m_epFrom = 0.0f;
    float m_epTo = 0.0f;
    float m_lineSlope = 0.0f;
    float m_lineIntercept = 0.0f;
    std::int32_t m_peakShape = 0;
    std::int32_t m_dataType = 0;
    std::string m_reportName;
    std::int32_t m_reportDataType = 0;  // 0 Conc., 1 Current
    std::string m_yAxisTitle;
    std::string m_yAxisUnit;
    std::string m_header;
    std::string m_note;
    std::string m_baseName;
    std::int32_t m_combineFileCount = 10;
    std::int32_t m_onePointPerFile = 1;
};
