#include "dataproc/ListRep.h"

#include "res/AnalysisTemplates.h"

CListRep::CListRep(std::string reportText) : plat::Dialog(ListRepTemplate()), m_reportText(std::move(reportText))
{
}

bool CListRep::OnInitDialog()
{
    std::string shown;
    for (const char c : m_reportText) {
        if (c == '\n') shown += '\r';
        shown += c;
    }
    SetText(kIdcReportText, shown);
    return true;
}

void CListRep::DoDataExchange(plat::DataExchange&)
{
}
