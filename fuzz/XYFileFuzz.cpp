// An X-Y data file of any content, read by the X-Y Plot dialog and by the overlay reader.

#include "app/DocGlobals.h"
#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"
#include "plot/XYPlot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".xy", [](const std::filesystem::path& path) {
        CXYPlot dialog;
        dialog.m_signature = g_fileSignature;
        dialog.ReadXYFile(path.string());
        CDocFile file;
        if (file.OpenForReading(path.string())) file.ReadXYFile();
    });
}
