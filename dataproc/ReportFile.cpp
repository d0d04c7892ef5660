/*
 * Moves the report settings record through one exchange object, with a single field order for the
 * whole record. The order of the calls is the file format, so adding, dropping or swapping one
 * shifts everything after it.
 */
#include "dataproc/ReportFile.h"

#include "dataproc/AnalysisSettingsFile.h"

void ReportFile::Transfer(plat::BinaryExchange& io)
{
    io.Exchange(m_fileId);
    io.Exchange(m_version);
    io.Exchange(m_speciesCount);
    io.Exchange(m_peakShape);
    io.Exchange(m_dataType);
    io.Exchange(m_reportDataType);
    TransferReservedRun(io, m_reservedInt);
    for (float& slope : m_speciesSlope) io.Exchange(slope);
    for (float& intercept : m_speciesIntercept) io.Exchange(intercept);
    // Window ends alternate, from then to, species by species, unlike the slopes and intercepts,
    // which go as whole runs.
    for (int k = 0; k < kReportSpecies; ++k) {
        io.Exchange(m_epFrom[static_cast<std::size_t>(k)]);
        io.Exchange(m_epTo[static_cast<std::size_t>(k)]);
    }
    TransferReservedRun(io, m_reservedValue);
    for (std::string& name : m_speciesName) TransferTextRecord(io, name);
    for (std::string* text : {&m_reportName, &m_concUnit, &m_header, &m_note}) TransferTextRecord(io, *text);
    // Five more text records go through a copy, so reading them cannot overwrite m_note.
    std::string note = m_note;
    for (int i = 0; i < 5; ++i) TransferTextRecord(io, note);
}
