// A data file of any content, read as the data file report and the time dependence read each
// file: every peak shape on the data as stored, semi-differentiated and differentiated.

#include "app/DocGlobals.h"
#include "dataproc/DataFilePeaks.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".bin", [](const std::filesystem::path& path) {
        g_maxPoints = 256;
        for (std::int32_t shape = 0; shape < 3; ++shape) {
            for (std::int32_t dataType = 0; dataType < 3; ++dataType) {
                CDataFilePeaks::Evaluate(path, shape, dataType);
            }
        }
    });
}
