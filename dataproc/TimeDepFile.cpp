#include "dataproc/TimeDepFile.h"

#include "dataproc/AnalysisSettingsFile.h"

void TimeDepFile::Transfer(plat::BinaryExchange& io)
{
    io.Exchange(m_fileId);
    io.Exchange(m_version);
    io.Exchange(m_peakShape);
    io.Exchange(m_dataType);
    io.Exchange(m_reportDataType);
    TransferReservedRun(io, m_reservedInt);
    for (float* value : {&m_lineSlope, &m_lineIntercept, &m_epFrom, &m_epTo}) io.Exchange(*value);
    TransferReservedRun(io, m_reservedValue);
    for (std::string* text : {&m_reportName, &m_yAxisTitle, &m_yAxisUnit, &m_header, &m_note}) {
        TransferTextRecord(io, *text);
    }
    std::string note = m_note;
    for (int i = 0; i < 5; ++i) TransferTextRecord(io, note);
}
