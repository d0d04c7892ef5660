#pragma once

#include <cstdint>
#include <string>

#include "dataproc/AnalysisFields.h"
#include "platform/BinaryExchange.h"

// The report settings file (".rep", id 102): the dialog's fields, its header and note and the
// values of the file that the dialog does not show.
struct ReportFile : ReportFields {
    // The one routine that moves every field of the file, in the file's order.
    void Transfer(plat::BinaryExchange& io);

    std::string m_header;
    std::string m_note;
    std::int32_t m_fileId = 102;
    std::int32_t m_version = 1;
    std::int32_t m_reservedInt = 0;
    std::int32_t m_reservedValue = 0;
};
