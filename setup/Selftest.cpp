/*
 * Turns the readings of a hardware self-test into report lines and shows them as the dialog opens.
 * The lines are all built first, in a detailed or a summary layout, then appended one by one to
 * the results control. Both layouts judge while they format: an out-of-range reading clears
 * analogOk, on which the closing line and the number of beeps depend. The readings and flags must
 * therefore be filled in before the dialog opens.
 */
#include "setup/Selftest.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "res/HardwareTestTemplates.h"

namespace {

constexpr const char* kMonths[] = {"Jan-", "Feb-", "Mar-", "Apr-", "May-", "Jun-",
                                   "Jul-", "Aug-", "Sep-", "Oct-", "Nov-", "Dec-"};
constexpr const char* kOutOfRange = "Out of range!";

}  // namespace

CSelftest::CSelftest() : plat::Dialog(SelftestTemplate())
{
}

// Expresses the deviation in units of the scale's tolerance, so the limit is 1 for every scale: a
// ratio of 1.03 against a tolerance of 2 gives about 1.5, which is out.
float CSelftest::SensitivityError(std::size_t scale) const
{
    return (ratios[scale] - 1.0f) * 100.0f / kSensitivityTolerances[scale];
}

std::vector<std::string> CSelftest::ResultLines()
{
    // Scales the offsets in place, so this must run once per set of readings; a second call would
    // divide them again.
    for (std::size_t p = 0; p < offsets1.size(); ++p) {
        offsets1[p] /= kOffsetDivisors[p];
        offsets2[p] /= kOffsetDivisors[p];
    }
    // A month outside 1 to 12 yields an empty name instead of reading past the table; day 5, month
    // 3, year 2010 prints as 5-Mar-2010.
    const std::string month = romMonth >= 1 && romMonth <= 12 ? kMonths[romMonth - 1] : "";
    std::vector<std::string> lines = {
        "Digital circuitry test results:",
        plat::Format("    ROM version: %.2f", romVersion / 100.0f),
        plat::Format("    ROM revision date: %i-%s", romDay, (month + std::to_string(romYear)).c_str()),
        "",
    };
    if (detailed) {
        DetailedLines(lines);
    } else {
        SummaryLines(lines);
    }
    // Has to follow the layout calls, because they may clear analogOk; nothing here sets it back.
    lines.push_back(analogOk ? "Analog circuitry test OK." : "Analog circuitry test error! See details above.");
    return lines;
}

void CSelftest::SummaryLines(std::vector<std::string>& lines)
{
    const auto item = [&](bool out, const std::vector<std::string>& findings, const char* okLine) {
        if (out) {
            analogOk = 0;
            lines.insert(lines.end(), findings.begin(), findings.end());
        } else {
            lines.push_back(okLine);
        }
        lines.push_back("");
    };
    const auto offsetFindings = [](const std::array<float, 6>& offsets, const char* format) {
        std::vector<std::string> found;
        for (std::size_t p = 0; p < offsets.size(); ++p) {
            if (std::fabs(static_cast<double>(offsets[p])) > kOffsetLimit) {
                // Array position 0 stands for 1e-3 A/V, hence the 3 added to form the exponent.
                found.push_back(plat::Format(format, static_cast<int>(p) + 3, offsets[p]));
            }
        }
        return found;
    };
    item(std::fabs(static_cast<double>(eOffset)) > kOffsetLimit, {plat::Format("E offset (V) = %.4f", eOffset)},
         "Potential offset test OK.");
    const auto channel1 = offsetFindings(offsets1, "i1 offset (1e-%dA/V) = %.4f");
    item(!channel1.empty(), channel1, "Channel 1 offset test OK.");
    // Without a second channel its offsets are neither listed nor judged, so they cannot fail the
    // test.
    if (twoChannel) {
        const auto channel2 = offsetFindings(offsets2, "i2 offset (1e-%dA/V) = %.4f");
        item(!channel2.empty(), channel2, "Channel 2 offset test OK.");
    }
    std::vector<std::string> sensitivity;
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        const float e = SensitivityError(p);
        if (std::fabs(e) > 1.0f) {
            sensitivity.push_back(plat::Format("Sensitivity (1e-%dA/V) error = %.2f%s", static_cast<int>(p) + 3, e, "%"));
        }
    }
    item(!sensitivity.empty(), sensitivity, "Sensitivity test OK.");
}

void CSelftest::DetailedLines(std::vector<std::string>& lines)
{
    // Besides returning the text for the line, this records the failure, so each reading that
    // should count has to pass through it.
    const auto mark = [this](bool out) {
        analogOk = out ? 0 : analogOk;
        return out ? kOutOfRange : "";
    };
    const auto offsetMark = [&](float value) { return mark(std::fabs(static_cast<double>(value)) >= kOffsetLimit); };
    lines.push_back(plat::Format("    E1 offset (V) = %.4f    %s", eOffset, offsetMark(eOffset)));
    lines.push_back("");
    const auto offsetBlock = [&](const char* heading, const std::array<float, 6>& offsets) {
        lines.push_back(heading);
        for (std::size_t p = 0; p < offsets.size(); ++p) {
            lines.push_back(
                plat::Format("    Range %i (V) = %.4f    %s", static_cast<int>(p), offsets[p], offsetMark(offsets[p])));
        }
        lines.push_back("");
    };
    offsetBlock("Channel 1 Offset:", offsets1);
    if (twoChannel) {
        offsetBlock("Channel 2 Offset:", offsets2);
    }
    lines.push_back("Channel 1 Sensitivity Scale:");
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        const float e = SensitivityError(p);
        lines.push_back(plat::Format("    Range %i error = %.2f%s    %s", static_cast<int>(p), e, "%", mark(std::fabs(e) >= 1.0f)));
    }
    lines.push_back("");
}

void CSelftest::AppendLine()
{
    // The control's text is read back and rewritten whole, which keeps the earlier lines.
    SetText(kIdcSelftestResults, Text(kIdcSelftestResults) + lineText + "\r\n");
}

bool CSelftest::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    for (const std::string& line : ResultLines()) {
        lineText = line;
        AppendLine();
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    // Checked after ResultLines, which may have cleared analogOk. A pass beeps once; a failure
    // beeps again after 200 ms.
    if (!(digitalOk && analogOk)) {
        plat::CurrentClock().Sleep(200);
        plat::Ui().Beep(plat::BeepKind::Default);
    }
    return true;
}
