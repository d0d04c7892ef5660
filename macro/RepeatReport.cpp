#include "macro/RepeatReport.h"

#include "app/DocGlobals.h"
#include "dataproc/AnalysisReportFile.h"
#include "files/DocFile.h"
#include "macro/SeriesFiles.h"
#include "platform/Format.h"

namespace {

const char* const kMonthPrefixes[] = {"Jan. ", "Feb. ", "Mar. ", "Apr. ",  "May ", "June ",
                                      "July ", "Aug. ", "Sept. ", "Oct. ", "Nov. ", "Dec. "};

}  // namespace

CRepeatReport::CRepeatReport(const ExperimentParams& current) : m_current(current), m_engine(g_maxPoints)
{
}

CRepeatReport::~CRepeatReport()
{
    if (m_engineReady) {
        m_engine.Release();
    }
}

std::string CRepeatReport::DateAndTime(const ExperimentParams& header)
{
    std::string text;
    if (header.runMonth >= 1 && header.runMonth <= 12) {
        text = plat::Format("%s%i, %d", kMonthPrefixes[header.runMonth - 1], header.runDay, header.runYear);
    } else {
        text = plat::Format("%i%d", header.runDay, header.runYear);
    }
    return text + plat::Format("\t%2.2d:%2.2d:%2.2d\t", header.runHour, header.runMinute, header.runSecond);
}

void CRepeatReport::Write(const std::string& base, std::int32_t runs)
{
    AnalysisReportFile report;
    if (!report.CreateAt(base + "Rep.txt")) {
        return;
    }
    for (std::int32_t n = 1; n <= runs; ++n) {
        CDocFile file;
        if (!file.OpenForReading(series::NumberedName(base, n, ".bin"))) {
            break;
        }
        if (file.ReadOpenedFile() == 0) {
            break;
        }
        const std::optional<std::string> results =
            Results(file.m_fields, std::span<const float>(file.m_xData.data(), file.m_xData.size()),
                    std::span<const float>(file.m_yData.data(), file.m_yData.size()));
        if (!results) {
            break;
        }
        report.WriteLine(plat::Format("%s%d.bin\t", base.c_str(), n) + DateAndTime(file.m_fields) + *results + "\n");
    }
    report.Close();
}
