// A multiplexer channel-set file (".mpl") of any content, read by the eight-group dialog.

#include "fuzz/FuzzSupport.h"
#include "macro/MplxrZe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".mpl", [](const std::filesystem::path& path) {
        CMplxrZe dialog;
        dialog.ReadChannelSet(path);
    });
}
