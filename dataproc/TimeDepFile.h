#pragma once

#include <cstdint>
#include <string>

#include "dataproc/AnalysisFields.h"
#include "platform/BinaryExchange.h"

// The time dependence settings file (".td", id 103): the dialog's fields but those of Combine, and
// the values of the file that the dialog does not show.
struct TimeDepFile : TimeDepFields {
    // The one routine that moves every field of the file, in the file's order.
    void Transfer(plat::BinaryExchange& io);

    std::int32_t m_fileId = 103;
    std::int32_t m_version = 1;
    std::int32_t m_reservedInt = 0;
    std::int32_t m_reservedValue = 0;
};
