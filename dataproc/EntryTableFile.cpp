#include "dataproc/EntryTableFile.h"

#include "dataproc/AnalysisSettingsFile.h"

void EntryTableFile::Transfer(plat::BinaryExchange& io, std::array<std::string, kTexts>& texts)
{
    io.Exchange(m_fileId);
    io.Exchange(m_version);
    TransferReservedRun(io, m_reservedA);
    TransferReservedRun(io, m_reservedB);
    for (Entry& entry : m_entries) {
        io.Exchange(entry[0]);
        io.Exchange(entry[1]);
    }
    TransferReservedRun(io, m_reservedC);
    for (std::string& text : texts) TransferTextRecord(io, text);
    std::string note = texts[kTexts - 1];
    for (int i = 0; i < 5; ++i) TransferTextRecord(io, note);
}
