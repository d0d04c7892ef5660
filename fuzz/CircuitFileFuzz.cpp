// A circuit file of any content, read as Read .imp File reads it; tables it accepts are drawn and
// simulated, as the editor's next paint and Simulate would.

#include <memory>

#include "circuit/CircuitModel.h"
#include "fuzz/FuzzSupport.h"

namespace {

void ReadDrawAndSimulate(const std::filesystem::path& path)
{
    auto model = std::make_unique<CCircuitModel>();
    model->m_fileName = path.string();
    if (model->ReadFile() == 0) {
        return;
    }
    plat::DeviceCaps caps;
    caps.widthPixels = 1000;
    caps.heightPixels = 700;
    plat::RecordingDrawContext dc(caps);
    model->m_viewRect = {0, 0, 1000, 700};
    model->PrepareDC(dc);
    model->DrawElements(dc);
    model->DrawWires(dc);
    model->m_lowFreq = 1.0f;
    model->m_highFreq = 1000.0f;
    model->m_pointsPerDecade = 5;
    model->Simulate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".imp", ReadDrawAndSimulate);
}
