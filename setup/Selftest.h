#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dialog.h"

// "Hardware Test Results": the self test fills the fields, and the dialog lists the firmware
// version and date and judges the analog readings, as a summary or in detail, ending with the
// verdict line and one beep (all good) or two.
class CSelftest : public plat::Dialog {
public:
    // Offsets of the 1e-6, 1e-7 and 1e-8 A/V scales are judged after dividing by 2, 4 and 8.
    static constexpr std::array<float, 6> kOffsetDivisors{1.0f, 1.0f, 1.0f, 2.0f, 4.0f, 8.0f};
    // Sensitivity tolerance of each scale, in units of the error's percent.
    static constexpr std::array<float, 6> kSensitivityTolerances{100.0f, 15.0f, 8.0f, 8.0f, 15.0f, 30.0f};
    static constexpr double kOffsetLimit = 0.01;

    CSelftest();

    // The lines the dialog lists; clears analogOk for each finding out of range.
    std::vector<std::string> ResultLines();
    void AppendLine();

    std::int32_t twoChannel = 0;
    std::int32_t digitalOk = 1;
    std::int32_t analogOk = 1;
    std::int32_t detailed = 0;
    std::int32_t modelNumber = 160;
    std::int32_t romYear = 1980;
    std::int32_t romMonth = 1;
    std::int32_t romDay = 1;
    float romVersion = 0.0f;
    float eOffset = 0.0f;
    std::array<float, 6> offsets1{};
    std::array<float, 6> offsets2{};
    std::array<float, 6> ratios{};
    std::string lineText;

protected:
    bool OnInitDialog() override;

private:
    void SummaryLines(std::vector<std::string>& lines);
    void DetailedLines(std::vector<std::string>& lines);
    float SensitivityError(std::size_t scale) const;
};
